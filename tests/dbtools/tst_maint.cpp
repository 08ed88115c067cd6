/*
 * The maintenance window is driven as a user would: a test fills a temporary folder, opens the
 * window from the fixture's menu, presses bStart and reads the lists, the labels and the files
 * left behind. Control passes through runIn, which returns once the window has signalled the end
 * of its run, so the checks after it see finished work. The fixture is built anew for each test
 * and each data row, so no window or database carries over. The size texts are checked by calling
 * sizeText directly.
 */
#include "ListRows.h"
#include "MdiFixture.h"
#include "data/Database.h"
#include "dbtools/DriveFolderFiles.h"
#include "dbtools/FileSizeText.h"
#include "dbtools/frmMaint.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Leaves a database with something to gain from compacting: 500 rows of 300 characters are written
// and all but 20 deleted, and SQLite normally keeps the freed pages in the file. One transaction
// spares a commit for each row. The database is let go on return, so the run can have the file.
void makeDatabase(const QString &file)
{
    auto database = data::Database::CreateDatabase(file);
    database->execute(QStringLiteral("CREATE TABLE Notes (Id INTEGER PRIMARY KEY, Body MEMO)"));
    database->transaction([&] {
        for (int i = 0; i < 500; ++i) {
            database->execute(QStringLiteral("INSERT INTO Notes (Body) VALUES (?)"),
                              { QString(300, u'n') });
        }
    });
    database->execute(QStringLiteral("DELETE FROM Notes WHERE Id > 20"));
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
}

} // namespace

class TestMaint : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void sizeTexts_data();
    void sizeTexts();
    void compactsTheFolderAndLogsItsFailures();
    void emptyFolderLeavesNoLog();
    void leftoversOfAKilledRunGo();
    void theProgramsOwnDatabaseIsRefused();
    void aServersDatabaseIsNotCompactedHere_data();
    void aServersDatabaseIsNotCompactedHere();

private:
    frmMaint *openWindow();
    void runIn(frmMaint *window, const QString &folder);

    std::unique_ptr<MdiFixture> m_fixture;
};

// Qt Test calls this before every test function and every data row, and cleanup after each of
// them.
void TestMaint::init()
{
    m_fixture = std::make_unique<MdiFixture>();
    QVERIFY(m_fixture->load());
}

void TestMaint::cleanup()
{
    m_fixture.reset();
}

// Gives null if the menu entry opens something other than a frmMaint.
frmMaint *TestMaint::openWindow()
{
    return qobject_cast<frmMaint *>(m_fixture->choose(3, 3));
}

void TestMaint::runIn(frmMaint *window, const QString &folder)
{
    QVERIFY(window->folderLists().setFolder(folder));
    // The spy has to be there before the click, or an early end of the run could be missed. It is
    // new in each call, so a second run is counted from zero.
    QSignalSpy finished(window, &frmMaint::runFinished);
    auto *start = findControl<QPushButton>(window, QStringLiteral("bStart"));
    start->click();
    // The click returns while the run is still going; the work goes on as events are handled,
    // which finished.wait does for up to 20 seconds.
    QVERIFY(window->isRunning());
    // A second press while the run goes is refused; the window keeps answering events.
    start->click();
    QVERIFY(finished.wait(20000));
    // One signal for two presses shows that the second neither started a run nor queued one.
    QCOMPARE(finished.size(), 1);
    QVERIFY(!window->isRunning());
}

void TestMaint::sizeTexts_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    // sizeText writes the decimal point of the system's locale, so the expected texts are put
    // together with the same one.
    const QString point = QLocale::system().decimalPoint();
    QTest::newRow("bytes") << qint64(512) << QStringLiteral("512 bytes");
    QTest::newRow("last byte count") << qint64(1023) << QStringLiteral("1023 bytes");
    QTest::newRow("one KB") << qint64(1024)
                            << QStringLiteral("1") + point + QStringLiteral("00 KB");
    QTest::newRow("one MB") << qint64(1048576)
                            << QStringLiteral("1") + point + QStringLiteral("00 MB");
    // 1536 * 1024 + 5243 bytes are 1.505000 MB, just over the half, and round up to 1.51. One byte
    // less would give 1.50.
    QTest::newRow("rounded") << qint64(1536 * 1024 + 5243)
                             << QStringLiteral("1") + point + QStringLiteral("51 MB");
    // Past the 32-bit range a size stays a size.
    QTest::newRow("three GB") << qint64(3) * 1073741824
                              << QStringLiteral("3") + point + QStringLiteral("00 GB");
}

void TestMaint::sizeTexts()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(sizeText(bytes), text);
}

void TestMaint::compactsTheFolderAndLogsItsFailures()
{
    QTemporaryDir folder;
    makeDatabase(folder.filePath(QStringLiteral("Alpha.mdb")));
    // 2048 letters are no database of any kind, while the Access file below is a sound one of a
    // format that is not compacted here. The two must fail with different reasons.
    writeFile(folder.filePath(QStringLiteral("Broken.mdb")), QByteArray(2048, 'x'));
    QFile::copy(QStringLiteral(CODEWORK_TEST_DATA "/access/testV1997.mdb"),
                folder.filePath(QStringLiteral("Jet.mdb")));
    // A database of the name the work file once had is compacted like any other.
    makeDatabase(folder.filePath(QStringLiteral("temp.mdb")));
    // Taken before the run, because the file is replaced by its compacted form and the old size
    // can no longer be read afterwards.
    const qint64 alphaBefore = QFileInfo(folder.filePath(QStringLiteral("Alpha.mdb"))).size();

    frmMaint *window = openWindow();
    QVERIFY(window);
    runIn(window, folder.path());

    auto *results = findControl<QListWidget>(window, QStringLiteral("List3"));
    auto *details = findControl<QListWidget>(window, QStringLiteral("List2"));
    // The files are handled in order of name, and each adds one row to both lists, so a row in
    // List2 explains the row of the same number in List3.
    QCOMPARE(rowsOf(results),
             QStringList({ QStringLiteral("Compact OK: Alpha.mdb"),
                           QStringLiteral("Error Compacting: Broken.mdb"),
                           QStringLiteral("Error Compacting: Jet.mdb"),
                           QStringLiteral("Compact OK: temp.mdb") }));
    QCOMPARE(details->count(), 4);
    QCOMPARE(details->item(0)->text(),
             QStringLiteral("Before: ") + sizeText(alphaBefore) + QStringLiteral("  -  After: ")
                 + FileSizeText(folder.filePath(QStringLiteral("Alpha.mdb"))));
    QVERIFY(details->item(1)->text().contains(QStringLiteral("not a database")));
    QVERIFY(details->item(2)->text().contains(QStringLiteral("Access file")));
    QVERIFY(QFileInfo::exists(folder.filePath(QStringLiteral("Alpha.bck"))));
    QVERIFY(QFileInfo::exists(folder.filePath(QStringLiteral("temp.bck"))));
    // A backup belongs to a compaction that succeeded; a file that failed gets none.
    QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("Broken.bck"))));

    const QString logFile = folder.filePath(QStringLiteral("RepairLog.tmp"));
    QCOMPARE(findControl<QLabel>(window, QStringLiteral("Label5"))->text(),
             QStringLiteral("Finished operation - found 2 errors !! See logfile: ") + logFile);
    QFile log(logFile);
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = log.readAll().split('\n');
    // Each failure writes one quoted line ending in a carriage return and a line feed. Splitting
    // at the line feed leaves the carriage return on the line, which the next two checks expect.
    QCOMPARE(lines.size(), 3); // two lines and the empty rest after the last line end
    QVERIFY(lines[0].startsWith("\"Broken.mdb:  ") && lines[0].endsWith("\"\r"));
    QVERIFY(lines[1].startsWith("\"Jet.mdb:  ") && lines[1].endsWith("\"\r"));

    // A second run appends its rows below those of the first.
    runIn(window, folder.path());
    // Four rows from each run. The .bck files left by the first run add none, so backups are not
    // compacted in their turn.
    QCOMPARE(results->count(), 8);
    QCOMPARE(results->item(4)->text(), QStringLiteral("Compact OK: Alpha.mdb"));
}

void TestMaint::emptyFolderLeavesNoLog()
{
    QTemporaryDir folder;
    frmMaint *window = openWindow();
    runIn(window, folder.path());
    QCOMPARE(findControl<QLabel>(window, QStringLiteral("Label5"))->text(),
             QStringLiteral("Finished sucessful operation"));
    QCOMPARE(findControl<QLabel>(window, QStringLiteral("Label4"))->text(), QStringLiteral(" "));
    QVERIFY(QDir(folder.path()).isEmpty());
}

// A run killed midway left its log, a work file with its journal and a partial file; the next
// run that finds no error leaves only the databases and their backups. A work file that a
// compaction has open right now, and the user's own files, stay.
void TestMaint::leftoversOfAKilledRunGo()
{
    QTemporaryDir folder;
    const QDir dir(folder.path());
    makeDatabase(dir.filePath(QStringLiteral("Alpha.mdb")));
    writeFile(dir.filePath(QStringLiteral("RepairLog.tmp")), "\"Alpha.mdb:  half a li");
    const QStringList left { ".compacting-0123456789abcdef.tmp",
                             ".compacting-0123456789abcdef.tmp-journal",
                             "Alpha.mdb.partial-Ab12Cd" };
    for (const QString &name : left) {
        writeFile(dir.filePath(name), QByteArray(4096, 'p'));
    }
    const QString busy = dir.filePath(QStringLiteral(".compacting-fedcba9876543210.tmp"));
    // Kept open until the test ends, so it is in use during the whole run. That alone sets it
    // apart from the leftover work file of the same pattern, which has to go.
    QFile held(busy);
    QVERIFY(held.open(QIODevice::WriteOnly));
    writeFile(dir.filePath(QStringLiteral("notes.tmp")), "mine");

    runIn(openWindow(), folder.path());
    // Names that begin with a dot are hidden on Unix and would be missing from the list without
    // QDir::Hidden, so a work file left behind would go unnoticed.
    QCOMPARE(dir.entryList(QDir::Files | QDir::Hidden),
             QStringList({ QStringLiteral(".compacting-fedcba9876543210.tmp"),
                           QStringLiteral("Alpha.bck"), QStringLiteral("Alpha.mdb"),
                           QStringLiteral("notes.tmp") }));
}

void TestMaint::theProgramsOwnDatabaseIsRefused()
{
    frmMaint *window = openWindow();
    const QString own = QDir(m_fixture->services.folder).filePath(QStringLiteral("Codework.mdb"));
    QFile original(own);
    QVERIFY(original.open(QIODevice::ReadOnly));
    const QByteArray before = original.readAll();
    // Closed before the run, so that the refusal comes from the program's own hold on the database
    // and not from this test's.
    original.close();
    runIn(window, m_fixture->services.folder);
    auto *details = findControl<QListWidget>(window, QStringLiteral("List2"));
    QVERIFY(rowsOf(details).join(u'\n').contains(QStringLiteral("database is locked")));
    QVERIFY(original.open(QIODevice::ReadOnly));
    // Compared byte for byte: a refused database must not have been touched at all.
    QCOMPARE(original.readAll(), before);
}

void TestMaint::aServersDatabaseIsNotCompactedHere_data()
{
    QTest::addColumn<bool>("onServer");
    QTest::newRow("file") << false;
    QTest::newRow("server") << true;
}

void TestMaint::aServersDatabaseIsNotCompactedHere()
{
    QFETCH(bool, onServer);
    // init has already built a fixture. It is taken down first because the assignment alone would
    // build the new one while the old one still lived.
    m_fixture.reset();
    m_fixture = std::make_unique<MdiFixture>(
        true, onServer ? TempDatabase::Engine::Server : TempDatabase::Engine::AsAsked);
    QVERIFY(m_fixture->load());
    frmMaint *window = openWindow();
    QVERIFY(window);
    const QString note = findControl<QLabel>(window, QStringLiteral("Label5"))->text();
    if (onServer) {
        QVERIFY2(note.contains(m_fixture->database.file()), qPrintable(note));
        QVERIFY2(note.contains(QStringLiteral("pg_dump")), qPrintable(note));
        QVERIFY2(note.contains(QStringLiteral("not compacted")), qPrintable(note));
    } else {
        // With a file there is nothing to explain, so the label stays empty until a run reports.
        QCOMPARE(note, QString());
    }
    // Files can still be compacted, on either engine.
    QVERIFY(findControl<QPushButton>(window, QStringLiteral("bStart"))->isEnabled());
}

// The windows need a QApplication, which this macro creates before the tests run.
QTEST_MAIN(TestMaint)
#include "tst_maint.moc"
