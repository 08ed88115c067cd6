#pragma once

#include "mail/MailSettings.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class Services;

// The mail settings under Files: which transport mail leaves by (a sendmail-compatible command
// or an SMTP server), and for SMTP the server, port, encryption, user name and sender. The
// password goes to the desktop keyring, never to the settings file. "Send a test mail" sends
// with what the dialog shows and says what happened.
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
    QString companyAddress() const;

    Services &m_services;
    QComboBox *m_transport = nullptr;
    std::function<void(bool smtp)> m_showTransport;
    QLineEdit *m_command = nullptr;
    QLineEdit *m_server = nullptr;
    QSpinBox *m_port = nullptr;
    QComboBox *m_security = nullptr;
    QLineEdit *m_user = nullptr;
    QLineEdit *m_password = nullptr;
    QLineEdit *m_sender = nullptr;
    QLineEdit *m_testTo = nullptr;
};
