#include "DatabaseContents.h"
#include "TempDatabase.h"
#include "TempServer.h"

#include "data/Database.h"
#include "data/EngineError.h"
#include "data/ProgramDatabase.h"
#include "data/RecordSave.h"
#include "data/Recordset.h"
#include "data/SchemaVersion.h"
#include "data/ServerCopy.h"

#include <QProcess>
#include <QTest>

using namespace data;

// A database file copied to a PostgreSQL server: every table, field and value arrives as the
// file holds it (pictures and sealed notes byte for byte), counters go on from where the file's
// stood, the program opens the copy, and a copy that cannot be exact, or a database that is
// not empty, leaves the server as it was.
class TestServerCopy : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void theDemoFileArrivesWhole();
    void valuesThatDoNotFitStopTheCopyBeforeAnythingIsWritten();
    void aDatabaseThatIsNotEmptyIsRefused();
    void theToolCopiesAndReports();
};

namespace {

// A new customer's counter and row identity, written through a recordset as the windows do.
QPair<qint64, Bookmark> addCustomer(const QString &database)
{
    auto opened = Database::OpenDatabase(database);
    auto customers = opened->OpenRecordset(QStringLiteral("Customer"));
    RecordSave save(*customers, RecordSave::Start::AddNew);
    save.setValue(QStringLiteral("CustomerName"), QStringLiteral("Added after the copy"));
    save.commit();
    customers->setBookmark(customers->LastModified());
    return { customers->value(QStringLiteral("AutoLine")).toLongLong(), customers->LastModified() };
}

qint64 tablesOn(const QString &uri)
{
    return programTables(*Database::OpenDatabase(uri)).size();
}

} // namespace

void TestServerCopy::initTestCase()
{
    QVERIFY2(TempServer::shared().isRunning(), qPrintable(TempServer::shared().error()));
}

void TestServerCopy::theDemoFileArrivesWhole()
{
    TempDatabase file(true);
    QVERIFY(!file.onServer());
    // A picture and a key of bytes that are no text, a note as the notebook seals it, and a
    // counter that passed rows since deleted.
    const QByteArray picture
        = QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + QByteArray(300, '\xff');
    file.exec(QStringLiteral("UPDATE Country SET CountryFlag = x'%1' WHERE Country = 'Germany'")
                  .arg(QString::fromLatin1(picture.toHex())));
    file.exec(QStringLiteral("UPDATE Passwords SET Password = 'sealed:QUJDRA==\n+/=' WHERE "
                             "rowid = (SELECT min(rowid) FROM Passwords)"));
    file.exec(QStringLiteral("INSERT INTO Customer (CustomerName) VALUES ('Gone 1'), ('Gone 2')"));
    file.exec(QStringLiteral("DELETE FROM Customer WHERE CustomerName LIKE 'Gone%'"));

    const QString uri = TempServer::shared().newDatabase();
    QStringList told;
    const ImportReport report = copyToServer(
        file.file(), uri, [&](int, int, const QString &table) { told.append(table); });
    auto onFile = Database::OpenDatabase(file.file());
    auto onServer = Database::OpenDatabase(uri);
    const QStringList found = differences(*onFile, *onServer);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));

    const QStringList tables = programTables(*onFile);
    QCOMPARE(report.tables.size(), tables.size());
    QCOMPARE(told, tables + QStringList { QString() });
    for (const ImportedTable &table : report.tables) {
        const qint64 rows = tableContents(*onFile, table.name).rows.size();
        QCOMPARE(table.rowsRead, rows);
        QCOMPARE(table.rowsWritten, rows);
    }
    QVERIFY(report.rowsWritten() > 20);
    QVERIFY(report.text().contains(QStringLiteral("Customer: ")));

    Statement flag(*onServer->connection(),
                   QStringLiteral("SELECT CountryFlag FROM Country WHERE Country = 'Germany'"));
    QVERIFY(flag.step());
    QCOMPARE(flag.column(0).toByteArray(), picture);
    QCOMPARE(onServer->dialect().schemaVersion(*onServer->connection()), currentSchemaVersion());
    onFile.reset();
    onServer.reset();

    // The counters go on where the file's stood: past the deleted customers, past every row.
    QCOMPARE(addCustomer(uri), addCustomer(file.file()));
    // The program opens the copy as it opens the file.
    ProgramDatabase program(uri);
    program.close();
}

void TestServerCopy::valuesThatDoNotFitStopTheCopyBeforeAnythingIsWritten()
{
    TempDatabase file(true);
    file.exec(QStringLiteral("UPDATE Payment SET PaymentDays = 'soon' WHERE rowid = 1"));
    file.exec(QStringLiteral("UPDATE Payment SET Payment = replace(hex(zeroblob(300)), '00', "
                             "'x') WHERE rowid = 2"));
    const QString uri = TempServer::shared().newDatabase();
    try {
        copyToServer(file.file(), uri);
        QFAIL("values the server cannot hold were copied");
    } catch (const EngineError &error) {
        const QString text = error.description();
        QVERIFY2(text.startsWith(QStringLiteral("Nothing was copied")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Payment, row 1, PaymentDays: 'soon' is no whole "
                                              "number")),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Payment, row 2, Payment: 'xxxx")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("…' is longer than the column's 255 characters")),
                 qPrintable(text));
    }
    QCOMPARE(tablesOn(uri), 0);
}

void TestServerCopy::aDatabaseThatIsNotEmptyIsRefused()
{
    TempDatabase file(true);
    const QString uri = TempServer::shared().newDatabase();
    copyToServer(file.file(), uri);
    file.exec(QStringLiteral("UPDATE Projects SET ProjectText = 'changed since'"));
    try {
        copyToServer(file.file(), uri);
        QFAIL("a second copy was written over the first");
    } catch (const EngineError &error) {
        QVERIFY2(error.description().contains(QStringLiteral("holds tables already")),
                 qPrintable(error.description()));
    }
    // The first copy stands as it was.
    auto onServer = Database::OpenDatabase(uri);
    const TableContents projects = tableContents(*onServer, QStringLiteral("Projects"));
    QVERIFY(!projects.rows.isEmpty());
    const int text
        = int(std::find_if(projects.fields.begin(), projects.fields.end(),
                           [](const FieldInfo &field) { return field.name == u"ProjectText"; })
              - projects.fields.begin());
    for (const QVariantList &row : projects.rows) {
        QVERIFY(row[text] != QVariant(QStringLiteral("changed since")));
    }
}

void TestServerCopy::theToolCopiesAndReports()
{
    TempDatabase file(true);
    const QString uri = TempServer::shared().newDatabase();
    QProcess tool;
    tool.start(QStringLiteral(CODEWORK_BIN_DIR "/codework-newdb"),
               { QStringLiteral("--to-postgresql"), uri, file.file() });
    QVERIFY(tool.waitForFinished(60000));
    const QString out = QString::fromUtf8(tool.readAllStandardOutput());
    QCOMPARE(tool.exitCode(), 0);
    QVERIFY2(out.contains(QStringLiteral("Copied: '")), qPrintable(out));
    QVERIFY2(out.contains(QStringLiteral("Projects: ")), qPrintable(out));
    QVERIFY(QString::fromUtf8(tool.readAllStandardError()).contains(QStringLiteral("table 1 of")));
    QCOMPARE(tablesOn(uri), programTables(*Database::OpenDatabase(file.file())).size());

    // Not a server's URI: the command line is wrong, and nothing is touched.
    tool.start(QStringLiteral(CODEWORK_BIN_DIR "/codework-newdb"),
               { QStringLiteral("--to-postgresql"), file.file(), file.file() });
    QVERIFY(tool.waitForFinished(60000));
    QCOMPARE(tool.exitCode(), 2);
}

QTEST_GUILESS_MAIN(TestServerCopy)
#include "tst_servercopy.moc"
