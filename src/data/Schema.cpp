/*
 * Keeps the program's table layout as data and builds new databases from it, as a file of their
 * own or inside an empty server database. The table list drives both createTable() and
 * addColumns(), so a new database and one extended later take their columns from the same
 * definitions. createSchema() makes the tables, then the indexes, then records the schema version;
 * insertReferenceRows() needs those tables, and insertDemoRows() in turn needs the company record
 * the reference rows include. The two writers at the end run these steps in that order inside one
 * transaction. The default texts and the number pattern given here are also what the starting rows
 * store.
 */
#include "data/Schema.h"

#include "data/BilledHours.h"
#include "data/Database.h"
#include "data/DateText.h"
#include "data/EngineError.h"
#include "data/NewFile.h"
#include "data/RecordSave.h"
#include "data/Recordset.h"
#include "data/SchemaVersion.h"
#include "data/Statement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace data {

namespace {

// Short names for the field types, so that a row of the table list below reads as name, type and
// size. They sit in the unnamed namespace and so do not leak out of this source file.
constexpr FieldType Boolean = FieldType::Boolean;
constexpr FieldType Integer = FieldType::Integer;
constexpr FieldType Long = FieldType::Long;
constexpr FieldType Currency = FieldType::Currency;
constexpr FieldType Double = FieldType::Double;
constexpr FieldType Date = FieldType::Date;
constexpr FieldType Text = FieldType::Text;
constexpr FieldType LongBinary = FieldType::LongBinary;
constexpr FieldType Memo = FieldType::Memo;

// Texts without a limit of their own get 255 characters, as a text column traditionally has.
constexpr int Free = 255;

} // namespace

// The values of a column stand in the order name, type, size, key, counter: { "AutoLine", Long, 0,
// true, true } is a Long key that the database counts up, and the 0 merely fills the place of the
// size. A column added here reaches new databases through createSchema(); a database made earlier
// gets it when addColumns() is called with its name. The names are those the stored tables carry,
// and the insert functions below repeat them as text, so a changed spelling must be changed there
// too and would no longer match existing tables.
const QList<TableDefinition> &codeworkSchema()
{
    // Built at the first call and shared from then on. The callers get a reference to this one
    // list, so walking it in a loop copies nothing.
    static const QList<TableDefinition> schema = {
        { "User",
          { { "CompanyName", Text, Free },
            { "CompanyAddress1", Text, Free },
            { "CompanyAddress2", Text, Free },
            { "CompanyZip", Text, Free },
            { "CompanyTown", Text, Free },
            { "CompanyCountry", Text, Free },
            { "CompanyPrefixPhone", Text, Free },
            { "CompanyPhoneNo", Text, Free },
            { "CompanyFaxNo", Text, Free },
            { "CompanyEMail", Text, Free },
            { "CompanyURL", Text, Free },
            { "CompanyHourWage", Currency },
            { "CompanyHourWageDim", Text, Free },
            { "NextInvoiceNo", Long },
            { "ElectronicSign", Memo },
            { "CompanyVAT", Double },
            { "CompanyPayment", Text, 50 },
            { "CompanyPaymentDays", Integer },
            { "CompanyLatePayment", Text, 80 },
            { "CountryLanguage", Text, Free },
            { "CompanyLogo", LongBinary },
            { "CompanyCurrency", Text, Free },
            { "CompanyBankAcount", Text, Free },
            { "CompanyIBAN", Text, 34 },
            { "CompanyBIC", Text, 11 },
            // What e-invoices of XRechnung and Peppol name the seller by (version 7).
            { "CompanyElectronicAddress", Text, Free },
            { "CompanyAddressScheme", Text, 10 },
            { "CompanyLegalEntityId", Text, Free },
            { "CompanyLegalEntityScheme", Text, 10 },
            { "CompanyContactName", Text, Free },
            { "CompanyContactPhone", Text, Free },
            { "CompanyContactEMail", Text, Free },
            // How quotes are numbered (version 8): the pattern ("Q-{YYYY}-{NNNN}"), the
            // counter's next value and the year it counts in, which starts it anew at 1.
            { "QuoteNumberPattern", Text, 50 },
            { "NextQuoteNo", Long },
            { "QuoteNumberYear", Integer },
            { data::rowVersionColumn, Long } } },
        { "Projects",
          { { "ProjectID", Text, 50, true },
            { "ProjectText", Text, Free },
            { data::rowVersionColumn, Long } } },
        { "ProjectTime",
          { { "ProjectID", Text, 50 },
            { "Date", Date },
            { "TimeFrom", Text, 5 },
            { "TimeTo", Text, 5 },
            { "DoneWhat", Memo },
            { billed::invoiceColumn, Long },
            { billed::lineColumn, Long },
            { data::rowVersionColumn, Long } } },
        { "WishList",
          { { "ProjectID", Text, 50 },
            { "RegisterDate", Date },
            { "ChangeWish", Memo },
            { "Priority", Text, Free },
            { "ChangeDone", Boolean },
            { "ChangeDoneDate", Date },
            { "WishedByCustomerName", Text, Free },
            { "WishedByCustomerCounter", Long },
            { data::rowVersionColumn, Long } } },
        { "Customer",
          { { "AutoLine", Long, 0, true, true },
            { "CustomerName", Text, Free },
            { "CustomerAdress1", Text, Free },
            { "CustomerAdress2", Text, Free },
            { "CustomerZip", Text, Free },
            { "CustomerTown", Text, Free },
            { "CustomerCountry", Text, Free },
            { "CustomerPrefix", Text, Free },
            { "CustomerPhone", Text, Free },
            { "CustomerFax", Text, Free },
            { "CustomerEMail", Text, Free },
            { "CustomerURL", Text, Free },
            { "CustomerContact", Text, Free },
            { "CustomerVAT", Boolean },
            { "CustomerOnMailList", Boolean },
            { "Payment", Text, Free },
            { "Language", Text, Free },
            // The e-invoice the customer takes, and where it receives it (version 7).
            { "EInvoiceFormat", Text, 20 },
            { "ElectronicAddress", Text, Free },
            { "ElectronicAddressScheme", Text, 10 },
            { data::rowVersionColumn, Long } } },
        { "Country",
          { { "Country", Text, Free, true },
            { "Currency", Text, Free },
            { "ExchangeRate", Double },
            { "CountryFix", Text, Free },
            { "CountryPrefix", Text, Free },
            { "CountryFlag", LongBinary } } },
        { "Payment", { { "Payment", Text, Free, true }, { "PaymentDays", Integer } } },
        { "DueDateText", { { "Language", Text, Free }, { "DueDateText", Text, Free } } },
        { "InvoiceText",
          { { "Language", Text, Free },
            { "Invoice", Text, Free },
            { "To", Text, Free },
            { "InvoiceNo", Text, Free },
            { "Date", Text, Free },
            { "InvoiceDate", Text, Free },
            { "InvoiceDueDate", Text, Free },
            { "SumThisInvoice", Text, Free },
            { "SumTotalInvoice", Text, Free },
            // The subject and text of the mail that sends an invoice; see InvoiceMail.h.
            { "MailSubject", Text, Free },
            { "MailText", Memo },
            // The subject and text of the mail that sends a quote (version 8).
            { "QuoteMailSubject", Text, Free },
            { "QuoteMailText", Memo },
            // The credit note's and the reminder's texts and the reminder mail's (version 11);
            // see followingInvoiceTexts().
            { "CreditNote", Text, Free },
            { "CreditNoteFor", Text, Free },
            { "CreditNoteSetAgainst", Text, Free },
            { "ReminderHeading1", Text, Free },
            { "ReminderHeading2", Text, Free },
            { "ReminderHeading3", Text, Free },
            { "ReminderText1", Memo },
            { "ReminderText2", Memo },
            { "ReminderText3", Memo },
            { "ReminderOpenAmount", Text, Free },
            { "ReminderFee", Text, Free },
            { "ReminderNoFee", Text, Free },
            { "ReminderToPay", Text, Free },
            { "ReminderClosing", Text, Free },
            { "ReminderMailSubject", Text, Free },
            { "ReminderMailText", Memo } } },
        { "Invoice",
          { { "InvoiceNo", Long, 0, true },
            { "InvoiceDate", Date },
            { "CustomerAutoLineNo", Long },
            { "CustomerName", Text, Free },
            { "CustmerDeliveryAddress1", Text, Free },
            { "CustmerDeliveryAddress2", Text, Free },
            { "CustmerDeliveryAddress3", Text, Free },
            { "CustmerDeliveryZip", Text, Free },
            { "CustmerDeliveryTown", Text, Free },
            { "CustmerDeliveryCountry", Text, Free },
            { "Language", Text, Free },
            { "PaymentDays", Integer },
            { "Payment", Text, Free },
            { "CalcVAT", Boolean },
            { data::rowVersionColumn, Long } } },
        { "InvoiceLine",
          { { "InvoiceNo", Long },
            { "LineNo", Integer },
            { "Item ID", Text, Free },
            { "Item Text", Text, Free },
            { "Item Price", Currency },
            { "LineCurrency", Text, Free },
            { "Quantity", Double },
            { data::rowVersionColumn, Long } } },
        { "Licence",
          { { "ProjectID", Text, 50 },
            { "AutoLineCustomer", Long },
            { "CustomerName", Text, Free },
            { "NoOfProgrammes", Double },
            { "PriceAProgram", Currency },
            { "PriceAProgramDim", Text, Free },
            { "PurchaseDate", Date },
            { "ProgrammeVersion", Text, Free },
            { "LastUpdate", Date },
            { data::rowVersionColumn, Long } } },
        { "MassMail",
          { { "MailDate", Text, 10 },
            { "MailTime", Text, 5 },
            { "MailTo", Memo },
            { "Mailregarding", Memo },
            { "MailContents", Memo },
            // The names of the files the mail carried, separated by "; ".
            { "MailAttachments", Memo } } },
        { "CodeSnippet",
          { { "CodeType", Text, 50 },
            { "CodeText", Text, 50 },
            { "Author", Text, 70 },
            { "CodeSnippet", Memo },
            { data::rowVersionColumn, Long } } },
        { "CodeType", { { "CodeType", Text, 50, true } } },
        { "Passwords", { { "SiteName", Text, Free, true }, { "Password", Memo } } },
        // The notebook's key derivation parameters, salt and passphrase check.
        { "NotebookKey",
          { { "Salt", LongBinary },
            { "OpsLimit", Long },
            { "MemLimit", Long },
            { "KeyCheck", LongBinary } } },
        // What an electronic invoice needs beyond the columns above: VAT identifiers, ISO
        // codes, VAT categories; see ExtraFields.h.
        { "ExtraField",
          { { "Owner", Text, 50 },
            { "OwnerKey", Text, Free },
            { "Field", Text, 50 },
            { "Value", Text, Free } } },
        // An invoice once issued: the day it was issued and what it was issued with (its total
        // and due date, the VAT rate and currency, and the customer's identifiers as they
        // stood), so that a reprint shows what was issued whatever changes later; when it was
        // sent; for a credit note, the invoice it credits. A draft has no row here.
        { "IssuedInvoice",
          { { "InvoiceNo", Long, 0, true },
            { "IssuedDate", Date },
            { "DueDate", Date },
            { "TotalCents", Long },
            { "VatRate", Double },
            { "Currency", Text, Free },
            { "SentDate", Date },
            { "CreditFor", Long },
            { "BuyerVatId", Text, Free },
            { "BuyerCountryCode", Text, Free },
            { "VatCategory", Text, 10 },
            { "ExemptionText", Text, Free },
            { "BuyerReference", Text, Free },
            // The e-invoice the customer took and where it received it (version 7; empty for
            // an invoice issued before, when every e-invoice was EN 16931 in CII).
            { "EInvoiceFormat", Text, 20 },
            { "ElectronicAddress", Text, Free },
            { "ElectronicAddressScheme", Text, 10 } } },
        // Each reminder written for an invoice: its level (1 to 3), day and fee.
        { "InvoiceReminder",
          { { "InvoiceNo", Long },
            { "Level", Integer },
            { "ReminderDate", Date },
            { "FeeCents", Long } } },
        // The payments received on invoices: the amount in cents (minor units) of the
        // company's currency, how it was paid, and for a payment read from a bank statement
        // the bank's reference of the entry, which is never recorded twice.
        { "InvoicePayment",
          { { "PaymentID", Long, 0, true, true },
            { "InvoiceNo", Long },
            { "PaymentDate", Date },
            { "AmountCents", Long },
            { "PaidBy", Text, 50 },
            { "Note", Text, Free },
            { "BankReference", Text, Free } } },
        // A quote (version 8): its number of the quote series, its customer and address as it
        // names them, until when it holds, and what became of it (draft, sent, accepted,
        // declined; expired is read from the validity date). The customer's own order
        // reference, given with the acceptance, is the invoices' order reference.
        { "Quote",
          { { "QuoteID", Long, 0, true, true },
            { "QuoteNo", Text, 50 },
            { "QuoteDate", Date },
            { "ValidUntil", Date },
            { "CustomerAutoLineNo", Long },
            { "CustomerName", Text, Free },
            { "Address1", Text, Free },
            { "Address2", Text, Free },
            { "Zip", Text, Free },
            { "Town", Text, Free },
            { "Country", Text, Free },
            { "Language", Text, Free },
            { "CalcVAT", Boolean },
            { "State", Text, 20 },
            { "SentDate", Date },
            { "AnsweredDate", Date },
            { "OrderReference", Text, Free } } },
        // The lines of a quote, as an invoice's lines, with the invoice that bills the line
        // once it is invoiced (empty until then).
        { "QuoteLine",
          { { "QuoteID", Long },
            { "LineNo", Integer },
            { "ItemId", Text, Free },
            { "ItemText", Text, Free },
            { "ItemPrice", Currency },
            { "LineCurrency", Text, Free },
            { "Quantity", Double },
            { "InvoiceNo", Long } } },
        // Recurring plans (version 9): a customer billed the same lines every month, quarter or year from
        // the first date on, until an end (never, after EndCount invoices, or the last period
        // starting by EndDate); PeriodsMade periods are billed, the next starts on NextDate
        // (empty once the plan has ended). LicenceRow is the licence whose renewal it bills.
        { "RecurringPlan",
          { { "PlanID", Long, 0, true, true },
            { "CustomerAutoLineNo", Long },
            { "CustomerName", Text, Free },
            { "Title", Text, Free },
            { "Period", Text, 10 },
            { "FirstDate", Date },
            { "EndKind", Text, 10 },
            { "EndCount", Long },
            { "EndDate", Date },
            { "IssueAndSend", Boolean },
            { "PeriodsMade", Long },
            { "NextDate", Date },
            { "LicenceRow", Long } } },
        { "RecurringPlanLine",
          { { "PlanID", Long },
            { "LineNo", Integer },
            { "ItemID", Text, Free },
            { "ItemText", Text, Free },
            { "ItemPrice", Currency },
            { "Quantity", Double } } },
        // Each period a plan billed, with the invoice that bills it; a period is billed once.
        { "RecurringInvoice",
          { { "PlanID", Long },
            { "PeriodStart", Date },
            { "PeriodEnd", Date },
            { "InvoiceNo", Long },
            { "MadeDate", Date } } },
    };
    return schema;
}

// Needs the tables Quote and QuoteLine, and can run once per database: CREATE INDEX is given
// without IF NOT EXISTS, so a second run fails on the names already taken.
void createQuoteIndexes(Database &database)
{
    // The dialect quotes the names of the tables, columns and indexes, so the same statement text
    // serves whichever database is behind the connection. Passing the three names to one arg()
    // call fills the places in a single pass, so a percent sign inside a name could not be taken
    // for a place.
    const Dialect &dialect = database.dialect();
    // A quote's number is its identity in the series: never two of one number.
    database.execute(QStringLiteral("CREATE UNIQUE INDEX %1 ON %2 (%3)")
                         .arg(dialect.quoteIdentifier(QStringLiteral("QuoteByNumber")),
                              dialect.quoteIdentifier(QStringLiteral("Quote")),
                              dialect.quoteIdentifier(QStringLiteral("QuoteNo"))));
    // A quote's lines are found by QuoteID. The index is not unique, because a quote has as many
    // rows here as it has lines: the demo quote has two.
    database.execute(QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
                         .arg(dialect.quoteIdentifier(QStringLiteral("QuoteLineByQuote")),
                              dialect.quoteIdentifier(QStringLiteral("QuoteLine")),
                              dialect.quoteIdentifier(QStringLiteral("QuoteID"))));
    // Serves the way back, from an invoice to the quote lines it bills. Lines not yet invoiced
    // have an empty InvoiceNo, so many rows may share that state and the index cannot be unique.
    database.execute(QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
                         .arg(dialect.quoteIdentifier(QStringLiteral("QuoteLineByInvoice")),
                              dialect.quoteIdentifier(QStringLiteral("QuoteLine")),
                              dialect.quoteIdentifier(QStringLiteral("InvoiceNo"))));
}

// The pattern is stored as it stands in the company record, its braces unfilled. insertDemoRows()
// writes its quote number by hand in this form, the year and then 0001, so a changed pattern
// should be changed there as well.
QString defaultQuoteNumberPattern()
{
    return QStringLiteral("Q-{YYYY}-{NNNN}");
}

// Stored with the place {number} still open; insertInvoiceTexts() puts it into the English row's
// QuoteMailSubject.
QString defaultQuoteMailSubject()
{
    return QStringLiteral("Quote {number}");
}

// Uses {valid} for the last day the quote holds, where the invoice mail has {due}. The line breaks
// are part of the stored text.
QString defaultQuoteMailText()
{
    return QStringLiteral("Dear customer,\n\nplease find attached our quote {number} of {date} "
                          "over {total}, valid until {valid}.\n\nWe look forward to hearing "
                          "from you.\n");
}

// Needs the table InvoicePayment and, like the other index functions, fails if its indexes exist
// already.
void createPaymentIndexes(Database &database)
{
    const Dialect &dialect = database.dialect();
    const QString payments = dialect.quoteIdentifier(QStringLiteral("InvoicePayment"));
    // Not unique, since an invoice may be paid in several parts, each a row of its own.
    database.execute(QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
                         .arg(dialect.quoteIdentifier(QStringLiteral("InvoicePaymentByInvoice")),
                              payments, dialect.quoteIdentifier(QStringLiteral("InvoiceNo"))));
    // A bank statement's entry is recorded once, however often the statement is read and by
    // however many programs at once; payments typed by hand have no reference.
    database.execute(
        QStringLiteral("CREATE UNIQUE INDEX %1 ON %2 (%3)")
            .arg(dialect.quoteIdentifier(QStringLiteral("InvoicePaymentByBankReference")),
                 payments, dialect.quoteIdentifier(QStringLiteral("BankReference"))));
}

// The unique pair is the plan and the first day of the period; PeriodEnd is left out, so two rows
// for one plan starting on the same day clash even if they end on different days. When two
// programs bill the same period at once, the second one's row is refused by the database, which no
// check made beforehand in either program could guarantee.
void createRecurringPlanIndexes(Database &database)
{
    const Dialect &dialect = database.dialect();
    // No period of a plan is billed twice, whichever program makes its invoice.
    database.execute(QStringLiteral("CREATE UNIQUE INDEX %1 ON %2 (%3, %4)")
                         .arg(dialect.quoteIdentifier(QStringLiteral("RecurringInvoiceByPeriod")),
                              dialect.quoteIdentifier(QStringLiteral("RecurringInvoice")),
                              dialect.quoteIdentifier(QStringLiteral("PlanID")),
                              dialect.quoteIdentifier(QStringLiteral("PeriodStart"))));
}

// Turns one entry of the table list into the engine's own table description, without touching any
// database; createTable() then hands the result to the database. The fields are appended in the
// order of the list, which becomes the column order of the table.
TableDef tableDefOf(const TableDefinition &definition)
{
    TableDef table = Database::CreateTableDef(QString::fromUtf8(definition.name));
    for (const ColumnDefinition &column : definition.columns) {
        // The list keeps its names as plain UTF-8 literals, so they are converted here, where the
        // engine wants a QString.
        FieldInfo field
            = Database::CreateField(QString::fromUtf8(column.name), column.type, column.size);
        field.primaryKey = column.key;
        // A key must have a value, except a counter, whose value the database supplies when the
        // row is added. So Invoice.InvoiceNo is a key and not null, while Customer.AutoLine is a
        // key without that demand; this is why the demo customers can be added without naming
        // AutoLine at all.
        field.notNull = column.key && !column.counter;
        if (column.counter) {
            // The flag is added to whatever attributes CreateField() set for the type, not put in
            // their place.
            field.attributes |= AutoIncrementField;
        }
        table.appendField(field);
    }
    return table;
}

// The counterpart of defaultQuoteMailSubject() for invoices; stored in MailSubject with {number}
// unfilled.
QString defaultInvoiceMailSubject()
{
    return QStringLiteral("Invoice {number}");
}

// The places are {number}, {date}, {total} and {due}. They are stored unfilled, so whoever edits
// the text in the table can move them about or leave them out.
QString defaultInvoiceMailText()
{
    return QStringLiteral("Dear customer,\n\nplease find attached our invoice {number} of {date} "
                          "over {total}, due on {due}.\n\nThank you for your business.\n");
}

// Pairs columns of InvoiceText with their English texts, for the papers that follow an invoice:
// credit notes, reminders and the reminder's mail. Each column named here must also stand in the
// InvoiceText entry of codeworkSchema(), because insertInvoiceTexts() writes every pair into a row
// of that table.
const QList<InvoiceTextColumn> &followingInvoiceTexts()
{
    // The three reminder levels have a heading and a text each, told apart by the last digit of
    // the column's name. Note that {total} depends on the text around it: in CreditNoteSetAgainst
    // it is the amount credited, in ReminderMailText the amount still to pay.
    static const QList<InvoiceTextColumn> texts = {
        { "CreditNote", QStringLiteral("CREDIT NOTE") },
        { "CreditNoteFor", QStringLiteral("Credit note for invoice No. {number} of {date}.") },
        { "CreditNoteSetAgainst",
          QStringLiteral("The amount of {total} is set against that invoice.") },
        { "ReminderHeading1", QStringLiteral("REMINDER") },
        { "ReminderHeading2", QStringLiteral("SECOND REMINDER") },
        { "ReminderHeading3", QStringLiteral("FINAL REMINDER") },
        { "ReminderText1",
          QStringLiteral("We have not yet received payment of the invoice below, which fell due "
                         "on {due}. Perhaps it has been overlooked; please pay the open amount "
                         "now. Should your payment be on its way, please disregard this letter.") },
        { "ReminderText2",
          QStringLiteral("Despite our reminder, the invoice below, due on {due}, is still unpaid. "
                         "Please pay the amount stated within eight days.") },
        { "ReminderText3",
          QStringLiteral("The invoice below, due on {due}, remains unpaid despite our reminders. "
                         "Unless the amount stated reaches us within eight days, we shall have "
                         "to take further steps to collect it.") },
        { "ReminderOpenAmount", QStringLiteral("Open amount") },
        { "ReminderFee", QStringLiteral("Reminder fee") },
        { "ReminderNoFee", QStringLiteral("none") },
        { "ReminderToPay", QStringLiteral("Amount to pay") },
        { "ReminderClosing", QStringLiteral("Kind regards") },
        { "ReminderMailSubject", QStringLiteral("Reminder: invoice {number}") },
        { "ReminderMailText",
          QStringLiteral("Dear customer,\n\nour invoice {number} of {date}, due on {due}, is "
                         "still open. Please find attached our reminder; the amount to pay is "
                         "{total}.\n\nShould your payment be on its way, please disregard "
                         "this mail.\n") },
    };
    return texts;
}

// Looks a column up in followingInvoiceTexts(). The mail columns and the basic labels are not in
// that list, so asking for "MailSubject" or "Invoice" gives an empty string, not their default.
QString defaultInvoiceText(const QString &column)
{
    for (const InvoiceTextColumn &text : followingInvoiceTexts()) {
        // The comparison minds upper and lower case: "creditnote" finds nothing.
        if (column == QLatin1String(text.column)) {
            return text.english;
        }
    }
    // A column without a text is no error here; the caller has to tell an empty result from a real
    // text.
    return QString();
}

// Makes one table in its newest form, with the columns of all versions so far. The table's extra
// indexes are not made here: createSchema() makes them after its tables, and a caller that makes a
// single table has to call the matching index function itself.
void createTable(Database &database, const QString &name)
{
    // Done before the first table is made. It stands here, and not in createSchema(), because this
    // function can also be called for a single table; createSchema() thus runs it once per table,
    // so it has to bear repetition.
    database.dialect().prepareDatabase(*database.connection());
    for (const TableDefinition &definition : codeworkSchema()) {
        // The name must be spelled just as in the list, upper and lower case included.
        if (QString::fromUtf8(definition.name) == name) {
            database.appendTableDef(tableDefOf(definition));
            return;
        }
    }
    // Reached when no entry matched. A misspelt name thus stops the caller at once, where
    // returning quietly would leave a table missing until something first reads it.
    throw EngineError(QStringLiteral("The program's schema has no table %1.").arg(name));
}

// Brings an existing table up to the current definition, for the columns named. The new columns
// are empty in rows already there; nothing is filled in here. If a name is unknown, the exception
// comes after the columns before it in the list were added, so a caller that wants all or nothing
// has to wrap the call in a transaction.
void addColumns(Database &database, const QString &table, const QStringList &columns)
{
    for (const TableDefinition &definition : codeworkSchema()) {
        if (QString::fromUtf8(definition.name) != table) {
            continue;
        }
        // Read once, before the first column is added, so a column that the list names twice would
        // not be noticed as present the second time. Name each column once.
        QStringList present;
        for (const FieldInfo &field : database.fieldsOf(table)) {
            present.append(field.name);
        }
        for (const QString &name : columns) {
            // A table made by an earlier step from the current definition has them already.
            if (present.contains(name, Qt::CaseInsensitive)) {
                continue;
            }
            // The type and size come from the table list, so the caller gives just names and
            // cannot make a column that differs from a new database's. Unlike the check for
            // presence above, this match minds upper and lower case.
            const auto column = std::find_if(definition.columns.cbegin(), definition.columns.cend(),
                                             [&](const ColumnDefinition &defined) {
                                                 return name == QLatin1String(defined.name);
                                             });
            // A name that the definition does not know is a mistake in the calling code, not in
            // the file.
            if (column == definition.columns.cend()) {
                throw EngineError(
                    QStringLiteral("The program's table %1 has no column %2.").arg(table, name));
            }
            // Name, type and size are carried over, but not the key and counter marks that
            // tableDefOf() sets. This suits plain columns; a key or a counter cannot be added this
            // way.
            database.appendField(table, Database::CreateField(name, column->type, column->size));
        }
        return;
    }
    // Reached when the loop ran out without a match; after a match the function has returned, even
    // if there was no column left to add.
    throw EngineError(QStringLiteral("The program's schema has no table %1.").arg(table));
}

// For a database without these tables. It opens no transaction of its own: both writers below call
// it inside theirs, so that a failure halfway leaves no tables without indexes or version.
void createSchema(Database &database)
{
    // createTable() looks each name up again in the same list. The lists are short, and this keeps
    // a single way of making a table.
    for (const TableDefinition &definition : codeworkSchema()) {
        createTable(database, QString::fromUtf8(definition.name));
    }
    // The invoice window reads one invoice's lines at a time: they are found through this
    // index, not by a walk over every line of every invoice.
    const Dialect &dialect = database.dialect();
    database.execute(QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
                         .arg(dialect.quoteIdentifier(QStringLiteral("InvoiceLineByInvoice")),
                              dialect.quoteIdentifier(QStringLiteral("InvoiceLine")),
                              dialect.quoteIdentifier(QStringLiteral("InvoiceNo"))));
    // The index functions name tables from different places in the list, so they come after the
    // loop has made every table.
    createPaymentIndexes(database);
    createQuoteIndexes(database);
    createRecurringPlanIndexes(database);
    // A new file holds the newest schema: no step has anything left to do.
    database.dialect().setSchemaVersion(*database.connection(), currentSchemaVersion());
}

namespace {

// Adds one row through the engine layer, so every value is checked against its column.
void addRow(Recordset &recordset, const QList<QPair<const char *, QVariant>> &values)
{
    // Starts a new record; the values go into it one by one, and commit() ends it. Columns not
    // named keep whatever a new record starts with.
    RecordSave save(recordset, RecordSave::Start::AddNew);
    for (const auto &[column, value] : values) {
        save.setValue(QString::fromUtf8(column), value);
    }
    save.commit();
}

// Writes several rows with the same columns. The place in a row decides the column: with the
// columns { "Payment", "PaymentDays" }, the row { "Cash", 0 } sets Payment to "Cash" and
// PaymentDays to 0. Inserting a column in the middle of the name list therefore means inserting a
// value at the same place in every row.
void addRows(Database &database, const char *table, const QStringList &columns,
             const QList<QVariantList> &rows)
{
    // One recordset serves all the rows. It is opened even when there are none, in which case
    // nothing is written.
    auto recordset = database.OpenRecordset(QString::fromUtf8(table));
    for (const QVariantList &row : rows) {
        // A fresh save per row, so no value of one row carries over into the next.
        RecordSave save(*recordset, RecordSave::Start::AddNew);
        for (int i = 0; i < columns.size(); ++i) {
            // QList::value() gives an empty QVariant past the end, so a row shorter than the
            // column list leaves its last columns null and does not read out of bounds. Values
            // beyond the columns are ignored.
            save.setValue(columns[i], row.value(i));
        }
        save.commit();
    }
}

} // namespace

namespace {

// The number the next invoice gets: one after the highest the file holds, so that a company
// record made for a file that already has invoices never numbers a new one as an old one.
qint64 nextInvoiceNumber(Database &database)
{
    // Only whole numbers count: a text or a fraction typed into the column is no number.
    const Dialect &dialect = database.dialect();
    // The quoted name is used three times in the query: for the maximum, for the left side of the
    // condition and inside the dialect's whole-number expression.
    const QString number = dialect.quoteIdentifier(QStringLiteral("InvoiceNo"));
    Statement highest(*database.connection(),
                      QStringLiteral("SELECT max(%1) FROM %2 WHERE %1 = %3")
                          .arg(number, dialect.quoteIdentifier(QStringLiteral("Invoice")),
                               dialect.wholeNumber(number)));
    // max() over no rows still yields one row, holding null, so a successful step() is not enough
    // and the null is asked for as well. Without invoices the result is 1; with 1004 as the
    // highest number it is 1005.
    return highest.step() && !highest.column(0).isNull() ? highest.columnInt64(0) + 1 : 1;
}

// Adds a company record and does not look for one already there: User has no key column, so a
// second call would add a second record.
void insertCompanyRow(Database &database)
{
    // Read from the invoices before the record is written, as the number becomes part of that
    // record. In a new database the Invoice table is still empty, which gives 1.
    const qint64 nextInvoice = nextInvoiceNumber(database);
    auto user = database.OpenRecordset(QStringLiteral("User"));
    // The values refer to other starting rows: "Net 14 days" and 14 are a row of
    // insertPaymentTerms(), and "ENG" is the language insertInvoiceTexts() and
    // insertDueDateTexts() write. Changing one of them here alone would leave the record pointing
    // at a term or language that has no row. QuoteNumberYear is not set, since no quote has been
    // numbered yet.
    addRow(*user,
           { { "CompanyName", QStringLiteral("My Software Business") },
             { "NextInvoiceNo", nextInvoice },
             { "CompanyVAT", 25.0 },
             { "CompanyPayment", QStringLiteral("Net 14 days") },
             { "CompanyPaymentDays", 14 },
             { "CountryLanguage", QStringLiteral("ENG") },
             { "CompanyHourWageDim", QStringLiteral("EUR") },
             { "CompanyCurrency", QStringLiteral("EUR") },
             { "QuoteNumberPattern", defaultQuoteNumberPattern() },
             { "NextQuoteNo", 1 } });
}

// Writes one row, for English, holding the labels, the mail texts and the texts of credit notes
// and reminders.
void insertInvoiceTexts(Database &database)
{
    // This list and the values below it belong together by position: thirteen names here, thirteen
    // values there. A name added to one without the other shifts the values after it into wrong
    // columns.
    QStringList columns = { "Language",       "Invoice",        "To",
                            "InvoiceNo",      "Date",           "InvoiceDate",
                            "InvoiceDueDate", "SumThisInvoice", "SumTotalInvoice",
                            "MailSubject",    "MailText",       "QuoteMailSubject",
                            "QuoteMailText" };
    QVariantList english = { "ENG",
                             "INVOICE",
                             "To:",
                             "Invoice No.:",
                             "Date:",
                             "Invoice date:",
                             "Due date:",
                             "Sum this invoice:",
                             "Total:",
                             defaultInvoiceMailSubject(),
                             defaultInvoiceMailText(),
                             defaultQuoteMailSubject(),
                             defaultQuoteMailText() };
    // Name and text are appended in the same pass and so stay in step. The sixteen pairs bring the
    // row to 29 values, one for each column of InvoiceText in the table list.
    for (const InvoiceTextColumn &text : followingInvoiceTexts()) {
        columns.append(QString::fromLatin1(text.column));
        english.append(text.english);
    }
    addRows(database, "InvoiceText", columns, { english });
}

// The language code is the same "ENG" as in the InvoiceText row, so that both texts of a language
// can be found by one code.
void insertDueDateTexts(Database &database)
{
    addRows(database, "DueDateText", { "Language", "DueDateText" },
            { { "ENG", "Please pay the amount by the due date stated above." } });
}

// Payment is both the table's name and its key column, so each term may be there once, and a
// second run would be refused. The customers, invoices and company record repeat the term's text
// along with or instead of a day count, so a changed spelling here leaves them without their term.
void insertPaymentTerms(Database &database)
{
    addRows(database, "Payment", { "Payment", "PaymentDays" },
            { { "Cash", 0 }, { "Net 8 days", 8 }, { "Net 14 days", 14 }, { "Net 30 days", 30 } });
}

// CodeType is the key, so a type already listed must not be added again; insertDemoRows()
// therefore adds just the two further types its snippets need.
void insertCodeTypes(Database &database)
{
    addRows(database, "CodeType", { "CodeType" },
            { { "C++" }, { "Python" }, { "Shell" }, { "SQL" }, { "Visual Basic" } });
}

// insertCountryCodes() finds these rows by the name in the first column, so the spelling must be
// the same in both functions. CountryFlag is not given and stays empty.
void insertCountries(Database &database)
{
    addRows(database, "Country",
            { "Country", "Currency", "ExchangeRate", "CountryFix", "CountryPrefix" },
            { { "United Kingdom", "GBP", 1.0, "ENG", "+44" },
              { "Germany", "EUR", 1.0, "DEU", "+49" },
              { "Denmark", "DKK", 7.46, "DAN", "+45" },
              { "Norway", "NOK", 11.5, "NOR", "+47" },
              { "Sweden", "SEK", 11.2, "SWE", "+46" } });
}

// The ISO 3166 codes of the countries above, which an electronic invoice gives for every
// address; only for those of them that the file's country table holds, so that no code is kept
// for a country that is not there.
void insertCountryCodes(Database &database)
{
    // The name is the search key and must equal the Country column; the second value is what goes
    // into ExtraField.
    static const QList<QPair<QString, QString>> codes
        = { { QStringLiteral("United Kingdom"), QStringLiteral("GB") },
            { QStringLiteral("Germany"), QStringLiteral("DE") },
            { QStringLiteral("Denmark"), QStringLiteral("DK") },
            { QStringLiteral("Norway"), QStringLiteral("NO") },
            { QStringLiteral("Sweden"), QStringLiteral("SE") } };
    // Table and column are both called Country, so the one place %1, filled once, serves for both.
    // The country's name is bound as a parameter and the statement is prepared a single time for
    // all the names.
    Statement present(*database.connection(),
                      QStringLiteral("SELECT count(*) FROM %1 WHERE %1 = ?")
                          .arg(database.dialect().quoteIdentifier(QStringLiteral("Country"))));
    QList<QVariantList> rows;
    for (const auto &[country, code] : codes) {
        // A statement that has been stepped has to be reset before it takes a new value; without
        // this the second country could not be bound.
        present.reset();
        present.bind(1, country);
        // count(*) yields a row even when nothing matches, so the count itself decides. A file
        // holding just Germany and Norway gets the codes DE and NO and no others.
        if (present.step() && present.columnInt64(0) > 0) {
            rows.append({ QStringLiteral("Country"), country, QStringLiteral("IsoCode"), code });
        }
    }
    // Written after the loop, in one go. If none of the countries is there, the list is empty and
    // no row is added.
    addRows(database, "ExtraField", { "Owner", "OwnerKey", "Field", "Value" }, rows);
}

// Each table's starting rows, in the order they are written: the country codes follow the
// countries, the company record the invoices it numbers after.
struct ReferenceRows
{
    // Matched against the names a caller passes to insertReferenceRows(), so it must be the table
    // the function below it writes to.
    const char *table;
    // The functions share one signature, which is what lets both forms of insertReferenceRows()
    // run them from a plain loop.
    void (*insert)(Database &);
};

// The order of the entries is the order of writing. Moving ExtraField before Country would make
// insertCountryCodes() find no countries in a new database and write no codes, without any error.
const ReferenceRows referenceRows[] = {
    { "User", insertCompanyRow },          { "InvoiceText", insertInvoiceTexts },
    { "DueDateText", insertDueDateTexts }, { "Payment", insertPaymentTerms },
    { "CodeType", insertCodeTypes },       { "Country", insertCountries },
    { "ExtraField", insertCountryCodes },
};

} // namespace

// For a database whose tables exist and do not hold these rows yet. Running it twice is no way to
// repair missing rows: the keyed tables refuse the repeated ones.
void insertReferenceRows(Database &database)
{
    for (const ReferenceRows &rows : referenceRows) {
        rows.insert(database);
    }
}

// Writes the starting rows of some tables, for a database that has just been given them. The loop
// runs over the fixed array and not over the caller's list, so the order stays right however the
// list is sorted: for { "ExtraField", "Country" } the countries are still written first. A name
// without starting rows, such as "Quote", is passed over silently.
void insertReferenceRows(Database &database, const QStringList &tables)
{
    for (const ReferenceRows &rows : referenceRows) {
        // Upper and lower case do not matter here, unlike in createTable().
        if (tables.contains(QString::fromUtf8(rows.table), Qt::CaseInsensitive)) {
            rows.insert(database);
        }
    }
}

// Fills a new database with a small made-up business. The dates count back from `today`, so the
// data looks recent whenever it is made, and a fixed `today` gives the same rows each time. The
// tables must be without customers, licences, plans and quotes: rows refer to each other by the
// counters a fresh table hands out, as in customer 1 to 3, plan 1 and quote 1. The company record
// must exist already, because it is edited, not added.
void insertDemoRows(Database &database, const QDate &today)
{
    // Gives a date as a QVariant for the Date columns. Where a date goes into a text, shownDate()
    // is called with the QDate itself instead.
    auto day = [&](int daysBack) {
        return QVariant(today.addDays(-daysBack));
    };

    auto user = database.OpenRecordset(QStringLiteral("User"));
    {
        // Edits the record that insertCompanyRow() wrote, so that values not named here, such as
        // the payment term and the VAT rate, stay as they were. The inner block ends the save
        // before other tables are written.
        RecordSave save(*user, RecordSave::Start::Edit);
        save.setValue(QStringLiteral("CompanyName"), QStringLiteral("Nordlys Software"));
        save.setValue(QStringLiteral("CompanyAddress1"), QStringLiteral("Havnegade 12"));
        save.setValue(QStringLiteral("CompanyZip"), QStringLiteral("1058"));
        save.setValue(QStringLiteral("CompanyTown"), QStringLiteral("Copenhagen"));
        save.setValue(QStringLiteral("CompanyCountry"), QStringLiteral("Denmark"));
        save.setValue(QStringLiteral("CompanyPrefixPhone"), QStringLiteral("+45"));
        save.setValue(QStringLiteral("CompanyPhoneNo"), QStringLiteral("33 12 34 56"));
        save.setValue(QStringLiteral("CompanyEMail"), QStringLiteral("office@nordlys.example"));
        save.setValue(QStringLiteral("CompanyURL"), QStringLiteral("https://nordlys.example"));
        // The same 95.00 an hour is what the invoice lines for hours below are reckoned with.
        save.setValue(QStringLiteral("CompanyHourWage"), 95.0);
        // One after the highest of the demo invoices 1001 to 1004. It replaces the 1 that was
        // worked out while the Invoice table was still empty; a further demo invoice means raising
        // this number too.
        save.setValue(QStringLiteral("NextInvoiceNo"), 1005);
        save.setValue(QStringLiteral("ElectronicSign"),
                      QStringLiteral("Best regards\nNordlys Software\nhttps://nordlys.example"));
        save.setValue(QStringLiteral("CompanyIBAN"), QStringLiteral("DK5000400440116243"));
        save.setValue(QStringLiteral("CompanyBIC"), QStringLiteral("DABADKKK"));
        // Its Peppol endpoint and register number are its CVR number; the contact's phone and
        // e-mail are the record's own.
        save.setValue(QStringLiteral("CompanyElectronicAddress"), QStringLiteral("12345678"));
        save.setValue(QStringLiteral("CompanyAddressScheme"), QStringLiteral("0184"));
        save.setValue(QStringLiteral("CompanyLegalEntityId"), QStringLiteral("12345678"));
        save.setValue(QStringLiteral("CompanyLegalEntityScheme"), QStringLiteral("0184"));
        save.setValue(QStringLiteral("CompanyContactName"), QStringLiteral("Karen Lund"));
        save.commit();
    }

    // The ProjectID texts are the keys that the hours, wishes and licences below repeat letter for
    // letter.
    addRows(database, "Projects", { "ProjectID", "ProjectText" },
            { { "Harbour Booking", "Berth booking system for small harbours" },
              { "Shop Till", "Point-of-sale program for bakeries" },
              { "Codework", "This administration program" } });
    // The first two entries are those invoice 1004 bills, so their days, times and descriptions
    // must agree with its lines. One entry has no description, which gives an example of an empty
    // DoneWhat.
    addRows(database, "ProjectTime", { "ProjectID", "Date", "TimeFrom", "TimeTo", "DoneWhat" },
            { { "Harbour Booking", day(20), "08:00", "12:00", "Database design" },
              { "Harbour Booking", day(19), "08:30", "16:15", "Booking window and calendar" },
              { "Harbour Booking", day(12), "09:00", "11:30", "Meeting with the harbour master" },
              { "Harbour Booking", day(5), "13:00", "17:45", "Invoice export" },
              { "Shop Till", day(15), "08:00", "10:00", "Receipt printer driver" },
              { "Shop Till", day(14), "10:15", "15:00", "Daily report" },
              { "Shop Till", day(2), "07:45", "09:15", QVariant() },
              { "Codework", day(3), "19:00", "22:30", "Hour register" } });
    // AutoLine is left to the counter, so the order of the rows decides the numbers: the Danish
    // customer becomes 1, the German one 2 and the Norwegian one 3. The ExtraField rows, wishes,
    // licences, invoices and the quote use these numbers, so a customer is best added at the end.
    addRows(database, "Customer",
            { "CustomerName", "CustomerAdress1", "CustomerZip", "CustomerTown", "CustomerCountry",
              "CustomerPrefix", "CustomerPhone", "CustomerEMail", "CustomerURL", "CustomerContact",
              "CustomerVAT", "CustomerOnMailList", "Payment", "Language", "EInvoiceFormat",
              "ElectronicAddress", "ElectronicAddressScheme" },
            // The Danish and the German customer take the PDF with the e-invoice inside, the
            // Norwegian one Peppol BIS Billing; each has its electronic address.
            { { "Aarhus Marina", "Marinavej 4", "8000", "Aarhus", "Denmark", "+45", "86 11 22 33",
                "office@aarhusmarina.example", "https://aarhusmarina.example", "Jens Holm", true,
                true, "Net 14 days", "ENG", QVariant(), "87654321", "0184" },
              { "Bakery Brot & Co", "Hauptstrasse 9", "20095", "Hamburg", "Germany", "+49",
                "40 123456", "info@brot.example", "https://brot.example", "Anna Weber", false, true,
                "Net 30 days", "ENG", QVariant(), "DE123456789", "9930" },
              { "Fjord Sailing Club", "Bryggen 2", "5003", "Bergen", "Norway", "+47", "55 12 34 56",
                QVariant(), "https://fjordsailing.example", "Ole Nilsen", false, false,
                "Net 8 days", "ENG", "PEPPOL-UBL", "974760673", "0192" } });
    // The electronic invoice's identifiers: a Danish seller; a Danish customer taxed as usual,
    // a German one invoiced under reverse charge, a Norwegian one outside the scope of VAT.
    addRows(database, "ExtraField", { "Owner", "OwnerKey", "Field", "Value" },
            { { "User", "", "VatId", "DK12345678" },
              { "User", "", "TaxNumber", "12345678" },
              { "Customer", "1", "VatId", "DK87654321" },
              { "Customer", "1", "BuyerReference", "HARBOUR-OFFICE" },
              { "Customer", "2", "VatId", "DE123456789" },
              { "Customer", "2", "BuyerReference", "BROT-EINKAUF-7" },
              { "Customer", "2", "VatCategory", "AE" },
              { "Customer", "2", "ExemptionText",
                "Reverse charge: the recipient accounts for "
                "the VAT" },
              { "Customer", "3", "VatCategory", "O" },
              { "Customer", "3", "BuyerReference", "FSC-STYRET" },
              { "Customer", "3", "ExemptionText",
                "Not subject to VAT: service supplied outside "
                "the EU" },
              // Delivery dates, and the service period of the invoice for hours.
              { "Invoice", "1001", "PeriodStart", shownDate(today.addDays(-40)) },
              { "Invoice", "1002", "PeriodStart", shownDate(today.addDays(-7)) },
              { "Invoice", "1003", "PeriodStart", shownDate(today.addDays(-4)) },
              { "Invoice", "1004", "PeriodStart", shownDate(today.addDays(-20)) },
              { "Invoice", "1004", "PeriodEnd", shownDate(today.addDays(-19)) } });
    // Customers are given by name and by counter, and the two must agree: the second wish belongs
    // to customer 3. The one wish that is done has a day on which it was done, later than the day
    // it was registered; the open ones have none.
    addRows(database, "WishList",
            { "ProjectID", "RegisterDate", "ChangeWish", "Priority", "ChangeDone", "ChangeDoneDate",
              "WishedByCustomerName", "WishedByCustomerCounter" },
            { { "Harbour Booking", day(18), "Show free berths on a map", "1", false, QVariant(),
                "Aarhus Marina", 1 },
              { "Harbour Booking", day(10), "Send a reminder mail a day before arrival", "2", false,
                QVariant(), "Fjord Sailing Club", 3 },
              { "Shop Till", day(9), "Print the shop's logo on receipts", "1", true, day(4),
                "Bakery Brot & Co", 2 },
              { "Shop Till", day(6), "Weekly sales chart", QVariant(), false, QVariant(),
                "Bakery Brot & Co", 2 } });
    // The order matters here as well: the first licence is the one the recurring plan below names
    // in LicenceRow, and its purchase date, 60 days back, is the day the plan's renewal is
    // reckoned from.
    addRows(
        database, "Licence",
        { "ProjectID", "AutoLineCustomer", "CustomerName", "NoOfProgrammes", "PriceAProgram",
          "PriceAProgramDim", "PurchaseDate", "ProgrammeVersion", "LastUpdate" },
        { { "Harbour Booking", 1, "Aarhus Marina", 1.0, 1200.0, "EUR", day(60), "1.2", day(20) },
          { "Shop Till", 2, "Bakery Brot & Co", 3.0, 450.0, "EUR", day(90), "2.0", day(15) },
          { "Harbour Booking", 3, "Fjord Sailing Club", 1.0, 1200.0, "EUR", day(30), "1.2",
            QVariant() } });
    // The first licence's yearly update fee, billed from a year after its purchase on.
    const QDate renewal = today.addDays(-60).addYears(1);
    // With no period billed yet, NextDate equals FirstDate. The end kind is "never", so EndCount
    // and EndDate are left out. The renewal lies about ten months ahead, so the plan is not yet
    // due when the data is made.
    addRows(database, "RecurringPlan",
            { "CustomerAutoLineNo", "CustomerName", "Title", "Period", "FirstDate", "EndKind",
              "IssueAndSend", "PeriodsMade", "NextDate", "LicenceRow" },
            { { 1, "Aarhus Marina", "Yearly update Harbour Booking", "year", renewal, "never",
                false, 0, renewal, 1 } });
    // PlanID 1 is the number the counter gave the plan just added, provided the table was empty
    // before.
    addRows(database, "RecurringPlanLine",
            { "PlanID", "LineNo", "ItemID", "ItemText", "ItemPrice", "Quantity" },
            { { 1, 1, "UPD-HB", "Yearly update fee, Harbour Booking", 240.0, 1.0 } });
    // CalcVAT follows the customer: true for customer 1, false for 2 and 3, as in CustomerVAT
    // above. Name, address and payment term are copied into the invoice, so later changes to the
    // customer do not alter it. No row goes into IssuedInvoice, which leaves all four as drafts.
    addRows(database, "Invoice",
            { "InvoiceNo", "InvoiceDate", "CustomerAutoLineNo", "CustomerName",
              "CustmerDeliveryAddress1", "CustmerDeliveryAddress2", "CustmerDeliveryAddress3",
              "CustmerDeliveryZip", "CustmerDeliveryTown", "CustmerDeliveryCountry", "Language",
              "PaymentDays", "Payment", "CalcVAT" },
            { { 1001, day(40), 1, "Aarhus Marina", "Marinavej 4", " ", " ", "8000", "Aarhus",
                "Denmark", "ENG", 14, "Net 14 days", true },
              { 1002, day(7), 2, "Bakery Brot & Co", "Hauptstrasse 9", " ", " ", "20095", "Hamburg",
                "Germany", "ENG", 30, "Net 30 days", false },
              { 1003, day(4), 3, "Fjord Sailing Club", "Bryggen 2", " ", " ", "5003", "Bergen",
                "Norway", "ENG", 8, "Net 8 days", false },
              { 1004, day(1), 1, "Aarhus Marina", "Marinavej 4", "Harbour office", " ", "8000",
                "Aarhus", "Denmark", "ENG", 14, "Net 14 days", true } });
    // A line for registered hours has quantity 1 and the whole amount as its price. The entry from
    // 08:00 to 12:00 is 4.00 hours, at 95.00 making 380.00; the one from 08:30 to 16:15 is 7.75
    // hours, making 736.25. The travel line works the other way, with 95.00 as the price and 2 as
    // the quantity. The dates in the texts are those of the ProjectTime rows, 20 and 19 days back.
    addRows(
        database, "InvoiceLine",
        { "InvoiceNo", "LineNo", "Item ID", "Item Text", "Item Price", "LineCurrency", "Quantity" },
        { { 1001, 1, "HB-LIC", "Harbour Booking licence", 1200.0, "EUR", 1 },
          { 1001, 2, "HOUR", "Installation and training, hours", 95.0, "EUR", 4 },
          { 1002, 1, "ST-LIC", "Shop Till licence", 450.0, "EUR", 3 },
          { 1003, 1, "HB-LIC", "Harbour Booking licence", 1200.0, "EUR", 1 },
          { 1003, 2, "HB-UPD", "Update service, one year", 180.0, "EUR", 1 },
          { 1004, 1, "Harbour Booking",
            shownDate(today.addDays(-20)) + ": 4.00 hours at 95.00 EUR: Database design", 380.0,
            "EUR", 1 },
          { 1004, 2, "Harbour Booking",
            shownDate(today.addDays(-19))
                + ": 7.75 hours at 95.00 EUR: Booking window and "
                  "calendar",
            736.25, "EUR", 1 },
          { 1004, 3, "HOUR", "Travel to Aarhus, hours", 95.0, "EUR", 2 } });
    // A quote sent a few days ago, waiting for its answer.
    const QString quoteNo = QStringLiteral("Q-%1-0001").arg(today.addDays(-5).year());
    // Valid for 30 days from its date: written 5 days ago, it holds for another 25. QuoteID is
    // left to the counter, and AnsweredDate stays empty because no answer has come.
    addRows(database, "Quote",
            { "QuoteNo", "QuoteDate", "ValidUntil", "CustomerAutoLineNo", "CustomerName",
              "Address1", "Address2", "Zip", "Town", "Country", "Language", "CalcVAT", "State",
              "SentDate" },
            { { quoteNo, day(5), today.addDays(25), 2, "Bakery Brot & Co", "Hauptstrasse 9", "",
                "20095", "Hamburg", "Germany", "ENG", false, "sent", day(5) } });
    // Refers to the quote just added as number 1. InvoiceNo is not given, which marks both lines
    // as not yet invoiced.
    addRows(database, "QuoteLine",
            { "QuoteID", "LineNo", "ItemId", "ItemText", "ItemPrice", "LineCurrency", "Quantity" },
            { { 1, 1, "ST-LIC", "Shop Till licence", 450.0, "EUR", 2 },
              { 1, 2, "HOUR", "Installation at the second shop, hours", 95.0, "EUR", 6 } });
    // Quote 0001 was written by hand, so the counter has to be moved on, or the next quote would
    // take the same number and be refused by the unique index. The year is that of the quote's
    // date, not of today: in the first five days of January the quote belongs to the year before,
    // and so must the counter.
    database.execute(QStringLiteral("UPDATE %1 SET NextQuoteNo = 2, QuoteNumberYear = ?")
                         .arg(database.dialect().quoteIdentifier(QStringLiteral("User"))),
                     { today.addDays(-5).year() });
    // MailDate is a text column of ten characters, not a date, so the day is stored as shownDate()
    // writes it. Several recipients stand in one text, separated by semicolons.
    addRows(database, "MassMail",
            { "MailDate", "MailTime", "MailTo", "Mailregarding", "MailContents" },
            { { shownDate(today.addDays(-25)), "10:15",
                "office@aarhusmarina.example;info@brot.example", "New versions in January",
                "Dear customer,\nnew versions of our programmes are coming in January.\n" },
              { shownDate(today.addDays(-4)), "14:40", "office@aarhusmarina.example",
                "Harbour Booking 1.2", "Dear customer,\nversion 1.2 is ready for download.\n" } });
    // Both are used by snippets below and missing from insertCodeTypes(). The other types are
    // there already and, being keys, could not be added again.
    addRows(database, "CodeType", { "CodeType" }, { { "CMake" }, { "Makefile" } });
    // The types repeat entries of CodeType. The texts keep their tabs and line breaks, and in the
    // C++ literals the quotes and backslashes are escaped once more than in the stored snippet.
    addRows(database, "CodeSnippet", { "CodeType", "CodeText", "Author", "CodeSnippet" },
            { { "C++", "Read a whole file into a QString", "Nordlys",
                "QFile file(path);\nif (file.open(QIODevice::ReadOnly))\n"
                "    text = QString::fromUtf8(file.readAll());\n" },
              { "SQL", "Hours per project", "Nordlys",
                "SELECT ProjectID, count(*) FROM ProjectTime GROUP BY ProjectID;\n" },
              { "Shell", "Back up the database", "Nordlys",
                "sqlite3 Codework.mdb \".backup 'Codework-$(date +%F).mdb'\"\n" },
              { "Python", "Print a CSV file", "Nordlys",
                "import csv\nfor row in csv.reader(open('x.csv')):\n    print(row)\n" },
              { "C++", "Bound parameter in a query", "Nordlys",
                "sqlite3_stmt *statement = nullptr;\n"
                "sqlite3_prepare_v2(db, \"SELECT * FROM Customer WHERE CustomerName = ?\",\n"
                "\t-1, &statement, nullptr);\n"
                "sqlite3_bind_text(statement, 1, name, -1, SQLITE_TRANSIENT);\n" },
              { "C++", "clamp a value", "Nordlys",
                "int clamped(int value, int low, int high)\n{\n"
                "\treturn std::clamp(value, low, high);\n}\n" },
              { "Makefile", "Build and test", "Nordlys",
                "all:\n\tcmake --build build -j 4\n\n"
                "test: all\n\tctest --test-dir build --output-on-failure\n" },
              { "CMake", "A static library per folder", "Nordlys",
                "file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)\n"
                "add_library(layer STATIC ${sources})\n" },
              { "SQL", "Invoices per customer", "Nordlys",
                "SELECT CustomerName, count(*)\n\tFROM Invoice\n\tGROUP BY CustomerName;\n" } });
    addRows(database, "Passwords", { "SiteName", "Password" },
            { { "Domain registrar", "user: nordlys\nnotes: renew in March" },
              { "Bank", "customer no. 123456\nkey card in the safe" } });
}

// Adds older invoices that have been issued, with what was paid on them, on top of
// insertDemoRows(), whose three customers they name. writeNewDatabase() does not call it, so a
// demo file made there is without them. The numbers 901 to 907 lie below those of the current demo
// invoices, so they neither clash with them nor call for a new NextInvoiceNo.
void insertDemoHistory(Database &database, const QDate &today)
{
    auto day = [&](int daysBack) {
        // A negative number gives a day to come: day(-20) is twenty days from today, as needed for
        // a due date that has not yet passed.
        return QVariant(today.addDays(-daysBack));
    };
    // Payment days and dates here are what the due dates further down are worked out from, so the
    // two lists have to be changed together. Invoice 905 is the credit note for 904; in this table
    // it looks like any other invoice.
    addRows(database, "Invoice",
            { "InvoiceNo", "InvoiceDate", "CustomerAutoLineNo", "CustomerName",
              "CustmerDeliveryAddress1", "CustmerDeliveryAddress2", "CustmerDeliveryAddress3",
              "CustmerDeliveryZip", "CustmerDeliveryTown", "CustmerDeliveryCountry", "Language",
              "PaymentDays", "Payment", "CalcVAT" },
            { { 901, day(130), 1, "Aarhus Marina", "Marinavej 4", " ", " ", "8000", "Aarhus",
                "Denmark", "ENG", 14, "Net 14 days", true },
              { 902, day(100), 2, "Bakery Brot & Co", "Hauptstrasse 9", " ", " ", "20095",
                "Hamburg", "Germany", "ENG", 30, "Net 30 days", false },
              { 903, day(75), 3, "Fjord Sailing Club", "Bryggen 2", " ", " ", "5003", "Bergen",
                "Norway", "ENG", 8, "Net 8 days", false },
              { 904, day(60), 1, "Aarhus Marina", "Marinavej 4", " ", " ", "8000", "Aarhus",
                "Denmark", "ENG", 14, "Net 14 days", true },
              { 905, day(45), 1, "Aarhus Marina", "Marinavej 4", " ", " ", "8000", "Aarhus",
                "Denmark", "ENG", 14, "Net 14 days", true },
              { 906, day(20), 1, "Aarhus Marina", "Marinavej 4", " ", " ", "8000", "Aarhus",
                "Denmark", "ENG", 14, "Net 14 days", true },
              { 907, day(10), 2, "Bakery Brot & Co", "Hauptstrasse 9", " ", " ", "20095",
                "Hamburg", "Germany", "ENG", 30, "Net 30 days", false } });
    // The lines must add up to the totals stored with the issued invoices. For 901 that is 1200.00
    // plus 8 times 95.00, or 1960.00, and with 25 percent VAT 2450.00. The credit note's line has
    // a positive quantity; that it is a credit is told by CreditFor in IssuedInvoice.
    addRows(
        database, "InvoiceLine",
        { "InvoiceNo", "LineNo", "Item ID", "Item Text", "Item Price", "LineCurrency", "Quantity" },
        { { 901, 1, "HB-LIC", "Harbour Booking licence", 1200.0, "EUR", 1 },
          { 901, 2, "HOUR", "Installation and training, hours", 95.0, "EUR", 8 },
          { 902, 1, "ST-LIC", "Shop Till licence", 450.0, "EUR", 2 },
          { 903, 1, "HB-UPD", "Update service, one year", 180.0, "EUR", 1 },
          { 903, 2, "HOUR", "Set-up of the booking calendar, hours", 95.0, "EUR", 6 },
          { 904, 1, "HOUR", "Berth map, hours", 95.0, "EUR", 10 },
          // The credit note for two of those hours, not worked after all.
          { 905, 1, "HOUR", "Berth map, hours", 95.0, "EUR", 2 },
          { 906, 1, "HB-UPD", "Update service, one year", 180.0, "EUR", 1 },
          { 907, 1, "HOUR", "Receipt layout, hours", 95.0, "EUR", 4 } });
    // What each was issued with: the customer's VAT treatment, identifiers and e-invoice as
    // the customer window holds them.
    const QVariantList aarhus = { "DK87654321", "DK", "S", QVariant(), "HARBOUR-OFFICE",
                                  QVariant(), "87654321", "0184" };
    // Eight values in the order of the last eight columns of IssuedInvoice below, from BuyerVatId
    // on. They repeat what insertDemoRows() stores for customer 2; the empty one is the e-invoice
    // format, which that customer does not set.
    const QVariantList bakery = { "DE123456789", "DE", "AE",
                                  "Reverse charge: the recipient accounts for the VAT",
                                  "BROT-EINKAUF-7", QVariant(), "DE123456789", "9930" };
    // Starts with an empty value because customer 3 has no VAT identifier; leaving it out would
    // shift the country code into the identifier's column.
    const QVariantList fjord = { QVariant(), "NO", "O",
                                 "Not subject to VAT: service supplied outside the EU",
                                 "FSC-STYRET", "PEPPOL-UBL", "974760673", "0192" };
    // Puts the eight values that differ by invoice in front of the buyer's eight, giving the
    // sixteen values the column list below expects. The amount is in cents, as a whole number, so
    // no rounding can creep in.
    const auto issued = [](int number, const QVariant &date, const QVariant &due, qint64 cents,
                           double vatRate, const QVariant &sent, const QVariant &creditFor,
                           const QVariantList &buyer) {
        // The currency is fixed here, since the demo company invoices in EUR throughout.
        return QVariantList { number, date, due, cents, vatRate, "EUR", sent, creditFor } + buyer;
    };
    // Due dates are the invoice date plus the payment days: 901 is 130 days old with 14 days to
    // pay, hence day(116), and 907 is 10 days old with 30, hence day(-20). The credit note is due
    // on its own day. Totals include VAT just for customer 1: 904 is 950.00 plus 25 percent,
    // 118750 cents, while 902 is a plain 900.00. The rate column holds 25.0 for the others too;
    // their VAT category says that none is charged.
    addRows(database, "IssuedInvoice",
            { "InvoiceNo", "IssuedDate", "DueDate", "TotalCents", "VatRate", "Currency",
              "SentDate", "CreditFor", "BuyerVatId", "BuyerCountryCode", "VatCategory",
              "ExemptionText", "BuyerReference", "EInvoiceFormat", "ElectronicAddress",
              "ElectronicAddressScheme" },
            { issued(901, day(130), day(116), 245000, 25.0, day(130), QVariant(), aarhus),
              issued(902, day(100), day(70), 90000, 25.0, day(100), QVariant(), bakery),
              issued(903, day(75), day(67), 75000, 25.0, day(75), QVariant(), fjord),
              issued(904, day(60), day(46), 118750, 25.0, day(60), QVariant(), aarhus),
              issued(905, day(45), day(45), 23750, 25.0, day(45), 904, aarhus),
              issued(906, day(20), day(6), 22500, 25.0, day(20), QVariant(), aarhus),
              issued(907, day(10), day(-20), 38000, 25.0, day(10), QVariant(), bakery) });
    // 901 paid whole, 902 and 904 in part; 903, 906 and 907 are open.
    addRows(database, "InvoicePayment",
            { "InvoiceNo", "PaymentDate", "AmountCents", "PaidBy", "Note" },
            { { 901, day(112), 245000, "Bank transfer", QVariant() },
              { 902, day(70), 50000, "Bank transfer", "First part" },
              { 904, day(30), 60000, "Bank transfer", QVariant() } });
}


// Builds the database under a temporary name and gives it its real name when it is complete, so
// `file` never names a half-filled database. `partial` lets the caller choose the temporary name;
// left empty, a name is made from `file`. `today` matters just when `demo` is set.
void writeNewDatabase(const QString &file, bool demo, const QDate &today, const QString &partial)
{
    // Asked before anything is created, so that refusing leaves the disk as it was.
    if (QFileInfo::exists(file)) {
        throw EngineError(QStringLiteral("'%1' exists already; a new database is never written "
                                         "over an existing file.")
                              .arg(QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath())));
    }
    checkFolderForNewFile(file);
    // Kept in a variable because the same name is needed again for removing the file after a
    // failure and for the move at the end.
    const QString partialFile = partial.isEmpty() ? partialNameFor(file) : partial;
    std::unique_ptr<Database> database = createPartialDatabase(partialFile, file);
    try {
        // One transaction for the tables and the rows. The order inside it is fixed: the rows need
        // the tables, and the demo rows need the company record and payment terms among the
        // reference rows.
        database->transaction([&] {
            createSchema(*database);
            insertReferenceRows(*database);
            if (demo) {
                insertDemoRows(*database, today);
            }
        });
        // Closed before the move, as a file still open could not be renamed on every platform, and
        // its last changes belong in it before it gets its real name.
        database->Close();
    } catch (...) {
        // The file was made here a moment ago; a half-made database must not be left behind.
        database->Close();
        // Comes after closing, because Windows does not delete a file that is open.
        QFile::remove(partialFile);
        // Passes on the exception that was caught, unchanged, so the caller learns the real cause
        // and not merely that no file was made.
        throw;
    }
    // Reached when everything was written and closed; until here nothing exists under the name the
    // caller asked for.
    moveIntoPlace(partialFile, file);
}

// The same content as writeNewDatabase(), for a database that exists already on a server and is
// empty. There is no file to build aside or to remove: the transaction alone keeps a failure from
// leaving a part of the tables behind.
void writeNewServerDatabase(const QString &uri, bool demo, const QDate &today)
{
    std::unique_ptr<Database> database = Database::OpenDatabase(uri);
    database->transaction([&] {
        // Asked inside the transaction that goes on to make the tables, and before the first of
        // them, so a refusal changes nothing. Any table counts, not just those of this program, so
        // a database shared with other data is refused too.
        if (!database->tableNames().isEmpty()) {
            throw EngineError(QStringLiteral("The database '%1' holds tables already; the "
                                             "program's tables are only made in an empty "
                                             "database.")
                                  .arg(database->Name()));
        }
        // From here on the steps and their order are those of writeNewDatabase(); a step added to
        // one belongs in the other as well.
        createSchema(*database);
        insertReferenceRows(*database);
        if (demo) {
            insertDemoRows(*database, today);
        }
    });
    database->Close();
}

} // namespace data
