/*
 * Keeps invoices in a database file, from draft through issue to credit note and reminder, and
 * gathers what a printed or electronic invoice needs. A draft gets its number from the company
 * record's counter and can change until a record of issue exists; from then on refuseWhenIssued
 * turns changes away. Amounts run through load, printInput and computeAmounts, so a draft's total
 * and the total kept at issue come from the same calculation. Helpers such as takeNumber,
 * insertWhole and issueInTransaction open no transaction and count on the caller's. The text,
 * terms and customer recordsets stay open as shared state, and looking something up moves their
 * current row.
 */
#include "invoicing/InvoiceStore.h"

#include "app/Skip.h"
#include "data/BilledHours.h"
#include "data/CompanyRecord.h"
#include "data/DateText.h"
#include "data/Dialect.h"
#include "data/EngineError.h"
#include "data/Money.h"
#include "data/Statement.h"
#include "invoicing/QuoteStore.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>

#include <limits>

using data::EngineError;

namespace {

// These names serve the recordsets; several SQL statements below spell the same tables out
// themselves, so a renamed table has to be changed in both places.
const QString invoiceTable = QStringLiteral("Invoice");
const QString lineTable = QStringLiteral("InvoiceLine");

// The columns of InvoiceLine by position: files of the older program name them differently,
// their order is what they share.
enum LineColumn { InvoiceNo, LineNo, ItemId, ItemText, ItemPrice, LineCurrency, Quantity };

// Builds the error without throwing it, so that companyRecord and company can each throw it where
// they find no record.
EngineError noCompanyRecord()
{
    return EngineError(QCoreApplication::translate("InvoiceStore", "There is no company record, so the new invoice cannot be "
                                      "numbered: the next invoice number is kept with the "
                                      "company's settings. Enter them first."));
}

// Clears the billing marks of the hour rows that the invoice, or one line of it, bills.
void unmarkHours(data::Database &database, int invoiceNo, std::optional<int> lineNo = {})
{
    const data::Dialect &dialect = database.dialect();
    const QString invoice
        = dialect.quoteIdentifier(QString::fromLatin1(data::billed::invoiceColumn));
    const QString line = dialect.quoteIdentifier(QString::fromLatin1(data::billed::lineColumn));
    // %1 is filled in twice, so the column that is cleared is also the one searched. Both marks
    // are cleared together, which leaves no line number behind without its invoice.
    QString release = QStringLiteral("UPDATE ProjectTime SET %1 = NULL, %2 = NULL WHERE %1 = ?")
                          .arg(invoice, line);
    QVariantList values { invoiceNo };
    if (lineNo) {
        release += QStringLiteral(" AND %1 = ?").arg(line);
        values.append(*lineNo);
    }
    database.execute(release, values);
}

} // namespace

InvoiceStore::InvoiceStore(const QString &databaseFile)
    : m_database(data::Database::OpenDatabase(databaseFile))
{
    // The tables every invoice reads are opened at once: a file that lacks one is told when
    // the register opens, not at the first print.
    m_customers = m_database->OpenRecordset(QStringLiteral("Customer"));
    m_invoiceTexts = m_database->OpenRecordset(QStringLiteral("InvoiceText"));
    m_payments = m_database->OpenRecordset(QStringLiteral("Payment"));
    m_dueDateTexts = m_database->OpenRecordset(QStringLiteral("DueDateText"));
}

// An EngineError from Close stops here, because an exception that leaves a destructor ends the
// program.
InvoiceStore::~InvoiceStore()
{
    // The recordsets go before the connection they were read on.
    m_customers.reset();
    m_invoiceTexts.reset();
    m_payments.reset();
    m_dueDateTexts.reset();
    if (m_database) {
        try {
            m_database->Close();
        } catch (const EngineError &) {
            // Closing a connection that failed already has nothing left to lose.
        }
    }
}

data::RecordSource InvoiceStore::allInvoices()
{
    data::RecordSource invoices = data::RecordSource::wholeTable(invoiceTable);
    invoices.readWithRows = { QStringLiteral("InvoiceNo") };
    return invoices;
}

data::RecordSource InvoiceStore::linesOf(int invoiceNo) const
{
    // The whole-number conversion keeps exactly the lines whose number rounds to the
    // invoice's, as the older program's files may hold numbers with decimals.
    const QString wholeNumber = m_database->dialect().wholeNumber(QStringLiteral("InvoiceNo"));
    // The range narrows the search on the plain column and the rounded comparison then decides at
    // its edges. For invoice 120 the range runs from 119.5 to 120.5 with both ends included; a
    // stored 120.5 also lies in the range of 121, and the rounding gives it to one of the two.
    // Callers append to this condition and its parameters, so the order of the question marks has
    // to stay in step with the values.
    return { lineTable,
             QStringLiteral("InvoiceNo BETWEEN ? AND ? AND %1 = ?").arg(wholeNumber),
             { invoiceNo - 0.5, invoiceNo + 0.5, invoiceNo },
             {} };
}

// Addresses one row by the engine's own row identity instead of the invoice number. insertNew
// passes NoBookmark, as it wants the recordset only to add a row to.
data::RecordSource InvoiceStore::rowOf(const QString &table, data::Bookmark row) const
{
    return { table, m_database->dialect().rowIdentity() + QStringLiteral(" = ?"), { row }, {} };
}

// The lines are found by the invoice number read from the row, not by the bookmark, so the header
// has to be read first. Without Lines::With the list stays empty, which standing takes as a sign
// that lines may still have to be read.
Invoice InvoiceStore::load(data::Bookmark row, Lines lines) const
{
    // One invoice of a large file is read alone: its row, then its lines.
    const auto stored = m_database->OpenRecordset(rowOf(invoiceTable, row));
    // The row may have been deleted since its bookmark was taken, so a missing row is told as an
    // error instead of giving back an empty invoice.
    if (!stored->hasCurrentRecord()) {
        throw EngineError(QCoreApplication::translate("InvoiceStore", "The invoice is no longer in the file."));
    }
    const auto text = [&](const char *column) {
        return stored->value(QString::fromLatin1(column)).toString();
    };
    Invoice invoice;
    invoice.row = row;
    invoice.number = stored->value(QStringLiteral("InvoiceNo")).toInt();
    const QVariant date = stored->value(QStringLiteral("InvoiceDate"));
    // A null date leaves the invoice's date invalid, and printInput then prints an empty text for
    // it.
    if (!date.isNull()) {
        invoice.date = data::dateTimeFromStored(date).date();
    }
    invoice.customerNo = stored->value(QStringLiteral("CustomerAutoLineNo"));
    invoice.customerName = text("CustomerName");
    // The column names have to stay spelled as the file has them; saveHeader writes to the same
    // spellings.
    invoice.deliveryAddress1 = text("CustmerDeliveryAddress1");
    invoice.deliveryAddress2 = text("CustmerDeliveryAddress2");
    invoice.deliveryAddress3 = text("CustmerDeliveryAddress3");
    invoice.deliveryZip = text("CustmerDeliveryZip");
    invoice.deliveryTown = text("CustmerDeliveryTown");
    invoice.deliveryCountry = text("CustmerDeliveryCountry");
    invoice.language = text("Language");
    invoice.payment = text("Payment");
    invoice.paymentDays = stored->value(QStringLiteral("PaymentDays"));
    // A null choice reads as false here, whereas invoiceFor takes a customer's null choice as VAT
    // charged.
    invoice.calcVat = stored->value(QStringLiteral("CalcVAT")).toBool();
    // The service period is kept apart from the invoice's row, under the number written as text.
    // keepServicePeriod and remove build the same key.
    invoice.period = readServicePeriod(*m_database, QString::number(invoice.number));
    if (lines == Lines::With) {
        const auto rows = m_database->OpenRecordset(linesOf(invoice.number));
        for (int index = 0; index < rows->rowCount(); ++index) {
            const auto at = [&](LineColumn column) {
                // The enum value is used directly as the column position, InvoiceNo being 0 and
                // Quantity 6, so the enum has to keep the order of the table's columns.
                return rows->valueAt(index, column);
            };
            invoice.lines.append({ at(LineNo).toInt(), at(ItemId), at(ItemText), at(ItemPrice),
                                   at(LineCurrency).toString(), at(Quantity) });
        }
    }
    return invoice;
}

// Gives the caller a recordset of its own that stands on the company's row, or throws; the caller
// need not test for an empty one.
std::unique_ptr<data::Recordset> InvoiceStore::companyRecord() const
{
    auto company = m_database->OpenRecordset(QString::fromLatin1(data::companyTable));
    if (!company->hasCurrentRecord()) {
        throw noCompanyRecord();
    }
    return company;
}

int InvoiceStore::takeNextNumber()
{
    int number = 0;
    // The number is taken for good once this transaction ends, before any invoice holds it.
    // giveBackNumber is the way back when no invoice comes of it.
    m_database->transaction([&] { number = takeNumber(); });
    return number;
}

// Has to run inside the caller's transaction, since the counter's row is locked only for as long
// as that runs. createInvoice and createCreditNote thereby raise the counter and write the invoice
// that uses the number in one transaction.
int InvoiceStore::takeNumber()
{
    return takeInvoiceNumber(*m_database);
}

// Writes just the number, date and customer of a new draft and gives its bookmark; the address,
// language, terms and VAT choice follow through saveHeader. insertWhole is the counterpart for an
// invoice that is complete from the start.
data::Bookmark InvoiceStore::insertNew(const Invoice &invoice)
{
    data::Bookmark row = data::NoBookmark;
    m_database->transaction([&] {
        // The number is the invoice's identity.
        const auto sameNumber = m_database->OpenRecordset(data::RecordSource {
            invoiceTable, QStringLiteral("InvoiceNo = ?"), { invoice.number }, {} });
        // The test shares the transaction with the insert below. The number is typed or taken
        // beforehand, so it may belong to an invoice already.
        if (sameNumber->RecordCount() > 0) {
            throw EngineError(QCoreApplication::translate("InvoiceStore", "Invoice No. %1 exists already. Type another number "
                                             "in the Invoice No box, then leave the customer box "
                                             "again.")
                                  .arg(invoice.number));
        }
        auto invoices = m_database->OpenRecordset(rowOf(invoiceTable, data::NoBookmark));
        invoices->AddNew();
        invoices->setValue(QStringLiteral("InvoiceNo"), invoice.number);
        invoices->setValue(QStringLiteral("InvoiceDate"), invoice.date);
        invoices->setValue(QStringLiteral("CustomerAutoLineNo"), invoice.customerNo);
        invoices->setValue(QStringLiteral("CustomerName"), invoice.customerName);
        invoices->Update();
        // LastModified points to the added row only after Update has written it, so the bookmark
        // cannot be read earlier.
        row = invoices->LastModified();
    });
    return row;
}

// Writes the header boxes of an existing invoice. The invoice number and the customer number are
// not among the values, so a save leaves both as they are stored. The lines are not touched
// either.
void InvoiceStore::saveHeader(const Invoice &invoice)
{
    auto stored = m_database->OpenRecordset(rowOf(invoiceTable, invoice.row));
    if (!stored->hasCurrentRecord()) {
        throw EngineError(QCoreApplication::translate("InvoiceStore", "The invoice is no longer in the file."));
    }
    QList<QPair<QString, QVariant>> values
        = { { QStringLiteral("InvoiceDate"), invoice.date },
            { QStringLiteral("CustomerName"), invoice.customerName } };
    // The pairs point into the caller's invoice instead of copying its texts, and are used only
    // during this call.
    const QList<QPair<const char *, const QString *>> texts
        = { { "CustmerDeliveryAddress1", &invoice.deliveryAddress1 },
            { "CustmerDeliveryAddress2", &invoice.deliveryAddress2 },
            { "CustmerDeliveryAddress3", &invoice.deliveryAddress3 },
            { "CustmerDeliveryZip", &invoice.deliveryZip },
            { "CustmerDeliveryTown", &invoice.deliveryTown },
            { "CustmerDeliveryCountry", &invoice.deliveryCountry },
            { "Language", &invoice.language },
            { "Payment", &invoice.payment } };
    for (const auto &[column, text] : texts) {
        // An empty box becomes one blank here, and the comparison below trims both sides, so an
        // empty box against a stored blank does not count as a change.
        values.append({ QString::fromLatin1(column), blankWhenEmpty(*text) });
    }
    values.append({ QStringLiteral("PaymentDays"), invoice.paymentDays });
    values.append({ QStringLiteral("CalcVAT"), invoice.calcVat });

    // An invoice saved as it stands is not written again: a print of an unchanged invoice
    // leaves the file as it was.
    const auto unchanged = [&](const QString &column, const QVariant &value) {
        // The type of the new value picks the comparison. A stored null date or VAT choice counts
        // as changed, whatever the new value is. Texts are compared without surrounding blanks.
        // For the payment days null and 0 differ: both would convert to 0, so the null test has to
        // come with the number.
        const QVariant before = stored->value(column);
        if (value.typeId() == QMetaType::QDate) {
            return !before.isNull() && data::dateTimeFromStored(before).date() == value.toDate();
        }
        if (value.typeId() == QMetaType::Bool) {
            return !before.isNull() && before.toBool() == value.toBool();
        }
        if (value.typeId() == QMetaType::QString) {
            return before.toString().trimmed() == value.toString().trimmed();
        }
        return before.isNull() == value.isNull() && before.toInt() == value.toInt();
    };
    if (std::all_of(values.cbegin(), values.cend(),
                    [&](const auto &entry) { return unchanged(entry.first, entry.second); })) {
        return;
    }
    // Asked only after the comparison, so an issued invoice can be saved or printed unchanged
    // without an error. The number comes from the stored row and not from the caller's invoice.
    refuseWhenIssued(stored->value(QStringLiteral("InvoiceNo")).toInt(),
                     QCoreApplication::translate("InvoiceStore", "its boxes can no longer be changed"));
    stored->Edit();
    try {
        for (const auto &[column, value] : values) {
            stored->setValue(column, value);
        }
        stored->Update();
    } catch (...) {
        // Ends the edit begun above before the error goes on to the caller, so the recordset is
        // not left with half the boxes set.
        stored->CancelUpdate();
        throw;
    }
}

// The text passed in has to be a clause that fits after "so" in the message, such as "its boxes
// can no longer be changed". Credit notes are refused as well, because createCreditNote writes a
// record of issue for them.
void InvoiceStore::refuseWhenIssued(int invoiceNo, const QString &what) const
{
    // The date and the clause are filled in by one call, which replaces both places in a single
    // pass; a percent sign within the first text is therefore not taken for a place to fill.
    if (const std::optional<IssuedRecord> record = readIssued(*m_database, invoiceNo)) {
        throw EngineError(QCoreApplication::translate("InvoiceStore", "Invoice No. %1 was issued on %2, so %3: an issued "
                                         "invoice is corrected by a credit note.")
                              .arg(invoiceNo)
                              .arg(data::shownDate(record->issuedDate), what));
    }
}

namespace {

// The number goes back to the counter only when it was the last one taken and no invoice holds
// it, so that the numbers stay without a gap and no number is ever given twice.
void giveBackNumberOf(data::Database &database, int number)
{
    // Test and change are one statement. With 120 to give back, a counter at 121 returns to 120; a
    // counter at 122 shows that 121 was taken since, so no row matches and nothing changes. The
    // sum is made in 64 bits so that the largest int does not overflow. The table's name is quoted
    // because USER is a reserved word in SQL.
    database.execute(QStringLiteral("UPDATE %1 SET NextInvoiceNo = ? WHERE NextInvoiceNo = ? "
                                    "AND NOT EXISTS (SELECT 1 FROM Invoice WHERE InvoiceNo = ?)")
                         .arg(database.dialect().quoteIdentifier(QStringLiteral("User"))),
                     { number, qint64(number) + 1, number });
}

} // namespace

// Deletes a draft with all that hangs on its number: lines, service period, hour marks and quote
// links. The number and the line condition are worked out first, since the row they come from is
// gone later.
void InvoiceStore::remove(data::Bookmark row)
{
    // The lines go by the invoice's stored number.
    const int invoiceNo = load(row).number;
    const data::RecordSource lines = linesOf(invoiceNo);
    m_database->transaction([&] {
        // Asked inside the transaction and before the first DELETE, so an issued invoice loses
        // nothing.
        refuseWhenIssued(invoiceNo, QCoreApplication::translate("InvoiceStore", "it is kept and cannot be deleted"));
        m_database->execute(QStringLiteral("DELETE FROM InvoiceLine WHERE ") + lines.condition,
                            lines.parameters);
        m_database->execute(QStringLiteral("DELETE FROM Invoice WHERE %1 = ?")
                                .arg(m_database->dialect().rowIdentity()),
                            { row });
        // The number may be given out again, and a period left under it would then turn up on the
        // new invoice.
        forgetServicePeriod(*m_database, QString::number(invoiceNo));
        // Its hours are free to be billed again, before its number may be taken anew.
        unmarkHours(*m_database, invoiceNo);
        // The quote lines it billed may be invoiced again.
        releaseQuoteLines(*m_database, invoiceNo);
        // Has to follow the deletion of the invoice's row: as long as that row is there, the NOT
        // EXISTS test finds it and the counter stays where it is.
        giveBackNumberOf(*m_database, invoiceNo);
    });
}

// For a number that was taken but not used. Nothing happens when an invoice holds it or a later
// number has been taken.
void InvoiceStore::giveBackNumber(int number)
{
    m_database->transaction([&] { giveBackNumberOf(*m_database, number); });
}

IssuedRecord InvoiceStore::issue(data::Bookmark row, const QDate &today)
{
    IssuedRecord record;
    m_database->transaction([&] { record = issueInTransaction(row, today); });
    return record;
}

// Kept apart from issue so that createInvoice can write and issue an invoice in one transaction.
// It fixes the amounts, the VAT rate, the currency and the buyer's identifiers in a record, and
// later prints read these instead of the current settings.
IssuedRecord InvoiceStore::issueInTransaction(data::Bookmark row, const QDate &today)
{
    IssuedRecord record;
    {
        // Read inside the transaction: what is kept is what the file holds at this instant.
        const Invoice invoice = load(row, Lines::With);
        // Comes before the amounts are worked out, so that the first record of issue is not
        // replaced by a second one with other values.
        refuseWhenIssued(invoice.number, QCoreApplication::translate("InvoiceStore", "it cannot be issued again"));
        // No record exists yet, so printInput leaves the company's present VAT rate and currency
        // in place. Those are the values copied into the record below.
        const InvoicePrintInput input = printInput(invoice);
        const InvoiceAmounts amounts = computeAmounts(input);
        // This call stands outside skip, unlike the one in printInput: an error here leaves the
        // method before anything is written.
        const EInvoiceExtras extras = readEInvoiceExtras(*m_database, input, invoice.customerNo);
        record.invoiceNo = invoice.number;
        record.issuedDate = today;
        record.dueDate = amounts.dueDate;
        record.totalCents = totalCentsOf(amounts);
        record.vatRate = input.company.vat;
        record.currency = input.company.currency.toString();
        record.buyerVatId = extras.buyerVatId;
        record.buyerCountryCode = extras.buyerCountryCode;
        // Category and format are kept as codes; eInvoiceExtras turns them back with the matching
        // FromCode functions, so both directions have to know the same codes.
        record.vatCategory = vatCategoryCode(extras.buyerCategory);
        record.exemptionText = extras.exemptionText;
        record.buyerReference = extras.buyerReference;
        record.eInvoiceFormat = eInvoiceFormatCode(extras.format);
        record.electronicAddress = extras.buyerElectronicAddress.id;
        record.addressScheme = extras.buyerElectronicAddress.scheme;
        writeIssued(*m_database, record);
    }
    return record;
}

// Fills in a new invoice from the customer register without writing anything. Number, date and
// lines are left for the caller; createInvoice, for one, sets the number itself.
Invoice InvoiceStore::invoiceFor(const QVariant &customerNo) const
{
    const auto customer = m_database->OpenRecordset(data::RecordSource {
        QStringLiteral("Customer"), QStringLiteral("AutoLine = ?"), { customerNo }, {} });
    // A null customer number is refused outright, whatever the query made of it.
    if (customerNo.isNull() || !customer->hasCurrentRecord()) {
        throw EngineError(QCoreApplication::translate("InvoiceStore", "The customer is no longer in the customer register, "
                                         "so no invoice can be addressed to it."));
    }
    const auto text = [&](const char *column) {
        return customer->value(QString::fromLatin1(column)).toString().trimmed();
    };
    // What choosing the customer in the invoice window fills in.
    Invoice invoice;
    invoice.customerNo = customerNo;
    invoice.customerName = text("CustomerName");
    invoice.deliveryAddress1 = text("CustomerAdress1");
    invoice.deliveryAddress2 = text("CustomerAdress2");
    invoice.deliveryZip = text("CustomerZip");
    invoice.deliveryTown = text("CustomerTown");
    invoice.deliveryCountry = text("CustomerCountry");
    invoice.language = text("Language");
    // A customer whose VAT choice was never made is charged VAT, as the company's default.
    const QVariant vat = customer->value(QStringLiteral("CustomerVAT"));
    invoice.calcVat = vat.isNull() || vat.toBool();
    invoice.payment = text("Payment");
    std::optional<int> days;
    if (!invoice.payment.isEmpty()) {
        days = paymentDaysOf(invoice.payment);
    }
    // The company record is read only when something is missing, so a customer with complete terms
    // needs none. Terms listed with 30 days give 30. Terms without known days keep their wording
    // and take the company's days. With no terms at all, both wording and days are the company's,
    // and the days are not looked up by the wording.
    if (invoice.payment.isEmpty() || !days) {
        // The company's own terms stand in for a customer without terms of its own.
        const auto user = companyRecord();
        if (invoice.payment.isEmpty()) {
            invoice.payment = user->value(QStringLiteral("CompanyPayment")).toString().trimmed();
        }
        const QVariant companyDays = user->value(QStringLiteral("CompanyPaymentDays"));
        if (!companyDays.isNull()) {
            days = companyDays.toInt();
        }
    }
    // When neither the terms nor the company gives a number of days, the invoice's payment days
    // stay unset instead of becoming 0.
    if (days) {
        invoice.paymentDays = *days;
    }
    return invoice;
}

// Makes a whole invoice in one transaction. The first function reads what is needed and proposes
// the invoice; the second runs after it is written and can record what the invoice bills, with
// number and row already filled in. Both get the same database, so their work belongs to this
// transaction.
std::optional<int>
InvoiceStore::createInvoice(const std::function<std::optional<NewInvoice>(data::Database &)> &make,
                            const std::function<void(data::Database &, const Invoice &)> &made,
                            const QDate &today)
{
    std::optional<int> number;
    m_database->transaction([&] {
        std::optional<NewInvoice> wanted = make(*m_database);
        // Nothing to invoice: this leaves before the counter is touched, and the caller gets no
        // number.
        if (!wanted) {
            return;
        }
        // Points into the proposal, so that the number and row set here are what the second
        // function sees.
        Invoice *invoice = &wanted->invoice;
        invoice->number = takeNumber();
        invoice->row = insertWhole(*invoice);
        // Issuing reads the invoice back from the file, so header and lines have to be written by
        // now.
        if (wanted->issue) {
            issueInTransaction(invoice->row, today);
        }
        made(*m_database, *invoice);
        number = invoice->number;
    });
    return number;
}

// A null or unknown customer gives an empty address and no error, unlike invoiceFor, which cannot
// go on without the customer.
QString InvoiceStore::customerMailAddress(const QVariant &customerNo) const
{
    if (customerNo.isNull()) {
        return {};
    }
    const auto customer = m_database->OpenRecordset(data::RecordSource {
        QStringLiteral("Customer"), QStringLiteral("AutoLine = ?"), { customerNo }, {} });
    return customer->hasCurrentRecord()
        ? customer->value(QStringLiteral("CustomerEMail")).toString().trimmed()
        : QString();
}

std::optional<IssuedRecord> InvoiceStore::issued(int invoiceNo) const
{
    return readIssued(*m_database, invoiceNo);
}

// An issued invoice keeps the total found with its record; a draft has none stored, so its total
// is worked out from its lines at each call.
InvoiceStanding InvoiceStore::standing(const Invoice &invoice) const
{
    InvoiceStanding standing = standingOf(*m_database, invoice.number);
    if (!standing.issued) {
        // Lines are read from the file only when the caller's invoice has none and is a stored
        // one. Otherwise the caller's lines count, so a draft being edited shows its total before
        // it is saved.
        Invoice withLines = invoice.lines.isEmpty() && invoice.row != data::NoBookmark
            ? load(invoice.row, Lines::With)
            : invoice;
        standing.totalCents = totalCentsOf(computeAmounts(printInput(withLines)));
    }
    return standing;
}

void InvoiceStore::markSent(int invoiceNo, const QDate &date)
{
    // The leading colons name the free function; without them the name would be looked up in the
    // class and found as this method.
    m_database->transaction([&] { ::markSent(*m_database, invoiceNo, date); });
}

void InvoiceStore::keepServicePeriod(int invoiceNo, const ServicePeriod &period)
{
    const QString key = QString::number(invoiceNo);
    const ServicePeriod kept = readServicePeriod(*m_database, key);
    // An unchanged period is neither written nor refused, so an issued invoice can pass through
    // here as long as its period stays the same.
    if (kept.first != period.first || kept.last != period.last) {
        refuseWhenIssued(invoiceNo, QCoreApplication::translate("InvoiceStore", "its service period can no longer be changed"));
        m_database->transaction([&] { ::keepServicePeriod(*m_database, key, period); });
    }
}

// Turns the free hours of a project and period into invoice lines and marks each hour row with the
// invoice and line that bill it. Hours billed earlier are left out and reported. The marks are
// what unmarkHours clears when a line or the invoice is deleted.
HoursBilled InvoiceStore::addHourLines(int invoiceNo, const HoursToBill &hours,
                                       const QString &currency)
{
    refuseWhenIssued(invoiceNo, QCoreApplication::translate("InvoiceStore", "no lines can be added to it"));
    const data::Dialect &dialect = m_database->dialect();
    // Project names are compared without surrounding blanks. The stored date is cut to its day
    // before the comparison, so a row stamped late on the last day still counts; both end days
    // belong to the period.
    const QString period = QStringLiteral("trim(ProjectID) = trim(?) AND %1 BETWEEN ? AND ?")
                               .arg(dialect.dayOf(QStringLiteral("Date")));
    const QVariantList periodValues
        = { hours.project, hours.first.toString(Qt::ISODate), hours.last.toString(Qt::ISODate) };
    const QString billedRow = data::billed::rowIsBilled(dialect);
    // The three values bound later are invoice number, line number and row identity, in this
    // order.
    const QString mark
        = QStringLiteral("UPDATE ProjectTime SET %1 = ?, %2 = ? WHERE %3 = ?")
              .arg(dialect.quoteIdentifier(QString::fromLatin1(data::billed::invoiceColumn)),
                   dialect.quoteIdentifier(QString::fromLatin1(data::billed::lineColumn)),
                   dialect.rowIdentity());
    HoursBilled billed;
    m_database->transaction([&] {
        // The hours are read, billed and marked in one transaction: no other writer bills them
        // in between.
        const auto times = m_database->OpenRecordset(data::RecordSource {
            QStringLiteral("ProjectTime"), period + QStringLiteral(" AND NOT ") + billedRow,
            periodValues, QStringLiteral("Date") });
        // The same period as above, but with the marked rows: the two queries differ only in the
        // NOT. Of five rows with two marked, three are billed and two are counted as left out.
        const auto billedAlready = m_database->OpenRecordset(data::RecordSource {
            QStringLiteral("ProjectTime"), period + QStringLiteral(" AND ") + billedRow,
            periodValues, QStringLiteral("Date") });
        QList<HoursRow> rows;
        for (int row = 0; row < times->rowCount(); ++row) {
            // Columns 1 to 4 are read by position. No row may be skipped here: the places
            // hourLines returns index this list and are used below as places in the recordset too.
            rows.append({ data::dateTimeFromStored(times->valueAt(row, 1)).date(),
                          times->valueAt(row, 2).toString(), times->valueAt(row, 3).toString(),
                          times->valueAt(row, 4).toString() });
        }
        billed.leftOut = billedAlready->rowCount();
        // Found by name, in contrast to the four columns read by position above.
        const int invoiceColumn
            = billedAlready->fieldPosition(QString::fromLatin1(data::billed::invoiceColumn));
        for (int row = 0; row < billed.leftOut; ++row) {
            const int invoice = billedAlready->valueAt(row, invoiceColumn).toInt();
            // Each invoice is named once in the message, however many of the rows it bills.
            if (!billed.leftOutInvoices.contains(invoice)) {
                billed.leftOutInvoices.append(invoice);
            }
        }
        const QString dates = QCoreApplication::translate("InvoiceStore", "from %1 to %2")
                                  .arg(data::shownDate(hours.first), data::shownDate(hours.last));
        if (rows.isEmpty() && billed.leftOut == 0) {
            throw EngineError(QCoreApplication::translate("InvoiceStore", "No hours are registered on '%1' %2: the period is "
                                             "empty. No lines were added.")
                                  .arg(hours.project, dates));
        }
        // Rows exist but all of them are billed. When only some are, the work goes on with the
        // free ones and the result tells how many were left out.
        if (rows.isEmpty()) {
            QStringList invoices;
            for (const int invoice : std::as_const(billed.leftOutInvoices)) {
                invoices.append(QString::number(invoice));
            }
            // The project's name, the dates and the invoice list go in with one call, so a percent
            // sign in a project's name is not taken for a place to fill.
            throw EngineError(QCoreApplication::translate("InvoiceStore", "The %1 hour rows on '%2' %3 are billed already "
                                             "(invoice %4), so no lines were added. Deleting a "
                                             "line or an invoice frees its hours again.")
                                  .arg(billed.leftOut)
                                  .arg(hours.project, dates, invoices.join(QStringLiteral(", "))));
        }
        const QList<HourLine> lines
            = hourLines(hours.project, rows, hours.hourlyRate, currency, hours.grouping);
        QList<InvoiceLine> added;
        for (const HourLine &line : lines) {
            // The line number 0 is not used, since insertInvoiceLines numbers from firstLineNo.
            // The quantity is 1, so the price of such a line is its whole amount.
            added.append({ 0, line.itemId, line.itemText, line.price, currency, 1 });
        }
        // Numbered after the lines the invoice has, counted in the same transaction; each hour
        // row is marked with the line that bills it.
        const int firstLineNo = m_database->OpenRecordset(linesOf(invoiceNo))->RecordCount() + 1;
        insertLines(invoiceNo, firstLineNo, added);
        for (int line = 0; line < lines.size(); ++line) {
            for (const int place : lines[line].rows) {
                // A line's number follows from its place in the list: with firstLineNo 5, the
                // second line is 6. This holds because insertLines numbers the same list in the
                // same order.
                m_database->execute(mark,
                                    { invoiceNo, firstLineNo + line, times->bookmarkAt(place) });
            }
        }
        billed.lines = int(lines.size());
        billed.rows = int(rows.size());
    });
    return billed;
}

// Needs a running transaction and an invoice that has its number, because lines and period are
// stored under it.
data::Bookmark InvoiceStore::insertWhole(const Invoice &invoice)
{
    const data::Bookmark row = insertInvoiceHeader(*m_database, invoice);
    // The lines are numbered from 1 in list order; the numbers they carry themselves are not
    // passed on separately.
    insertLines(invoice.number, 1, invoice.lines);
    ::keepServicePeriod(*m_database, QString::number(invoice.number), invoice.period);
    return row;
}

void InvoiceStore::insertLines(int invoiceNo, int firstLineNo, const QList<InvoiceLine> &lines)
{
    insertInvoiceLines(*m_database, invoiceNo, firstLineNo, lines);
}

// To be called once the lines have been deleted, as a line still in the file keeps its hours
// billed.
void InvoiceStore::releaseHours(int invoiceNo, const QList<int> &lineNumbers)
{
    m_database->transaction([&] {
        for (const int lineNo : lineNumbers) {
            // A line of the same number still there (numbers may repeat) keeps the hours.
            const data::RecordSource sameNumber = linesOf(invoiceNo);
            // Extends the condition of linesOf by the line number, whose value therefore has to
            // come last in the parameters.
            const auto left = m_database->OpenRecordset(
                data::RecordSource { lineTable,
                                     sameNumber.condition + QStringLiteral(" AND LineNo = ?"),
                                     sameNumber.parameters + QVariantList { lineNo },
                                     {} });
            if (left->RecordCount() == 0) {
                unmarkHours(*m_database, invoiceNo, lineNo);
            }
        }
    });
}

QStringList InvoiceStore::projects() const
{
    QStringList projects;
    const auto table = m_database->OpenRecordset(QStringLiteral("Projects"));
    for (int row = 0; row < table->rowCount(); ++row) {
        // The name is read as the first column, by position. Sorting ignores case, so the order
        // does not depend on how the names were typed.
        projects.append(table->valueAt(row, 0).toString());
    }
    projects.sort(Qt::CaseInsensitive);
    return projects;
}

// Hands out the store's own recordset, not a copy: it lives as long as the store, and moving it
// moves it for each holder of the reference.
data::Recordset &InvoiceStore::customers()
{
    return *m_customers;
}

// Searches the terms for an exact match, blanks included, and stops at the first. Terms stored
// without days give the same empty answer as unknown terms, and invoiceFor then turns to the
// company's days. The shared recordset's current row moves, although the method is const.
std::optional<int> InvoiceStore::paymentDaysOf(const QString &terms) const
{
    data::Recordset *payments = m_payments.get();
    for (payments->MoveFirst(); !payments->atEOF(); payments->MoveNext()) {
        if (payments->value(QStringLiteral("Payment")).toString() == terms) {
            const QVariant days = payments->value(QStringLiteral("PaymentDays"));
            if (days.isNull()) {
                return std::nullopt;
            }
            return days.toInt();
        }
    }
    return std::nullopt;
}

InvoiceCompany InvoiceStore::company() const
{
    const std::optional<data::Company> stored = data::readCompany(*m_database);
    if (!stored) {
        throw noCompanyRecord();
    }
    return *stored;
}

QString InvoiceStore::companyCurrency() const
{
    const auto user = m_database->OpenRecordset(QString::fromLatin1(data::companyTable));
    if (!user->hasCurrentRecord()) {
        throw EngineError(QCoreApplication::translate("InvoiceStore", "There is no company record, so the line has no "
                                         "currency. Enter the company's settings first."));
    }
    return user->value(QStringLiteral("CompanyCurrency")).toString();
}

// A missing company record gives a rate of 0 here, while companyCurrency throws for it.
double InvoiceStore::companyHourlyRate() const
{
    const auto user = m_database->OpenRecordset(QString::fromLatin1(data::companyTable));
    return user->hasCurrentRecord() ? user->value(QStringLiteral("CompanyHourWage")).toDouble() : 0;
}

LanguageRow InvoiceStore::invoiceText(const QString &language) const
{
    // The labels of the invoice's language, else the English ones, compared as stored.
    data::Recordset *texts = m_invoiceTexts.get();
    // On success the shared recordset is left standing on the row found, and the fields are copied
    // from there below. Nothing may move it in between.
    const auto rowWhere = [&](const std::function<bool(const QString &)> &matches) {
        for (texts->MoveFirst(); !texts->atEOF(); texts->MoveNext()) {
            if (matches(texts->value(QStringLiteral("Language")).toString())) {
                return true;
            }
        }
        return false;
    };
    // The English row is looked for only after the first search has failed; a second search after
    // a success would move away from the row found. Only the stored language is trimmed, so the
    // caller has to pass a trimmed one, as printInput and reminderLetter do.
    if (!rowWhere([&](const QString &stored) { return stored.trimmed() == language; })
        && !rowWhere([](const QString &stored) { return stored == QLatin1String("ENG"); })) {
        // Neither language is there: the caller gets a row without labels and no error.
        return {};
    }
    QHash<QString, QVariant> values;
    for (int field = 0; field < texts->FieldCount(); ++field) {
        values.insert(texts->fieldInfo(field).name, texts->value(field));
    }
    return LanguageRow(values);
}

LanguageRow InvoiceStore::dueDateText(const QString &language) const
{
    data::Recordset *texts = m_dueDateTexts.get();
    // The languages form the outer loop, so the whole table is searched for the wanted one before
    // English gets a turn, wherever the English row stands.
    for (const QString &wanted : { language, QStringLiteral("ENG") }) {
        for (texts->MoveFirst(); !texts->atEOF(); texts->MoveNext()) {
            if (texts->value(QStringLiteral("Language")).toString().trimmed() == wanted) {
                return LanguageRow({ { QStringLiteral("DueDateText"),
                                       texts->value(QStringLiteral("DueDateText")) } });
            }
        }
    }
    return {};
}

// Gathers all that a print, a total or an e-invoice is made from. The order matters: the company's
// settings first, then what the record of issue replaces, then the particulars, which are worked
// out from the input filled in so far. Without a company record it throws.
InvoicePrintInput InvoiceStore::printInput(const Invoice &invoice) const
{
    InvoicePrintInput input;
    input.company = company();
    const QString language = invoice.language.trimmed();
    input.invoiceText = invoiceText(language);
    input.dueDateText = dueDateText(language);
    input.payment = invoice.payment;
    input.paymentDays = invoice.paymentDays;
    input.customer = invoice.customerName;
    input.number = QString::number(invoice.number);
    input.date = invoice.date.isValid() ? data::shownDate(invoice.date) : QString();
    input.deliveryAddress1 = invoice.deliveryAddress1;
    input.deliveryAddress2 = invoice.deliveryAddress2;
    input.deliveryZip = invoice.deliveryZip;
    input.deliveryTown = invoice.deliveryTown;
    input.deliveryCountry = invoice.deliveryCountry;
    input.vat = invoice.calcVat;
    for (const InvoiceLine &line : invoice.lines) {
        // A line's own currency and number are not handed on; the input carries one currency, that
        // of the company or of the record of issue.
        input.lines.append({ line.itemId, line.itemText, line.price, line.quantity });
    }
    // An issued invoice prints with the VAT rate and currency it was issued with.
    if (const std::optional<IssuedRecord> record = readIssued(*m_database, invoice.number)) {
        // Without this, a changed company setting would alter the totals of invoices already
        // issued.
        input.company.vat = record->vatRate;
        input.company.currency = record->currency;
        if (record->creditFor) {
            const auto credited = m_database->OpenRecordset(data::RecordSource {
                invoiceTable, QStringLiteral("InvoiceNo = ?"), { *record->creditFor }, {} });
            // The credited invoice's number comes from the record, so it is known even when no row
            // is found; only the date is then left invalid.
            input.credits = CreditedInvoice { QString::number(*record->creditFor),
                                              credited->hasCurrentRecord() ? data::dateOf(
                                                  credited->value(QStringLiteral("InvoiceDate")))
                                                                           : QDate() };
        }
    }
    // The paper carries the identifiers, the period and the VAT note the e-invoice carries.
    skip([&] {
        // Has to come after the credits are set, because eInvoiceExtras decides from them whether
        // the document is a credit note.
        const EInvoiceExtras extras = eInvoiceExtras(input, invoice.customerNo);
        input.particulars
            = { extras.sellerVatId,  extras.sellerTaxNumber,
                extras.buyerVatId,   extras.periodStart,
                extras.periodEnd,    extras.buyerCategory == VatCategory::ReverseCharge,
                extras.exemptionText };
    });
    return input;
}

// Starts from what the registers hold now, then lets the record of issue replace the buyer's part,
// and last adds the order and the credited invoice. The seller's identifiers are not replaced.
EInvoiceExtras InvoiceStore::eInvoiceExtras(const InvoicePrintInput &input,
                                            const QVariant &customerNo) const
{
    EInvoiceExtras extras = readEInvoiceExtras(*m_database, input, customerNo);
    // The customer's identifiers of an issued invoice are the ones it was issued with: a
    // customer changed or deleted since changes nothing of it.
    bool isNumber = false;
    // The number arrives as the text to be printed. If it is not a whole number, neither a record
    // of issue nor an order reference is looked for.
    const int invoiceNo = input.number.trimmed().toInt(&isNumber);
    if (const std::optional<IssuedRecord> record
        = isNumber ? readIssued(*m_database, invoiceNo) : std::nullopt) {
        extras.buyerVatId = record->buyerVatId;
        extras.buyerCountryCode = record->buyerCountryCode;
        // A stored code that is not recognised counts as exempt, and an unrecognised format falls
        // back to the default one, so an odd record does not stop the document.
        extras.buyerCategory
            = vatCategoryFromCode(record->vatCategory).value_or(VatCategory::Exempt);
        extras.exemptionText = record->exemptionText;
        extras.buyerReference = record->buyerReference;
        extras.format = eInvoiceFormatFromCode(record->eInvoiceFormat).value_or(EInvoiceFormat());
        extras.buyerElectronicAddress = { record->electronicAddress, record->addressScheme };
    }
    if (isNumber) {
        extras.orderReference = orderReferenceOfInvoice(*m_database, invoiceNo);
    }
    if (input.credits) {
        extras.document = EInvoiceDocument::CreditNote;
        extras.precedingInvoiceNumber = input.credits->number;
        extras.precedingInvoiceDate = input.credits->date;
    }
    return extras;
}

namespace {

// The outer trim removes the joining blank when there is no currency to show.
QString centsShown(qint64 cents, const QString &currency)
{
    return (data::moneyText(cents, data::minorUnitDigits(currency.trimmed())) + QLatin1Char(' ')
            + currency)
        .trimmed();
}

} // namespace

// Credits chosen lines of an issued invoice with a new document of its own. All checks and amounts
// come first; the number, the rows and the record of issue follow, so a refused credit note takes
// no number. The credit note counts as issued from the start.
data::Bookmark InvoiceStore::createCreditNote(data::Bookmark invoiceRow,
                                              const QList<CreditLine> &lines, const QDate &today)
{
    data::Bookmark row = data::NoBookmark;
    m_database->transaction([&] {
        const Invoice invoice = load(invoiceRow);
        const std::optional<IssuedRecord> issued = readIssued(*m_database, invoice.number);
        if (!issued) {
            throw EngineError(QCoreApplication::translate("InvoiceStore", "Invoice No. %1 is a draft: a draft is changed or "
                                             "deleted, not credited. No credit note was made.")
                                  .arg(invoice.number));
        }
        if (issued->creditFor) {
            throw EngineError(QCoreApplication::translate("InvoiceStore", "No. %1 is itself a credit note (for invoice No. "
                                             "%2); it is not credited again.")
                                  .arg(invoice.number)
                                  .arg(*issued->creditFor));
        }
        if (lines.isEmpty()) {
            throw EngineError(QCoreApplication::translate("InvoiceStore", "No line is chosen, so the credit note would credit "
                                             "nothing. Choose the lines to credit."));
        }
        // Starts as a copy, so that customer, address, language, VAT choice and service period are
        // those of the invoice. What differs is set one by one below.
        Invoice credit = invoice;
        credit.row = data::NoBookmark;
        credit.date = today;
        credit.paymentDays = 0;
        // Nothing is to be paid by a date: the amount is set against the invoice.
        credit.payment = QCoreApplication::translate("InvoiceStore", "Set against invoice No. %1.").arg(invoice.number);
        credit.lines.clear();
        for (qsizetype index = 0; index < lines.size(); ++index) {
            const CreditLine &line = lines[index];
            // Written as a negation so that a quantity that is not a number is refused too: such a
            // value fails any comparison with 0.
            if (!(line.quantity > 0)) {
                throw EngineError(QCoreApplication::translate("InvoiceStore", "Line %1 of the credit note credits a quantity "
                                                 "of %2; a credited quantity is more than nought.")
                                      .arg(index + 1)
                                      .arg(line.quantity));
            }
            if (line.price < 0) {
                throw EngineError(QCoreApplication::translate("InvoiceStore", "Line %1 of the credit note has a negative "
                                                 "price; the price credited is nought or more.")
                                      .arg(index + 1));
            }
            credit.lines.append({ int(index) + 1, line.itemId, line.itemText, line.price,
                                  issued->currency, line.quantity });
        }
        // The credit note is priced with what the invoice was issued with. Its lines are held
        // against the invoice's lines before VAT: the VAT of each document is rounded on its
        // own, so credit notes for every line may come to a rounding more than the total.
        const auto priced = [&](const Invoice &document) {
            // The credit note still carries the invoice's number at this point, so printInput
            // finds the invoice's record and its currency. The VAT rate is set from that record
            // for all documents compared, so they are priced alike.
            InvoicePrintInput input = printInput(document);
            input.company.vat = issued->vatRate;
            return computeAmounts(input);
        };
        const auto netCents = [](const InvoiceAmounts &amounts) {
            // A total of 12100 cents with 2100 of VAT gives 10000.
            return totalCentsOf(amounts) - amounts.vatAmount;
        };
        const InvoiceAmounts amounts = priced(credit);
        const qint64 total = totalCentsOf(amounts);
        const qint64 net = netCents(amounts);
        const qint64 invoiceNet = netCents(priced(load(invoiceRow, Lines::With)));
        qint64 creditedBefore = 0;
        // Earlier credit notes are priced anew from their lines instead of using their kept
        // totals, since those include VAT.
        for (const data::Bookmark earlier : creditNoteRows(invoice.number)) {
            creditedBefore += netCents(priced(load(earlier, Lines::With)));
        }
        // Reaching the invoice's amount exactly is allowed. With 10000 cents invoiced and 6000
        // credited before, a credit note of 4000 passes and one of 4001 is refused.
        if (net + creditedBefore > invoiceNet) {
            throw EngineError(
                QCoreApplication::translate("InvoiceStore", "The credit note's lines come to %1, more than the %2 of invoice "
                               "No. %3 left to credit (its lines come to %4, credited before %5, "
                               "before VAT). Lower the quantities or prices. No credit note was "
                               "made.")
                    .arg(centsShown(net, issued->currency),
                         centsShown(invoiceNet - creditedBefore, issued->currency))
                    .arg(invoice.number)
                    .arg(centsShown(invoiceNet, issued->currency),
                         centsShown(creditedBefore, issued->currency)));
        }
        // Lines priced at nought pass the checks above, so a credit note made only of them is
        // caught here.
        if (total <= 0) {
            throw EngineError(QCoreApplication::translate("InvoiceStore", "The credit note comes to nothing. Choose the lines "
                                             "and amounts to credit."));
        }
        // The number replaces the copied one before insertWhole stores lines and period under it.
        credit.number = takeNumber();
        // What was delivered is what the invoice delivered.
        row = insertWhole(credit);
        // Copying the invoice's record keeps the buyer's identifiers, VAT rate and currency as
        // they were issued, even if the customer has changed since. The fields set below are the
        // credit note's own.
        IssuedRecord record = *issued;
        record.invoiceNo = credit.number;
        record.issuedDate = today;
        record.dueDate = today;
        record.totalCents = total;
        // The copied date tells when the invoice was sent; the credit note has not been sent yet.
        record.sentDate = QDate();
        // This link is what creditNoteRows searches, what printInput shows as the credited
        // invoice, and what keeps a credit note from being credited itself.
        record.creditFor = invoice.number;
        writeIssued(*m_database, record);
    });
    return row;
}

QList<data::Bookmark> InvoiceStore::creditNoteRows(int invoiceNo) const
{
    QList<data::Bookmark> rows;
    // The join starts from the link kept in the record of issue and gives the rows of the credit
    // notes themselves. The row identity is qualified with Invoice because both tables have one.
    data::Statement statement(*m_database->connection(),
                              QStringLiteral("SELECT Invoice.%1 FROM Invoice JOIN IssuedInvoice "
                                             "ON IssuedInvoice.InvoiceNo = Invoice.InvoiceNo "
                                             "WHERE IssuedInvoice.CreditFor = ?")
                                  .arg(m_database->dialect().rowIdentity()));
    // Parameters are counted from 1, the columns of the result from 0.
    statement.bindInt64(1, invoiceNo);
    while (statement.step()) {
        rows.append(statement.columnInt64(0));
    }
    return rows;
}

QList<InvoiceListRow> InvoiceStore::invoiceList(const QDate &today) const
{
    return readInvoiceList(*m_database, today);
}

namespace {

// Why an invoice of that standing is not reminded; empty when it may be.
QString notRemindedBecause(const InvoiceStanding &standing, const QDate &today)
{
    // This test alone decides; the states below only choose the words for a refusal.
    if (mayBeReminded(standing, today)) {
        return QString();
    }
    const InvoiceState state = stateOf(standing, today);
    if (state == InvoiceState::Draft) {
        return QCoreApplication::translate("InvoiceStore", "it is a draft, not issued");
    }
    if (state == InvoiceState::Paid || state == InvoiceState::Credited) {
        return QCoreApplication::translate("InvoiceStore", "it is %1, and a paid or credited invoice is never reminded")
            .arg(stateName(state));
    }
    if (state == InvoiceState::CreditNote) {
        return QCoreApplication::translate("InvoiceStore", "it is a credit note");
    }
    // Reached for each state not named above, so a state added later would be explained as not
    // overdue unless it gets a branch of its own.
    return QCoreApplication::translate("InvoiceStore", "it is not overdue: it falls due on %1")
        .arg(data::shownDate(standing.dueDate));
}

} // namespace

// Puts the letter together without writing anything. recordReminder stores it as a separate step,
// so a letter can be shown first and leaves no trace if it is dropped.
ReminderLetter InvoiceStore::reminderLetter(int invoiceNo, int level, qint64 feeCents,
                                            const QDate &today) const
{
    ReminderLetter letter;
    {
        const auto rows = m_database->OpenRecordset(data::RecordSource {
            invoiceTable, QStringLiteral("InvoiceNo = ?"), { invoiceNo }, {} });
        if (!rows->hasCurrentRecord()) {
            throw EngineError(QCoreApplication::translate("InvoiceStore", "Invoice No. %1 is not in the file.").arg(invoiceNo));
        }
        const Invoice invoice = load(rows->bookmark());
        // The invoice was loaded without lines; standing reads them itself if it is a draft whose
        // total has to be worked out.
        const InvoiceStanding standing = this->standing(invoice);
        if (const QString why = notRemindedBecause(standing, today); !why.isEmpty()) {
            throw EngineError(QCoreApplication::translate("InvoiceStore", "No reminder was written for invoice No. %1: %2.")
                                  .arg(invoiceNo)
                                  .arg(why));
        }
        if (level < 1 || level > 3) {
            throw EngineError(
                QCoreApplication::translate("InvoiceStore", "A reminder is of level 1, 2 or 3, not %1.").arg(level));
        }
        if (feeCents < 0) {
            throw EngineError(QCoreApplication::translate("InvoiceStore", "The reminder fee is below nought; leave it empty for "
                                             "none."));
        }
        const std::optional<IssuedRecord> issued = readIssued(*m_database, invoiceNo);
        letter.company = company();
        letter.customerNo = invoice.customerNo;
        letter.texts = invoiceText(invoice.language.trimmed());
        letter.customer = invoice.customerName;
        letter.address1 = invoice.deliveryAddress1;
        letter.address2 = invoice.deliveryAddress2;
        letter.zip = invoice.deliveryZip;
        letter.town = invoice.deliveryTown;
        letter.country = invoice.deliveryCountry;
        letter.invoiceNo = invoiceNo;
        letter.invoiceDate = invoice.date;
        letter.dueDate = standing.dueDate;
        letter.date = today;
        letter.level = level;
        // The open amount and the fee stay apart, so the fee does not count as part of the
        // invoice's debt.
        letter.openCents = openCents(standing);
        letter.feeCents = feeCents;
        // The currency of issue goes first, as the open amount is in it even if the company's
        // currency has changed since.
        letter.currency = issued ? issued->currency : companyCurrency();
        letter.minorDigits = data::minorUnitDigits(letter.currency.trimmed());
    }
    return letter;
}

void InvoiceStore::recordReminder(const ReminderLetter &letter)
{
    m_database->transaction([&] {
        // Checked again inside the transaction: a payment recorded meanwhile by another
        // program may have settled the invoice.
        const auto rows = m_database->OpenRecordset(data::RecordSource {
            invoiceTable, QStringLiteral("InvoiceNo = ?"), { letter.invoiceNo }, {} });
        if (!rows->hasCurrentRecord()) {
            throw EngineError(
                QCoreApplication::translate("InvoiceStore", "Invoice No. %1 is not in the file.").arg(letter.invoiceNo));
        }
        // Judged by the letter's date and not the present day, so a letter recorded later is
        // measured against the day it was written for.
        const QString why = notRemindedBecause(standing(load(rows->bookmark())), letter.date);
        if (!why.isEmpty()) {
            throw EngineError(QCoreApplication::translate("InvoiceStore", "No reminder was recorded for invoice No. %1: %2.")
                                  .arg(letter.invoiceNo)
                                  .arg(why));
        }
        writeReminder(*m_database,
                      { letter.invoiceNo, letter.level, letter.date, letter.feeCents });
    });
}

QList<ReminderRecord> InvoiceStore::reminders(int invoiceNo) const
{
    return remindersOf(*m_database, invoiceNo);
}
