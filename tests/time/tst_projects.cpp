/*
 * Drives the projects grid by cell edits and key presses, then compares the database, the grid's
 * model and the messages shown. init() gives each test a newly loaded fixture with the projects
 * window open, and the helpers move the cursor and type through the editor that has the focus.
 * What the tests turn on is when a row is written: an existing one when the cursor leaves it or
 * the window is left, a new one already on Enter or Down. After a refusal they check that the
 * database is as it was and that the user was told.
 */
#include "MdiFixture.h"

#include "time/frmProjects.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

// The projects grid: editing, adding and deleting rows as a user does with the keyboard.
class TestProjects : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void gridShowsTheTable();
    void editedRowIsWrittenWhenLeft();
    void newRowLineAddsAProject();
    void refusedRowIsNotSavedAndTheEngineTextShown();
    void deleteKeyRemovesTheRow();
    void deleteKeyRemovesEverySelectedRow();
    void renameCarriesToEveryRowThatNamesTheProject();
    void refusedRenameChangesNoRow();
    void openCellIsWrittenWhenTheWindowIsLeft_data();
    void openCellIsWrittenWhenTheWindowIsLeft();
    void enterOrDownOnTheNewRowLineAddsAndOpensTheNext();

private:
    // How many rows of each table that names projects name the project (blanks around ignored).
    QList<int> referringRows(const QString &projectId) const;
    // Types into the open editor of the current cell without closing it.
    QLineEdit *typeWithoutClosing(int row, int column, const QString &text);
    // Types a value into a cell through the grid's editor and presses Enter.
    void typeIntoCell(int row, int column, const QString &text);
    void moveTo(int row, int column);

    // Holds the main window, the database and the recorded messages for one test; set in init()
    // and destroyed in cleanup().
    std::unique_ptr<MdiFixture> m_fixture;
    // Found within the window that m_fixture holds, not owned here. It is invalid from cleanup()
    // until init() sets it again.
    QTableView *m_grid = nullptr;
};

// QTest calls this before each test function and again for each row of its data, so changes to the
// database do not carry over. If a check fails here, the test itself is not run.
void TestProjects::init()
{
    m_fixture = std::make_unique<MdiFixture>();
    QVERIFY(m_fixture->load());
    QVERIFY(m_fixture->choose(2, 2));
    m_grid = m_fixture->control<QTableView>(QStringLiteral("DBGrid1"));
    QVERIFY(m_grid);
    // The editor is found through QApplication::focusWidget(), which needs an active window;
    // without activation the typing helpers would find no editor.
    m_fixture->main->activateWindow();
    QApplication::setActiveWindow(m_fixture->main.get());
}

void TestProjects::cleanup()
{
    m_fixture.reset();
}

// Leaving a row is what makes the grid write it, so tests also call this just to save. Handling
// events afterwards lets work that was put off until the event loop finish before the database is
// queried.
void TestProjects::moveTo(int row, int column)
{
    m_grid->setFocus();
    m_grid->setCurrentIndex(m_grid->model()->index(row, column));
    QApplication::processEvents();
}

// A failed QVERIFY in here returns from this helper alone; the calling test goes on, although it
// is already marked as failed.
void TestProjects::typeIntoCell(int row, int column, const QString &text)
{
    moveTo(row, column);
    // Opening the editor gives it the focus, and that is how the next line gets hold of it.
    m_grid->edit(m_grid->currentIndex());
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(editor);
    // With everything selected, the inserted text replaces the old value and is not added to it.
    editor->selectAll();
    editor->insert(text); // QTest::keyClicks types ASCII only
    // On an existing row Enter closes the cell and leaves the row unwritten; on the new-row line
    // it writes the row at once.
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
}

void TestProjects::gridShowsTheTable()
{
    QAbstractItemModel *model = m_grid->model();
    QCOMPARE(model->rowCount(), 4); // three projects and the new-row line
    QCOMPARE(model->columnCount(), 2);
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("ProjectID"));
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("ProjectText"));
    QCOMPARE(model->data(model->index(0, 0)).toString(), QStringLiteral("Harbour Booking"));
    QCOMPARE(m_fixture->child()->windowTitle(), QStringLiteral("Projects"));
    // Tab is to leave the grid and not to walk through its cells.
    QVERIFY(!m_grid->tabKeyNavigation());
}

void TestProjects::editedRowIsWrittenWhenLeft()
{
    typeIntoCell(1, 1, QStringLiteral("Till for bakeries & cafés"));
    const QString query
        = QStringLiteral("SELECT ProjectText FROM Projects WHERE ProjectID='Shop Till'");
    // Enter closed the cell, but the cursor is still on the row, so the database keeps the old
    // text until the move below.
    QCOMPARE(m_fixture->database.scalar(query).toString(),
             QStringLiteral("Point-of-sale program for bakeries"));
    moveTo(2, 1);
    QCOMPARE(m_fixture->database.scalar(query).toString(),
             QStringLiteral("Till for bakeries & cafés"));
    QVERIFY(m_fixture->services.messages.isEmpty());
}

void TestProjects::newRowLineAddsAProject()
{
    // Enter writes the new project with its key alone. Row 3 is an ordinary row from then on, and
    // the text typed next is saved by leaving it.
    typeIntoCell(3, 0, QStringLiteral("Tide Tables"));
    typeIntoCell(3, 1, QStringLiteral("Tide predictions"));
    moveTo(0, 0);
    QCOMPARE(m_fixture->database
                 .scalar(QStringLiteral(
                     "SELECT ProjectText FROM Projects WHERE ProjectID='Tide Tables'"))
                 .toString(),
             QStringLiteral("Tide predictions"));
    // Four projects and a fresh new-row line.
    QCOMPARE(m_grid->model()->rowCount(), 5);
}

void TestProjects::refusedRowIsNotSavedAndTheEngineTextShown()
{
    // Enter on the new-row line writes the row; the engine refuses the duplicate key.
    typeIntoCell(3, 0, QStringLiteral("Shop Till"));
    QCOMPARE(m_fixture->services.messageTitles(), QStringList { QStringLiteral("Projects") });
    QCOMPARE(m_fixture->services.messages.first().text,
             QStringLiteral("There is already a project 'Shop Till' in Projects.ProjectID; each "
                            "needs its own."));
    QCOMPARE(m_fixture->database.scalar(QStringLiteral("SELECT count(*) FROM Projects")).toInt(),
             3);
    // The typed row stays, with the refused cell current, for the user to correct.
    QTRY_COMPARE(m_grid->currentIndex(), m_grid->model()->index(3, 0));
    QCOMPARE(m_grid->model()->data(m_grid->model()->index(3, 0)).toString(),
             QStringLiteral("Shop Till"));
    QCOMPARE(m_grid->model()->rowCount(), 4);
    // Escape gives it up.
    QTest::keyClick(m_grid, Qt::Key_Escape);
    // The line is empty again and remains the new-row line, ready for another project.
    QCOMPARE(m_grid->model()->data(m_grid->model()->index(3, 0)).toString(), QString());
    moveTo(0, 0);
    // Leaving the line after Escape makes no second attempt to write; the one message is still the
    // earlier one.
    QCOMPARE(m_fixture->services.messages.size(), 1);
    QCOMPARE(m_fixture->database.scalar(QStringLiteral("SELECT count(*) FROM Projects")).toInt(),
             3);
}

void TestProjects::deleteKeyRemovesTheRow()
{
    // A project that hours still name stays, and the user is told why.
    moveTo(0, 0);
    QTest::keyClick(m_grid, Qt::Key_Delete);
    QCOMPARE(m_fixture->database
                 .scalar(QStringLiteral(
                     "SELECT count(*) FROM Projects WHERE ProjectID='Harbour Booking'"))
                 .toInt(),
             1);
    QCOMPARE(m_fixture->services.messages.size(), 1);
    // The message has to name what holds the project, not merely say no.
    QVERIFY2(m_fixture->services.messages.first().text.contains(QStringLiteral("hour rows")),
             qPrintable(m_fixture->services.messages.first().text));
    QCOMPARE(m_grid->model()->rowCount(), 4);

    // A project nothing names is deleted at once.
    m_fixture->database.exec(QStringLiteral("DELETE FROM ProjectTime WHERE trim(ProjectID) = "
                                            "'Harbour Booking'"));
    // Rows in any of these tables may keep a project from being deleted, so all three are cleared.
    // trim also catches names stored with blanks around them.
    m_fixture->database.exec(QStringLiteral("DELETE FROM WishList WHERE trim(ProjectID) = "
                                            "'Harbour Booking'"));
    m_fixture->database.exec(QStringLiteral("DELETE FROM Licence WHERE trim(ProjectID) = "
                                            "'Harbour Booking'"));
    // The cursor is still on the first row after the refusal, so the key applies to the same
    // project again.
    QTest::keyClick(m_grid, Qt::Key_Delete);
    QCOMPARE(m_fixture->database
                 .scalar(QStringLiteral(
                     "SELECT count(*) FROM Projects WHERE ProjectID='Harbour Booking'"))
                 .toInt(),
             0);
    // Two projects are left, and the new-row line.
    QCOMPARE(m_grid->model()->rowCount(), 3);
}

void TestProjects::deleteKeyRemovesEverySelectedRow()
{
    // No other table names a project here, so every chosen project may go.
    for (const char *table : { "ProjectTime", "WishList", "Licence" }) {
        m_fixture->database.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
    }
    // Two rows apart and the new-row line, chosen by single cells as a user does with Ctrl.
    moveTo(0, 1);
    QItemSelectionModel *selection = m_grid->selectionModel();
    QAbstractItemModel *model = m_grid->model();
    // Select adds to the selection without clearing it, so the cell chosen by moveTo stays
    // selected and rows 0, 2 and 3 are touched. One cell is enough for its row to be deleted.
    selection->select(model->index(2, 0), QItemSelectionModel::Select);
    selection->select(model->index(3, 1), QItemSelectionModel::Select);
    QTest::keyClick(m_grid, Qt::Key_Delete);
    QCOMPARE(
        m_fixture->database.scalar(QStringLiteral("SELECT ProjectID FROM Projects")).toString(),
        QStringLiteral("Shop Till"));
    // Shop Till and the new-row line. The latter was among the selected rows, but there is nothing
    // in it to delete.
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(model->data(model->index(0, 0)).toString(), QStringLiteral("Shop Till"));
    // The cursor stays where the first deleted row was, in the same column.
    QCOMPARE(m_grid->currentIndex(), model->index(0, 1));
    QVERIFY(m_fixture->services.messages.isEmpty());
}

// The counts come in the order ProjectTime, WishList, Licence, so two results can be compared as
// lists. A name stored with blanks counts together with the plain one.
QList<int> TestProjects::referringRows(const QString &projectId) const
{
    QList<int> counts;
    for (const char *table : { "ProjectTime", "WishList", "Licence" }) {
        counts.append(m_fixture->database
                          .scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE trim(ProjectID) = "
                                                 "'%2'")
                                      .arg(QLatin1String(table), projectId))
                          .toInt());
    }
    return counts;
}

// Leaves the editor open with its text not yet handed to the model, the state in which a user
// walks away in mid-typing. Returns null if no line editor has the focus; callers have to check.
QLineEdit *TestProjects::typeWithoutClosing(int row, int column, const QString &text)
{
    moveTo(row, column);
    m_grid->edit(m_grid->currentIndex());
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    if (editor) {
        editor->selectAll();
        editor->insert(text);
    }
    return editor;
}

void TestProjects::renameCarriesToEveryRowThatNamesTheProject()
{
    // One hour row names the project with a blank after it, as typed long ago.
    m_fixture->database.exec(QStringLiteral("INSERT INTO ProjectTime (ProjectID, Date) VALUES "
                                            "('Harbour Booking ', '2026-12-01')"));
    const QList<int> before = referringRows(QStringLiteral("Harbour Booking"));
    // More than one hour row means that there are others beside the one just inserted, and each
    // further table has something to carry along. Otherwise the comparisons below could hold for
    // empty tables.
    QVERIFY(before[0] > 1 && before[1] > 0 && before[2] > 0);

    typeIntoCell(0, 0, QStringLiteral("Harbour Berths"));
    moveTo(1, 0);
    QCOMPARE(m_fixture->services.messages.size(), 0);
    // The same count under the new name includes the row with the trailing blank, so the rename
    // has to match names without regard to blanks.
    QCOMPARE(referringRows(QStringLiteral("Harbour Berths")), before);
    QCOMPARE(referringRows(QStringLiteral("Harbour Booking")), QList<int>({ 0, 0, 0 }));
}

void TestProjects::refusedRenameChangesNoRow()
{
    const QList<int> harbour = referringRows(QStringLiteral("Harbour Booking"));
    const QList<int> shop = referringRows(QStringLiteral("Shop Till"));
    // The new name is another project's key, so the engine refuses the row once it is left.
    typeIntoCell(0, 0, QStringLiteral("Shop Till"));
    moveTo(1, 0);
    QCOMPARE(m_fixture->services.messageTitles(), QStringList { QStringLiteral("Projects") });
    // The rename and the rows it carried to were written in one transaction: none of it stays.
    QCOMPARE(referringRows(QStringLiteral("Harbour Booking")), harbour);
    // Shop Till's counts are compared as well: rows carried over before the refusal would show up
    // here as extra ones.
    QCOMPARE(referringRows(QStringLiteral("Shop Till")), shop);
}

void TestProjects::openCellIsWrittenWhenTheWindowIsLeft_data()
{
    // Chooses between row 0, an existing project, and row 3, the new-row line.
    QTest::addColumn<bool>("newRow");
    QTest::addColumn<bool>("closeMainWindow"); // Files -> Exit, or another navigation entry
    QTest::newRow("existing row, another entry") << false << false;
    QTest::newRow("existing row, exit") << false << true;
    QTest::newRow("new row, another entry") << true << false;
    QTest::newRow("new row, exit") << true << true;
}

void TestProjects::openCellIsWrittenWhenTheWindowIsLeft()
{
    QFETCH(bool, newRow);
    QFETCH(bool, closeMainWindow);
    // Column 1 is the description, so the new row has no ProjectID when it comes to be written.
    QVERIFY(typeWithoutClosing(newRow ? 3 : 0, 1, QStringLiteral("typed, Enter never pressed")));
    if (closeMainWindow) {
        // Closes the window but leaves the fixture alive, so the database and the messages can
        // still be examined.
        m_fixture->main->close();
    } else {
        QVERIFY(m_fixture->choose(2, 1)); // the hours window
    }
    // The open text of an existing row is saved without Enter or a change of row, giving 1. The
    // new row lacks its key and is not saved, giving 0.
    QCOMPARE(m_fixture->database
                 .scalar(QStringLiteral("SELECT count(*) FROM Projects WHERE ProjectText = "
                                        "'typed, Enter never pressed'"))
                 .toInt(),
             newRow ? 0 : 1);
    if (newRow) {
        // A new row without its key is refused like any other, and said so.
        QCOMPARE(m_fixture->services.messages.size(), 1);
        QVERIFY(m_fixture->services.messages.first().text.contains(QStringLiteral("ProjectID")));
    }
}

void TestProjects::enterOrDownOnTheNewRowLineAddsAndOpensTheNext()
{
    typeIntoCell(3, 0, QStringLiteral("First"));
    // Row 3 has become First, and the cursor has moved on to the new-row line that follows it.
    QCOMPARE(m_grid->currentIndex(), m_grid->model()->index(4, 0));
    QLineEdit *editor = typeWithoutClosing(4, 0, QStringLiteral("Second"));
    QVERIFY(editor);
    // The key goes to the open editor, not to the grid, so Down has to close the cell, write the
    // row and move on in one step.
    QTest::keyClick(editor, Qt::Key_Down);
    QApplication::processEvents();
    QCOMPARE(m_grid->currentIndex(), m_grid->model()->index(5, 0));
    // Ordering by rowid gives the order of insertion, so the result shows that both rows were
    // written and that First came first.
    QCOMPARE(m_fixture->database
                 .scalar(QStringLiteral("SELECT group_concat(ProjectID, ',') FROM (SELECT "
                                        "ProjectID FROM Projects WHERE ProjectID IN ('First', "
                                        "'Second') ORDER BY rowid)"))
                 .toString(),
             QStringLiteral("First,Second"));
    // Three demo projects, the two added ones and the new-row line.
    QCOMPARE(m_grid->model()->rowCount(), 6);
    QCOMPARE(m_fixture->services.messages.size(), 0);
}

// Supplies main() with a QApplication. The class with Q_OBJECT is defined in this .cpp, so its moc
// code is included after it.
QTEST_MAIN(TestProjects)
#include "tst_projects.moc"
