// The invoice window's Send...: the invoice by mail to its customer, with its PDF, and for a
// customer of XRechnung or Peppol its e-invoice file beside; and a reminder sent by mail.
#include "invoicing/frmInvoice.h"

#include "app/EInvoiceFormat.h"
#include "app/ErrorBox.h"
#include "app/Services.h"
#include "app/frmEmail.h"
#include "data/DateText.h"
#include "data/Money.h"
#include "data/Schema.h"
#include "app/PdfCopy.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString sendTitle()
{
    return frmInvoice::tr("Send Invoice");
}

// Falls back when the column is missing, null or holds only blanks. A text that is used is
// returned untrimmed, so its own leading and trailing space is kept.
QString textOr(const LanguageRow &texts, const QString &column, const QString &fallback)
{
    const QString text = texts.value(column).value_or(QVariant()).toString();
    return text.trimmed().isEmpty() ? fallback : text;
}

} // namespace

// Only starts the sending: it prints, then returns while the PDF is still being made. The mail
// window is opened later by the callback given to whenPdfCopyMade, and openInvoiceMail marks the
// invoice sent.
void frmInvoice::onBtnSendClick()
{
    if (m_newRecordPending) {
        services().messageBox(this, sendTitle(),
                              tr("The new invoice is not saved yet: choose its "
                                 "customer first."),
                              QMessageBox::Information);
        return;
    }
    // What goes out is the invoice as printed: it is printed anew (a draft is issued by it),
    // and its PDF copy, which carries the e-invoice, is attached once it is made.
    const QString document = printShownInvoice(DocumentShown::No);
    // An empty path means nothing was printed and the reason has already been shown, so nothing
    // more is said here.
    if (document.isEmpty()) {
        return;
    }
    // Read after the print, so that a draft issued by it is seen as issued. The callback holds its
    // own copy, because the user may have chosen another invoice by the time the PDF is ready.
    const Invoice invoice = currentInvoice();
    whenPdfCopyMade(document,
                    tr("The invoice was printed, but no PDF copy of it "
                       "could be made, so it was not sent (the reason "
                       "is in the status line). Send it once a copy "
                       "can be made."),
                    [this, invoice](const QString &pdf) { openInvoiceMail(invoice, pdf); });
    services().showStatus(tr("Invoice %1 is being made into a PDF; the mail window "
                             "opens when it is ready.")
                              .arg(invoice.number));
}

// Waits for one signal of PdfCopy and then stops listening. Each call makes its own connection, so
// several documents can be waited for at once, each told apart by its file name.
void frmInvoice::whenPdfCopyMade(const QString &document, const QString &noCopy,
                                 std::function<void(const QString &pdf)> ready)
{
    // The document and its PDF share the name up to the last dot: "Invoice 12.docx" is matched by
    // "Invoice 12.pdf".
    const QString base = QFileInfo(document).completeBaseName();
    // The lambda has to disconnect itself, but its connection exists only once connect has
    // returned. The shared holder is captured empty and filled by the assignment.
    auto waiting = std::make_shared<QMetaObject::Connection>();
    *waiting = connect(m_pdfCopy, &PdfCopy::done, this,
                       [this, base, noCopy, ready, waiting](const QString &pdf) {
                           // Copies of documents printed before this one come first.
                           if (!pdf.isEmpty() && QFileInfo(pdf).completeBaseName() != base) {
                               // The connection stays in place here, so the wait goes on until the
                               // right copy comes.
                               return;
                           }
                           // Done before the message box or ready, since either may run an event
                           // loop in which another done signal would enter this lambda again.
                           disconnect(*waiting);
                           if (pdf.isEmpty()) {
                               services().messageBox(this, sendTitle(), noCopy, QMessageBox::Warning);
                               return;
                           }
                           // This runs from a signal, after the click handler and its
                           // reportFailures have returned, so failures need a wrapper of their
                           // own.
                           reportFailures([&] { ready(pdf); });
                       });
}

void frmInvoice::openInvoiceMail(const Invoice &invoice, const QString &pdf)
{
    const std::optional<IssuedRecord> issued = store().issued(invoice.number);
    const LanguageRow texts = store().invoiceText(invoice.language.trimmed());
    QString company;
    // The mail can do without the company's name: if it cannot be read, company stays empty and
    // {company} is replaced by nothing.
    skip([&] { company = store().company().name.toString(); });
    // Works on its own copy of the text, one placeholder after the other; for invoice 12, "No.
    // {number}" becomes "No. 12". Without an issued record {total} and {due} become empty. The
    // company's name goes in last, so braces in it are not taken for placeholders.
    const auto filled = [&](QString text) {
        const int digits = data::minorUnitDigits(issued ? issued->currency : QString());
        text.replace(QLatin1String("{number}"), QString::number(invoice.number));
        text.replace(QLatin1String("{date}"), data::shownDate(invoice.date));
        text.replace(QLatin1String("{total}"),
                     issued ? data::moneyText(issued->totalCents, digits) + u' ' + issued->currency
                            : QString());
        text.replace(QLatin1String("{due}"), issued ? data::shownDate(issued->dueDate) : QString());
        text.replace(QLatin1String("{company}"), company);
        return text;
    };
    // The name the customer sees: the document's, without the number a second print adds.
    const QString name = (issued && issued->creditFor ? QStringLiteral("Credit Note %1")
                                                      : QStringLiteral("Invoice %1"))
                             .arg(invoice.number);
    frmEmail::Draft draft;
    draft.files = { { pdf, name + QStringLiteral(".pdf") } };
    // A customer of XRechnung or Peppol takes the e-invoice as a file of its own, in its
    // format, written beside the PDF by this print; without it the mail would not be taken.
    const EInvoiceFormat format = issued
        ? eInvoiceFormatFromCode(issued->eInvoiceFormat).value_or(EInvoiceFormat {})
        : EInvoiceFormat {};
    if (sentInvoiceFile(format) == SentInvoiceFile::Xml) {
        const QFileInfo copy(pdf);
        // Found by name alone: for "Invoice 12.pdf" the file looked for is "Invoice 12.xml" in the
        // same folder.
        const QString xml = copy.dir().filePath(copy.completeBaseName() + QStringLiteral(".xml"));
        if (!QFileInfo::exists(xml)) {
            services().messageBox(
                this, sendTitle(),
                tr("Invoice %1 was not sent: its customer takes the e-invoice as %2, and no "
                   "e-invoice could be written for it (the status line said why). Choose "
                   "E-Invoice... to see what to mend, then send it again.")
                    .arg(invoice.number)
                    .arg(eInvoiceFormatName(format)),
                QMessageBox::Warning);
            return;
        }
        draft.files.append({ xml, name + QStringLiteral(".xml") });
    }
    draft.recipients = store().customerMailAddress(invoice.customerNo);
    // The filling comes after the choice of text, so placeholders in the default texts are
    // replaced just like those in the language's own.
    draft.subject
        = filled(textOr(texts, QStringLiteral("MailSubject"), data::defaultInvoiceMailSubject()));
    draft.text = filled(textOr(texts, QStringLiteral("MailText"), data::defaultInvoiceMailText()));
    // A missing address does not stop the mail: the window still opens and the user can type one.
    if (draft.recipients.isEmpty()) {
        services().showStatus(tr("The customer %1 has no mail address: type it in the "
                                 "To box.")
                                  .arg(invoice.customerName.trimmed()));
    }
    // False means no mail left, so the invoice must not be marked sent.
    if (!frmEmail::open(services(), this, draft)) {
        return;
    }
    // Taken once, so the date recorded and the date shown agree even if midnight passes between
    // them.
    const QDate today = services().today();
    // The mail has left by now, so a failure here is caught and told as a failed marking, not as a
    // failed sending.
    const QString failure = attempt([&] { store().markSent(invoice.number, today); });
    showStanding(&invoice);
    if (!failure.isEmpty()) {
        showFailure(services(), this, sendTitle(),
                    tr("The invoice was sent, but it could not be marked as sent: %1").arg(failure),
                    QMessageBox::Warning);
        return;
    }
    services().showStatus(tr("Invoice %1 was sent and is marked sent on %2.")
                              .arg(invoice.number)
                              .arg(data::shownDate(today)));
}

// The reminder is already recorded when this runs, so giving up the mail undoes nothing; the
// status line then says that it was recorded but not sent. All it needs comes from the letter, not
// from the invoice shown. The attachment for invoice 12 at level 2 is named "Reminder 12-2.pdf".
void frmInvoice::openReminderMail(const ReminderLetter &letter, const QString &pdf)
{
    frmEmail::Draft draft;
    draft.recipients = store().customerMailAddress(letter.customerNo);
    draft.subject = reminderText(letter, QStringLiteral("ReminderMailSubject"));
    draft.text = reminderText(letter, QStringLiteral("ReminderMailText"));
    draft.files
        = { { pdf, QStringLiteral("Reminder %1-%2.pdf").arg(letter.invoiceNo).arg(letter.level) } };
    if (draft.recipients.isEmpty()) {
        services().showStatus(tr("The customer %1 has no mail address: type it in the To box.")
                                  .arg(letter.customer.trimmed()));
    }
    if (!frmEmail::open(services(), this, draft)) {
        services().showStatus(tr("Reminder %1 for invoice No. %2 is recorded, but was not sent "
                                 "by mail.")
                                  .arg(letter.level)
                                  .arg(letter.invoiceNo));
        return;
    }
    services().showStatus(tr("Reminder %1 for invoice No. %2 was sent by mail.")
                              .arg(letter.level)
                              .arg(letter.invoiceNo));
}
