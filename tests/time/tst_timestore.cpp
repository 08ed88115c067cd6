#include "TempDatabase.h"

#include "data/Database.h"
#include "data/EngineError.h"
#include "time/RecordLines.h"
#include "time/TimeStore.h"

#include <QFile>
#include <QTest>

// The store of the hours window against rows arranged in the file with SQL of their own: which
// hour rows a project's source reads, the earliest year the overview offers, and the values the
// lists make of a source's rows, each line tied to its row.
class TestTimeStore : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void aMissingFileIsNotMade();
    void hoursOfAProject_data();
    void hoursOfAProject();
    void earliestYear_data();
    void earliestYear();
    void projectHoursTieEachLineToItsRow();
    void openWishesLeaveTheDoneOnesOut();

private:
    void addHours(const QStringList &projectAndDates) const;
    std::unique_ptr<TempDatabase> m_database;
};

namespace {

// The days of the rows read, as ISO texts.
QStringList daysOf(data::Recordset &rows)
{
    QStringList days;
    for (int row = 0; row < rows.rowCount(); ++row) {
        days.append(rows.valueAt(row, rows.fieldPosition(QStringLiteral("Date")))
                        .toDate()
                        .toString(Qt::ISODate));
    }
    return days;
}

} // namespace

void TestTimeStore::init()
{
    m_database = std::make_unique<TempDatabase>();
    m_database->exec(QStringLiteral("DELETE FROM ProjectTime"));
    m_database->exec(QStringLiteral("DELETE FROM WishList"));
}

// Pairs of project and date, one hour row each, 08:00 to 09:00, in the order given.
void TestTimeStore::addHours(const QStringList &projectAndDates) const
{
    for (qsizetype at = 0; at + 1 < projectAndDates.size(); at += 2) {
        m_database->exec(QStringLiteral("INSERT INTO ProjectTime (ProjectID, Date, TimeFrom, "
                                        "TimeTo) VALUES (%1, %2, '08:00', '09:00')")
                             .arg(TempDatabase::literal(projectAndDates[at]),
                                  TempDatabase::literal(projectAndDates[at + 1])));
    }
}

void TestTimeStore::aMissingFileIsNotMade()
{
    const QString missing = m_database->folder() + QStringLiteral("/Other.mdb");
    QVERIFY_THROWS_EXCEPTION(data::EngineError, TimeStore store(missing));
    QVERIFY(!QFile::exists(missing));
}

void TestTimeStore::hoursOfAProject_data()
{
    QTest::addColumn<QStringList>("rows"); // project, date, project, date, …
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QStringList>("dates"); // of the rows read, in their order

    const QStringList mixed {
        " Alpha ",    "2026-03-02", "Alpha",      "2026-01-15", "alpha",
        "2026-02-01", "Beta",       "2026-01-01", "Alpha",      "2026-02-20"
    };
    QTest::newRow("blanks around either name aside, by date")
        << mixed << QStringLiteral("Alpha")
        << QStringList { "2026-01-15", "2026-02-20", "2026-03-02" };
    QTest::newRow("the asked name's blanks aside as well")
        << mixed << QStringLiteral("  Alpha")
        << QStringList { "2026-01-15", "2026-02-20", "2026-03-02" };
    QTest::newRow("case tells projects apart")
        << mixed << QStringLiteral("alpha") << QStringList { "2026-02-01" };
    QTest::newRow("quotes in a name compare as text")
        << QStringList { "O'Brien's \"Shop\"", "2026-05-05", "O", "2026-05-06" }
        << QStringLiteral("O'Brien's \"Shop\"") << QStringList { "2026-05-05" };
    QTest::newRow("a name that reads as SQL finds nothing")
        << mixed << QStringLiteral("x' OR '1'='1") << QStringList {};
}

void TestTimeStore::hoursOfAProject()
{
    QFETCH(QStringList, rows);
    QFETCH(QString, asked);
    QFETCH(QStringList, dates);
    addHours(rows);

    const TimeStore store(m_database->file());
    auto database = data::Database::OpenDatabase(m_database->file());
    auto read = database->OpenRecordset(store.hoursOf(asked));
    QCOMPARE(daysOf(*read), dates);
}

void TestTimeStore::earliestYear_data()
{
    QTest::addColumn<QStringList>("dates");
    QTest::addColumn<int>("earliest"); // 0: none

    QTest::newRow("no rows") << QStringList {} << 0;
    QTest::newRow("no date begins with a year")
        << QStringList { "", "12.03.2020", "20x9-01-01", "abcd-01-01", "2019" } << 0;
    QTest::newRow("the earliest year, a time of day aside")
        << QStringList { "2021-01-01", "2019-05-01 08:00:00", "2024-12-31" } << 2019;
    QTest::newRow("texts that are no dates do not count")
        << QStringList { "2021-06-01", "1x99-01-01", "0000-01-01", "12.03.1990", "2020-02-02" }
        << 2020;
    QTest::newRow("an early year among many")
        << QStringList { "2026-01-01", "2026-01-02", "1999-12-31", "2026-01-03" } << 1999;
}

void TestTimeStore::earliestYear()
{
    QFETCH(QStringList, dates);
    QFETCH(int, earliest);
    for (const QString &date : std::as_const(dates)) {
        addHours({ QStringLiteral("Alpha"), date });
    }
    // A row without a date is passed over too.
    m_database->exec(QStringLiteral("INSERT INTO ProjectTime (ProjectID) VALUES ('Alpha')"));

    const TimeStore store(m_database->file());
    QCOMPARE(store.earliestYear().value_or(0), earliest);
}

void TestTimeStore::projectHoursTieEachLineToItsRow()
{
    m_database->exec(QStringLiteral(
        "INSERT INTO ProjectTime (ProjectID, Date, TimeFrom, TimeTo) VALUES "
        "('Alpha', '2026-03-02', '13:00', '14:30'), ('Alpha', '2026-03-01', '08:00', '12:00'), "
        "('Alpha', '2026-03-02', '08:00', '16:__'), ('Beta', '2026-03-01', '08:00', '09:00'), "
        "('Alpha', '2026-03-03', '23:00', '01:00'), ('Alpha', '2026-03-04', '23:00', '01:00')"));

    const TimeStore store(m_database->file());
    auto database = data::Database::OpenDatabase(m_database->file());
    auto rows = database->OpenRecordset(store.hoursOf(QStringLiteral("Alpha")));
    // 4 hours, 1.5 hours, nothing for the unreadable end, and minus 22 hours past midnight
    // twice: a row with the times of the row before counts as much again.
    QCOMPARE(TimeStore::projectMinutes(*rows), 240 + 90 - 1320 - 1320);
    QVERIFY(!rows->hasCurrentRecord());

    HourLinesModel lines([&] { return rows.get(); });
    const data::Bookmark billed = rows->bookmarkAt(1);
    lines.showRows({ { billed, QStringLiteral("invoice 1004, line 2") } });
    QStringList dates;
    QStringList startTimes;
    for (int line = 0; line < lines.rowCount(); ++line) {
        dates.append(lines.index(line, 0).data().toString());
        startTimes.append(lines.index(line, 1).data().toString());
    }
    QCOMPARE(
        dates,
        (QStringList { "01.03.2026", "02.03.2026", "02.03.2026", "03.03.2026", "04.03.2026" }));
    // The billed row carries its mark, and both its lines say which invoice line bills it.
    QCOMPARE(startTimes, (QStringList { "08:00", "13:00 \u2713", "08:00", "23:00", "23:00" }));
    for (int column = 0; column < 2; ++column) {
        QCOMPARE(lines.index(1, column).data(Qt::ToolTipRole).toString(),
                 QStringLiteral("Billed: invoice 1004, line 2"));
        QVERIFY(lines.index(0, column).data(Qt::ToolTipRole).isNull());
    }
    // Each line is its own row, and its row's line is itself.
    for (int line = 0; line < lines.rowCount(); ++line) {
        const QString start = m_database
                                  ->scalar(QStringLiteral("SELECT TimeFrom || ' ' || Date FROM "
                                                          "ProjectTime WHERE %1 = %2")
                                               .arg(m_database->rowIdentity())
                                               .arg(rows->bookmarkAt(lines.recordRow(line))))
                                  .toString();
        QCOMPARE(start,
                 startTimes[line].chopped(line == 1 ? 2 : 0) + u' '
                     + QDate::fromString(dates[line], QStringLiteral("dd.MM.yyyy"))
                           .toString(Qt::ISODate));
        QCOMPARE(lines.lineOf(lines.recordRow(line)), line);
    }
    QCOMPARE(lines.recordRow(lines.rowCount()), -1);

    // A row deleted before the lines are listed again shows nothing rather than another row's
    // texts; closed, the rows show nothing at all.
    rows->moveToRow(4);
    rows->Delete();
    QVERIFY(lines.index(4, 0).data().isNull());
    rows->Close();
    QVERIFY(lines.index(0, 0).data().isNull());
}

void TestTimeStore::openWishesLeaveTheDoneOnesOut()
{
    m_database->exec(QStringLiteral(
        "INSERT INTO WishList (ProjectID, RegisterDate, ChangeWish, ChangeDone) VALUES "
        "('Alpha', '2026-04-01', 'first', 0), ('Beta', '2026-04-02', 'done', 1), "
        "('Gamma', 'soon', 'no date', 0), ('Alpha', '2026-04-03', 'last', 0)"));

    auto database = data::Database::OpenDatabase(m_database->file());
    auto wishes = database->OpenRecordset(TimeStore::allWishes());
    OpenWishesModel open([&] { return wishes.get(); });
    open.showRows(TimeStore::openWishRows(*wishes));
    QVERIFY(!wishes->hasCurrentRecord());

    QStringList projects;
    QStringList dates;
    for (int line = 0; line < open.rowCount(); ++line) {
        projects.append(open.index(line, 0).data().toString());
        dates.append(open.index(line, 1).data().toString());
    }
    QCOMPARE(projects, (QStringList { "Alpha", "Gamma", "Alpha" }));
    // A register date that is not a date shows as 0.
    QCOMPARE(dates, (QStringList { "01.04.2026", "0", "03.04.2026" }));
    const QStringList texts { "first", "no date", "last" };
    for (int line = 0; line < texts.size(); ++line) {
        QCOMPARE(m_database
                     ->scalar(QStringLiteral("SELECT ChangeWish FROM WishList WHERE %1 = %2")
                                  .arg(m_database->rowIdentity())
                                  .arg(wishes->bookmarkAt(open.recordRow(line))))
                     .toString(),
                 texts[line]);
        QCOMPARE(open.lineOf(open.recordRow(line)), line);
    }
    // The done wish's row is not listed.
    QCOMPARE(open.lineOf(1), -1);
}

QTEST_GUILESS_MAIN(TestTimeStore)
#include "tst_timestore.moc"
