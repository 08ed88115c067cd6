/*
 * Each test opens the hours window on a fixture of its own, works the controls by name and
 * compares what they show with what SQL reads from the file. The wish lists stay empty until the
 * hours tab is left, so a test calls showTab(1) before it clicks a line. What Update, Delete and
 * the customer combo then do depends on the state the window is in: a wish shown, a new one
 * pending, or neither. Tests that expect nothing to be written compare digests of the database
 * file taken before and after the action.
 */
#include "HoursWindowFixture.h"

#include <QPlainTextEdit>
#include <QPointer>

// The wish tab of the hours window: the open wishes of all projects, one wish's fields, the
// customer combo and Change Done, driven through the controls by name.
class TestWishList : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs these slots in the order declared, and a slot ending in _data runs first to
    // supply the rows for the test named before the suffix. No test relies on an earlier one,
    // since the fixture is a local of each test body.
    void listsTheOpenWishesOnLeavingTheHoursTab();
    void wishWithoutRegisterDateShowsZero();
    void choosingAWishShowsIt();
    void changeDoneDropsTheWish_data();
    void changeDoneDropsTheWish();
    void untickingChangeDoneLeavesItAsItWas();
    void customerIsStoredOnlyInAShownWish_data();
    void customerIsStoredOnlyInAShownWish();
    void customersAreListedAsAReaderLooksThemUp();
    void typedCustomerNameIsSavedAtUpdate();
    void newWishTakesTheChosenProject();
    void newWishNeedsAValidDate();
    void customerOfANewWishIsSavedWithIt_data();
    void customerOfANewWishIsSavedWithIt();
    void closingWithANewWishPendingChangesNothing();
    void hoursUpdateEndsAddingModeOnBothTabs();
    void addingOnTheHoursTabKeepsTheWishListsEmpty();
    void deleteRemovesOnlyAShownWish();
};

namespace {

// Read from the table itself, so it tells what was stored whatever the lists show. A row whose
// ChangeDone is NULL is not counted here, although the list does show such a wish as open.
const QString openWishes = QStringLiteral("SELECT count(*) FROM WishList WHERE ChangeDone = 0");

// The demo wish shown by clicking the first line: "Show free berths on a map".
void showFirstWish(HoursWindowFixture &f)
{
    // Leaving the hours tab is what fills List4, so the tab has to be shown before there is a line
    // to click.
    f.showTab(1);
    f.clickLine(QStringLiteral("List4"), 0);
    // The text proves that the click reached the intended wish: the first two lines both read
    // "Harbour Booking". When a comparison fails in a helper, QCOMPARE returns from the helper
    // only and the calling test runs on, already marked as failed.
    QCOMPARE(f.control<QPlainTextEdit>(QStringLiteral("Text2"))->toPlainText(),
             QStringLiteral("Show free berths on a map"));
}

QComboBox *customers(const HoursWindowFixture &f)
{
    return f.control<QComboBox>(QStringLiteral("cmbCustomer"));
}

// Picks an entry of the customer combo's list, as a click on it does.
void chooseCustomer(const HoursWindowFixture &f, const QString &name)
{
    QComboBox *combo = customers(f);
    const int index = combo->findText(name);
    // findText gives -1 for a name that is not listed. Stopping here keeps -1 from reaching
    // setCurrentIndex, which would clear the selection.
    QVERIFY(index >= 0);
    combo->setCurrentIndex(index);
    // QComboBox emits activated only when a user picks an entry, not when setCurrentIndex is
    // called from code, so the signal is sent by hand to reach whatever answers a real choice.
    emit combo->activated(index);
}

} // namespace

void TestWishList::listsTheOpenWishesOnLeavingTheHoursTab()
{
    HoursWindowFixture f;
    QVERIFY(f.open());
    // Opening the window alone does not fill the wish list; the change of tab on the next line
    // does.
    QCOMPARE(f.lineCount(QStringLiteral("List4")), 0);
    f.showTab(1);
    // All projects' open wishes in the table's order; the done one is left out.
    QCOMPARE(f.lines(QStringLiteral("List4")),
             QStringList({ "Harbour Booking", "Harbour Booking", "Shop Till" }));
    QCOMPARE(f.lines(QStringLiteral("List5")),
             QStringList({ "04.12.2026", "12.12.2026", "16.12.2026" }));
    // With the lists filled but no line clicked, no wish is shown: the project field holds a
    // single blank, not an empty text, and the customer combo is empty.
    QCOMPARE(f.text(QStringLiteral("Text3")), QStringLiteral(" "));
    QCOMPARE(customers(f)->currentText(), QString());
    // The combo lists the customers sorted.
    QStringList names;
    for (int i = 0; i < customers(f)->count(); ++i) {
        names.append(customers(f)->itemText(i));
    }
    QCOMPARE(names, QStringList({ "Aarhus Marina", "Bakery Brot & Co", "Fjord Sailing Club" }));
    // Coming back to the hours tab changes nothing; leaving it again refills.
    f.showTab(0);
    // The row is changed behind the window's back while the hours tab is in front. The recordset
    // is then refreshed so that the refill on leaving the tab reads the new value, and the Shop
    // Till line goes.
    f.mdi.database.exec(QStringLiteral("UPDATE WishList SET ChangeDone = 1 WHERE "
                                       "ChangeWish = 'Weekly sales chart'"));
    f.window->rsWishList().Refresh();
    f.showTab(1);
    QCOMPARE(f.lines(QStringLiteral("List4")),
             QStringList({ "Harbour Booking", "Harbour Booking" }));
}

void TestWishList::wishWithoutRegisterDateShowsZero()
{
    // With false the lists hold just the two rows inserted below, so their contents can be
    // compared whole.
    HoursWindowFixture f(false);
    f.addProject(QStringLiteral("Alpha"));
    // RegisterDate is left out and is therefore NULL, which the date list shows as 0.
    f.insert(QStringLiteral("INSERT INTO WishList (ProjectID, ChangeWish, ChangeDone) VALUES "
                            "('Alpha', 'undated', 0)"),
             {});
    // A NULL in ChangeDone counts as not done: this wish is listed as well, with its date turned
    // from 2026-11-30 into 30.11.2026.
    f.insert(QStringLiteral("INSERT INTO WishList (ProjectID, RegisterDate, ChangeDone) VALUES "
                            "('Alpha', '2026-11-30', NULL)"),
             {});
    QVERIFY(f.open());
    f.showTab(1);
    QCOMPARE(f.lines(QStringLiteral("List4")), QStringList({ "Alpha", "Alpha" }));
    QCOMPARE(f.lines(QStringLiteral("List5")), QStringList({ "0", "30.11.2026" }));
    f.clickLine(QStringLiteral("List4"), 0);
    // The same missing date looks different in the field: the empty mask there, against the 0 in
    // the list.
    QCOMPARE(f.text(QStringLiteral("MaskEdBox1(3)")), QStringLiteral("__.__.____"));
    QCOMPARE(f.control<QPlainTextEdit>(QStringLiteral("Text2"))->toPlainText(),
             QStringLiteral("undated"));
}

void TestWishList::choosingAWishShowsIt()
{
    HoursWindowFixture f;
    QVERIFY(f.open());
    f.showTab(1);
    // The second line is chosen because it shares its project name with the first. The date
    // 12.12.2026 and the wish text below are what tell the two apart.
    f.clickLine(QStringLiteral("List4"), 1);
    // The click was in List4; List5 has to follow to the same line, as the two lists show columns
    // of the same wishes.
    QCOMPARE(f.currentLine(QStringLiteral("List5")), 1);
    QCOMPARE(f.text(QStringLiteral("Text3")), QStringLiteral("Harbour Booking"));
    QCOMPARE(f.text(QStringLiteral("MaskEdBox1(3)")), QStringLiteral("12.12.2026"));
    QCOMPARE(f.control<QPlainTextEdit>(QStringLiteral("Text2"))->toPlainText(),
             QStringLiteral("Send a reminder mail a day before arrival"));
    QCOMPARE(customers(f)->currentText(), QStringLiteral("Fjord Sailing Club"));
    QVERIFY(!f.button(QStringLiteral("Check1"))->isChecked());
}

void TestWishList::changeDoneDropsTheWish_data()
{
    QTest::addColumn<QString>("doneDate");
    QTest::addColumn<QVariant>("stored");
    // The digits are typed without dots, which the mask supplies: 20122026 becomes 20.12.2026 in
    // the field and 2026-12-20 in the table.
    QTest::newRow("with a done date") << "20122026" << QVariant(QStringLiteral("2026-12-20"));
    // A done date that is not a date is left out; Change Done is stored all the same.
    QTest::newRow("impossible done date") << "31022026" << QVariant();
    // Nothing is typed, so the mask stays empty. The invalid QVariant stands for NULL in
    // ChangeDoneDate.
    QTest::newRow("no done date") << "" << QVariant();
}

void TestWishList::changeDoneDropsTheWish()
{
    QFETCH(QString, doneDate);
    QFETCH(QVariant, stored);
    HoursWindowFixture f;
    QVERIFY(f.open());
    showFirstWish(f);
    // The tick comes before the typing because it makes the done date field available.
    f.click(QStringLiteral("Check1"));
    QVERIFY(f.edit(QStringLiteral("MaskEdBox1(4)"))->isEnabled());
    f.type(QStringLiteral("MaskEdBox1(4)"), doneDate);
    f.click(QStringLiteral("btnUpdate(1)"));
    QVERIFY2(f.mdi.services.messages.isEmpty(), qPrintable(f.lastMessage()));
    // Update refills both lists. The wish of 04.12.2026 is gone from the top and the other two
    // move up, still paired line by line.
    QCOMPARE(f.lines(QStringLiteral("List4")), QStringList({ "Harbour Booking", "Shop Till" }));
    QCOMPARE(f.lines(QStringLiteral("List5")), QStringList({ "12.12.2026", "16.12.2026" }));
    QCOMPARE(f.scalar("SELECT ChangeDone FROM WishList WHERE ChangeWish = 'Show free berths on "
                      "a map'")
                 .toInt(),
             1);
    // Compared as a QVariant, since toString() would turn NULL into an empty text and hide the
    // difference.
    QCOMPARE(f.scalar("SELECT ChangeDoneDate FROM WishList WHERE ChangeWish = 'Show free "
                      "berths on a map'"),
             stored);
    // The fields are blank again and the tick is gone.
    QVERIFY(!f.button(QStringLiteral("Check1"))->isChecked());
    QCOMPARE(f.text(QStringLiteral("MaskEdBox1(3)")), QStringLiteral("__.__.____"));
}

void TestWishList::untickingChangeDoneLeavesItAsItWas()
{
    HoursWindowFixture f;
    QVERIFY(f.open());
    showFirstWish(f);
    QLineEdit *doneDate = f.edit(QStringLiteral("MaskEdBox1(4)"));
    f.click(QStringLiteral("Check1"));
    f.type(QStringLiteral("MaskEdBox1(4)"), QStringLiteral("20122026"));
    // The second click takes the tick away after a full date has been typed. The field must then
    // be disabled and blank, so that the typed date cannot reach the table with the next Update.
    f.click(QStringLiteral("Check1"));
    QVERIFY(!doneDate->isEnabled());
    QCOMPARE(doneDate->displayText(), QStringLiteral("__.__.____"));
    // A changed text shows that Update really wrote the wish, and it is also what the query below
    // finds the row by.
    f.control<QPlainTextEdit>(QStringLiteral("Text2"))->setPlainText(QStringLiteral("On a map"));
    f.click(QStringLiteral("btnUpdate(1)"));
    QVERIFY(f.mdi.services.messages.isEmpty());
    // In SQLite joining NULL with || gives NULL for the whole text, so ifnull puts a readable word
    // in its place.
    QCOMPARE(f.scalar("SELECT ChangeDone || '|' || ifnull(ChangeDoneDate, 'null') FROM "
                      "WishList WHERE ChangeWish = 'On a map'")
                 .toString(),
             QStringLiteral("0|null"));
    QCOMPARE(f.scalar(openWishes).toInt(), 3);
    QCOMPARE(f.lines(QStringLiteral("List4")).size(), 3);
}

void TestWishList::customerIsStoredOnlyInAShownWish_data()
{
    // The state the window is brought into before a customer is chosen. Only the one with a wish
    // shown may write to the file.
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("stores");
    QTest::newRow("wish shown") << "show" << true;
    QTest::newRow("list just filled") << "fill" << false;
    QTest::newRow("new wish pending") << "new" << false;
    QTest::newRow("shown wish deleted") << "delete" << false;
}

void TestWishList::customerIsStoredOnlyInAShownWish()
{
    QFETCH(QString, before);
    QFETCH(bool, stores);
    HoursWindowFixture f;
    QVERIFY(f.open());
    f.showTab(1);
    // For "fill" the lists are filled but no line is clicked. The other three cases start from a
    // shown wish, which New or Delete then takes away.
    if (before != u"fill") {
        showFirstWish(f);
    }
    if (before == u"new") {
        f.click(QStringLiteral("btnNew(1)"));
    } else if (before == u"delete") {
        f.click(QStringLiteral("btnDelete(1)"));
    }
    // Taken after the preparing clicks, because Delete changes the file itself. From here on the
    // choice of customer is the only thing that could alter the digest.
    const QByteArray file = f.mdi.database.digest();
    chooseCustomer(f, QStringLiteral("Fjord Sailing Club"));
    if (!stores) {
        QCOMPARE(f.mdi.database.digest(), file);
        return;
    }
    // Stored at once, without Update: the name and the customer's counter.
    QCOMPARE(f.scalar("SELECT WishedByCustomerName || '|' || WishedByCustomerCounter FROM "
                      "WishList WHERE ChangeWish = 'Show free berths on a map'")
                 .toString(),
             QStringLiteral("Fjord Sailing Club|3"));
    QCOMPARE(customers(f)->currentText(), QStringLiteral("Fjord Sailing Club"));
    QVERIFY(f.mdi.services.messages.isEmpty());
}

void TestWishList::customersAreListedAsAReaderLooksThemUp()
{
    HoursWindowFixture f;
    for (const char *customer : { "acme", "Delta corp", "bravo boats" }) {
        // The mixed case is deliberate: by character code "Delta corp" would come before "acme",
        // as capitals precede small letters.
        f.insert(QStringLiteral("INSERT INTO Customer (CustomerName) VALUES (?)"),
                 { QString::fromUtf8(customer) });
    }
    QVERIFY(f.open());
    QComboBox *combo = customers(f);
    QStringList listed;
    for (int index = 0; index < combo->count(); ++index) {
        listed.append(combo->itemText(index));
    }
    // The expectation is the list itself, sorted without regard to case, so this comparison checks
    // the order and not which names are present.
    QStringList expected = listed;
    std::sort(expected.begin(), expected.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    QCOMPARE(listed, expected);
    QVERIFY(listed.indexOf(QStringLiteral("acme")) < listed.indexOf(QStringLiteral("Delta corp")));
    // Choosing an entry stores that customer's own counter.
    for (const char *customer : { "acme", "bravo boats", "Delta corp" }) {
        // The wish is clicked anew in each round, so that every choice is made with a wish shown.
        // Each round overwrites the customer stored by the one before.
        showFirstWish(f);
        chooseCustomer(f, QString::fromUtf8(customer));
        // The join finds the customer by the stored name and compares its AutoLine with the stored
        // counter. A counter taken from the wrong place in the sorted list would give 0 even
        // though the name is right.
        QCOMPARE(f.scalar("SELECT w.WishedByCustomerCounter = c.AutoLine FROM WishList w JOIN "
                          "Customer c ON c.CustomerName = w.WishedByCustomerName WHERE "
                          "w.ChangeWish = 'Show free berths on a map'")
                     .toInt(),
                 1);
        QCOMPARE(f.scalar("SELECT WishedByCustomerName FROM WishList WHERE ChangeWish = 'Show "
                          "free berths on a map'")
                     .toString(),
                 QString::fromUtf8(customer));
    }
}

void TestWishList::typedCustomerNameIsSavedAtUpdate()
{
    HoursWindowFixture f;
    QVERIFY(f.open());
    showFirstWish(f);
    QLineEdit *typed = customers(f)->lineEdit();
    // The combo already shows the wish's customer, and keyClicks would add to that text instead of
    // replacing it.
    typed->clear();
    QTest::keyClicks(typed, QStringLiteral("Nordic Boats"));
    f.click(QStringLiteral("btnUpdate(1)"));
    QVERIFY(f.mdi.services.messages.isEmpty());
    // Only the name is replaced. The counter remains 1, that of Aarhus Marina, the wish's customer
    // until now, because a typed name brings no counter of its own.
    QCOMPARE(f.scalar("SELECT WishedByCustomerName || '|' || WishedByCustomerCounter FROM "
                      "WishList WHERE ChangeWish = 'Show free berths on a map'")
                 .toString(),
             QStringLiteral("Nordic Boats|1"));
    // Saving a typed name does not add it to the combo's list.
    QCOMPARE(customers(f)->findText(QStringLiteral("Nordic Boats")), -1);
}

void TestWishList::newWishTakesTheChosenProject()
{
    HoursWindowFixture f;
    QVERIFY(f.open());
    // The project is picked on the hours tab before the wish tab is shown, and New takes it over
    // into Text3 without a wish line having been clicked.
    f.chooseProject(QStringLiteral("Shop Till"));
    f.showTab(1);
    f.click(QStringLiteral("btnNew(1)"));
    QVERIFY(f.window->newRecordPending());
    QCOMPARE(f.text(QStringLiteral("Text3")), QStringLiteral("Shop Till"));
    // While the new wish is pending, New, Delete and Print are off; Update is the way to finish
    // it. They come back once it is saved.
    for (const char *name : { "btnNew(1)", "btnDelete(1)", "btnPrint(1)" }) {
        QVERIFY2(!f.button(QString::fromUtf8(name))->isEnabled(), name);
    }
    f.type(QStringLiteral("MaskEdBox1(3)"), QStringLiteral("21122026"));
    f.control<QPlainTextEdit>(QStringLiteral("Text2"))->setPlainText(QStringLiteral("Dark mode"));
    f.click(QStringLiteral("btnUpdate(1)"));
    QVERIFY2(f.mdi.services.messages.isEmpty(), qPrintable(f.lastMessage()));
    // RegisterDate is stored as an ISO text, 21.12.2026 becoming 2026-12-21. With no customer
    // chosen the name stays NULL, which ifnull turns into "none".
    QCOMPARE(f.scalar("SELECT ProjectID || '|' || RegisterDate || '|' || "
                      "ifnull(WishedByCustomerName, 'none') FROM WishList WHERE ChangeWish = "
                      "'Dark mode'")
                 .toString(),
             QStringLiteral("Shop Till|2026-12-21|none"));
    // The lists follow the table's order, so the row added last is on the last line.
    QCOMPARE(f.lines(QStringLiteral("List4")).last(), QStringLiteral("Shop Till"));
    QCOMPARE(f.lines(QStringLiteral("List5")).last(), QStringLiteral("21.12.2026"));
    QVERIFY(!f.window->newRecordPending());
    QVERIFY(f.button(QStringLiteral("btnNew(1)"))->isEnabled());
}

void TestWishList::newWishNeedsAValidDate()
{
    HoursWindowFixture f;
    QVERIFY(f.open());
    f.showTab(1);
    const int wishes = f.count(QStringLiteral("WishList"));
    f.click(QStringLiteral("btnNew(1)"));
    // Four digits fill only day and month, leaving 30.04.____ in the field, the very text the
    // message quotes.
    f.type(QStringLiteral("MaskEdBox1(3)"), QStringLiteral("3004"));
    f.click(QStringLiteral("btnUpdate(1)"));
    QCOMPARE(f.messageTitles(), QStringList { "Record Update" });
    QCOMPARE(f.mdi.services.messages.first().icon, QMessageBox::Critical);
    QCOMPARE(f.lastMessage(),
             QStringLiteral("Type mismatch: '30.04.____' is not a valid date (dd.mm.yyyy)."));
    QCOMPARE(f.count(QStringLiteral("WishList")), wishes);
    // A refused Update keeps the wish pending, so the date can be completed and Update pressed
    // again without a second New.
    QVERIFY(f.window->newRecordPending());
    QVERIFY(!f.button(QStringLiteral("btnNew(1)"))->isEnabled());
    // Update without New and without a shown wish.
    f.type(QStringLiteral("MaskEdBox1(3)"), QStringLiteral("30042026"));
    f.click(QStringLiteral("btnUpdate(1)"));
    QCOMPARE(f.count(QStringLiteral("WishList")), wishes + 1);
    // The save before this ended the pending state and left no wish shown, so this Update has no
    // row to write: it reports that and adds nothing.
    f.click(QStringLiteral("btnUpdate(1)"));
    QCOMPARE(f.lastMessage(), QStringLiteral("No current record."));
    QCOMPARE(f.count(QStringLiteral("WishList")), wishes + 1);
}

void TestWishList::customerOfANewWishIsSavedWithIt_data()
{
    QTest::addColumn<bool>("typed");
    QTest::addColumn<bool>("firstRefused");
    // Serves both as input and as expectation: the part before the bar is the name to enter, the
    // whole is what the table must hold afterwards. For "Nordic Boats|none" the name is typed and
    // the counter stays NULL.
    QTest::addColumn<QString>("saved");
    QTest::newRow("chosen from the list") << false << false << "Fjord Sailing Club|3";
    QTest::newRow("chosen, kept through a refused Update")
        << false << true << "Fjord Sailing Club|3";
    QTest::newRow("typed, no counter") << true << false << "Nordic Boats|none";
}

void TestWishList::customerOfANewWishIsSavedWithIt()
{
    QFETCH(bool, typed);
    QFETCH(bool, firstRefused);
    QFETCH(QString, saved);
    HoursWindowFixture f;
    QVERIFY(f.open());
    // A wish with a customer is shown first, so that there is one that could wrongly be carried
    // over, and a row that could wrongly be overwritten.
    showFirstWish(f);
    f.click(QStringLiteral("btnNew(1)"));
    // The shown wish's customer is not carried into the new one.
    QCOMPARE(customers(f)->currentText(), QString());
    const QString name = saved.section(QLatin1Char('|'), 0, 0);
    if (typed) {
        QTest::keyClicks(customers(f)->lineEdit(), name);
    } else {
        chooseCustomer(f, name);
    }
    if (firstRefused) {
        // 2112 gives the incomplete date 21.12.____, which Update refuses. The customer picked
        // before must survive that.
        f.type(QStringLiteral("MaskEdBox1(3)"), QStringLiteral("2112"));
        f.click(QStringLiteral("btnUpdate(1)"));
        QCOMPARE(f.messageTitles(), QStringList { "Record Update" });
        QCOMPARE(customers(f)->currentText(), name);
        // Emptied so that the check after the second Update sees only messages of that one.
        f.mdi.services.messages.clear();
    }
    f.control<QPlainTextEdit>(QStringLiteral("Text2"))->setPlainText(QStringLiteral("Dark mode"));
    f.type(QStringLiteral("MaskEdBox1(3)"), QStringLiteral("21122026"));
    f.click(QStringLiteral("btnUpdate(1)"));
    QVERIFY2(f.mdi.services.messages.isEmpty(), qPrintable(f.lastMessage()));
    QCOMPARE(f.scalar("SELECT WishedByCustomerName || '|' || ifnull(WishedByCustomerCounter, "
                      "'none') FROM WishList WHERE ChangeWish = 'Dark mode'")
                 .toString(),
             saved);
    // The wish shown before New keeps its own customer.
    QCOMPARE(f.scalar("SELECT WishedByCustomerName || '|' || WishedByCustomerCounter FROM "
                      "WishList WHERE ChangeWish = 'Show free berths on a map'")
                 .toString(),
             QStringLiteral("Aarhus Marina|1"));
}

void TestWishList::closingWithANewWishPendingChangesNothing()
{
    HoursWindowFixture f;
    QVERIFY(f.open());
    showFirstWish(f);
    // Taken before New, so it covers the whole life of the pending wish: starting it, choosing its
    // customer and closing.
    const QByteArray file = f.mdi.database.digest();
    f.click(QStringLiteral("btnNew(1)"));
    chooseCustomer(f, QStringLiteral("Fjord Sailing Club"));
    // Closing abandons the new wish; its customer goes into no other wish.
    QPointer<frmCodework> window = f.window;
    f.mdi.choose(2, 2);
    QVERIFY(!window);
    QCOMPARE(f.mdi.database.digest(), file);
}

void TestWishList::hoursUpdateEndsAddingModeOnBothTabs()
{
    HoursWindowFixture f;
    QVERIFY(f.open());
    f.showTab(1);
    // Started on the wish tab and finished on the hours tab: the window has one pending state for
    // both. After the hours tab's Update the wish tab's buttons must be enabled again as well.
    f.click(QStringLiteral("btnNew(1)"));
    f.showTab(0);
    // The pending row is saved by whichever tab's Update comes first.
    f.type(QStringLiteral("MaskEdBox1(0)"), QStringLiteral("21122026"));
    f.click(QStringLiteral("btnUpdate(0)"));
    QVERIFY(f.mdi.services.messages.isEmpty());
    QCOMPARE(f.count(QStringLiteral("ProjectTime")), 9);
    QVERIFY(!f.window->newRecordPending());
    for (const char *name : { "btnNew(1)", "btnDelete(1)", "btnPrint(1)" }) {
        QVERIFY2(f.button(QString::fromUtf8(name))->isEnabled(), name);
    }
}

void TestWishList::addingOnTheHoursTabKeepsTheWishListsEmpty()
{
    HoursWindowFixture f;
    QVERIFY(f.open());
    // The new record is begun on the hours tab, and while it is pending, changing to the wish tab
    // does not fill the lists.
    f.click(QStringLiteral("btnNew(0)"));
    f.showTab(1);
    QCOMPARE(f.lineCount(QStringLiteral("List4")), 0);
    // With no wish to act on, neither the customer choice nor New and Delete on this tab may write
    // anything, which the equal digest at the end confirms.
    const QByteArray file = f.mdi.database.digest();
    chooseCustomer(f, QStringLiteral("Aarhus Marina"));
    f.click(QStringLiteral("btnNew(1)"));
    f.click(QStringLiteral("btnDelete(1)"));
    // In newWishTakesTheChosenProject New leaves this button disabled; here it ends up enabled, so
    // the wish tab is not left in adding mode.
    QVERIFY(f.button(QStringLiteral("btnNew(1)"))->isEnabled());
    QCOMPARE(f.mdi.database.digest(), file);
}

void TestWishList::deleteRemovesOnlyAShownWish()
{
    HoursWindowFixture f;
    QVERIFY(f.open());
    f.showTab(1);
    // The list is filled but no line is clicked, so Delete has no wish to remove and all four rows
    // stay, the done one included.
    f.click(QStringLiteral("btnDelete(1)"));
    QCOMPARE(f.count(QStringLiteral("WishList")), 4);
    // The third line is Shop Till's wish, "Weekly sales chart"; the query below checks that this
    // row went and not another.
    f.clickLine(QStringLiteral("List4"), 2);
    f.click(QStringLiteral("btnDelete(1)"));
    QCOMPARE(f.count(QStringLiteral("WishList")), 3);
    QCOMPARE(
        f.scalar("SELECT count(*) FROM WishList WHERE ChangeWish = 'Weekly sales chart'").toInt(),
        0);
    QCOMPARE(f.lines(QStringLiteral("List4")),
             QStringList({ "Harbour Booking", "Harbour Booking" }));
    // The list was refilled: no wish is shown, so a second Delete does nothing.
    f.click(QStringLiteral("btnDelete(1)"));
    QCOMPARE(f.count(QStringLiteral("WishList")), 3);
    QVERIFY(f.mdi.services.messages.isEmpty());
}

// The window and its controls are widgets and need the QApplication that QTEST_MAIN creates. The
// moc file is included below because the Q_OBJECT class is defined in this source file and not in
// a header.
QTEST_MAIN(TestWishList)
#include "tst_wishlist.moc"
