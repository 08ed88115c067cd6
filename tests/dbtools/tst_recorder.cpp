/*
 * Enters new tables and fields through frmPrintDB and checks two results: the lines recorded in
 * DatabaseUpdate1.txt and the columns the database really has afterwards. A new table goes through
 * btnNewRecordset, a name, its fields and btnEndRecordset, while a field for an open table is
 * added as soon as it is written. One temporary folder serves the whole run, so init() removes the
 * update file and makes Shop.mdb again with its single table Notes before each test.
 */
#include "ListRows.h"
#include "MdiFixture.h"
#include "data/Database.h"
#include "dbtools/DriveFolderFiles.h"
#include "dbtools/SchemaRecorder.h"
#include "dbtools/frmPrintDB.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Reads without the Text flag, so the \r\n line ends reach the comparison unchanged. A file that
// cannot be opened gives an empty array.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

} // namespace

// Qt Test runs each private slot as a test, except init(), cleanup() and the slot ending in _data,
// which supplies rows to the test of the same name.
class TestRecorder : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void newTableIsRecordedAndMade();
    void namesCannotChangeWhatTheStatementDoes();
    void fieldsForTheCurrentTable();
    void accessFilesAreOnlyRecorded();
    void newFieldWithoutATableIsRefused();
    void closingHandsOverANamedTable();
    void updateFileLiesBesideTheDatabase_data();
    void updateFileLiesBesideTheDatabase();

private:
    template<typename T = QWidget> T *control(const QString &name)
    {
        return findControl<T>(m_window, name);
    }
    void click(const QString &button) { control<QPushButton>(button)->click(); }
    void openFile(const QString &path, const QString &table = QString());
    void writeField(const QString &name, const QString &type, const QString &size = QString());
    QStringList columnsOf(const QString &table);
    // The record is expected beside the database in m_folder, whatever the current folder is.
    QString updateFile() const { return m_folder.filePath(QStringLiteral("DatabaseUpdate1.txt")); }

    // Declared before m_fixture and so destroyed after it: the folder goes only when nothing of
    // the window is left.
    QTemporaryDir m_folder;
    QString m_database;
    std::unique_ptr<MdiFixture> m_fixture;
    frmPrintDB *m_window = nullptr;
};

void TestRecorder::init()
{
    // Needed for each test, because updateFileLiesBesideTheDatabase() leaves the current folder
    // set to one that is then deleted.
    QVERIFY(QDir::setCurrent(m_folder.path()));
    // The result is ignored, since a missing file is the normal case.
    QFile::remove(updateFile());
    m_database = m_folder.filePath(QStringLiteral("Shop.mdb"));
    QFile::remove(m_database);
    {
        // The inner block gives up this handle before the window opens the same file.
        auto database = data::Database::CreateDatabase(m_database);
        database->execute(QStringLiteral("CREATE TABLE Notes (Id INTEGER PRIMARY KEY, Body MEMO)"));
    }
    m_fixture = std::make_unique<MdiFixture>();
    QVERIFY(m_fixture->load());
    m_window = qobject_cast<frmPrintDB *>(m_fixture->choose(3, 2));
    QVERIFY(m_window);
}

void TestRecorder::cleanup()
{
    m_fixture.reset();
}

// Opens a file directly, without the file list. With a table name it also selects that table and
// opens it; with none, no table becomes current.
void TestRecorder::openFile(const QString &path, const QString &table)
{
    m_window->openFile(path);
    if (!table.isEmpty()) {
        auto *tables = control<QListWidget>(QStringLiteral("List1"));
        // value(0) gives null when the table is not listed; the comparison of currentTable() below
        // then reports it.
        tables->setCurrentItem(tables->findItems(table, Qt::MatchExactly).value(0));
        click(QStringLiteral("btnOpen"));
        QCOMPARE(m_window->currentTable(), table);
    }
}

// Fills in the form for one field and writes it. Name, type and size go in this order because
// choosing a type can put its own size in the box: Text puts 50 there, which would overwrite a
// size entered earlier.
void TestRecorder::writeField(const QString &name, const QString &type, const QString &size)
{
    click(QStringLiteral("btnNewField"));
    control<QLineEdit>(QStringLiteral("Text1(0)"))->setText(name);
    auto *types = control<QComboBox>(QStringLiteral("cmbFieldType"));
    // findText() gives -1 for a type that is not in the list; it is then entered as free text and
    // no activated signal is sent.
    const int index = types->findText(type);
    types->setCurrentIndex(index);
    if (index >= 0) {
        // setCurrentIndex() does not emit activated, which Qt keeps for a choice by the user, so
        // it is sent by hand.
        emit types->activated(index);
    } else {
        types->setEditText(type);
    }
    if (!size.isEmpty()) {
        control<QLineEdit>(QStringLiteral("Text1(1)"))->setText(size);
    }
    click(QStringLiteral("btnWriteChangesToFile"));
}

// Reads the columns through a separate read-only handle, so it sees what is in the file and not
// what the window shows. Each entry is name and type, such as "Body:Memo".
QStringList TestRecorder::columnsOf(const QString &table)
{
    QStringList names;
    auto database = data::Database::OpenDatabase(m_database, data::Database::Mode::ReadOnly);
    for (const data::FieldInfo &field : database->fieldsOf(table)) {
        names.append(field.name + u':' + data::typeName(field.type));
    }
    return names;
}

void TestRecorder::newTableIsRecordedAndMade()
{
    openFile(m_database);
    click(QStringLiteral("btnNewRecordset"));
    // While a new table is still without a name, no field can be added to it.
    QVERIFY(!control(QStringLiteral("btnNewField"))->isEnabled());
    QVERIFY(control(QStringLiteral("btnEndRecordset"))->isEnabled());
    // The blanks around a table name are dropped: the record below has "CodeType".
    control<QLineEdit>(QStringLiteral("Text1(0)"))->setText(QStringLiteral("  CodeType  "));
    click(QStringLiteral("btnWriteChangesToFile"));
    writeField(QStringLiteral("CodeType"), QStringLiteral("Text"));
    // Text puts 50 in the size box; Boolean afterwards leaves it there, and it is written.
    click(QStringLiteral("btnNewField"));
    control<QLineEdit>(QStringLiteral("Text1(0)"))->setText(QStringLiteral("Done"));
    auto *types = control<QComboBox>(QStringLiteral("cmbFieldType"));
    for (const char *type : { "Text", "Boolean" }) {
        types->setCurrentIndex(types->findText(QLatin1String(type)));
        emit types->activated(types->currentIndex());
    }
    QVERIFY(!control(QStringLiteral("Text1(1)"))->isEnabled());
    click(QStringLiteral("btnWriteChangesToFile"));
    writeField(QStringLiteral("InvoiceDate"), QStringLiteral("Date"));
    click(QStringLiteral("btnEndRecordset"));
    QVERIFY(m_fixture->services.messages.isEmpty());
    QVERIFY(!control(QStringLiteral("btnEndRecordset"))->isEnabled());
    QVERIFY(!control(QStringLiteral("btnNewRecordset"))->isEnabled());

    // The first line names the file, the table and the kind of change; each further line is a
    // field with its type and size. The 50 left over for Done does not carry on to InvoiceDate,
    // which has 0.
    QCOMPARE(contentOf(updateFile()),
             QByteArray("\"Shop.mdb\",\"CodeType\",\"New\"\r\n"
                        "\"CodeType\",\"Text\",\"50\"\r\n"
                        "\"Done\",\"Boolean\",\"50\"\r\n"
                        "\"InvoiceDate\",\"Date\",\"0\"\r\n"));
    QCOMPARE(columnsOf(QStringLiteral("CodeType")),
             QStringList({ "CodeType:Text", "Done:Boolean", "InvoiceDate:Date" }));
    // The three new fields are listed with positions counted from 0.
    QCOMPARE(rowsOf(control<QListWidget>(QStringLiteral("List2(0)"))),
             QStringList({ "0", "1", "2" }));
}

void TestRecorder::namesCannotChangeWhatTheStatementDoes()
{
    openFile(m_database);
    click(QStringLiteral("btnNewRecordset"));
    // Pasted into a statement as it stands, the quotation mark would end the table name and the
    // rest would run as a second statement that drops Notes.
    const QString table = QStringLiteral("x\"; DROP TABLE Notes; --");
    control<QLineEdit>(QStringLiteral("Text1(0)"))->setText(table);
    click(QStringLiteral("btnWriteChangesToFile"));
    writeField(QStringLiteral("a\" INTEGER); DROP TABLE Notes; --"), QStringLiteral("Long"));
    click(QStringLiteral("btnEndRecordset"));
    QVERIFY(m_fixture->services.messages.isEmpty());
    auto database = data::Database::OpenDatabase(m_database, data::Database::Mode::ReadOnly);
    // Notes is still there, and the whole text has become the name of the new table.
    QCOMPARE(database->tableNames(), QStringList({ QStringLiteral("Notes"), table }));
    QCOMPARE(database->fieldsOf(table).first().name,
             QStringLiteral("a\" INTEGER); DROP TABLE Notes; --"));
}

void TestRecorder::fieldsForTheCurrentTable()
{
    openFile(m_database, QStringLiteral("Notes"));
    // The name box starts with one blank: a name typed in front of it keeps it at its end.
    click(QStringLiteral("btnNewField"));
    auto *name = control<QLineEdit>(QStringLiteral("Text1(0)"));
    QCOMPARE(name->text(), QStringLiteral(" "));
    // With the cursor at 0 the typed letters land before the blank, which gives "Author ". Unlike
    // the table name above, a field name keeps its blank.
    name->setCursorPosition(0);
    QTest::keyClicks(name, QStringLiteral("Author"));
    auto *types = control<QComboBox>(QStringLiteral("cmbFieldType"));
    types->setCurrentIndex(types->findText(QStringLiteral("Text")));
    emit types->activated(types->currentIndex());
    click(QStringLiteral("btnWriteChangesToFile"));
    // A size that is no number is written but refused by the engine.
    writeField(QStringLiteral("Pages"), QStringLiteral("Text"), QStringLiteral("many"));
    // One message for two fields: only the second was refused.
    QCOMPARE(m_fixture->services.messageTitles(), QStringList { QStringLiteral("Write changes") });
    QVERIFY(control(QStringLiteral("btnWriteChangesToFile"))->isEnabled());

    // The heading line is written once for both fields, with Append because the table already
    // exists. The refused field stays in the record.
    QCOMPARE(contentOf(updateFile()),
             QByteArray("\"Shop.mdb\",\"Notes\",\"Append\"\r\n"
                        "\"Author \",\"Text\",\"50\"\r\n"
                        "\"Pages\",\"Text\",\"many\"\r\n"));
    QCOMPARE(columnsOf(QStringLiteral("Notes")),
             QStringList({ "Id:Long", "Body:Memo", "Author :Text" }));
    // Only the field that was really added is listed.
    QCOMPARE(control<QListWidget>(QStringLiteral("List2(1)"))->count(), 1);
}

void TestRecorder::accessFilesAreOnlyRecorded()
{
    const QString access = m_folder.filePath(QStringLiteral("Jet.mdb"));
    QFile::remove(access);
    // Works on a copy, so the shared test data stays as it is. QFile::copy() does not overwrite,
    // hence the removal before it.
    QVERIFY(QFile::copy(QStringLiteral(CODEWORK_TEST_DATA "/access/testV1997.mdb"), access));
    const QByteArray before = contentOf(access);
    openFile(access, QStringLiteral("Table1"));
    writeField(QStringLiteral("Extra"), QStringLiteral("Long"));
    QCOMPARE(m_fixture->services.messageTitles(), QStringList { QStringLiteral("Write changes") });
    // Information and not a warning: recording without changing the file is the expected outcome
    // here.
    QCOMPARE(m_fixture->services.messages.first().icon, QMessageBox::Information);
    QVERIFY(m_fixture->services.messages.first().text.contains(QStringLiteral("Access file")));
    QCOMPARE(contentOf(updateFile()),
             QByteArray("\"Jet.mdb\",\"Table1\",\"Append\"\r\n\"Extra\",\"Long\",\"0\"\r\n"));
    // Compares the whole file byte by byte, so any write to it would show.
    QCOMPARE(contentOf(access), before);
}

void TestRecorder::newFieldWithoutATableIsRefused()
{
    click(QStringLiteral("btnNewField"));
    QCOMPARE(m_fixture->services.messageTitles(), QStringList { QStringLiteral("New Field") });
    // The refusal comes before anything is recorded.
    QVERIFY(!QFileInfo::exists(updateFile()));
    click(QStringLiteral("btnNewRecordset"));
    // Ending at once, with no name and no fields, brings up a message of its own.
    click(QStringLiteral("btnEndRecordset"));
    QCOMPARE(m_fixture->services.messageTitles().last(), QStringLiteral("End Recordset"));
}

void TestRecorder::closingHandsOverANamedTable()
{
    openFile(m_database);
    click(QStringLiteral("btnNewRecordset"));
    control<QLineEdit>(QStringLiteral("Text1(0)"))->setText(QStringLiteral("Later"));
    click(QStringLiteral("btnWriteChangesToFile"));
    writeField(QStringLiteral("Note"), QStringLiteral("Memo"));
    m_fixture->main->close();
    // Destroys the main window before the database is read. m_window must not be used after this.
    m_fixture->main.reset();
    // The table was made although btnEndRecordset was never clicked; closing did its work.
    QCOMPARE(columnsOf(QStringLiteral("Later")), QStringList { QStringLiteral("Note:Memo") });
    QCOMPARE(contentOf(updateFile()),
             QByteArray("\"Shop.mdb\",\"Later\",\"New\"\r\n\"Note\",\"Memo\",\"0\"\r\n"));
}

void TestRecorder::updateFileLiesBesideTheDatabase_data()
{
    // Each row runs the test once: true records a new table, false adds a field to Notes.
    QTest::addColumn<bool>("newTable");
    QTest::newRow("a new table") << true;
    QTest::newRow("a field for the open table") << false;
}

void TestRecorder::updateFileLiesBesideTheDatabase()
{
    QFETCH(bool, newTable);
    // An installed program runs in a folder of its own, often one it cannot write ("/").
    QTemporaryDir elsewhere;
    QVERIFY(QDir::setCurrent(elsewhere.path()));
    if (newTable) {
        openFile(m_database);
        click(QStringLiteral("btnNewRecordset"));
        control<QLineEdit>(QStringLiteral("Text1(0)"))->setText(QStringLiteral("Orders"));
        click(QStringLiteral("btnWriteChangesToFile"));
    } else {
        openFile(m_database, QStringLiteral("Notes"));
    }
    // In the new-table case btnEndRecordset is not clicked, so the record must already be on disk
    // after each write.
    writeField(QStringLiteral("Amount"), QStringLiteral("Long"));
    // value(0) gives an empty message when the list is empty, where first() would need an entry.
    QVERIFY2(m_fixture->services.messages.isEmpty(),
             qPrintable(m_fixture->services.messages.value(0).text));
    // Nothing may be left in the current folder, not even an empty file.
    QVERIFY(QDir(elsewhere.path()).isEmpty());
    QVERIFY(contentOf(updateFile()).contains("\"Amount\",\"Long\",\"0\"\r\n"));
    // The status line says where the record is kept.
    QCOMPARE(m_fixture->services.lastStatus(),
             QStringLiteral("The changes are recorded in %1.")
                 .arg(QDir::toNativeSeparators(updateFile())));
}

QTEST_MAIN(TestRecorder)
#include "tst_recorder.moc"
