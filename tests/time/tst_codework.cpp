/*
 * Drives the hours window as a user would, by clicks and keys on controls found by name, and
 * checks the result in three places: the controls, the recorded messages and status, and the
 * database file. Nearly all the tests build their own HoursWindowFixture, so no rows carry over
 * from one to the next; extra rows must be inserted, and tables dropped, before open(), because
 * the window reads them while loading. Tests on the demo data rely on its eight hour rows: one for
 * Codework, four for Harbour Booking and three for Shop Till. Tests that need exact rows pass
 * false to the fixture and add a project themselves. The helpers startNewRow and checkBrowsing
 * frame the tests that give up a pending row.
 */
#include "HoursWindowFixture.h"

#include "app/Resize.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTimer>

// The hours tab of the hours window: projects, their hour rows and total, and New / Update /
// Delete of one row, driven through the controls by name.
class TestCodework : public QObject
{
    Q_OBJECT
private slots:
    void opensOnTheFirstProject();
    // Qt Test calls the slot with the _data suffix first and then runs the slot of the plain name
    // once per table row, so the two names must stay in step.
    void controlsCarryTheirCaptions_data();
    void controlsCarryTheirCaptions();
    void controlsStayTidyWhenScaled_data();
    void controlsStayTidyWhenScaled();
    void totalOfTheChosenProject_data();
    void totalOfTheChosenProject();
    void billedRowsAreMarked();
    void storedDatesAreListed_data();
    void storedDatesAreListed();
    void projectsAreListedAsAReaderLooksThemUp();
    void projectNamesSelectTheirOwnRows_data();
    void projectNamesSelectTheirOwnRows();
    void updateWithoutAShownRowReportsNoCurrentRecord();
    void newRowNeedsAValidDate_data();
    void newRowNeedsAValidDate();
    void timesAreStoredAsTyped_data();
    void timesAreStoredAsTyped();
    void updateChangesTheShownRow();
    void emptiedDescriptionKeepsTheStoredOne();
    void leavingAChangedRowWritesItOrSaysWhy_data();
    void leavingAChangedRowWritesItOrSaysWhy();
    void rowsOfOneDateAreShownSeparately();
    void addingModeBlocksBrowsing();
    void escapeGivesUpTheNewRow_data();
    void escapeGivesUpTheNewRow();
    void anotherProjectGivesUpTheNewRow_data();
    void anotherProjectGivesUpTheNewRow();
    void savesAndDeletesAreReported_data();
    void savesAndDeletesAreReported();
    void tabFollowsTheVisualOrder_data();
    void tabFollowsTheVisualOrder();
    void descriptionIsReachedFromTimeTo();
    void deleteRemovesOnlyAShownRow();
    void closingAbandonsThePendingRow();
    void rightListFollowsTheLeftOne_data();
    void rightListFollowsTheLeftOne();
    void loadFailureClosesTheWindow_data();
    void loadFailureClosesTheWindow();
};

// Checks the state right after loading, with nothing clicked: the first project is chosen, its
// rows and total are shown, and the wish tab has the project's name but no wishes yet.
void TestCodework::opensOnTheFirstProject()
{
    HoursWindowFixture f;
    QVERIFY(f.open());
    QCOMPARE(f.window->objectName(), QStringLiteral("frmCodework"));
    QVERIFY(f.mdi.services.messages.isEmpty());
    // Sorted, whatever the table's order; the first entry is chosen.
    QCOMPARE(f.lines(QStringLiteral("List1")),
             QStringList({ "Codework", "Harbour Booking", "Shop Till" }));
    QCOMPARE(f.list(QStringLiteral("List1"))->currentRow(), 0);
    QCOMPARE(f.text(QStringLiteral("Text1")), QStringLiteral("Codework"));
    QCOMPARE(f.lines(QStringLiteral("List2(0)")), QStringList { "19.12.2026" });
    QCOMPARE(f.lines(QStringLiteral("List3(0)")), QStringList { "19:00" });
    QCOMPARE(f.text(QStringLiteral("Label2")), QStringLiteral("3.50"));
    QCOMPARE(f.window->printTitle(), QStringLiteral("Codework"));
    QCOMPARE(f.text(QStringLiteral("Text3")), QStringLiteral("Codework"));
    // The wish lists wait until the user first leaves the hours tab.
    QCOMPARE(f.control<QTabWidget>(QStringLiteral("Tab1"))->currentIndex(), 0);
    QCOMPARE(f.lineCount(QStringLiteral("List4")), 0);
    QVERIFY(f.mdi.main->mdiArea()->subWindowList().first()->isMaximized());
    // The timer is looked up by object name, so renaming it in the window breaks this check.
    auto *timer = f.window->findChild<QTimer *>(QStringLiteral("Timer1"));
    QVERIFY(timer && timer->isActive());
    QCOMPARE(timer->interval(), 60);

    // Later activations leave the lists and the shown row as the user left them.
    f.chooseProject(QStringLiteral("Shop Till"));
    f.clickLine(QStringLiteral("List2(0)"), 1);
    f.window->activateWindow();
    // A second load on activation would show up here as doubled entries, a return to the first
    // project or an emptied date box.
    QCOMPARE(f.list(QStringLiteral("List1"))->count(), 3);
    QCOMPARE(f.list(QStringLiteral("List1"))->currentItem()->text(), QStringLiteral("Shop Till"));
    QCOMPARE(f.text(QStringLiteral("MaskEdBox1(0)")), QStringLiteral("08.12.2026"));
    QCOMPARE(f.text(QStringLiteral("Label2")), QStringLiteral("8.25"));
}

// Index 0 stands for the buttons of the hours tab and 1 for those of the wish tab; both sets carry
// the same captions and tool tips, so the loop gives eight rows from four.
void TestCodework::controlsCarryTheirCaptions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("toolTip");
    for (const QString index : { "0", "1" }) {
        // Builds the control's full name, for example "btnNew" with index "1" gives "btnNew(1)".
        const auto name = [&](const char *array) {
            return QStringLiteral("%1(%2)").arg(QLatin1String(array), index);
        };
        QTest::addRow("btnUpdate(%s)", qPrintable(index)) << name("btnUpdate") << "&Update"
                                                          << "Write/Update the record";
        QTest::addRow("btnNew(%s)", qPrintable(index)) << name("btnNew") << "New"
                                                       << "New Project date";
        QTest::addRow("btnDelete(%s)", qPrintable(index)) << name("btnDelete") << "Delete"
                                                          << "Delete this Project Date";
        QTest::addRow("btnPrint(%s)", qPrintable(index)) << name("btnPrint") << "Print"
                                                         << "Print...";
    }
}

// The table covers the buttons; the tab captions, the frame title and the unit label are the same
// in each run and are simply checked along with them.
void TestCodework::controlsCarryTheirCaptions()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, toolTip);
    HoursWindowFixture f;
    QVERIFY(f.open());
    QAbstractButton *button = f.button(name);
    QVERIFY(button);
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->toolTip(), toolTip);
    // With no row being added, the four buttons of either tab can be used.
    QVERIFY(button->isEnabled());
    auto *tabs = f.control<QTabWidget>(QStringLiteral("Tab1"));
    QCOMPARE(tabs->tabText(0), QStringLiteral("Project Times"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Wish List"));
    QCOMPARE(f.control<QGroupBox>(QStringLiteral("Frame6"))->title(),
             QStringLiteral("Total Time Used:"));
    QCOMPARE(f.text(QStringLiteral("Label3")), QStringLiteral("Hours"));
}

// Three window sizes with two tabs give six runs. The tab is part of the table because the
// controls of the tab at the back are not visible and would be skipped.
void TestCodework::controlsStayTidyWhenScaled_data()
{
    QTest::addColumn<QSize>("mainSize");
    QTest::addColumn<int>("tab");
    for (const QSize size : { QSize(1200, 800), QSize(860, 580), QSize(1600, 1000) }) {
        for (int tab : { 0, 1 }) {
            QTest::addRow("%dx%d, tab %d", size.width(), size.height(), tab) << size << tab;
        }
    }
}

// Measures real geometry after a resize instead of comparing with fixed positions, so a control
// may be moved freely as long as it stays inside its parent and off its neighbours.
void TestCodework::controlsStayTidyWhenScaled()
{
    QFETCH(QSize, mainSize);
    QFETCH(int, tab);
    HoursWindowFixture f;
    QVERIFY(f.open());
    f.mdi.main->resize(mainSize);
    f.showTab(tab);
    // Resizing and switching tabs leave layout events in the queue; they have to run before any
    // geometry is read.
    QApplication::processEvents();
    // The hours window is maximised, so it must fill the MDI area's viewport exactly.
    QCOMPARE(f.window->size(), f.mdi.main->mdiArea()->viewport()->size());
    // Every control lies inside its parent and clear of its siblings, whatever the size.
    const QList<QWidget *> controls = Resize::controlsOf(f.window);
    // Guards the loops below, which would pass without checking anything if the list came back
    // empty.
    QVERIFY(controls.size() > 40);
    for (QWidget *control : controls) {
        if (!control->isVisible()) {
            continue;
        }
        // geometry() is in the parent's coordinates, which is why it is held against the parent's
        // rect() and, further down, only against controls with the same parent.
        const QRect place = control->geometry();
        QVERIFY2(control->parentWidget()->rect().contains(place),
                 qPrintable(control->objectName()));
        for (QWidget *other : controls) {
            if (other != control && other->isVisible()
                && other->parentWidget() == control->parentWidget()) {
                // Both names go into the failure text, since either control of an overlapping pair
                // may be the one that moved.
                QVERIFY2(!place.intersects(other->geometry()),
                         qPrintable(control->objectName() + QStringLiteral(" / ")
                                    + other->objectName()));
            }
        }
    }
}

void TestCodework::totalOfTheChosenProject_data()
{
    // Rows as "from-to" pairs separated by ";"; the times are stored exactly as given.
    QTest::addColumn<QString>("rows");
    // Hours with two decimals. For example 08:00-12:00 and 12:30-16:15 are 4 h and 3 h 45 min, so
    // 7.75, and 20 minutes are a third of an hour, so 0.33.
    QTest::addColumn<QString>("total");
    QTest::newRow("no rows") << ""
                             << "0.00";
    QTest::newRow("two stretches") << "08:00-12:00;12:30-16:15"
                                   << "7.75";
    QTest::newRow("half hour") << "09:00-16:30"
                               << "7.50";
    QTest::newRow("twenty minutes") << "10:00-10:20"
                                    << "0.33";
    // The end is taken on the same day as the start: 1 minus 23 gives -22, with no day added for
    // passing midnight.
    QTest::newRow("over midnight is negative") << "23:00-01:00"
                                               << "-22.00";
    // A row with a time that cannot be read adds nothing and does not spoil the rest: 4 hours from
    // the first row, 0 from the second.
    QTest::newRow("end holds only the hour") << "08:00-12:00;08:00-16:__"
                                             << "4.00";
    QTest::newRow("impossible time") << "25:99-26:00;09:00-10:00"
                                     << "1.00";
    QTest::newRow("blank times") << "__:__-__:__"
                                 << "0.00";
    QTest::newRow("single-digit hour") << "8:00-9:30"
                                       << "1.50";
}

// Stores the given rows for one project and compares the label, the lists and totalHours() with
// the table. Alpha is the single project here, so opening the window already chooses it.
void TestCodework::totalOfTheChosenProject()
{
    QFETCH(QString, rows);
    QFETCH(QString, total);
    HoursWindowFixture f(false);
    f.addProject(QStringLiteral("Alpha"));
    QStringList starts;
    // Skipping empty parts turns the empty string of "no rows" into no pairs at all; without it
    // there would be one empty pair and times[1] would be out of range.
    const QStringList pairs = rows.split(u';', Qt::SkipEmptyParts);
    for (const QString &pair : pairs) {
        const QStringList times = pair.split(u'-');
        // The rows share one date, so the start times are expected in the order of insertion.
        f.addHours(QStringLiteral("Alpha"), QStringLiteral("2026-12-01"), times[0], times[1]);
        starts.append(times[0]);
    }
    QVERIFY(f.open());
    QCOMPARE(f.text(QStringLiteral("Label2")), total);
    // Every row is listed, whether or not its times can be read.
    QCOMPARE(f.lines(QStringLiteral("List2(0)")).size(), pairs.size());
    QCOMPARE(f.lines(QStringLiteral("List3(0)")), starts);
    // The number behind the label must agree with it once rounded to the same two decimals.
    QCOMPARE(QString::number(f.window->totalHours(), 'f', 2), total);
}

// Three rows cover the three cases: billed by an existing line, not billed at all, and carrying
// the number of an invoice line that does not exist. Only the first may get the mark and the tool
// tip.
void TestCodework::billedRowsAreMarked()
{
    HoursWindowFixture f(false);
    f.addProject(QStringLiteral("Alpha"));
    f.addHours(QStringLiteral("Alpha"), QStringLiteral("2026-12-01"), QStringLiteral("08:00"),
               QStringLiteral("10:00"));
    f.addHours(QStringLiteral("Alpha"), QStringLiteral("2026-12-02"), QStringLiteral("09:00"),
               QStringLiteral("11:00"));
    f.addHours(QStringLiteral("Alpha"), QStringLiteral("2026-12-03"), QStringLiteral("13:00"),
               QStringLiteral("14:00"));
    // The first row is billed by line 2 of invoice 1005; the third names a line that is gone.
    f.insert(QStringLiteral("INSERT INTO Invoice (InvoiceNo, CustomerName) VALUES (1005, 'A')"),
             {});
    f.insert(QStringLiteral("INSERT INTO InvoiceLine (InvoiceNo, LineNo) VALUES (1005, 2)"), {});
    f.insert(QStringLiteral("UPDATE ProjectTime SET BilledInvoiceNo = 1005, BilledLineNo = "
                            "CASE WHEN Date = '2026-12-01' THEN 2 ELSE 7 END WHERE Date <> "
                            "'2026-12-02'"),
             {});
    QVERIFY(f.open());
    f.chooseProject(QStringLiteral("Alpha"));
    // The tick is part of the start time's text, so a search for the plain time of a billed row
    // would not match the whole line.
    QCOMPARE(f.lines(QStringLiteral("List3(0)")),
             QStringList({ QStringLiteral("08:00 \u2713"), "09:00", "13:00" }));
    QCOMPARE(f.toolTip(QStringLiteral("List2(0)"), 0),
             QStringLiteral("Billed: invoice 1005, line 2"));
    // A reference to a missing invoice line counts as not billed, so there is no tool tip either.
    QVERIFY(f.toolTip(QStringLiteral("List2(0)"), 2).isEmpty());
    // The total counts every row, billed or not.
    QCOMPARE(f.text(QStringLiteral("Label2")), QStringLiteral("5.00"));
}

// The first four values begin with a real date and are listed as dd.mm.yyyy, with any time of day
// dropped. The column is a QVariant so that the last row can store NULL, which is listed as an
// empty line.
void TestCodework::storedDatesAreListed_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("listed");
    QTest::newRow("date") << QVariant("2026-12-01") << "01.12.2026";
    QTest::newRow("date at midnight") << QVariant("2026-12-01 00:00:00") << "01.12.2026";
    QTest::newRow("date with a time") << QVariant("2026-12-01 14:30:00") << "01.12.2026";
    QTest::newRow("leap day") << QVariant("2028-02-29") << "29.02.2028";
    // Values another program may have left in the column are listed as they are.
    QTest::newRow("not in the calendar") << QVariant("2026-02-31") << "2026-02-31";
    QTest::newRow("not a date") << QVariant("yesterday") << "yesterday";
    QTest::newRow("digits out of place") << QVariant("2026-1x-01") << "2026-1x-01";
    QTest::newRow("missing") << QVariant() << "";
}

// Stores the value as it is and checks the line it makes. The row's one hour counts towards the
// total even where the date cannot be read.
void TestCodework::storedDatesAreListed()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, listed);
    HoursWindowFixture f(false);
    f.addProject(QStringLiteral("Alpha"));
    f.insert(QStringLiteral("INSERT INTO ProjectTime (ProjectID, Date, TimeFrom, TimeTo) VALUES "
                            "('Alpha', ?, '08:00', '09:00')"),
             { stored });
    QVERIFY(f.open());
    QCOMPARE(f.lines(QStringLiteral("List2(0)")), QStringList { listed });
    QCOMPARE(f.text(QStringLiteral("Label2")), QStringLiteral("1.00"));
}

// The order ignores upper and lower case. Sorting by character code would put "beta" and "zeta"
// after "Shop Till", since capitals come before small letters there.
void TestCodework::projectsAreListedAsAReaderLooksThemUp()
{
    HoursWindowFixture f;
    // Added in an order that is not the expected one, so the sorting has to come from the window.
    // These four join the three demo projects.
    for (const char *project : { "zeta", "Alpha", "beta", "Gamma" }) {
        f.addProject(QString::fromUtf8(project));
        f.addHours(QString::fromUtf8(project), QStringLiteral("2026-12-01"),
                   QStringLiteral("08:00"), QStringLiteral("09:00"));
    }
    QVERIFY(f.open());
    const QStringList listed { "Alpha",           "beta",      "Codework", "Gamma",
                               "Harbour Booking", "Shop Till", "zeta" };
    QCOMPARE(f.lines(QStringLiteral("List1")), listed);
    // Each entry shows its own project.
    for (const QString &project : listed) {
        f.chooseProject(project);
        QCOMPARE(f.text(QStringLiteral("Text1")), project);
        QCOMPARE(f.window->printTitle(), project);
    }
    // The added projects have one row each on the same date; a single line shows that the rows of
    // the others are not mixed in.
    f.chooseProject(QStringLiteral("beta"));
    QCOMPARE(f.lines(QStringLiteral("List2(0)")), QStringList { "01.12.2026" });
}

// Names that are easily confused when rows are looked up: one with both kinds of quotes, one that
// is the beginning of another, one with blanks around it and one that reads like part of a query.
void TestCodework::projectNamesSelectTheirOwnRows_data()
{
    QTest::addColumn<QString>("project");
    QTest::addColumn<QStringList>("dates");
    QTest::newRow("quotes") << "O'Brien \"Q\"" << QStringList { "01.12.2026" };
    QTest::newRow("prefix of another") << "O'Brien" << QStringList { "02.12.2026", "03.12.2026" };
    // Neither row stores the name exactly as the project has it, yet both belong to it: names are
    // compared without the blanks around them.
    QTest::newRow("blanks around") << "  Spaced  " << QStringList { "04.12.2026", "05.12.2026" };
    // This project has no rows of its own. Pasted between quotes into a query, its name would make
    // the condition true for all five rows; as a plain value it matches none.
    QTest::newRow("looks like SQL") << "x' OR '1'='1" << QStringList {};
}

void TestCodework::projectNamesSelectTheirOwnRows()
{
    QFETCH(QString, project);
    QFETCH(QStringList, dates);
    HoursWindowFixture f(false);
    // The four projects are present in every run, so that a lookup that is too wide would bring in
    // a neighbour's rows.
    for (const char *name : { "O'Brien \"Q\"", "O'Brien", "  Spaced  ", "x' OR '1'='1" }) {
        f.addProject(QString::fromUtf8(name));
    }
    f.addHours(QStringLiteral("O'Brien \"Q\""), QStringLiteral("2026-12-01"), "08:00", "09:00");
    f.addHours(QStringLiteral("O'Brien"), QStringLiteral("2026-12-03"), "08:00", "10:00");
    // Inserted after the later date on purpose: the expected list is in date order, not in the
    // order of insertion.
    f.addHours(QStringLiteral("O'Brien"), QStringLiteral("2026-12-02"), "08:00", "10:00");
    // The rows name the project with and without the blanks around it.
    f.addHours(QStringLiteral("Spaced"), QStringLiteral("2026-12-05"), "08:00", "11:00");
    f.addHours(QStringLiteral("  Spaced"), QStringLiteral("2026-12-04"), "08:00", "11:00");
    QVERIFY(f.open());
    f.chooseProject(project);
    QCOMPARE(f.lines(QStringLiteral("List2(0)")), dates);
    // The name is shown with its blanks, although the lookup of rows ignores them.
    QCOMPARE(f.text(QStringLiteral("Text1")), project);
    QCOMPARE(f.window->printTitle(), project);
}

// Choosing a project lists its rows without showing one in the boxes, so Update has nothing to
// write to. It must say so, beep once and leave the file as it was.
void TestCodework::updateWithoutAShownRowReportsNoCurrentRecord()
{
    HoursWindowFixture f;
    QVERIFY(f.open());
    f.chooseProject(QStringLiteral("Harbour Booking"));
    // The digest is compared with one taken after the click, which catches a change in any table
    // and not just in the hour rows.
    const QByteArray before = f.mdi.database.digest();
    f.click(QStringLiteral("btnUpdate(0)"));
    QCOMPARE(f.messageTitles(), QStringList { "Record Update" });
    QCOMPARE(f.mdi.services.messages.first().icon, QMessageBox::Critical);
    QCOMPARE(f.lastMessage(), QStringLiteral("No current record."));
    QCOMPARE(f.mdi.services.beeps, 1);
    QCOMPARE(f.mdi.database.digest(), before);
    QVERIFY(f.button(QStringLiteral("btnNew(0)"))->isEnabled());
}

// The second column is what the mask makes of the keys, blanks included; the message quotes that
// text. "1212", for example, fills day and month and leaves the year as underscores.
void TestCodework::newRowNeedsAValidDate_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("blank") << ""
                           << "__.__.____";
    QTest::newRow("incomplete") << "1212"
                                << "12.12.____";
    QTest::newRow("31 February") << "31022026"
                                 << "31.02.2026";
    QTest::newRow("day 0, month 13") << "00132026"
                                     << "00.13.2026";
}

// Follows one new row through a refused save and a successful one. The refusal must lose nothing:
// the row stays pending and the times typed before it are the ones saved later.
void TestCodework::newRowNeedsAValidDate()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    HoursWindowFixture f;
    QVERIFY(f.open());
    f.chooseProject(QStringLiteral("Shop Till"));
    const int rows = f.count(QStringLiteral("ProjectTime"));
    f.click(QStringLiteral("btnNew(0)"));
    QVERIFY(f.window->newRecordPending());
    QCOMPARE(f.text(QStringLiteral("Text1")), QStringLiteral("Shop Till"));
    f.type(QStringLiteral("MaskEdBox1(0)"), typed);
    f.type(QStringLiteral("MaskEdBox1(1)"), QStringLiteral("0800"));
    f.type(QStringLiteral("MaskEdBox1(2)"), QStringLiteral("1230"));
    f.click(QStringLiteral("btnUpdate(0)"));
    QCOMPARE(f.messageTitles(), QStringList { "Record Update" });
    QCOMPARE(f.lastMessage(),
             QStringLiteral("Type mismatch: '%1' is not a valid date (dd.mm.yyyy).").arg(shown));
    // Refused means that nothing was inserted, not even a row without a date.
    QCOMPARE(f.count(QStringLiteral("ProjectTime")), rows);
    QVERIFY(f.window->newRecordPending());
    // While the row is pending, Update stays the way to finish it; the other three buttons of the
    // tab are off.
    for (const char *name : { "btnNew(0)", "btnDelete(0)", "btnPrint(0)" }) {
        QVERIFY2(!f.button(QString::fromUtf8(name))->isEnabled(), name);
    }
    // Mended, the same New saves exactly one row, with a blank description.
    f.type(QStringLiteral("MaskEdBox1(0)"), QStringLiteral("05122026"));
    f.click(QStringLiteral("btnUpdate(0)"));
    // Still the one message of the refused attempt, so the second Update reported nothing.
    QCOMPARE(f.mdi.services.messages.size(), 1);
    QCOMPARE(f.count(QStringLiteral("ProjectTime")), rows + 1);
    // Checks the stored form: the date as yyyy-mm-dd, the times as typed, and a description never
    // filled in as a single blank, neither empty nor NULL.
    QCOMPARE(f.scalar("SELECT count(*) FROM ProjectTime WHERE ProjectID = 'Shop Till' AND "
                      "Date = '2026-12-05' AND TimeFrom = '08:00' AND TimeTo = '12:30' AND "
                      "DoneWhat = ' '")
                 .toInt(),
             1);
    QVERIFY(!f.window->newRecordPending());
    for (const char *name : { "btnNew(0)", "btnDelete(0)", "btnPrint(0)" }) {
        QVERIFY2(f.button(QString::fromUtf8(name))->isEnabled(), name);
    }
    // Listed in its place by date, and counted: 2 h + 4 h 45 min + 1 h 30 min + 4 h 30 min.
    QCOMPARE(f.lines(QStringLiteral("List2(0)")),
             QStringList({ "05.12.2026", "07.12.2026", "08.12.2026", "20.12.2026" }));
    QCOMPARE(f.text(QStringLiteral("Label2")), QStringLiteral("12.75"));
}

// Unlike the date, the times are not checked on saving. Each row gives the keys for both boxes,
// the texts expected in the file and the total they lead to.
void TestCodework::timesAreStoredAsTyped_data()
{
    QTest::addColumn<QString>("typedFrom");
    QTest::addColumn<QString>("typedTo");
    QTest::addColumn<QString>("storedFrom");
    QTest::addColumn<QString>("storedTo");
    QTest::addColumn<QString>("total");
    QTest::newRow("complete") << "0815"
                              << "1000"
                              << "08:15"
                              << "10:00"
                              << "1.75";
    // The missing minutes are stored as underscores, and a row with an unreadable end adds 0 to
    // the total.
    QTest::newRow("end holds only the hour") << "0800"
                                             << "16"
                                             << "08:00"
                                             << "16:__"
                                             << "0.00";
    QTest::newRow("impossible") << "2599"
                                << "2600"
                                << "25:99"
                                << "26:00"
                                << "0.00";
    QTest::newRow("blank") << ""
                           << ""
                           << "__:__"
                           << "__:__"
                           << "0.00";
    // The mask drops the letters and keeps the digits in order: "ab08cd00" becomes 08:00 and
    // "x1y2z0w0" becomes 12:00, four hours apart.
    QTest::newRow("letters are refused") << "ab08cd00"
                                         << "x1y2z0w0"
                                         << "08:00"
                                         << "12:00"
                                         << "4.00";
}

// Takes the times the whole way round: typed into the boxes, read from the file, and shown again
// when the saved row is clicked.
void TestCodework::timesAreStoredAsTyped()
{
    QFETCH(QString, typedFrom);
    QFETCH(QString, typedTo);
    QFETCH(QString, storedFrom);
    QFETCH(QString, storedTo);
    QFETCH(QString, total);
    HoursWindowFixture f(false);
    f.addProject(QStringLiteral("Alpha"));
    QVERIFY(f.open());
    f.click(QStringLiteral("btnNew(0)"));
    f.type(QStringLiteral("MaskEdBox1(0)"), QStringLiteral("01122026"));
    f.type(QStringLiteral("MaskEdBox1(1)"), typedFrom);
    f.type(QStringLiteral("MaskEdBox1(2)"), typedTo);
    f.click(QStringLiteral("btnUpdate(0)"));
    // The first message would explain a refusal, so it is printed if there is one.
    QVERIFY2(f.mdi.services.messages.isEmpty(), qPrintable(f.lastMessage()));
    QCOMPARE(f.scalar("SELECT TimeFrom FROM ProjectTime").toString(), storedFrom);
    QCOMPARE(f.scalar("SELECT TimeTo FROM ProjectTime").toString(), storedTo);
    QCOMPARE(f.lines(QStringLiteral("List3(0)")), QStringList { storedFrom });
    QCOMPARE(f.text(QStringLiteral("Label2")), total);
    f.clickLine(QStringLiteral("List2(0)"), 0);
    // An incomplete time must come back as it was stored, for example "16:__", and not be blanked
    // or completed.
    QCOMPARE(f.text(QStringLiteral("MaskEdBox1(2)")), storedTo);
}

// Changes the date and the end of an existing row, which must stay the same row: the count remains
// 8 while the row takes another place in the list.
void TestCodework::updateChangesTheShownRow()
{
    HoursWindowFixture f;
    QVERIFY(f.open());
    f.chooseProject(QStringLiteral("Harbour Booking"));
    QCOMPARE(f.lines(QStringLiteral("List2(0)")),
             QStringList({ "02.12.2026", "03.12.2026", "10.12.2026", "17.12.2026" }));
    f.clickLine(QStringLiteral("List2(0)"), 0);
    QCOMPARE(f.text(QStringLiteral("MaskEdBox1(1)")), QStringLiteral("08:00"));
    f.type(QStringLiteral("MaskEdBox1(0)"), QStringLiteral("18122026"));
    // Typed with the colon here and without it in other tests; both ways end as 13:00.
    f.type(QStringLiteral("MaskEdBox1(2)"), QStringLiteral("13:00"));
    f.click(QStringLiteral("btnUpdate(0)"));
    QVERIFY(f.mdi.services.messages.isEmpty());
    QCOMPARE(f.count(QStringLiteral("ProjectTime")), 8);
    // The changed row moves to its place by date; the fields are blank again.
    QCOMPARE(f.lines(QStringLiteral("List2(0)")),
             QStringList({ "03.12.2026", "10.12.2026", "17.12.2026", "18.12.2026" }));
    // The row ran from 08:00 to 12:00. Ending an hour later, it lifts the project's total from
    // 19.00 to 20.00.
    QCOMPARE(f.text(QStringLiteral("Label2")), QStringLiteral("20.00"));
    QCOMPARE(f.text(QStringLiteral("MaskEdBox1(0)")), QStringLiteral("__.__.____"));
    QCOMPARE(f.scalar("SELECT TimeTo FROM ProjectTime WHERE Date = '2026-12-18'").toString(),
             QStringLiteral("13:00"));
}

// Three ways of leaving the row, once with a date that can be saved and once with 31 February,
// which cannot.
void TestCodework::leavingAChangedRowWritesItOrSaysWhy_data()
{
    QTest::addColumn<QString>("date"); // typed into the date box; empty: left as shown
    QTest::addColumn<QString>("leaving");
    QTest::addColumn<bool>("written");
    QTest::newRow("another date") << ""
                                  << "date" << true;
    QTest::newRow("another project") << ""
                                     << "project" << true;
    QTest::newRow("another window") << ""
                                    << "window" << true;
    QTest::newRow("no date, another date") << "31022026"
                                           << "date" << false;
    QTest::newRow("no date, another project") << "31022026"
                                              << "project" << false;
    QTest::newRow("no date, another window") << "31022026"
                                             << "window" << false;
}

// Changes a shown row and then leaves it without pressing Update. A valid row is written silently;
// an invalid one holds the user back, with the typed text kept until it is mended or given up.
void TestCodework::leavingAChangedRowWritesItOrSaysWhy()
{
    QFETCH(QString, date);
    QFETCH(QString, leaving);
    QFETCH(bool, written);
    HoursWindowFixture f;
    QVERIFY(f.open());
    // The focus is checked further down, and Qt reports a focus widget only for an active window.
    f.mdi.main->activateWindow();
    QApplication::setActiveWindow(f.mdi.main.get());
    f.chooseProject(QStringLiteral("Harbour Booking"));
    f.clickLine(QStringLiteral("List2(0)"), 0);
    // Finds the row by its old date. That works before and after leaving, because a valid run does
    // not touch the date and an invalid one writes nothing.
    const QString timeTo = QStringLiteral(
        "SELECT TimeTo FROM ProjectTime WHERE trim(ProjectID) = 'Harbour Booking' AND Date = "
        "'2026-12-02'");
    const QString before = f.scalar(timeTo).toString();
    // If the row already ended at 13:00, the checks below could not tell a written row from an
    // untouched one.
    QVERIFY(before != QStringLiteral("13:00"));
    if (!date.isEmpty()) {
        f.type(QStringLiteral("MaskEdBox1(0)"), date);
    }
    f.type(QStringLiteral("MaskEdBox1(2)"), QStringLiteral("1300"));
    // Leaving the window when the row cannot be written asks; the user stays.
    f.mdi.services.answers = { QMessageBox::Yes };
    if (leaving == u"date") {
        f.clickLine(QStringLiteral("List2(0)"), 2);
    } else if (leaving == u"project") {
        f.chooseProject(QStringLiteral("Shop Till"));
    } else {
        f.mdi.choose(2, 2);
    }
    // Lets queued events run, so that anything the window puts off until after the click has
    // happened before the checks.
    QApplication::processEvents();

    if (written) {
        QVERIFY2(f.mdi.services.messages.isEmpty(), qPrintable(f.lastMessage()));
        QCOMPARE(f.scalar(timeTo).toString(), QStringLiteral("13:00"));
        if (leaving == u"date") {
            // The row clicked is shown.
            QCOMPARE(f.text(QStringLiteral("MaskEdBox1(0)")), QStringLiteral("10.12.2026"));
        }
        // The checks below are for a refused row and use f.window, which may be closed by now when
        // the user went to another window.
        return;
    }
    // Told why; the row stays shown with what was typed, its entries chosen.
    QCOMPARE(f.messageTitles(), QStringList { "Record Update" });
    QCOMPARE(f.scalar(timeTo).toString(), before);
    QCOMPARE(f.mdi.child(), f.window);
    QCOMPARE(f.text(QStringLiteral("MaskEdBox1(0)")), QStringLiteral("31.02.2026"));
    QCOMPARE(f.text(QStringLiteral("MaskEdBox1(2)")), QStringLiteral("13:00"));
    // The lists must go back to the row and project being edited; otherwise the highlighted line
    // and the boxes would speak of different rows.
    QCOMPARE(f.currentLine(QStringLiteral("List2(0)")), 0);
    QCOMPARE(f.list(QStringLiteral("List1"))->currentItem()->text(),
             QStringLiteral("Harbour Booking"));
    // The focus is put in the date box, the entry that has to be mended.
    QCOMPARE(QApplication::focusWidget(), f.edit(QStringLiteral("MaskEdBox1(0)")));

    // Escape gives the typed values up; then the window may be left.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // Escape brings back the stored date, not an empty box, since an existing row was being
    // edited.
    QCOMPARE(f.text(QStringLiteral("MaskEdBox1(0)")), QStringLiteral("02.12.2026"));
    // Cleared so that the next check speaks of this departure alone.
    f.mdi.services.messages.clear();
    f.mdi.choose(2, 2);
    QVERIFY(f.mdi.services.messages.isEmpty());
    QCOMPARE(f.scalar(timeTo).toString(), before);
}

// An emptied description does not erase the stored text, while the other changes of the same
// Update are written.
void TestCodework::emptiedDescriptionKeepsTheStoredOne()
{
    HoursWindowFixture f;
    QVERIFY(f.open());
    f.chooseProject(QStringLiteral("Harbour Booking"));
    f.clickLine(QStringLiteral("List2(0)"), 2);
    QCOMPARE(f.text(QStringLiteral("MaskEdBox1(0)")), QStringLiteral("10.12.2026"));
    QCOMPARE(f.text(QStringLiteral("MaskEdBox1(1)")), QStringLiteral("09:00"));
    QCOMPARE(f.text(QStringLiteral("MaskEdBox1(2)")), QStringLiteral("11:30"));
    auto *description = f.control<QPlainTextEdit>(QStringLiteral("TextBox1"));
    QCOMPARE(description->toPlainText(), QStringLiteral("Meeting with the harbour master"));
    description->clear();
    f.type(QStringLiteral("MaskEdBox1(2)"), QStringLiteral("1200"));
    f.click(QStringLiteral("btnUpdate(0)"));
    QVERIFY(f.mdi.services.messages.isEmpty());
    // Reads both columns in one text: the old description shows what was kept, and the new end of
    // 12:00 shows that the Update did take place.
    QCOMPARE(f.scalar("SELECT DoneWhat || '|' || TimeTo FROM ProjectTime WHERE Date = "
                      "'2026-12-10' AND ProjectID = 'Harbour Booking'")
                 .toString(),
             QStringLiteral("Meeting with the harbour master|12:00"));
}

// Two rows share 3 December, so the date cannot tell them apart; the line clicked must lead to its
// own row.
void TestCodework::rowsOfOneDateAreShownSeparately()
{
    HoursWindowFixture f(false);
    f.addProject(QStringLiteral("Alpha"));
    f.addHours(QStringLiteral("Alpha"), QStringLiteral("2026-12-03"), "13:00", "14:00", "later");
    f.addHours(QStringLiteral("Alpha"), QStringLiteral("2026-12-01"), "08:00", "09:00", "early");
    f.addHours(QStringLiteral("Alpha"), QStringLiteral("2026-12-03"), "08:00", "12:00", "morning");
    QVERIFY(f.open());
    QCOMPARE(f.lines(QStringLiteral("List2(0)")),
             QStringList({ "01.12.2026", "03.12.2026", "03.12.2026" }));
    // Within one date the order of insertion holds: 13:00 was stored before 08:00 and stays above
    // it.
    QCOMPARE(f.lines(QStringLiteral("List3(0)")), QStringList({ "08:00", "13:00", "08:00" }));
    auto *description = f.control<QPlainTextEdit>(QStringLiteral("TextBox1"));
    f.clickLine(QStringLiteral("List2(0)"), 2);
    QCOMPARE(description->toPlainText(), QStringLiteral("morning"));
    // Choosing a date moves the current line of the start times along with it.
    QCOMPARE(f.currentLine(QStringLiteral("List3(0)")), 2);
    f.clickLine(QStringLiteral("List2(0)"), 1);
    QCOMPARE(description->toPlainText(), QStringLiteral("later"));
    QCOMPARE(f.text(QStringLiteral("MaskEdBox1(1)")), QStringLiteral("13:00"));
    QCOMPARE(f.currentLine(QStringLiteral("List3(0)")), 1);
    // Clicking the current line again shows its row again, dropping unsaved typing.
    description->setPlainText(QStringLiteral("typed"));
    f.clickLine(QStringLiteral("List2(0)"), 1);
    QCOMPARE(description->toPlainText(), QStringLiteral("later"));
}

// Tries the ways to browse while a new row is pending, and checks that none of them shows another
// row, drops the pending one or changes the file.
void TestCodework::addingModeBlocksBrowsing()
{
    HoursWindowFixture f;
    QVERIFY(f.open());
    f.chooseProject(QStringLiteral("Harbour Booking"));
    f.click(QStringLiteral("btnNew(0)"));
    const QStringList dates = f.lines(QStringLiteral("List2(0)"));
    const QByteArray before = f.mdi.database.digest();

    // The project already chosen, chosen again, keeps the row pending.
    f.chooseProject(QStringLiteral("Harbour Booking"));
    QVERIFY(f.window->newRecordPending());
    QCOMPARE(f.text(QStringLiteral("Text1")), QStringLiteral("Harbour Booking"));
    f.clickLine(QStringLiteral("List2(0)"), 0);
    // The click on an existing date is ignored: the date box keeps the empty mask of the new row.
    QCOMPARE(f.text(QStringLiteral("MaskEdBox1(0)")), QStringLiteral("__.__.____"));
    // Delete is disabled while adding, and clicking a disabled button does nothing.
    f.click(QStringLiteral("btnDelete(0)"));
    f.click(QStringLiteral("btnNew(1)"));
    // The wish tab's New stays enabled while an hour row is pending, yet the click on it changed
    // nothing in the file, as the digest below confirms.
    QVERIFY(f.button(QStringLiteral("btnNew(1)"))->isEnabled());
    f.showTab(1);
    // Going to the wish tab normally fills its lists; with a row pending they stay empty.
    QCOMPARE(f.lineCount(QStringLiteral("List4")), 0);
    f.showTab(0);
    QCOMPARE(f.mdi.database.digest(), before);

    // Update saves the pending row and ends adding mode.
    f.type(QStringLiteral("MaskEdBox1(0)"), QStringLiteral("21122026"));
    f.type(QStringLiteral("MaskEdBox1(1)"), QStringLiteral("0900"));
    f.type(QStringLiteral("MaskEdBox1(2)"), QStringLiteral("1000"));
    f.click(QStringLiteral("btnUpdate(0)"));
    QVERIFY(!f.window->newRecordPending());
    // 21 December is later than the project's other dates, so the new row comes last.
    QCOMPARE(f.lines(QStringLiteral("List2(0)")), dates + QStringList { "21.12.2026" });
    f.chooseProject(QStringLiteral("Shop Till"));
    QCOMPARE(f.lines(QStringLiteral("List2(0)")).size(), 3);
}

namespace {

// The buttons of both tabs that adding mode disables.
const QStringList addingButtons
    = { "btnNew(0)", "btnDelete(0)", "btnPrint(0)", "btnNew(1)", "btnDelete(1)", "btnPrint(1)" };

// Starts a new row on the tab, with its date typed and, on the wish tab, a customer typed.
void startNewRow(HoursWindowFixture &f, int tab)
{
    f.showTab(tab);
    f.click(QStringLiteral("btnNew(%1)").arg(tab));
    // A failed check here returns from this helper alone; the calling test is marked as failed but
    // runs on. The same goes for checkBrowsing.
    QVERIFY(f.window->newRecordPending());
    // The date boxes are numbered across both tabs: 0 belongs to the hours and 3 to the wishes.
    f.type(QStringLiteral("MaskEdBox1(%1)").arg(tab == 0 ? 0 : 3), QStringLiteral("21122026"));
    if (tab == 0) {
        f.type(QStringLiteral("MaskEdBox1(1)"), QStringLiteral("0900"));
        f.type(QStringLiteral("MaskEdBox1(2)"), QStringLiteral("1000"));
    } else {
        QTest::keyClicks(f.control<QComboBox>(QStringLiteral("cmbCustomer"))->lineEdit(),
                         QStringLiteral("Nordic Boats"));
    }
}

// Browsing again: no row pending, every button enabled, and an Update finds no row to save.
void checkBrowsing(HoursWindowFixture &f, int tab, const QByteArray &file)
{
    QVERIFY(!f.window->newRecordPending());
    for (const QString &name : addingButtons) {
        QVERIFY2(f.button(name)->isEnabled(), qPrintable(name));
    }
    QCOMPARE(f.text(QStringLiteral("MaskEdBox1(%1)").arg(tab == 0 ? 0 : 3)),
             QStringLiteral("__.__.____"));
    // Pressing Update is the real proof that nothing is pending: a leftover row with its date
    // typed would be saved here instead of being answered with a message.
    f.click(QStringLiteral("btnUpdate(%1)").arg(tab));
    QCOMPARE(f.lastMessage(), QStringLiteral("No current record."));
    // The digest comes from before the row was started, so neither the given-up row nor the Update
    // above may have left a trace in the file.
    QCOMPARE(f.mdi.database.digest(), file);
}

} // namespace

// Escape has to work from different kinds of control, including the text boxes and the combo,
// which could keep the key for themselves.
void TestCodework::escapeGivesUpTheNewRow_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("focus");
    QTest::newRow("hours, in the date box") << 0 << "MaskEdBox1(0)";
    QTest::newRow("hours, in the description") << 0 << "TextBox1";
    QTest::newRow("wish, in the customer combo") << 1 << "cmbCustomer";
    QTest::newRow("wish, in the wish text") << 1 << "Text2";
}

// Starts a row, gives it up with Escape and checks that lists, total, buttons and file are as they
// were before, and that another row can then be started.
void TestCodework::escapeGivesUpTheNewRow()
{
    QFETCH(int, tab);
    QFETCH(QString, focus);
    HoursWindowFixture f;
    QVERIFY(f.open());
    QWidget *top = f.mdi.main.get();
    top->activateWindow();
    // Focus can be set and read reliably only once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(top));
    f.chooseProject(QStringLiteral("Harbour Booking"));
    const QStringList dates = f.lines(QStringLiteral("List2(0)"));
    const QString total = f.text(QStringLiteral("Label2"));
    const QByteArray file = f.mdi.database.digest();
    startNewRow(f, tab);
    f.control(focus)->setFocus();
    // Sent to the widget that has the focus, as a real key press would be, and not straight to the
    // window.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(f.lines(QStringLiteral("List2(0)")), dates);
    QCOMPARE(f.text(QStringLiteral("Label2")), total);
    if (tab == 1) {
        // The customer typed by startNewRow must be gone as well, or it would turn up in the next
        // wish.
        QCOMPARE(f.control<QComboBox>(QStringLiteral("cmbCustomer"))->currentText(), QString());
    }
    checkBrowsing(f, tab, file);
    // New works again afterwards.
    f.click(QStringLiteral("btnNew(%1)").arg(tab));
    QVERIFY(f.window->newRecordPending());
}

// A pending row of either tab is dropped when another project is chosen; the list of projects
// serves both tabs.
void TestCodework::anotherProjectGivesUpTheNewRow_data()
{
    QTest::addColumn<int>("tab");
    QTest::newRow("new hour row") << 0;
    QTest::newRow("new wish") << 1;
}

// Unlike a changed row, which is written when the user leaves it, a new row that was not saved is
// dropped without a message, even with a valid date.
void TestCodework::anotherProjectGivesUpTheNewRow()
{
    QFETCH(int, tab);
    HoursWindowFixture f;
    QVERIFY(f.open());
    f.chooseProject(QStringLiteral("Harbour Booking"));
    const QByteArray file = f.mdi.database.digest();
    startNewRow(f, tab);
    f.chooseProject(QStringLiteral("Shop Till"));
    // The chosen project is shown, in the boxes of both tabs, with its own rows.
    QCOMPARE(f.list(QStringLiteral("List1"))->currentItem()->text(), QStringLiteral("Shop Till"));
    QCOMPARE(f.text(QStringLiteral("Text1")), QStringLiteral("Shop Till"));
    QCOMPARE(f.text(QStringLiteral("Text3")), QStringLiteral("Shop Till"));
    // Shop Till's own rows make 2 h, 4 h 45 min and 1 h 30 min, together 8.25.
    QCOMPARE(f.text(QStringLiteral("Label2")), QStringLiteral("8.25"));
    checkBrowsing(f, tab, file);
}

// A refused save has an empty status: the message box tells the user, and the status line must not
// claim a save.
void TestCodework::savesAndDeletesAreReported_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("status");
    QTest::newRow("new hour row") << "new hours"
                                  << "The hour row was saved.";
    QTest::newRow("changed hour row") << "change hours"
                                      << "The hour row was saved.";
    QTest::newRow("deleted hour row") << "delete hours"
                                      << "The hour row was deleted.";
    QTest::newRow("refused hour row") << "refuse hours"
                                      << "";
    QTest::newRow("new wish") << "new wish"
                              << "The wish was saved.";
    QTest::newRow("deleted wish") << "delete wish"
                                  << "The wish was deleted.";
    QTest::newRow("wish's customer") << "customer"
                                     << "The wish's customer was saved.";
}

// Performs the action named in the table, then compares the status line with the number of rows in
// both tables.
void TestCodework::savesAndDeletesAreReported()
{
    QFETCH(QString, action);
    QFETCH(QString, status);
    HoursWindowFixture f;
    QVERIFY(f.open());
    f.chooseProject(QStringLiteral("Shop Till"));
    const int hours = f.count(QStringLiteral("ProjectTime"));
    const int wishes = f.count(QStringLiteral("WishList"));
    if (action == u"new hours" || action == u"refuse hours") {
        f.click(QStringLiteral("btnNew(0)"));
        // "2112" leaves the year blank, so this date is refused; the full one is saved. The times
        // are left empty, which does not prevent saving.
        f.type(QStringLiteral("MaskEdBox1(0)"),
               action == u"new hours" ? QStringLiteral("21122026") : QStringLiteral("2112"));
        f.click(QStringLiteral("btnUpdate(0)"));
    } else if (action == u"change hours" || action == u"delete hours") {
        // The shown row is saved without an edit, and this too is reported as saved.
        f.clickLine(QStringLiteral("List2(0)"), 0);
        f.click(action == u"change hours" ? QStringLiteral("btnUpdate(0)")
                                          : QStringLiteral("btnDelete(0)"));
    } else {
        f.showTab(1);
        if (action == u"new wish") {
            f.click(QStringLiteral("btnNew(1)"));
            f.type(QStringLiteral("MaskEdBox1(3)"), QStringLiteral("21122026"));
            f.click(QStringLiteral("btnUpdate(1)"));
        } else {
            f.clickLine(QStringLiteral("List4"), 0);
            if (action == u"delete wish") {
                f.click(QStringLiteral("btnDelete(1)"));
            } else {
                auto *combo = f.control<QComboBox>(QStringLiteral("cmbCustomer"));
                // Setting the index from code does not emit activated(), which Qt keeps for a
                // choice made by the user, so the signal is emitted by hand. The customer is saved
                // without pressing Update.
                combo->setCurrentIndex(0);
                emit combo->activated(0);
            }
        }
    }
    QCOMPARE(f.mdi.services.lastStatus(), status);
    // The text has to arrive in the main window's panel too, not just at the recording services.
    QCOMPARE(f.mdi.control<QLabel>(QStringLiteral("Panel(1)"))->text(), status);
    // The file holds what the status line says.
    const int hoursAdded = action == u"new hours" ? 1 : action == u"delete hours" ? -1 : 0;
    // Changing a row or a wish's customer, or being refused, leaves both counts as they were.
    const int wishesAdded = action == u"new wish" ? 1 : action == u"delete wish" ? -1 : 0;
    QCOMPARE(f.count(QStringLiteral("ProjectTime")), hours + hoursAdded);
    QCOMPARE(f.count(QStringLiteral("WishList")), wishes + wishesAdded);
}

// The names are listed in the order in which Tab should reach them, starting with the project box
// of the tab and ending with its two lists.
void TestCodework::tabFollowsTheVisualOrder_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("hours") << 0 << QStringList { "Text1",         "MaskEdBox1(0)", "MaskEdBox1(1)",
                                                 "MaskEdBox1(2)", "TextBox1",      "btnUpdate(0)",
                                                 "btnNew(0)",     "btnDelete(0)",  "btnPrint(0)",
                                                 "List2(0)",      "List3(0)" };
    QTest::newRow("wishes") << 1 << QStringList { "Text3",        "MaskEdBox1(3)", "cmbCustomer",
                                                  "Check1",       "MaskEdBox1(4)", "Text2",
                                                  "btnUpdate(1)", "btnNew(1)",     "btnDelete(1)",
                                                  "btnPrint(1)",  "List4",         "List5" };
}

// Walks a tab of the window with the Tab key, then checks how the notes box treats Tab with and
// without Ctrl.
void TestCodework::tabFollowsTheVisualOrder()
{
    QFETCH(int, tab);
    QFETCH(QStringList, order);
    HoursWindowFixture f;
    QVERIFY(f.open());
    f.showTab(tab);
    QWidget *top = f.mdi.main.get();
    top->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(top));
    f.control(order.first())->setFocus();
    QStringList walked;
    // The name is noted before the key is pressed, so the walk begins with the first control
    // itself and ends on the last one expected.
    for (int step = 0; step < order.size(); ++step) {
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused);
        walked.append(focused->objectName());
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    QCOMPARE(walked, order);

    // In the notes box Tab moves on, and Ctrl+Tab types a tab; the main window and the tab
    // strip, which switch on Ctrl+Tab, do not take it from the box.
    auto *notes = f.control<QPlainTextEdit>(order.at(4 + tab));
    // The position differs between the tabs: "TextBox1" is entry 4 of the hours and "Text2" entry
    // 5 of the wishes. A change to either order must keep these places right.
    QVERIFY(notes);
    notes->setFocus();
    notes->setPlainText(QStringLiteral("ab"));
    // setPlainText leaves the cursor at the start, where the tab would be typed in front of "ab".
    notes->moveCursor(QTextCursor::End);
    QTest::keyClick(notes, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(notes->toPlainText(), QStringLiteral("ab\t"));
    QCOMPARE(QApplication::focusWidget(), notes);
    QCOMPARE(f.control<QTabWidget>(QStringLiteral("Tab1"))->currentIndex(), tab);
    QTest::keyClick(notes, Qt::Key_Tab);
    QCOMPARE(notes->toPlainText(), QStringLiteral("ab\t"));
    // Plain Tab leaves the text alone and goes to the Update button, the next control in the
    // order.
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("btnUpdate(%1)").arg(tab));
}

// Writes a whole row from the keyboard without setting the focus once, so it depends on New
// putting the focus in the date box and on each Tab leading to the next box.
void TestCodework::descriptionIsReachedFromTimeTo()
{
    HoursWindowFixture f;
    QVERIFY(f.open());
    QWidget *top = f.mdi.main.get();
    top->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(top));
    const int rows = f.count(QStringLiteral("ProjectTime"));
    f.click(QStringLiteral("btnNew(0)"));
    // Typed from the date box on, the way a user writes a row: Tab after each box, a space
    // on the Update button at the end.
    const auto typeAndTab = [](const QString &keys) {
        // Taken once before typing, so that the keys and the Tab go to the same box.
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused);
        QTest::keyClicks(focused, keys);
        QTest::keyClick(focused, Qt::Key_Tab);
    };
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("MaskEdBox1(0)"));
    typeAndTab(QStringLiteral("21122026"));
    typeAndTab(QStringLiteral("0900"));
    typeAndTab(QStringLiteral("1030"));
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("TextBox1"));
    typeAndTab(QStringLiteral("Fixed the berth map"));
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("btnUpdate(0)"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY2(f.mdi.services.messages.isEmpty(), qPrintable(f.lastMessage()));
    QCOMPARE(f.count(QStringLiteral("ProjectTime")), rows + 1);
    // Looks the row up by the typed date and times, which proves that the keys went into the right
    // boxes; blanks around the description do not matter.
    QCOMPARE(f.scalar("SELECT trim(DoneWhat) FROM ProjectTime WHERE Date = '2026-12-21' AND "
                      "TimeFrom = '09:00' AND TimeTo = '10:30'")
                 .toString(),
             QStringLiteral("Fixed the berth map"));
}

// Delete acts on the row in the boxes, not on the list as such: with no row shown it does nothing
// and does not complain.
void TestCodework::deleteRemovesOnlyAShownRow()
{
    HoursWindowFixture f;
    QVERIFY(f.open());
    f.chooseProject(QStringLiteral("Harbour Booking"));
    QCOMPARE(f.text(QStringLiteral("Label2")), QStringLiteral("19.00"));
    // Nothing shown: nothing is deleted.
    f.click(QStringLiteral("btnDelete(0)"));
    QCOMPARE(f.count(QStringLiteral("ProjectTime")), 8);
    QCOMPARE(f.lines(QStringLiteral("List2(0)")).size(), 4);
    f.clickLine(QStringLiteral("List2(0)"), 0); // 02.12.2026, 08:00-12:00
    f.click(QStringLiteral("btnDelete(0)"));
    QCOMPARE(f.count(QStringLiteral("ProjectTime")), 7);
    // No row from 08:00 to 12:00 is left in the table, so the one removed is the one that was
    // shown.
    QCOMPARE(f.scalar("SELECT count(*) FROM ProjectTime WHERE TimeFrom = '08:00' AND TimeTo = "
                      "'12:00'")
                 .toInt(),
             0);
    QCOMPARE(f.lines(QStringLiteral("List2(0)")),
             QStringList({ "03.12.2026", "10.12.2026", "17.12.2026" }));
    // The deleted row was four hours long: 19.00 becomes 15.00.
    QCOMPARE(f.text(QStringLiteral("Label2")), QStringLiteral("15.00"));
    QVERIFY(f.mdi.services.messages.isEmpty());
}

// Opening another window closes the hours window. A new row that was not saved goes with it,
// without a question and without reaching the file.
void TestCodework::closingAbandonsThePendingRow()
{
    HoursWindowFixture f;
    QVERIFY(f.open());
    f.click(QStringLiteral("btnNew(0)"));
    f.type(QStringLiteral("MaskEdBox1(0)"), QStringLiteral("21122026"));
    // A QPointer turns null when its object is deleted, which makes the closing visible; f.window
    // is a plain pointer and must not be used after the next line.
    QPointer<frmCodework> window = f.window;
    f.mdi.choose(2, 2);
    QVERIFY(!window);
    QCOMPARE(f.count(QStringLiteral("ProjectTime")), 8);
    QVERIFY(f.mdi.services.messages.isEmpty());
}

// Both tabs have a pair of lists whose lines belong together, so the same test runs on each pair.
void TestCodework::rightListFollowsTheLeftOne_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::newRow("dates and start times") << 0 << "List2(0)"
                                           << "List3(0)";
    QTest::newRow("wishes and their dates") << 1 << "List4"
                                            << "List5";
}

// The left list steers and the right one follows, so that the two halves of a row stay side by
// side.
void TestCodework::rightListFollowsTheLeftOne()
{
    QFETCH(int, tab);
    QFETCH(QString, left);
    QFETCH(QString, right);
    HoursWindowFixture f(false);
    f.addProject(QStringLiteral("Alpha"));
    // 200 rows are more than the lists can show at once. Each date, from 2 January to 20 July,
    // gets an hour row and a wish, so either tab has enough to scroll.
    for (int day = 1; day <= 200; ++day) {
        const QString date = QDate(2026, 1, 1).addDays(day).toString(Qt::ISODate);
        f.addHours(QStringLiteral("Alpha"), date, QStringLiteral("08:00"), QStringLiteral("09:00"));
        f.insert(QStringLiteral("INSERT INTO WishList (ProjectID, RegisterDate, ChangeDone) "
                                "VALUES ('Alpha', ?, 0)"),
                 { date });
    }
    QVERIFY(f.open());
    f.showTab(tab);
    QScrollBar *steering = f.view(left)->verticalScrollBar();
    QScrollBar *following = f.view(right)->verticalScrollBar();
    QCOMPARE(f.lineCount(right), 200);
    // The range is known only after the layout has run, hence the wait. It must exceed 50, or the
    // value set below would be cut to the maximum.
    QTRY_VERIFY(steering->maximum() > 50);

    // With nothing scrolled, the timer leaves the right list alone.
    QSignalSpy moves(following, &QScrollBar::valueChanged);
    QTest::qWait(200);
    // The spy counts changes of value, so a timer that moved the right list back and forth would
    // be noticed even if it ended where it began.
    QCOMPARE(moves.count(), 0);

    steering->setValue(50);
    // The right list follows with a delay, so its position is polled for up to a second instead of
    // being read at once.
    QTRY_COMPARE_WITH_TIMEOUT(following->value(), 50, 1000);
    // Equal scroll values are not enough by themselves; the top line of both lists must be the
    // same row.
    QCOMPARE(f.view(right)->indexAt(QPoint(2, 2)).row(), f.view(left)->indexAt(QPoint(2, 2)).row());
    // Scrolling the right list by itself is undone.
    following->setValue(10);
    QTRY_COMPARE_WITH_TIMEOUT(following->value(), 50, 1000);
}

// Two tables the window cannot load without; each is removed in a run of its own.
void TestCodework::loadFailureClosesTheWindow_data()
{
    QTest::addColumn<QString>("table");
    QTest::newRow("Projects") << "Projects";
    QTest::newRow("Customer") << "Customer";
}

// Takes a table away before the window opens. The failure must end in one message that names the
// table, one beep and no window left behind.
void TestCodework::loadFailureClosesTheWindow()
{
    QFETCH(QString, table);
    HoursWindowFixture f;
    f.mdi.database.exec(QStringLiteral("DROP TABLE %1").arg(table));
    // open() returns false when either the main window or the hours window fails; the title of the
    // message below shows that it was a form that did not load.
    QVERIFY(!f.open());
    QCOMPARE(f.messageTitles(), QStringList { "Load Form" });
    QCOMPARE(f.mdi.services.messages.first().icon, QMessageBox::Critical);
    QVERIFY2(f.lastMessage().contains(table), qPrintable(f.lastMessage()));
    QCOMPARE(f.mdi.services.beeps, 1);
    QVERIFY(f.mdi.main->mdiArea()->subWindowList().isEmpty());
}

// Supplies a main() with a QApplication, which widgets need. The class is declared in this source
// file, so its moc output has to be included after it.
QTEST_MAIN(TestCodework)
#include "tst_codework.moc"
