#pragma once

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;

// The dialog of the invoice list's "Reminder..." button: the level of the reminder (the next
// after the last one written, at most 3) and an optional fee. "Write Reminder" hands them to
// the window's attempt; a refusal is told inside the dialog, which stays open as typed.
class ReminderDialog : public QDialog
{
    Q_OBJECT
public:
    // Empty on success, otherwise why the reminder was refused.
    using Attempt = std::function<QString(int level, const QString &fee)>;

    ReminderDialog(int invoiceNo, const QString &standing, int level, Attempt attempt,
                   QWidget *parent = nullptr);

    QComboBox *levelBox() const { return m_level; }
    QLineEdit *feeBox() const { return m_fee; }
    QString problem() const;
    // What "Write Reminder" does: true when the reminder was written and the dialog closed.
    bool writeReminder();

private:
    Attempt m_attempt;
    QComboBox *m_level;
    QLineEdit *m_fee;
    QLabel *m_problem;
};
