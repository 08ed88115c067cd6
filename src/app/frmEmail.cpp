/*
 * Composes one mail in a modal dialog, sends it and records it in the mail log of the program's
 * database. The static open takes the window through its life: load opens the log, setDraft fills
 * in what the caller gives, and exec shows the dialog, whose first showEvent adds the message text
 * and the signature. The order matters, since showSignature needs both m_mailLog and m_givenText.
 * The m_given members hold the texts as they stood at the start, so that reject can tell what the
 * user typed. A failed send leaves the window open for another try.
 */
#include "app/frmEmail.h"

#include "app/BlueWindowControls.h"
#include "app/BusyWindow.h"
#include "app/ErrorBox.h"
#include "app/MailContents.h"
#include "app/Services.h"
#include "app/Skip.h"
#include "mail/SendMail.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMimeDatabase>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

frmEmail::frmEmail(Services &services, QWidget *parent)
    : QDialog(parent)
    , m_services(services)
{
    setObjectName(QStringLiteral("frmEmail"));
    setWindowTitle(tr("E-mail"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setModal(true);
    createControls();
}

// The window lives on the stack of open, so the log is closed however the dialog ends.
frmEmail::~frmEmail()
{
    unloadData();
}

// The frame, the message box and the button are made without a parent; the layouts they are added
// to hand them to this window, which then deletes them.
void frmEmail::createControls()
{
    m_to = newMultiLineBox(QStringLiteral("Text1(0)"), 2);
    m_subject = newMultiLineBox(QStringLiteral("Text1(1)"), 2);
    auto *frame = new QGroupBox(tr("Message"));
    frame->setObjectName(QStringLiteral("Frame2"));
    frame->setStyleSheet(QStringLiteral("QGroupBox { color: white; font-weight: bold; }"));
    m_messageBox = new QTextEdit;
    m_messageBox->setObjectName(QStringLiteral("RichText1"));
    m_messageBox->setTabChangesFocus(true);
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(m_messageBox);

    auto *send = new QToolButton;
    send->setObjectName(QStringLiteral("btnSend"));
    send->setText(tr("&Send"));
    send->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    send->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    send->setToolTip(tr("Send this mail"));
    send->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    send->setMinimumHeight(36);
    m_btnSend = send;
    connect(m_btnSend, &QAbstractButton::clicked, this, &frmEmail::onBtnSendClick);

    m_filesLabel = newWhiteLabel(QStringLiteral("lblAttachments"), QString());
    m_filesLabel->setWordWrap(true);
    m_filesLabel->hide();

    auto *grid = new QGridLayout(this);
    grid->addWidget(newWhiteLabel(QStringLiteral("Label1"), tr("To :")), 0, 0,
                    Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(m_to, 0, 1);
    grid->addWidget(newWhiteLabel(QStringLiteral("Label2"), tr("Subject:")), 1, 0,
                    Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(m_subject, 1, 1);
    grid->addWidget(frame, 2, 0, 1, 2);
    grid->addWidget(m_filesLabel, 3, 0, 1, 2);
    grid->addWidget(m_btnSend, 4, 0, 1, 2);
    grid->setRowStretch(2, 1);
    setFixedSize(600, 520);
}

// Index 0 is the recipients' box and 1 the subject's; any other index gives nullptr.
QPlainTextEdit *frmEmail::Text1(int index) const
{
    return index == 0 ? m_to : index == 1 ? m_subject : nullptr;
}

void frmEmail::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0xC0));
}

bool frmEmail::load()
{
    // The mail log and the signature are in the program's database, wherever that is (the
    // templates' folder holds it only when the program runs from its own folder).
    const QString file = m_services.databaseFile();
    // The pointer is set only after the log has been made, so a failure leaves m_mailLog null.
    const QString failure = attempt([&] { m_mailLog = std::make_unique<mail::MailLog>(file); });
    if (failure.isEmpty()) {
        return true;
    }
    // This window is not on the screen yet, so the message goes over its parent.
    showLoadFailure(m_services, parentWidget(), QStringLiteral("LoadForm"), failure);
    unloadData();
    return false;
}

// May be called repeatedly, since reset leaves m_mailLog null. The close runs under skip because
// the destructor comes through here too, and an exception leaving a destructor would end the
// program.
void frmEmail::unloadData()
{
    if (m_mailLog) {
        skip([this] { m_mailLog->close(); });
        m_mailLog.reset();
    }
}

void frmEmail::setRecipients(const QString &text)
{
    m_to->setPlainText(text);
    m_givenRecipients = text;
}

// Belongs before the first show: the text is only kept here, and showSignature puts it into the
// message box.
void frmEmail::setDraft(const Draft &draft)
{
    setRecipients(draft.recipients);
    m_subject->setPlainText(draft.subject);
    m_givenSubject = draft.subject;
    m_givenText = draft.text;
    m_files = draft.files;
    QStringList names;
    for (File &file : m_files) {
        // A file given without a name takes the one from its path: "/tmp/offer.pdf" becomes
        // "offer.pdf". The label, the attachment and the log row all use this name.
        if (file.name.trimmed().isEmpty()) {
            file.name = QFileInfo(file.path).fileName();
        }
        names.append(file.name);
    }
    m_filesLabel->setText(tr("Files: %1").arg(names.join(QStringLiteral("; "))));
    m_filesLabel->setVisible(!m_files.isEmpty());
}

// The message counts only once the window has been shown, as m_givenMessage is set then. Blanks
// around the subject make no difference, so "Offer " equals a given "Offer", while the recipients
// must match exactly.
bool frmEmail::somethingTyped() const
{
    return m_subject->toPlainText().trimmed() != m_givenSubject.trimmed()
        || m_to->toPlainText() != m_givenRecipients
        || (m_signatureShown && m_messageBox->toPlainText() != m_givenMessage);
}

// Escape and the window's close button end here, as does Send with an empty recipients' box. A
// mail left as it was given closes without a question.
void frmEmail::reject()
{
    if (!m_sent && somethingTyped()) {
        const QMessageBox::StandardButton answer = m_services.question(
            this, tr("E-mail"),
            tr("Close the mail without sending it? What was typed into it is lost."),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes) {
            return;
        }
    }
    QDialog::reject();
}

void frmEmail::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_signatureShown) {
        // A window can be shown again, and filling the message box a second time would wipe out
        // what was typed. The flag is set first because showSignature may open a message box,
        // which handles events while it waits.
        m_signatureShown = true;
        showSignature();
    }
}

void frmEmail::showSignature()
{
    // The user types above the signature, four lines up.
    QString signature;
    const QString failure = attempt([&] {
        if (m_mailLog) {
            signature = m_mailLog->signature();
        }
    });
    if (!failure.isEmpty()) {
        // A mail must not leave without its signature unnoticed: the user is told why.
        showFailure(m_services, this, tr("Send Mail"),
                    tr("The signature cannot be read from the company record: %1").arg(failure),
                    QMessageBox::Warning);
    }
    // Without a given text, four line ends put the signature on the fifth line. A given text of
    // "Hello" is followed by one empty line and then the signature.
    m_messageBox->setPlainText(m_givenText.isEmpty()
                                   ? QStringLiteral("\r\n\r\n\r\n\r\n") + signature
                                   : m_givenText + QStringLiteral("\r\n\r\n") + signature);
    // Read back from the box, which returns "\n" where "\r\n" was put in; compared with the
    // original string, an untouched message would look changed.
    m_givenMessage = m_messageBox->toPlainText();
    m_messageBox->moveCursor(QTextCursor::Start);
    // The recipients are filled in by the caller; the subject comes next.
    m_subject->setFocus(Qt::OtherFocusReason);
}

void frmEmail::onBtnSendClick()
{
    const QString to = m_to->toPlainText();
    if (to.isEmpty()) {
        reject();
        return;
    }
    mail::Sender from;
    // When the sender cannot be read, from keeps its initial state and the sending goes on.
    skip([&] {
        if (m_mailLog) {
            from = m_mailLog->companySender();
        }
    });
    QList<mail::Attachment> attachments;
    QStringList names;
    // All files are read before anything is sent, so one unreadable file stops the whole mail
    // rather than letting it leave incomplete.
    for (const File &given : std::as_const(m_files)) {
        QFile file(given.path);
        if (!file.open(QIODevice::ReadOnly)) {
            showFailure(m_services, this, tr("Send Mail"),
                        tr("The file %1 cannot be read (%2): the mail was not sent.")
                            .arg(QDir::toNativeSeparators(given.path), file.errorString()),
                        QMessageBox::Warning);
            return;
        }
        attachments.append({ given.name,
                             QMimeDatabase().mimeTypeForFile(given.path).name().toLatin1(),
                             file.readAll() });
        names.append(given.name);
    }
    mail::SendResult result;
    {
        // The inner block ends the busy state before a message box can appear.
        BusyWindow busy(this);
        result = mail::SendMail(m_subject->toPlainText(), to, m_messageBox->toPlainText(), from,
                                attachments);
    }
    // Set before the log is written: a mail that has left counts as sent even if its log row
    // fails.
    m_sent = result.sent;
    if (!result.sent) {
        // Everything typed stays, so the user can mend it and send again.
        showFailure(m_services, this, tr("Send Mail"), result.reason, QMessageBox::Warning);
        return;
    }
    if (m_mailLog) {
        const QString contents = storedMailContents(*m_messageBox->document());
        const QDateTime sentAt = m_services.now();
        const QString failure = attempt(
            [&] { m_mailLog->append(sentAt, to, m_subject->toPlainText(), contents, names); });
        if (!failure.isEmpty()) {
            // The mail has left; only its log row is missing, and the user should know.
            showFailure(m_services, this, tr("Send Mail"),
                        tr("The mail was sent, but it could not be written to the "
                           "mail log: %1")
                            .arg(failure),
                        QMessageBox::Warning);
        }
    }
    m_services.showStatus(tr("Mail sent to %1").arg(to.trimmed()));
    accept();
}

void frmEmail::open(Services &services, QWidget *parent, const QString &recipients)
{
    open(services, parent, Draft { recipients, QString(), QString(), {} });
}

bool frmEmail::open(Services &services, QWidget *parent, const Draft &draft)
{
    frmEmail window(services, parent);
    if (!window.load()) {
        return false;
    }
    window.setDraft(draft);
    // Returns once accept or reject has closed the dialog; the window object still exists, so its
    // outcome can be asked for before the destructor closes the log.
    window.exec();
    return window.mailSent();
}
