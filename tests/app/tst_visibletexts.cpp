/*
 * Compares the wording on the windows with what it should be, while the controls are looked up by
 * names that keep their old spelling. One test finds single controls by name and expects an exact
 * text. The other gathers texts from the main window, the windows of the navigation table and four
 * separately created ones, then searches them for known wrong words. Both load their own
 * MdiFixture and read a window through visibleTexts, as pairs of control name and text.
 */
#include "MdiFixture.h"
#include "SmtpPeer.h"
#include "VisibleTexts.h"

#include "app/Navigation.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QTest>

namespace {

// The misspellings and misnomers that once stood on the windows.
const QStringList wrongWords
    = { "Pasword", "keybord", "Adress", " oif ", "Mails Send", "Password for this computer" };

// Opens a window of the navigation bar as a click on its entry does.
ChildWindow *chooseWindow(MdiFixture &fixture, const QString &window)
{
    // The fixture opens a window by group and item, so the table is searched for the entry that
    // carries this window name.
    for (const NavigationEntry &entry : navigationTable()) {
        if (window == QLatin1String(entry.window)) {
            return fixture.choose(entry.group, entry.item);
        }
    }
    // A name that no entry carries gives null, which both callers turn into a failure with
    // QVERIFY.
    return nullptr;
}

} // namespace

// The texts of the windows are spelled right, while the controls keep their names.
class TestVisibleTexts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { SmtpPeer::isolateSettings(); }
    void namedControlsShowTheRightText_data();
    void namedControlsShowTheRightText();
    void noWindowShowsAMisspelling();
};

void TestVisibleTexts::namedControlsShowTheRightText_data()
{
    QTest::addColumn<QString>("window"); // empty: the main window's menus
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::newRow("menu") << ""
                          << "mnuPasword"
                          << "Computer Password";
    QTest::newRow("key viewer") << "frmKeyAscii"
                                << "frmKeyAscii"
                                << "Show keyboard combinations";
    QTest::newRow("user-name window title") << "frmPasword"
                                            << "frmPasword"
                                            << "User Name";
    QTest::newRow("user-name window") << "frmPasword"
                                      << "Label1"
                                      << "The user name on this computer is:";
    QTest::newRow("recorder") << "frmPrintDB"
                              << "Label9(3)"
                              << "Number of decimals:";
    QTest::newRow("mail log") << "frmMassMail"
                              << "Frame2"
                              << "Mails Sent";
}

void TestVisibleTexts::namedControlsShowTheRightText()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, text);
    MdiFixture fixture;
    QVERIFY(fixture.load());
    // Declared after the fixture, so it is destroyed first, while the main window and services it
    // was created with still exist.
    std::unique_ptr<QWidget> separate;
    const QWidget *shown = fixture.main.get();
    // A separate window is created here, another non-empty name is opened through the navigation
    // bar, and an empty name leaves the main window as the one to read.
    if (fixture.windows.hasSeparate(window)) {
        separate.reset(
            fixture.windows.createSeparate(window, fixture.services, fixture.main.get()));
        shown = separate.get();
    } else if (!window.isEmpty()) {
        shown = chooseWindow(fixture, window);
    }
    QVERIFY(shown);
    QStringList found;
    for (const auto &[name, shownText] : visibleTexts(shown)) {
        if (name == control) {
            found.append(shownText);
        }
    }
    // Comparing the whole list also fails when no control has the name or when two texts are found
    // under it.
    QCOMPARE(found, QStringList { text });
}

void TestVisibleTexts::noWindowShowsAMisspelling()
{
    MdiFixture fixture;
    QVERIFY(fixture.load());
    QList<QPair<QString, QString>> texts = visibleTexts(fixture.main.get());
    // The customer register's mail address is the one entry that names the field by its label.
    ChildWindow *customers = chooseWindow(fixture, QStringLiteral("frmCustomer"));
    QVERIFY(customers);
    // Starts false, so the test also fails when no label has Text1(9) as its buddy.
    bool mailCaption = false;
    for (const QLabel *label : customers->findChildren<QLabel *>()) {
        if (label->buddy() && label->buddy()->objectName() == QLatin1String("Text1(9)")) {
            mailCaption = label->text() == QLatin1String("E-mail Address:");
        }
    }
    QVERIFY(mailCaption);
    for (const NavigationEntry &entry : navigationTable()) {
        // An entry that yields no window is passed over. Texts are gathered as strings at once, so
        // the search below needs no window to stay open.
        if (ChildWindow *window = fixture.choose(entry.group, entry.item)) {
            texts.append(visibleTexts(window));
        }
    }
    for (const char *name : { "frmKeyAscii", "frmPasword", "frmAbout", "frmMailSettings" }) {
        std::unique_ptr<QWidget> window(fixture.windows.createSeparate(
            QString::fromLatin1(name), fixture.services, fixture.main.get()));
        QVERIFY2(window, name);
        texts.append(visibleTexts(window.get()));
    }
    for (const auto &[name, text] : std::as_const(texts)) {
        for (const QString &wrong : wrongWords) {
            // Case is ignored, and the match may lie within a longer text: "Adress" is found in
            // "mail adresses" but not in "Address", whose double d breaks the match.
            QVERIFY2(!text.contains(wrong, Qt::CaseInsensitive),
                     qPrintable(QStringLiteral("%1: \"%2\"").arg(name, text)));
        }
    }
}

QTEST_MAIN(TestVisibleTexts)
#include "tst_visibletexts.moc"
