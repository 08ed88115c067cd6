/*
 * TableCatalogue is checked against independent witnesses: for Access files the listings of
 * mdbtools' command-line programs, for SQLite a table made on the spot. The other tests feed it
 * damaged files, or put a shell script in place of the program that reads Access files, and expect
 * an EngineError with a usable sentence. The path of that reader is a setting shared by the whole
 * process, so a test that changes it has to put it back before any check that can end the test.
 * Files are damaged only as copies in a temporary folder.
 */
#include "data/Database.h"
#include "data/EngineError.h"
#include "data/TableCatalogue.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using data::CatalogueField;
using data::EngineError;
using data::TableCatalogue;

namespace {

const QString accessFolder = QStringLiteral(CODEWORK_TEST_DATA "/access");

// Returns standard output only; notes on standard error and the exit code are dropped. A program
// that cannot be started yields an empty string, which the callers see as an empty listing.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The type codes of the names mdbtools' schema listing gives its columns.
int codeOfListedType(const QString &listed)
{
    static const QList<std::pair<QString, int>> codes = {
        { QStringLiteral("Boolean"), 1 },         { QStringLiteral("Byte"), 2 },
        { QStringLiteral("Long Integer"), 4 },    { QStringLiteral("Integer"), 3 },
        { QStringLiteral("Currency"), 5 },        { QStringLiteral("Single"), 6 },
        { QStringLiteral("Double"), 7 },          { QStringLiteral("DateTime"), 8 },
        { QStringLiteral("Text"), 10 },           { QStringLiteral("OLE"), 11 },
        { QStringLiteral("Memo/Hyperlink"), 12 }, { QStringLiteral("Replication ID"), 15 },
        { QStringLiteral("Numeric"), 16 },
    };
    for (const auto &[name, code] : codes) {
        // Compared by beginning because a listed type can carry its size: "Text (50)" gives 10. No
        // name in the list begins with another, so the order of the entries does not matter. An
        // unknown type gives -1, so that it shows up as a difference in the comparison.
        if (listed.startsWith(name)) {
            return code;
        }
    }
    return -1;
}

// The fields of each table as `mdb-schema FILE access` lists them.
QHash<QString, QList<CatalogueField>> listedSchema(const QString &file)
{
    QHash<QString, QList<CatalogueField>> tables;
    // The table whose fields are being read. It stays empty until the first CREATE TABLE line, and
    // field lines are ignored until then.
    QString table;
    static const QRegularExpression tableLine(QStringLiteral("^CREATE TABLE \\[(.*)\\]$"));
    // The type is matched as briefly as possible so that the closing comma and space stay out of
    // it: a tab, "[Name]", more tabs and "Text (50), " give Name and "Text (50)".
    static const QRegularExpression fieldLine(QStringLiteral("^\\t\\[(.*)\\]\\t+(.*?),? ?$"));
    static const QRegularExpression textSize(QStringLiteral("^Text \\((\\d+)\\)"));
    for (const QString &line :
         run(QStringLiteral("mdb-schema"), { file, QStringLiteral("access") }).split(u'\n')) {
        if (const auto match = tableLine.match(line); match.hasMatch()) {
            table = match.captured(1);
            tables.insert(table, {});
        } else if (const auto field = fieldLine.match(line); field.hasMatch() && !table.isEmpty()) {
            const QString type = field.captured(2);
            const auto size = textSize.match(type);
            // A size is taken from text columns only, 50 from "Text (50)". For the others -1
            // stands for a size not listed, and the comparison passes over it.
            tables[table].append({ field.captured(1), codeOfListedType(type),
                                   size.hasMatch() ? size.captured(1).toInt() : -1 });
        }
    }
    return tables;
}

// The file is closed when the function returns, so the content is written out before the path is
// opened or, for a script, run. It is not executable yet; tests that need a program set the
// permissions themselves.
QString copyOf(const QTemporaryDir &folder, const QString &name, const QByteArray &content)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
    return path;
}

// Reads the whole file into memory, so that a test can damage the bytes and write them elsewhere
// while the test data stays as it is.
QByteArray accessBytes(const QString &name)
{
    QFile file(QDir(accessFolder).filePath(name));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

} // namespace

class TestTableCatalogue : public QObject
{
    Q_OBJECT
private slots:
    void accessFilesListWhatMdbtoolsLists_data();
    void accessFilesListWhatMdbtoolsLists();
    void accessRowsAreRead();
    void sqliteTablesWithoutSystemObjects();
    void filesThatCannotBeRead_data();
    void filesThatCannotBeRead();
    void aCrashingReaderIsAFileThatCannotBeRead();
    void readerRefusesADamagedColumnCount_data();
    void readerRefusesADamagedColumnCount();
    void readersThatMisbehaveAreStopped_data();
    void readersThatMisbehaveAreStopped();
};

void TestTableCatalogue::accessFilesListWhatMdbtoolsLists_data()
{
    QTest::addColumn<QString>("file");
    const QStringList files
        = QDir(accessFolder).entryList({ QStringLiteral("*.mdb") }, QDir::Files);
    // Without a lower limit, a missing or empty folder would leave the test with no rows and
    // nothing compared.
    QVERIFY(files.size() >= 6);
    for (const QString &name : files) {
        QTest::newRow(qPrintable(name)) << QDir(accessFolder).filePath(name);
    }
}

void TestTableCatalogue::accessFilesListWhatMdbtoolsLists()
{
    QFETCH(QString, file);
    if (QStandardPaths::findExecutable(QStringLiteral("mdb-tables")).isEmpty()) {
        QSKIP("mdbtools' command-line programs are not installed (scripts/setup installs them)");
    }
    const auto catalogue = TableCatalogue::open(file);
    QCOMPARE(catalogue->kind(), TableCatalogue::Kind::Access);
    // The option -1 puts each table on a line of its own, and the empty part after the last line
    // end is skipped. The lists are compared as they stand, so the order of the tables counts too.
    const QStringList listed = run(QStringLiteral("mdb-tables"), { QStringLiteral("-1"), file })
                                   .split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(catalogue->tableNames(), listed);

    const auto schema = listedSchema(file);
    for (const QString &table : listed) {
        const QList<CatalogueField> fields = catalogue->fields(table);
        // A table missing from the schema listing gives an empty list here, and the size check
        // below then fails before any field is indexed.
        const QList<CatalogueField> expected = schema.value(table);
        QCOMPARE(fields.size(), expected.size());
        for (qsizetype i = 0; i < fields.size(); ++i) {
            QCOMPARE(fields[i].name, expected[i].name);
            QCOMPARE(fields[i].typeCode, expected[i].typeCode);
            if (expected[i].size >= 0) {
                QCOMPARE(fields[i].size, expected[i].size);
            }
        }
    }
}

void TestTableCatalogue::accessRowsAreRead()
{
    const QString file = QDir(accessFolder).filePath(QStringLiteral("testV1997.mdb"));
    const auto catalogue = TableCatalogue::open(file);
    const QList<QVariantList> rows = catalogue->rows(QStringLiteral("Table1"));
    // With -H the export has no heading line, so each row of the table is one line and the two
    // counts can be compared.
    const QStringList exported = run(QStringLiteral("mdb-export"),
                                     { QStringLiteral("-H"), file, QStringLiteral("Table1") })
                                     .split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(rows.size(), exported.size());
    // Two empty results would also agree in number, and first() below needs a row.
    QVERIFY(!rows.isEmpty());
    QCOMPARE(rows.first().size(), catalogue->fields(QStringLiteral("Table1")).size());
    // The first column is text: the export shows it quoted at the start of the line.
    QVERIFY(exported.first().startsWith(u'"' + rows.first().first().toString() + u'"'));
    QVERIFY_THROWS_EXCEPTION(EngineError, catalogue->rows(QStringLiteral("NoSuchTable")));
}

void TestTableCatalogue::sqliteTablesWithoutSystemObjects()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Plain.mdb"));
    {
        // The inner block ends before the catalogue opens the file, so the writing side has let go
        // of it by then. The file is called .mdb although SQLite writes it: the kind is told from
        // the content, not from the name.
        auto database = data::Database::CreateDatabase(file);
        database->execute(QStringLiteral("CREATE TABLE Orders (Id INTEGER PRIMARY KEY "
                                         "AUTOINCREMENT, Name VARCHAR(40), Note MEMO)"));
        database->execute(QStringLiteral("INSERT INTO Orders (Name) VALUES ('one')"));
    }
    const auto catalogue = TableCatalogue::open(file);
    QCOMPARE(catalogue->kind(), TableCatalogue::Kind::Sqlite);
    // The counter's sqlite_sequence is the engine's own table.
    QCOMPARE(catalogue->tableNames(), QStringList { QStringLiteral("Orders") });
    const QList<CatalogueField> fields = catalogue->fields(QStringLiteral("Orders"));
    QCOMPARE(fields.size(), 3);
    QCOMPARE(fields[1].name, QStringLiteral("Name"));
    // The declared types come back as Access type codes: VARCHAR(40) as 10 with size 40, MEMO as
    // 12 with size 0.
    QCOMPARE(fields[1].typeCode, 10);
    QCOMPARE(fields[1].size, 40);
    QCOMPARE(fields[2].typeCode, 12);
    QCOMPARE(fields[2].size, 0);
    QCOMPARE(catalogue->rows(QStringLiteral("Orders")).size(), 1);
}

void TestTableCatalogue::filesThatCannotBeRead_data()
{
    QTest::addColumn<QByteArray>("content");
    const QByteArray access = accessBytes(QStringLiteral("testV2000.mdb"));
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("text") << QByteArray("just some text, no database at all\n");
    // The length 16 keeps the zero byte that ends SQLite's signature. The file passes for SQLite
    // at first sight and fails only when what follows is read.
    QTest::newRow("sqlite header, garbage after")
        << QByteArray("SQLite format 3\0", 16) + QByteArray(4096, '\x5a');
    QTest::newRow("access truncated to one page") << access.left(4096);
    QByteArray scrambled = access;
    // The first page is left whole so that the file still looks like an Access file. As 7 does not
    // divide 4096, the damage falls on different places in each page: at offset 0 in the second
    // page, at offset 6 in the third.
    for (qsizetype i = 4096; i < scrambled.size(); i += 7) {
        scrambled[i] = char(0xff);
    }
    QTest::newRow("access pages scrambled") << scrambled;
}

void TestTableCatalogue::filesThatCannotBeRead()
{
    QFETCH(QByteArray, content);
    QTemporaryDir folder;
    const QString file = copyOf(folder, QStringLiteral("Broken.mdb"), content);
    // Either outcome passes: the catalogue opens and lists what it can, or an EngineError names
    // the file. A crash or an exception of another type fails the test.
    try {
        const auto catalogue = TableCatalogue::open(file);
        // A damaged file may still show some tables; reading every table must not take the
        // program down either.
        for (const QString &table : catalogue->tableNames()) {
            catalogue->fields(table);
        }
    } catch (const EngineError &error) {
        QVERIFY(error.description().contains(QDir::toNativeSeparators(file)));
        // One sentence for the box, without the reading library's own notes.
        QVERIFY2(!error.description().contains(u'\n'), qPrintable(error.description()));
    }
}

void TestTableCatalogue::aCrashingReaderIsAFileThatCannotBeRead()
{
    // A reader that dies as libmdb does on some damaged files.
    QTemporaryDir folder;
    // In the shell $$ is its own process number, so the script ends itself with a segmentation
    // fault and leaves neither an exit code nor output.
    const QString reader
        = copyOf(folder, QStringLiteral("crashing-reader"), "#!/bin/sh\nkill -SEGV $$\n");
    QFile::setPermissions(reader, QFile::ReadOwner | QFile::ExeOwner);
    const QString previous = data::accessReaderProgram();
    data::setAccessReaderProgram(reader);
    const QString file = QDir(accessFolder).filePath(QStringLiteral("testV2000.mdb"));
    try {
        TableCatalogue::open(file);
        // Put back before QFAIL, which returns at once; later tests would otherwise run the
        // crashing script. The catch branch does the same before its check.
        data::setAccessReaderProgram(previous);
        QFAIL("opened");
    } catch (const EngineError &error) {
        data::setAccessReaderProgram(previous);
        QVERIFY2(error.description().contains(QStringLiteral("damaged")),
                 qPrintable(error.description()));
    }
}

void TestTableCatalogue::readerRefusesADamagedColumnCount_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pageSize");
    QTest::addColumn<int>("columnCountAt"); // in a table definition page
    QTest::newRow("Jet 3") << QStringLiteral("testV1997.mdb") << 2048 << 25;
    QTest::newRow("Jet 4") << QStringLiteral("testV2000.mdb") << 4096 << 45;
}

// Every table definition but the catalogue's (page 2) claims 65535 columns: libmdb reads the
// definitions until a page is missing and gives up on the columns. The reader says so instead
// of reading the columns it does not have.
void TestTableCatalogue::readerRefusesADamagedColumnCount()
{
    QFETCH(QString, name);
    QFETCH(int, pageSize);
    QFETCH(int, columnCountAt);
    QByteArray content = accessBytes(name);
    // Starts behind the catalogue's definition at page 2, which must stay readable for the tables
    // to be found at all. The division drops an incomplete last page, so the offsets stay inside
    // the content.
    for (qsizetype page = 3; page < content.size() / pageSize; ++page) {
        const qsizetype start = page * pageSize;
        if (content.at(start) == 0x02 && content.at(start + 1) == 0x01) {
            // Two bytes of 0xff make 65535 in either byte order. In the Jet 4 file, page 3 starts
            // at 3 * 4096 = 12288, so bytes 12333 and 12334 would be set.
            content[start + columnCountAt] = char(0xff);
            content[start + columnCountAt + 1] = char(0xff);
        }
    }
    QTemporaryDir folder;
    const QString file = copyOf(folder, QStringLiteral("Columns.mdb"), content);
    QProcess reader;
    // The reader is run directly because its exit code and its own words can be seen only here. A
    // normal exit with code 2 shows that it stopped by itself and did not crash.
    reader.start(data::accessReaderProgram(), { file, QStringLiteral("--all-values") });
    QVERIFY(reader.waitForFinished());
    QCOMPARE(reader.exitStatus(), QProcess::NormalExit);
    QCOMPARE(reader.exitCode(), 2);
    // Only the end is compared, since the library may have written notes of its own before it.
    QVERIFY(reader.readAllStandardError().endsWith("A table definition of the file cannot be "
                                                   "read.\n"));
    QVERIFY_THROWS_EXCEPTION(EngineError, TableCatalogue::open(file));
}

// Each row gives a script to run as the reader and words the error must contain. The first two
// never end by themselves. The third ends well with a complete, empty catalogue, so only its notes
// betray the damage; its numbers agree, as page 14 of 4096 bytes starts at 57344. Of its two notes
// the error quotes the first.
void TestTableCatalogue::readersThatMisbehaveAreStopped_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QString>("told");
    // libmdb on a damaged file: a warning for each value it cannot make sense of, without end.
    QTest::newRow("notes without end")
        << QByteArray("#!/bin/sh\nwhile :; do echo 'Warning: mdb_col_to_string called on "
                      "unsupported data type 0.' >&2; done\n")
        << QStringLiteral("round in circles");
    // exec puts yes in the place of the shell, so stopping the process that was started stops the
    // writer too. Without it the shell could be stopped while yes ran on.
    QTest::newRow("output without end")
        << QByteArray("#!/bin/sh\nexec yes '[1,'\n") << QStringLiteral("round in circles");
    // libmdb goes past a page it cannot read as though it held nothing: a file cut at a page
    // boundary lists fewer tables or rows and ends well.
    QTest::newRow("a page warning beside a whole catalogue")
        << QByteArray("#!/bin/sh\necho '{\"tables\":[]}'\necho 'offset 57344 is beyond EOF' "
                      ">&2\necho 'error: reading page 14 failed.' >&2\n")
        << QStringLiteral("parts of it cannot be read (the reader reports \"offset 57344 is "
                          "beyond EOF\")");
}

void TestTableCatalogue::readersThatMisbehaveAreStopped()
{
    QFETCH(QByteArray, script);
    QFETCH(QString, told);
    QTemporaryDir folder;
    const QString reader = copyOf(folder, QStringLiteral("reader"), script);
    QFile::setPermissions(reader, QFile::ReadOwner | QFile::ExeOwner);
    const QString previous = data::accessReaderProgram();
    data::setAccessReaderProgram(reader);
    const QString file = QDir(accessFolder).filePath(QStringLiteral("testV2000.mdb"));
    // Stays empty if the file opens without an error, and the first check below then fails.
    // Keeping the text until after the catch lets the reader be put back in one place, before any
    // check.
    QString description;
    try {
        TableCatalogue::open(file);
    } catch (const EngineError &error) {
        description = error.description();
    }
    data::setAccessReaderProgram(previous);
    QVERIFY2(description.contains(QStringLiteral("is damaged")), qPrintable(description));
    QVERIFY2(description.contains(told), qPrintable(description));
}

QTEST_GUILESS_MAIN(TestTableCatalogue)
#include "tst_tablecatalogue.moc"
