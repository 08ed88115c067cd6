#include "InvoiceWindowFixture.h"

#include "invoicing/HourLines.h"

#include <QLocale>

// Invoice lines made from the hours registered on a project: the lines themselves, and the
// invoice window adding them from ProjectTime rows arranged in the file.
class TestHourLines : public QObject
{
    Q_OBJECT
private slots:
    void linesFromRows_data();
    void linesFromRows();
    void longTextIsCut();
    void windowAddsLinesFromTheFile_data();
    void windowAddsLinesFromTheFile();
    void addedLinesAreOrdinaryLines();
    void rateIsReadInTheUsersLocale();
    void refusedRequestsAddNothing_data();
    void refusedRequestsAddNothing();
    void dialogProposesThisMonthAndTheCompanyRate();
};

namespace {

const QDate monday(2026, 11, 2);

HoursRow row(const QDate &date, const char *from, const char *to, const char *done)
{
    return { date, QString::fromLatin1(from), QString::fromLatin1(to), QString::fromLatin1(done) };
}

// Kiosk hours on 2 and 3 November 2026, with rows just outside the period and another
// project's row inside it.
void arrangeKioskHours(const InvoiceWindowFixture &f)
{
    f.exec(QStringLiteral("UPDATE User SET CompanyCurrency = 'DKK'"));
    f.exec(QStringLiteral("INSERT INTO Projects (ProjectID) VALUES ('Kiosk')"));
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

HoursRequest kioskRequest(HourLineGrouping grouping)
{
    return { QStringLiteral("Kiosk"), QStringLiteral("02.11.2026"), QStringLiteral("03.11.2026"),
             QStringLiteral("95.00"), grouping };
}

// The lines of an invoice as "LineNo|Item ID|Item Text|price|currency|quantity".
QStringList linesOf(const InvoiceWindowFixture &f, int invoiceNo)
{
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

} // namespace

void TestHourLines::linesFromRows_data()
{
    QTest::addColumn<QList<HoursRow>>("rows");
    QTest::addColumn<int>("grouping");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<double>>("prices");

    const QList<HoursRow> twoDays = { row(monday, "08:00", "10:30", "Menu editor"),
                                      row(monday, "13:00", "13:20", "Menu editor"),
                                      row(monday.addDays(1), "09:00", "10:00", "Printing") };
    // 170 minutes at 95 are 269.1666..., to the cent 269.17.
    QTest::newRow("one line per day")
        << twoDays << int(HourLineGrouping::OneLinePerDay)
        << QStringList { "02.11.2026: 2.83 hours at 95.00 EUR: Menu editor",
                         "03.11.2026: 1.00 hours at 95.00 EUR: Printing" }
        << QList<double> { 269.17, 95.0 };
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
    const QStringList before = linesOf(f, 1002);
    QVERIFY(f.window->addHourLines(kioskRequest(HourLineGrouping(grouping))));
    QVERIFY(f.mdi.services.messages.isEmpty());
    QCOMPARE(linesOf(f, 1002), before + added);
    // The grid shows them and numbers the next line after them.
    QCOMPARE(f.window->LineCount(), 1 + added.size());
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
    QCOMPARE(linesOf(f, 1002),
             QStringList({ "1|ST-LIC|Shop Till licence|450.00|EUR|3",
                           "3|Kiosk|Printing, reduced|95.00|DKK|1" }));
}

void TestHourLines::rateIsReadInTheUsersLocale()
{
    const QLocale before;
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    InvoiceWindowFixture f;
    arrangeKioskHours(f);
    QVERIFY(f.open());
    f.showInvoice(QStringLiteral("1002"));
    HoursRequest request = kioskRequest(HourLineGrouping::OneLineForThePeriod);
    request.hourlyRate = QStringLiteral("1.000,50");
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
    const QByteArray before = f.mdi.database.digest();
    QVERIFY(
        !f.window->addHourLines({ project, first, last, rate, HourLineGrouping::OneLinePerDay }));
    QCOMPARE(f.messageTitles(), QStringList { QStringLiteral("Lines from Hours") });
    QVERIFY2(f.lastMessage().contains(says), qPrintable(f.lastMessage()));
    QCOMPARE(f.mdi.database.digest(), before);
    QCOMPARE(f.window->LineCount(), 1);
}

void TestHourLines::dialogProposesThisMonthAndTheCompanyRate()
{
    InvoiceWindowFixture f;
    f.exec(QStringLiteral("UPDATE User SET CompanyHourWage = 87.5"));
    QVERIFY(f.open());
    const HoursRequest proposal = f.window->proposedHoursRequest();
    QCOMPARE(proposal.firstDate, QStringLiteral("01.12.2026"));
    QCOMPARE(proposal.lastDate, QStringLiteral("22.12.2026"));
    QCOMPARE(proposal.hourlyRate, QLocale().toString(87.5, 'f', 2));
    HoursDialog dialog({ QStringLiteral("Codework"), QStringLiteral("Kiosk") }, proposal);
    QCOMPARE(dialog.request().hourlyRate, proposal.hourlyRate);
    QCOMPARE(dialog.request().firstDate, proposal.firstDate);
    QCOMPARE(dialog.request().grouping, HourLineGrouping::OneLinePerDay);
}

QTEST_MAIN(TestHourLines)
#include "tst_hourlines.moc"
