#pragma once

#include "invoicing/HourLines.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QRadioButton;

// What the user asks for in the hours dialog, as typed.
struct HoursRequest
{
    QString project;
    QString firstDate; // "dd.mm.yyyy"
    QString lastDate;
    QString hourlyRate;
    HourLineGrouping grouping = HourLineGrouping::OneLinePerDay;
};

// The small dialog of the invoice window's "Hours..." button: a project, the first and the
// last date of the period, the hourly rate, and one line per day or one for the whole period.
class HoursDialog : public QDialog
{
    Q_OBJECT
public:
    HoursDialog(const QStringList &projects, const HoursRequest &proposal,
                QWidget *parent = nullptr);

    HoursRequest request() const;

private:
    QComboBox *m_project;
    QLineEdit *m_firstDate;
    QLineEdit *m_lastDate;
    QLineEdit *m_hourlyRate;
    QRadioButton *m_perDay;
    QRadioButton *m_wholePeriod;
};
