// Bank statements (ISO 20022 camt.053, versions 001.02 and 001.08) made by hand from the message
// definition: read, matched to the issued invoices by number or by amount and payer, recorded
// once however often they are read, through the store and through the invoice window; files
// that are hostile, of another kind or of another account refused with nothing recorded. The
// file is read back with SQL.

#include "CamtSamples.h"
#include "InvoiceWindowFixture.h"
#include "ModalWindow.h"
#include "TempDatabase.h"

#include "invoicing/BankStatement.h"
#include "invoicing/BankStatementDialog.h"
#include "invoicing/InvoiceStore.h"

#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

// Drives bank statements from bytes to recorded payments and checks each stage. Samples are built
// from camt::Entry values by camt::document and go through matched(), which reads them, checks the
// account and pairs entries with open invoices but records nothing. Recording is tested on top of
// that, once by calling the store and once through the window's dialog. Invoices have to be issued
// before a statement is matched, so the database tests call issueAll first. Each of them makes its
// own temporary database, and the digest taken before and after a step shows whether the step
// wrote anything.
Q_DECLARE_METATYPE(camt::Entry)

class TestBankStatement : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs these slots by name: X_data fills the table, then X runs once for each row.
    // Renaming one of a pair means renaming the other.
    void entryIsMatched_data();
    void entryIsMatched();
    void batchBookingIsReadTransferByTransfer_data();
    void batchBookingIsReadTransferByTransfer();
    void statementReadTwiceRecordsNothingTwice();
    void hostileOrForeignFileIsRefused_data();
    void hostileOrForeignFileIsRefused();
    void hugeFileIsRefusedUnread();
    void samplesOfVersion08FollowTheSchema();
    void statementThroughTheWindow();
};

namespace {

// The account the sample statements are written for and checked against. It also begins every bank
// reference the tests expect, so a change here carries through to those strings.
const QString ownIban = QStringLiteral("DK5000400440116243");

// The rowid serves as the bookmark that InvoiceStore::issue takes; the invoice number is a
// separate column and can't stand in for it.
data::Bookmark rowOf(const TempDatabase &database, int invoiceNo)
{
    return database
        .scalar(QStringLiteral("SELECT rowid FROM Invoice WHERE InvoiceNo = %1").arg(invoiceNo))
        .toLongLong();
}

// The sample invoices issued (they are drafts), and their totals by number.
QHash<int, qint64> issueAll(const TempDatabase &database)
{
    // The store issues the invoices in this order, all dated the day before the booking date
    // 2026-12-21 that the window test expects. The totals come from the store, so tests that pay
    // an invoice in full needn't repeat its amount.
    InvoiceStore store(database.file());
    QHash<int, qint64> totals;
    for (const int number : { 1001, 1002, 1003, 1004 }) {
        totals.insert(number, store.issue(rowOf(database, number), QDate(2026, 12, 20)).totalCents);
    }
    return totals;
}

// Writes cents as the decimal text a statement carries: 138000 gives "1380.00", and 5 gives "0.05"
// because the remainder is padded to two digits. Meant for amounts of zero or more, since the
// remainder of a negative number keeps its sign.
QString decimal(qint64 cents)
{
    return QStringLiteral("%1.%2").arg(cents / 100).arg(cents % 100, 2, 10, QLatin1Char('0'));
}

// An entry with a single transfer. Status, currency, direction and booking date keep the defaults
// of camt::Entry, and a test that needs others sets them afterwards. The transfer's values are, in
// order, its own amount, the payer, the free text, the structured reference and the transfer's
// reference; with an empty first value the entry's amount counts.
camt::Entry credit(const QString &amount, const camt::Transfer &transfer,
                   const QString &reference = QString())
{
    camt::Entry entry;
    entry.amount = amount;
    entry.reference = reference;
    entry.transfers = { transfer };
    return entry;
}

// Runs the steps before recording, in the order they depend on each other: a file that can't be
// read or is of another account throws data::EngineError before the store is opened. The store is
// opened anew on each call, so payments recorded since the last call are seen and their entries
// come back as EntryMatch::Recorded.
QList<MatchedEntry> matched(const TempDatabase &database, const QByteArray &xml)
{
    const BankStatementFile file = readBankStatement(xml, QStringLiteral("statement.xml"));
    checkStatementAccount(file, ownIban, QStringLiteral("statement.xml"));
    InvoiceStore store(database.file());
    const InvoicePayments payments = store.payments();
    return matchStatement(file.entries, payments.openInvoices(), payments.bankReferences());
}

} // namespace

void TestBankStatement::entryIsMatched_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<camt::Entry>("entry");
    // EntryMatch is carried as an int, both here and in the comparison, so the enum needs no
    // metatype of its own.
    QTest::addColumn<int>("match");
    QTest::addColumn<int>("invoiceNo");

    // Invoice 1003 is Fjord Sailing Club's, 1,380.00 EUR.
    camt::Entry usd = credit("500.00", { {}, "Fjord Sailing Club", "Invoice 1003", {}, {} });
    // The text names invoice 1003, so without the currency this entry would match by number. The
    // row shows that the currency is decided first.
    usd.currency = QStringLiteral("USD");
    camt::Entry debit = credit("1380.00", { {}, "Fjord Sailing Club", "1003", {}, {} });
    // Amount, payer and number all fit invoice 1003 here and in the reversal below, so only the
    // direction or the reversal mark can keep them from being payments.
    debit.credit = false;
    camt::Entry reversal = credit("1380.00", { {}, "Fjord Sailing Club", "1003", {}, {} });
    reversal.reversal = true;
    // Each row leaves one ground for its result. "Number in the text" has a wrong amount and a
    // strange payer, so the number alone must match; "payer without the amount" is one cent short
    // of 1380.00; the payer in "open amount and payer" differs from the customer's name in case
    // and spacing only.
    const QList<std::tuple<const char *, camt::Entry, EntryMatch, int>> rows = {
        { "number in the text", credit("500.00", { {}, "Someone", "Invoice 1003, thanks", {}, {} }),
          EntryMatch::ByNumber, 1003 },
        { "number as the payment code's reference",
          credit("1350.00", { {}, "Bakery", {}, "1002", {} }), EntryMatch::ByNumber, 1002 },
        { "open amount and payer", credit("1380.00", { {}, " fjord  SAILING club", {}, {}, {} }),
          EntryMatch::ByAmountAndPayer, 1003 },
        { "open amount from another payer", credit("1380.00", { {}, "Someone Else", {}, {}, {} }),
          EntryMatch::None, 0 },
        { "payer without the amount", credit("1379.99", { {}, "Fjord Sailing Club", {}, {}, {} }),
          EntryMatch::None, 0 },
        { "no invoice's number",
          credit("10.00", { {}, "Fjord Sailing Club", "Order 4711", {}, {} }), EntryMatch::None,
          0 },
        { "another currency", usd, EntryMatch::None, 0 },
        { "a debit", debit, EntryMatch::NotAPayment, 0 },
        { "a reversal", reversal, EntryMatch::NotAPayment, 0 },
    };
    // Both message versions must give the same result, so the nine rows become eighteen, named
    // like "a debit, 001.02".
    for (const QString &version : { QStringLiteral("02"), QStringLiteral("08") }) {
        for (const auto &[name, entry, match, invoice] : rows) {
            QTest::addRow("%s, 001.%s", name, qPrintable(version))
                << version << entry << int(match) << invoice;
        }
    }
}

void TestBankStatement::entryIsMatched()
{
    QFETCH(QString, version);
    QFETCH(camt::Entry, entry);
    QFETCH(int, match);
    QFETCH(int, invoiceNo);
    TempDatabase database(true);
    issueAll(database);
    // A pending entry beside it is not read: it may yet change.
    camt::Entry pending = credit("1380.00", { {}, "Fjord Sailing Club", "1003", {}, {} });
    // The pending entry would match invoice 1003 if it were read, so it would show up as a second
    // result.
    pending.status = QStringLiteral("PDNG");
    // The account is written in groups of four here, unlike ownIban. The account check has to
    // ignore the spaces, or matched() would throw.
    const QList<MatchedEntry> entries = matched(
        database,
        camt::document(version, { { "STMT-1", "DK50 0040 0440 1162 43", { entry, pending } } }));
    // A wrong count ends the test here, so first() below is not reached with an empty list.
    QCOMPARE(entries.size(), 1);
    QCOMPARE(int(entries.first().match), match);
    QCOMPARE(entries.first().invoiceNo, invoiceNo);
}

void TestBankStatement::batchBookingIsReadTransferByTransfer_data()
{
    QTest::addColumn<QString>("version");
    QTest::newRow("001.02") << "02";
    QTest::newRow("001.08") << "08";
}

void TestBankStatement::batchBookingIsReadTransferByTransfer()
{
    QFETCH(QString, version);
    TempDatabase database(true);
    issueAll(database);
    // One booking of 350.00 made up of 100.00, 200.00 and 50.00. Each transfer has its own amount
    // and payer, and must come back as an entry of its own in the same order.
    camt::Entry batch;
    batch.amount = QStringLiteral("350.00");
    batch.reference = QStringLiteral("BATCH-7");
    batch.transfers = { { "100.00", "Aarhus Marina", "Invoice 1001", {}, "T-1" },
                        { "200.00", "Bakery Brot & Co", {}, "1002", "T-2" },
                        { "50.00", "A Stranger", "gift", {}, {} } };
    const QList<MatchedEntry> entries
        = matched(database, camt::document(version, { { "STMT-9", ownIban, { batch } } }));
    QCOMPARE(entries.size(), 3);
    // Amounts are compared in minor units: "100.00" becomes 10000.
    QCOMPARE(entries[0].entry.amountMinor, 10000);
    QCOMPARE(entries[0].invoiceNo, 1001);
    QCOMPARE(entries[0].entry.payerName, QStringLiteral("Aarhus Marina"));
    QCOMPARE(entries[1].entry.amountMinor, 20000);
    QCOMPARE(entries[1].invoiceNo, 1002);
    QCOMPARE(entries[2].entry.amountMinor, 5000);
    QCOMPARE(int(entries[2].match), int(EntryMatch::None));
    // Each transfer keeps a reference of its own under the entry's.
    QCOMPARE(entries[0].entry.reference, ownIban + QStringLiteral(":BATCH-7/T-1"));
    // The third transfer has no reference, so its position in the batch, counted from 1, takes
    // that place. References must differ within a batch, because an entry counts as recorded by
    // its reference.
    QCOMPARE(entries[2].entry.reference, ownIban + QStringLiteral(":BATCH-7/3"));
}

void TestBankStatement::statementReadTwiceRecordsNothingTwice()
{
    TempDatabase database(true);
    // 1001 is paid by one entry of its whole total, 1003 by two entries in different statements:
    // 700.00 and 680.00 make its 1380.00.
    const QHash<int, qint64> totals = issueAll(database);
    // Two statements in one file: the second's entry has no reference of the bank's own.
    const QByteArray xml = camt::document(
        QStringLiteral("08"),
        { { "STMT-1",
            ownIban,
            { credit(decimal(totals[1001]), { {}, "Aarhus Marina", "1001", {}, {} }, "E-1"),
              credit("700.00", { {}, "Fjord Sailing Club", "Rechnung 1003", {}, {} }, "E-2") } },
          { "STMT-2",
            ownIban,
            { credit("680.00", { {}, "Fjord Sailing Club", "1003", {}, {} }) } } });
    // Does what a caller does between matching and recording: takes entries that have an invoice
    // (0 means none) and are not recorded yet, and hands them to the store in one call. The bank
    // reference must go along, as it is what makes the entry known at the next reading. Returns
    // how many payments were recorded.
    const auto recordMatched = [&] {
        InvoiceStore store(database.file());
        QList<InvoicePayment> payments;
        for (const MatchedEntry &entry : matched(database, xml)) {
            if (entry.invoiceNo > 0 && entry.match != EntryMatch::Recorded) {
                InvoicePayment payment;
                payment.invoiceNo = entry.invoiceNo;
                payment.date = entry.entry.bookingDate;
                payment.amountCents = entry.entry.amountMinor;
                payment.bankReference = entry.entry.reference;
                payments.append(payment);
            }
        }
        return store.payments().recordFromStatement(payments).size();
    };
    QCOMPARE(recordMatched(), 3);
    // group_concat promises no order of its own, so the inner query sorts by PaymentID to give the
    // payments as they were recorded.
    const QString rows
        = QStringLiteral("SELECT group_concat(InvoiceNo || ':' || AmountCents || ':' "
                         "|| BankReference, ' ') FROM (SELECT * FROM InvoicePayment "
                         "ORDER BY PaymentID)");
    const QString first = database.scalar(rows).toString();
    // An entry without a bank reference gets one from its statement's id and its position there:
    // STMT-2#1. It has to come out the same at each reading, or the 680.00 would be recorded
    // again.
    QCOMPARE(first,
             QStringLiteral("1001:%1:%2:E-1 1003:70000:%2:E-2 1003:68000:%2:STMT-2#1")
                 .arg(totals[1001])
                 .arg(ownIban));
    // Read again: every entry is recorded already, and nothing is written.
    for (const MatchedEntry &entry : matched(database, xml)) {
        QCOMPARE(int(entry.match), int(EntryMatch::Recorded));
    }
    // Taken after a reading, so what follows covers a whole second round of matching and
    // recording.
    const QByteArray before = database.digest();
    QCOMPARE(recordMatched(), 0);
    QCOMPARE(database.digest(), before);
    // Paid in full by the statement, 1001 and 1003 are open no more.
    InvoiceStore store(database.file());
    // A paid invoice may be absent from the list or be listed with nothing open; both pass.
    for (const OpenInvoice &invoice : store.payments().openInvoices()) {
        if (invoice.number == 1001 || invoice.number == 1003) {
            QCOMPARE(invoice.openMinor, 0);
        }
    }
}

void TestBankStatement::hostileOrForeignFileIsRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("said");

    // A statement that would be accepted. The altered rows below change it in one respect, so the
    // refusal can only come from that change. Should a replace() no longer find its text, the file
    // stays sound and the test fails with "the file was taken".
    const QByteArray sound = camt::document(
        QStringLiteral("08"),
        { { "STMT-1",
            ownIban,
            { credit("1380.00", { {}, "Fjord Sailing Club", "1003", {}, {} }, "E-1") } } });
    // Puts the DOCTYPE before the root element, where XML allows it, and the given text in place
    // of the invoice number, so that a declared entity is also used.
    const auto withDoctype = [&](const QByteArray &doctype, const QByteArray &inText) {
        QByteArray bytes = sound;
        bytes.replace("<Document ", doctype + "\n<Document ");
        bytes.replace("<Ustrd>1003</Ustrd>", "<Ustrd>" + inText + "</Ustrd>");
        return bytes;
    };
    QTest::newRow("internal entity")
        << withDoctype("<!DOCTYPE Document [<!ENTITY number \"1003\">]>", "&number;") << "DOCTYPE";
    QTest::newRow("external entity") << withDoctype(
        "<!DOCTYPE Document [<!ENTITY secret SYSTEM \"file:///etc/passwd\">]>", "&secret;")
                                     << "DOCTYPE";
    QTest::newRow("external document type")
        << withDoctype("<!DOCTYPE Document SYSTEM \"http://127.0.0.1:9/camt.dtd\">", "1003")
        << "DOCTYPE";
    // Each level repeats the one below ten times: a is 10 characters, b 100 and c 1000, so the
    // text would grow to 4000. That is little, which shows that the declaration itself is refused,
    // not the size.
    QTest::newRow("entities growing")
        << withDoctype("<!DOCTYPE Document [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b "
                       "\"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c "
                       "\"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]>",
                       "&c;&c;&c;&c;")
        << "DOCTYPE";
    // Well-formed and without a DOCTYPE; the length of a single field is the ground here, while
    // hugeFileIsRefusedUnread tests the size of the file.
    QByteArray longText = sound;
    longText.replace("<Ustrd>1003</Ustrd>", "<Ustrd>" + QByteArray(1024 * 1024, 'x') + "</Ustrd>");
    QTest::newRow("a text of a megabyte") << longText << "far longer than any field";
    QTest::newRow("no XML") << QByteArray("Date;Amount\n2026-12-21;1380.00\n") << "no XML file";
    QByteArray report = sound;
    // Only the message name changes, the structure stays that of a statement, so the reader must
    // go by the namespace.
    report.replace("camt.053.001.08", "camt.052.001.08");
    QTest::newRow("an account report, camt.052") << report << "camt.053";
    QTest::newRow("another XML") << QByteArray("<?xml version=\"1.0\"?><Invoice/>") << "camt.053";
    QByteArray other = sound;
    // The message must name the account found in the file, so the user can tell whose statement it
    // is.
    other.replace(ownIban.toLatin1(), "DE89370400440532013000");
    QTest::newRow("another account") << other << "DE89370400440532013000";
    QByteArray comma = sound;
    // A decimal comma must be refused rather than read as some other amount.
    comma.replace(">1380.00<", ">1380,00<");
    QTest::newRow("an amount that is no amount") << comma << "no amount of money";
}

void TestBankStatement::hostileOrForeignFileIsRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, said);
    TempDatabase database(true);
    issueAll(database);
    // Taken after issuing, so the comparison at the end covers only what the refused file might
    // have written.
    const QByteArray before = database.digest();
    // Only data::EngineError is caught: any other exception fails the test. The message has to
    // give the reason and also the file's name, which matched() passes on as "statement.xml".
    try {
        matched(database, bytes);
        QFAIL("the file was taken");
    } catch (const data::EngineError &error) {
        QVERIFY2(error.description().contains(said), qPrintable(error.description()));
        QVERIFY2(error.description().contains(QStringLiteral("statement.xml")),
                 qPrintable(error.description()));
    }
    QCOMPARE(database.digest(), before);
}

void TestBankStatement::hugeFileIsRefusedUnread()
{
    // A statement whose one text is 100 MB long.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("huge.xml"));
    QByteArray xml = camt::document(
        QStringLiteral("08"),
        { { "STMT-1", ownIban, { credit("1.00", { {}, "x", "HUGE", {}, {} }, "E-1") } } });
    // HUGE marks where the long text goes. The document is cut there and the 100 MB are written in
    // blocks of one megabyte, so the whole never has to be held in memory; at + 4 skips the
    // marker's four letters.
    const qsizetype at = xml.indexOf("HUGE");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(xml.left(at));
    const QByteArray block(1024 * 1024, 'A');
    for (int megabyte = 0; megabyte < 100; ++megabyte) {
        file.write(block);
    }
    file.write(xml.mid(at + 4));
    // Closing flushes the buffered end of the file, so that the reader meets the full size.
    file.close();
    try {
        readBankStatementFile(path);
        QFAIL("a file of 100 MB was taken");
    } catch (const data::EngineError &error) {
        QVERIFY2(error.description().contains(QStringLiteral("larger than any bank statement")),
                 qPrintable(error.description()));
    }
}

// The matching tests are only worth something if the samples look like real statements, so this
// one puts each kind of entry they use before the official schema: credit, debit, reversal, batch,
// and an entry with neither reference nor details.
void TestBankStatement::samplesOfVersion08FollowTheSchema()
{
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    // A machine without xmllint skips the test instead of failing it.
    if (xmllint.isEmpty()) {
        QSKIP("xmllint checks the samples against the schema.");
    }
    camt::Entry debit = credit("12.50", { {}, {}, "Bank charges", {}, {} }, "E-3");
    debit.credit = false;
    camt::Entry reversal = credit("20.00", { {}, "Aarhus Marina", "1001", {}, {} }, "E-4");
    reversal.reversal = true;
    camt::Entry batch;
    batch.amount = QStringLiteral("300.00");
    batch.reference = QStringLiteral("E-5");
    batch.transfers = { { "100.00", "Aarhus Marina", "1001", {}, "T-1" },
                        { "200.00", "Bakery", {}, "1002", "T-2" } };
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("statement.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        camt::document(QStringLiteral("08"),
                       { { "STMT-1",
                           ownIban,
                           { credit("1380.00", { {}, "Fjord Sailing Club", "1003", {}, {} }, "E-1"),
                             debit, reversal, batch } },
                         { "STMT-2", ownIban, { credit("5.00", { {}, {}, {}, {}, {} }) } } }));
    // xmllint is another process and reads from disk, so the file must be closed before it starts.
    file.close();
    QProcess check;
    check.start(xmllint,
                { QStringLiteral("--noout"), QStringLiteral("--schema"),
                  QStringLiteral(CODEWORK_TEST_DATA "/camt/camt.053.001.08.xsd"), path });
    QVERIFY(check.waitForFinished(60000));
    // On failure the test shows what xmllint wrote to its error channel, which names the offending
    // element.
    QVERIFY2(check.exitCode() == 0, check.readAllStandardError().constData());
}

void TestBankStatement::statementThroughTheWindow()
{
    InvoiceWindowFixture f;
    // Issued before the window opens, so the window loads them as issued invoices.
    const QHash<int, qint64> totals = issueAll(f.mdi.database);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("camt053.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    camt::Entry charges = credit("12.50", { {}, {}, "Charges", {}, {} }, "E-9");
    charges.credit = false;
    file.write(camt::document(
        QStringLiteral("02"),
        { { "STMT-1",
            ownIban,
            { credit(decimal(totals[1002]), { {}, "Bakery Brot & Co", {}, "1002", {} }, "E-1"),
              credit("99.00", { {}, "Harbour Friends", "donation", {}, {} }, "E-2"),
              charges } } }));
    file.close();
    QVERIFY(f.open());
    // 1004 is on display while the statement is read, because its state label is checked after the
    // dialog closes.
    f.showInvoice(QStringLiteral("1004"));

    struct Seen
    {
        QString summary;
        QStringList how;
        QString summaryAfter;
    };
    // Reads the statement once through the dialog. The file answer and the onNextModal handler
    // must be in place before the click, which returns only when the handler has closed the
    // dialog; for that reason the handler may hold `seen` and `assign` by reference.
    const auto readStatement = [&](const std::function<void(QTableWidget * grid)> &assign) {
        Seen seen;
        f.mdi.services.fileAnswers = { path };
        onNextModal([&](QWidget *window) {
            auto *dialog = qobject_cast<BankStatementDialog *>(window);
            QVERIFY(dialog);
            auto *grid = findControl<QTableWidget>(dialog, QStringLiteral("grdEntries"));
            seen.summary = findControl<QLabel>(dialog, QStringLiteral("lblSummary"))->text();
            for (int row = 0; row < grid->rowCount(); ++row) {
                // Joins the invoice number and the explanation of a row, as in "1002/matched by
                // the invoice number"; the part before the slash is empty when no invoice is
                // assigned.
                seen.how.append(grid->item(row, 4)->text() + u'/' + grid->item(row, 5)->text());
            }
            assign(grid);
            // The answer to the question that recording asks must be waiting before the button is
            // clicked.
            f.mdi.services.answers = { QMessageBox::Yes };
            findControl<QAbstractButton>(dialog, QStringLiteral("btnRecordPayments"))->click();
            // Read while the dialog is still open, since it stays open after recording and shows
            // the new state.
            seen.summaryAfter = findControl<QLabel>(dialog, QStringLiteral("lblSummary"))->text();
            dialog->reject();
        });
        f.click(QStringLiteral("btnBankStatement"));
        return seen;
    };

    // The donation is assigned by hand to invoice 1004; the debit is no payment.
    const Seen first = readStatement([](QTableWidget *grid) { grid->item(1, 4)->setText("1004"); });
    QCOMPARE(first.how,
             QStringList({ "1002/matched by the invoice number",
                           "/no invoice found: type its number", "/a debit: no payment" }));
    QVERIFY2(first.summary.startsWith(QStringLiteral("3 entries: 1 matched to an invoice, 1 to "
                                                     "assign by hand")),
             qPrintable(first.summary));
    QVERIFY2(first.summaryAfter.contains(QStringLiteral("2 recorded already")),
             qPrintable(first.summaryAfter));
    // Both ways of assigning end in the same kind of row: invoice, cents, the entry's booking date
    // and its bank reference. The 99.00 appears as 9900 on invoice 1004.
    QCOMPARE(
        f.scalar(QStringLiteral("SELECT group_concat(InvoiceNo || ':' || AmountCents || ':' || "
                                "PaymentDate || ':' || BankReference, ' ') FROM (SELECT * FROM "
                                "InvoicePayment ORDER BY PaymentID)"))
            .toString(),
        QStringLiteral("1002:%1:2026-12-21:%2:E-1 1004:9900:2026-12-21:%2:E-2")
            .arg(totals[1002])
            .arg(ownIban));
    // 99.00 covers only a part of invoice 1004, and the window must show that without the invoice
    // being chosen again.
    QVERIFY2(
        f.control<QLabel>(QStringLiteral("lblState"))->text().contains(QStringLiteral("partly")),
        qPrintable(f.control<QLabel>(QStringLiteral("lblState"))->text()));

    // Read again: nothing is recorded twice, and the user is told there is nothing to record.
    const QByteArray before = f.mdi.database.digest();
    // Nothing is assigned this time. The donation is known again by its bank reference although
    // its match was made by hand.
    const Seen again = readStatement([](QTableWidget *) {});
    QCOMPARE(again.how,
             QStringList({ "/recorded already", "/recorded already", "/a debit: no payment" }));
    QCOMPARE(f.mdi.database.digest(), before);
    QVERIFY2(f.lastMessage().contains(QStringLiteral("No entry has an invoice")),
             qPrintable(f.lastMessage()));

    // A statement of another account is refused with a message, nothing recorded.
    QFile foreign(path);
    // Opening for writing empties the file, so the same path now holds only the foreign statement.
    // Its text names invoice 1003, which leaves the account as the ground for refusal.
    QVERIFY(foreign.open(QIODevice::WriteOnly));
    foreign.write(camt::document(QStringLiteral("08"),
                                 { { "STMT-3",
                                     "DE89370400440532013000",
                                     { credit("5.00", { {}, "x", "1003", {}, {} }, "E-7") } } }));
    foreign.close();
    f.mdi.services.fileAnswers = { path };
    // No onNextModal handler is set: the refusal must come before the dialog opens.
    f.click(QStringLiteral("btnBankStatement"));
    QVERIFY2(f.lastMessage().contains(QStringLiteral("not of the company's account")),
             qPrintable(f.lastMessage()));
    QCOMPARE(f.mdi.database.digest(), before);
}

QTEST_MAIN(TestBankStatement)
#include "tst_bankstatement.moc"
