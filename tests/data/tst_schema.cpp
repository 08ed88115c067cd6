/*
 * Checks what a new database file contains, from its structure to its first rows. Most tests build
 * a temporary database and compare its table names, columns, stored value kinds or row counts with
 * fixed expectations, reading through a Database or with plain queries. The last test works from
 * outside instead: it runs the command-line tool that creates the file and makes sure that a
 * second run leaves the bytes of the first untouched.
 */
#include "TempDatabase.h"

#include "data/Database.h"
#include "data/EngineError.h"
#include "data/Recordset.h"
#include "data/Schema.h"
#include "data/Statement.h"

#include <QFile>
#include <QProcess>
#include <QTest>

using namespace data;

// The tables a new database file receives, their declared types and the rows it starts with.
class TestSchema : public QObject
{
    Q_OBJECT
private slots:
    void sixteenTablesWithPositionalColumnOrder();
    void declaredTypesMapOneToOneAndKeepTheirKind_data();
    void declaredTypesMapOneToOneAndKeepTheirKind();
    void referenceRowsForANewBusiness();
    void demoRowsFillEveryTable();
    void newDatabaseToolNeverOverwrites();
};

// The comparison covers order as well as names, so a table added to the schema must also be added
// here, at the place where tableNames() returns it. The list holds 26 names.
void TestSchema::sixteenTablesWithPositionalColumnOrder()
{
    TempDatabase db;
    auto database = Database::OpenDatabase(db.file());
    QStringList tables = database->tableNames();
    // SQLite makes this table itself once a table uses AUTOINCREMENT; it is no part of the schema.
    tables.removeAll(QStringLiteral("sqlite_sequence"));
    QCOMPARE(tables,
             QStringList(
                 { "User",           "Projects",      "ProjectTime",       "WishList",
                   "Customer",       "Country",       "Payment",           "DueDateText",
                   "InvoiceText",    "Invoice",       "InvoiceLine",       "Licence",
                   "MassMail",       "CodeSnippet",   "CodeType",          "Passwords",
                   "NotebookKey",    "ExtraField",    "IssuedInvoice",     "InvoiceReminder",
                   "InvoicePayment", "Quote",         "QuoteLine",         "RecurringPlan",
                   "RecurringPlanLine", "RecurringInvoice" }));
    auto names = [&](const QString &table) {
        QStringList result;
        for (const FieldInfo &field : database->fieldsOf(table)) {
            result.append(field.name);
        }
        return result;
    };
    QCOMPARE(names(QStringLiteral("InvoiceLine")),
             QStringList({ "InvoiceNo", "LineNo", "Item ID", "Item Text", "Item Price",
                           "LineCurrency", "Quantity", "RowVersion" }));
    // Just the leading columns are pinned here, so columns that come after them can change without
    // failing the test.
    QCOMPARE(names(QStringLiteral("Licence")).mid(0, 3),
             QStringList({ "ProjectID", "AutoLineCustomer", "CustomerName" }));
    QCOMPARE(names(QStringLiteral("CodeSnippet")).mid(0, 2),
             QStringList({ "CodeType", "CodeText" }));
    QCOMPARE(names(QStringLiteral("CodeType")), QStringList({ "CodeType" }));
    // These spellings are the column names in the file. Correcting one in the schema alone would
    // fail here, as it would break any query that uses the name.
    QVERIFY(names(QStringLiteral("Invoice")).contains(QStringLiteral("CustmerDeliveryAddress1")));
    QVERIFY(names(QStringLiteral("User")).contains(QStringLiteral("CompanyBankAcount")));
    QVERIFY(names(QStringLiteral("Customer")).contains(QStringLiteral("CustomerAdress1")));
}

void TestSchema::declaredTypesMapOneToOneAndKeepTheirKind_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QVariant>("value");
    // The storage class that SQLite's typeof() must report once the value has been written.
    QTest::addColumn<QString>("storedAs");

    QTest::newRow("Boolean") << int(FieldType::Boolean) << QVariant(true) << "integer";
    // 200 fits a byte only when it is unsigned; a signed one ends at 127.
    QTest::newRow("Byte") << int(FieldType::Byte) << QVariant(200) << "integer";
    QTest::newRow("Integer") << int(FieldType::Integer) << QVariant(-5) << "integer";
    QTest::newRow("Long") << int(FieldType::Long) << QVariant(70000) << "integer";
    QTest::newRow("Currency") << int(FieldType::Currency) << QVariant(12.5) << "real";
    // A whole number goes in and must still be stored as real, so the column's type decides and
    // not the value's.
    QTest::newRow("Single") << int(FieldType::Single) << QVariant(3) << "real";
    QTest::newRow("Double") << int(FieldType::Double) << QVariant(0.25) << "real";
    QTest::newRow("Date") << int(FieldType::Date) << QVariant(QDate(2026, 5, 1)) << "text";
    // The leading zeros survive only as text; a column with numeric affinity would store 123.
    QTest::newRow("Text") << int(FieldType::Text) << QVariant("00123") << "text";
    QTest::newRow("LongBinary") << int(FieldType::LongBinary) << QVariant(QByteArray("\x89PNG"))
                                << "blob";
    // Digits alone would become the integer 42 in a column with numeric affinity.
    QTest::newRow("Memo") << int(FieldType::Memo) << QVariant("42") << "text";
    QTest::newRow("GUID") << int(FieldType::Guid)
                          << QVariant("{6F9619FF-8B86-D011-B42D-00C04FC964FF}") << "text";
}

// Each type makes two round trips: from the enum to its SQL declaration and back, then through a
// real table, where both the stored value and the reported field type are checked.
void TestSchema::declaredTypesMapOneToOneAndKeepTheirKind()
{
    QFETCH(int, type);
    QFETCH(QVariant, value);
    QFETCH(QString, storedAs);

    const auto fieldType = FieldType(type);
    // Filled in by typeFromDeclaration. The length 40 is passed for every type, but only Text has
    // to give it back.
    int size = 0;
    QCOMPARE(typeFromDeclaration(declarationFor(fieldType, 40), &size), fieldType);
    if (fieldType == FieldType::Text) {
        QCOMPARE(size, 40);
    }
    TempDatabase db;
    auto database = Database::OpenDatabase(db.file());
    TableDef table = Database::CreateTableDef(QStringLiteral("Kinds"));
    table.appendField(Database::CreateField(QStringLiteral("Value"), fieldType, 40));
    database->appendTableDef(table);
    auto recordset = database->OpenRecordset(QStringLiteral("Kinds"));
    recordset->AddNew();
    recordset->setValue(0, value);
    recordset->Update();
    // Asking SQLite for the storage class shows what is in the file, whatever the recordset
    // converts when it reads the value.
    QCOMPARE(db.scalar(QStringLiteral("SELECT typeof(Value) FROM Kinds")).toString(), storedAs);
    recordset->MoveFirst();
    QCOMPARE(recordset->Fields(0).Type(), fieldType);
}

void TestSchema::referenceRowsForANewBusiness()
{
    TempDatabase db;
    QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM User")).toInt(), 1);
    QCOMPARE(db.scalar(QStringLiteral("SELECT NextInvoiceNo FROM User")).toInt(), 1);
    QCOMPARE(
        db.scalar(QStringLiteral("SELECT count(*) FROM InvoiceText WHERE Language='ENG'")).toInt(),
        1);
    QCOMPARE(
        db.scalar(QStringLiteral("SELECT count(*) FROM DueDateText WHERE Language='ENG'")).toInt(),
        1);
    // Lower bounds leave room for more reference rows, while the exact counts above fail on a
    // duplicate.
    QVERIFY(db.scalar(QStringLiteral("SELECT count(*) FROM Payment")).toInt() >= 3);
    QVERIFY(db.scalar(QStringLiteral("SELECT count(*) FROM CodeType")).toInt() >= 3);
    QVERIFY(db.scalar(QStringLiteral("SELECT count(*) FROM Country WHERE CountryFix='ENG'")).toInt()
            >= 1);
    QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Projects")).toInt(), 0);
    QCOMPARE(db.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
}

// Walks the schema itself, so a new table fails here until the demo data gives it a row or it
// joins the exceptions below.
void TestSchema::demoRowsFillEveryTable()
{
    TempDatabase db(true);
    auto database = Database::OpenDatabase(db.file());
    for (const TableDefinition &table : codeworkSchema()) {
        // The notebook's key is made when the user first unlocks it, from their passphrase.
        if (qstrcmp(table.name, "NotebookKey") == 0) {
            continue;
        }
        // The sample invoices are drafts, to be tried out: they are issued, reminded and paid
        // only when the user does so.
        if (qstrcmp(table.name, "IssuedInvoice") == 0 || qstrcmp(table.name, "InvoiceReminder") == 0
            || qstrcmp(table.name, "InvoicePayment") == 0
            // A plan's invoices are made when the program runs on their days.
            || qstrcmp(table.name, "RecurringInvoice") == 0) {
            continue;
        }
        // The table's name is the failure message too, which tells which one was left empty.
        QVERIFY2(db.scalar(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(table.name)).toInt()
                     > 0,
                 table.name);
    }
}

void TestSchema::newDatabaseToolNeverOverwrites()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Codework.mdb"));
    // The directory is a string literal defined by the build and joined to the tool's name at
    // compile time; the tool must be built before this test runs.
    const QString tool = QStringLiteral(CODEWORK_BIN_DIR "/codework-newdb");
    // execute() returns a negative number when the program cannot start or crashes, so 0 also
    // shows that it ran.
    QCOMPARE(QProcess::execute(tool, { QStringLiteral("--demo"), file }), 0);
    QFile made(file);
    QVERIFY(made.open(QIODevice::ReadOnly));
    const QByteArray before = made.readAll();
    made.close();

    // A QProcess object is used here because the error text is needed; execute() would pass it on
    // to the console.
    QProcess second;
    second.start(tool, { file });
    QVERIFY(second.waitForFinished());
    QCOMPARE(second.exitCode(), 1);
    QVERIFY(second.readAllStandardError().contains("exists already"));
    QVERIFY(made.open(QIODevice::ReadOnly));
    QCOMPARE(made.readAll(), before);

    // The function refuses an existing file on its own as well, with an exception where the tool
    // gives exit code 1.
    QVERIFY_THROWS_EXCEPTION(EngineError, writeNewDatabase(file, false, QDate(2026, 1, 1)));
    // Without a file name the tool exits with 2, distinct from the 1 for a file that exists.
    QCOMPARE(QProcess::execute(tool, {}), 2);
}

QTEST_MAIN(TestSchema)
#include "tst_schema.moc"
