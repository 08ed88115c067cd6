/*
 * Checks that skip() swallows what its callable throws, returns whether the callable ran through,
 * and reports a failure in the codework.skipped logging category once debug output is switched on.
 * A message handler put in place before each test collects that category's messages in a file-wide
 * list for the tests to inspect.
 */
#include "app/Skip.h"

#include <QTest>

#include <stdexcept>

namespace {

QStringList captured;

void capture(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    if (QLatin1String(context.category) == QLatin1String("codework.skipped")) {
        captured.append(message);
    }
}

} // namespace

class TestSkip : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        captured.clear();
        qInstallMessageHandler(capture);
    }
    void cleanup()
    {
        // Handler and filter rules belong to the whole process, so both are put back for the next
        // test.
        qInstallMessageHandler(nullptr);
        QLoggingCategory::setFilterRules(QString());
    }

    void skippedFailureIsLoggedWhenAskedFor_data()
    {
        QTest::addColumn<bool>("engineError");
        QTest::newRow("engine error") << true;
        QTest::newRow("other exception") << false;
    }
    void skippedFailureIsLoggedWhenAskedFor()
    {
        QFETCH(bool, engineError);
        QLoggingCategory::setFilterRules(QStringLiteral("codework.skipped.debug=true"));
        const bool ran = skip([engineError] {
            if (engineError) {
                throw data::EngineError(QStringLiteral("No current record."));
            }
            throw std::runtime_error("No current record.");
        });
        QVERIFY(!ran);
        QCOMPARE(captured.size(), 1);
        QVERIFY2(captured[0].contains(QStringLiteral("No current record.")),
                 qPrintable(captured[0]));
        // The message names the file that called skip(), so the place logged is the caller's.
        QVERIFY2(captured[0].contains(QStringLiteral("tst_skip.cpp:")), qPrintable(captured[0]));
    }

    void nothingIsLoggedByDefaultOrOnSuccess()
    {
        QVERIFY(!skip([] { throw data::EngineError(QStringLiteral("hidden")); }));
        // Switched on after the failure above, so the empty list at the end covers two cases:
        // failure without the rule and success with it.
        QLoggingCategory::setFilterRules(QStringLiteral("codework.skipped.debug=true"));
        int runs = 0;
        QVERIFY(skip([&runs] { ++runs; }));
        QCOMPARE(runs, 1);
        QVERIFY(captured.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSkip)
#include "tst_skip.moc"
