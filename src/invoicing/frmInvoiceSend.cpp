// The invoice window's Send...: the invoice by mail to its customer, with its PDF.
#include "invoicing/frmInvoice.h"

#include "app/ErrorBox.h"
#include "app/Services.h"
#include "app/frmEmail.h"
#include "data/DateText.h"
#include "data/Money.h"
#include "data/Schema.h"
#include "app/PdfCopy.h"

#include <QFileInfo>

namespace {

QString sendTitle()
{
    return frmInvoice::tr("Send Invoice");
}

QString textOr(const LanguageRow &texts, const QString &column, const QString &fallback)
{
    const QString text = texts.value(column).value_or(QVariant()).toString();
    return text.trimmed().isEmpty() ? fallback : text;
}

} // namespace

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
    if (document.isEmpty()) {
        return;
    }
    const Invoice invoice = currentInvoice();
    const QString base = QFileInfo(document).completeBaseName();
    auto waiting = std::make_shared<QMetaObject::Connection>();
    *waiting = connect(m_pdfCopy, &PdfCopy::done, this,
                       [this, invoice, base, waiting](const QString &pdf) {
                           // Copies of documents printed before this one come first.
                           if (!pdf.isEmpty() && QFileInfo(pdf).completeBaseName() != base) {
                               return;
                           }
                           disconnect(*waiting);
                           if (pdf.isEmpty()) {
                               services().messageBox(
                                   this, sendTitle(),
                                   tr("The invoice was printed, but no PDF copy of it "
                                      "could be made, so it was not sent (the reason "
                                      "is in the status line). Send it once a copy "
                                      "can be made."),
                                   QMessageBox::Warning);
                               return;
                           }
                           reportFailures([&] { openInvoiceMail(invoice, pdf); });
                       });
    services().showStatus(tr("Invoice %1 is being made into a PDF; the mail window "
                             "opens when it is ready.")
                              .arg(invoice.number));
}

void frmInvoice::openInvoiceMail(const Invoice &invoice, const QString &pdf)
{
    const std::optional<IssuedRecord> issued = store().issued(invoice.number);
    const LanguageRow texts = store().invoiceText(invoice.language.trimmed());
    QString company;
    skip([&] { company = store().company().name.toString(); });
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
    frmEmail::Draft draft;
    draft.recipients = store().customerMailAddress(invoice.customerNo);
    draft.subject
        = filled(textOr(texts, QStringLiteral("MailSubject"), data::defaultInvoiceMailSubject()));
    draft.text = filled(textOr(texts, QStringLiteral("MailText"), data::defaultInvoiceMailText()));
    draft.files = { { pdf, QStringLiteral("Invoice %1.pdf").arg(invoice.number) } };
    if (draft.recipients.isEmpty()) {
        services().showStatus(tr("The customer %1 has no mail address: type it in the "
                                 "To box.")
                                  .arg(invoice.customerName.trimmed()));
    }
    if (!frmEmail::open(services(), this, draft)) {
        return;
    }
    const QDate today = services().today();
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
