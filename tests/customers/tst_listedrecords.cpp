#include "CustomersFixture.h"

#include <QLineEdit>
#include <QTest>

// The record lists of the customer and country windows follow what is written: a record renamed
// in its name box is listed by its new name as soon as it is written.
class TestListedRecords : public QObject
{
    Q_OBJECT
private slots:
    void renamedRecordIsListedByItsNewName_data();
    void renamedRecordIsListedByItsNewName();
    void recordThatCannotBeWrittenStaysShown_data();
    void recordThatCannotBeWrittenStaysShown();
};

void TestListedRecords::renamedRecordIsListedByItsNewName_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("nameBox");
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("renamed");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("fieldBox");
    QTest::addColumn<QString>("field");
    // The customer list is sorted: the renamed entry moves to its place.
    QTest::newRow("customer") << 5 << QStringLiteral("Text1(0)") << QStringLiteral("Aarhus Marina")
                              << QStringLiteral("Zeeland Marina")
                              << QStringLiteral("Fjord Sailing Club")
                              << QStringList { "Bakery Brot & Co", "Fjord Sailing Club",
                                               "Zeeland Marina" }
                              << QStringLiteral("Text1(4)") << QStringLiteral("Aarhus");
    // The country list keeps the table's order.
    QTest::newRow("country") << 10 << QStringLiteral("Text2") << QStringLiteral("Norway")
                             << QStringLiteral("Norge") << QStringLiteral("Sweden")
                             << QStringList { "United Kingdom", "Germany", "Denmark", "Norge",
                                              "Sweden" }
                             << QStringLiteral("Text5") << QStringLiteral("NOR");
}

void TestListedRecords::renamedRecordIsListedByItsNewName()
{
    QFETCH(int, item);
    QFETCH(QString, nameBox);
    QFETCH(QString, record);
    QFETCH(QString, renamed);
    QFETCH(QString, other);
    QFETCH(QStringList, listed);
    QFETCH(QString, fieldBox);
    QFETCH(QString, field);
    CustomersFixture window(item);
    QVERIFY(window.window);
    auto *name = window.control<QLineEdit>(nameBox);
    auto *fieldEdit = window.control<QLineEdit>(fieldBox);
    QVERIFY(name && fieldEdit);

    window.choose(record);
    CustomersFixture::focus(name);
    name->selectAll();
    QTest::keyClicks(name, renamed);
    // Another entry clicked, as the user clicks: the click writes the renamed record and then
    // selects the entry under the mouse.
    QListWidget *list = window.list();
    QListWidgetItem *clicked = list->findItems(other, Qt::MatchExactly).value(0);
    QVERIFY(clicked);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(clicked).center());
    QApplication::processEvents();

    // Renamed where it stands; the entry clicked is current, selected, and shows its record.
    QCOMPARE(window.listed(), listed);
    QVERIFY(list->currentItem());
    QCOMPARE(list->currentItem()->text(), other);
    QCOMPARE(list->selectedItems(), QList<QListWidgetItem *> { list->currentItem() });
    QCOMPARE(name->text(), other);

    // The renamed entry still finds its record.
    window.choose(renamed);
    QCOMPARE(list->currentItem()->text(), renamed);
    QCOMPARE(name->text(), renamed);
    QCOMPARE(fieldEdit->text(), field);
}

void TestListedRecords::recordThatCannotBeWrittenStaysShown_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("nameBox");
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("message");
    // An emptied name is refused by the window: a customer is found by its name.
    QTest::newRow("customer name emptied")
        << 5 << QStringLiteral("Text1(0)") << QStringLiteral("Aarhus Marina") << QString()
        << QStringLiteral("Fjord Sailing Club")
        << QStringLiteral("SELECT count(*) FROM Customer WHERE CustomerName = 'Aarhus Marina'")
        << QStringLiteral("Name box");
    // A country renamed to a name another country has is refused by the file.
    QTest::newRow("country renamed to another's name")
        << 10 << QStringLiteral("Text2") << QStringLiteral("Norway") << QStringLiteral("Sweden")
        << QStringLiteral("Germany")
        << QStringLiteral("SELECT count(*) FROM Country WHERE Country = 'Norway'")
        << QStringLiteral("Sweden");
}

void TestListedRecords::recordThatCannotBeWrittenStaysShown()
{
    QFETCH(int, item);
    QFETCH(QString, nameBox);
    QFETCH(QString, record);
    QFETCH(QString, typed);
    QFETCH(QString, other);
    QFETCH(QString, stored);
    QFETCH(QString, message);
    CustomersFixture window(item);
    QVERIFY(window.window);
    auto *name = window.control<QLineEdit>(nameBox);
    QVERIFY(name);
    window.choose(record);
    CustomersFixture::focus(name);
    name->selectAll();
    QTest::keyClick(name, Qt::Key_Delete);
    QTest::keyClicks(name, typed);
    QListWidget *list = window.list();
    QListWidgetItem *clicked = list->findItems(other, Qt::MatchExactly).value(0);
    QVERIFY(clicked);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(clicked).center());
    QApplication::processEvents();

    // Said in words; the record stays shown with what was typed, its entry current and selected.
    const auto &messages = window.fixture.services.messages;
    QVERIFY(!messages.isEmpty());
    QVERIFY2(messages.last().text.contains(message), qPrintable(messages.last().text));
    QVERIFY(list->currentItem());
    QCOMPARE(list->currentItem()->text(), record);
    QCOMPARE(list->selectedItems(), QList<QListWidgetItem *> { list->currentItem() });
    QCOMPARE(name->text(), typed);
    QCOMPARE(window.fixture.database.scalar(stored).toInt(), 1);

    // Closing the window does not write the emptied name either.
    window.fixture.main->closeActiveChild();
    QApplication::processEvents();
    QCOMPARE(window.fixture.database.scalar(stored).toInt(), 1);
}

QTEST_MAIN(TestListedRecords)
#include "tst_listedrecords.moc"
