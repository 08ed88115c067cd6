#pragma once

#include "data/RecurringPlans.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class Services;

// What a licence's renewal plan starts from: the licence's row, customer, programme, copies,
// price and purchase date.
struct LicenceForRenewal
{
    qint64 row = 0;
    QVariant customerNo;
    QString customerName;
    QString project;
    QString version;
    double copies = 1;
    double price = 0;
    QString currency;
    QDate purchased;
};

// "Renewal…" of the licence register: a yearly plan that bills the licence's update fee, from
// the next anniversary of its purchase on, with the fee proposed at a fifth of what the
// licence cost. OK writes the plan, which the recurring plans then hold; a refused plan keeps
// the dialog open as typed, the box at fault focused.
class RenewalDialog : public QDialog
{
    Q_OBJECT
public:
    RenewalDialog(Services &services, const LicenceForRenewal &licence, QWidget *parent = nullptr);

    // The first day of the plan proposed for the licence on `today`: the first anniversary of
    // its purchase that is not past.
    static QDate firstRenewal(const QDate &purchased, const QDate &today);
    // The id of the plan written; 0 until OK wrote it.
    qint64 writtenPlan() const { return m_written; }

    void accept() override;

private:
    Services &m_services;
    LicenceForRenewal m_licence;
    QLineEdit *m_text;
    QLineEdit *m_fee;
    QLineEdit *m_firstDate;
    QCheckBox *m_issue;
    QLabel *m_message;
    qint64 m_written = 0;
};
