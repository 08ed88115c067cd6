/*
 * Each test asks TempServer for a database of its own, opens it by its uri through
 * Database::OpenDatabase and checks what comes back. No test therefore depends on rows left by
 * another. Two tests do the same work on a file and on the server and compare the results, so the
 * file serves as the yardstick. The others check the server alone: refusals arrive as EngineError,
 * and their words and kind are compared. Checks that guard an index or a later step stand before
 * it, because a failed Qt Test macro returns from the test function.
 */
#include "DatabaseContents.h"
#include "TempServer.h"

#include "data/Database.h"
#include "data/EngineError.h"
#include "data/RecordSave.h"
#include "data/Recordset.h"
#include "data/Schema.h"
#include "data/SchemaVersion.h"
#include "data/Statement.h"

#include <QTemporaryDir>
#include <QTest>

using namespace data;

// The program's database on a PostgreSQL server of the test's own: a new database there has
// the file's tables, fields and rows, values of every kind travel through a recordset
// unchanged, refusals are worded as on the file, the schema version lives on the server and is
// guarded as in the file, and a server that cannot be reached is named without its password.
class TestServerDatabase : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void newDatabaseHoldsWhatANewFileHolds();
    void valuesOfEveryKindTravelUnchanged();
    void refusalsAreWordedAsOnTheFile();
    void schemaVersionIsKeptAndGuardedOnTheServer();
    void unreachableServerIsNamedWithoutItsPassword();
};

namespace {

} // namespace

void TestServerDatabase::initTestCase()
{
    // Qt Test runs this before the other slots and skips them all if it fails, so a server that
    // did not start is reported once with its own message.
    QVERIFY2(TempServer::shared().isRunning(), qPrintable(TempServer::shared().error()));
}

void TestServerDatabase::newDatabaseHoldsWhatANewFileHolds()
{
    // Both writers get the same fixed date, so a row that depends on the day cannot differ between
    // file and server, nor from one run to the next.
    const QDate today(2026, 12, 22);
    // Declared before the databases so that it is destroyed after them: the file is let go before
    // its folder is removed.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Codework.mdb"));
    writeNewDatabase(file, true, today);
    const QString uri = TempServer::shared().newDatabase();
    writeNewServerDatabase(uri, true, today);

    auto onFile = Database::OpenDatabase(file);
    auto onServer = Database::OpenDatabase(uri);
    QVERIFY(onServer->isOnServer());
    QVERIFY(!onFile->isOnServer());
    // An empty list means that both databases agree. Joining the entries puts every difference
    // into one failure message instead of stopping at the first.
    const QStringList found = differences(*onFile, *onServer);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    QCOMPARE(onServer->dialect().schemaVersion(*onServer->connection()), currentSchemaVersion());
}

namespace {

// The quotes, the semicolon, the question mark and :name would upset SQL that pasted the value in
// or looked for placeholders inside it. The umlaut, the sharp s and the euro sign test the
// encoding. At 35 characters it fits the 40 of the text field below.
const QString awkwardText = QStringLiteral("Grüße, \"quoted\"; 'single' ? :name \u20ac");
// The length must be given because the first byte is zero, where a plain C string would end. The
// ten bytes also hold a non-text byte and a backslash followed by x, which is how PostgreSQL
// begins its hexadecimal form of binary values.
const QByteArray picture("\0\x01\xff\\x zero", 10);

// Makes a table of every kind of field in the database, writes two rows of awkward values
// through a recordset, edits the second and reads the table back whole.
TableContents writtenAndReadBack(Database &database)
{
    TableContents contents;
    database.dialect().prepareDatabase(*database.connection());
    // The spaces and double quotes make the name valid only where it is quoted and its inner
    // quotes are escaped.
    TableDef table = Database::CreateTableDef(QStringLiteral("Kinds \"of\" Values"));
    FieldInfo counter = Database::CreateField(QStringLiteral("Number"), FieldType::Long);
    counter.primaryKey = true;
    counter.attributes = AutoIncrementField;
    table.appendField(counter);
    const QList<QPair<QString, FieldType>> kinds
        = { { "Yes", FieldType::Boolean },      { "Small", FieldType::Byte },
            { "Short", FieldType::Integer },    { "Whole", FieldType::Long },
            { "Money", FieldType::Currency },   { "Real", FieldType::Double },
            { "When", FieldType::Date },        { "Words", FieldType::Text },
            { "Bytes", FieldType::LongBinary }, { "Notes", FieldType::Memo } };
    for (const auto &[name, type] : kinds) {
        // Text alone is given a size; the other kinds pass 0.
        table.appendField(Database::CreateField(name, type, type == FieldType::Text ? 40 : 0));
    }
    database.appendTableDef(table);
    // Each row lists its values in the order of kinds. The first goes to the edges: 255 for a
    // byte, -32768 for 16 bits, and 0.1, which has no exact binary form. The second tells empty
    // from null: its text and bytes are empty but present, while its last value is null.
    const QList<QVariantList> written = {
        { true, 255, -32768, qint64(-2147483647), 1234.5, 0.1, QStringLiteral("2026-03-04"),
          awkwardText, picture, QStringLiteral("line\nline") },
        { false, 0, 0, 0, 0.0, -1e300, QStringLiteral("2026-03-04 10:11:12"), QString(""),
          QByteArray(""), QVariant() },
    };
    auto recordset = database.OpenRecordset(table.Name);
    QList<Bookmark> bookmarks;
    for (const QVariantList &values : written) {
        RecordSave save(*recordset, RecordSave::Start::AddNew);
        for (int at = 0; at < values.size(); ++at) {
            // Field 0 is the counter, which is left to the engine, so value 0 goes to field 1 and
            // value 9 to field 10.
            save.setValue(at + 1, values[at]);
        }
        save.commit();
        // Taken straight after the commit, while LastModified still names the row just saved. The
        // bookmarks serve twice: to find the row to edit and to check the order when the table is
        // read again.
        bookmarks.append(recordset->LastModified());
    }
    // Edited by bookmark, as the windows do, and a third row added and deleted.
    recordset->setBookmark(bookmarks[1]);
    {
        RecordSave save(*recordset, RecordSave::Start::Edit);
        save.setValue(QStringLiteral("Notes"), QStringLiteral("changed"));
        save.commit();
    }
    {
        RecordSave save(*recordset, RecordSave::Start::AddNew);
        save.setValue(QStringLiteral("Words"), QStringLiteral("gone"));
        save.commit();
    }
    // Delete takes no argument and works on the current row, so the recordset has to be moved to
    // the added row first. Otherwise one of the two rows to be kept could go.
    recordset->setBookmark(recordset->LastModified());
    recordset->Delete();
    auto reread = database.OpenRecordset(table.Name);
    // A fresh recordset must show the two kept rows under the bookmarks they got when saved. If
    // not, the contents go back still empty, and the caller's check for two rows fails.
    if (reread->rowCount() != 2 || reread->bookmarkAt(0) != bookmarks[0]
        || reread->bookmarkAt(1) != bookmarks[1]) {
        return contents;
    }
    return tableContents(database, table.Name);
}

} // namespace

void TestServerDatabase::valuesOfEveryKindTravelUnchanged()
{
    QTemporaryDir folder;
    auto file = Database::CreateDatabase(folder.filePath(QStringLiteral("Kinds.db")));
    auto server = Database::OpenDatabase(TempServer::shared().newDatabase());
    const TableContents onFile = writtenAndReadBack(*file);
    const TableContents onServer = writtenAndReadBack(*server);
    QCOMPARE(onServer.rows.size(), 2);
    QCOMPARE(onFile.rows.size(), 2);
    // Columns count from the counter at 0, so 8 is Words, 9 is Bytes and 10 is Notes.
    QCOMPARE(onServer.rows[0][8].toString(), awkwardText);
    QCOMPARE(onServer.rows[0][9].toByteArray(), picture);
    // A null would also turn into an empty byte array here, so the next check is needed to show
    // that the empty value did not become null on the way.
    QCOMPARE(onServer.rows[1][9].toByteArray(), QByteArray());
    QVERIFY(!onServer.rows[1][9].isNull());
    QCOMPARE(onServer.rows[1][10].toString(), QStringLiteral("changed"));
    for (int row = 0; row < 2; ++row) {
        for (int at = 0; at < onFile.fields.size(); ++at) {
            QVERIFY2(onServer.rows[row][at] == onFile.rows[row][at],
                     qPrintable(QStringLiteral("row %1 %2: %3 instead of %4")
                                    .arg(row)
                                    .arg(onFile.fields[at].name, onServer.rows[row][at].toString(),
                                         onFile.rows[row][at].toString())));
        }
    }
}

void TestServerDatabase::refusalsAreWordedAsOnTheFile()
{
    const QString uri = TempServer::shared().newDatabase();
    writeNewServerDatabase(uri, false, QDate(2026, 12, 22));
    auto database = Database::OpenDatabase(uri);
    auto projects = database->OpenRecordset(QStringLiteral("Projects"));
    {
        RecordSave save(*projects, RecordSave::Start::AddNew);
        save.setValue(QStringLiteral("ProjectID"), QStringLiteral("Shop Till"));
        save.commit();
    }
    try {
        RecordSave save(*projects, RecordSave::Start::AddNew);
        save.setValue(QStringLiteral("ProjectID"), QStringLiteral("Shop Till"));
        save.commit();
        QFAIL("a second project of the same name was saved");
    } catch (const EngineError &error) {
        QCOMPARE(error.description(),
                 QStringLiteral("There is already a project 'Shop Till' in "
                                "Projects.ProjectID; each needs its own."));
        QCOMPARE(failureKind(error), Failure::Duplicate);
        QCOMPARE(error.column(), QStringLiteral("ProjectID"));
    }
    try {
        // Plain SQL goes past the recordset, so here the refusal comes from the table's own rule
        // and must still be worded by the program.
        database->execute(QStringLiteral("INSERT INTO Projects (ProjectID) VALUES (NULL)"));
        QFAIL("a project without a name was saved");
    } catch (const EngineError &error) {
        QCOMPARE(failureKind(error), Failure::Empty);
        QVERIFY2(error.description().contains(QStringLiteral("ProjectID must not be empty")),
                 qPrintable(error.description()));
    }
}

void TestServerDatabase::schemaVersionIsKeptAndGuardedOnTheServer()
{
    const QString uri = TempServer::shared().newDatabase();
    writeNewServerDatabase(uri, false, QDate(2026, 12, 22));
    auto database = Database::OpenDatabase(uri);
    const int current = currentSchemaVersion();
    upgradeSchema(*database);
    QCOMPARE(database->dialect().schemaVersion(*database->connection()), current);

    // A step that changes the schema and then fails takes its changes back with it.
    const int fields = database->fieldsOf(QStringLiteral("InvoiceLine")).size();
    QList<SchemaStep> steps = schemaSteps();
    steps.append(
        { current + 1, QStringLiteral("a column, then a refused row"), [](Database &changed) {
             changed.appendField(
                 QStringLiteral("InvoiceLine"),
                 Database::CreateField(QStringLiteral("Unit"), FieldType::Text, 10));
             // The column above has been added by the time this row is refused, so there is a
             // change to undo when the exception leaves the step.
             changed.execute(QStringLiteral("INSERT INTO Projects (ProjectID) VALUES (NULL)"));
         } });
    QVERIFY_THROWS_EXCEPTION(EngineError, upgradeSchema(*database, steps));
    QCOMPARE(database->fieldsOf(QStringLiteral("InvoiceLine")).size(), fields);
    QCOMPARE(database->dialect().schemaVersion(*database->connection()), current);

    // A step that lands adds its column, spelt as the program spells it.
    steps.last().apply = [](Database &changed) {
        changed.appendField(QStringLiteral("InvoiceLine"),
                            Database::CreateField(QStringLiteral("Unit"), FieldType::Text, 10));
    };
    // The failed try left the version at current, so the step numbered current + 1 is due again,
    // now with the action that succeeds.
    upgradeSchema(*database, steps);
    // PostgreSQL folds unquoted names to lower case, so the capital U shows that the name was
    // quoted when the column was added.
    QCOMPARE(database->fieldsOf(QStringLiteral("InvoiceLine")).constLast().name,
             QStringLiteral("Unit"));
    QCOMPARE(Database::OpenDatabase(uri)->dialect().schemaVersion(*database->connection()),
             current + 1);

    // This program does not know that version: it refuses the database and leaves it.
    try {
        upgradeSchema(*Database::OpenDatabase(uri));
        QFAIL("a database of a newer version was taken");
    } catch (const EngineError &error) {
        QVERIFY2(error.description().contains(QStringLiteral("newer Codework")),
                 qPrintable(error.description()));
    }
    // An empty database is no Codework database.
    QVERIFY_THROWS_EXCEPTION(
        EngineError, upgradeSchema(*Database::OpenDatabase(TempServer::shared().newDatabase())));
}

void TestServerDatabase::unreachableServerIsNamedWithoutItsPassword()
{
    const QString uri = TempServer::shared().uri(QStringLiteral("missing"));
    // The password is put in behind the user name, which works only while the uri contains the
    // text codework@. Change both together, or the last check below has no password to look for.
    const QString withPassword
        = QString(uri).replace(QStringLiteral("codework@"), QStringLiteral("codework:s3cret@"));
    try {
        Database::OpenDatabase(withPassword);
        QFAIL("a database that does not exist was opened");
    } catch (const EngineError &error) {
        QVERIFY2(error.description().contains(QStringLiteral("could not be reached")),
                 qPrintable(error.description()));
        QVERIFY2(error.description().contains(QStringLiteral("missing")),
                 qPrintable(error.description()));
        QVERIFY2(!error.description().contains(QStringLiteral("s3cret")),
                 qPrintable(error.description()));
    }
}

QTEST_GUILESS_MAIN(TestServerDatabase)
#include "tst_serverdatabase.moc"
