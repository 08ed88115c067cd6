/*
 * Tests editing in the code types grid with real key presses and compares the result with the
 * tables. Before each test init() loads the demo data, opens the grid and activates the main
 * window, since the tests depend on keyboard focus; cleanup() takes it all down again. An edit
 * passes through two stages: Return closes the cell editor, and leaving the row writes it to the
 * database.
 */
#include "MdiFixture.h"

#include "app/RecordGrid.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

// The code types grid on the demo data, whose snippets name their type: C++ has snippets,
// Visual Basic none.
class TestCodeType : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init() before and cleanup() after each test, so a rename or delete in one
    // cannot affect the next.
    void init();
    void cleanup();
    void typingRightAfterOpeningChangesNoRow();
    void renameCarriesToTheSnippets();
    void deleteIsRefusedWhileSnippetsUseTheType();

private:
    int rowOf(const QString &type) const;
    void typeIntoCell(int row, const QString &text);
    // A cell is being edited when the focus is in a line edit that lies inside the grid; a line
    // edit elsewhere in the window does not count.
    bool editorOpen() const
    {
        QWidget *focused = QApplication::focusWidget();
        return qobject_cast<QLineEdit *>(focused) && m_grid->isAncestorOf(focused);
    }
    // Reads the database past the grid, so a change still held in the grid does not show.
    QVariant stored(const QString &sql) const { return m_fixture->database.scalar(sql); }

    std::unique_ptr<MdiFixture> m_fixture;
    // Belongs to the open window and must be fetched again once that window has been reopened.
    RecordGrid *m_grid = nullptr;
};

void TestCodeType::init()
{
    m_fixture = std::make_unique<MdiFixture>();
    QVERIFY(m_fixture->load());
    QVERIFY(m_fixture->choose(1, 2));
    m_fixture->main->activateWindow();
    // Without an active window focusWidget() would find no editor.
    QApplication::setActiveWindow(m_fixture->main.get());
    m_grid = m_fixture->control<RecordGrid>(QStringLiteral("DBGrid1"));
    QVERIFY(m_grid);
}

void TestCodeType::cleanup()
{
    m_fixture.reset();
    m_grid = nullptr;
}

// Searches the first column for an exact match and gives -1 when the type is not listed.
int TestCodeType::rowOf(const QString &type) const
{
    for (int row = 0; row < m_grid->model()->rowCount(); ++row) {
        if (m_grid->model()->index(row, 0).data().toString() == type) {
            return row;
        }
    }
    return -1;
}

// Replaces the text of a cell as a user would: F2 opens the editor, the old text is selected so
// that typing overwrites it, and Return closes it. The row is not left here; the caller must do
// that to have it written.
void TestCodeType::typeIntoCell(int row, const QString &text)
{
    m_grid->setFocus();
    m_grid->setCurrentIndex(m_grid->model()->index(row, 0));
    QTest::keyClick(m_grid, Qt::Key_F2);
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    // A failure here returns from this helper only, and the calling test goes on.
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
}

void TestCodeType::typingRightAfterOpeningChangesNoRow()
{
    // Joins all types into one string, so a single comparison notices a changed, added or removed
    // row.
    const QString before
        = stored(QStringLiteral("SELECT group_concat(CodeType, '|') FROM CodeType")).toString();
    // The grid gets the focus as Tab brings it there; nothing is open for typing.
    m_grid->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QVERIFY(!editorOpen());
    QTest::keyClicks(m_grid, QStringLiteral("Rust"));
    QTest::keyClick(m_grid, Qt::Key_Return);
    QVERIFY(!editorOpen());
    // Going to another window gives a row edited by mistake its chance to be written before the
    // table is compared.
    m_fixture->choose(2, 2);
    QCOMPARE(stored(QStringLiteral("SELECT group_concat(CodeType, '|') FROM CodeType")).toString(),
             before);

    // Once a cell is chosen with the arrow keys, typing goes into it.
    m_fixture->choose(1, 2);
    m_grid = m_fixture->control<RecordGrid>(QStringLiteral("DBGrid1"));
    m_grid->setFocus(Qt::TabFocusReason);
    // Down and then Up choose a cell on purpose, after which the first letter typed opens its
    // editor.
    QTest::keyClick(m_grid, Qt::Key_Down);
    QTest::keyClick(m_grid, Qt::Key_Up);
    QTest::keyClicks(m_grid, QStringLiteral("Ada"));
    QVERIFY(editorOpen());
}

// Snippets refer to their type by name, so the rename has to reach them too. All those counted
// under C++ must turn up under Rust, with none left behind.
void TestCodeType::renameCarriesToTheSnippets()
{
    const int snippets
        = stored(QStringLiteral("SELECT count(*) FROM CodeSnippet WHERE CodeType = 'C++'")).toInt();
    // With no C++ snippets the later comparisons would hold without proving anything.
    QVERIFY(snippets > 0);
    const int row = rowOf(QStringLiteral("C++"));
    typeIntoCell(row, QStringLiteral("Rust"));
    m_grid->setCurrentIndex(m_grid->model()->index(row + 1, 0)); // leaving the row writes it
    QApplication::processEvents();

    QCOMPARE(
        stored(QStringLiteral("SELECT count(*) FROM CodeType WHERE CodeType = 'Rust'")).toInt(), 1);
    QCOMPARE(
        stored(QStringLiteral("SELECT count(*) FROM CodeSnippet WHERE CodeType = 'C++'")).toInt(),
        0);
    QCOMPARE(
        stored(QStringLiteral("SELECT count(*) FROM CodeSnippet WHERE CodeType = 'Rust'")).toInt(),
        snippets);
}

// The refusal names the number of snippets in the way, which is taken from the table so that the
// test does not depend on how many the demo data holds.
void TestCodeType::deleteIsRefusedWhileSnippetsUseTheType()
{
    const int snippets
        = stored(QStringLiteral("SELECT count(*) FROM CodeSnippet WHERE CodeType = 'C++'")).toInt();
    m_grid->setFocus();
    m_grid->setCurrentIndex(m_grid->model()->index(rowOf(QStringLiteral("C++")), 0));
    QTest::keyClick(m_grid, Qt::Key_Delete);
    QCOMPARE(stored(QStringLiteral("SELECT count(*) FROM CodeType WHERE CodeType = 'C++'")).toInt(),
             1);
    QCOMPARE(m_fixture->services.messages.size(), 1);
    // The wording differs for one snippet and for several.
    const QString counted = snippets == 1
        ? QStringLiteral("1 snippet still uses it")
        : QStringLiteral("%1 snippets still use it").arg(snippets);
    QVERIFY2(m_fixture->services.messages.first().text.contains(counted),
             qPrintable(m_fixture->services.messages.first().text));

    // A type no snippet uses goes at once.
    m_grid->setCurrentIndex(m_grid->model()->index(rowOf(QStringLiteral("Visual Basic")), 0));
    QTest::keyClick(m_grid, Qt::Key_Delete);
    // Still the one message from the refusal: deleting an unused type asks nothing.
    QVERIFY2(m_fixture->services.messages.size() == 1,
             qPrintable(m_fixture->services.messages.last().text));
    QCOMPARE(stored(QStringLiteral("SELECT count(*) FROM CodeType WHERE CodeType = 'Visual Basic'"))
                 .toInt(),
             0);
    QCOMPARE(stored(QStringLiteral("SELECT count(*) FROM CodeSnippet")).toInt() > 0, true);
}

QTEST_MAIN(TestCodeType)
#include "tst_codetype.moc"
