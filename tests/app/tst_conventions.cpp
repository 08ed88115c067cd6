#include "MdiFixture.h"

#include "app/ChildWindow.h"
#include "app/NewRecordOnLeavingKey.h"
#include "app/RecordList.h"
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
                      { QStringLiteral("frmGradient"), QStringLiteral("Gradient"),
                        QStringLiteral("Load Form"), true, true, false, QSize(120, 90) })
    {
    }

protected:
    void loadData() override { }
};

} // namespace

// The conventions every child window shares: record lists, new records, the background.
class TestConventions : public QObject
{
    Q_OBJECT
private slots:
    void sortedListFindsEachEntrysOwnRecord();
    void emptyTableGivesEmptyListAndOneSlot();
    void stopOnFailureKeepsEntriesAddedSoFar();
    void comboPickListMovesSideRecordset();
    void newRecordIsSavedOnLeavingTheKeyControl();
    void leavingKeyWithoutNewChangesNothing();
    void refusedNewRecordIsReportedByTheWindow();
    void gradientRunsFromBlackToBlue();
};

void TestConventions::sortedListFindsEachEntrysOwnRecord()
{
    TempDatabase db;
    db.exec(QStringLiteral("INSERT INTO Passwords (SiteName, Password) VALUES "
                           "('Zeta', 'z'), ('Alpha', 'a'), ('Mike', 'm'), ('Beta', 'b')"));
    auto database = Database::OpenDatabase(db.file());
    auto sites = database->OpenRecordset(QStringLiteral("Passwords"));
    QListWidget list;
    list.setSortingEnabled(true);
    RecordList records;
    records.FillList(&list, *sites, RecordList::column(QStringLiteral("SiteName")));
    QCOMPARE(list.count(), 4);
    QCOMPARE(list.item(0)->text(), QStringLiteral("Alpha"));
    QCOMPARE(records.RecordBookmarks.size(), 5);
    for (int row = 0; row < list.count(); ++row) {
        records.select(*sites, list.item(row));
        QCOMPARE(sites->value(QStringLiteral("SiteName")).toString(), list.item(row)->text());
    }
}

void TestConventions::emptyTableGivesEmptyListAndOneSlot()
{
    TempDatabase db;
    auto database = Database::OpenDatabase(db.file());
    auto sites = database->OpenRecordset(QStringLiteral("Passwords"));
    QListWidget list;
    list.addItem(QStringLiteral("left over"));
    RecordList records;
    records.FillList(&list, *sites, RecordList::column(QStringLiteral("SiteName")));
    QCOMPARE(list.count(), 0);
    QCOMPARE(records.RecordBookmarks.size(), 1);
    QVERIFY_THROWS_EXCEPTION(EngineError, records.select(*sites, list.item(0)));
}

void TestConventions::stopOnFailureKeepsEntriesAddedSoFar()
{
    TempDatabase db(true);
    auto database = Database::OpenDatabase(db.file());
    auto projects = database->OpenRecordset(QStringLiteral("Projects"));
    int calls = 0;
    auto failingSecond = [&calls](Recordset &recordset) {
        if (++calls == 2) {
            throw EngineError(QStringLiteral("unreadable"));
        }
        return recordset.value(0);
    };
    QListWidget list;
    RecordList records;
    records.FillList(&list, *projects, failingSecond, RecordList::OnFailure::Stop);
    QCOMPARE(list.count(), 1);
    calls = 0;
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
        records.FillList(list, *sites, RecordList::column(QStringLiteral("SiteName")));
        sites->setBookmark(sites->LastModified());
    };
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(pattern.start([&] { sites->AddNew(); }));
    QVERIFY(pattern.NewRecordPending());
    QTRY_VERIFY(key->hasFocus());
    key->setText(QStringLiteral("  Registrar  "));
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
    pattern.keyControlLeft();
    QCOMPARE(saves, 0);
}

void TestConventions::refusedNewRecordIsReportedByTheWindow()
{
    TempDatabase db;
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
        return true; // this window goes on with the next step
    };
    QVERIFY(pattern.start([&] { sites->AddNew(); }));
    key.setText(QStringLiteral("Bank"));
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
    image.fill(Qt::red);
    window.render(&image);
    QCOMPARE(image.pixelColor(0, 0), QColor(0, 0, 0));
    QCOMPARE(image.pixelColor(119, 0), QColor(0, 0, 0));
    QCOMPARE(image.pixelColor(60, 44), QColor(0, 0, 255 * 44 / 89));
    QCOMPARE(image.pixelColor(0, 89), QColor(0, 0, 255));
    QCOMPARE(image.pixelColor(119, 89), QColor(0, 0, 255));
}

QTEST_MAIN(TestConventions)
#include "tst_conventions.moc"
