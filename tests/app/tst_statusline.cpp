/*
 * Checks a status message from the moment showStatus is called until it disappears, comparing the
 * panel's text, its tool tip, the status timer and the text the services remember. Every test
 * function, and every data row, runs against a main window fixture of its own, so no message or
 * running timer carries over. The tests drive the program through the fixture and find the panel
 * and the timer by object name.
 */
#include "MdiFixture.h"

#include <QAction>
#include <QLabel>
#include <QTest>
#include <QTimer>

// The status line's message: shown whole in its tool tip, gone after a few seconds and when
// another window opens.
class TestStatusLine : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup() { m_fixture.reset(); }
    void messageGoesAfterAWhile();
    void messageGoesWhenAnotherWindowOpens_data();
    void messageGoesWhenAnotherWindowOpens();
    void longMessageIsWholeInTheToolTip();

private:
    QLabel *panel() const { return m_fixture->control<QLabel>(QStringLiteral("Panel(1)")); }
    QTimer *shownTimer() const { return m_fixture->control<QTimer>(QStringLiteral("tmrStatus")); }

    std::unique_ptr<MdiFixture> m_fixture;
};

// A failed check here makes Qt Test skip the test function, so the tests can use panel() without
// checking it for null.
void TestStatusLine::init()
{
    m_fixture = std::make_unique<MdiFixture>();
    QVERIFY(m_fixture->load());
    QVERIFY(panel());
}

void TestStatusLine::messageGoesAfterAWhile()
{
    QTimer *timer = shownTimer();
    QVERIFY(timer);
    QVERIFY(!timer->isActive());
    m_fixture->services.showStatus(QStringLiteral("1 row deleted from CodeType."));
    QCOMPARE(panel()->text(), QStringLiteral("1 row deleted from CodeType."));
    // About ten seconds, counted anew for each message.
    QVERIFY(timer->isActive());
    QVERIFY(timer->isSingleShot());
    QVERIFY(timer->interval() >= 8000 && timer->interval() <= 15000);
    // Run out at once rather than wait.
    timer->start(0);
    QTRY_VERIFY(panel()->text().isEmpty());
    QVERIFY(panel()->toolTip().isEmpty());
    QVERIFY(m_fixture->services.lastStatus().isEmpty());
}

void TestStatusLine::messageGoesWhenAnotherWindowOpens_data()
{
    QTest::addColumn<bool>("byMenu"); // Files > User rather than the navigation bar
    QTest::newRow("navigation bar") << false;
    QTest::newRow("Files, User") << true;
}

void TestStatusLine::messageGoesWhenAnotherWindowOpens()
{
    QFETCH(bool, byMenu);
    // Opens a first window, so that the one opened below replaces it while the message is showing.
    QVERIFY(m_fixture->choose(1, 2));
    m_fixture->services.showStatus(QStringLiteral("1 row deleted from CodeType."));
    if (byMenu) {
        m_fixture->control<QAction>(QStringLiteral("mnuUser"))->trigger();
        QCOMPARE(m_fixture->child()->objectName(), QStringLiteral("frmUser"));
    } else {
        QCOMPARE(m_fixture->choose(3, 2)->objectName(), QStringLiteral("frmPrintDB"));
    }
    QCOMPARE(panel()->text(), QString());
    QCOMPARE(m_fixture->services.lastStatus(), QString());
    // A timer left running would later wipe the new window's message too early.
    QVERIFY(!shownTimer()->isActive());
    // A message of the window now open is shown as before.
    m_fixture->services.showStatus(QStringLiteral("The overview was written."));
    QCOMPARE(panel()->text(), QStringLiteral("The overview was written."));
}

void TestStatusLine::longMessageIsWholeInTheToolTip()
{
    const QString message = QStringLiteral("The invoice was written to ")
        + QStringLiteral("Documents, Codework, Invoices, ").repeated(8)
        + QStringLiteral("Invoice 2026-0042.odt and opened.");
    m_fixture->services.showStatus(message);
    // Guards the test itself: a message that fitted the panel would prove nothing about the tool
    // tip.
    QVERIFY(panel()->fontMetrics().horizontalAdvance(message) > panel()->width());
    QCOMPARE(panel()->toolTip(), message);
    QCOMPARE(panel()->text(), message);
}

QTEST_MAIN(TestStatusLine)
#include "tst_statusline.moc"
