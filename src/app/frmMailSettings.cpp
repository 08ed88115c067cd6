/*
 * Builds the mail settings dialog, fills it from the stored settings and reads it back into a
 * MailSettings value. The constructor creates the controls first and fills them second, because
 * filling runs m_showTransport, which createControls sets. The warning about a log-in in the
 * clear, the test mail and the saving all take their values from shownSettings, so they agree on
 * what the dialog holds. The typed password is not part of that value and travels beside it, to
 * the test mail or to the keyring. The settings are written in accept alone, so a test mail can
 * try values that are not saved.
 */
#include "app/frmMailSettings.h"

#include "app/BusyWindow.h"
#include "app/Services.h"
#include "app/Skip.h"
#include "mail/MailLog.h"
#include "mail/MailPassword.h"
#include "mail/SendMail.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// A free function, so it borrows the dialog's tr context; it is built at each call and so follows
// the language in force then.
QString settingsTitle()
{
    return frmMailSettings::tr("Mail Settings");
}

// The box is made without a parent: it becomes the dialog's child once the form that holds it is
// added to the dialog's layout.
QLineEdit *namedBox(const QString &name, const QString &placeholder)
{
    auto *box = new QLineEdit;
    box->setObjectName(name);
    box->setPlaceholderText(placeholder);
    return box;
}

QLabel *noteLabel(const QString &text)
{
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    return label;
}

} // namespace

frmMailSettings::frmMailSettings(Services &services, QWidget *parent)
    : QDialog(parent)
    , m_services(services)
{
    setObjectName(QStringLiteral("frmMailSettings"));
    setWindowTitle(settingsTitle());
    createControls();
    showSettings(mail::MailSettings::load());
}

void frmMailSettings::createControls()
{
    m_transport = new QComboBox;
    m_transport->setObjectName(QStringLiteral("cmbTransport"));
    m_transport->addItem(tr("A mail command on this computer (sendmail, msmtp)"));
    m_transport->addItem(tr("An SMTP server"));

    m_command = namedBox(QStringLiteral("txtCommand"), QStringLiteral("sendmail -t -oi"));
    QLabel *commandNote = noteLabel(
        tr("The command reads the whole mail, recipients included, on its input. "
           "\"sendmail -t -oi\" works with any mail server program installed here, and with "
           "msmtp once it is set up in ~/.msmtprc."));
    m_server = namedBox(QStringLiteral("txtServer"), QStringLiteral("smtp.example.com"));
    m_port = new QSpinBox;
    m_port->setObjectName(QStringLiteral("txtPort"));
    // setValue clamps to this range, so a stored port of 0 would show as 1.
    m_port->setRange(1, 65535);
    m_security = new QComboBox;
    m_security->setObjectName(QStringLiteral("cmbSecurity"));
    // The order of these entries is part of the code: showSettings and shownSettings cast between
    // the index and MailSettings::Security, so an entry added or moved here needs the same change
    // in the enum.
    m_security->addItem(tr("None"));
    m_security->addItem(tr("STARTTLS (usually port 587)"));
    m_security->addItem(tr("TLS from the start (usually port 465)"));
    m_user = namedBox(QStringLiteral("txtUser"), tr("empty: no log-in"));
    m_password = namedBox(QStringLiteral("txtPassword"), tr("kept in the keyring"));
    m_password->setEchoMode(QLineEdit::Password);
    m_passwordCommand = namedBox(QStringLiteral("txtPasswordCommand"),
                                 tr("optional, for example: pass show mail/office"));
    m_passwordNote = noteLabel(QString());
    m_passwordNote->setObjectName(QStringLiteral("lblPasswordNote"));
    m_loginInTheClear
        = noteLabel(tr("With Encryption \"None\" the user name and the password cross the "
                       "network readable by anyone on the way. Choose STARTTLS or TLS."));
    m_loginInTheClear->setObjectName(QStringLiteral("lblLoginInTheClear"));
    m_loginInTheClear->setStyleSheet(QStringLiteral("color: #a00000;"));
    m_sender
        = namedBox(QStringLiteral("txtSender"), tr("empty: the company's address (Files, User)"));
    m_testTo = namedBox(QStringLiteral("txtTestTo"), tr("where the test mail goes"));

    // One form, so every label stands in one column; the rows of the transport not chosen are
    // hidden.
    auto *form = new QFormLayout;
    form->addRow(tr("Send mail through:"), m_transport);
    form->addRow(tr("Command:"), m_command);
    form->addRow(QString(), commandNote);
    form->addRow(tr("Server:"), m_server);
    form->addRow(tr("Port:"), m_port);
    form->addRow(tr("Encryption:"), m_security);
    form->addRow(QString(), m_loginInTheClear);
    form->addRow(tr("User name:"), m_user);
    form->addRow(tr("Password:"), m_password);
    form->addRow(tr("Password command:"), m_passwordCommand);
    form->addRow(QString(), m_passwordNote);
    form->addRow(tr("Sender address:"), m_sender);
    form->addRow(tr("Test mail to:"), m_testTo);
    // The notes are listed with the boxes they explain, since each is a form row of its own and
    // would otherwise stay behind when its box is hidden.
    const QList<QWidget *> commandRows { m_command, commandNote };
    const QList<QWidget *> smtpRows { m_server,   m_security,        m_port,        m_user,
                                      m_password, m_passwordCommand, m_passwordNote };
    // Kept as a member because the signal handlers and showSettings run it long after
    // createControls has returned; for the same reason the form pointer and both lists are
    // captured by value.
    m_showTransport = [this, form, commandRows, smtpRows](bool smtp) {
        for (QWidget *row : commandRows) {
            form->setRowVisible(row, !smtp);
        }
        for (QWidget *row : smtpRows) {
            form->setRowVisible(row, smtp);
        }
        if (smtp) {
            showKeyringState();
        }
        // This row is in neither list, as the transport alone does not decide it: the settings now
        // shown do. It comes after the loops and is worked out anew on each run.
        form->setRowVisible(m_loginInTheClear, shownSettings().sendsLoginInTheClear());
    };
    // Connected only now that m_showTransport is set: adding the first entry to an empty combo box
    // already changes its index, and calling an empty std::function throws.
    connect(m_transport, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_showTransport(index == 1); });
    connect(m_security, &QComboBox::currentIndexChanged, this,
            [this] { m_showTransport(m_transport->currentIndex() == 1); });
    // Runs at each keystroke in the user name, so that the warning follows the typing. The keyring
    // is not asked again each time, because showKeyringState keeps its first answer.
    connect(m_user, &QLineEdit::textChanged, this,
            [this] { m_showTransport(m_transport->currentIndex() == 1); });

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // A button with the action role emits neither accepted nor rejected, so the dialog stays open
    // after a test mail.
    QPushButton *test = buttons->addButton(tr("Send a &test mail"), QDialogButtonBox::ActionRole);
    test->setObjectName(QStringLiteral("btnTestMail"));
    connect(test, &QPushButton::clicked, this, &frmMailSettings::sendTestMail);
    connect(buttons, &QDialogButtonBox::accepted, this, &frmMailSettings::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch();
    layout->addWidget(buttons);
    // The height is taken while no row is hidden yet, as showSettings comes later; it has room for
    // the rows of both transports, and the stretch above the buttons takes up what the hidden ones
    // leave.
    resize(560, sizeHint().height());
}

void frmMailSettings::showKeyringState()
{
    // Asked once, when the SMTP rows are first shown: a desktop that has no keyring gets no
    // keyring question until it matters.
    if (!m_keyringProblem) {
        m_keyringProblem = mail::keyringProblem();
    }
    const QString variable = QString::fromLatin1(mail::passwordVariable);
    if (m_keyringProblem->isEmpty()) {
        m_passwordNote->setText(
            tr("The password is kept in the desktop keyring, never in a file. "
               "Instead, a password command can give it (what it prints is the "
               "password; it runs without a shell), or the environment variable "
               "%1.")
                .arg(variable));
        m_password->setPlaceholderText(tr("kept in the keyring"));
    } else {
        m_passwordNote->setText(*m_keyringProblem);
        // The box stays usable without a keyring, because sendTestMail hands its text straight to
        // SendMail.
        m_password->setPlaceholderText(tr("for the test mail only: no keyring here"));
    }
}

void frmMailSettings::showSettings(const mail::MailSettings &settings)
{
    const bool smtp = settings.transport == mail::MailSettings::Transport::Smtp;
    m_command->setText(settings.command);
    m_server->setText(settings.server);
    m_port->setValue(settings.port);
    m_security->setCurrentIndex(int(settings.security));
    m_user->setText(settings.user);
    m_passwordCommand->setText(settings.passwordCommand);
    m_sender->setText(settings.sender);
    // Set after the other fields: until now the combo box stands at its first entry, so the
    // changes above run m_showTransport for the command and do not ask for the keyring.
    m_transport->setCurrentIndex(smtp ? 1 : 0);
    // Needed although the line above may have run it already: with the command stored, the index
    // stays 0, no change is signalled, and the SMTP rows would remain visible.
    m_showTransport(smtp);
    // The company is looked up only when no sender is set, which spares opening the database
    // otherwise.
    m_testTo->setText(settings.sender.isEmpty() ? company().address : settings.sender);
}

// Typed texts are trimmed, so a blank left in a box counts as empty. The values of the hidden rows
// are read too, so switching the transport and saving does not lose the other one's settings.
mail::MailSettings frmMailSettings::shownSettings() const
{
    mail::MailSettings settings;
    settings.transport = m_transport->currentIndex() == 1 ? mail::MailSettings::Transport::Smtp
                                                          : mail::MailSettings::Transport::Command;
    settings.command = m_command->text().trimmed();
    settings.server = m_server->text().trimmed();
    settings.port = m_port->value();
    settings.security = mail::MailSettings::Security(m_security->currentIndex());
    settings.user = m_user->text().trimmed();
    settings.passwordCommand = m_passwordCommand->text().trimmed();
    settings.sender = m_sender->text().trimmed();
    return settings;
}

mail::Sender frmMailSettings::company() const
{
    mail::Sender sender;
    // The result is assigned inside the lambda, so the sender stays empty, as constructed, when
    // the assignment is not reached.
    skip([&] {
        sender = mail::MailLog(m_services.databaseFile(), mail::MailLog::Access::ReadOnly)
                     .companySender();
    });
    return sender;
}

void frmMailSettings::sendTestMail()
{
    const mail::MailSettings settings = shownSettings();
    // The test mail comes from the company, as every mail the program sends does.
    const mail::Sender from = company();
    const QString to = m_testTo->text();
    mail::SendResult result;
    {
        // The inner block ends the BusyWindow before the box with the result opens.
        BusyWindow busy(this);
        // The password goes as typed, untrimmed, since blanks may belong to it.
        result = mail::SendMail(
            settings, m_password->text(), tr("Codework test mail"), to,
            tr("This test mail shows that Codework can send mail with these settings."), from);
    }
    if (result.sent) {
        m_services.messageBox(this, settingsTitle(),
                              tr("The test mail to %1 has left. If it does not "
                                 "arrive, look in the recipient's spam folder.")
                                  .arg(to.trimmed()),
                              QMessageBox::Information);
    } else {
        m_services.messageBox(this, settingsTitle(),
                              tr("The test mail was not sent.\n\n%1").arg(result.reason),
                              QMessageBox::Warning);
    }
}

void frmMailSettings::accept()
{
    const mail::MailSettings settings = shownSettings();
    // Asked before anything is written: any answer but Yes, which is not the default, leaves the
    // stored settings as they were and the dialog open at the encryption box.
    if (settings.sendsLoginInTheClear()
        && m_services.question(this, settingsTitle(),
                               tr("With Encryption \"None\" the user name and the password cross "
                                  "the network readable by anyone on the way. Most servers offer "
                                  "STARTTLS (port 587) or TLS (port 465).\n\nSave the settings "
                                  "without encryption all the same?"),
                               QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            != QMessageBox::Yes) {
        m_security->setFocus();
        return;
    }
    settings.save();
    // A password command gives the password itself; the keyring keeps one typed otherwise.
    if (!m_password->text().isEmpty() && settings.needsPassword()
        && settings.passwordCommand.isEmpty()) {
        // An empty password box does not get here, so opening the dialog and pressing OK does not
        // overwrite a password kept earlier. The settings are saved by now; a failure is reported,
        // and the dialog still closes.
        const QString problem = mail::storePassword(settings, m_password->text());
        if (!problem.isEmpty()) {
            m_services.messageBox(
                this, settingsTitle(),
                tr("The settings are saved, but the password was not kept. %1").arg(problem),
                QMessageBox::Warning);
        }
    }
    QDialog::accept();
}
