/*
 * Checks how registered hours become invoice lines, first through the plain function hourLines and
 * then through the invoice window working on a database file. The window cases share one path: the
 * file is arranged before the window opens, an invoice is shown, hours are requested, and the
 * outcome is read back with SQL as text that one comparison can check. The same Kiosk rows serve
 * most of them, so totals of 170 and 230 minutes recur. Billing leaves a mark on the hour rows,
 * and the last case follows those marks while lines and invoices are added and deleted.
 */
#include "InvoiceWindowFixture.h"
#include "ModalWindow.h"

#include "invoicing/HourLines.h"

#include <QLocale>

// Invoice lines made from the hours registered on a project: the lines themselves, and the
// invoice window adding them from ProjectTime rows arranged in the file.
class TestHourLines : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs a slot whose name ends in _data first, then the slot of the same name without
    // that ending once for each row it laid out. A renamed test must keep both names in step, or
    // its QFETCH calls find no data.
    void linesFromRows_data();
    void linesFromRows();
    void longTextIsCut();
    void windowAddsLinesFromTheFile_data();
    void windowAddsLinesFromTheFile();
    void addedLinesAreOrdinaryLines();
    void rateIsReadInTheUsersLocale();
    void refusedRequestsAddNothing_data();
    void refusedRequestsAddNothing();
    void dialogProposesTheServicePeriodElseTheLastMonth_data();
    void dialogProposesTheServicePeriodElseTheLastMonth();
    void hoursAreBilledOnce_data();
    void hoursAreBilledOnce();
};

namespace {

const QDate monday(2026, 11, 2);

// The braces fill HoursRow by position, so the argument order here has to follow its fields: date,
// start, end, work done.
HoursRow row(const QDate &date, const char *from, const char *to, const char *done)
{
    return { date, QString::fromLatin1(from), QString::fromLatin1(to), QString::fromLatin1(done) };
}

// Kiosk hours on 2 and 3 November 2026, with rows just outside the period and another
// project's row inside it.
void arrangeKioskHours(const InvoiceWindowFixture &f)
{
    // The company currency is set apart from the EUR of the line that invoice 1002 already holds,
    // so a DKK line shows that its currency came from the company record and not from a
    // neighbouring line.
    f.exec(QStringLiteral("UPDATE User SET CompanyCurrency = 'DKK'"));
    f.exec(QStringLiteral("INSERT INTO Projects (ProjectID) VALUES ('Kiosk')"));
    // The two rows of 2 November carry the same work and give 150 + 20 = 170 minutes; the hour on
    // the 3rd brings the period to 230. The rows on the 1st and the 4th lie one day outside at
    // either end, so a bound wrong by a single day would change the totals.
    const QList<QVariantList> rows = {
        { "Kiosk", "2026-11-01", "09:00", "17:00", "Before the period" },
        { "Kiosk", "2026-11-02", "13:00", "13:20", "Menu editor" },
        { "Kiosk", "2026-11-02", "08:00", "10:30", "Menu editor" },
        { "Kiosk", "2026-11-03", "09:00", "10:00", "Printing" },
        { "Kiosk", "2026-11-04", "09:00", "17:00", "After the period" },
        { "Shop Till", "2026-11-02", "09:00", "17:00", "Another project" },
    };
    for (const QVariantList &values : rows) {
        f.exec(QStringLiteral("INSERT INTO ProjectTime (ProjectID, Date, TimeFrom, TimeTo, "
                              "DoneWhat) VALUES (?, ?, ?, ?, ?)"),
               values);
    }
}

// Dates and rate are texts, in the form a user would type them. Both dates belong to the period:
// rows of the 2nd and the 3rd are billed, those of the 1st and the 4th are not.
HoursRequest kioskRequest(HourLineGrouping grouping)
{
    return { QStringLiteral("Kiosk"), QStringLiteral("02.11.2026"), QStringLiteral("03.11.2026"),
             QStringLiteral("95.00"), grouping };
}

// The lines of an invoice as "LineNo|Item ID|Item Text|price|currency|quantity".
QStringList linesOf(const InvoiceWindowFixture &f, int invoiceNo)
{
    // The inner query sorts and the outer one joins, so the text follows LineNo. A NULL in one
    // column makes that whole line NULL, and group_concat skips it. Only %1 is filled by arg; %.2f
    // and %g pass through to SQLite's printf. An invoice without lines gives a list holding one
    // empty string, not an empty list.
    return f
        .scalar(QStringLiteral(
                    "SELECT group_concat(line, '\n') FROM (SELECT LineNo || '|' || "
                    "\"Item ID\" || '|' || \"Item Text\" || '|' || printf('%.2f', "
                    "\"Item Price\") || '|' || LineCurrency || '|' || printf('%g', "
                    "Quantity) AS line FROM InvoiceLine WHERE InvoiceNo = %1 ORDER BY LineNo)")
                    .arg(invoiceNo))
        .toString()
        .split(QLatin1Char('\n'));
}

// Clicks "Hours..." and, in its dialog, chooses the project and adds the lines for the period
// it proposes.
void addHoursThroughTheDialog(const InvoiceWindowFixture &f, const QString &project)
{
    // The handler has to be in place before the click below, because the dialog is served while
    // that click is still being handled. The project is captured by value, so the handler does not
    // depend on the caller's reference.
    onNextModal([project](QWidget *dialog) {
        auto *projects = dialog->findChild<QComboBox *>(QStringLiteral("cmbProject"));
        // A name missing from the box makes findText return -1, which clears the choice instead of
        // picking another project.
        projects->setCurrentIndex(projects->findText(project));
        for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
            // The text of a button includes its mnemonic mark, so the ampersand is part of the
            // comparison.
            if (button->text() == u"&Add Lines") {
                button->click();
            }
        }
    });
    f.click(QStringLiteral("btnHours"));
}

// The Kiosk hour rows as "date:invoice/line", the marks of the lines that bill them.
QString kioskMarks(const InvoiceWindowFixture &f)
{
    // Characters 9 and 10 of an ISO date are the day, so 2026-11-02 gives 02. Joining with a NULL
    // gives NULL, so a row lacking either the invoice or the line number shows as '-'. Sorting by
    // date and start time fixes the order: the second 02 is the row starting at 13:00, although it
    // was inserted first.
    return f
        .scalar(QStringLiteral("SELECT group_concat(mark, ' ') FROM (SELECT substr(Date, 9, 2) "
                               "|| ':' || ifnull(BilledInvoiceNo || '/' || BilledLineNo, '-') AS "
                               "mark FROM ProjectTime WHERE ProjectID = 'Kiosk' ORDER BY Date, "
                               "TimeFrom)"))
        .toString();
}

} // namespace

void TestHourLines::linesFromRows_data()
{
    QTest::addColumn<QList<HoursRow>>("rows");
    QTest::addColumn<int>("grouping");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<double>>("prices");

    // The work "Menu editor" occurs twice on the first day, yet the expected texts name it once.
    // The price comes from the minutes and not from the rounded hours shown: 2.83 times 95 would
    // be 268.85.
    const QList<HoursRow> twoDays = { row(monday, "08:00", "10:30", "Menu editor"),
                                      row(monday, "13:00", "13:20", "Menu editor"),
                                      row(monday.addDays(1), "09:00", "10:00", "Printing") };
    // 170 minutes at 95 are 269.1666..., to the cent 269.17.
    QTest::newRow("one line per day")
        << twoDays << int(HourLineGrouping::OneLinePerDay)
        << QStringList { "02.11.2026: 2.83 hours at 95.00 EUR: Menu editor",
                         "03.11.2026: 1.00 hours at 95.00 EUR: Printing" }
        << QList<double> { 269.17, 95.0 };
    // For the period the minutes are summed first: 230 at 95 are 364.1666..., to the cent 364.17.
    // Different pieces of work are joined with a semicolon in the order they occur.
    QTest::newRow("one line for the period")
        << twoDays << int(HourLineGrouping::OneLineForThePeriod)
        << QStringList { "02.11.2026 - 03.11.2026: 3.83 hours at 95.00 EUR: Menu editor; Printing" }
        << QList<double> { 364.17 };
    // A row whose times cannot be read counts no hours, as in the hours window; nothing done
    // leaves the text at the hours.
    QTest::newRow("unreadable times and nothing done")
        << QList<HoursRow> { row(monday, "08:00", "09:15", ""), row(monday, "10:__", "12:00", "") }
        << int(HourLineGrouping::OneLinePerDay)
        << QStringList { "02.11.2026: 1.25 hours at 95.00 EUR" } << QList<double> { 118.75 };
    // Without rows there is no line at all, not even one of zero hours.
    QTest::newRow("no rows") << QList<HoursRow>() << int(HourLineGrouping::OneLineForThePeriod)
                             << QStringList() << QList<double>();
}

void TestHourLines::linesFromRows()
{
    QFETCH(QList<HoursRow>, rows);
    QFETCH(int, grouping);
    QFETCH(QStringList, texts);
    QFETCH(QList<double>, prices);
    const QList<HourLine> lines = hourLines(QStringLiteral("Kiosk"), rows, 95.0,
                                            QStringLiteral("EUR"), HourLineGrouping(grouping));
    // QCOMPARE leaves the function when it fails, so the loop below indexes texts and prices only
    // when the sizes agree.
    QCOMPARE(lines.size(), texts.size());
    for (int i = 0; i < lines.size(); ++i) {
        QCOMPARE(lines[i].itemId, QStringLiteral("Kiosk"));
        QCOMPARE(lines[i].itemText, texts[i]);
        QCOMPARE(lines[i].price, prices[i]);
    }
}

void TestHourLines::longTextIsCut()
{
    const QString done(400, QLatin1Char('x'));
    const QList<HourLine> lines
        = hourLines(QStringLiteral("Kiosk"), { { monday, "08:00", "09:00", done } }, 95.0,
                    QStringLiteral("EUR"), HourLineGrouping::OneLinePerDay);
    QCOMPARE(lines.size(), 1);
    // The closing dots count towards the limit: the cut text is exactly ItemTextLength long, dots
    // included. The date and the hours stand at the front, so it is the description of the work
    // that is shortened.
    QCOMPARE(lines[0].itemText.size(), ItemTextLength);
    QVERIFY(lines[0].itemText.startsWith(QStringLiteral("02.11.2026: 1.00 hours")));
    QVERIFY(lines[0].itemText.endsWith(QStringLiteral("...")));
}

void TestHourLines::windowAddsLinesFromTheFile_data()
{
    QTest::addColumn<int>("grouping");
    QTest::addColumn<QStringList>("added");
    QTest::newRow("one line per day")
        << int(HourLineGrouping::OneLinePerDay)
        << QStringList { "2|Kiosk|02.11.2026: 2.83 hours at 95.00 DKK: Menu editor|269.17|DKK|1",
                         "3|Kiosk|03.11.2026: 1.00 hours at 95.00 DKK: Printing|95.00|DKK|1" };
    QTest::newRow("one line for the period")
        << int(HourLineGrouping::OneLineForThePeriod)
        << QStringList { "2|Kiosk|02.11.2026 - 03.11.2026: 3.83 hours at 95.00 DKK: Menu editor; "
                         "Printing|364.17|DKK|1" };
}

void TestHourLines::windowAddsLinesFromTheFile()
{
    QFETCH(int, grouping);
    QFETCH(QStringList, added);
    InvoiceWindowFixture f;
    arrangeKioskHours(f);
    QVERIFY(f.open());
    f.showInvoice(QStringLiteral("1002"));
    // Taken before the request, so the comparison below also shows that the line already there
    // stays as it was and that new lines come after it, numbered from 2.
    const QStringList before = linesOf(f, 1002);
    QVERIFY(f.window->addHourLines(kioskRequest(HourLineGrouping(grouping))));
    QVERIFY(f.mdi.services.messages.isEmpty());
    QCOMPARE(linesOf(f, 1002), before + added);
    // The grid shows them and numbers the next line after them.
    QCOMPARE(f.window->LineCount(), 1 + added.size());
    // The grid has one row more than there are lines: the blank one at the end where a new line is
    // begun. With two added lines that makes 1 + 2 + 1 = 4.
    QCOMPARE(f.lines().rowCount(), 1 + added.size() + 1);
    QCOMPARE(f.cell(1, InvoiceLinesModel::ItemId), QStringLiteral("Kiosk"));
}

void TestHourLines::addedLinesAreOrdinaryLines()
{
    InvoiceWindowFixture f;
    arrangeKioskHours(f);
    QVERIFY(f.open());
    f.showInvoice(QStringLiteral("1002"));
    QVERIFY(f.window->addHourLines(kioskRequest(HourLineGrouping::OneLinePerDay)));
    // Edited in the grid like any line, then the first of them deleted.
    QVERIFY(f.type(2, InvoiceLinesModel::ItemText, QStringLiteral("Printing, reduced")));
    QVERIFY(f.lines().commitLine());
    QVERIFY(f.lines().removeRows(1, 1));
    QCOMPARE(f.window->LineCount(), 2);
    // Deleting a line does not renumber those after it, so the edited line keeps number 3 while
    // the count falls to 2.
    QCOMPARE(linesOf(f, 1002),
             QStringList({ "1|ST-LIC|Shop Till licence|450.00|EUR|3",
                           "3|Kiosk|Printing, reduced|95.00|DKK|1" }));
}

void TestHourLines::rateIsReadInTheUsersLocale()
{
    // A default-constructed QLocale takes the default in force now, which makes it the value to
    // put back later.
    const QLocale before;
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    InvoiceWindowFixture f;
    arrangeKioskHours(f);
    QVERIFY(f.open());
    f.showInvoice(QStringLiteral("1002"));
    HoursRequest request = kioskRequest(HourLineGrouping::OneLineForThePeriod);
    request.hourlyRate = QStringLiteral("1.000,50");
    // The result is kept and the locale put back first, because a failing QVERIFY leaves the
    // function at once and would carry German number forms into the tests that follow.
    const bool added = f.window->addHourLines(request);
    QLocale::setDefault(before);
    QVERIFY(added);
    // 230 minutes at 1000.50 are 3835.25 to the cent.
    QCOMPARE(linesOf(f, 1002).last(),
             QStringLiteral("2|Kiosk|02.11.2026 - 03.11.2026: 3.83 hours at 1000.50 DKK: Menu "
                            "editor; Printing|3835.25|DKK|1"));
}

void TestHourLines::refusedRequestsAddNothing_data()
{
    QTest::addColumn<QString>("project");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("says");
    // Each row below breaks one condition and leaves the other values usable, so the message can
    // be tied to that condition.
    QTest::newRow("last date before the first") << "Kiosk"
                                                << "03.11.2026"
                                                << "02.11.2026"
                                                << "95"
                                                << "the last date lies before the first";
    QTest::newRow("no hours in the period") << "Kiosk"
                                            << "05.11.2026"
                                            << "30.11.2026"
                                            << "95"
                                            << "No hours are registered on 'Kiosk'";
    QTest::newRow("project without hours") << "Nothing"
                                           << "01.11.2026"
                                           << "30.11.2026"
                                           << "95"
                                           << "No hours are registered";
    QTest::newRow("first date is no date") << "Kiosk"
                                           << "31.02.2026"
                                           << "30.11.2026"
                                           << "95"
                                           << "The first date '31.02.2026' is no date";
    QTest::newRow("rate is no number") << "Kiosk"
                                       << "01.11.2026"
                                       << "30.11.2026"
                                       << "much"
                                       << "The hourly rate 'much' is not a number";
}

void TestHourLines::refusedRequestsAddNothing()
{
    QFETCH(QString, project);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, rate);
    QFETCH(QString, says);
    InvoiceWindowFixture f;
    arrangeKioskHours(f);
    QVERIFY(f.open());
    f.showInvoice(QStringLiteral("1002"));
    // The digest is taken once the invoice is shown, so whatever opening the window may write is
    // not counted against the refused request.
    const QByteArray before = f.mdi.database.digest();
    QVERIFY(
        !f.window->addHourLines({ project, first, last, rate, HourLineGrouping::OneLinePerDay }));
    QCOMPARE(f.messageTitles(), QStringList { QStringLiteral("Lines from Hours") });
    QVERIFY2(f.lastMessage().contains(says), qPrintable(f.lastMessage()));
    QCOMPARE(f.mdi.database.digest(), before);
    QCOMPARE(f.window->LineCount(), 1);
}

void TestHourLines::dialogProposesTheServicePeriodElseTheLastMonth_data()
{
    QTest::addColumn<QString>("periodStart");
    QTest::addColumn<QString>("periodEnd");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    // Today is 22.12.2026.
    QTest::newRow("service period") << "02.11.2026"
                                    << "03.11.2026"
                                    << "02.11.2026"
                                    << "03.11.2026";
    QTest::newRow("delivery date alone") << "15.10.2026"
                                         << ""
                                         << "15.10.2026"
                                         << "15.10.2026";
    QTest::newRow("none: the last full month") << ""
                                               << ""
                                               << "01.11.2026"
                                               << "30.11.2026";
}

void TestHourLines::dialogProposesTheServicePeriodElseTheLastMonth()
{
    QFETCH(QString, periodStart);
    QFETCH(QString, periodEnd);
    QFETCH(QString, first);
    QFETCH(QString, last);
    InvoiceWindowFixture f;
    f.exec(QStringLiteral("UPDATE User SET CompanyHourWage = 87.5"));
    // Period fields already stored for invoices are cleared, so the proposal rests only on what
    // the loop below inserts.
    f.exec(QStringLiteral("DELETE FROM ExtraField WHERE Owner = 'Invoice'"));
    for (const auto &[field, value] :
         { std::pair { "PeriodStart", periodStart }, std::pair { "PeriodEnd", periodEnd } }) {
        // An empty value means the field has no row at all, which is how the case without any
        // period reaches the fallback to the last full month: seen from 22 December that is 1 to
        // 30 November.
        if (!value.isEmpty()) {
            f.exec(QStringLiteral("INSERT INTO ExtraField VALUES ('Invoice', '1002', ?, ?)"),
                   { QString::fromLatin1(field), value });
        }
    }
    QVERIFY(f.open());
    f.showInvoice(QStringLiteral("1002"));
    const HoursRequest proposal = f.window->proposedHoursRequest();
    QCOMPARE(proposal.firstDate, first);
    QCOMPARE(proposal.lastDate, last);
    // The stored wage is a number and the proposal a text in the default locale with two decimals,
    // so the expected text is formed in the same way instead of being written out.
    QCOMPARE(proposal.hourlyRate, QLocale().toString(87.5, 'f', 2));
    // The dialog is asked for its request without any input, so it has to hand the proposal back
    // as it got it and start with one line per day.
    HoursDialog dialog({ QStringLiteral("Codework"), QStringLiteral("Kiosk") }, proposal);
    QCOMPARE(dialog.request().hourlyRate, proposal.hourlyRate);
    QCOMPARE(dialog.request().firstDate, proposal.firstDate);
    QCOMPARE(dialog.request().grouping, HourLineGrouping::OneLinePerDay);
}

void TestHourLines::hoursAreBilledOnce_data()
{
    QTest::addColumn<QString>("freed");
    QTest::addColumn<QString>("marksAfter");
    // Line 2 of 1002 bills the rows of 2 November, line 3 the row of 3 November.
    QTest::newRow("line deleted in the grid") << "line"
                                              << "01:- 02:- 02:- 03:1002/3 04:-";
    QTest::newRow("invoice deleted") << "invoice"
                                     << "01:- 02:- 02:- 03:- 04:-";
}

void TestHourLines::hoursAreBilledOnce()
{
    QFETCH(QString, freed);
    QFETCH(QString, marksAfter);
    InvoiceWindowFixture f;
    arrangeKioskHours(f);
    f.exec(QStringLiteral("DELETE FROM ExtraField WHERE Owner = 'Invoice'"));
    QVERIFY(f.open());
    // Qt gives a widget the keyboard focus only inside the active window, and the typing below
    // depends on that focus.
    f.mdi.main->activateWindow();
    QApplication::setActiveWindow(f.mdi.main.get());
    f.showInvoice(QStringLiteral("1002"));
    // The service period typed; the dialog proposes it.
    auto *periodFrom = f.control<QLineEdit>(QStringLiteral("txtPeriodFrom"));
    auto *periodTo = f.control<QLineEdit>(QStringLiteral("txtPeriodTo"));
    for (const auto &[box, typed] :
         { std::pair { periodFrom, "02112026" }, std::pair { periodTo, "03112026" } }) {
        box->setFocus();
        // The cursor goes to the first position without selecting, so the eight digits fill the
        // date from its start; the points are not typed, because the box supplies them.
        box->home(false);
        QTest::keyClicks(box, QString::fromLatin1(typed));
    }
    addHoursThroughTheDialog(f, QStringLiteral("Kiosk"));
    QVERIFY2(f.mdi.services.messages.isEmpty(), qPrintable(f.lastMessage()));
    QCOMPARE(f.window->LineCount(), 3);
    QCOMPARE(kioskMarks(f), QStringLiteral("01:- 02:1002/2 02:1002/2 03:1002/3 04:-"));

    // Asked again, the same hours add nothing, and the user is told why.
    const QByteArray billed = f.mdi.database.digest();
    addHoursThroughTheDialog(f, QStringLiteral("Kiosk"));
    QCOMPARE(f.messageTitles(), QStringList { QStringLiteral("Lines from Hours") });
    QVERIFY2(f.lastMessage().contains(QStringLiteral("The 3 hour rows on 'Kiosk' from "
                                                     "02.11.2026 to 03.11.2026 are billed "
                                                     "already (invoice 1002)")),
             qPrintable(f.lastMessage()));
    QCOMPARE(f.mdi.database.digest(), billed);
    QCOMPARE(f.window->LineCount(), 3);

    // Another invoice asking for a wider period gets the hours around them only, and is told
    // how many were left out.
    f.mdi.services.messages.clear();
    // The period from the 1st to the 4th holds five rows. Three are billed on 1002, so two remain,
    // one on each outer day. Invoice 1003 has two lines already, hence the numbers 3 and 4.
    f.showInvoice(QStringLiteral("1003"));
    QVERIFY(f.window->addHourLines({ QStringLiteral("Kiosk"), QStringLiteral("01.11.2026"),
                                     QStringLiteral("04.11.2026"), QStringLiteral("95"),
                                     HourLineGrouping::OneLinePerDay }));
    QVERIFY2(f.lastMessage().contains(QStringLiteral("2 lines for 2 hour rows were added. 3 hour "
                                                     "rows of the period were left out: they "
                                                     "are billed already (invoice 1002).")),
             qPrintable(f.lastMessage()));
    QCOMPARE(kioskMarks(f), QStringLiteral("01:1003/3 02:1002/2 02:1002/2 03:1002/3 04:1003/4"));
    f.click(QStringLiteral("btnDeleteInvoice"));
    // Deleting 1003 frees its own two rows and leaves the marks of 1002 untouched.
    QCOMPARE(kioskMarks(f), QStringLiteral("01:- 02:1002/2 02:1002/2 03:1002/3 04:-"));

    // Deleting the line or the invoice that bills them frees them.
    f.showInvoice(QStringLiteral("1002"));
    if (freed == u"line") {
        auto *grid = f.control<QTableView>(QStringLiteral("Grid1"));
        const QModelIndex line2 = f.lines().index(1, InvoiceLinesModel::ItemText);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(line2).center());
        QTest::keyClick(grid, Qt::Key_Delete);
        QCOMPARE(f.window->LineCount(), 2);
    } else {
        f.click(QStringLiteral("btnDeleteInvoice"));
        QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM Invoice WHERE InvoiceNo = 1002")), 0);
    }
    QCOMPARE(kioskMarks(f), marksAfter);
    f.showInvoice(QStringLiteral("1001"));
    f.mdi.services.messages.clear();
    // Freed hours can be billed again on another invoice. After the line was deleted, only the two
    // rows of the 2nd are free, as 1002 still bills the 3rd; after the invoice was deleted, all
    // three are.
    QVERIFY(f.window->addHourLines(kioskRequest(HourLineGrouping::OneLineForThePeriod)));
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM ProjectTime WHERE BilledInvoiceNo = "
                                    "1001")),
             freed == u"line" ? 2 : 3);
}

QTEST_MAIN(TestHourLines)
#include "tst_hourlines.moc"
