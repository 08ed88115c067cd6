/*
 * The tests work the customer window (item 5) and the country window (item 10) the way a user
 * does, choosing records, typing, moving the focus and clicking buttons, and then query the
 * ExtraField table. A row there is found by Owner, OwnerKey and Field, where the key is a
 * customer's AutoLine as text or a country's name. Typed text is written when its box is left, so
 * the tests move on to another control or record before looking it up. Questions the window asks
 * are answered from services.answers, which has to be filled before the click that raises them.
 */
#include "CustomersFixture.h"

#include <QLineEdit>
#include <QTest>

// The electronic invoice's extra fields in the customer and country windows: each record
// shows its own, and what is typed is kept under the record it was typed for.
class TestExtraFields : public QObject
{
    Q_OBJECT
private slots:
    void shownAndKeptPerRecord_data();
    void shownAndKeptPerRecord();
    void typedIntoNewRecordIsKeptUnderItsKey_data();
    void typedIntoNewRecordIsKeptUnderItsKey();
    void renamedCountryKeepsItsFields();
    void deletedRecordTakesItsFieldsAlong_data();
    void deletedRecordTakesItsFieldsAlong();
    void fileWithoutTheTable();
};

void TestExtraFields::shownAndKeptPerRecord_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("where");
    // The customer is chosen by name but keyed by number: Bakery Brot & Co has AutoLine 2, stored
    // as '2'.
    QTest::newRow("customer VAT ID")
        << 5 << QStringLiteral("Bakery Brot & Co") << QStringLiteral("Fjord Sailing Club")
        << QStringLiteral("txtVatId") << QStringLiteral("DE123456789")
        << QStringLiteral("Owner = 'Customer' AND OwnerKey = '2' AND Field = 'VatId'");
    QTest::newRow("country ISO code")
        << 10 << QStringLiteral("Norway") << QStringLiteral("Sweden")
        << QStringLiteral("txtIsoCode") << QStringLiteral("NO")
        << QStringLiteral("Owner = 'Country' AND OwnerKey = 'Norway' AND Field = 'IsoCode'");
}

void TestExtraFields::shownAndKeptPerRecord()
{
    QFETCH(int, item);
    QFETCH(QString, record);
    QFETCH(QString, other);
    QFETCH(QString, box);
    QFETCH(QString, shown);
    QFETCH(QString, where);
    CustomersFixture window(item);
    QVERIFY(window.window);
    auto *edit = window.control<QLineEdit>(box);
    QVERIFY(edit);
    window.choose(record);
    QCOMPARE(edit->text(), shown);

    CustomersFixture::focus(edit);
    // Selecting all makes the typed text replace the old value; otherwise XY would be added to it.
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("XY"));
    CustomersFixture::focus(window.list());
    const QString stored = QStringLiteral("SELECT Value FROM ExtraField WHERE ") + where;
    QCOMPARE(window.fixture.database.scalar(stored).toString(), QStringLiteral("XY"));

    // Going to another record and back makes the box load again, so the last check reads the
    // stored value and not text left in the box.
    window.choose(other);
    QVERIFY(edit->text() != QLatin1String("XY"));
    window.choose(record);
    QCOMPARE(edit->text(), QStringLiteral("XY"));
}

void TestExtraFields::typedIntoNewRecordIsKeptUnderItsKey_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("newButton");
    QTest::addColumn<QString>("nameBox");
    QTest::addColumn<QString>("nextBox");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("where");
    // The new customer's number is not known until the record is saved, so the subquery finds it
    // by name and casts it to text to match OwnerKey. The country below needs no lookup, as its
    // key is the name typed.
    QTest::newRow("customer VAT ID")
        << 5 << QStringLiteral("btnNew") << QStringLiteral("Text1(0)") << QStringLiteral("Text1(1)")
        << QStringLiteral("txtVatId")
        << QStringLiteral("Owner = 'Customer' AND Field = 'VatId' AND OwnerKey = "
                          "(SELECT CAST(AutoLine AS TEXT) FROM Customer WHERE "
                          "CustomerName = 'Nordic Parts')");
    QTest::newRow("country ISO code")
        << 10 << QStringLiteral("bNew") << QStringLiteral("Text2") << QStringLiteral("Text3")
        << QStringLiteral("txtIsoCode")
        << QStringLiteral("Owner = 'Country' AND Field = 'IsoCode' AND OwnerKey = 'Nordic Parts'");
}

void TestExtraFields::typedIntoNewRecordIsKeptUnderItsKey()
{
    QFETCH(int, item);
    QFETCH(QString, newButton);
    QFETCH(QString, nameBox);
    QFETCH(QString, nextBox);
    QFETCH(QString, box);
    QFETCH(QString, where);
    CustomersFixture window(item);
    QVERIFY(window.window);
    auto *edit = window.control<QLineEdit>(box);
    auto *name = window.control<QLineEdit>(nameBox);
    QVERIFY(edit && name);

    // The extra field gets its text while the name box still holds the focus (leaving the name
    // box saves the new record), so it is typed before the record has a key.
    window.click(newButton);
    // Checks the start that the order below depends on: keyClicks() sends its keys to edit
    // directly and leaves the focus on the name box.
    QCOMPARE(QApplication::focusWidget(), name);
    QTest::keyClicks(edit, QStringLiteral("XY"));
    name->setText(QStringLiteral("Nordic Parts"));
    CustomersFixture::focus(window.control<QLineEdit>(nextBox));

    const QString stored = QStringLiteral("SELECT Value FROM ExtraField WHERE ") + where;
    QCOMPARE(window.fixture.database.scalar(stored).toString(), QStringLiteral("XY"));
    // Text written too early would sit under an empty key. Rows owned by 'User' are left out of
    // this count.
    QCOMPARE(window.fixture.database
                 .scalar(QStringLiteral(
                     "SELECT count(*) FROM ExtraField WHERE Owner <> 'User' AND OwnerKey = ''"))
                 .toInt(),
             0);
    QCOMPARE(edit->text(), QStringLiteral("XY"));
}

void TestExtraFields::renamedCountryKeepsItsFields()
{
    CustomersFixture window(10);
    QVERIFY(window.window);
    auto *name = window.control<QLineEdit>(QStringLiteral("Text2"));
    auto *edit = window.control<QLineEdit>(QStringLiteral("txtIsoCode"));
    QVERIFY(name && edit);
    window.choose(QStringLiteral("Norway"));
    CustomersFixture::focus(name);
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Norge"));
    // A country's key is its name, so the rename written here must also move the field row from
    // 'Norway' to 'Norge'.
    window.choose(QStringLiteral("Sweden"));

    // The check on the old name takes an empty answer to mean that no value is left there.
    const auto stored = [&](const QString &key) {
        return window.fixture.database
            .scalar(QStringLiteral("SELECT Value FROM ExtraField WHERE Owner = 'Country' AND "
                                   "Field = 'IsoCode' AND OwnerKey = '%1'")
                        .arg(key))
            .toString();
    };
    QCOMPARE(stored(QStringLiteral("Norge")), QStringLiteral("NO"));
    QVERIFY(stored(QStringLiteral("Norway")).isEmpty());
}

void TestExtraFields::deletedRecordTakesItsFieldsAlong_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("deleteButton");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("rowWhere");
    // The record is described twice: rowWhere finds its row in table, while owner and key find its
    // rows in ExtraField.
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("refused");
    // Each window is tried twice, giving four rows; the suffix tells "customer" from "customer,
    // the file refusing the delete".
    for (const bool refused : { false, true }) {
        const char *suffix = refused ? ", the file refusing the delete" : "";
        QTest::addRow("customer%s", suffix)
            << 5 << QStringLiteral("Aarhus Marina") << QStringLiteral("btnDelete")
            << QStringLiteral("Customer") << QStringLiteral("AutoLine = 1")
            << QStringLiteral("Customer") << QStringLiteral("1") << refused;
        QTest::addRow("country%s", suffix)
            << 10 << QStringLiteral("Norway") << QStringLiteral("bDelete")
            << QStringLiteral("Country") << QStringLiteral("Country = 'Norway'")
            << QStringLiteral("Country") << QStringLiteral("Norway") << refused;
    }
}

void TestExtraFields::deletedRecordTakesItsFieldsAlong()
{
    QFETCH(int, item);
    QFETCH(QString, record);
    QFETCH(QString, deleteButton);
    QFETCH(QString, table);
    QFETCH(QString, rowWhere);
    QFETCH(QString, owner);
    QFETCH(QString, key);
    QFETCH(bool, refused);
    CustomersFixture window(item);
    QVERIFY(window.window);
    const TempDatabase &database = window.fixture.database;
    if (table == u"Customer") {
        // A customer that invoices or licences name is kept; this one is named by none.
        database.exec(QStringLiteral("DELETE FROM Invoice WHERE CustomerAutoLineNo = %1").arg(key));
        database.exec(QStringLiteral("DELETE FROM Licence WHERE AutoLineCustomer = %1").arg(key));
    }
    if (refused) {
        // The trigger makes the file reject the delete after the user has said Yes. SQLite's ABORT
        // undoes only the failing statement, so fields deleted by an earlier statement come back
        // only if the whole transaction is rolled back.
        database.exec(QStringLiteral("CREATE TRIGGER keep BEFORE DELETE ON %1 BEGIN SELECT "
                                     "RAISE(ABORT, 'kept by the file'); END")
                          .arg(table));
    }
    const auto count = [&](const QString &sql) {
        return database.scalar(sql).toInt();
    };
    const QString ownFields
        = QStringLiteral("SELECT count(*) FROM ExtraField WHERE Owner = '%1' AND OwnerKey = '%2'")
              .arg(owner, key);
    // Counts the rows ownFields leaves out, including ones with the same key under another owner.
    const QString otherFields
        = QStringLiteral("SELECT count(*) FROM ExtraField WHERE NOT (Owner = '%1' AND "
                         "OwnerKey = '%2')")
              .arg(owner, key);
    const int own = count(ownFields);
    const int others = count(otherFields);
    // Without a field to begin with, the zero expected after the delete would prove nothing.
    QVERIFY(own > 0);

    window.choose(record);
    window.fixture.services.answers = { QMessageBox::Yes };
    window.click(deleteButton);

    // Row and fields go together, or, refused, stay together; no other record's fields go.
    QCOMPARE(count(QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(table, rowWhere)),
             refused ? 1 : 0);
    // own was counted before the delete, so a refused delete must leave the full number, not just
    // some of the fields.
    QCOMPARE(count(ownFields), refused ? own : 0);
    QCOMPARE(count(otherFields), others);
}

// A file made before the table was part of the schema: the boxes show nothing, a customer is
// deleted all the same, and the first value typed makes the table.
void TestExtraFields::fileWithoutTheTable()
{
    CustomersFixture window(5);
    QVERIFY(window.window);
    // Dropped with the window already open, so the window has to cope when it reads and writes,
    // not only when it opens.
    window.fixture.database.exec(QStringLiteral("DROP TABLE ExtraField"));
    auto *edit = window.control<QLineEdit>(QStringLiteral("txtVatId"));
    QVERIFY(edit);
    window.choose(QStringLiteral("Bakery Brot & Co"));
    QVERIFY(edit->text().isEmpty());

    // Customer 2 is the bakery chosen above; rows naming it would have the delete refused for
    // another reason.
    window.fixture.database.exec(
        QStringLiteral("DELETE FROM Invoice WHERE CustomerAutoLineNo = 2"));
    window.fixture.database.exec(QStringLiteral("DELETE FROM Licence WHERE AutoLineCustomer = 2"));
    window.fixture.services.answers = { QMessageBox::Yes };
    window.click(QStringLiteral("btnDelete"));
    QCOMPARE(window.fixture.database
                 .scalar(QStringLiteral("SELECT count(*) FROM Customer WHERE AutoLine = 2"))
                 .toInt(),
             0);

    window.choose(QStringLiteral("Aarhus Marina"));
    CustomersFixture::focus(edit);
    QTest::keyClicks(edit, QStringLiteral("DK11223344"));
    CustomersFixture::focus(window.list());
    // Finding the value under key '1' shows that the table exists again, since the query has
    // nothing else to read from.
    QCOMPARE(window.fixture.database
                 .scalar(QStringLiteral("SELECT Value FROM ExtraField WHERE Owner = 'Customer' "
                                        "AND OwnerKey = '1' AND Field = 'VatId'"))
                 .toString(),
             QStringLiteral("DK11223344"));
}

// QTEST_MAIN creates the QApplication that widgets need. The .moc include below is needed because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestExtraFields)
#include "tst_extrafields.moc"
