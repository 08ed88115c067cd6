/*
 * Table-driven checks of the conversions between stored values, shown text and calendar days. Qt
 * Test runs a slot once for each row that its `_data` function adds, and the names in QFETCH must
 * match the column names. Values are first turned into text, then stored and shown values are read
 * back into days, and last comes text as a masked box hands it over. For that text there are two
 * readers: one answers a bad date with an invalid QDate, the other throws.
 */
#include "data/DateText.h"
#include "data/EngineError.h"

#include <QDateTime>
#include <QTest>

using namespace data;

// The one fixed date form: how stored values are shown and how typed dates are read.
class TestDateText : public QObject
{
    Q_OBJECT
private slots:
    void valuesAreShown_data();
    void valuesAreShown();
    void daysAreReadFromStoredAndShownTexts_data();
    void daysAreReadFromStoredAndShownTexts();
    void maskedBoxTextMustNameACalendarDate_data();
    void maskedBoxTextMustNameACalendarDate();
};

void TestDateText::valuesAreShown_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("withTime");
    QTest::addColumn<QString>("day");
    const QDateTime evening(QDate(2026, 3, 29), QTime(21, 5, 7), Qt::UTC);
    QTest::newRow("date") << QVariant(QDate(2026, 1, 5)) << "05.01.2026"
                          << "05.01.2026";
    // A time of exactly 00:00:00 is shown as no time at all, so a stored midnight looks the same
    // as a plain date.
    QTest::newRow("midnight") << QVariant(QDateTime(QDate(2026, 12, 31), QTime(0, 0), Qt::UTC))
                              << "31.12.2026"
                              << "31.12.2026";
    // The expected text keeps the UTC clock digits, 21:05:07; a conversion to the machine's own
    // zone would change them.
    QTest::newRow("time of day") << QVariant(evening) << "29.03.2026 21:05:07"
                                 << "29.03.2026";
    // The year is padded to four digits: 999 becomes 0999.
    QTest::newRow("year before 1000") << QVariant(QDate(999, 2, 3)) << "03.02.0999"
                                      << "03.02.0999";
    // Values that are not dates come through as their plain text in both forms, instead of turning
    // empty.
    QTest::newRow("text") << QVariant(QStringLiteral("soon")) << "soon"
                          << "soon";
    QTest::newRow("number") << QVariant(42) << "42"
                            << "42";
    QTest::newRow("null") << QVariant() << ""
                          << "";
}

void TestDateText::valuesAreShown()
{
    QFETCH(QVariant, value);
    QFETCH(QString, withTime);
    QFETCH(QString, day);
    QCOMPARE(shownDateText(value), withTime);
    QCOMPARE(shownDay(value), day);
}

void TestDateText::daysAreReadFromStoredAndShownTexts_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QDate>("day");
    QTest::newRow("ISO text") << QVariant(QStringLiteral("2026-03-01")) << QDate(2026, 3, 1);
    QTest::newRow("ISO text with time")
        << QVariant(QStringLiteral("2026-03-01 08:30:00")) << QDate(2026, 3, 1);
    // Spaces around the date are ignored.
    QTest::newRow("shown text") << QVariant(QStringLiteral(" 01.03.2026 ")) << QDate(2026, 3, 1);
    // One minute before midnight, so a shift into a zone ahead of UTC would give 2 March.
    QTest::newRow("date-time") << QVariant(QDateTime(QDate(2026, 3, 1), QTime(23, 59), Qt::UTC))
                               << QDate(2026, 3, 1);
    // The text fits the pattern but February has no day 31; the result is an invalid date, not a
    // day rolled over into March.
    QTest::newRow("not a date") << QVariant(QStringLiteral("31.02.2026")) << QDate();
    QTest::newRow("null") << QVariant() << QDate();
}

void TestDateText::daysAreReadFromStoredAndShownTexts()
{
    QFETCH(QVariant, value);
    QFETCH(QDate, day);
    QCOMPARE(dateOf(value), day);
    // What is printed from such a value: the day in the shown form, or nothing.
    QCOMPARE(shownDate(dateOf(value)), day.isValid() ? day.toString(shownDateFormat()) : QString());
}

void TestDateText::maskedBoxTextMustNameACalendarDate_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("date");
    QTest::newRow("complete") << "24.12.2026" << QDate(2026, 12, 24);
    QTest::newRow("leap day") << "29.02.2028" << QDate(2028, 2, 29);
    QTest::newRow("no leap day") << "29.02.2026" << QDate();
    // An underscore marks a digit that has not been typed yet.
    QTest::newRow("prompts left") << "24.12.20__" << QDate();
    QTest::newRow("empty box") << "__.__.____" << QDate();
    QTest::newRow("month 13") << "01.13.2026" << QDate();
}

void TestDateText::maskedBoxTextMustNameACalendarDate()
{
    QFETCH(QString, typed);
    QFETCH(QDate, date);
    QCOMPARE(dateFromShownText(typed), date);
    if (date.isValid()) {
        // Both readers must agree on a valid date; the return keeps these rows away from the part
        // that expects an exception.
        QCOMPARE(dateFromMaskedText(typed), date);
        return;
    }
    try {
        dateFromMaskedText(typed);
        QFAIL("an incomplete or impossible date was taken");
    } catch (const EngineError &error) {
        QVERIFY(error.description().startsWith(QStringLiteral("Type mismatch")));
        // The message has to quote the text as typed, prompts included.
        QVERIFY(error.description().contains(typed));
    }
}

QTEST_MAIN(TestDateText)
#include "tst_datetext.moc"
