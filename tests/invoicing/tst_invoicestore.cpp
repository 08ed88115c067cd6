/*
 * Runs an InvoiceStore against a temporary database and checks the outcome with SQL on the same
 * file rather than through the store alone. Each test builds its own TempDatabase, opens a store
 * on its path and then compares column values, row counts or a digest of the database. The digest
 * is taken just before a call that must write nothing and compared right after it. Load,
 * saveHeader and remove work on a row bookmark, while lines and service periods are addressed by
 * invoice number.
 */
#include "TempDatabase.h"

#include "data/EngineError.h"
#include "invoicing/InvoiceStore.h"

#include <QTest>

// The invoice store on a file of its own: numbering, new invoices, header saves and lines
// from hours, checked with SQL on the file.
class TestInvoiceStore : public QObject
{
    Q_OBJECT
private slots:
    void twoStoresNeverTakeTheSameNumber();
    void refusedNewInvoiceWritesNothing();
    void unchangedHeaderIsNotWrittenAgain();
    void hourLinesFollowTheStoredLines();
    void removeTakesLinesAndPeriod();
};

void TestInvoiceStore::twoStoresNeverTakeTheSameNumber()
{
    TempDatabase database(true);
    // A fixed start makes the expected numbers independent of what the sample data holds.
    database.exec(QStringLiteral("UPDATE %1 SET NextInvoiceNo = 2000")
                      .arg(database.name(QStringLiteral("User"))));
    // Two windows, or two programs, each with a connection of its own, taking turns.
    InvoiceStore first(database.file());
    // Opened before the first store takes a number, so a counter read at opening and then kept in
    // memory would hand out 2000 twice.
    InvoiceStore second(database.file());
    QList<int> taken;
    for (int round = 0; round < 3; ++round) {
        taken.append(first.takeNextNumber());
        taken.append(second.takeNextNumber());
    }
    QCOMPARE(taken, QList<int>({ 2000, 2001, 2002, 2003, 2004, 2005 }));
    // The column holds the next free number, not the last one taken: after 2005 it must read 2006.
    QCOMPARE(database
                 .scalar(QStringLiteral("SELECT NextInvoiceNo FROM %1")
                             .arg(database.name(QStringLiteral("User"))))
                 .toInt(),
             2006);
}

void TestInvoiceStore::refusedNewInvoiceWritesNothing()
{
    TempDatabase database(true);
    InvoiceStore store(database.file());
    // Taken once the store is open, so that only the refused insert can make a difference.
    const QByteArray before = database.digest();
    Invoice invoice;
    invoice.number = 1002; // a demo invoice has it
    invoice.date = QDate(2027, 1, 2);
    invoice.customerName = QStringLiteral("Aarhus Marina");
    QVERIFY_THROWS_EXCEPTION(data::EngineError, store.insertNew(invoice));
    QCOMPARE(database.digest(), before);

    // The same invoice goes in once its number is free, which shows that the number alone caused
    // the refusal.
    invoice.number = 1100;
    const data::Bookmark row = store.insertNew(invoice);
    const Invoice stored = store.load(row);
    QCOMPARE(stored.number, 1100);
    QCOMPARE(stored.date, QDate(2027, 1, 2));
    QCOMPARE(stored.customerName, QStringLiteral("Aarhus Marina"));
}

void TestInvoiceStore::unchangedHeaderIsNotWrittenAgain()
{
    TempDatabase database(true);
    InvoiceStore store(database.file());
    // The store finds a header by its row identity, so the test first looks that up from the
    // invoice number.
    const data::Bookmark row
        = database
              .scalar(QStringLiteral("SELECT %1 FROM Invoice WHERE InvoiceNo = 1001")
                          .arg(database.rowIdentity()))
              .toLongLong();
    Invoice invoice = store.load(row);
    const QByteArray before = database.digest();
    store.saveHeader(invoice);
    QCOMPARE(database.digest(), before);

    invoice.deliveryTown = QStringLiteral("Aalborg");
    // Flipped rather than set, so the value differs from the stored one whichever that is.
    invoice.calcVat = !invoice.calcVat;
    store.saveHeader(invoice);
    QCOMPARE(database
                 .scalar(QStringLiteral("SELECT CustmerDeliveryTown || '/' || CalcVAT FROM "
                                        "Invoice WHERE InvoiceNo = 1001"))
                 .toString(),
             QStringLiteral("Aalborg/%1").arg(invoice.calcVat ? 1 : 0));
}

void TestInvoiceStore::hourLinesFollowTheStoredLines()
{
    TempDatabase database(true);
    // Leaves the three rows below as the only hours, so sample hours cannot add lines.
    database.exec(QStringLiteral("DELETE FROM ProjectTime"));
    database.exec(QStringLiteral(
        "INSERT INTO ProjectTime (ProjectID, Date, TimeFrom, TimeTo, DoneWhat) VALUES "
        "('Codework', '2026-12-01 00:00:00', '08:00', '10:00', 'Design'), "
        "('Codework', '2026-12-02 00:00:00', '09:00', '10:30', 'Build'), "
        "('Other', '2026-12-02 00:00:00', '09:00', '17:00', 'Not this one')"));
    InvoiceStore store(database.file());
    // The count doubles as the highest LineNo, which holds as long as the stored lines are
    // numbered from 1 without gaps.
    const int before
        = database.scalar(QStringLiteral("SELECT count(*) FROM InvoiceLine WHERE InvoiceNo = 1001"))
              .toInt();
    // At a rate of 100, 08:00 to 10:00 gives 2 hours and 200, and 09:00 to 10:30 gives 1.5 hours
    // and 150. The first day of the period counts, and the 8 hours of the other project do not.
    HoursToBill hours { QStringLiteral("Codework"), QDate(2026, 12, 1), QDate(2026, 12, 31), 100,
                        HourLineGrouping::OneLinePerDay };
    QCOMPARE(store.addHourLines(1001, hours, QStringLiteral("EUR")).lines, 2);
    QCOMPARE(database
                 .scalar(database.joinedSql(
                     QStringLiteral("LineNo || ':' || %1").arg(database.name("Item Price")),
                     QStringLiteral(" "),
                     QStringLiteral("SELECT * FROM InvoiceLine WHERE InvoiceNo = 1001 AND LineNo "
                                    "> %1 ORDER BY LineNo")
                         .arg(before)))
                 .toString(),
             QStringLiteral("%1:200 %2:150").arg(before + 1).arg(before + 2));

    // A period without hours adds nothing and says so.
    hours.first = hours.last = QDate(2025, 1, 1);
    const QByteArray unchanged = database.digest();
    QVERIFY_THROWS_EXCEPTION(data::EngineError, store.addHourLines(1001, hours, "EUR"));
    QCOMPARE(database.digest(), unchanged);
}

void TestInvoiceStore::removeTakesLinesAndPeriod()
{
    TempDatabase database(true);
    InvoiceStore store(database.file());
    const data::Bookmark row
        = database
              .scalar(QStringLiteral("SELECT %1 FROM Invoice WHERE InvoiceNo = 1002")
                          .arg(database.rowIdentity()))
              .toLongLong();
    store.keepServicePeriod(1002, { QStringLiteral("01.12.2026"), QStringLiteral("31.12.2026") });
    // Read back before the removal; otherwise the zero count in ExtraField could mean that no
    // period was ever kept.
    QCOMPARE(store.load(row).period.last, QStringLiteral("31.12.2026"));
    store.remove(row);
    QCOMPARE(database
                 .scalar(QStringLiteral("SELECT count(*) FROM InvoiceLine WHERE InvoiceNo = "
                                        "1002"))
                 .toInt(),
             0);
    QCOMPARE(database.scalar(QStringLiteral("SELECT count(*) FROM Invoice WHERE InvoiceNo = 1002"))
                 .toInt(),
             0);
    QCOMPARE(database
                 .scalar(QStringLiteral("SELECT count(*) FROM ExtraField WHERE OwnerKey = "
                                        "'1002'"))
                 .toInt(),
             0);
    // The bookmark outlives its row, and loading through it must throw instead of returning an
    // empty invoice.
    QVERIFY_THROWS_EXCEPTION(data::EngineError, store.load(row));
}

QTEST_GUILESS_MAIN(TestInvoiceStore)
#include "tst_invoicestore.moc"
