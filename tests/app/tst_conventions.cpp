/*
 * Tests the shared parts of the child windows against temporary databases and real Qt widgets. The
 * list tests fill a list or combo box from a recordset, choose entries and check that the
 * recordset then stands on the record the entry names. The new-record tests drive a pattern object
 * through start, typing and leaving the key control. The last two make small windows, one to look
 * at its background pixels and one to record the order in which its parts are destroyed.
 */
#include "MdiFixture.h"

#include "app/ChildWindow.h"
#include "app/NewRecordOnLeavingKey.h"
#include "app/ReaderOrder.h"
#include "app/RecordList.h"
#include "app/RecordWalk.h"
#include "data/Database.h"
#include "data/EngineError.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QTest>

using namespace data;

namespace {

// A small fixed-size window with the gradient background, for looking at its pixels.
class GradientWindow : public ChildWindow
{
public:
    explicit GradientWindow(Services &services)
        : ChildWindow(services,
                      { QStringLiteral("frmGradient"),
                        QStringLiteral("Gradient"),
                        QStringLiteral("Load Form"),
                        true,
                        true,
                        false,
                        QSize(120, 90),
                        {} })
    {
    }

protected:
    void loadData() override { }
};

// A window whose member, standing for its data, notes when it is gone; and a control that
// notes, when it is deleted, whether that data was still there.
class DataWindow : public ChildWindow
{
public:
    // Points to a flag of the test's, which can still be read once the window and this member are
    // gone.
    struct Data
    {
        bool *alive;
        ~Data() { *alive = false; }
    };
    DataWindow(Services &services, bool *dataAlive, QList<bool> *controlSawData)
        : ChildWindow(services,
                      { QStringLiteral("frmData"),
                        QStringLiteral("Data"),
                        {},
                        false,
                        false,
                        false,
                        QSize(120, 90),
                        {} })
        , m_data { dataAlive }
    {
        *dataAlive = true;
        // A class's own members are destroyed before its base class, and QWidget deletes its
        // remaining children in its destructor. Left to that order the control would go after
        // m_data; the test expects it to go first, and the slot notes which happened.
        auto *control = new QLineEdit(this);
        connect(control, &QObject::destroyed, this,
                [this, controlSawData] { controlSawData->append(*m_data.alive); });
    }

protected:
    void loadData() override { }

private:
    Data m_data;
};

// The Passwords table holding four sites out of alphabetical order, opened.
std::unique_ptr<Recordset> fourSites(TempDatabase &db, Database &database)
{
    // The rows are stored out of order, so a list row used as a record number would go wrong:
    // sorted, row 0 is Alpha, which is the second record.
    db.exec(QStringLiteral("INSERT INTO Passwords (SiteName, Password) VALUES "
                           "('Zeta', 'z'), ('Alpha', 'a'), ('Mike', 'm'), ('Beta', 'b')"));
    return database.OpenRecordset(QStringLiteral("Passwords"));
}

} // namespace

// The conventions every child window shares: record lists, new records, the background.
class TestConventions : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs each of these slots by itself; one ending in _data supplies the rows for the
    // slot with the same name before the ending.
    void sortedListFindsEachEntrysOwnRecord();
    void sortedListsOrderAsAReaderDoes_data();
    void sortedListsOrderAsAReaderDoes();
    void readerOrderFollowsTheLocale_data();
    void readerOrderFollowsTheLocale();
    void emptyTableGivesEmptyListAndOneSlot();
    void columnFillShowsWhatTheRowWalkShows_data();
    void columnFillShowsWhatTheRowWalkShows();
    void stopOnFailureKeepsEntriesAddedSoFar();
    void comboPickListMovesSideRecordset();
    void walkReadsEveryRowWithoutMovingRowByRow();
    void newRecordIsSavedOnLeavingTheKeyControl();
    void leavingKeyWithoutNewChangesNothing();
    void refusedNewRecordIsReportedByTheWindow();
    void gradientRunsFromBlackToBlue();
    void controlsGoBeforeTheWindowsData();
};

void TestConventions::sortedListFindsEachEntrysOwnRecord()
{
    TempDatabase db;
    auto database = Database::OpenDatabase(db.file());
    auto sites = fourSites(db, *database);
    QListWidget list;
    // Sorting is on before the fill, so the entries can end up in other rows than their records'
    // positions.
    list.setSortingEnabled(true);
    RecordList records;
    records.FillList(&list, *sites, RecordList::column(QStringLiteral("SiteName")));
    QCOMPARE(list.count(), 4);
    QCOMPARE(list.item(0)->text(), QStringLiteral("Alpha"));
    // One slot more than the four entries; an empty table leaves just that one.
    QCOMPARE(records.RecordBookmarks.size(), 5);
    for (int row = 0; row < list.count(); ++row) {
        records.select(*sites, list.item(row));
        QCOMPARE(sites->value(QStringLiteral("SiteName")).toString(), list.item(row)->text());
    }
}

void TestConventions::sortedListsOrderAsAReaderDoes_data()
{
    QTest::addColumn<bool>("combo");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("listed");
    // Plain character codes would put capitals first and give Alpha, Gamma, beta, zeta; the
    // expected order ignores case.
    const QStringList projects { "zeta", "Alpha", "beta", "Gamma" };
    const QStringList projectsInOrder { "Alpha", "beta", "Gamma", "zeta" };
    const QStringList customers { "Delta corp", "acme", "Bravo" };
    const QStringList customersInOrder { "acme", "Bravo", "Delta corp" };
    QTest::newRow("list, projects") << false << projects << projectsInOrder;
    QTest::newRow("list, customers") << false << customers << customersInOrder;
    QTest::newRow("combo, projects") << true << projects << projectsInOrder;
    QTest::newRow("combo, customers") << true << customers << customersInOrder;
}

void TestConventions::sortedListsOrderAsAReaderDoes()
{
    QFETCH(bool, combo);
    QFETCH(QStringList, names);
    QFETCH(QStringList, listed);
    TempDatabase db;
    auto database = Database::OpenDatabase(db.file());
    for (const QString &name : names) {
        database->execute(QStringLiteral("INSERT INTO Passwords (SiteName) VALUES (?)"), { name });
    }
    auto sites = database->OpenRecordset(QStringLiteral("Passwords"));
    RecordList records;
    QStringList shown;
    // Choosing each entry makes exactly its own record current.
    const auto checkChoosing = [&](const QString &text) {
        // A failing QCOMPARE returns from this lambda alone, before the text is appended, so the
        // loop goes on and the final comparison fails as well.
        QCOMPARE(sites->value(QStringLiteral("SiteName")).toString(), text);
        shown.append(text);
    };
    if (combo) {
        QComboBox box;
        // QComboBox has no sorting switch of its own, so the wish is carried by a dynamic
        // property.
        box.setProperty("sorted", true);
        records.FillList(&box, *sites, RecordList::column(QStringLiteral("SiteName")));
        for (int index = 0; index < box.count(); ++index) {
            records.select(*sites, &box, index);
            checkChoosing(box.itemText(index));
        }
    } else {
        QListWidget list;
        list.setSortingEnabled(true);
        records.FillList(&list, *sites, RecordList::column(QStringLiteral("SiteName")));
        for (int row = 0; row < list.count(); ++row) {
            records.select(*sites, list.item(row));
            checkChoosing(list.item(row)->text());
        }
        // Entries added to the filled list take their places in the same order.
        database->execute(QStringLiteral("INSERT INTO Passwords (SiteName) VALUES ('alpha2')"));
        // A second recordset holding just the new row; the appended entry's bookmark is used with
        // this one below, not with sites.
        auto added = database->OpenRecordset(data::RecordSource {
            QStringLiteral("Passwords"), QStringLiteral("SiteName = 'alpha2'"), {}, {} });
        records.appendAll(&list, *added, RecordList::column(QStringLiteral("SiteName")));
        // Row 1 fits both data sets: alpha2 comes after Alpha and before beta, or after acme and
        // before Bravo.
        QCOMPARE(list.item(1)->text(), QStringLiteral("alpha2"));
        records.select(*added, list.item(1));
        QCOMPARE(added->value(QStringLiteral("SiteName")).toString(), QStringLiteral("alpha2"));
    }
    QCOMPARE(shown, listed);
}

void TestConventions::readerOrderFollowsTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("sorted");
    // Case never decides; letters beyond ASCII stand where the locale puts them.
    const QStringList names { "zeta", "Ärger", "Delta corp", "beta", "Alpha", "acme" };
    // Ä has code 196, beyond z at 122, so ordering by codes puts Ärger last; English sorts it with
    // the A words, and Swedish has Ä as a letter after z.
    QTest::newRow("C") << QLocale::c() << names
                       << QStringList { "acme", "Alpha", "beta", "Delta corp", "zeta", "Ärger" };
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates)
                             << names << QStringList { "acme", "Alpha",      "Ärger",
                                                       "beta", "Delta corp", "zeta" };
    QTest::newRow("Swedish") << QLocale(QLocale::Swedish, QLocale::Sweden)
                             << names << QStringList { "acme",       "Alpha", "beta",
                                                       "Delta corp", "zeta",  "Ärger" };
    // By character codes, only the letters fold: the marks just before and after A to Z and
    // a to z keep their places.
    QTest::newRow("C, marks beside the letters")
        << QLocale::c() << QStringList { "Zulu", "[bracket", "@at", "{brace", "`tick", "mIxEd" }
        << QStringList { "@at", "[bracket", "`tick", "mIxEd", "Zulu", "{brace" };
}

// The row with the marks also fixes the direction of folding: in small letters mIxEd starts with
// 109, after [ (91) and ` (96); in capitals it would start with 77 and come before both.
void TestConventions::readerOrderFollowsTheLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QStringList, names);
    QFETCH(QStringList, sorted);
    ReaderOrder(locale).sort(names, [](const QString &name) { return name; });
    QCOMPARE(names, sorted);
}

void TestConventions::emptyTableGivesEmptyListAndOneSlot()
{
    TempDatabase db;
    auto database = Database::OpenDatabase(db.file());
    auto sites = database->OpenRecordset(QStringLiteral("Passwords"));
    QListWidget list;
    // An entry from before the fill, to show that filling replaces the content and does not add to
    // it.
    list.addItem(QStringLiteral("left over"));
    RecordList records;
    records.FillList(&list, *sites, RecordList::column(QStringLiteral("SiteName")));
    QCOMPARE(list.count(), 0);
    QCOMPARE(records.RecordBookmarks.size(), 1);
    // item(0) of an empty list is null, which select() has to answer with an EngineError.
    QVERIFY_THROWS_EXCEPTION(EngineError, records.select(*sites, list.item(0)));
}

void TestConventions::columnFillShowsWhatTheRowWalkShows_data()
{
    QTest::addColumn<QString>("field");
    QTest::newRow("text field") << QStringLiteral("Payment");
    QTest::newRow("number field") << QStringLiteral("PaymentDays");
}

// A list over one column, read for the whole column at once, shows the same texts and finds
// the same records as one filled row by row, whatever the cells hold: text in a number
// field, nothing, an empty text, numbers too large for the field, a fraction, the extremes.
void TestConventions::columnFillShowsWhatTheRowWalkShows()
{
    QFETCH(QString, field);
    TempDatabase db;
    // 2147483647 and -2147483648 are the limits of 32 bits, and 3000000000 lies beyond them. The
    // lowest 64-bit number is written as a subtraction because its digits without the sign exceed
    // the 64-bit maximum.
    db.exec(QStringLiteral("INSERT INTO Payment (Payment, PaymentDays) VALUES ('Net 9x', 14), "
                           "('Cash 1', '30 days'), ('', NULL), ('Big 1', 3000000000), "
                           "('Half 1', 2.5), (5, -1), ('Zero', 0), ('Lowest', -2147483648), "
                           "('Highest', 2147483647), ('Wide', -9223372036854775807 - 1), "
                           "('Wider', 9223372036854775807), ('Long', -1234567890123)"));
    auto database = Database::OpenDatabase(db.file());
    auto payments = database->OpenRecordset(QStringLiteral("Payment"));
    QListWidget byRow;
    QListWidget byColumn;
    RecordList walked;
    RecordList read;
    // An extractor function makes the first fill go row by row; the bare field name selects the
    // whole-column reading.
    walked.FillList(&byRow, *payments, RecordList::column(field));
    read.FillList(&byColumn, *payments, field);
    // Twelve rows are inserted, but the test does not insist that all are listed, only that both
    // lists agree; the minimum keeps two empty lists from passing.
    QVERIFY(byRow.count() >= 6);
    QCOMPARE(byColumn.count(), byRow.count());
    QCOMPARE(read.RecordBookmarks, walked.RecordBookmarks);
    for (int row = 0; row < byRow.count(); ++row) {
        QCOMPARE(byColumn.item(row)->text(), byRow.item(row)->text());
        QCOMPARE(read.bookmarkOf(byColumn.item(row)), walked.bookmarkOf(byRow.item(row)));
    }
    QVERIFY(!payments->hasCurrentRecord());
}

void TestConventions::stopOnFailureKeepsEntriesAddedSoFar()
{
    TempDatabase db(true);
    auto database = Database::OpenDatabase(db.file());
    auto projects = database->OpenRecordset(QStringLiteral("Projects"));
    int calls = 0;
    // Fails on the second record only; the counter is reset before the second fill so that the
    // same record fails again.
    auto failingSecond = [&calls](const RecordRow &row) {
        if (++calls == 2) {
            throw EngineError(QStringLiteral("unreadable"));
        }
        return row.value(0);
    };
    QListWidget list;
    RecordList records;
    records.FillList(&list, *projects, failingSecond, RecordList::OnFailure::Stop);
    QCOMPARE(list.count(), 1);
    calls = 0;
    // With one record skipped, two entries remain, the second being the third record. A bookmark
    // counted by list row would select the skipped record instead.
    records.FillList(&list, *projects, failingSecond, RecordList::OnFailure::SkipRecord);
    QCOMPARE(list.count(), 2);
    // Every entry carries the bookmark of its own record.
    records.select(*projects, list.item(1));
    QCOMPARE(projects->value(0).toString(), QStringLiteral("Codework"));
}

void TestConventions::comboPickListMovesSideRecordset()
{
    TempDatabase db(true);
    auto database = Database::OpenDatabase(db.file());
    auto customers = database->OpenRecordset(QStringLiteral("Customer"));
    QComboBox combo;
    combo.setEditable(true);
    combo.setProperty("sorted", true);
    // QComboBox makes the first item put into an empty box current and would show its text; the
    // fill has to keep what was typed.
    combo.setEditText(QStringLiteral("typed"));
    RecordList records;
    records.FillList(&combo, *customers, RecordList::column(QStringLiteral("CustomerName")));
    QCOMPARE(combo.count(), 3);
    QCOMPARE(combo.currentText(), QStringLiteral("typed"));
    const int fjord = combo.findText(QStringLiteral("Fjord Sailing Club"));
    QCOMPARE(fjord, 2);
    records.select(*customers, &combo, fjord);
    QCOMPARE(customers->value(QStringLiteral("AutoLine")).toInt(), 3);
}

void TestConventions::walkReadsEveryRowWithoutMovingRowByRow()
{
    // Counts the moves a walk makes the recordset report to its observer.
    class MoveCounter : public MoveObserver
    {
    public:
        int moves = 0;
        void beforeMove(Recordset &) override { }
        void afterMove(Recordset &) override { ++moves; }
    };
    TempDatabase db;
    auto database = Database::OpenDatabase(db.file());
    auto sites = fourSites(db, *database);
    MoveCounter counter;
    // The recordset holds a pointer to the observer, and counter is destroyed before sites, so the
    // observer is taken off at the end.
    sites->setMoveObserver(&counter);
    QStringList names;
    QList<Bookmark> bookmarks;
    // The bookmarks taken during the walk have to stay usable after it, as the jump back to the
    // third row shows.
    forEachRecord(*sites, [&](const RecordRow &row) {
        names.append(row.value(QStringLiteral("SiteName")).toString());
        bookmarks.append(row.bookmark());
    });
    QCOMPARE(names, QStringList({ "Zeta", "Alpha", "Mike", "Beta" }));
    QVERIFY(sites->atEOF());
    // Put past the last row once, whatever the number of rows.
    QVERIFY(counter.moves <= 2);
    sites->setBookmark(bookmarks.at(2));
    QCOMPARE(sites->value(QStringLiteral("SiteName")).toString(), QStringLiteral("Mike"));
    // A field the recordset does not have fails every row; Stop ends at the first.
    int calls = 0;
    forEachRecord(
        *sites,
        [&](const RecordRow &row) {
            // Counted before the failing read, so a second row would show even though it fails
            // too. The error does not leave forEachRecord.
            ++calls;
            row.value(QStringLiteral("NoSuchField"));
        },
        OnFailure::Stop);
    QCOMPARE(calls, 1);
    sites->setMoveObserver(nullptr);
}

void TestConventions::newRecordIsSavedOnLeavingTheKeyControl()
{
    TempDatabase db;
    auto database = Database::OpenDatabase(db.file());
    auto sites = database->OpenRecordset(QStringLiteral("Passwords"));
    QWidget window;
    auto *key = new QLineEdit(&window);
    auto *other = new QLineEdit(&window);
    auto *list = new QListWidget(&window);
    RecordList records;
    NewRecordOnLeavingKey pattern(key);
    pattern.saveNew = [&] {
        sites->setValue(QStringLiteral("SiteName"), key->text().trimmed());
        sites->Update();
    };
    pattern.afterSave = [&] {
        // Filling the list moves the recordset off the saved record, so the bookmark of the last
        // change brings it back afterwards.
        records.FillList(list, *sites, RecordList::column(QStringLiteral("SiteName")));
        sites->setBookmark(sites->LastModified());
    };
    // Focus is given only in a shown, active window, and it may arrive later, hence the waiting
    // checks.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(pattern.start([&] { sites->AddNew(); }));
    QVERIFY(pattern.NewRecordPending());
    QTRY_VERIFY(key->hasFocus());
    key->setText(QStringLiteral("  Registrar  "));
    // Moving the focus away is what triggers saving; nothing here calls keyControlLeft() directly.
    other->setFocus();
    QTRY_VERIFY(!pattern.NewRecordPending());
    QCOMPARE(db.scalar(QStringLiteral("SELECT SiteName FROM Passwords")).toString(),
             QStringLiteral("Registrar"));
    QCOMPARE(list->count(), 1);
    QCOMPARE(sites->value(QStringLiteral("SiteName")).toString(), QStringLiteral("Registrar"));
}

void TestConventions::leavingKeyWithoutNewChangesNothing()
{
    QLineEdit key;
    NewRecordOnLeavingKey pattern(&key);
    int saves = 0;
    pattern.saveNew = [&] {
        ++saves;
    };
    // start() was never called, so no record is pending and leaving the control must not save.
    pattern.keyControlLeft();
    QCOMPARE(saves, 0);
}

void TestConventions::refusedNewRecordIsReportedByTheWindow()
{
    TempDatabase db;
    // Takes the name beforehand, so that saving the same one again is refused.
    db.exec(QStringLiteral("INSERT INTO Passwords (SiteName) VALUES ('Bank')"));
    auto database = Database::OpenDatabase(db.file());
    auto sites = database->OpenRecordset(QStringLiteral("Passwords"));
    QLineEdit key;
    NewRecordOnLeavingKey pattern(&key);
    QStringList reported;
    int afterSaves = 0;
    pattern.saveNew = [&] {
        sites->setValue(QStringLiteral("SiteName"), key.text());
        sites->Update();
    };
    pattern.afterSave = [&] {
        ++afterSaves;
    };
    pattern.onFailure = [&](const QString &description) {
        reported.append(description);
        // Returning true lets afterSave run despite the failure, which is why it is counted once
        // below.
        return true; // this window goes on with the next step
    };
    QVERIFY(pattern.start([&] { sites->AddNew(); }));
    key.setText(QStringLiteral("Bank"));
    // The control is never shown and has no focus to lose, so the test reports the leaving itself.
    pattern.keyControlLeft();
    QCOMPARE(reported.size(), 1);
    QVERIFY(reported.first().contains(QStringLiteral("There is already a")));
    QCOMPARE(afterSaves, 1);
    QVERIFY(pattern.NewRecordPending()); // not saved, still pending
    QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Passwords")).toInt(), 1);
}

void TestConventions::gradientRunsFromBlackToBlue()
{
    RecordingServices services;
    GradientWindow window(services);
    window.resize(120, 90);
    QImage image(window.size(), QImage::Format_RGB32);
    // Red occurs nowhere in the gradient, so a checked spot left unpainted would be noticed.
    image.fill(Qt::red);
    window.render(&image);
    QCOMPARE(image.pixelColor(0, 0), QColor(0, 0, 0));
    QCOMPARE(image.pixelColor(119, 0), QColor(0, 0, 0));
    // Blue grows with the row over 90 rows, 0 to 89: at row 44 it is 255 * 44 / 89 = 126 in whole
    // numbers. The column makes no difference.
    QCOMPARE(image.pixelColor(60, 44), QColor(0, 0, 255 * 44 / 89));
    QCOMPARE(image.pixelColor(0, 89), QColor(0, 0, 255));
    QCOMPARE(image.pixelColor(119, 89), QColor(0, 0, 255));
}

void TestConventions::controlsGoBeforeTheWindowsData()
{
    RecordingServices services;
    bool dataAlive = false;
    QList<bool> controlSawData;
    ChildWindow *window = ChildWindow::create<DataWindow>(services, &dataAlive, &controlSawData);
    QVERIFY(dataAlive);
    // The control notes true, once, if m_data still exists when it is deleted; the flag itself
    // turns false only after that.
    delete window;
    QCOMPARE(controlSawData, QList<bool>({ true }));
    QVERIFY(!dataAlive);
}

QTEST_MAIN(TestConventions)
#include "tst_conventions.moc"
