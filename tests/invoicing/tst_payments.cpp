/*
 * Checks how payments travel from typed text or bank statement entries into the InvoicePayment
 * table, and what an invoice's standing then says. The tests without a window call
 * paymentFromTyped and the store's InvoicePayments directly; the window tests press the payment
 * button and drive the modal dialog from a callback set up beforehand. In both cases invoices have
 * to be issued first, because a draft takes no payment. Amounts are kept as whole cents, so the
 * expected sums are exact, and refusals are checked by comparing a digest of the database or by
 * reading the rows back.
 */
#include "InvoiceWindowFixture.h"
#include "ModalWindow.h"
#include "TempDatabase.h"

#include "data/EngineError.h"
#include "data/Money.h"
#include "invoicing/InvoicePrint.h"
#include "invoicing/InvoiceStore.h"
#include "invoicing/PaymentDialog.h"

#include <QLabel>
#include <QTreeWidget>

#include <QTest>
#include <QThread>

// The payments of invoices in the invoice store: typed payments read or refused by the box
// they name, partial payments and overpayments kept, two programs writing at once, and a bank
// statement's entries recorded once; every result read back from the file with SQL.
class TestPayments : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with the one of the same name ending in _data, and runs the test once
    // for each row that slot adds.
    void typedPaymentIsReadOrRefused_data();
    void typedPaymentIsReadOrRefused();
    void partialPaymentsAndAnOverpaymentAreKept();
    void twoProgramsRecordingAtOnceKeepBoth();
    void statementEntriesAreRecordedOnce();
    void paymentTypedInTheWindow_data();
    void paymentTypedInTheWindow();
    void overpaymentIsShownWhenTheDialogOpensAgain();
};

namespace {

// Issues the sample invoices, which are drafts: payments are recorded on issued invoices.
void issue(const TempDatabase &database, const QList<int> &numbers)
{
    // The store lives only for this call, so the tests open their own afterwards. The issue date
    // lies before the payment dates the tests record.
    InvoiceStore store(database.file());
    for (const int number : numbers) {
        store.issue(invoiceRow(database, number), QDate(2026, 12, 1));
    }
}

// Gives the payments of one invoice as a single text in the order they were recorded, for example
// "2026-12-20/50000/Bank transfer/-/-". The coalesce calls are needed because joining a NULL with
// || makes the whole value NULL, which would lose the row from the text; a missing payer, note or
// reference shows as "-" instead.
QString rowsOf(const TempDatabase &database, int invoiceNo)
{
    return database
        .scalar(database.joinedSql(
            QStringLiteral("value"), QStringLiteral(" ; "),
            QStringLiteral("SELECT PaymentDate || '/' || AmountCents || '/' || coalesce(PaidBy, "
                           "'-') || '/' || coalesce(Note, '-') || '/' || coalesce(BankReference, "
                           "'-') AS value FROM InvoicePayment WHERE InvoiceNo = %1 ORDER BY "
                           "PaymentID")
                .arg(invoiceNo)))
        .toString();
}

} // namespace

void TestPayments::typedPaymentIsReadOrRefused_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("amount");
    // Zero can stand for a refusal because no accepted payment has that amount. The values below
    // carry the LL suffix since Qt Test requires the streamed type to match the column's exactly.
    QTest::addColumn<qint64>("cents"); // 0: refused
    QTest::addColumn<QString>("field"); // the box a refusal names
    QTest::addColumn<QString>("said"); // a part of its message

    QTest::newRow("whole amount") << "22.12.2026"
                                  << "975" << 97500LL << ""
                                  << "";
    QTest::newRow("cents") << "01.01.2027"
                           << "12.05" << 1205LL << ""
                           << "";
    // Here the comma groups thousands, giving 123450 cents; in the next row, with no point after
    // it and a single digit, it is the decimal sign, so "12,5" gives 1250 cents.
    QTest::newRow("thousands separator") << "22.12.2026"
                                         << "1,234.50" << 123450LL << ""
                                         << "";
    QTest::newRow("decimal comma") << "22.12.2026"
                                   << "12,5" << 1250LL << ""
                                   << "";
    QTest::newRow("blanks around") << "22.12.2026"
                                   << "  80.10 " << 8010LL << ""
                                   << "";
    QTest::newRow("zero") << "22.12.2026"
                          << "0" << 0LL << "Amount"
                          << "more than 0";
    QTest::newRow("zero cents") << "22.12.2026"
                                << "0.00" << 0LL << "Amount"
                                << "more than 0";
    QTest::newRow("negative") << "22.12.2026"
                              << "-50" << 0LL << "Amount"
                              << "more than 0";
    QTest::newRow("empty amount") << "22.12.2026"
                                  << "" << 0LL << "Amount"
                                  << "no amount";
    QTest::newRow("no number") << "22.12.2026"
                               << "fifty" << 0LL << "Amount"
                               << "'fifty'";
    // 10.005 would be 1000.5 cents; it has to be refused, not rounded to either side.
    QTest::newRow("fraction of a cent") << "22.12.2026"
                                        << "10.005" << 0LL << "Amount"
                                        << "at most 2 decimals";
    // The text is a valid number in exponent notation, 20,000,000,000, so it is its size that gets
    // it refused and not its form.
    QTest::newRow("beyond any payment") << "22.12.2026"
                                        << "2e10" << 0LL << "Amount"
                                        << "more than any payment";
    // The form is right but February has no 31st, so the message quotes the typed text, unlike the
    // "no date" of the next row.
    QTest::newRow("no such day") << "31.02.2026"
                                 << "100" << 0LL << "Date"
                                 << "'31.02.2026'";
    // A date pattern with no digit filled in counts as an empty box.
    QTest::newRow("empty date") << "__.__.____"
                                << "100" << 0LL << "Date"
                                << "no date";
    // Both values are wrong, and the date is the one reported; "0" alone would have named the
    // Amount box.
    QTest::newRow("date and amount wrong") << "xx"
                                           << "0" << 0LL << "Date"
                                           << "no date";
}

void TestPayments::typedPaymentIsReadOrRefused()
{
    QFETCH(QString, date);
    QFETCH(QString, amount);
    QFETCH(qint64, cents);
    QFETCH(QString, field);
    QFETCH(QString, said);
    TempDatabase database(true);
    issue(database, { 1003 });
    InvoiceStore store(database.file());
    // Taken after the invoice is issued, since issuing it changes the file; the refused rows
    // compare against this state.
    const QByteArray before = database.digest();
    const TypedPayment typed { date, amount, QStringLiteral("Cash"),
                               QStringLiteral("at the desk") };
    try {
        const InvoicePayment payment = paymentFromTyped(1003, typed);
        // Reached only when the text was accepted, so a row that names a box fails here. The catch
        // branch makes the opposite check: a refusal in a row without a box fails with the
        // refusal's own message.
        QVERIFY2(field.isEmpty(), "a refused payment was taken");
        QCOMPARE(payment.amountCents, cents);
        store.payments().record(payment);
        // The expected date goes through the program's own conversion from the shown form, so for
        // "01.01.2027" and "12.05" the row must read "2027-01-01/1205/Cash/at the desk/-".
        QCOMPARE(rowsOf(database, 1003),
                 QStringLiteral("%1/%2/Cash/at the desk/-")
                     .arg(data::dateFromShownText(date).toString(Qt::ISODate))
                     .arg(cents));
    } catch (const PaymentRefused &refused) {
        QVERIFY2(!field.isEmpty(), qPrintable(refused.description()));
        QCOMPARE(refused.field(), field);
        QVERIFY2(refused.description().contains(said), qPrintable(refused.description()));
        QVERIFY2(refused.description().contains(QStringLiteral("The %1 box").arg(field)),
                 qPrintable(refused.description()));
        QCOMPARE(database.digest(), before);
    }
}

void TestPayments::partialPaymentsAndAnOverpaymentAreKept()
{
    TempDatabase database(true);
    issue(database, { 1003 });
    InvoiceStore store(database.file());
    InvoicePayments payments = store.payments();
    // Loaded once and left unchanged, so the falling open amount further down has to come from the
    // recorded payments and not from this object.
    const Invoice invoice = store.load(invoiceRow(database, 1003));
    // Invoice 1003: two licence lines, 1,380.00 without VAT.
    QCOMPARE(store.standing(invoice).totalCents, 138000LL);
    const QList<qint64> paid = { 50000, 88000, 12345 };
    // The amount open after each payment: 138000 - 50000 = 88000, then 88000 - 88000 = 0, then 0 -
    // 12345 = -12345. A negative value is an overpayment, and it is not cut off at zero.
    const QList<qint64> open = { 88000, 0, -12345 };
    for (int i = 0; i < paid.size(); ++i) {
        InvoicePayment payment;
        payment.invoiceNo = 1003;
        payment.date = QDate(2026, 12, 20 + i);
        payment.amountCents = paid[i];
        payment.paidBy = QStringLiteral("Bank transfer");
        payments.record(payment);
        QCOMPARE(openCents(store.standing(invoice)), open[i]);
    }
    QCOMPARE(rowsOf(database, 1003),
             QStringLiteral("2026-12-20/50000/Bank transfer/-/- ; 2026-12-21/88000/Bank "
                            "transfer/-/- ; 2026-12-22/12345/Bank transfer/-/-"));
    // The sign is dropped in words: -12345 open cents are told as "overpaid by" the positive
    // amount. The expected text is built with moneyText so the test does not depend on how money
    // is formatted.
    const QString text = standingText(store.standing(invoice), QStringLiteral("EUR"));
    QVERIFY2(text.endsWith(QStringLiteral("overpaid by ") + data::moneyText(12345, 2)
                           + QStringLiteral(" EUR")),
             qPrintable(text));
    QCOMPARE(payments.of(1003).size(), 3);
    QCOMPARE(payments.of(1003).at(2).amountCents, 12345LL);
    // 50000 + 88000 + 12345 = 150345. The comparison covers the whole hash, so invoices without
    // payments must be absent from it rather than listed with 0.
    QCOMPARE(payments.paidCentsByInvoice(), (QHash<int, qint64> { { 1003, 150345 } }));

    // An invoice that is gone, and a draft, take no payment.
    const QByteArray before = database.digest();
    // No invoice has the number 4711, and 1001 was not among those issued above. The two are told
    // apart by their messages, since both throw the same type.
    for (const int invoiceNo : { 4711, 1001 }) {
        InvoicePayment refused;
        refused.invoiceNo = invoiceNo;
        refused.date = QDate(2026, 12, 22);
        refused.amountCents = 100;
        try {
            payments.record(refused);
            QFAIL("a payment on an invoice that is not issued was recorded");
        } catch (const data::EngineError &error) {
            QVERIFY2(error.description().contains(invoiceNo == 1001 ? "is a draft"
                                                                    : "no longer in the file"),
                     qPrintable(error.description()));
        }
    }
    QCOMPARE(database.digest(), before);
}

void TestPayments::twoProgramsRecordingAtOnceKeepBoth()
{
    TempDatabase database(true);
    issue(database, { 1004 });
    constexpr int perProgram = 40;
    // Two programs, each with a connection of its own, writing at the same moments.
    const auto program = [&](qint64 cents) {
        // The store is built inside the thread, so each program opens its connection where it uses
        // it. The cents are copied, while the database is shared by reference and has to outlive
        // both threads.
        return QThread::create([&database, cents] {
            InvoiceStore store(database.file());
            for (int i = 0; i < perProgram; ++i) {
                // Apart from the cents, the payments of one thread are identical and carry no bank
                // reference; they still count as separate payments, and none may be dropped as a
                // repeat.
                InvoicePayment payment;
                payment.invoiceNo = 1004;
                payment.date = QDate(2026, 12, 22);
                payment.amountCents = cents;
                store.payments().record(payment);
            }
        });
    };
    // With 100 cents against 1, the sum shows whose payment is missing if one gets lost: 40 * 100
    // + 40 * 1 = 4040.
    std::unique_ptr<QThread> first(program(100));
    std::unique_ptr<QThread> second(program(1));
    // Both are started before either is waited for; waiting in between would run them one after
    // the other and test nothing about writing at once.
    first->start();
    second->start();
    QVERIFY(first->wait(60000));
    QVERIFY(second->wait(60000));
    // The expected text is "80/4040/80": all rows are there, with the full sum, and no two share a
    // PaymentID.
    QCOMPARE(database
                 .scalar(QStringLiteral("SELECT count(*) || '/' || sum(AmountCents) || '/' || "
                                        "count(DISTINCT PaymentID) FROM InvoicePayment "
                                        "WHERE InvoiceNo = 1004"))
                 .toString(),
             QStringLiteral("%1/%2/%1").arg(2 * perProgram).arg(perProgram * 101));
}

void TestPayments::statementEntriesAreRecordedOnce()
{
    TempDatabase database(true);
    issue(database, { 1003, 1004 });
    InvoiceStore store(database.file());
    InvoicePayments payments = store.payments();
    // Builds a payment as a statement would give it. The reference is what marks an entry as
    // already recorded; date and payer are the same throughout.
    const auto entry = [](int invoiceNo, qint64 cents, const QString &reference) {
        InvoicePayment payment;
        payment.invoiceNo = invoiceNo;
        payment.date = QDate(2026, 12, 21);
        payment.amountCents = cents;
        payment.paidBy = QStringLiteral("Bank transfer");
        payment.bankReference = reference;
        return payment;
    };
    // The result lists the payments that were newly recorded, so on a first reading it has as many
    // as the statement.
    QCOMPARE(
        payments.recordFromStatement({ entry(1003, 1000, "REF-1"), entry(1004, 2000, "REF-2") })
            .size(),
        2);
    // The statement read again, with one entry more: only that one is new.
    const QList<InvoicePayment> again
        = payments.recordFromStatement({ entry(1003, 1000, "REF-1"), entry(1004, 2000, "REF-2"),
                                         entry(1004, 500, "REF-3"), entry(1004, 500, "REF-3") });
    // REF-1 and REF-2 are known from the first reading. REF-3 comes twice within this one, so
    // entries are also held against those recorded earlier in the same call, and only one is left.
    QCOMPARE(again.size(), 1);
    QCOMPARE(again.first().bankReference, QStringLiteral("REF-3"));
    QCOMPARE(database
                 .scalar(database.joinedSql(
                     QStringLiteral("value"), QStringLiteral(" "),
                     QStringLiteral("SELECT BankReference || '=' || InvoiceNo || ':' || "
                                    "AmountCents AS value FROM InvoicePayment WHERE BankReference "
                                    "IS NOT NULL ORDER BY PaymentID")))
                 .toString(),
             QStringLiteral("REF-1=1003:1000 REF-2=1004:2000 REF-3=1004:500"));
    // One by one as well, and by the file itself should a writer skip the question.
    const QByteArray before = database.digest();
    // Where recordFromStatement passes over a known reference silently, record throws, so a caller
    // recording one by one learns that nothing was written.
    QVERIFY_THROWS_EXCEPTION(data::EngineError, payments.record(entry(1003, 1000, "REF-1")));
    // REF-2 belongs to invoice 1004, while this row is for 1003 with another amount. The file
    // refuses it all the same, so a reference is unique across invoices and not just within one.
    QVERIFY_THROWS_EXCEPTION(
        std::exception,
        database.exec(QStringLiteral("INSERT INTO InvoicePayment (InvoiceNo, PaymentDate, "
                                     "AmountCents, BankReference) VALUES (1003, '2026-12-21', "
                                     "5, 'REF-2')")));
    QCOMPARE(database.digest(), before);
}

namespace {

// What the payment dialog showed and kept when Record was pressed.
struct DialogSeen
{
    QString standing;
    QString proposedAmount;
    // Stays at -1 if the callback never ran, which keeps a dialog that did not open apart from one
    // listing no payments.
    int listed = -1;
    bool stayedOpen = false;
    // This and the focused box are filled in only when the dialog stayed open; after a recorded
    // payment both are empty.
    QString amountKept;
    QString focused;
};

// Types the values into the next payment dialog and presses Record; a dialog that stays open
// (the payment refused) is then closed, the question whether to leave it answered Yes.
void typeIntoNextPaymentDialog(InvoiceWindowFixture &f, const QString &date, const QString &amount,
                               DialogSeen &seen)
{
    // Has to be set up before the click that opens the dialog, because that click does not return
    // until the dialog is closed. The texts are copied, but the fixture and the result are held by
    // reference and must still exist when the callback runs.
    onNextModal([&f, date, amount, &seen](QWidget *window) {
        auto *dialog = qobject_cast<PaymentDialog *>(window);
        QVERIFY(dialog);
        // The standing, the proposed amount and the list are read before anything is typed, so
        // they show what the dialog offered by itself.
        seen.standing = findControl<QLabel>(dialog, QStringLiteral("lblStanding"))->text();
        auto *amountBox = findControl<QLineEdit>(dialog, QStringLiteral("txtPaymentAmount"));
        seen.proposedAmount = amountBox->text();
        seen.listed
            = findControl<QTreeWidget>(dialog, QStringLiteral("lstPayments"))->topLevelItemCount();
        auto *dateBox = findControl<QLineEdit>(dialog, QStringLiteral("txtPaymentDate"));
        // The old date is selected so that typing replaces it. Keys are sent one by one, as a user
        // would, and the date is given as digits only: "20122026" for 20 December 2026.
        dateBox->selectAll();
        QTest::keyClicks(dateBox, date);
        amountBox->clear();
        QTest::keyClicks(amountBox, amount);
        findControl<QLineEdit>(dialog, QStringLiteral("txtPaymentNote"))
            ->setText(QStringLiteral("typed"));
        findControl<QAbstractButton>(dialog, QStringLiteral("btnRecordPayment"))->click();
        // Recording closes the dialog, so being still visible right after the click means that the
        // payment was refused.
        seen.stayedOpen = dialog->isVisible();
        if (seen.stayedOpen) {
            seen.amountKept = amountBox->text();
            // The box the dialog gave the focus, whether or not its window is the active one.
            seen.focused = dialog->focusWidget() ? dialog->focusWidget()->objectName() : QString();
            // Set before the click, because the question is asked and answered while the click on
            // Close is still running.
            f.mdi.services.answers = { QMessageBox::Yes };
            findControl<QAbstractButton>(dialog, QStringLiteral("btnClosePayment"))->click();
        }
    });
}

} // namespace

void TestPayments::paymentTypedInTheWindow_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("stored"); // the row written; empty: refused
    QTest::addColumn<QString>("focused"); // the box at fault

    QTest::newRow("part of it") << "20122026"
                                << "380.50"
                                << "2026-12-20/38050/typed"
                                << "";
    // 2,000.00 against 1,380.00 open: paying more than is due is accepted and kept in full, with
    // no cut to the open amount.
    QTest::newRow("more than open") << "21122026"
                                    << "2000"
                                    << "2026-12-21/200000/typed"
                                    << "";
    QTest::newRow("zero") << "20122026"
                          << "0"
                          << ""
                          << "txtPaymentAmount";
    QTest::newRow("negative") << "20122026"
                              << "-10"
                              << ""
                              << "txtPaymentAmount";
    QTest::newRow("no number") << "20122026"
                               << "ten"
                               << ""
                               << "txtPaymentAmount";
    // Day 32 of month 13 can be typed as digits but is no date, so the date box gets the focus
    // although the amount is fine.
    QTest::newRow("no date") << "32132026"
                             << "10"
                             << ""
                             << "txtPaymentDate";
}

void TestPayments::paymentTypedInTheWindow()
{
    QFETCH(QString, date);
    QFETCH(QString, amount);
    QFETCH(QString, stored);
    QFETCH(QString, focused);
    InvoiceWindowFixture f;
    // Issued before the window opens, so the window reads the invoice as one that can take
    // payments.
    issue(f.mdi.database, { 1003 });
    QVERIFY(f.open());
    f.showInvoice(QStringLiteral("1003"));
    DialogSeen seen;
    // Only prepares the typing; the click on the next line opens the dialog, and seen is filled by
    // the time it returns.
    typeIntoNextPaymentDialog(f, date, amount, seen);
    f.click(QStringLiteral("btnPayment"));
    // Invoice 1003 has no payments yet: all of it is open, and proposed.
    QVERIFY2(seen.standing.contains(QStringLiteral("open ") + data::moneyText(138000, 2)),
             qPrintable(seen.standing));
    QCOMPARE(seen.proposedAmount, data::moneyText(138000, 2));
    QCOMPARE(seen.listed, 0);
    const QString rows
        = f.scalar(f.mdi.database.joinedSql(
                       QStringLiteral("value"), QStringLiteral(","),
                       QStringLiteral("SELECT PaymentDate || '/' || AmountCents || '/' || Note AS "
                                      "value FROM InvoicePayment WHERE InvoiceNo = 1003 ORDER BY "
                                      "PaymentID")))
              .toString();
    // A refused row expects an empty text, which is what the query gives when the invoice has no
    // payments.
    QCOMPARE(rows, stored);
    if (stored.isEmpty()) {
        // Refused: told under the dialog's title, the typed amount kept, the box at fault
        // focused.
        QCOMPARE(f.messageTitles(), QStringList({ "Payment", "Payment" }));
        // Two messages are expected: first the refusal, which names the box, then the question
        // asked on closing the dialog with the typed values still in it.
        QVERIFY2(f.mdi.services.messages.first().text.contains(
                     focused == QLatin1String("txtPaymentDate") ? "Date box" : "Amount box"),
                 qPrintable(f.mdi.services.messages.first().text));
        QVERIFY(seen.stayedOpen);
        QCOMPARE(seen.amountKept, amount);
        QCOMPARE(seen.focused, focused);
    } else {
        QVERIFY(!seen.stayedOpen);
        // The message box stays out of a successful recording; the status line reports it.
        QVERIFY2(f.mdi.services.lastStatus().contains(QStringLiteral("was recorded")),
                 qPrintable(f.mdi.services.lastStatus()));
    }
}

void TestPayments::overpaymentIsShownWhenTheDialogOpensAgain()
{
    InvoiceWindowFixture f;
    issue(f.mdi.database, { 1002 });
    // Invoice 1002 is paid in full (1,350.00); 25.00 more is kept as an overpayment.
    f.exec(QStringLiteral("INSERT INTO InvoicePayment (InvoiceNo, PaymentDate, AmountCents) "
                          "VALUES (1002, '2026-12-15', 135000)"));
    QVERIFY(f.open());
    f.showInvoice(QStringLiteral("1002"));
    DialogSeen first;
    typeIntoNextPaymentDialog(f, QStringLiteral("22122026"), QStringLiteral("25"), first);
    f.click(QStringLiteral("btnPayment"));
    QVERIFY2(first.standing.contains(QStringLiteral("open ") + data::moneyText(0, 2)),
             qPrintable(first.standing));
    // With nothing left open, the dialog proposes no amount at all, not 0.00.
    QCOMPARE(first.proposedAmount, QString());
    QCOMPARE(first.listed, 1);
    QVERIFY(!first.stayedOpen);
    // 25.00 typed on a fully paid invoice leaves 2500 cents too many, and the status line says so
    // at once.
    QVERIFY2(f.mdi.services.lastStatus().contains(QStringLiteral("overpaid by ")
                                                  + data::moneyText(2500, 2)),
             qPrintable(f.mdi.services.lastStatus()));

    DialogSeen second;
    // This time the dialog is only read and then rejected, so nothing more is recorded and the two
    // rows counted below are the inserted one and the typed one.
    onNextModal([&](QWidget *window) {
        second.standing = findControl<QLabel>(window, QStringLiteral("lblStanding"))->text();
        second.listed
            = findControl<QTreeWidget>(window, QStringLiteral("lstPayments"))->topLevelItemCount();
        qobject_cast<QDialog *>(window)->reject();
    });
    f.click(QStringLiteral("btnPayment"));
    QVERIFY2(second.standing.contains(QStringLiteral("overpaid by ") + data::moneyText(2500, 2)),
             qPrintable(second.standing));
    QCOMPARE(second.listed, 2);
    // 135000 + 2500 = 137500: looking at the dialog again added nothing.
    QCOMPARE(f.scalar(QStringLiteral("SELECT sum(AmountCents) FROM InvoicePayment WHERE "
                                     "InvoiceNo = 1002"))
                 .toLongLong(),
             137500LL);
}

// The window tests create widgets, so a full QApplication is needed here.
QTEST_MAIN(TestPayments)
#include "tst_payments.moc"
