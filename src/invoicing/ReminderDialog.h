#pragma once

#include <QDialog>

#include <functional>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

// The dialog of the invoice list's "Reminder..." button: the level of the reminder (the next
// after the last one written, at most 3) and an optional fee. "Write Reminder" (or "Send by
// Mail...") hands them to the window's attempt; a refusal is told inside the dialog, which
// stays open as typed.
class ReminderDialog : public QDialog
{
    Q_OBJECT
public:
    // Empty on success, otherwise why the reminder was refused.
    using Attempt = std::function<QString(int level, const QString &fee)>;

    ReminderDialog(int invoiceNo, const QString &standing, int level, Attempt attempt,
                   QWidget *parent = nullptr);

    // Adds "Send by Mail...", which hands level and fee to `send` as "Write Reminder" does to
    // its attempt.
    void offerSending(Attempt send);

    QComboBox *levelBox() const { return m_level; }
    QLineEdit *feeBox() const { return m_fee; }
    QString problem() const;
    // What "Write Reminder" does: true when the reminder was written and the dialog closed.
    bool writeReminder();
    // What "Send by Mail..." does, alike.
    bool sendReminder();

private:
    bool tryAttempt(const Attempt &attempt);

    Attempt m_attempt;
    Attempt m_send;
    QComboBox *m_level;
    QLineEdit *m_fee;
    QLabel *m_problem;
    QDialogButtonBox *m_buttons;
};
