// Minutes worked between two "hh:mm" times of day, as the hours window and the hour list
// count them.

#include "data/WorkMinutes.h"

#include <QTest>

// Runs workMinutes() over one table of inputs. The result is an optional: a number of minutes when
// both times can be read, and no value when either cannot.
class TestWorkMinutes : public QObject
{
    Q_OBJECT

private slots:
    void minutes_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<int>("minutes");
        QTest::newRow("morning") << "08:00"
                                 << "12:00" << true << 240;
        QTest::newRow("afternoon") << "12:30"
                                   << "16:15" << true << 225;
        // An end before the start gives a negative number, not a shift over midnight: 60 - 1380 =
        // -1320.
        QTest::newRow("no wrap at midnight") << "23:00"
                                             << "01:00" << true << -1320;
        QTest::newRow("same time") << "10:10"
                                   << "10:10" << true << 0;
        QTest::newRow("whole day") << "00:00"
                                   << "23:59" << true << 1439;
        QTest::newRow("one-digit hour") << "8:05"
                                        << "09:00" << true << 55;
        // Seconds are dropped before subtracting: 481 - 480 gives 1, although the times lie one
        // second apart.
        QTest::newRow("seconds do not shift minutes") << "08:00:59"
                                                      << "08:01:00" << true << 1;
        // From here on no value is expected, and the 0 is a filler that is not compared.
        QTest::newRow("incomplete end") << "08:00"
                                        << "16:__" << false << 0;
        QTest::newRow("incomplete start") << "__:__"
                                          << "16:00" << false << 0;
        QTest::newRow("impossible time") << "08:00"
                                         << "25:99" << false << 0;
        QTest::newRow("minutes out of range") << "08:60"
                                              << "09:00" << false << 0;
        // The last time of day accepted is 23:59, so the whole day above counts 1439 minutes, not
        // 1440.
        QTest::newRow("24:00") << "08:00"
                               << "24:00" << false << 0;
        QTest::newRow("empty") << ""
                               << "09:00" << false << 0;
        QTest::newRow("text") << "noon"
                              << "09:00" << false << 0;
        QTest::newRow("no colon") << "0800"
                                  << "0900" << false << 0;
    }

    void minutes()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, readable);
        QFETCH(int, minutes);
        const std::optional<int> result = workMinutes(from, to);
        // Comparing has_value() first ends the test on a mismatch, so the optional is dereferenced
        // only when it holds a number.
        QCOMPARE(result.has_value(), readable);
        if (readable) {
            QCOMPARE(*result, minutes);
        }
    }
};

QTEST_MAIN(TestWorkMinutes)
#include "tst_workminutes.moc"
