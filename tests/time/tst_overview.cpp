/*
 * Checks hours per project and month at three levels: rows summed from a temporary database, the
 * CSV made from the sums, and the hours window driven through a fixture. Database tests call
 * insertRows, then overviewOf, and assert on the HoursOverview; CSV goes through Python in
 * readBack. Tests of the Overview tab add their extra rows before f.open() and show tab 2 before
 * looking at its table or chart. Month indexes count from 0 at the start of the period, and times
 * are whole minutes until hoursFigure turns them into hours with two decimals.
 */
#include "HoursWindowFixture.h"

#include "data/Database.h"
#include "time/HoursOverview.h"
#include "time/HoursOverviewTab.h"
#include "time/TimeStore.h"

#include <QComboBox>
#include <QFile>
#include <QGraphicsView>
#include <QHelpEvent>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolTip>

// The hours overview: its figures per project and month against rows arranged in the file,
// its CSV as an independent reader sees it, and the Overview tab of the hours window.
class TestOverview : public QObject
{
    Q_OBJECT
private slots:
    void figuresOfArrangedRows_data();
    void figuresOfArrangedRows();
    void projectsAreListedByName();
    void agreesWithTheHoursTab();
    void csvReadsBackThroughPythonsReader();
    void csvTextNeverReadsAsAFormula_data();
    void csvTextNeverReadsAsAFormula();
    void tabShowsTableAndNote_data();
    void tabShowsTableAndNote();
    void aChosenYearShowsItsMonths();
    void clickingAPartShowsItsRowsOnTheHoursTab();
    void aPendingNewRowKeepsTheHoursTabAsItIs();
    void showingTheTabCountsRowsSavedSince();
    void exportWritesTheChosenKind_data();
    void exportWritesTheChosenKind();
    void exportSuggestsANameThatSaysWhatItIs_data();
    void exportSuggestsANameThatSaysWhatItIs();
    void endingFollowsTheChosenKind_data();
    void endingFollowsTheChosenKind();
    void pictureCarriesATitleWithThePeriod();
};

namespace {

// A row as text, just as it goes into the ProjectTime table, so that a case can store dates with a
// time part or times that cannot be read.
struct Row
{
    QString project;
    QString date;
    QString from;
    QString to;
};

using Rows = QList<Row>;
// Expected minutes: project, month index (0 = January 2026), minutes.
struct Cell
{
    QString project;
    // Counted from the start of the period. It matches the calendar month only because year2026
    // begins in January.
    int month;
    // May be negative for work past midnight. A 0 asserts that a project is listed but has nothing
    // in that month.
    int minutes;
};
using Cells = QList<Cell>;

// Writes to the table directly and so goes round the window's input handling; this is how
// unfinished times get stored. The values are bound as parameters, so quotes or line breaks in a
// project name need no escaping.
void insertRows(const TempDatabase &database, const Rows &rows)
{
    auto connection = data::Database::OpenDatabase(database.file());
    for (const Row &row : rows) {
        connection->execute(QStringLiteral("INSERT INTO ProjectTime (ProjectID, Date, TimeFrom, "
                                           "TimeTo) VALUES (?, ?, ?, ?)"),
                            { row.project, row.date, row.from, row.to });
    }
}

// Reads through a TimeStore made for this one call, so the figures reflect what the file holds at
// that moment.
HoursOverview overviewOf(const TempDatabase &database, const HoursPeriod &period)
{
    return TimeStore(database.file()).overview(period);
}

// The rows of a CSV file as Python's csv module reads them, strictly.
QJsonArray readBack(const QByteArray &csv)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("hours.csv"));
    QFile out(file);
    // A short write counts as a failure too. The empty array returned here and after a Python
    // error fails the callers' check of the row count.
    if (!out.open(QIODevice::WriteOnly) || out.write(csv) != csv.size()) {
        return {};
    }
    // Closing flushes the buffer; Python opens the file by name and would otherwise see it
    // incomplete.
    out.close();
    QProcess python;
    // With strict=True malformed quoting raises an error, which ends Python with a non-zero exit
    // code. newline='' hands line breaks to the csv module unchanged, so one inside a quoted field
    // survives.
    python.start(QStringLiteral("/usr/bin/python3"),
                 { QStringLiteral("-c"),
                   QStringLiteral("import csv, json, sys\n"
                                  "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                  "    print(json.dumps(list(csv.reader(f, strict=True))))\n"),
                   file });
    if (!python.waitForFinished(30000) || python.exitCode() != 0) {
        return {};
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput()).array();
}

// The recording services' clock stands at 22.12.2026: the last twelve months are 2026's.
const HoursPeriod year2026 = HoursPeriod::lastTwelveMonths(QDate(2026, 12, 22));

} // namespace

// Rows and Cells are column types of a data table and travel through QVariant. The macro has to
// stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Rows)
Q_DECLARE_METATYPE(Cells)

void TestOverview::figuresOfArrangedRows_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<Cells>("cells");
    // Rows inside the period whose times cannot be read; they are counted but contribute no
    // minutes.
    QTest::addColumn<int>("unreadable");

    // 240 minutes and 225 minutes (12:30 to 16:15) make 465 in March, index 2.
    QTest::newRow("rows of one month add up")
        << Rows { { "Alpha", "2026-03-02", "08:00", "12:00" },
                  { "Alpha", "2026-03-30", "12:30", "16:15" } }
        << Cells { { "Alpha", 2, 465 } } << 0;
    // Neighbouring days on either side of a month's end must land in different cells. Beta's 0 for
    // January shows that a listed project has a figure for months without rows.
    QTest::newRow("months and projects apart")
        << Rows { { "Alpha", "2026-01-31", "08:00", "09:00" },
                  { "Alpha", "2026-02-01", "08:00", "10:00" },
                  { "Beta", "2026-02-14", "09:00", "09:30" } }
        << Cells { { "Alpha", 0, 60 }, { "Alpha", 1, 120 }, { "Beta", 1, 30 }, { "Beta", 0, 0 } }
        << 0;
    // The end is read as the same day: 60 - 1380 = -1320 minutes. The next day's 120 is added to
    // it, so the cell shows -1200.
    QTest::newRow("work past midnight counts negative")
        << Rows { { "Alpha", "2026-06-10", "23:00", "01:00" },
                  { "Alpha", "2026-06-11", "08:00", "10:00" } }
        << Cells { { "Alpha", 5, -1320 + 120 } } << 0;
    // Identical rows are separate pieces of work and must not be merged: three times 240 minutes,
    // and both unreadable ones are counted.
    QTest::newRow("alike rows each count, readable or not")
        << Rows { { "Alpha", "2026-07-01", "08:00", "12:00" },
                  { "Alpha", "2026-07-01", "08:00", "12:00" },
                  { "Alpha", "2026-07-20", "08:00", "12:00" },
                  { "Alpha", "2026-07-21", "08:00", "16:__" },
                  { "Alpha", "2026-07-21", "08:00", "16:__" } }
        << Cells { { "Alpha", 6, 3 * 240 } } << 2;
    // Three ways to be unreadable: minutes not filled in, hours beyond the clock, and an empty
    // start. Only the last row's 75 minutes count.
    QTest::newRow("unreadable times add nothing and are counted")
        << Rows { { "Alpha", "2026-04-01", "08:00", "16:__" },
                  { "Alpha", "2026-04-02", "25:99", "26:00" },
                  { "Alpha", "2026-04-03", "", "10:00" },
                  { "Alpha", "2026-04-04", "08:00", "09:15" } }
        << Cells { { "Alpha", 3, 75 } } << 3;
    // The period is applied before the times are judged, so the unfinished time of 2025-12-31 does
    // not raise the unreadable count. The last day, 2026-12-31, is still inside.
    QTest::newRow("rows outside the period are not counted at all")
        << Rows { { "Alpha", "2025-12-31", "08:00", "16:__" },
                  { "Alpha", "2025-12-31", "08:00", "12:00" },
                  { "Alpha", "2027-01-01", "08:00", "12:00" },
                  { "Alpha", "2026-12-31", "08:00", "09:00" } }
        << Cells { { "Alpha", 0, 0 }, { "Alpha", 11, 60 } } << 0;
    // Only the day decides the month: neither the stored 23:00 nor the hour worked pushes the row
    // into January 2027.
    QTest::newRow("a date with a time of day counts in its day's month")
        << Rows { { "Alpha", "2026-12-31 23:00:00", "08:00", "09:00" } }
        << Cells { { "Alpha", 11, 60 } } << 0;
    // Both spellings fall under the trimmed name, 60 + 30 = 90 minutes, instead of making two
    // projects.
    QTest::newRow("names compare without surrounding blanks")
        << Rows { { "Alpha", "2026-05-05", "08:00", "09:00" },
                  { "  Alpha ", "2026-05-06", "08:00", "08:30" } }
        << Cells { { "Alpha", 4, 90 } } << 0;
}

void TestOverview::figuresOfArrangedRows()
{
    QFETCH(Rows, rows);
    QFETCH(Cells, cells);
    QFETCH(int, unreadable);
    TempDatabase database;
    insertRows(database, rows);

    const HoursOverview overview = overviewOf(database, year2026);
    QCOMPARE(overview.monthCount(), 12);
    QCOMPARE(overview.period().month(0), QDate(2026, 1, 1));
    QCOMPARE(overview.unreadableRows(), unreadable);
    int total = 0;
    for (const Cell &cell : cells) {
        const int project = int(overview.projects().indexOf(cell.project));
        // indexOf gives -1 for a project that is not listed, and that must not reach minutes().
        QVERIFY2(project >= 0, qPrintable(cell.project));
        QCOMPARE(overview.minutes(project, cell.month), cell.minutes);
        total += cell.minutes;
    }
    // The cells name the figures a case expects, and their sum must be the whole total. Minutes
    // that landed in an unnamed cell would show up here.
    QCOMPARE(overview.totalMinutes(), total);
}

// Order ignores case: comparing character codes would put "Bravo" and "Charlie" ahead of "alpha".
// The rows are inserted in another order, so the figures have to be moved along with the names.
void TestOverview::projectsAreListedByName()
{
    TempDatabase database;
    insertRows(database,
               { { "delta", "2026-01-05", "08:00", "09:00" },
                 { "Bravo", "2026-02-05", "08:00", "10:00" },
                 { "alpha", "2026-03-05", "08:00", "11:00" },
                 { "Charlie", "2026-01-06", "08:00", "12:00" } });
    const HoursOverview overview = overviewOf(database, year2026);
    QCOMPARE(overview.projects(), QStringList({ "alpha", "Bravo", "Charlie", "delta" }));
    // Each project's figures moved with its name.
    QCOMPARE(overview.projectMinutes(0), 180);
    // Bravo has its two hours in February, month 1; Charlie, now third, has its four in January.
    // The January sum below adds delta's 60 to Charlie's 240.
    QCOMPARE(overview.minutes(1, 1), 120);
    QCOMPARE(overview.minutes(2, 0), 240);
    QCOMPARE(overview.monthMinutes(0), 60 + 240);
}

void TestOverview::agreesWithTheHoursTab()
{
    // The demo rows all lie in December 2026, among them none unreadable; add some that are,
    // and one past midnight, so that the hours tab's total and the overview meet them alike.
    HoursWindowFixture f;
    // Past midnight: 150 - 1320 = -1170 minutes, or -19.5 hours, which both views must subtract.
    f.addHours(QStringLiteral("Shop Till"), QStringLiteral("2026-11-03"), QStringLiteral("22:00"),
               QStringLiteral("02:30"));
    f.addHours(QStringLiteral("Shop Till"), QStringLiteral("2026-11-04"), QStringLiteral("08:00"),
               QStringLiteral("16:__"));
    // 55 minutes is 0.9166... hours, so the two views also have to agree on rounding.
    f.addHours(QStringLiteral("Codework"), QStringLiteral("2026-02-04"), QStringLiteral("08:10"),
               QStringLiteral("09:05"));
    QVERIFY(f.open());
    const HoursOverview overview = overviewOf(f.mdi.database, year2026);
    QCOMPARE(overview.unreadableRows(), 1);
    // Label2 shows the chosen project's hours. Since the rows are all dated in 2026, the
    // overview's project total for that year must give the same text.
    for (const QString &project : f.lines(QStringLiteral("List1"))) {
        f.chooseProject(project);
        const int row = int(overview.projects().indexOf(project));
        QVERIFY2(row >= 0, qPrintable(project));
        QCOMPARE(hoursFigure(overview.projectMinutes(row)), f.text(QStringLiteral("Label2")));
    }
}

void TestOverview::csvReadsBackThroughPythonsReader()
{
    TempDatabase database;
    // Comma, quotes, a line break and letters outside ASCII in one name: each would spoil the row
    // or the text if quoting or encoding went wrong.
    const QString awkward = QStringLiteral("Café, \"Süd\"\nzweite Zeile");
    insertRows(database,
               { { awkward, "2026-01-05", "08:00", "09:20" },
                 { "Plain", "2026-12-05", "23:00", "01:00" } });
    const HoursOverview overview = overviewOf(database, year2026);
    const QByteArray csv = overview.csv();
    const QJsonArray rows = readBack(csv);

    // One heading line, then twelve months for each of the two projects, 25 rows in all. Months
    // without work are written out too.
    QCOMPARE(rows.size(), 1 + 2 * 12);
    QCOMPARE(rows[0].toArray().toVariantList(), QVariantList({ "Project", "Month", "Hours" }));
    // Projects in the overview's order, each with every month.
    QCOMPARE(overview.projects(), QStringList({ awkward, QStringLiteral("Plain") }));
    // 08:00 to 09:20 is 80 minutes, 80 / 60 = 1.33 after rounding.
    QCOMPARE(rows[1].toArray().toVariantList(), QVariantList({ awkward, "2026-01", "1.33" }));
    QCOMPARE(rows[2].toArray().toVariantList(), QVariantList({ awkward, "2026-02", "0.00" }));
    // Index 24 is the last line: heading, twelve rows of the first project, then Plain's twelfth
    // month.
    QCOMPARE(rows[24].toArray().toVariantList(), QVariantList({ "Plain", "2026-12", "-22.00" }));
    for (const QJsonValue &row : rows) {
        QCOMPARE(row.toArray().size(), 3);
    }
    // A negative figure is a number: written bare, neither quoted nor marked as text.
    QVERIFY(csv.contains("\r\nPlain,2026-12,-22.00\r\n"));
}

// A text that starts with =, +, -, @, a tab or a carriage return is expected with an apostrophe in
// front and in quotes, so that a spreadsheet takes it as text. Other texts are quoted only where
// CSV needs it.
void TestOverview::csvTextNeverReadsAsAFormula_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("plain") << "Website" << QByteArray("Website");
    // Two steps show here: the apostrophe goes before the equals sign, and the quotes inside the
    // text are doubled because the field itself is quoted.
    QTest::newRow("formula") << "=HYPERLINK(\"http://x.example\")"
                             << QByteArray("\"'=HYPERLINK(\"\"http://x.example\"\")\"");
    QTest::newRow("plus") << "+1+2" << QByteArray("\"'+1+2\"");
    QTest::newRow("minus") << "-2+3" << QByteArray("\"'-2+3\"");
    // A project name stays text even if it looks like a number. The hours column is written by
    // other means, and there -22.00 stays bare.
    QTest::newRow("a negative number typed as a name") << "-5" << QByteArray("\"'-5\"");
    QTest::newRow("at") << "@SUM(A1:A9)" << QByteArray("\"'@SUM(A1:A9)\"");
    QTest::newRow("tab") << "\t=1" << QByteArray("\"'\t=1\"");
    QTest::newRow("carriage return") << "\r=1" << QByteArray("\"'\r=1\"");
    // Only the first character counts; the plus and equals signs further in leave the text
    // unchanged and unquoted.
    QTest::newRow("sign inside") << "C++ = fun" << QByteArray("C++ = fun");
    QTest::newRow("comma and quote") << "Café, \"Süd\"" << QByteArray("\"Café, \"\"Süd\"\"\"");
    // Empty text gives no bytes, not a pair of quotes.
    QTest::newRow("empty") << "" << QByteArray();
}

void TestOverview::csvTextNeverReadsAsAFormula()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, written);
    const QByteArray field = csvTextField(text);
    QCOMPARE(field, written);
    // Read back, the cell is the text itself, after the apostrophe where one was put.
    const QJsonArray rows = readBack(field + ',' + hoursFigure(-90).toUtf8() + "\r\n");
    QCOMPARE(rows.size(), 1);
    // To a CSV reader the apostrophe is an ordinary character, so it is part of the value read
    // back. Whether one is expected follows from the written column.
    const QString expected = written.startsWith("\"'") ? u'\'' + text : text;
    QCOMPARE(rows[0].toArray().toVariantList(), QVariantList({ expected, "-1.50" }));
}

void TestOverview::tabShowsTableAndNote_data()
{
    QTest::addColumn<int>("unreadable");
    QTest::addColumn<QString>("note");
    QTest::newRow("none") << 0 << QString();
    QTest::newRow("one") << 1 << QStringLiteral("1 row with unreadable times left out");
    QTest::newRow("three") << 3 << QStringLiteral("3 rows with unreadable times left out");
}

void TestOverview::tabShowsTableAndNote()
{
    QFETCH(int, unreadable);
    QFETCH(QString, note);
    HoursWindowFixture f;
    // The unfinished times lie in October, a month without demo rows, on days 1 to 3. The date
    // pattern has room for one digit, so a case can have at most nine.
    for (int row = 0; row < unreadable; ++row) {
        f.addHours(QStringLiteral("Codework"), QStringLiteral("2026-10-0%1").arg(row + 1),
                   QStringLiteral("08:00"), QStringLiteral("1_:__"));
    }
    QVERIFY(f.open());
    auto *tabs = f.control<QTabWidget>(QStringLiteral("Tab1"));
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->tabText(2), QStringLiteral("Overview"));
    // Must come before the label is checked: isVisible() is false for a widget on a tab that is
    // not showing.
    f.showTab(2);

    auto *table = f.control<QTableWidget>(QStringLiteral("grdHours"));
    QVERIFY(table);
    // The demo projects, a total row; twelve months and a total column.
    QCOMPARE(table->rowCount(), 4);
    QCOMPARE(table->columnCount(), 13);
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Jan 2026"));
    QCOMPARE(table->horizontalHeaderItem(11)->text(), QStringLiteral("Dec 2026"));
    QCOMPARE(table->verticalHeaderItem(1)->text(), QStringLiteral("Harbour Booking"));
    // With Codework's 3.50 hours in the first row, December adds up to 3.50 + 19.00 + 8.25 = 30.75
    // in the total row. The grand total is the same because the demo rows lie in that month only.
    QCOMPARE(table->item(1, 11)->text(), QStringLiteral("19.00"));
    QCOMPARE(table->item(2, 11)->text(), QStringLiteral("8.25"));
    QCOMPARE(table->item(3, 11)->text(), QStringLiteral("30.75"));
    QCOMPARE(table->item(3, 12)->text(), QStringLiteral("30.75"));
    // October of the first project, where the unreadable rows were put: they appear in the note
    // but leave the figure at zero.
    QCOMPARE(table->item(0, 9)->text(), QStringLiteral("0.00"));

    auto *label = f.control<QLabel>(QStringLiteral("lblUnreadable"));
    QVERIFY(label);
    // The label is hidden when nothing was left out, so its text is compared only in the other
    // cases.
    QCOMPARE(label->isVisible(), unreadable > 0);
    if (unreadable > 0) {
        QCOMPARE(label->text(), note);
    }
}

void TestOverview::aChosenYearShowsItsMonths()
{
    HoursWindowFixture f;
    f.addHours(QStringLiteral("Codework"), QStringLiteral("2024-03-15"), QStringLiteral("08:00"),
               QStringLiteral("10:30"));
    QVERIFY(f.open());
    f.showTab(2);
    auto *period = f.control<QComboBox>(QStringLiteral("cmbPeriod"));
    QVERIFY(period);
    // The last twelve months, then every year back to the earliest with rows.
    QCOMPARE(period->count(), 4);
    QCOMPARE(period->itemText(0), QStringLiteral("Last 12 months"));
    QCOMPARE(period->itemText(3), QStringLiteral("2024"));
    period->setCurrentIndex(3);
    // Qt emits activated only for a choice made by the user. Setting the index from code does not,
    // so the signal is sent by hand.
    emit period->activated(3);

    auto *table = f.control<QTableWidget>(QStringLiteral("grdHours"));
    // Codework and the total row: projects without hours in the chosen year are not listed.
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->horizontalHeaderItem(2)->text(), QStringLiteral("Mar 2024"));
    QCOMPARE(table->verticalHeaderItem(0)->text(), QStringLiteral("Codework"));
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("2.50"));
}

void TestOverview::clickingAPartShowsItsRowsOnTheHoursTab()
{
    HoursWindowFixture f;
    // Harbour Booking gets rows in November beside its December demo rows.
    f.addHours(QStringLiteral("Harbour Booking"), QStringLiteral("2026-11-20"),
               QStringLiteral("08:00"), QStringLiteral("09:00"));
    f.addHours(QStringLiteral("Harbour Booking"), QStringLiteral("2026-11-05"),
               QStringLiteral("10:00"), QStringLiteral("12:00"));
    QVERIFY(f.open());
    // The chart needs a size and a finished layout before positions in it mean anything, hence the
    // resize and the event processing ahead of partPosition().
    f.mdi.main->resize(1200, 800);
    f.showTab(2);
    QApplication::processEvents();

    auto *tab = f.window->findChild<HoursOverviewTab *>();
    QVERIFY(tab);
    const int harbour = int(tab->figures().projects().indexOf(QStringLiteral("Harbour Booking")));
    const std::optional<QPoint> part = tab->partPosition(harbour, 10);
    QVERIFY(part);
    // October has no hours for this project and so no part to click; partPosition() answers with
    // an empty optional instead of a point.
    QVERIFY(!tab->partPosition(harbour, 9));
    // Pointing at the part names it, whether or not the legend had room for the project.
    QWidget *viewport = tab->chartView()->viewport();
    // Sending the event directly avoids waiting for the hover delay. The tip adds both November
    // rows: 1 + 2 = 3.00 hours.
    QHelpEvent pointing(QEvent::ToolTip, *part, viewport->mapToGlobal(*part));
    QApplication::sendEvent(viewport, &pointing);
    QCOMPARE(QToolTip::text(), QStringLiteral("Harbour Booking, Nov 2026: 3.00 hours"));
    QTest::mouseClick(tab->chartView()->viewport(), Qt::LeftButton, {}, *part);

    QCOMPARE(f.control<QTabWidget>(QStringLiteral("Tab1"))->currentIndex(), 0);
    QCOMPARE(f.list(QStringLiteral("List1"))->currentItem()->text(),
             QStringLiteral("Harbour Booking"));
    // The month's rows are selected, the first of them shown; December's are not selected.
    QCOMPARE(f.selectedLines(QStringLiteral("List2(0)")),
             QStringList({ "05.11.2026", "20.11.2026" }));
    QCOMPARE(f.text(QStringLiteral("MaskEdBox1(0)")), QStringLiteral("05.11.2026"));
    QCOMPARE(f.text(QStringLiteral("MaskEdBox1(1)")), QStringLiteral("10:00"));
    // The total is the project's and not the selection's: 19.00 hours in December and 3.00 in
    // November.
    QCOMPARE(f.text(QStringLiteral("Label2")), QStringLiteral("22.00"));
}

// Clicking a part normally switches tab and project. With a new row begun but not saved that would
// pull the row away from its project, so the click must change nothing.
void TestOverview::aPendingNewRowKeepsTheHoursTabAsItIs()
{
    HoursWindowFixture f;
    QVERIFY(f.open());
    f.click(QStringLiteral("btnNew(0)"));
    // Only the digits are typed; the mask supplies the dots, which is why the field later reads
    // 01.12.2026.
    f.type(QStringLiteral("MaskEdBox1(0)"), QStringLiteral("01122026"));
    f.mdi.main->resize(1200, 800);
    f.showTab(2);
    QApplication::processEvents();
    auto *tab = f.window->findChild<HoursOverviewTab *>();
    const int shop = int(tab->figures().projects().indexOf(QStringLiteral("Shop Till")));
    const std::optional<QPoint> part = tab->partPosition(shop, 11);
    QVERIFY(part);
    QTest::mouseClick(tab->chartView()->viewport(), Qt::LeftButton, {}, *part);
    // The typed row is still pending under the project it was begun for.
    QCOMPARE(f.control<QTabWidget>(QStringLiteral("Tab1"))->currentIndex(), 2);
    // The tab has not changed, and the pending flag, the project and the typed date must all be
    // intact as well.
    QVERIFY(f.window->newRecordPending());
    QCOMPARE(f.list(QStringLiteral("List1"))->currentItem()->text(), QStringLiteral("Codework"));
    QCOMPARE(f.text(QStringLiteral("MaskEdBox1(0)")), QStringLiteral("01.12.2026"));
}

// The figures are not read just once: coming back to the tab must bring in a row saved on the
// Hours tab meanwhile.
void TestOverview::showingTheTabCountsRowsSavedSince()
{
    HoursWindowFixture f;
    QVERIFY(f.open());
    f.showTab(2);
    auto *table = f.control<QTableWidget>(QStringLiteral("grdHours"));
    QCOMPARE(table->item(0, 11)->text(), QStringLiteral("3.50"));

    f.showTab(0);
    f.click(QStringLiteral("btnNew(0)"));
    f.type(QStringLiteral("MaskEdBox1(0)"), QStringLiteral("21122026"));
    f.type(QStringLiteral("MaskEdBox1(1)"), QStringLiteral("0800"));
    f.type(QStringLiteral("MaskEdBox1(2)"), QStringLiteral("0930"));
    f.click(QStringLiteral("btnUpdate(0)"));
    // No message means that the row was accepted; otherwise the unchanged figures below would
    // point to the wrong cause.
    QVERIFY(f.messageTitles().isEmpty());
    f.showTab(2);
    // 08:00 to 09:30 adds 1.50: Codework goes from 3.50 to 5.00 and the grand total from 30.75 to
    // 32.25. The table widget is the one fetched earlier, but its items are looked up again.
    QCOMPARE(table->item(0, 11)->text(), QStringLiteral("5.00"));
    QCOMPARE(table->item(3, 12)->text(), QStringLiteral("32.25"));
}

void TestOverview::exportWritesTheChosenKind_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::newRow("csv") << "hours.csv"
                         << "csv";
    // The capital letters check that the ending is compared without regard to case.
    QTest::newRow("png") << "hours.PNG"
                         << "png";
    QTest::newRow("svg") << "hours.svg"
                         << "svg";
    // An ending that is none of the three kinds is turned down with a message, and no file is
    // written.
    QTest::newRow("other ending") << "hours.txt"
                                  << "refused";
    // An empty file name stands for a closed file dialog.
    QTest::newRow("cancelled") << ""
                               << "none";
}

void TestOverview::exportWritesTheChosenKind()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    HoursWindowFixture f;
    QVERIFY(f.open());
    f.showTab(2);
    QApplication::processEvents();
    QTemporaryDir folder;
    const QString file = name.isEmpty() ? QString() : folder.filePath(name);
    // The services object answers the dialog in place of a user, so the answer has to be set
    // before the button is clicked.
    f.mdi.services.fileAnswers = { file };
    f.click(QStringLiteral("btnExport"));

    // Neither case may leave a file behind. They differ in the message: a refusal is explained,
    // while cancelling passes without a word.
    if (kind == QLatin1String("none") || kind == QLatin1String("refused")) {
        QVERIFY(QDir(folder.path()).isEmpty());
        QCOMPARE(f.messageTitles(),
                 kind == QLatin1String("refused") ? QStringList { "Export" } : QStringList());
        return;
    }
    QVERIFY(f.messageTitles().isEmpty());
    QVERIFY(f.mdi.services.lastStatus().contains(name));
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    if (kind == QLatin1String("csv")) {
        // Lines end in CR LF, and the first project starts with January although it has no hours
        // there.
        QVERIFY(bytes.startsWith("Project,Month,Hours\r\nCodework,2026-01,0.00\r\n"));
        QVERIFY(bytes.contains("Harbour Booking,2026-12,19.00\r\n"));
    } else if (kind == QLatin1String("png")) {
        // Naming the format makes the test fail if the bytes are another kind of picture under a
        // .PNG name.
        const QImage picture = QImage::fromData(bytes, "PNG");
        QVERIFY(!picture.isNull());
        QVERIFY(picture.width() >= 640);
    } else {
        QVERIFY(bytes.contains("<svg"));
        QVERIFY(bytes.contains("Harbour Booking"));
    }
}

void TestOverview::exportSuggestsANameThatSaysWhatItIs_data()
{
    QTest::addColumn<QString>("today");
    QTest::addColumn<int>("period"); // the entry of the period list
    QTest::addColumn<QString>("name");
    // Entry 2 is 2025, after the last twelve months and 2026. It is in the list because the test
    // adds a row from March 2025.
    QTest::newRow("a chosen year") << "2026-12-22" << 2 << "Hours 2025.csv";
    // From 22 December 2026 the last twelve months are January to December 2026, a whole calendar
    // year, so the name has just the year.
    QTest::newRow("the last twelve months, a calendar year")
        << "2026-12-22" << 0 << "Hours 2026.csv";
    // In February 2027 the same entry runs from March 2026 to February 2027. No single year
    // describes that, so both ends are named.
    QTest::newRow("the last twelve months across a new year")
        << "2027-02-10" << 0 << "Hours Mar 2026 to Feb 2027.csv";
}

void TestOverview::exportSuggestsANameThatSaysWhatItIs()
{
    QFETCH(QString, today);
    QFETCH(int, period);
    QFETCH(QString, name);
    HoursWindowFixture f;
    f.addHours(QStringLiteral("Codework"), QStringLiteral("2025-03-15"), QStringLiteral("08:00"),
               QStringLiteral("10:30"));
    // Set before the window opens, so that the periods it offers are reckoned from this day and
    // not from the real date.
    f.mdi.services.clock = QDateTime(QDate::fromString(today, Qt::ISODate), QTime(10, 30));
    QVERIFY(f.open());
    f.showTab(2);
    auto *periods = f.control<QComboBox>(QStringLiteral("cmbPeriod"));
    periods->setCurrentIndex(period);
    emit periods->activated(period);
    f.click(QStringLiteral("btnExport")); // and cancelled
    QCOMPARE(f.mdi.services.fileDialogs.size(), 1);
    // The dialog's folder entry is a full path ending in the suggested file name, and fileName()
    // picks that last part.
    QCOMPARE(QFileInfo(f.mdi.services.fileDialogs.first().folder).fileName(), name);
}

void TestOverview::endingFollowsTheChosenKind_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("written");
    QTest::newRow("table") << "CSV table (*.csv)"
                           << "Hours.csv";
    QTest::newRow("picture") << "PNG picture (*.png)"
                             << "Hours.png";
    QTest::newRow("drawing") << "SVG drawing (*.svg)"
                             << "Hours.svg";
}

void TestOverview::endingFollowsTheChosenKind()
{
    QFETCH(QString, filter);
    QFETCH(QString, written);
    HoursWindowFixture f;
    QVERIFY(f.open());
    f.showTab(2);
    QApplication::processEvents();
    QTemporaryDir folder;
    // The name is given without an ending, so the chosen filter alone decides what is written.
    f.mdi.services.fileAnswers = { folder.filePath(QStringLiteral("Hours")) };
    f.mdi.services.filterAnswers = { filter };
    f.click(QStringLiteral("btnExport"));
    QVERIFY2(f.messageTitles().isEmpty(), qPrintable(f.mdi.services.messages.value(0).text));
    // The folder must hold exactly this one file, so a second one without the ending would be
    // noticed.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList { written });
    QVERIFY(f.mdi.services.lastStatus().contains(written));

    // A file of that name is not replaced without asking; No keeps it.
    QFile::resize(folder.filePath(written), 0);
    f.mdi.services.fileAnswers = { folder.filePath(QStringLiteral("Hours")) };
    f.mdi.services.filterAnswers = { filter };
    f.mdi.services.answers = { QMessageBox::No };
    f.click(QStringLiteral("btnExport"));
    QCOMPARE(f.messageTitles(), QStringList { "Export" });
    // No is the default button, so pressing Enter without reading does not replace the file.
    QCOMPARE(f.mdi.services.messages.first().defaultButton, QMessageBox::No);
    QCOMPARE(QFileInfo(folder.filePath(written)).size(), 0);
}

void TestOverview::pictureCarriesATitleWithThePeriod()
{
    HoursWindowFixture f;
    QVERIFY(f.open());
    f.showTab(2);
    QApplication::processEvents();
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("hours.png"));
    f.mdi.services.fileAnswers = { file };
    f.click(QStringLiteral("btnExport"));
    QVERIFY(f.messageTitles().isEmpty());
    const QImage picture(file);
    QVERIFY(!picture.isNull());
    // The title is also stored as a text entry inside the PNG, which QImage gives back under its
    // key. That alone would not show that it was drawn, hence the pixel count below.
    QCOMPARE(picture.text(QStringLiteral("Title")),
             QStringLiteral("Hours per project and month, 2026"));
    // The title is drawn above the chart: dark letters in the top band.
    int dark = 0;
    // Looks at the top 40 pixel rows only and takes a grey value under 100 as dark.
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            dark += qGray(picture.pixel(x, y)) < 100 ? 1 : 0;
        }
    }
    // More than a hundred dark pixels is a low bar that does not depend on the font, but an empty
    // band fails it. The message shows the number found.
    QVERIFY2(dark > 100, qPrintable(QString::number(dark)));

    // The drawing carries it as well.
    const QString drawing = folder.filePath(QStringLiteral("hours.svg"));
    f.mdi.services.fileAnswers = { drawing };
    f.click(QStringLiteral("btnExport"));
    QFile svg(drawing);
    QVERIFY(svg.open(QIODevice::ReadOnly));
    // The SVG keeps the title as readable text, so a search in the bytes is enough.
    QVERIFY(svg.readAll().contains("Hours per project and month, 2026"));
}

// As the class is declared in this .cpp, its moc output is included at the end, after the
// declaration it refers to.
QTEST_MAIN(TestOverview)
#include "tst_overview.moc"
