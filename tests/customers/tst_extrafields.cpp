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

QTEST_MAIN(TestExtraFields)
#include "tst_extrafields.moc"
