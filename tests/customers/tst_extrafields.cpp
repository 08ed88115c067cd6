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
};

void TestExtraFields::shownAndKeptPerRecord_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("where");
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
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("XY"));
    CustomersFixture::focus(window.list());
    const QString stored = QStringLiteral("SELECT Value FROM ExtraField WHERE ") + where;
    QCOMPARE(window.fixture.database.scalar(stored).toString(), QStringLiteral("XY"));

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
    QCOMPARE(QApplication::focusWidget(), name);
    QTest::keyClicks(edit, QStringLiteral("XY"));
    name->setText(QStringLiteral("Nordic Parts"));
    CustomersFixture::focus(window.control<QLineEdit>(nextBox));

    const QString stored = QStringLiteral("SELECT Value FROM ExtraField WHERE ") + where;
    QCOMPARE(window.fixture.database.scalar(stored).toString(), QStringLiteral("XY"));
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
    window.choose(QStringLiteral("Sweden"));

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

QTEST_MAIN(TestExtraFields)
#include "tst_extrafields.moc"
