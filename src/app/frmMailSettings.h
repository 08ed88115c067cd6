#pragma once

#include "mail/MailSettings.h"
#include "mail/SendMail.h"

#include <QDialog>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class Services;

// The mail settings under Files: which transport mail leaves by (a sendmail-compatible command
// or an SMTP server), and for SMTP the server, port, encryption, user name, password command
// and sender. A typed password goes to the desktop keyring, never to the settings file; where
// no keyring runs the dialog says so. A log-in without encryption is warned of. "Send a test
// mail" sends from the company with what the dialog shows and says what happened.
class frmMailSettings : public QDialog
{
    Q_OBJECT
public:
    explicit frmMailSettings(Services &services, QWidget *parent = nullptr);

    // What the dialog shows now, saved or not.
    mail::MailSettings shownSettings() const;

public slots:
    void sendTestMail();
    void accept() override;

private:
    void createControls();
    void showSettings(const mail::MailSettings &settings);
    // Says in the password note whether the desktop keyring can keep the password.
    void showKeyringState();
    // The company's mail address and name (Files, User).
    mail::Sender company() const;

    Services &m_services;
    QComboBox *m_transport = nullptr;
    std::function<void(bool smtp)> m_showTransport;
    QLineEdit *m_command = nullptr;
    QLineEdit *m_server = nullptr;
    QSpinBox *m_port = nullptr;
    QComboBox *m_security = nullptr;
    QLineEdit *m_user = nullptr;
    QLineEdit *m_password = nullptr;
    QLineEdit *m_passwordCommand = nullptr;
    QLabel *m_passwordNote = nullptr;
    QLabel *m_loginInTheClear = nullptr;
    // Why no keyring can keep the password (empty: one can), once asked.
    std::optional<QString> m_keyringProblem;
    QLineEdit *m_sender = nullptr;
    QLineEdit *m_testTo = nullptr;
};
