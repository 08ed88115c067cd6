/*
 * Reads the source files of windows as plain text and reports SQL words in string literals and the
 * name OpenDatabase in code. partsOf separates a source into its literals and its remaining code,
 * and findingsIn searches each part with its own pattern. The first test proves this scanner on
 * small samples with a known number of findings; the second runs it over the listed folders. No
 * window is created, so the test runs without a GUI application.
 */
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

// A window asks its store, or a bound source over a table, and shows values: its file holds no
// SQL and opens no database. The folders listed here are those whose windows are already so;
// a folder joins the list when its store is built.
class TestWindowFiles : public QObject
{
    Q_OBJECT
private slots:
    void scannerFindsWhatItLooksFor_data();
    void scannerFindsWhatItLooksFor();
    void windowsHoldNoSqlAndOpenNoDatabase_data();
    void windowsHoldNoSqlAndOpenNoDatabase();
};

namespace {

// What a C++ source holds apart from its comments: the text of its string literals, and its
// code with comments and literals taken out.
struct SourceParts
{
    QStringList literals;
    QString code;
};

// Walks the source once, with at as the index of the next unread character. Comments are
// recognised before quotes, so an apostrophe in a comment opens no literal; a literal is consumed
// whole, so two slashes inside it start no comment.
SourceParts partsOf(const QString &source)
{
    SourceParts parts;
    const qsizetype size = source.size();
    qsizetype at = 0;
    while (at < size) {
        const QChar character = source[at];
        // At the last character a null character serves as the next one, which keeps the lookahead
        // within the string.
        const QChar next = at + 1 < size ? source[at + 1] : QChar();
        if (character == u'/' && next == u'/') {
            // The line break is left for the next round and goes into the code. A comment on the
            // last line may have none; indexOf then gives -1 and the scan ends.
            at = source.indexOf(u'\n', at);
            at = at < 0 ? size : at;
        } else if (character == u'/' && next == u'*') {
            const qsizetype end = source.indexOf(QStringLiteral("*/"), at + 2);
            at = end < 0 ? size : end + 2;
        } else if (character == u'R' && next == u'"'
                   && (at == 0 || !(source[at - 1].isLetterOrNumber() || source[at - 1] == u'_'))) {
            // A raw literal: R"delimiter( … )delimiter".
            const qsizetype open = source.indexOf(u'(', at + 2);
            if (open < 0) {
                break;
            }
            // The delimiter lies between the quote and the parenthesis: for R"sql(UPDATE T)sql" it
            // is sql, and the literal ends at )sql" only. Quotes, parentheses and backslashes
            // before that belong to the text.
            const QString closing = u')' + source.mid(at + 2, open - at - 2) + u'"';
            const qsizetype end = source.indexOf(closing, open + 1);
            // When the closing mark is not found, the text runs to the end of the source.
            parts.literals.append(source.mid(open + 1, (end < 0 ? size : end) - open - 1));
            at = end < 0 ? size : end + closing.size();
            parts.code += u' ';
        } else if (character == u'"' || character == u'\'') {
            QString text;
            ++at;
            // A literal ends at the kind of quote that opened it, so an apostrophe may stand
            // inside double quotes. Stopping at the line break keeps an unpaired quote from
            // swallowing the lines below.
            while (at < size && source[at] != character && source[at] != u'\n') {
                // The character after a backslash is taken along without being compared with the
                // quote, so "say \"hi\" and SELECT" stays one literal.
                if (source[at] == u'\\' && at + 1 < size) {
                    text += source[at + 1];
                    at += 2;
                } else {
                    text += source[at++];
                }
            }
            // Steps over the closing quote. At the end of the source this leaves at one beyond the
            // size, which the loop condition allows for.
            ++at;
            // Character literals are dropped, but like strings they leave a space in the code, so
            // the words on either side do not run together.
            if (character == u'"') {
                parts.literals.append(text);
            }
            parts.code += u' ';
        } else {
            parts.code += character;
            ++at;
        }
    }
    return parts;
}

// What in the source is SQL or opens a database, one finding per line; empty when nothing is.
QStringList findingsIn(const QString &source)
{
    // Whole words in capitals only: "x UPDATE y" matches, while the captions "Delete" and
    // "DELETED" do not.
    static const QRegularExpression statement(
        QStringLiteral("\\b(SELECT|INSERT|UPDATE|DELETE)\\b"));
    static const QRegularExpression opening(QStringLiteral("\\bOpenDatabase\\b"));
    const SourceParts parts = partsOf(source);
    QStringList findings;
    for (const QString &literal : parts.literals) {
        // One finding for each literal, however many statement words it holds; three literals with
        // one word each give 3.
        if (literal.contains(statement)) {
            findings.append(QStringLiteral("SQL in the text \"%1\"").arg(literal));
        }
    }
    // Literals are already out of the code, so a message that mentions OpenDatabase is not
    // counted. Several calls still make one finding.
    if (parts.code.contains(opening)) {
        findings.append(QStringLiteral("a call of OpenDatabase"));
    }
    return findings;
}

} // namespace

void TestWindowFiles::scannerFindsWhatItLooksFor_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("findings");

    QTest::newRow("a query in a literal")
        << QStringLiteral("run(QStringLiteral(\"SELECT * FROM Projects\"));") << 1;
    QTest::newRow("each statement word")
        << QStringLiteral("a(\"INSERT INTO T\"); b(\"x UPDATE y\"); c(\"DELETE FROM T\");") << 3;
    QTest::newRow("a raw literal") << QStringLiteral("q(R\"sql(UPDATE T SET a = 1)sql\");") << 1;
    QTest::newRow("a quote escaped inside the literal")
        << QStringLiteral("q(\"say \\\"hi\\\" and SELECT\");") << 1;
    QTest::newRow("a call of OpenDatabase")
        << QStringLiteral("m_db = data::Database::OpenDatabase(file);") << 1;
    QTest::newRow("words in comments")
        << QStringLiteral("// SELECT the row, then OpenDatabase\n/* DELETE\nUPDATE */ x = 1;") << 0;
    // These samples keep the word boundaries honest: the underscore in UPDATE_ROW counts as part
    // of the word, and code is not searched for SQL at all.
    QTest::newRow("words in code, not in a literal")
        << QStringLiteral("void onDelete() { UPDATE_ROW(); Update(); m_btnDelete = 0; }") << 0;
    QTest::newRow("captions that say the words otherwise")
        << QStringLiteral("tr(\"Delete\"); tr(\"Selected rows\"); tr(\"DELETED\"); c = 'S';") << 0;
    QTest::newRow("a literal naming OpenDatabase is no call")
        << QStringLiteral("log(\"OpenDatabase failed\");") << 0;
}

void TestWindowFiles::scannerFindsWhatItLooksFor()
{
    QFETCH(QString, source);
    QFETCH(int, findings);
    QCOMPARE(findingsIn(source).size(), findings);
}

void TestWindowFiles::windowsHoldNoSqlAndOpenNoDatabase_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>(
        "besides"); // name patterns of the files held to it beside frm*.cpp

    QTest::newRow("time") << QStringLiteral(
        "time") << QStringList { QStringLiteral("*Tab.cpp"), QStringLiteral("HoursOverview*.cpp") };
    QTest::newRow("invoicing") << QStringLiteral("invoicing") << QStringList {};
    QTest::newRow("customers") << QStringLiteral("customers")
                               << QStringList { QStringLiteral("ListedRecords.cpp") };
    QTest::newRow("licences") << QStringLiteral("licences") << QStringList {};
    QTest::newRow("app") << QStringLiteral("app") << QStringList {};
    QTest::newRow("snippets") << QStringLiteral("snippets")
                              << QStringList { QStringLiteral("SnippetSearch.cpp") };
    QTest::newRow("settings") << QStringLiteral("settings") << QStringList {};
    QTest::newRow("notebook") << QStringLiteral("notebook")
                              << QStringList { QStringLiteral("SealedNoteBinding.cpp"),
                                               QStringLiteral("NotesBox.cpp") };
    QTest::newRow("dbtools") << QStringLiteral("dbtools") << QStringList {};
}

void TestWindowFiles::windowsHoldNoSqlAndOpenNoDatabase()
{
    QFETCH(QString, folder);
    QFETCH(QStringList, besides);
    const QDir sources(QStringLiteral(CODEWORK_SOURCE_DIR "/src/") + folder);
    // Lists the folder itself, without its subfolders.
    const QStringList files
        = sources.entryList(QStringList { QStringLiteral("frm*.cpp") } + besides, QDir::Files);
    // Without this check a renamed folder would pass, because there would be nothing to scan.
    QVERIFY2(!files.isEmpty(), qPrintable(sources.path()));
    // Findings are gathered over all files of the folder, so one run names every file to be
    // changed.
    QStringList faults;
    for (const QString &name : files) {
        QFile file(sources.filePath(name));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        for (const QString &finding : findingsIn(QString::fromUtf8(file.readAll()))) {
            faults.append(name + QStringLiteral(": ") + finding);
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

QTEST_GUILESS_MAIN(TestWindowFiles)
#include "tst_windowfiles.moc"
