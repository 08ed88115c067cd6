/*
 * Lets two threads create 500 invoices each against one PostgreSQL database and checks that the
 * numbers form an unbroken run. Each thread opens its own store, waits until the other is ready,
 * then takes a number and inserts an invoice in a loop. Errors are collected under a lock and
 * judged after both threads have ended; the rows are then read back through a new connection.
 */
#include "TempServer.h"

#include "data/Database.h"
#include "data/EngineError.h"
#include "data/Schema.h"
#include "data/Statement.h"
#include "invoicing/InvoiceStore.h"

#include <QMap>
#include <QMutex>
#include <QTest>

#include <atomic>
#include <thread>

// Two programs sharing one database on a PostgreSQL server at the same time, each with its own
// connection: invoice numbers are never taken twice nor skipped.
class TestTwoUsers : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void twoProgramsCreatingInvoicesAtOnceGetEveryNumberOnce();
};

void TestTwoUsers::initTestCase()
{
    // A failure in initTestCase makes Qt Test skip the test itself, so a server that did not start
    // is reported once, with its own error.
    QVERIFY2(TempServer::shared().isRunning(), qPrintable(TempServer::shared().error()));
}

void TestTwoUsers::twoProgramsCreatingInvoicesAtOnceGetEveryNumberOnce()
{
    const QString uri = TempServer::shared().newDatabase();
    data::writeNewServerDatabase(uri, true, QDate(2026, 12, 22));
    // Starts the numbers at 5000, so the query below for 5000 and up can pick out the invoices
    // made here.
    data::Database::OpenDatabase(uri)->execute(
        QStringLiteral("UPDATE \"user\" SET NextInvoiceNo = 5000"));
    // Two programs, each with a connection of its own, taking numbers and writing their new
    // invoices at the same time.
    constexpr int each = 500;
    std::atomic_int ready = 0;
    QStringList failures;
    QMutex failuresLock;
    const auto createInvoices = [&](const QString &customer) {
        try {
            InvoiceStore store(uri);
            ++ready;
            // Holds each thread until both have opened their stores; otherwise the first could be
            // done before the second begins, and nothing would overlap.
            while (ready.load() < 2) {
                std::this_thread::yield();
            }
            for (int made = 0; made < each; ++made) {
                Invoice invoice;
                invoice.number = store.takeNextNumber();
                invoice.date = QDate(2027, 1, 2);
                invoice.customerName = customer;
                store.insertNew(invoice);
            }
        } catch (const data::EngineError &error) {
            // A thread whose store cannot be opened never reaches the count above. Counting here
            // frees the other one from its wait, so the test fails instead of hanging.
            ++ready;
            const QMutexLocker locked(&failuresLock);
            failures.append(error.description());
        }
    };
    std::thread first(createInvoices, QStringLiteral("First"));
    std::thread second(createInvoices, QStringLiteral("Second"));
    // After both joins no thread touches the list, so it is read without the lock.
    first.join();
    second.join();
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));

    auto opened = data::Database::OpenDatabase(uri);
    data::Statement numbers(*opened->connection(),
                            QStringLiteral("SELECT InvoiceNo, CustomerName FROM Invoice WHERE "
                                           "InvoiceNo >= 5000 ORDER BY InvoiceNo"));
    int expected = 5000;
    QMap<QString, int> byCustomer;
    while (numbers.step()) {
        // Ordered by number, the rows must read 5000, 5001 and so on: a number taken twice or
        // skipped breaks the comparison at that row.
        QCOMPARE(numbers.columnInt64(0), qint64(expected));
        ++expected;
        ++byCustomer[numbers.columnText(1)];
    }
    QCOMPARE(expected, 5000 + 2 * each);
    QCOMPARE(byCustomer.value(QStringLiteral("First")), each);
    QCOMPARE(byCustomer.value(QStringLiteral("Second")), each);
    data::Statement next(*opened->connection(),
                         QStringLiteral("SELECT NextInvoiceNo FROM \"user\""));
    QVERIFY(next.step());
    QCOMPARE(next.columnInt64(0), qint64(5000 + 2 * each));
}

QTEST_GUILESS_MAIN(TestTwoUsers)
#include "tst_twousers.moc"
