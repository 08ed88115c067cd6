#include "licences/frmMassMail.h"

#include "app/BlueWindowControls.h"
#include "app/BoundControls.h"
#include "app/BusyWindow.h"
#include "app/ErrorBox.h"
#include "app/MailContents.h"
#include "app/Services.h"
#include "app/Skip.h"
#include "data/DateText.h"
#include "mail/MailMessage.h"
#include "mail/SendMail.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// "dd.mm.yyyy - hh:mm"
QVariant mailEntryText(const RecordRow &row)
{
    return data::shownDay(row.value(QStringLiteral("MailDate"))) + QStringLiteral(" - ")
        + row.value(QStringLiteral("MailTime")).toString();
}

} // namespace

frmMassMail::frmMassMail(Services &services, QWidget *parent)
    : ChildWindow(services,
                  maximisedBlueWindow(QStringLiteral("frmMassMail"), tr("Mail"), tr("Form Load")),
                  parent)
{
    createControls();
}

frmMassMail::~frmMassMail() = default;

void frmMassMail::createControls()
{
    QGroupBox *mail = newWhiteFrame(QStringLiteral("Frame1"));
    mail->setTitle(tr("Mail"));
    m_to = newMultiLineBox(QStringLiteral("Text1(0)"), 2);
    m_subject = newMultiLineBox(QStringLiteral("Text1(1)"), 2);
    m_attachments = new QLineEdit;
    m_attachments->setObjectName(QStringLiteral("txtAttachments"));
    m_attachments->setReadOnly(true);
    m_attachments->setAccessibleName(tr("Files sent with the mail"));
    m_messageBox = new QTextEdit;
    m_messageBox->setObjectName(QStringLiteral("RichTextBox1"));
    m_messageBox->setFont(plainFont());
    m_messageBox->setTabChangesFocus(true);
    m_btnReSend
        = newWindowButton(QStringLiteral("btnReSend"), tr("Re-send"), QStyle::SP_BrowserReload);
    m_btnReSend->setToolTip(tr("Re-send this mail"));
    m_btnReSend->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(m_btnReSend, &QAbstractButton::clicked, this, &frmMassMail::onBtnReSendClick);

    auto *fields = new QGridLayout(mail);
    QLabel *toLabel = newWhiteLabel(QStringLiteral("Label1"), tr("To:"));
    QLabel *subjectLabel = newWhiteLabel(QStringLiteral("Label2"), tr("Subject"));
    fields->addWidget(toLabel, 0, 0, Qt::AlignRight | Qt::AlignTop);
    fields->addWidget(m_to, 0, 1);
    fields->addWidget(subjectLabel, 1, 0, Qt::AlignRight | Qt::AlignTop);
    fields->addWidget(m_subject, 1, 1);
    fields->addWidget(newWhiteLabel(QStringLiteral("lblAttachments"), tr("Files:")), 2,
                      0, Qt::AlignRight);
    fields->addWidget(m_attachments, 2, 1);
    fields->addWidget(m_messageBox, 3, 0, 1, 2);
    fields->addWidget(m_btnReSend, 4, 0, 1, 2);
    fields->setRowStretch(3, 1);

    QGroupBox *sent = newWhiteFrame(QStringLiteral("Frame2"));
    sent->setTitle(tr("Mails Sent"));
    m_mailList = newRecordListBox(QStringLiteral("List1"), Qt::white);
    m_mailList->setMaximumWidth(220);
    auto *sentLayout = new QVBoxLayout(sent);
    sentLayout->addWidget(m_mailList);
    connect(m_mailList, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem *item) { reportFailures([&] { onMailChosen(item); }); });

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(mail, 1);
    layout->addWidget(sent);

    bindControl(m_rsMassMail, m_to, QStringLiteral("MailTo"));
    bindControl(m_rsMassMail, m_subject, QStringLiteral("Mailregarding"));
    bindControl(m_rsMassMail, m_attachments, QStringLiteral("MailAttachments"));
    m_rsMassMail.bind(boundMailContents(m_messageBox), QStringLiteral("MailContents"));
}

// --- Load, activation, unload --------------------------------------------------------------

void frmMassMail::loadData()
{
    m_rsMassMail.setDatabaseName(databaseFile());
    m_rsMassMail.setRecordSource(mail::MailLog::logTable());
    m_mailLog = std::make_unique<mail::MailLog>(databaseFile());
}

void frmMassMail::activate()
{
    skip([this] { m_rsMassMail.Refresh(); });
    FillMailList();
    if (m_mailList->count() > 0) {
        m_mailList->setCurrentRow(0); // shows the mail through onMailChosen
    } else {
        skip([this] { m_rsMassMail.showCurrent(); });
    }
}

void frmMassMail::unloadData()
{
    skip([this] { m_rsMassMail.Close(); });
    if (m_mailLog) {
        skip([this] { m_mailLog->close(); });
        m_mailLog.reset();
    }
}

// --- The list ------------------------------------------------------------------------------

void frmMassMail::FillMailList()
{
    const QSignalBlocker quiet(m_mailList);
    skip([this] { m_mails.FillList(m_mailList, m_rsMassMail.recordset(), mailEntryText); });
}

void frmMassMail::onMailChosen(QListWidgetItem *item)
{
    // Qt passes null when the list is left without a current item; the recordset then stays where
    // it is.
    if (item) {
        skip([&] { m_mails.select(m_rsMassMail.recordset(), item); });
    }
}

// --- Re-send -------------------------------------------------------------------------------

void frmMassMail::onBtnReSendClick()
{
    const QString to = m_to->toPlainText();
    const QString subject = m_subject->toPlainText();
    // A logged mail may have gone to every customer of a programme: it goes again only when
    // the user says so.
    const int recipients = int(mail::splitRecipients(to).size());
    const QString whom = recipients == 1 ? to.trimmed() : tr("%1 recipients").arg(recipients);
    if (recipients > 0
        && services().question(this, tr("Re-send"),
                               tr("Send the mail \"%1\" again to %2?").arg(subject.trimmed(), whom),
                               QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            != QMessageBox::Yes) {
        return;
    }
    mail::Sender from;
    skip([&] { from = m_mailLog->companySender(); });
    mail::SendResult result;
    {
        BusyWindow busy(this);
        result = mail::SendMail(subject, to, m_messageBox->toPlainText(), from);
    }
    if (!result.sent) {
        showFailure(services(), this, tr("Re-send"), result.reason, QMessageBox::Warning);
        return;
    }
    const QString contents = storedMailContents(*m_messageBox->document());
    data::Bookmark logged = data::NoBookmark;
    const QString failure
        = attempt([&] { logged = m_mailLog->append(services().now(), to, subject, contents); });
    if (!failure.isEmpty()) {
        showFailure(services(), this, tr("Re-send"),
                    tr("The mail was sent again, but it could not be written to the "
                       "mail log: %1")
                        .arg(failure),
                    QMessageBox::Warning);
        return;
    }
    services().showStatus(tr("Mail sent again to %1").arg(to.trimmed()));
    showNewLogRow(logged);
}

void frmMassMail::showNewLogRow(data::Bookmark row)
{
    // The list shows the new row at once, current; edits to the shown mail are written first,
    // as choosing another entry writes them.
    const QString failure = attempt([this] { m_rsMassMail.Refresh(); });
    if (!failure.isEmpty()) {
        showFailure(services(), this, tr("Re-send"), failure);
        return;
    }
    FillMailList();
    for (int entry = 0; entry < m_mailList->count(); ++entry) {
        if (m_mails.bookmarkOf(m_mailList->item(entry)) == row) {
            m_mailList->setCurrentRow(entry); // shows it through onMailChosen
            return;
        }
    }
    skip([this] { m_rsMassMail.showCurrent(); });
}
