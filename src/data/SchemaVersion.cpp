#include "data/SchemaVersion.h"

#include "data/BilledHours.h"
#include "data/CompanyRecord.h"
#include "data/Database.h"
#include "data/EngineError.h"
#include "data/FieldTypes.h"
#include "data/Recordset.h"
#include "data/Schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

namespace data {

namespace {

QString shown(const QString &file)
{
    return QDir::toNativeSeparators(file);
}

// A file without a version was made before versions began, or by another program: it is taken
// as a file of version 0 once it shows that it holds the program's tables (the notebook's key
// and the extra fields are made when first needed, so an older file may lack them). The names
// are those of version 1, not of codeworkSchema(), which later steps change.
void checkProgramTables(Database &database)
{
    static const QStringList tables
        = { "User",     "Projects",    "ProjectTime", "WishList", "Customer",    "Country",
            "Payment",  "DueDateText", "InvoiceText", "Invoice",  "InvoiceLine", "Licence",
            "MassMail", "CodeSnippet", "CodeType",    "Passwords" };
    const QStringList present = database.tableNames();
    QStringList missing;
    for (const QString &table : tables) {
        if (!present.contains(table, Qt::CaseInsensitive)) {
            missing.append(table);
        }
    }
    if (!missing.isEmpty()) {
        throw EngineError(
            QCoreApplication::translate("SchemaVersion",
                                        "The file '%1' is no Codework database: it lacks the "
                                        "tables %2. It is left as it is; start Codework with "
                                        "its own database, or make a new one with "
                                        "codework-newdb.")
                .arg(shown(database.Name()), missing.join(QStringLiteral(", "))));
    }
}

// Quantities keep their decimals: the lines' Quantity column, whole numbers until now (a typed
// 1.5 was stored as 2), becomes a number with decimals. The engine cannot change a column's
// type in place, so the table is made anew with the same columns in the same order (the lines
// grid addresses them by position), the rows are copied with their row identities, and the
// new table takes the old one's name and its index.
void quantitiesWithDecimals(Database &database)
{
    const Dialect &dialect = database.dialect();
    const QString table = QStringLiteral("InvoiceLine");
    const QString building = QStringLiteral("InvoiceLineWithDecimals");
    QStringList definitions;
    QStringList columns { dialect.rowIdentity() };
    for (FieldInfo field : database.fieldsOf(table)) {
        if (field.name.compare(QLatin1String("Quantity"), Qt::CaseInsensitive) == 0) {
            field.type = FieldType::Double;
            field.size = 0;
        }
        definitions.append(dialect.columnDefinition(field));
        columns.append(dialect.quoteIdentifier(field.name));
    }
    const QString columnList = columns.join(QStringLiteral(", "));
    database.execute(
        QStringLiteral("CREATE TABLE %1 (%2)")
            .arg(dialect.quoteIdentifier(building), definitions.join(QStringLiteral(", "))));
    database.execute(
        QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3")
            .arg(dialect.quoteIdentifier(building), columnList, dialect.quoteIdentifier(table)));
    database.execute(QStringLiteral("DROP TABLE %1").arg(dialect.quoteIdentifier(table)));
    database.execute(QStringLiteral("ALTER TABLE %1 RENAME TO %2")
                         .arg(dialect.quoteIdentifier(building), dialect.quoteIdentifier(table)));
    database.execute(
        QStringLiteral("CREATE INDEX \"InvoiceLineByInvoice\" ON \"InvoiceLine\" (\"InvoiceNo\")"));
}

// Version 5: the payments of invoices, the subject and text of the mail that sends an invoice,
// and the names of the files a logged mail carried. The table and columns are those of
// version 5 as they were made then, written out here, so that a later step changing them finds
// them as version 5 left them.
void addPaymentsAndMail(Database &database)
{
    constexpr FieldType Long = FieldType::Long;
    database.appendTableDef(tableDefOf({ "InvoicePayment",
                                         { { "PaymentID", Long, 0, true, true },
                                           { "InvoiceNo", Long },
                                           { "PaymentDate", FieldType::Date },
                                           { "AmountCents", Long },
                                           { "PaidBy", FieldType::Text, 50 },
                                           { "Note", FieldType::Text, 255 },
                                           { "BankReference", FieldType::Text, 255 } } }));
    createPaymentIndexes(database);
    const auto addColumn = [&](const char *table, const char *column, FieldType type, int size) {
        database.appendField(QString::fromLatin1(table),
                             Database::CreateField(QString::fromLatin1(column), type, size));
        database.connection()->fieldCache().remove(QString::fromLatin1(table));
    };
    // Empty in the rows the file has: the English texts stand in until they are typed.
    addColumn("InvoiceText", "MailSubject", FieldType::Text, 255);
    addColumn("InvoiceText", "MailText", FieldType::Memo, 0);
    addColumn("MassMail", "MailAttachments", FieldType::Memo, 0);
}

// Hours are billed once: each hour row gets the number of the invoice and of the line that
// bill it, empty in every row there is.
void billedHourMarks(Database &database)
{
    const Dialect &dialect = database.dialect();
    for (const char *column : { billed::invoiceColumn, billed::lineColumn }) {
        database.execute(
            QStringLiteral("ALTER TABLE %1 ADD COLUMN %2")
                .arg(dialect.quoteIdentifier(QStringLiteral("ProjectTime")),
                     dialect.columnDefinition(
                         Database::CreateField(QString::fromLatin1(column), FieldType::Long))));
    }
}

// The texts that follow an invoice get columns of the invoice texts; every language there is
// is given the English ones, to be typed over, as a language added in the grid starts from them.
void followingInvoiceTextColumns(Database &database)
{
    const QString table = QStringLiteral("InvoiceText");
    QStringList columns;
    for (const InvoiceTextColumn &text : followingInvoiceTexts()) {
        columns.append(QString::fromLatin1(text.column));
    }
    addColumns(database, table, columns);
    database.connection()->fieldCache().remove(table);
    const Dialect &dialect = database.dialect();
    for (const InvoiceTextColumn &text : followingInvoiceTexts()) {
        const QString column = dialect.quoteIdentifier(QString::fromLatin1(text.column));
        database.execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 IS NULL")
                             .arg(dialect.quoteIdentifier(table), column),
                         { text.english });
    }
}

} // namespace

const QList<SchemaStep> &schemaSteps()
{
    static const QList<SchemaStep> steps = {
        // The schema as it stood when versions began: a file of version 0 is stamped as it is.
        { 1, QStringLiteral("the first version"),
          [](Database &) {
          } },
        // Invoices are issued, sent, credited and reminded: what an issued invoice was issued
        // with, and its reminders, are kept in tables of their own.
        { 2, QStringLiteral("the issued invoices and their reminders"),
          [](Database &database) {
              createTable(database, QStringLiteral("IssuedInvoice"));
              createTable(database, QStringLiteral("InvoiceReminder"));
          } },
        { 3, QStringLiteral("invoice line quantities with decimals"), quantitiesWithDecimals },
        // The company's IBAN and BIC get fields of their own, taken from the single account
        // field where it holds them; the e-invoice's currency code becomes the one currency.
        { 4, QStringLiteral("the company's IBAN and BIC"),
          [](Database &database) {
              const QString user = QString::fromLatin1(companyTable);
              database.appendField(
                  user, Database::CreateField(QStringLiteral("CompanyIBAN"), FieldType::Text, 34));
              database.appendField(
                  user, Database::CreateField(QStringLiteral("CompanyBIC"), FieldType::Text, 11));
              moveCompanyAccountIntoFields(database);
          } },
        { 5, QStringLiteral("the payments of invoices and the sending of invoices by mail"),
          addPaymentsAndMail },
        { 6, QStringLiteral("the hour rows' marks of the invoice line that bills them"),
          billedHourMarks },
        // Customers take e-invoices of XRechnung or Peppol, which name both sides by their
        // electronic addresses and the seller by its register number and contact.
        { 7, QStringLiteral("the e-invoice formats and electronic addresses"),
          [](Database &database) {
              addColumns(database, QStringLiteral("Customer"),
                         { QStringLiteral("EInvoiceFormat"), QStringLiteral("ElectronicAddress"),
                           QStringLiteral("ElectronicAddressScheme") });
              addColumns(database, QStringLiteral("IssuedInvoice"),
                         { QStringLiteral("EInvoiceFormat"), QStringLiteral("ElectronicAddress"),
                           QStringLiteral("ElectronicAddressScheme") });
              addColumns(
                  database, QString::fromLatin1(companyTable),
                  { QStringLiteral("CompanyElectronicAddress"),
                    QStringLiteral("CompanyAddressScheme"), QStringLiteral("CompanyLegalEntityId"),
                    QStringLiteral("CompanyLegalEntityScheme"),
                    QStringLiteral("CompanyContactName"), QStringLiteral("CompanyContactPhone"),
                    QStringLiteral("CompanyContactEMail") });
          } },
        // Quotes: a document series of their own before the invoices, numbered by the company
        // record's pattern, mailed with texts of the invoice languages.
        { 8, QStringLiteral("the quotes and their lines"),
          [](Database &database) {
              createTable(database, QStringLiteral("Quote"));
              createTable(database, QStringLiteral("QuoteLine"));
              createQuoteIndexes(database);
              const QString user = QString::fromLatin1(companyTable);
              addColumns(database, user,
                         { QStringLiteral("QuoteNumberPattern"), QStringLiteral("NextQuoteNo"),
                           QStringLiteral("QuoteNumberYear") });
              addColumns(database, QStringLiteral("InvoiceText"),
                         { QStringLiteral("QuoteMailSubject"), QStringLiteral("QuoteMailText") });
              database.connection()->fieldCache().remove(user);
              database.connection()->fieldCache().remove(QStringLiteral("InvoiceText"));
              database.execute(
                  QStringLiteral("UPDATE %1 SET QuoteNumberPattern = ?, NextQuoteNo = 1")
                      .arg(database.dialect().quoteIdentifier(user)),
                  { defaultQuoteNumberPattern() });
          } },
        // Invoices that come back every period: the recurring plans, their lines and the
        // periods they billed.
        { 9, QStringLiteral("the recurring plans"),
          [](Database &database) {
              for (const char *table :
                   { "RecurringPlan", "RecurringPlanLine", "RecurringInvoice" }) {
                  createTable(database, QString::fromLatin1(table));
              }
              createRecurringPlanIndexes(database);
          } },
        // Two users may edit the same record: each save of a record the windows edit counts in
        // its row version, so that a save over another user's is refused, not made unseen.
        { 10, QStringLiteral("the row versions of the records the windows edit"),
          [](Database &database) {
              for (const char *table : { "User", "Projects", "ProjectTime", "WishList", "Customer",
                                         "Invoice", "InvoiceLine", "Licence", "CodeSnippet" }) {
                  addColumns(database, QString::fromLatin1(table),
                             { QString::fromLatin1(rowVersionColumn) });
                  database.connection()->fieldCache().remove(QString::fromLatin1(table));
              }
          } },
        { 11, QStringLiteral("the credit note's and the reminder's texts in each language"),
          followingInvoiceTextColumns },
    };
    return steps;
}

int currentSchemaVersion()
{
    return schemaSteps().constLast().version;
}

void upgradeSchema(Database &database)
{
    upgradeSchema(database, schemaSteps());
}

void upgradeSchema(Database &database, const QList<SchemaStep> &steps)
{
    Connection &connection = *database.connection();
    const Dialect &dialect = connection.dialect();
    const int known = steps.isEmpty() ? 0 : steps.constLast().version;
    const auto refuseNewer = [&](int version) {
        if (version > known) {
            throw EngineError(
                QCoreApplication::translate(
                    "SchemaVersion",
                    "The database file '%1' was written by a newer Codework: its "
                    "schema is version %2, and this program knows versions up to %3. "
                    "The file is left as it is. Start the newer Codework, or restore "
                    "a copy that this version wrote from the backups beside the file.")
                    .arg(shown(database.Name()))
                    .arg(version)
                    .arg(known));
        }
    };
    const int found = dialect.schemaVersion(connection);
    refuseNewer(found);
    if (found == known) {
        return;
    }
    if (found == 0) {
        checkProgramTables(database);
    }
    const SchemaStep *running = nullptr;
    try {
        runTransaction(connection, [&] {
            // Another program may have brought the file up meanwhile; the transaction holds
            // the right to write, so the version read now stays until it ends.
            const int version = dialect.schemaVersion(connection);
            refuseNewer(version);
            for (const SchemaStep &step : steps) {
                if (step.version > version) {
                    running = &step;
                    step.apply(database);
                }
            }
            running = nullptr;
            dialect.setSchemaVersion(connection, known);
        });
    } catch (const EngineError &error) {
        // What the steps read of tables they changed went back with the transaction.
        connection.fieldCache().clear();
        if (!running) {
            throw;
        }
        throw EngineError(
            QCoreApplication::translate("SchemaVersion",
                                        "The database file '%1' could not be brought up to the "
                                        "schema of this program (version %2): step %3, %4, "
                                        "failed. The file is left as it was. %5")
                .arg(shown(database.Name()))
                .arg(known)
                .arg(running->version)
                .arg(running->what, error.description()),
            error.code(), error.column());
    } catch (...) {
        connection.fieldCache().clear();
        throw;
    }
}

} // namespace data
