/*
 * Runs the SQL function Clng through real queries and compares what comes back. A table of
 * arguments covers rounding, text, NULL and the limits of a 32-bit integer. A second test uses
 * Clng as a recordset's filter, then looks in SQLite's query plan for the index on InvoiceLine.
 */
#include "TempDatabase.h"

#include "data/Database.h"
#include "data/Recordset.h"
#include "data/Statement.h"

#include <QTest>

using namespace data;

// The functions the program's query texts call besides SQLite's own.
class TestEngineFunctions : public QObject
{
    Q_OBJECT
private slots:
    void clngRoundsHalfToEven_data();
    void clngRoundsHalfToEven();
    void clngSelectsTheLinesOfOneInvoiceThroughTheIndex();
};

void TestEngineFunctions::clngRoundsHalfToEven_data()
{
    // The argument is pasted into the query as SQL text, so a text value brings its own quotes; a
    // null QVariant stands for an expected SQL NULL.
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("whole number") << "1001" << QVariant(qint64(1001));
    QTest::newRow("half rounds down to even") << "2.5" << QVariant(qint64(2));
    QTest::newRow("half rounds up to even") << "3.5" << QVariant(qint64(4));
    QTest::newRow("negative half") << "-2.5" << QVariant(qint64(-2));
    QTest::newRow("below half") << "7.49" << QVariant(qint64(7));
    QTest::newRow("numeric text") << "' 12 '" << QVariant(qint64(12));
    QTest::newRow("text that is no number") << "'abc'" << QVariant();
    QTest::newRow("null") << "NULL" << QVariant();
    QTest::newRow("largest long") << "2147483647" << QVariant(qint64(2147483647));
    QTest::newRow("beyond a long") << "2147483648" << QVariant();
    // The range counts after rounding: 2147483647.5 goes to the even 2147483648, one past the
    // largest value, and so gives NULL.
    QTest::newRow("rounds beyond a long") << "2147483647.5" << QVariant();
}

void TestEngineFunctions::clngRoundsHalfToEven()
{
    QFETCH(QString, argument);
    QFETCH(QVariant, expected);
    TempDatabase db;
    const QVariant result = db.scalar(QStringLiteral("SELECT Clng(%1)").arg(argument));
    // Nullness is compared first because a null QVariant converts to 0 and would pass for a real
    // zero.
    QCOMPARE(result.isNull(), expected.isNull());
    if (!expected.isNull()) {
        QCOMPARE(result.toLongLong(), expected.toLongLong());
    }
}

void TestEngineFunctions::clngSelectsTheLinesOfOneInvoiceThroughTheIndex()
{
    TempDatabase db;
    auto database = Database::OpenDatabase(db.file());
    database->execute(QStringLiteral("INSERT INTO InvoiceLine (InvoiceNo, LineNo) VALUES "
                                     "(7, 1), (8, 1), (7, 2), (6.5, 9), (7.5, 9), ('x', 9)"));
    // The row with 'x' drops out too: Clng gives NULL for it, and NULL = 7 is not true.
    auto lines = database->OpenRecordset(RecordSource { QStringLiteral("InvoiceLine"),
                                                        QStringLiteral("Clng(InvoiceNo) = ?"),
                                                        { 7 },
                                                        {} });
    QList<int> numbers;
    for (lines->MoveFirst(); !lines->atEOF(); lines->MoveNext()) {
        numbers.append(lines->value(QStringLiteral("LineNo")).toInt());
    }
    // 6.5 rounds to 6 and 7.5 to 8; both are left out.
    QCOMPARE(numbers, QList<int>({ 1, 2 }));

    Statement plan(*database->connection(),
                   QStringLiteral("EXPLAIN QUERY PLAN SELECT * FROM InvoiceLine WHERE "
                                  "InvoiceNo = 7"));
    QString steps;
    while (plan.step()) {
        // Column 3 of a plan row is SQLite's description of the step, which names the index it
        // uses.
        steps += plan.column(3).toString();
    }
    QVERIFY2(steps.contains(QStringLiteral("InvoiceLineByInvoice")), qPrintable(steps));
}

QTEST_MAIN(TestEngineFunctions)
#include "tst_enginefunctions.moc"
