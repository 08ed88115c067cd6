/*
 * Drives the frmPrintDB window through its child controls and checks what comes out of it: list
 * contents, message boxes, clipboard text, a printed PDF and written ODT documents. For each test
 * init() builds a new MdiFixture and takes the window from it, and the fixture's services hold the
 * messages and files that the checks read. A typical test calls openAccess() to list the tables of
 * a file, clicks btnOpen to show the fields of one table, and then prints or copies. The print-all
 * tests skip btnOpen and wait for printAllFinished instead.
 */
#include "../office/OdfTestSupport.h"
#include "ListRows.h"
#include "MdiFixture.h"
#include "PrintedPdf.h"
#include "data/Database.h"
#include "dbtools/DriveFolderFiles.h"
#include "dbtools/SchemaRecorder.h"
#include "dbtools/frmPrintDB.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// CODEWORK_TEST_DATA must be defined by the build as a string literal, since it is joined to
// "/access" at compile time.
const QString accessFolder = QStringLiteral(CODEWORK_TEST_DATA "/access");

} // namespace

// Qt Test runs the private slots as tests in the order of their declaration, with init() and
// cleanup() around each one, so no test may count on a window left by another.
class TestPrintDB : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void listsTablesAndFieldsOfAnAccessFile();
    void aFileThatIsNoDatabaseIsReported();
    void copyTextQuotesTheSelectedName();
    void positionListLeadsTheScrolling();
    void outputChoicesExcludeEachOther();
    void printedDefinitionHasItsColumns();
    void printAllGivesEveryTableItsPage();
    void printIntoTheWordProcessor();
    void printAllIntoTheWordProcessor();
    void printingWithNoTableIsReported();

private:
    // The default type QWidget suits checks that need no more than the common state, such as
    // isHidden(). The search starts at m_window, so it works only after init() has set it.
    template<typename T = QWidget> T *control(const QString &name)
    {
        return findControl<T>(m_window, name);
    }
    // QPushButton::click() does nothing on a disabled button, so a click that has no effect may
    // mean the button was disabled.
    void click(const QString &button) { control<QPushButton>(button)->click(); }
    void openAccess(const QString &name);

    std::unique_ptr<MdiFixture> m_fixture;
    // Taken from m_fixture and not deleted here; init() sets it anew for each test.
    frmPrintDB *m_window = nullptr;
};

void TestPrintDB::init()
{
    m_fixture = std::make_unique<MdiFixture>();
    QVERIFY(m_fixture->load());
    // qobject_cast gives null when the menu choice opens a window of another class, and the check
    // below then stops the test.
    m_window = qobject_cast<frmPrintDB *>(m_fixture->choose(3, 2));
    QVERIFY(m_window);
}

void TestPrintDB::cleanup()
{
    // Destroys the old fixture before init() builds the next one. Left to the assignment in
    // init(), the old one would still exist while the new one is constructed.
    m_fixture.reset();
}

// Chooses a file of the test data folder as a user would in the file list. The checks return from
// this helper only, so after a failure here the calling test still goes on to its next line.
void TestPrintDB::openAccess(const QString &name)
{
    QVERIFY(m_window->folderLists().setFolder(accessFolder));
    auto *files = control<QListWidget>(QStringLiteral("FilList"));
    const auto found = files->findItems(name, Qt::MatchExactly);
    // Exactly one row must match, which also keeps first() below from being called on an empty
    // list.
    QCOMPARE(found.size(), 1);
    // Emitting the signal stands in for the mouse click; it does not change the current row of the
    // list.
    emit files->itemClicked(found.first());
}

void TestPrintDB::listsTablesAndFieldsOfAnAccessFile()
{
    openAccess(QStringLiteral("testV1997.mdb"));
    QCOMPARE(control<QLabel>(QStringLiteral("Label2"))->text(),
             accessFolder + QStringLiteral("/testV1997.mdb"));
    QCOMPARE(rowsOf(control<QListWidget>(QStringLiteral("List1"))),
             QStringList({ "Table1", "Table2", "Table3", "Table4" }));
    // Open without a table clicked opens the first.
    click(QStringLiteral("btnOpen"));
    QCOMPARE(control<QGroupBox>(QStringLiteral("Frame1"))->title(), QStringLiteral("Table1"));
    QCOMPARE(rowsOf(control<QListWidget>(QStringLiteral("lstFields"))),
             QStringList({ "A", "B", "C", "D", "E", "F", "G", "H", "I" }));
    // The field lists run in parallel by row: row 1 reads B, Text, 100 and row 8 reads I, Boolsk,
    // 1.
    QCOMPARE(rowsOf(control<QListWidget>(QStringLiteral("typeFields"))),
             QStringList({ "Text", "Text", "Byte", "Integer", "Long", "Double", "Date", "Currency",
                           "Boolsk" }));
    QCOMPARE(rowsOf(control<QListWidget>(QStringLiteral("sizeFields"))),
             QStringList({ "50", "100", "1", "2", "4", "8", "8", "8", "1" }));
    // Positions count from 0, so the ninth field, I, has position 8.
    QCOMPARE(control<QListWidget>(QStringLiteral("posFields"))->item(8)->text(),
             QStringLiteral("8"));
    QVERIFY(m_fixture->services.messages.isEmpty());
}

void TestPrintDB::aFileThatIsNoDatabaseIsReported()
{
    // A readable file comes first, so that the empty lists at the end show a clearing and not just
    // a fresh window.
    openAccess(QStringLiteral("testV2000.mdb"));
    QTemporaryDir folder;
    const QString broken = folder.filePath(QStringLiteral("Notes.mdb"));
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("these are notes, not a database");
    // Closing flushes the text to disk before the window reads the file.
    file.close();
    QVERIFY(m_window->folderLists().setFolder(folder.path()));
    auto *files = control<QListWidget>(QStringLiteral("FilList"));
    // The temporary folder holds nothing but Notes.mdb, so row 0 is that file.
    emit files->itemClicked(files->item(0));
    QCOMPARE(m_fixture->services.messageTitles(), QStringList { QStringLiteral("Open database") });
    QCOMPARE(m_fixture->services.messages.first().icon, QMessageBox::Warning);
    // The label shows the chosen path even though opening the file failed.
    QCOMPARE(control<QLabel>(QStringLiteral("Label2"))->text(), broken);
    // The tables of the file open before are gone too.
    QCOMPARE(control<QListWidget>(QStringLiteral("List1"))->count(), 0);
    QCOMPARE(control<QListWidget>(QStringLiteral("lstFields"))->count(), 0);
}

void TestPrintDB::copyTextQuotesTheSelectedName()
{
    click(QStringLiteral("btnCopyText"));
    // With no field selected the result is an empty name, still in its two quotation marks.
    QCOMPARE(m_fixture->services.clipboard, QStringLiteral("\"\""));
    openAccess(QStringLiteral("testV1997.mdb"));
    click(QStringLiteral("btnOpen"));
    // Selecting in the position list moves the selection of the other lists too. Row 2 is the
    // third field, hence "C" on the clipboard.
    control<QListWidget>(QStringLiteral("posFields"))->setCurrentRow(2);
    QCOMPARE(control<QListWidget>(QStringLiteral("sizeFields"))->currentRow(), 2);
    QCOMPARE(control<QListWidget>(QStringLiteral("lstFields"))->currentRow(), 2);
    click(QStringLiteral("btnCopyText"));
    QCOMPARE(m_fixture->services.clipboard, QStringLiteral("\"C\""));
}

void TestPrintDB::positionListLeadsTheScrolling()
{
    openAccess(QStringLiteral("testV1997.mdb"));
    auto *tables = control<QListWidget>(QStringLiteral("List1"));
    tables->setCurrentRow(1); // Table2: many columns
    click(QStringLiteral("btnOpen"));
    auto *positions = control<QListWidget>(QStringLiteral("posFields"));
    auto *names = control<QListWidget>(QStringLiteral("lstFields"));
    auto *sizes = control<QListWidget>(QStringLiteral("sizeFields"));
    // The scroll range is known only after layout, so the check polls for it. The range must go
    // beyond 10, or setValue(10) would be cut down to the maximum.
    QTRY_VERIFY(positions->verticalScrollBar()->maximum() > 10);
    positions->verticalScrollBar()->setValue(10);
    // Polls for up to 500 ms, so the name list may follow a little later than the position list.
    QTRY_COMPARE_WITH_TIMEOUT(names->verticalScrollBar()->value(), 10, 500);
    QCOMPARE(sizes->verticalScrollBar()->value(), 10);
    // The name list alone is put back.
    names->verticalScrollBar()->setValue(3);
    // The 3 set on the name list gives way to the 10 that the position list still holds.
    QTRY_COMPARE_WITH_TIMEOUT(names->verticalScrollBar()->value(), 10, 500);
}

void TestPrintDB::outputChoicesExcludeEachOther()
{
    auto *word = control<QCheckBox>(QStringLiteral("Check1"));
    auto *printer = control<QCheckBox>(QStringLiteral("Check2"));
    QVERIFY(!word->isChecked() && printer->isChecked());
    word->click();
    QVERIFY(word->isChecked() && !printer->isChecked());
    // A second click clears the box without checking the other, so unlike radio buttons both can
    // be off.
    word->click();
    QVERIFY(!word->isChecked() && !printer->isChecked());
    printer->click();
    QVERIFY(!word->isChecked() && printer->isChecked());
}

void TestPrintDB::printedDefinitionHasItsColumns()
{
    openAccess(QStringLiteral("testV1997.mdb"));
    click(QStringLiteral("btnOpen"));
    // Both choices cleared: the printer.
    control<QCheckBox>(QStringLiteral("Check2"))->click();
    click(QStringLiteral("btnPrint"));
    QCOMPARE(m_fixture->services.messageTitles(), QStringList { QStringLiteral("Codework") });
    QCOMPARE(m_fixture->services.messages.first().text, QStringLiteral("Printing Finished !!"));

    const PrintedPdf pdf(m_fixture->services.folder + QStringLiteral("/printed.pdf"));
    QVERIFY(pdf.isValid());
    // The printed font joins "fi" into one glyph.
    const QString text = pdf.plainText().replace(QStringLiteral("\uFB01"), QStringLiteral("fi"));
    QVERIFY(text.contains(QStringLiteral("Table Definition for Table1")));
    QVERIFY(text.contains(QStringLiteral("Database: ") + accessFolder));
    // The map points into the texts of pdf, so pdf must outlive it. Of pieces with equal text the
    // last one inserted wins, which is why the cells compared below are texts that occur once in
    // the table: "A", "Currency" and "100", but not "8" or "Text".
    QHash<QString, const PrintedPdf::Text *> pieces;
    for (const PrintedPdf::Text &piece : pdf.texts()) {
        pieces.insert(piece.text, &piece);
    }
    QVERIFY(pieces.contains(QStringLiteral("Description"))
            && pieces.contains(QStringLiteral("Boolsk")));
    QVERIFY(pdf.texts().first().text.startsWith(QStringLiteral("Database: ")));
    QVERIFY(pdf.texts().first().bold);
    // Each column starts where its heading starts, and the rows lie under the heading.
    const struct
    {
        const char *heading;
        const char *cell;
    } columns[] = { { "Description", "A" }, { "Type", "Currency" }, { "Size", "100" } };
    for (const auto &column : columns) {
        const auto *heading = pieces.value(QString::fromLatin1(column.heading));
        const auto *cell = pieces.value(QString::fromLatin1(column.cell));
        // value() gives null for a text that was not printed, so both pointers are checked before
        // use. The cell text names the failing column in the report.
        QVERIFY2(heading && cell, column.cell);
        QVERIFY2(qAbs(heading->left - cell->left) < 1.0, column.cell);
        // A larger top means lower on the page.
        QVERIFY(cell->top > heading->top);
    }
    QVERIFY(pieces.value(QStringLiteral("Description"))->left
            > pieces.value(QStringLiteral("Pos nr"))->left);
    QVERIFY(pieces.value(QStringLiteral("Type"))->left
            > pieces.value(QStringLiteral("Description"))->left);
    QVERIFY(pieces.value(QStringLiteral("Size"))->left
            > pieces.value(QStringLiteral("Type"))->left);
}

void TestPrintDB::printAllGivesEveryTableItsPage()
{
    openAccess(QStringLiteral("queryTestV2003.mdb"));
    // The spy is connected before the click, so the signal cannot be missed.
    QSignalSpy finished(m_window, &frmPrintDB::printAllFinished);
    click(QStringLiteral("btnPrintAll"));
    // The run goes in steps: the window answers, and the output choice is hidden meanwhile.
    QVERIFY(m_window->isPrintingAll());
    // isHidden() asks whether the widget itself was hidden, whatever the state of its parents.
    QVERIFY(control(QStringLiteral("Frame3"))->isHidden());
    // wait() runs the event loop, which lets the steps of the run go on, and fails after ten
    // seconds.
    QVERIFY(finished.wait(10000));
    QVERIFY(!control(QStringLiteral("Frame3"))->isHidden());
    QCOMPARE(control<QGroupBox>(QStringLiteral("Frame1"))->title(), QStringLiteral("Table3"));
    // The current table stays the one opened last: none.
    QVERIFY(m_window->currentTable().isEmpty());

    const PrintedPdf pdf(m_fixture->services.folder + QStringLiteral("/printed.pdf"));
    QCOMPARE(pdf.pages().size(), 3);
    // plainText() parts the pages with form feeds, so after the split the index in the list is the
    // page index.
    const QStringList pages
        = pdf.plainText().replace(QStringLiteral("\uFB01"), QStringLiteral("fi")).split(u'\f');
    for (int page = 0; page < 3; ++page) {
        const QStringList lines = pages.at(page).split(u'\n', Qt::SkipEmptyParts);
        QVERIFY(lines.size() > 2);
        QVERIFY2(lines.at(0).startsWith(QStringLiteral("Database: ")), qPrintable(lines.at(0)));
        // A long path of the file wraps the database line; the title comes right after it.
        static const QRegularExpression title(QStringLiteral("\\s*Table Definition for .*"));
        // indexOf() with a regular expression matches whole lines only, hence the leading \s* and
        // the closing .* in the pattern.
        const qsizetype titleAt = lines.indexOf(title);
        // -1 would mean no title, and 0 a title with no database line before it.
        QVERIFY2(titleAt >= 1, qPrintable(pages.at(page)));
        // Joined without a separator, the wrapped pieces give the path again, which must end in
        // the file's extension.
        QVERIFY(lines.mid(0, titleAt).join(QString()).endsWith(QStringLiteral(".mdb")));
        QCOMPARE(lines.at(titleAt).simplified(),
                 QStringLiteral("Table Definition for Table%1").arg(page + 1));
    }
}

void TestPrintDB::printIntoTheWordProcessor()
{
    openAccess(QStringLiteral("testV1997.mdb"));
    click(QStringLiteral("btnOpen"));
    control<QCheckBox>(QStringLiteral("Check1"))->click();
    click(QStringLiteral("btnPrint"));
    QCOMPARE(m_fixture->services.documents.size(), 1);
    // The file name carries the table name and a fixed day, so the test holds only while the
    // window gets 2026-12-22 as its date instead of the real one.
    QCOMPARE(m_fixture->services.documents.first(),
             QDir(m_fixture->services.documentsFolder())
                 .filePath(QStringLiteral("Table definition Table1 2026-12-22.odt")));
    const odftest::Produced produced = odftest::readOdt(m_fixture->services.documents.first());
    QVERIFY(produced.ok);
    const QStringList paragraphs
        = odftest::paragraphTexts(produced.content, QStringLiteral("office:text"));
    QCOMPARE(paragraphs.at(0),
             QStringLiteral("Database: ") + accessFolder + QStringLiteral("/testV1997.mdb"));
    QCOMPARE(paragraphs.at(1), QStringLiteral("Table Definition for:  Table1"));
    QVERIFY(paragraphs.contains(QStringLiteral("Pos Nr.\tDescription\tType\tSize")));
    // The last field of Table1 as position, name, type and size, parted by tabs.
    QVERIFY(paragraphs.contains(QStringLiteral("8\tI\tBoolsk\t1")));
    // A written document is not called printed; the box names where it lies.
    QCOMPARE(m_fixture->services.messages.last().text,
             QStringLiteral("Finished: the document is written to\n")
                 + m_fixture->services.documents.first());
}

void TestPrintDB::printAllIntoTheWordProcessor()
{
    openAccess(QStringLiteral("queryTestV2003.mdb"));
    control<QCheckBox>(QStringLiteral("Check1"))->click();
    QSignalSpy finished(m_window, &frmPrintDB::printAllFinished);
    click(QStringLiteral("btnPrintAll"));
    QVERIFY(finished.wait(10000));
    // The whole run gives one document, named after the database file and not after a table.
    QCOMPARE(m_fixture->services.documents.size(), 1);
    QCOMPARE(m_fixture->services.documents.first(),
             QDir(m_fixture->services.documentsFolder())
                 .filePath(QStringLiteral("Table definitions queryTestV2003 2026-12-22.odt")));
    const odftest::Produced produced = odftest::readOdt(m_fixture->services.documents.first());
    QVERIFY(produced.ok);
    const QStringList paragraphs
        = odftest::paragraphTexts(produced.content, QStringLiteral("office:text"));
    QStringList headers;
    for (const QString &paragraph : paragraphs) {
        if (paragraph.startsWith(QStringLiteral("Table Definition for:  "))) {
            // The prefix "Table Definition for:  " is 23 characters long with its two closing
            // blanks, so what remains is the bare table name, such as "Table1".
            headers.append(paragraph.mid(23));
        }
    }
    QCOMPARE(headers, QStringList({ "Table1", "Table2", "Table3" }));
    // Page breaks between the tables; the first table starts the document.
    QVERIFY(produced.content.contains("fo:break-before=\"page\""));
    QCOMPARE(paragraphs.at(1), QStringLiteral("Table Definition for:  Table1"));
    QCOMPARE(m_fixture->services.messages.last().text,
             QStringLiteral("Finished: the document is written to\n")
                 + m_fixture->services.documents.first());
}

void TestPrintDB::printingWithNoTableIsReported()
{
    click(QStringLiteral("btnPrint"));
    QCOMPARE(m_fixture->services.messageTitles(), QStringList { QStringLiteral("Printing") });
    click(QStringLiteral("btnPrintAll"));
    // Messages add up within a test: one from btnPrint and one from btnPrintAll.
    QCOMPARE(m_fixture->services.messageTitles().size(), 2);
    // The run never started, so the output choice must not stay hidden.
    QVERIFY(!control(QStringLiteral("Frame3"))->isHidden());
}

// Makes a main() with an application object, and the moc file below is included because the
// Q_OBJECT class stands in a .cpp file.
QTEST_MAIN(TestPrintDB)
#include "tst_printdb.moc"
