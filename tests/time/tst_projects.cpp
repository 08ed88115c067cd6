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

private:
    // Types a value into a cell through the grid's editor and presses Enter.
    void typeIntoCell(int row, int column, const QString &text);
    void moveTo(int row, int column);

    std::unique_ptr<MdiFixture> m_fixture;
    QTableView *m_grid = nullptr;
};

void TestProjects::init()
{
    m_fixture = std::make_unique<MdiFixture>();
    QVERIFY(m_fixture->load());
    QVERIFY(m_fixture->choose(2, 2));
    m_grid = m_fixture->control<QTableView>(QStringLiteral("DBGrid1"));
    QVERIFY(m_grid);
    m_fixture->main->activateWindow();
    QApplication::setActiveWindow(m_fixture->main.get());
}

void TestProjects::cleanup()
{
    m_fixture.reset();
}

void TestProjects::moveTo(int row, int column)
{
    m_grid->setFocus();
    m_grid->setCurrentIndex(m_grid->model()->index(row, column));
    QApplication::processEvents();
}

void TestProjects::typeIntoCell(int row, int column, const QString &text)
{
    moveTo(row, column);
    m_grid->edit(m_grid->currentIndex());
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(editor);
    editor->selectAll();
    editor->insert(text); // QTest::keyClicks types ASCII only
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
    QVERIFY(!m_grid->tabKeyNavigation());
}

void TestProjects::editedRowIsWrittenWhenLeft()
{
    typeIntoCell(1, 1, QStringLiteral("Till for bakeries & cafés"));
    const QString query
        = QStringLiteral("SELECT ProjectText FROM Projects WHERE ProjectID='Shop Till'");
    QCOMPARE(m_fixture->database.scalar(query).toString(),
             QStringLiteral("Point-of-sale program for bakeries"));
    moveTo(2, 1);
    QCOMPARE(m_fixture->database.scalar(query).toString(),
             QStringLiteral("Till for bakeries & cafés"));
    QVERIFY(m_fixture->services.messages.isEmpty());
}

void TestProjects::newRowLineAddsAProject()
{
    typeIntoCell(3, 0, QStringLiteral("Tide Tables"));
    typeIntoCell(3, 1, QStringLiteral("Tide predictions"));
    moveTo(0, 0);
    QCOMPARE(m_fixture->database
                 .scalar(QStringLiteral(
                     "SELECT ProjectText FROM Projects WHERE ProjectID='Tide Tables'"))
                 .toString(),
             QStringLiteral("Tide predictions"));
    QCOMPARE(m_grid->model()->rowCount(), 5);
}

void TestProjects::refusedRowIsNotSavedAndTheEngineTextShown()
{
    typeIntoCell(3, 0, QStringLiteral("Shop Till"));
    moveTo(0, 0);
    QCOMPARE(m_fixture->services.messageTitles(), QStringList { QStringLiteral("Projects") });
    QVERIFY(m_fixture->services.messages.first().text.contains(QStringLiteral("There is already a")));
    QCOMPARE(m_fixture->database.scalar(QStringLiteral("SELECT count(*) FROM Projects")).toInt(),
             3);
    QCOMPARE(m_grid->model()->rowCount(), 4);
}

void TestProjects::deleteKeyRemovesTheRow()
{
    moveTo(0, 0);
    QTest::keyClick(m_grid, Qt::Key_Delete);
    QCOMPARE(m_fixture->database
                 .scalar(QStringLiteral(
                     "SELECT count(*) FROM Projects WHERE ProjectID='Harbour Booking'"))
                 .toInt(),
             0);
    // The project's hours stay in their table.
    QVERIFY(m_fixture->database
                .scalar(QStringLiteral(
                    "SELECT count(*) FROM ProjectTime WHERE ProjectID='Harbour Booking'"))
                .toInt()
            > 0);
    QCOMPARE(m_grid->model()->rowCount(), 3);
}

QTEST_MAIN(TestProjects)
#include "tst_projects.moc"
