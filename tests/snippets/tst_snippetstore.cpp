/*
 * Runs SnippetStore against a temporary database that the tests fill with SQL of their own, then
 * checks what the store reads, writes or refuses. The arranging and most of the checks go through
 * TempDatabase, while the code under test opens the same file through its own data::Database
 * connection, so a test sees what really reached the file. init makes a new database with both
 * snippet tables emptied before each test function and each of its data rows. A test with several
 * cases takes them from the _data function beside it, whose columns it fetches by name.
 */
#include "TempDatabase.h"

#include "data/Database.h"
#include "data/EngineError.h"
#include "data/RecordsetTableModel.h"
#include "snippets/SnippetStore.h"

#include <QFile>
#include <QTest>

// The snippet library's store against rows arranged in the file with SQL of its own: which
// snippets a type's source reads, the code types in their key's order, a new snippet written by
// position, and a code type's rename and delete as the code type grid makes them, checked in
// the file.
class TestSnippetStore : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void aMissingFileIsNotMade();
    void snippetsOfAType_data();
    void snippetsOfAType();
    void codeTypesInTheOrderOfTheirKey();
    void aNewSnippetIsWrittenByPosition();
    void aRenameCarriesToTheSnippetsInOneTransaction_data();
    void aRenameCarriesToTheSnippetsInOneTransaction();
    void aTypeInUseIsKeptAndNothingIsWritten_data();
    void aTypeInUseIsKeptAndNothingIsWritten();

private:
    void addSnippets(const QStringList &typeAndTitles) const;
    QStringList stored(const QString &sql) const;
    std::unique_ptr<TempDatabase> m_database;
};

void TestSnippetStore::init()
{
    // The new database is built before the assignment destroys the previous one, so for a moment
    // both exist.
    m_database = std::make_unique<TempDatabase>();
    // The tests compare whole lists, so a row that a new database starts with would upset them.
    m_database->exec(QStringLiteral("DELETE FROM CodeSnippet"));
    m_database->exec(QStringLiteral("DELETE FROM CodeType"));
}

// Pairs of type and title, one snippet each, in the order given.
void TestSnippetStore::addSnippets(const QStringList &typeAndTitles) const
{
    // A type left over without a title is skipped: with seven entries `at` takes 0, 2 and 4, and
    // the seventh entry is ignored.
    for (qsizetype at = 0; at + 1 < typeAndTitles.size(); at += 2) {
        // Both texts go into one arg call, which replaces the markers in a single pass, so a type
        // holding "%1" is not filled in by the title.
        m_database->exec(QStringLiteral("INSERT INTO CodeSnippet (CodeType, CodeText) VALUES "
                                        "(%1, %2)")
                             .arg(TempDatabase::literal(typeAndTitles[at]),
                                  TempDatabase::literal(typeAndTitles[at + 1])));
    }
}

// The column `value` of every row the query reads, as texts, read outside the program's code.
QStringList TestSnippetStore::stored(const QString &sql) const
{
    const QString joined
        = m_database
              ->scalar(m_database->joinedSql(QStringLiteral("value"), QStringLiteral("|"), sql))
              .toString();
    // Splitting an empty text would give one empty entry rather than none. The values themselves
    // must not contain "|", and a single empty value reads the same as no rows.
    return joined.isEmpty() ? QStringList {} : joined.split(u'|');
}

void TestSnippetStore::aMissingFileIsNotMade()
{
    const QString missing = m_database->folder() + QStringLiteral("/Other.mdb");
    QVERIFY_THROWS_EXCEPTION(data::EngineError, SnippetStore store(missing));
    // The exception alone does not show that no empty file was left behind on the way to it.
    QVERIFY(!QFile::exists(missing));
}

void TestSnippetStore::snippetsOfAType_data()
{
    QTest::addColumn<QStringList>("rows"); // type, title, type, title, …
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QStringList>("titles"); // of the rows read, in their order

    // Three spellings name the type C++ once the blanks are dropped, while "c++" differs in case:
    // asking for "C++" gives a, c and e, and passes over b and d.
    const QStringList mixed { " C++ ", "a", "SQL", "b", "C++", "c", "c++", "d", "C++  ", "e" };
    QTest::newRow("blanks around either name aside")
        << mixed << QStringLiteral("C++") << QStringList { "a", "c", "e" };
    QTest::newRow("the asked name's blanks aside as well")
        << mixed << QStringLiteral("  C++") << QStringList { "a", "c", "e" };
    QTest::newRow("case tells types apart")
        << mixed << QStringLiteral("c++") << QStringList { "d" };
    QTest::newRow("quotes, % and _ compare as text")
        << QStringList { "O'Neil's \"C\"", "a", "O%", "b", "O_", "c" }
        << QStringLiteral("O'Neil's \"C\"") << QStringList { "a" };
    // Taken as a LIKE pattern, "O%" would match "O'Neil's" too and give a as well as b.
    QTest::newRow("a pattern sign is no pattern") << QStringList { "O'Neil's", "a", "O%", "b" }
                                                  << QStringLiteral("O%") << QStringList { "b" };
    // Pasted into a condition with its quotes left as they are, this text would hold for every
    // row, so an empty list shows that it was compared as one value.
    QTest::newRow("a name that reads as SQL finds nothing")
        << mixed << QStringLiteral("x' OR '1'='1") << QStringList {};
}

void TestSnippetStore::snippetsOfAType()
{
    QFETCH(QStringList, rows);
    QFETCH(QString, asked);
    QFETCH(QStringList, titles);
    addSnippets(rows);

    const SnippetStore store(m_database->file());
    auto database = data::Database::OpenDatabase(m_database->file());
    // The store only supplies the source; the rows come from a recordset opened on it, over a
    // connection the store does not share with the test.
    auto read = database->OpenRecordset(store.snippetsOf(asked));
    QStringList listed;
    for (int row = 0; row < read->rowCount(); ++row) {
        listed.append(
            read->valueAt(row, read->fieldPosition(QStringLiteral("CodeText"))).toString());
    }
    QCOMPARE(listed, titles);
}

void TestSnippetStore::codeTypesInTheOrderOfTheirKey()
{
    // Inserted out of order, so that the order of insertion cannot pass for the order of the key.
    for (const char *type : { "SQL", "C++", "Visual Basic", "Ada" }) {
        // The INSERT names no columns and gives one value, so it relies on CodeType having a
        // single column.
        m_database->exec(QStringLiteral("INSERT INTO CodeType VALUES (%1)")
                             .arg(TempDatabase::literal(QString::fromLatin1(type))));
    }
    SnippetStore store(m_database->file());
    QStringList names;
    for (const CodeType &type : store.codeTypes()) {
        names.append(type.name);
    }
    QCOMPARE(names, QStringList({ "Ada", "C++", "SQL", "Visual Basic" }));

    // Read anew each time: a type added since is listed in its place.
    m_database->exec(QStringLiteral("INSERT INTO CodeType VALUES ('Basic')"));
    // The same store object is asked again; a list kept from the first call would lack "Basic"
    // between "Ada" and "C++".
    names.clear();
    for (const CodeType &type : store.codeTypes()) {
        names.append(type.name);
    }
    QCOMPARE(names, QStringList({ "Ada", "Basic", "C++", "SQL", "Visual Basic" }));
}

void TestSnippetStore::aNewSnippetIsWrittenByPosition()
{
    // A file of the older program names the columns otherwise; their order is what counts.
    m_database->exec(QStringLiteral("ALTER TABLE CodeSnippet RENAME COLUMN CodeType TO Kind"));
    // Both renames are made before the program's connection opens, so a lookup by the usual column
    // names would find nothing in the recordset.
    m_database->exec(QStringLiteral("ALTER TABLE CodeSnippet RENAME COLUMN CodeText TO Heading"));
    auto database = data::Database::OpenDatabase(m_database->file());
    auto library = database->OpenRecordset(SnippetStore::allSnippets());
    library->AddNew();
    // No separate update call follows, and the check below reads the file, so writeNew itself has
    // to save the row that AddNew began.
    SnippetStore::writeNew(*library,
                           { QStringLiteral("C++"), QStringLiteral("Zip a folder"),
                             QStringLiteral("Ann"), QStringLiteral("zip -r") });
    // Of the four values only the first two, type and title, are compared.
    QCOMPARE(stored(QStringLiteral("SELECT Kind || '/' || Heading AS value FROM CodeSnippet")),
             QStringList { "C++/Zip a folder" });
}

void TestSnippetStore::aRenameCarriesToTheSnippetsInOneTransaction_data()
{
    QTest::addColumn<bool>("snippetWriteRefused");
    QTest::addColumn<QStringList>("types"); // after the rename
    QTest::addColumn<QStringList>("snippetTypes"); // by title

    // The snippets a to d start as " C++ ", "SQL", "C++" and "c++": a and c become "Rust", losing
    // their blanks, and d stays because its case differs.
    QTest::newRow("the type and its snippets, blanks around aside")
        << false << QStringList { "Rust", "SQL" } << QStringList { "Rust", "SQL", "Rust", "c++" };
    QTest::newRow("a refused snippet write keeps the type's old name too")
        << true << QStringList { "C++", "SQL" } << QStringList { " C++ ", "SQL", "C++", "c++" };
}

void TestSnippetStore::aRenameCarriesToTheSnippetsInOneTransaction()
{
    QFETCH(bool, snippetWriteRefused);
    QFETCH(QStringList, types);
    QFETCH(QStringList, snippetTypes);
    m_database->exec(QStringLiteral("INSERT INTO CodeType VALUES ('C++'), ('SQL')"));
    addSnippets({ " C++ ", "a", "SQL", "b", "C++", "c", "c++", "d" });
    if (snippetWriteRefused) {
        // Only updates of CodeSnippet are refused. If the two writes were independent, the type
        // could be renamed while its snippets kept the old name.
        m_database->refuseRows(QStringLiteral("CodeSnippet"), QStringLiteral("UPDATE"),
                               QStringLiteral("true"), QStringLiteral("the disk is full"));
    }

    // As the code type grid renames a type: the row's edit, with the store's companion write.
    auto database = data::Database::OpenDatabase(m_database->file());
    auto codeTypes = database->OpenRecordset(QStringLiteral("CodeType"));
    data::RecordsetTableModel grid;
    grid.setCompanionWrite(&SnippetStore::carryRename);
    grid.setRecordset(codeTypes.get());
    int row = 0;
    // The grid's row order is not assumed. When no row holds "C++", the QVERIFY inside the loop
    // ends the test instead of reading past the last row.
    while (grid.data(grid.index(row, 0)).toString() != u"C++") {
        QVERIFY(++row < grid.rowCount());
    }
    QVERIFY(grid.setData(grid.index(row, 0), QStringLiteral("Rust")));
    // setData leaves the edit pending; the commit writes it together with the companion write, and
    // returns false when either is refused.
    QCOMPARE(grid.commitPendingRow(), !snippetWriteRefused);

    QCOMPARE(stored(QStringLiteral("SELECT CodeType AS value FROM CodeType ORDER BY CodeType")),
             types);
    // Ordering by title keeps each snippet at its place in the expected list, whatever its type
    // has become.
    QCOMPARE(stored(QStringLiteral("SELECT CodeType AS value FROM CodeSnippet ORDER BY CodeText")),
             snippetTypes);
}

void TestSnippetStore::aTypeInUseIsKeptAndNothingIsWritten_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("refusal"); // a part of it; empty: none

    QTest::newRow("no snippet uses it") << QStringLiteral("Ada") << QString();
    QTest::newRow("one snippet") << QStringLiteral(
        "SQL") << QStringLiteral("'SQL' was not deleted: 1 snippet still uses it");
    // " C++ " and "C++" count together, which makes 2; "c++" is left out and has a row of its own
    // below.
    QTest::newRow("several, blanks around aside")
        << QStringLiteral("C++")
        << QStringLiteral("'C++' was not deleted: 2 snippets still use it");
    QTest::newRow("case tells types apart")
        << QStringLiteral("c++") << QStringLiteral("1 snippet still uses it");
}

void TestSnippetStore::aTypeInUseIsKeptAndNothingIsWritten()
{
    QFETCH(QString, type);
    QFETCH(QString, refusal);
    m_database->exec(QStringLiteral("INSERT INTO CodeType VALUES ('Ada'), ('C++'), ('SQL')"));
    addSnippets({ " C++ ", "a", "SQL", "b", "C++", "c", "c++", "d" });
    // Taken after the rows are arranged, so that any later difference comes from the call under
    // test.
    const QByteArray before = m_database->digest();

    auto database = data::Database::OpenDatabase(m_database->file());
    const QString said = SnippetStore::refusalToDelete(*database->connection(), type);
    // Closed before the second digest, so that nothing the connection does on closing escapes the
    // comparison.
    database->Close();
    if (refusal.isEmpty()) {
        QVERIFY2(said.isEmpty(), qPrintable(said));
    } else {
        QVERIFY2(said.contains(refusal), qPrintable(said));
    }
    QCOMPARE(m_database->digest(), before);
}

// Runs without a GUI application, so no display is needed. The moc output is included below
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestSnippetStore)
#include "tst_snippetstore.moc"
