/*
 * Tests three small windows and the key-to-character functions, first directly and then through
 * the main window's menu. The direct tests build a window on a shared recorder of system services,
 * drive it with simulated keys and clicks, and read its labels or what the recorder noted. That
 * recorder lives for the whole run, so a test sets or clears the part it depends on before it
 * builds its window. The menu test builds a main window of its own and has to act from inside the
 * modal window's event loop, because the triggering call does not return before that window
 * closes.
 */
#include "MdiFixture.h"

#include "settings/KeyCode.h"
#include "settings/frmAbout.h"
#include "settings/frmKeyAscii.h"
#include "settings/frmPasword.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// The key code viewer, the computer user name and the About box: each on its own, and opened
// modally from the menu bar over whatever child window is open.
class TestSmallTools : public QObject
{
    Q_OBJECT
private slots:
    void characterCodes_data();
    void characterCodes();
    void keyViewerShowsKeysAndIsClosedByItsButton();
    void userNameWindowShowsTheLoggedOnUser_data();
    void userNameWindowShowsTheLoggedOnUser();
    void aboutBoxShowsTheBuildsVersion();
    void aboutBoxOpensTheAuthorsAddresses_data();
    void aboutBoxOpensTheAuthorsAddresses();
    void aboutBoxClosesWithEnterAndEscape_data();
    void aboutBoxClosesWithEnterAndEscape();
    void menuBarOpensEachModallyOverTheChildWindow_data();
    void menuBarOpensEachModallyOverTheChildWindow();

private:
    // There is no init slot to renew it: the user name and the opened addresses of one data row
    // are still there in the next.
    RecordingServices m_services;
};

void TestSmallTools::characterCodes_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code"); // -1: no character
    QTest::addColumn<QString>("shown");
    const int ctrl = int(Qt::ControlModifier);
    const int shift = int(Qt::ShiftModifier);
    QTest::newRow("capital A") << int(Qt::Key_A) << shift << "A" << 65 << "A";
    QTest::newRow("small a") << int(Qt::Key_A) << 0 << "a" << 97 << "a";
    // A control code is the letter's code less 64: A is 65, so Ctrl+A is 1. The display adds 64
    // again and puts a caret in front, which also gives ^M for 13 and ^[ for 27.
    QTest::newRow("Ctrl+A without text") << int(Qt::Key_A) << ctrl << "" << 1 << "^A";
    // The same key press with and without text has to give the same code, so the result may not
    // depend on the text being delivered.
    QTest::newRow("Ctrl+A with its control text") << int(Qt::Key_A) << ctrl << "\x01" << 1 << "^A";
    QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << ctrl << "" << 26 << "^Z";
    QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << "\r" << 13 << "^M";
    QTest::newRow("Escape without text") << int(Qt::Key_Escape) << 0 << "" << 27 << "^[";
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 0 << "\b" << 8 << "^H";
    QTest::newRow("space") << int(Qt::Key_Space) << 0 << " " << 32 << " ";
    // 233 is the character's Unicode value, shown as it is and without a caret.
    QTest::newRow("a letter beyond ASCII") << int(Qt::Key_Eacute) << 0 << "é" << 233 << "é";
    QTest::newRow("arrow key") << int(Qt::Key_Left) << 0 << "" << -1 << "";
    QTest::newRow("function key") << int(Qt::Key_F5) << 0 << "" << -1 << "";
    // The text holds character 127, yet no code is expected: here the key decides, not the text.
    QTest::newRow("Delete, which the system gives a text")
        << int(Qt::Key_Delete) << 0 << "\x7f" << -1 << "";
    QTest::newRow("Shift alone") << int(Qt::Key_Shift) << shift << "" << -1 << "";
}

void TestSmallTools::characterCodes()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(int, code);
    QFETCH(QString, shown);
    const std::optional<int> found
        = characterCode(key, Qt::KeyboardModifiers::fromInt(modifiers), text);
    // An empty result is mapped to -1 to compare with the column. The shown text is checked only
    // for a found code, so the last column of the -1 rows is not used.
    QCOMPARE(found.value_or(-1), code);
    if (found) {
        QCOMPARE(shownCharacter(*found), shown);
    }
}

void TestSmallTools::keyViewerShowsKeysAndIsClosedByItsButton()
{
    frmKeyAscii window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), QStringLiteral("Show keyboard combinations"));
    auto *code = findControl<QLabel>(&window, QStringLiteral("Label1"));
    auto *character = findControl<QLabel>(&window, QStringLiteral("Label2"));

    // The steps build on each other: each key with a character has to replace the code left by the
    // one before, 65, then 1, then 13, then 27.
    QTest::keyClick(&window, 'A', Qt::ShiftModifier);
    QCOMPARE(code->text(), QStringLiteral("The ASCII combination is: 65"));
    QCOMPARE(character->text(), QStringLiteral("A"));
    QTest::keyClick(&window, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(code->text(), QStringLiteral("The ASCII combination is: 1"));
    QCOMPARE(character->text(), QStringLiteral("^A"));
    // A key without a character changes nothing.
    QTest::keyClick(&window, Qt::Key_Up);
    QCOMPARE(code->text(), QStringLiteral("The ASCII combination is: 1"));
    // Enter and Escape are shown, not taken as closing the window.
    QTest::keyClick(&window, Qt::Key_Return);
    QCOMPARE(code->text(), QStringLiteral("The ASCII combination is: 13"));
    QTest::keyClick(&window, Qt::Key_Escape);
    QCOMPARE(code->text(), QStringLiteral("The ASCII combination is: 27"));
    QVERIFY(window.isVisible());

    // click() runs the connected slots before it returns, so the window can be checked at once
    // without waiting for events.
    findControl<QPushButton>(&window, QStringLiteral("btnExit"))->click();
    QVERIFY(!window.isVisible());
}

void TestSmallTools::userNameWindowShowsTheLoggedOnUser_data()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain name") << "tester"
                                << "tester"
                                << "tester";
    QTest::newRow("trailing blanks") << "Kari Nordmann   "
                                     << "Kari Nordmann"
                                     << "Kari Nordmann";
    // The string has six characters, the fourth a null character; only the three before it may
    // remain.
    QTest::newRow("cut at the first zero")
        << QStringLiteral("ola") + QChar(0) + QStringLiteral("xx") << "ola"
        << "ola";
    // The two results part here: getUser() gives the empty name, while the label shows a
    // placeholder.
    QTest::newRow("no name from the system") << ""
                                             << ""
                                             << "(unknown)";
}

void TestSmallTools::userNameWindowShowsTheLoggedOnUser()
{
    QFETCH(QString, system);
    QFETCH(QString, name);
    QFETCH(QString, shown);
    // Set before the window is built. The window is not shown in this test, so its labels must be
    // filled by the constructor.
    m_services.user = system;
    frmPasword window(m_services);
    QCOMPARE(window.windowTitle(), QStringLiteral("User Name"));
    QCOMPARE(findControl<QLabel>(&window, QStringLiteral("Label1"))->text(),
             QStringLiteral("The user name on this computer is:"));
    QCOMPARE(findControl<QLabel>(&window, QStringLiteral("Label2"))->text(), shown);
    QCOMPARE(window.getUser(), name);
}

void TestSmallTools::aboutBoxShowsTheBuildsVersion()
{
    // The project's version as --version and the package show it.
    frmAbout window(m_services);
    QCOMPARE(window.windowTitle(), QStringLiteral("About..."));
    // The version macro is a string literal that the preprocessor joins to the text before it.
    QCOMPARE(findControl<QLabel>(&window, QStringLiteral("lblVersion"))->text(),
             QStringLiteral("Version: " CODEWORK_PROJECT_VERSION));
    QCOMPARE(findControl<QLabel>(&window, QStringLiteral("lblTitle"))->text(),
             QStringLiteral("Codework"));
    // Only the start of the line is compared; the name after it is left open.
    QVERIFY(findControl<QLabel>(&window, QStringLiteral("Label1(0)"))
                ->text()
                .startsWith(QStringLiteral("This program is created by ")));
    QCOMPARE(findControl<QLabel>(&window, QStringLiteral("Label1(3)"))->text(),
             QStringLiteral("Please feel free to use the source code at your wish"));
}

void TestSmallTools::aboutBoxOpensTheAuthorsAddresses_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("scheme"); // empty: nothing opens
    QTest::newRow("author") << 0 << "";
    QTest::newRow("mail") << 1 << "mailto";
    QTest::newRow("web") << 2 << "https";
    QTest::newRow("source code") << 3 << "";
}

void TestSmallTools::aboutBoxOpensTheAuthorsAddresses()
{
    QFETCH(int, line);
    QFETCH(QString, scheme);
    // Addresses opened by earlier rows would otherwise be counted here.
    m_services.urls.clear();
    frmAbout window(m_services);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *label = findControl<QLabel>(&window, QStringLiteral("Label1(%1)").arg(line));
    QTest::mouseClick(label, Qt::LeftButton);
    // For a line that is no link, the test ends once nothing was recorded.
    if (scheme.isEmpty()) {
        QVERIFY(m_services.urls.isEmpty());
        return;
    }
    // Exactly one address per click, and the check keeps first() from being called on an empty
    // list.
    QCOMPARE(m_services.urls.size(), 1);
    const QUrl opened = m_services.urls.first();
    QCOMPARE(opened.scheme(), scheme);
    // The line shows the address that opens.
    const QString address = line == 1 ? opened.path() : opened.toString();
    QVERIFY2(label->text().endsWith(address), qPrintable(label->text()));
}

void TestSmallTools::aboutBoxClosesWithEnterAndEscape_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

void TestSmallTools::aboutBoxClosesWithEnterAndEscape()
{
    QFETCH(int, key);
    frmAbout window(m_services);
    auto *ok = findControl<QPushButton>(&window, QStringLiteral("cmdOK"));
    QVERIFY(ok->isDefault());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The key goes to the window, not to the button, so the window itself has to pass Enter on to
    // its default button.
    QTest::keyClick(&window, Qt::Key(key));
    QVERIFY(!window.isVisible());
}

void TestSmallTools::menuBarOpensEachModallyOverTheChildWindow_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("window");
    QTest::newRow("Key ASCII") << "mnuKeyAscii"
                               << "frmKeyAscii";
    QTest::newRow("Computer Password") << "mnuPasword"
                                       << "frmPasword";
    QTest::newRow("About") << "mnuAbout"
                           << "frmAbout";
}

void TestSmallTools::menuBarOpensEachModallyOverTheChildWindow()
{
    QFETCH(QString, action);
    QFETCH(QString, window);
    MdiFixture fixture;
    QVERIFY(fixture.load());
    ChildWindow *countries = fixture.choose(2, 10);
    QVERIFY(countries);
    // Moves the bar away from group 1, so that finding it there at the end proves a change.
    fixture.main->menu()->setMenuCur(2);

    QString opened;
    bool modal = false;
    bool childStayed = false;
    // Queued before the trigger, because trigger() blocks in the modal window's loop and the timer
    // fires inside that loop. A failed QCOMPARE would only leave the lambda, so the findings go
    // into locals that are compared afterwards.
    QTimer::singleShot(0, [&] {
        QWidget *shown = QApplication::activeModalWidget();
        // With no modal window the name stays empty and the comparison below fails.
        if (!shown) {
            return;
        }
        opened = shown->objectName();
        modal = shown->isModal();
        childStayed = fixture.child() == countries;
        // Ends the modal loop; without it trigger() would not return.
        shown->close();
    });
    fixture.control<QAction>(action)->trigger();
    QCOMPARE(opened, window);
    QVERIFY(modal);
    QVERIFY(childStayed);
    QCOMPARE(fixture.child(), countries);
    // Closing it hands the focus back: the navigation bar shows its first group again.
    QCOMPARE(fixture.main->menu()->MenuCur(), 1);
}

// Widgets need a QApplication, which this main creates.
QTEST_MAIN(TestSmallTools)
#include "tst_smalltools.moc"
