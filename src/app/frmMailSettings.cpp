/*
 * Fills a form from the stored mail settings, sends a trial mail on request and stores the form on
 * OK. The constructor builds the controls before it loads the settings, because filling writes
 * into widgets that must exist by then. The test mail and OK both read the form back through
 * shownSettings(), so a test runs on edits not yet saved, and Cancel drops them. The password
 * travels apart from the settings object: it is taken straight from its box and handed to the send
 * or, on OK, to the keyring.
 */
#include "app/frmMailSettings.h"

#include "app/BusyWindow.h"
#include "app/Services.h"
#include "app/Skip.h"
#include "data/Database.h"
#include "data/Recordset.h"
#include "mail/MailLog.h"
#include "mail/MailPassword.h"
#include "mail/SendMail.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

const QString settingsTitle = QStringLiteral("Mail Settings");

// The box is made without a parent; it belongs to the dialog once the form holding it is put into
// the dialog's layout.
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
    setWindowTitle(settingsTitle);
    createControls();
    showSettings(mail::MailSettings::load());
}

void frmMailSettings::createControls()
{
    m_transport = new QComboBox;
    m_transport->setObjectName(QStringLiteral("cmbTransport"));
    m_transport->addItem(QStringLiteral("A mail command on this computer (sendmail, msmtp)"));
    m_transport->addItem(QStringLiteral("An SMTP server"));

    m_command = namedBox(QStringLiteral("txtCommand"), QStringLiteral("sendmail -t -oi"));
    QLabel *commandNote = noteLabel(QStringLiteral(
        "The command reads the whole mail, recipients included, on its input. "
        "\"sendmail -t -oi\" works with any mail server program installed here, and with "
        "msmtp once it is set up in ~/.msmtprc."));
    m_server = namedBox(QStringLiteral("txtServer"), QStringLiteral("smtp.example.com"));
    m_port = new QSpinBox;
    m_port->setObjectName(QStringLiteral("txtPort"));
    // Must come before any setValue(): a spin box starts with the range 0 to 99 and would cut a
    // port of 587 down to 99.
    m_port->setRange(1, 65535);
    m_security = new QComboBox;
    m_security->setObjectName(QStringLiteral("cmbSecurity"));
    // The order of these entries is the order of the Security values, since the index is cast to
    // that enum and back. A new or moved entry needs the same change there.
    m_security->addItem(QStringLiteral("None"));
    m_security->addItem(QStringLiteral("STARTTLS (usually port 587)"));
    m_security->addItem(QStringLiteral("TLS from the start (usually port 465)"));
    m_user = namedBox(QStringLiteral("txtUser"), QStringLiteral("empty: no log-in"));
    m_password = namedBox(QStringLiteral("txtPassword"), QStringLiteral("kept in the keyring"));
    m_password->setEchoMode(QLineEdit::Password);
    QLabel *passwordNote = noteLabel(
        QStringLiteral("The password is kept in the desktop keyring, never in a file. Where no "
                       "keyring runs, set the environment variable %1 instead.")
            .arg(QString::fromLatin1(mail::passwordVariable)));
    m_sender = namedBox(QStringLiteral("txtSender"),
                        QStringLiteral("empty: the company's address (Files, User)"));
    m_testTo = namedBox(QStringLiteral("txtTestTo"), QStringLiteral("where the test mail goes"));

    // One form, so every label stands in one column; the rows of the transport not chosen are
    // hidden.
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Send mail through:"), m_transport);
    form->addRow(QStringLiteral("Command:"), m_command);
    form->addRow(QString(), commandNote);
    form->addRow(QStringLiteral("Server:"), m_server);
    form->addRow(QStringLiteral("Port:"), m_port);
    form->addRow(QStringLiteral("Encryption:"), m_security);
    form->addRow(QStringLiteral("User name:"), m_user);
    form->addRow(QStringLiteral("Password:"), m_password);
    form->addRow(QString(), passwordNote);
    form->addRow(QStringLiteral("Sender address:"), m_sender);
    form->addRow(QStringLiteral("Test mail to:"), m_testTo);
    const QList<QWidget *> commandRows { m_command, commandNote };
    const QList<QWidget *> smtpRows {
        m_server, m_security, m_port, m_user, m_password, passwordNote
    };
    // Kept as a member so that showSettings() can call it too. The lists are captured by value
    // because they are locals of this method, and hiding a row by its field hides its label as
    // well.
    m_showTransport = [form, commandRows, smtpRows](bool smtp) {
        for (QWidget *row : commandRows) {
            form->setRowVisible(row, !smtp);
        }
        for (QWidget *row : smtpRows) {
            form->setRowVisible(row, smtp);
        }
    };
    connect(m_transport, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_showTransport(index == 1); });

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QPushButton *test
        = buttons->addButton(QStringLiteral("Send a &test mail"), QDialogButtonBox::ActionRole);
    // The action role neither accepts nor rejects, so the dialog stays open after a test and the
    // settings can be corrected and tried again.
    test->setObjectName(QStringLiteral("btnTestMail"));
    connect(test, &QPushButton::clicked, this, &frmMailSettings::sendTestMail);
    connect(buttons, &QDialogButtonBox::accepted, this, &frmMailSettings::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch();
    layout->addWidget(buttons);
    // The height is asked for while the rows of both transports still count, before showSettings()
    // hides one set.
    resize(560, sizeHint().height());
}

void frmMailSettings::showSettings(const mail::MailSettings &settings)
{
    const bool smtp = settings.transport == mail::MailSettings::Transport::Smtp;
    m_transport->setCurrentIndex(smtp ? 1 : 0);
    // Called directly because setCurrentIndex() signals only a change: a new box already stands on
    // entry 0, so for the command transport no signal would come and the SMTP rows would stay
    // visible.
    m_showTransport(smtp);
    m_command->setText(settings.command);
    m_server->setText(settings.server);
    m_port->setValue(settings.port);
    m_security->setCurrentIndex(int(settings.security));
    m_user->setText(settings.user);
    m_sender->setText(settings.sender);
    // Proposes a recipient for the test: the sender set here or, when that is empty, the company's
    // address. The password box is left blank, which accept() takes as no new password.
    m_testTo->setText(settings.sender.isEmpty() ? companyAddress() : settings.sender);
}

// Spaces around the texts are dropped, so a server box holding only blanks counts as empty. The
// password is not part of the result; callers read it from its box as typed, since a space may
// belong to it.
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
    settings.sender = m_sender->text().trimmed();
    return settings;
}

// Opens the database read-only for this one lookup. The address is assigned last, so it stays
// empty if a step before it throws.
QString frmMailSettings::companyAddress() const
{
    QString address;
    skip([&] {
        const QString file
            = QDir(m_services.programFolder()).filePath(QStringLiteral("Codework.mdb"));
        auto database = data::Database::OpenDatabase(file, data::Database::Mode::ReadOnly);
        auto user = database->OpenRecordset(QStringLiteral("User"));
        address = mail::companySender(*user).address;
    });
    return address;
}

void frmMailSettings::sendTestMail()
{
    const mail::MailSettings settings = shownSettings();
    mail::Sender from { companyAddress(), QStringLiteral("Codework") };
    const QString to = m_testTo->text();
    // Declared outside the block so that the outcome outlives the busy window, which goes at the
    // closing brace, before a message box opens.
    mail::SendResult result;
    {
        BusyWindow busy(this);
        // The password is passed as it stands in the box, even when blank, and is not stored by a
        // test.
        result = mail::SendMail(
            settings, m_password->text(), QStringLiteral("Codework test mail"), to,
            QStringLiteral("This test mail shows that Codework can send mail with these settings."),
            from);
    }
    if (result.sent) {
        m_services.messageBox(this, settingsTitle,
                              QStringLiteral("The test mail to %1 has left. If it does not "
                                             "arrive, look in the recipient's spam folder.")
                                  .arg(to.trimmed()),
                              QMessageBox::Information);
    } else {
        m_services.messageBox(
            this, settingsTitle,
            QStringLiteral("The test mail was not sent.\n\n%1").arg(result.reason),
            QMessageBox::Warning);
    }
}

// Saves the settings first, so a keyring failure costs only the password: the user is warned and
// the dialog still closes.
void frmMailSettings::accept()
{
    const mail::MailSettings settings = shownSettings();
    settings.save();
    // A blank box leaves the keyring untouched, so changing only the port, say, does not overwrite
    // a stored password. Neither does a password typed for settings that need none.
    if (!m_password->text().isEmpty() && settings.needsPassword()) {
        const QString problem = mail::storePassword(settings, m_password->text());
        if (!problem.isEmpty()) {
            m_services.messageBox(
                this, settingsTitle,
                QStringLiteral("The settings are saved, but the password could not be kept in "
                               "the desktop keyring (%1). Set the environment variable %2 to "
                               "the password before starting Codework instead.")
                    .arg(problem, QString::fromLatin1(mail::passwordVariable)),
                QMessageBox::Warning);
        }
    }
    QDialog::accept();
}
