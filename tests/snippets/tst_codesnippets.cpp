/*
 * Drives the snippet library through its own controls and checks the outcome in the widgets, in
 * the database and in the recorded services, which stand in for message boxes, clipboard and
 * printer. Most tests arrange rows through SnippetFixture, choose a code type to fill the list,
 * click an entry and then press a button. Answers to questions must be set before the button is
 * pressed. The tests of a missing table and of the code type grid use MdiFixture directly, as they
 * need no snippets.
 */
#include "PrintedPdf.h"
#include "SnippetFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTest>

// The snippet library: code types, the sorted title list, new, delete, copy and print.
class TestCodeSnippets : public QObject
{
    Q_OBJECT
private slots:
    void opensWithTheTotalAndAnEmptyList();
    void choosingATypeListsItsSnippetsSortedAsAReaderSorts();
    // Qt Test calls the slot ending in _data first, then runs the test of the same name once for
    // each row it added.
    void typeNamesMatchAsPlainTextWithoutOuterBlanks_data();
    void typeNamesMatchAsPlainTextWithoutOuterBlanks();
    void eachEntryLeadsToItsOwnSnippet();
    void theToolTipShowsTheTitleUnderThePointer();
    void aNewSnippetIsSavedOnLeavingTheTitleBox();
    void deleteAsksFirstAndRemovesTheDeletedSnippetsEntry();
    void deleteKeepsTheListInStepAfterANewSnippet();
    void deleteClickedWhileANewSnippetIsPendingDoesNothing();
    void copyPutsTheCodeOnTheClipboard();
    void theCodeBoxKeepsTabsInAFixedFont();
    void printShowsTheBoldTitleAnEmptyLineAndTheCode();
    void printingAnEmptyCodePrintsTheTitleAndOneEmptyLine();
    void withoutAPrinterPrintSaysSoAndPrintsNothing();
    void anUnreadableFileIsReportedUnderFormLoad();
    void theCodeTypeGridShowsTheTable();

private:
    static QList<Snippet> library();
};

// Four C++ snippets and one SQL snippet, inserted out of title order so that sorting shows. Alpha
// and alpha differ only in case, and the differing authors tell which row is on display.
QList<Snippet> TestCodeSnippets::library()
{
    return { { "C++", "beta", "Ann", "b();" },
             { "C++", "Alpha", "Bob", "a();" },
             { "SQL", "Select all", "Cy", "SELECT *" },
             { "C++", "gamma", "Dan", "g();" },
             { "C++", "alpha", "Eve", "a2();" } };
}

// Before a type is chosen the first label already counts the whole table, while the title list is
// still empty.
void TestCodeSnippets::opensWithTheTotalAndAnEmptyList()
{
    SnippetFixture fixture(library());
    QVERIFY(fixture.window);
    QCOMPARE(fixture.window->windowTitle(), QStringLiteral("Code Snippets"));
    QCOMPARE(fixture.label(0), QStringLiteral("Records: 5"));
    QCOMPARE(fixture.titles()->count(), 0);
    // The combo lists the code types in primary-key order, whatever order they were added in.
    fixture.mdi->database.exec(QStringLiteral("INSERT INTO CodeType VALUES ('Ada')"));
    // The new type was inserted while the library was open, so the test goes to the code types
    // window and back before it reads the combo.
    fixture.mdi->choose(1, 2);
    auto *again = qobject_cast<frmCodeSnippets *>(fixture.mdi->choose(1, 1));
    QVERIFY(again);
    QStringList types;
    for (int index = 0; index < fixture.types()->count(); ++index) {
        types.append(fixture.types()->itemText(index));
    }
    // The key order compares character codes: SQL comes before Shell because a capital Q is lower
    // than a small h.
    QCOMPARE(types, (QStringList { "Ada", "C++", "Python", "SQL", "Shell", "Visual Basic" }));
}

// The second label counts just the chosen type: four of the five rows are C++, and Python has
// none. Alpha was inserted second and alpha fifth, so that order must survive the sort.
void TestCodeSnippets::choosingATypeListsItsSnippetsSortedAsAReaderSorts()
{
    SnippetFixture fixture(library());
    QVERIFY(fixture.chooseType(QStringLiteral("C++")));
    QCOMPARE(fixture.label(1), QStringLiteral("Records: 4"));
    // Upper and lower case alike; equal titles in the order of the table.
    QCOMPARE(fixture.listed(), (QStringList { "Alpha", "alpha", "beta", "gamma" }));
    QVERIFY(fixture.chooseType(QStringLiteral("Python")));
    QCOMPARE(fixture.label(1), QStringLiteral("Records: 0"));
    QCOMPARE(fixture.titles()->count(), 0);
    // Typing a name without choosing it changes nothing in the list.
    QVERIFY(fixture.chooseType(QStringLiteral("C++")));
    // Changing the edit text does not emit activated(), so the four C++ titles stay although the
    // box now reads SQL.
    fixture.types()->setEditText(QStringLiteral("SQL"));
    QCOMPARE(fixture.titles()->count(), 4);
}

// The first column is the type written in the snippet's row, the second the name added to the code
// types and chosen in the combo. The two differ only in outer blanks, if at all.
void TestCodeSnippets::typeNamesMatchAsPlainTextWithoutOuterBlanks_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("listed");
    QTest::newRow("trailing blanks") << "C++   "
                                     << "C++";
    QTest::newRow("leading blank in the list") << "Perl"
                                               << " Perl";
    QTest::newRow("double quote") << "Say \"hi\""
                                  << "Say \"hi\"";
    QTest::newRow("single quote") << "O'Caml"
                                  << "O'Caml";
    QTest::newRow("percent and underscore") << "100%_x"
                                            << "100%_x";
    QTest::newRow("backslash") << "C:\\bin"
                               << "C:\\bin";
}

// The other snippets are near misses for particular mistakes. Used as a LIKE pattern, 100%_x would
// also match 100a_x; a lost backslash turns C:\bin into C:bin; and a name cut at its quote leaves
// O or Say. Just the snippet titled "wanted" may be listed.
void TestCodeSnippets::typeNamesMatchAsPlainTextWithoutOuterBlanks()
{
    QFETCH(QString, stored);
    QFETCH(QString, listed);
    // Look-alikes that a pasted or pattern-matched name would also select.
    SnippetFixture fixture({ { stored, "wanted", "", "" },
                             { "100%_y", "percent look-alike", "", "" },
                             { "100a_x", "underscore look-alike", "", "" },
                             { "C:bin", "backslash look-alike", "", "" },
                             { "Say ", "quote cut short", "", "" },
                             { "O", "quote cut short", "", "" } });
    // C++ is among the types the database starts with, so its row relies on OR IGNORE to pass over
    // the duplicate key.
    fixture.mdi->database.exec(QStringLiteral("INSERT OR IGNORE INTO CodeType VALUES ('%1')")
                                   .arg(SnippetFixture::quoted(listed)));
    fixture.mdi->choose(1, 2);
    // The library was left and opened again, so the fixture's pointer has to be replaced by the
    // new window.
    fixture.window = qobject_cast<frmCodeSnippets *>(fixture.mdi->choose(1, 1));
    QVERIFY(fixture.chooseType(listed));
    QCOMPARE(fixture.listed(), QStringList { "wanted" });
    QCOMPARE(fixture.label(1), QStringLiteral("Records: 1"));
}

// Two snippets share a title, so an entry cannot be traced back by its text. The list position
// must lead to the right row even though sorting has moved it.
void TestCodeSnippets::eachEntryLeadsToItsOwnSnippet()
{
    SnippetFixture fixture({ { "C++", "Same", "first", "1" },
                             { "C++", "Other", "second", "2" },
                             { "C++", "Same", "third", "3" } });
    QVERIFY(fixture.chooseType(QStringLiteral("C++")));
    QCOMPARE(fixture.listed(), (QStringList { "Other", "Same", "Same" }));
    // Sorting puts Other, the second row of the table, first; the two entries named Same follow in
    // table order, giving second, first, third.
    const QStringList expected { "second", "first", "third" };
    for (int row = 0; row < 3; ++row) {
        fixture.click(row);
        QCOMPARE(fixture.author()->text(), expected[row]);
        QCOMPARE(fixture.window->selectedListIndex(), row);
    }
    // An edit is written back when another snippet is shown.
    fixture.code()->setPlainText(QStringLiteral("changed"));
    // The loop ended on row 2, so the snippet being left, and therefore written, is the one by
    // "third".
    fixture.click(0);
    QCOMPARE(
        fixture.mdi->database
            .scalar(QStringLiteral("SELECT CodeSnippet FROM CodeSnippet WHERE Author = 'third'"))
            .toString(),
        QStringLiteral("changed"));
}

// The list here is Alpha, alpha, beta, gamma, so a height y falls in row y / height. With that,
// height * 2 + 1 lies just inside beta.
void TestCodeSnippets::theToolTipShowsTheTitleUnderThePointer()
{
    SnippetFixture fixture(library());
    QVERIFY(fixture.chooseType(QStringLiteral("C++")));
    QListWidget *list = fixture.titles();
    const int height = list->visualItemRect(list->item(0)).height();
    QVERIFY(height > 0);
    // The move event goes straight to the viewport, which receives a list's mouse events, so the
    // real pointer is not needed. No button is held, as in plain hovering.
    const auto pointAt = [&](int y) {
        QMouseEvent move(QEvent::MouseMove, QPointF(5, y),
                         list->viewport()->mapToGlobal(QPointF(5, y)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &move);
    };
    // The first entry pointed at shows its title at once.
    pointAt(height / 2);
    QCOMPARE(list->toolTip(), QStringLiteral("Alpha"));
    // Jumps from row 0 to row 2, which must replace the tool tip.
    pointAt(height * 2 + 1);
    QCOMPARE(list->toolTip(), QStringLiteral("beta"));
    // Moving within one entry leaves the tool tip as it is.
    list->setToolTip(QStringLiteral("untouched"));
    // Still inside row 2, two pixels above its lower edge. The marker text set by hand would be
    // overwritten if the tool tip were set again on each move.
    pointAt(height * 2 + height - 2);
    QCOMPARE(list->toolTip(), QStringLiteral("untouched"));
    // Below the last title the tool tip is empty.
    pointAt(height * 6);
    QCOMPARE(list->toolTip(), QString());
    // A refilled list holds other titles: the same row shows the new one.
    pointAt(height / 2);
    QVERIFY(fixture.chooseType(QStringLiteral("SQL")));
    // The pointer is at row 0 both before and after the refill. If the window still remembered row
    // 0 as already shown, the tool tip would stay at Alpha.
    pointAt(height / 2);
    QCOMPARE(list->toolTip(), QStringLiteral("Select all"));
}

// New only clears the boxes and marks a record as pending; moving the focus out of the title box
// is what inserts the row. Afterwards the list keeps the four C++ titles and adds the new one,
// although its type is Rust, sorted without regard to case between beta and gamma.
void TestCodeSnippets::aNewSnippetIsSavedOnLeavingTheTitleBox()
{
    SnippetFixture fixture(library());
    // Counts the rows in the database itself, so a change seen only in the widgets would not pass.
    const auto count = [&] {
        return fixture.mdi->database.scalar(QStringLiteral("SELECT count(*) FROM CodeSnippet"))
            .toInt();
    };
    // Leaving the title box without New changes nothing.
    fixture.title()->setFocus();
    fixture.window->setFocus();
    QCOMPARE(count(), 5);

    QVERIFY(fixture.chooseType(QStringLiteral("C++")));
    // A typed type name that the combo does not list is the new snippet's type.
    fixture.types()->setEditText(QStringLiteral("Rust"));
    QTest::mouseClick(fixture.control<QWidget>(QStringLiteral("btnNew")), Qt::LeftButton);
    QVERIFY(fixture.window->newRecordPending());
    QCOMPARE(fixture.title()->text(), QString());
    fixture.title()->setText(QStringLiteral("Borrow checker"));
    // This focus change triggers the save, which needs the title to be filled in already.
    fixture.author()->setFocus();
    QVERIFY(!fixture.window->newRecordPending());
    QCOMPARE(count(), 6);
    // The highest rowid belongs to the row inserted last; its type must come from the typed combo
    // text, not from the C++ chosen earlier.
    QCOMPARE(fixture.mdi->database
                 .scalar(QStringLiteral("SELECT CodeType || '/' || CodeText FROM CodeSnippet "
                                        "ORDER BY rowid DESC LIMIT 1"))
                 .toString(),
             QStringLiteral("Rust/Borrow checker"));
    // The list is refilled and lists the new snippet, which is current; its author and code
    // reach it when another snippet is shown.
    QCOMPARE(fixture.listed(),
             (QStringList { "Alpha", "alpha", "beta", "Borrow checker", "gamma" }));
    QCOMPARE(fixture.title()->text(), QStringLiteral("Borrow checker"));
    fixture.author()->setText(QStringLiteral("Fay"));
    fixture.code()->setPlainText(QStringLiteral("let x = &y;"));
    // Moving to another entry writes the author and code, which were typed after the row had been
    // inserted.
    fixture.click(0);
    QCOMPARE(fixture.mdi->database
                 .scalar(QStringLiteral("SELECT Author || ':' || CodeSnippet FROM CodeSnippet "
                                        "WHERE CodeText = 'Borrow checker'"))
                 .toString(),
             QStringLiteral("Fay:let x = &y;"));
}

// Answers No first and then Yes to the same question. A refusal must leave both the four entries
// and the five rows alone; consent must remove the row, the entry and one from each count.
void TestCodeSnippets::deleteAsksFirstAndRemovesTheDeletedSnippetsEntry()
{
    SnippetFixture fixture(library());
    QVERIFY(fixture.chooseType(QStringLiteral("C++")));
    fixture.click(2); // beta
    auto *button = fixture.control<QWidget>(QStringLiteral("btnDelete"));
    // Sets the reply for the next question, so no message box waits for a user.
    fixture.mdi->services.answers = { QMessageBox::No };
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(fixture.mdi->services.messages.size(), 1);
    const RecordingServices::Message question = fixture.mdi->services.messages.first();
    QCOMPARE(question.title, QStringLiteral("Delete Record"));
    QCOMPARE(question.text, QStringLiteral("Do you really want to delete this Code Snippet ?"));
    QCOMPARE(question.icon, QMessageBox::Question);
    QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
    // No is the default, so pressing Enter without reading does not delete.
    QCOMPARE(question.defaultButton, QMessageBox::No);
    QCOMPARE(fixture.mdi->services.beeps, 1);
    QCOMPARE(fixture.titles()->count(), 4);
    QCOMPARE(
        fixture.mdi->database.scalar(QStringLiteral("SELECT count(*) FROM CodeSnippet")).toInt(),
        5);

    fixture.mdi->services.answers = { QMessageBox::Yes };
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(fixture.listed(), (QStringList { "Alpha", "alpha", "gamma" }));
    QCOMPARE(fixture.mdi->database
                 .scalar(QStringLiteral("SELECT count(*) FROM CodeSnippet WHERE CodeText = 'beta'"))
                 .toInt(),
             0);
    // The counts follow; the next click still shows the entry's snippet.
    QCOMPARE(fixture.label(0), QStringLiteral("Records: 4"));
    QCOMPARE(fixture.label(1), QStringLiteral("Records: 3"));
    // With beta gone, gamma moves from row 2 + 1 to row 2. Its author, Dan, shows that the link
    // from entry to snippet moved along with the text.
    fixture.click(2);
    QCOMPARE(fixture.author()->text(), QStringLiteral("Dan"));

    // While a new snippet is pending, Delete does nothing, not even ask.
    fixture.mdi->services.messages.clear();
    QTest::mouseClick(fixture.control<QWidget>(QStringLiteral("btnNew")), Qt::LeftButton);
    QVERIFY(fixture.window->newRecordPending());
    // A click that leaves the focus in the title box.
    qobject_cast<QAbstractButton *>(button)->click();
    QVERIFY(fixture.mdi->services.messages.isEmpty());
}

// Each new title shifts or extends the list, so a remembered position can point at the wrong
// entry. Aardvark sorts first and pushes gamma from row 3 to row 4; Zebra then lands on row 5
// while row 4 was the last one clicked.
void TestCodeSnippets::deleteKeepsTheListInStepAfterANewSnippet()
{
    SnippetFixture fixture(library());
    QVERIFY(fixture.chooseType(QStringLiteral("C++")));
    fixture.click(3); // gamma
    QTest::mouseClick(fixture.control<QWidget>(QStringLiteral("btnNew")), Qt::LeftButton);
    fixture.title()->setText(QStringLiteral("Aardvark"));
    fixture.author()->setFocus();
    QVERIFY(!fixture.window->newRecordPending());
    QCOMPARE(fixture.listed().first(), QStringLiteral("Aardvark"));
    fixture.click(4); // gamma again, at the entry last clicked before
    QTest::mouseClick(fixture.control<QWidget>(QStringLiteral("btnNew")), Qt::LeftButton);
    fixture.title()->setText(QStringLiteral("Zebra"));
    fixture.author()->setFocus();
    QCOMPARE(fixture.listed().last(), QStringLiteral("Zebra"));
    // The new snippet is current: deleting it removes its own entry, not the one clicked.
    fixture.mdi->services.answers = { QMessageBox::Yes };
    // Going by the last click would remove gamma at row 4; the expected list lacks Zebra instead.
    QTest::mouseClick(fixture.control<QWidget>(QStringLiteral("btnDelete")), Qt::LeftButton);
    QCOMPARE(fixture.listed(), (QStringList { "Aardvark", "Alpha", "alpha", "beta", "gamma" }));
}

// Uses a real mouse click, unlike the earlier check that calls click() on the button. The focus
// may move on the way to Delete, and this must neither save the untitled snippet nor bring up a
// question.
void TestCodeSnippets::deleteClickedWhileANewSnippetIsPendingDoesNothing()
{
    SnippetFixture fixture(library());
    // The main window has to be the active one, or focusWidget() would not report the title box.
    fixture.mdi->main->activateWindow();
    QApplication::setActiveWindow(fixture.mdi->main.get());
    QVERIFY(fixture.chooseType(QStringLiteral("C++")));
    QCOMPARE(fixture.label(1), QStringLiteral("Records: 4"));
    QTest::mouseClick(fixture.control<QWidget>(QStringLiteral("btnNew")), Qt::LeftButton);
    QVERIFY(fixture.window->newRecordPending());
    QCOMPARE(QApplication::focusWidget(), fixture.title());
    // The click on Delete takes the focus through the window's frame on its way.
    QTest::mouseClick(fixture.control<QWidget>(QStringLiteral("btnDelete")), Qt::LeftButton);
    // Lets events still in the queue run before the checks, so a late message or save would be
    // noticed.
    QApplication::processEvents();
    QVERIFY2(fixture.mdi->services.messages.isEmpty(),
             qPrintable(fixture.mdi->services.messageTitles().join(u',')));
    QVERIFY(fixture.window->newRecordPending());
    QCOMPARE(
        fixture.mdi->database.scalar(QStringLiteral("SELECT count(*) FROM CodeSnippet")).toInt(),
        5);

    // Saved, the new snippet counts.
    QTest::keyClicks(fixture.title(), QStringLiteral("delta"));
    // Tab moves the focus out of the title box and so saves the snippet. The type is still C++, so
    // both counts grow by one, to 6 and 5.
    QTest::keyClick(fixture.title(), Qt::Key_Tab);
    QVERIFY(!fixture.window->newRecordPending());
    QCOMPARE(fixture.label(0), QStringLiteral("Records: 6"));
    QCOMPARE(fixture.label(1), QStringLiteral("Records: 5"));
}

// The line breaks and the tab must reach the clipboard unchanged, and the whole code is left
// selected in the box.
void TestCodeSnippets::copyPutsTheCodeOnTheClipboard()
{
    SnippetFixture fixture({ { "C++", "Loop", "", "for (;;) {\n\tbreak;\n}" } });
    QVERIFY(fixture.chooseType(QStringLiteral("C++")));
    fixture.click(0);
    QTest::mouseClick(fixture.control<QWidget>(QStringLiteral("btnCopy")), Qt::LeftButton);
    QCOMPARE(fixture.mdi->services.clipboard, QStringLiteral("for (;;) {\n\tbreak;\n}"));
    // Compares lengths rather than texts, because selectedText() gives a paragraph separator where
    // toPlainText() gives a newline.
    QCOMPARE(fixture.code()->textCursor().selectedText().size(),
             fixture.code()->toPlainText().size());
}

void TestCodeSnippets::theCodeBoxKeepsTabsInAFixedFont()
{
    SnippetFixture fixture({ { "C++", "Loop", "", "if (x) {\n\ty();\n}" } });
    QVERIFY(fixture.chooseType(QStringLiteral("C++")));
    fixture.click(0);
    QPlainTextEdit *code = fixture.code();
    // QFontInfo describes the font really in use, whereas the widget's own font only says what was
    // asked for.
    QVERIFY(QFontInfo(code->font()).fixedPitch());
    QCOMPARE(code->lineWrapMode(), QPlainTextEdit::NoWrap);
    QVERIFY(code->toPlainText().contains(u'\t'));
    // The Tab key types a tab, which is stored as it is.
    code->setFocus();
    code->moveCursor(QTextCursor::End);
    // By default a text box may pass Tab on to move the focus; here it has to insert a character,
    // so the z typed next follows the tab.
    QTest::keyClick(code, Qt::Key_Tab);
    QTest::keyClicks(code, QStringLiteral("z"));
    fixture.click(0);
    // Leaves the library before the stored text is read, so the edit must have reached the table
    // by then.
    fixture.mdi->choose(1, 2);
    // The query needs no condition because the fixture inserted a single snippet.
    QCOMPARE(fixture.mdi->database.scalar(QStringLiteral("SELECT CodeSnippet FROM CodeSnippet"))
                 .toString(),
             QStringLiteral("if (x) {\n\ty();\n}\tz"));
}

void TestCodeSnippets::printShowsTheBoldTitleAnEmptyLineAndTheCode()
{
    SnippetFixture fixture({ { "C++", "Read a file", "", "QFile file(path);\n\nfile.open();" } });
    QVERIFY(fixture.chooseType(QStringLiteral("C++")));
    fixture.click(0);
    QTest::mouseClick(fixture.control<QWidget>(QStringLiteral("btnPrint")), Qt::LeftButton);
    QVERIFY(fixture.mdi->services.messages.isEmpty());
    // The recorded services take the place of a printer, and the output is read back from this PDF
    // in the database's folder.
    const PrintedPdf pdf(fixture.mdi->database.folder() + QStringLiteral("/printed.pdf"));
    QVERIFY(pdf.isValid());
    const QList<PrintedPdf::Text> &texts = pdf.texts();
    // Empty lines leave no text in the PDF, so they can only be proved by the distances measured
    // below.
    QCOMPARE(texts.size(), 3);
    QCOMPARE(texts[0].text, QStringLiteral("Read a file"));
    QVERIFY(texts[0].bold);
    QCOMPARE(texts[1].text, QStringLiteral("QFile file(path);"));
    QVERIFY(!texts[1].bold);
    QCOMPARE(texts[2].text, QStringLiteral("file.open();"));
    // One empty line after the title, one inside the code.
    const double spacing = (texts[2].top - texts[1].top) / 2;
    QVERIFY(spacing > 0);
    // With a line height of 10 the title must stand about 20 above the code. The tolerance of 5
    // still tells a missing or an extra empty line, which would give 10 or 30.
    QVERIFY(qAbs(texts[1].top - texts[0].top - 2 * spacing) < spacing / 2);
}

// The empty line after the title puts no text on the page, so the title is the single text found,
// and it must not spill onto a second page.
void TestCodeSnippets::printingAnEmptyCodePrintsTheTitleAndOneEmptyLine()
{
    SnippetFixture fixture({ { "C++", "Nothing yet", "", "" } });
    QVERIFY(fixture.chooseType(QStringLiteral("C++")));
    fixture.click(0);
    QTest::mouseClick(fixture.control<QWidget>(QStringLiteral("btnPrint")), Qt::LeftButton);
    const PrintedPdf pdf(fixture.mdi->database.folder() + QStringLiteral("/printed.pdf"));
    QVERIFY(pdf.isValid());
    QCOMPARE(pdf.pages().size(), 1);
    QCOMPARE(pdf.texts().size(), 1);
    QCOMPARE(pdf.texts()[0].text, QStringLiteral("Nothing yet"));
    QVERIFY(pdf.texts()[0].bold);
}

void TestCodeSnippets::withoutAPrinterPrintSaysSoAndPrintsNothing()
{
    SnippetFixture fixture(library());
    QVERIFY(fixture.chooseType(QStringLiteral("C++")));
    fixture.click(0);
    // Set after the snippet is on display, so that printing is the only step that meets the
    // missing printer.
    fixture.mdi->services.noPrinter = true;
    QTest::mouseClick(fixture.control<QWidget>(QStringLiteral("btnPrint")), Qt::LeftButton);
    QCOMPARE(fixture.mdi->services.messageTitles(), QStringList { "Printing" });
    QVERIFY(fixture.mdi->services.messages.first().text.contains(QStringLiteral("No printer")));
    QVERIFY(!QFile::exists(fixture.mdi->database.folder() + QStringLiteral("/printed.pdf")));
    // The failed print leaves the snippet on display: row 0 is Alpha, by Bob.
    QCOMPARE(fixture.author()->text(), QStringLiteral("Bob"));
}

// The table is dropped after the main window has loaded, so the failure arises when the library
// opens. SnippetFixture would not do, since its constructor opens the library at once.
void TestCodeSnippets::anUnreadableFileIsReportedUnderFormLoad()
{
    auto mdi = std::make_unique<MdiFixture>(false);
    QVERIFY(mdi->load());
    mdi->database.exec(QStringLiteral("DROP TABLE CodeType"));
    // A library that cannot load gives no window, and the user gets one critical message in its
    // place.
    QVERIFY(!mdi->choose(1, 1));
    QCOMPARE(mdi->services.messageTitles(), QStringList { "Form Load" });
    QCOMPARE(mdi->services.messages.first().icon, QMessageBox::Critical);
}

// Reads the grid through its model, so nothing depends on how the cells are painted.
void TestCodeSnippets::theCodeTypeGridShowsTheTable()
{
    auto mdi = std::make_unique<MdiFixture>(false);
    QVERIFY(mdi->load());
    ChildWindow *window = mdi->choose(1, 2);
    QVERIFY(window);
    QCOMPARE(window->objectName(), QStringLiteral("frmCodeType"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Code Types"));
    auto *grid = mdi->control<QAbstractItemView>(QStringLiteral("DBGrid1"));
    QVERIFY(grid);
    QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("CodeType"));
    QCOMPARE(grid->model()->data(grid->model()->index(0, 0)).toString(), QStringLiteral("C++"));
    // The rows and the line for a new one.
    QCOMPARE(grid->model()->rowCount(), 6);
}

QTEST_MAIN(TestCodeSnippets)
#include "tst_codesnippets.moc"
