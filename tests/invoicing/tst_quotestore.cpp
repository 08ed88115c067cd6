#include "TempDatabase.h"

#include "data/EngineError.h"
#include "data/QuoteNumber.h"
#include "invoicing/InvoiceStore.h"
#include "invoicing/QuoteStore.h"

#include <QTest>
#include <QThread>

#include <memory>

// The quote store on a file of its own: the number series, the states a quote goes through,
// and invoices made from quotes, checked with SQL on the file.
class TestQuoteStore : public QObject
{
    Q_OBJECT
private slots:
    void numbersFollowThePattern_data();
    void numbersFollowThePattern();
    void patternProblems_data();
    void patternProblems();
    void stateSequences_data();
    void stateSequences();
    void twoProgramsNeverTakeTheSameNumber();
    void partialInvoicesReferToTheQuote();
    void badInputWritesNothing();
};

namespace {

const QDate today(2027, 3, 1);

QVariant customerNumbered(const TempDatabase &database, const QString &name)
{
    return database.scalar(QStringLiteral("SELECT AutoLine FROM Customer WHERE CustomerName = %1")
                               .arg(TempDatabase::literal(name)));
}

QuoteLine line(const char *id, const char *text, double price, double quantity)
{
    return { 0,           QString::fromLatin1(id), QString::fromLatin1(text),
             price,       QStringLiteral("EUR"),   quantity,
             std::nullopt };
}

// A draft for the demo customer with three lines, 1,000.00 + 2 × 250.00 + 0.5 × 120.00.
Quote draftFor(const QuoteStore &store, const TempDatabase &database)
{
    Quote quote;
    store.copyCustomer(quote, customerNumbered(database, QStringLiteral("Aarhus Marina")));
    quote.validUntil = today.addDays(14);
    quote.lines = { line("DEV", "Booking module", 1000, 1), line("SUP", "Training day", 250, 2),
                    line("DOC", "Manual", 120, 0.5) };
    return quote;
}

// The demo file without its quote, so that the series starts at its first number.
void withoutQuotes(const TempDatabase &database)
{
    database.exec(QStringLiteral("DELETE FROM QuoteLine"));
    database.exec(QStringLiteral("DELETE FROM Quote"));
    database.exec(QStringLiteral("UPDATE %1 SET NextQuoteNo = 1, QuoteNumberYear = NULL")
                      .arg(database.name(QStringLiteral("User"))));
}

QString storedState(const TempDatabase &database, qint64 id)
{
    return database.scalar(QStringLiteral("SELECT State FROM Quote WHERE QuoteID = %1").arg(id))
        .toString();
}

} // namespace

void TestQuoteStore::numbersFollowThePattern_data()
{
    QTest::addColumn<QString>("pattern");
    // Each step makes a quote on the day ("2027-03-01"), or deletes the latest ("delete").
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("numbers");
    QTest::newRow("default pattern") << QString() << QStringList { "2027-03-01", "2027-03-02" }
                                     << QStringList { "Q-2027-0001", "Q-2027-0002" };
    QTest::newRow("a new year counts from 1")
        << "Q-{YYYY}-{NNNN}" << QStringList { "2027-12-31", "2027-12-31", "2028-01-01" }
        << QStringList { "Q-2027-0001", "Q-2027-0002", "Q-2028-0001" };
    QTest::newRow("without the year the counter goes on")
        << "AN{NNN}" << QStringList { "2027-12-31", "2028-01-01" }
        << QStringList { "AN001", "AN002" };
    QTest::newRow("two-digit year, counter wider than its run")
        << "{YY}/{N}" << QStringList { "2027-01-05", "2027-01-05" }
        << QStringList { "27/1", "27/2" };
    QTest::newRow("the last deleted gives its number back")
        << QString() << QStringList { "2027-03-01", "2027-03-01", "delete", "2027-03-01" }
        << QStringList { "Q-2027-0001", "Q-2027-0002" };
}

void TestQuoteStore::numbersFollowThePattern()
{
    QFETCH(QString, pattern);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, numbers);
    TempDatabase database(true);
    withoutQuotes(database);
    if (!pattern.isEmpty()) {
        database.exec(
            QStringLiteral("UPDATE %1 SET QuoteNumberPattern = %2")
                .arg(database.name(QStringLiteral("User")), TempDatabase::literal(pattern)));
    }
    QuoteStore store(database.file());
    Quote quote = draftFor(store, database);
    QList<qint64> made;
    for (const QString &step : std::as_const(steps)) {
        if (step == QLatin1String("delete")) {
            store.remove(made.takeLast());
            continue;
        }
        const QDate day = QDate::fromString(step, Qt::ISODate);
        quote.validUntil = day.addDays(30);
        made.append(store.create(quote, day).id);
    }
    QStringList stored;
    for (const qint64 id : std::as_const(made)) {
        stored.append(
            database.scalar(QStringLiteral("SELECT QuoteNo FROM Quote WHERE QuoteID = %1").arg(id))
                .toString());
    }
    QCOMPARE(stored, numbers);
    QCOMPARE(database.scalar(QStringLiteral("SELECT count(*) FROM Quote")).toInt(), made.size());
}

void TestQuoteStore::patternProblems_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("default") << "Q-{YYYY}-{NNNN}" << true;
    QTest::newRow("empty takes the default") << "" << true;
    QTest::newRow("no counter") << "Q-{YYYY}" << false;
    QTest::newRow("two counters") << "{NN}-{NN}" << false;
    QTest::newRow("unknown placeholder") << "Q-{MM}-{NNN}" << false;
    QTest::newRow("an open brace") << "Q{-{NNN}" << false;
    QTest::newRow("too long") << "QUOTE-OF-NORDLYS-SOFTWARE-{NNNN}" << false;
}

void TestQuoteStore::patternProblems()
{
    QFETCH(QString, pattern);
    QFETCH(bool, accepted);
    QCOMPARE(data::quoteNumberPatternProblem(pattern).isEmpty(), accepted);
}

void TestQuoteStore::stateSequences_data()
{
    // Each step is "<action>@<day>" (days after the quote's date, which is valid for 14 days)
    // with its outcome: ok, refused (nothing written) or asks (late acceptance, refused until
    // confirmed); "accept!" is the acceptance confirmed after asking.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("outcomes");
    QTest::addColumn<int>("shownOnDay");
    QTest::addColumn<QuoteState>("state");
    QTest::addColumn<QString>("stored");

    QTest::newRow("a draft") << QStringList {} << QStringList {} << 0 << QuoteState::Draft
                             << "draft";
    QTest::newRow("sent, then accepted in time")
        << QStringList { "send@1", "accept@10" } << QStringList { "ok", "ok" } << 20
        << QuoteState::Accepted << "accepted";
    QTest::newRow("a draft accepted without being sent")
        << QStringList { "accept@0" } << QStringList { "ok" } << 0 << QuoteState::Accepted
        << "accepted";
    QTest::newRow("sent and left unanswered expires")
        << QStringList { "send@1" } << QStringList { "ok" } << 15 << QuoteState::Expired << "sent";
    QTest::newRow("holds through its last day")
        << QStringList { "send@1" } << QStringList { "ok" } << 14 << QuoteState::Sent << "sent";
    QTest::newRow("accepted late asks, then confirmed")
        << QStringList { "send@1", "accept@20", "accept!@20" } << QStringList { "ok", "asks", "ok" }
        << 20 << QuoteState::Accepted << "accepted";
    QTest::newRow("declined stays declined")
        << QStringList { "send@1", "decline@3", "accept@4", "send@5", "decline@6" }
        << QStringList { "ok", "ok", "refused", "refused", "refused" } << 30 << QuoteState::Declined
        << "declined";
    QTest::newRow("accepted is not declined or accepted again")
        << QStringList { "accept@2", "decline@3", "accept@3" }
        << QStringList { "ok", "refused", "refused" } << 3 << QuoteState::Accepted << "accepted";
    QTest::newRow("an expired quote may be declined")
        << QStringList { "send@1", "decline@30" } << QStringList { "ok", "ok" } << 30
        << QuoteState::Declined << "declined";
    QTest::newRow("sending an accepted quote again keeps its answer")
        << QStringList { "accept@1", "send@2" } << QStringList { "ok", "ok" } << 2
        << QuoteState::Accepted << "accepted";
}

void TestQuoteStore::stateSequences()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, outcomes);
    QFETCH(int, shownOnDay);
    QFETCH(QuoteState, state);
    QFETCH(QString, stored);
    TempDatabase database(true);
    withoutQuotes(database);
    QuoteStore store(database.file());
    const qint64 id = store.create(draftFor(store, database), today).id;
    for (qsizetype index = 0; index < steps.size(); ++index) {
        const QStringList parts = steps[index].split(u'@');
        const QString action = parts[0];
        const QDate day = today.addDays(parts[1].toInt());
        const QByteArray before = database.digest();
        QString outcome = QStringLiteral("ok");
        try {
            if (action == QLatin1String("send")) {
                store.markSent(id, day);
            } else if (action == QLatin1String("accept")) {
                store.accept(id, day, QString());
            } else if (action == QLatin1String("accept!")) {
                store.accept(id, day, QString(), LateAcceptance::Confirmed);
            } else if (action == QLatin1String("decline")) {
                store.decline(id, day);
            }
        } catch (const QuoteAcceptedLate &) {
            outcome = QStringLiteral("asks");
        } catch (const data::EngineError &) {
            outcome = QStringLiteral("refused");
        }
        QVERIFY2(outcome == outcomes[index], qPrintable(steps[index] + u' ' + outcome));
        if (outcome != QLatin1String("ok")) {
            QCOMPARE(database.digest(), before);
        }
    }
    QCOMPARE(store.load(id).state(today.addDays(shownOnDay)), state);
    QCOMPARE(storedState(database, id), stored);
    const QList<QuoteListEntry> listed = store.quotes(today.addDays(shownOnDay));
    QCOMPARE(listed.size(), 1);
    QCOMPARE(listed.first().state, state);
}

void TestQuoteStore::twoProgramsNeverTakeTheSameNumber()
{
    TempDatabase database(true);
    withoutQuotes(database);
    constexpr int each = 25;
    // Two programs, each with a connection of its own, making quotes at the same time.
    const auto program = [&] {
        return QThread::create([&database] {
            QuoteStore store(database.file());
            const Quote quote = draftFor(store, database);
            for (int made = 0; made < each; ++made) {
                store.create(quote, today);
            }
        });
    };
    std::unique_ptr<QThread> first(program());
    std::unique_ptr<QThread> second(program());
    first->start();
    second->start();
    QVERIFY(first->wait(120000));
    QVERIFY(second->wait(120000));
    QCOMPARE(database.scalar(QStringLiteral("SELECT count(DISTINCT QuoteNo) FROM Quote")).toInt(),
             2 * each);
    QCOMPARE(database.scalar(QStringLiteral("SELECT max(QuoteNo) FROM Quote")).toString(),
             QStringLiteral("Q-2027-%1").arg(2 * each, 4, 10, QLatin1Char('0')));
    QCOMPARE(database
                 .scalar(QStringLiteral("SELECT NextQuoteNo FROM %1")
                             .arg(database.name(QStringLiteral("User"))))
                 .toInt(),
             2 * each + 1);
}

void TestQuoteStore::partialInvoicesReferToTheQuote()
{
    TempDatabase database(true);
    withoutQuotes(database);
    QuoteStore store(database.file());
    const Quote quote = store.create(draftFor(store, database), today);
    const int nextInvoice = database
                                .scalar(QStringLiteral("SELECT NextInvoiceNo FROM %1")
                                            .arg(database.name(QStringLiteral("User"))))
                                .toInt();

    // Lines 1 and 3 first: the quote is accepted by it.
    const InvoiceFromQuote first = store.createInvoice(quote.id, { 1, 3 }, today.addDays(2));
    QCOMPARE(first.invoiceNo, nextInvoice);
    QCOMPARE(storedState(database, quote.id), QStringLiteral("accepted"));
    const QString item = database.name(QStringLiteral("Item ID"));
    QCOMPARE(database
                 .scalar(database.joinedSql(
                     item, QStringLiteral(","),
                     QStringLiteral("SELECT %1 FROM InvoiceLine WHERE InvoiceNo = %2 ORDER BY "
                                    "LineNo")
                         .arg(item)
                         .arg(first.invoiceNo)))
                 .toString(),
             QStringLiteral("DEV,DOC"));
    QCOMPARE(database
                 .scalar(QStringLiteral("SELECT CustomerName FROM Invoice WHERE InvoiceNo = %1")
                             .arg(first.invoiceNo))
                 .toString(),
             QStringLiteral("Aarhus Marina"));

    // The rest; the quote is then invoiced in full and refuses a third, naming both invoices.
    const InvoiceFromQuote second = store.createInvoice(quote.id, {}, today.addDays(40));
    QCOMPARE(second.invoiceNo, nextInvoice + 1);
    QCOMPARE(database
                 .scalar(QStringLiteral("SELECT count(*) FROM QuoteLine WHERE QuoteID = %1 AND "
                                        "InvoiceNo = %2")
                             .arg(quote.id)
                             .arg(second.invoiceNo))
                 .toInt(),
             1);
    QCOMPARE(store.load(quote.id).invoices(), QList<int>({ first.invoiceNo, second.invoiceNo }));
    const QByteArray before = database.digest();
    try {
        store.createInvoice(quote.id, {}, today.addDays(41));
        QFAIL("a quote invoiced in full made another invoice");
    } catch (const data::EngineError &refused) {
        QVERIFY2(refused.description().contains(
                     QStringLiteral("%1, %2").arg(first.invoiceNo).arg(second.invoiceNo)),
                 qPrintable(refused.description()));
    }
    QCOMPARE(database.digest(), before);

    // The invoice names the quote as its order, or the customer's own order number once given.
    QCOMPARE(
        orderReferenceOfInvoice(*data::Database::OpenDatabase(database.file()), first.invoiceNo),
        quote.number);
    database.exec(QStringLiteral("UPDATE Quote SET OrderReference = 'PO-778'"));
    QCOMPARE(
        orderReferenceOfInvoice(*data::Database::OpenDatabase(database.file()), second.invoiceNo),
        QStringLiteral("PO-778"));

    // Deleting the second draft frees its line for invoicing again.
    {
        InvoiceStore invoices(database.file());
        invoices.remove(second.invoiceRow);
    }
    QCOMPARE(
        database.scalar(QStringLiteral("SELECT count(*) FROM QuoteLine WHERE InvoiceNo IS NULL"))
            .toInt(),
        1);
    QCOMPARE(store.createInvoice(quote.id, { 2 }, today.addDays(42)).invoiceNo, second.invoiceNo);
}

void TestQuoteStore::badInputWritesNothing()
{
    TempDatabase database(true);
    withoutQuotes(database);
    QuoteStore store(database.file());
    Quote valid = store.create(draftFor(store, database), today);
    Quote empty = draftFor(store, database);
    empty.lines.clear();
    empty = store.create(empty, today);

    struct Case
    {
        const char *what;
        std::function<void()> act;
    };
    Quote noCustomer = draftFor(store, database);
    noCustomer.customerNo = QVariant();
    noCustomer.customerName.clear();
    Quote endsBefore = valid;
    endsBefore.validUntil = valid.date.addDays(-1);
    Quote badPrice = valid;
    badPrice.lines[1].price = QStringLiteral("12,50 EUR");
    const QList<Case> cases = {
        { "a quote without customer",
          [&] {
              store.create(noCustomer, today);
          } },
        { "valid until before its date",
          [&] {
              store.save(endsBefore);
          } },
        { "a price that is no number",
          [&] {
              store.save(badPrice);
          } },
        { "sending a quote without lines",
          [&] {
              store.markSent(empty.id, today);
          } },
        { "accepting a quote without lines",
          [&] {
              store.accept(empty.id, today, QString());
          } },
        { "an invoice of a quote without lines",
          [&] {
              store.createInvoice(empty.id, {}, today);
          } },
        { "an invoice of no line",
          [&] {
              store.createInvoice(valid.id, { 7 }, today);
          } },
        { "an invoice of an expired quote, unasked",
          [&] {
              store.createInvoice(valid.id, {}, today.addDays(15));
          } },
    };
    for (const Case &refused : cases) {
        const QByteArray before = database.digest();
        QVERIFY_THROWS_EXCEPTION(data::EngineError, refused.act());
        QVERIFY2(database.digest() == before, refused.what);
    }
    // A sent quote is locked: saving or deleting it is refused.
    store.markSent(valid.id, today);
    const QByteArray before = database.digest();
    QVERIFY_THROWS_EXCEPTION(data::EngineError, store.save(valid));
    QVERIFY_THROWS_EXCEPTION(data::EngineError, store.remove(valid.id));
    QCOMPARE(database.digest(), before);
}

QTEST_GUILESS_MAIN(TestQuoteStore)
#include "tst_quotestore.moc"
