/*
 * Runs invoices of a temporary demo database through issue, payment, credit and reminder, then
 * compares what is stored and written with the expected values. Qt Test calls a test slot once for
 * each row its "_data" twin adds, and the slot builds a fresh database for the row, so rows cannot
 * influence one another. The sequence test talks to the store and payments classes directly; the
 * others go through the invoice window with its clock set to 2027-01-20. Letters are checked by
 * reading the written .odt back and searching its paragraph texts.
 */
#include "../office/OdfTestSupport.h"
#include "InvoiceWindowFixture.h"
#include "TempDatabase.h"

#include "data/Database.h"
#include "data/EngineError.h"
#include "invoicing/InvoiceListDialog.h"
#include "invoicing/InvoicePayments.h"
#include "invoicing/InvoiceStore.h"
#include "invoicing/ReminderDialog.h"

#include <QLineEdit>
#include <QTest>

// An invoice's life as sequences of issue, payment, credit note and reminder, with the state
// and open amount after each; and the reminder letter, written from its own template, recorded
// on the invoice, and never written for a paid or credited one.
class TestReminder : public QObject
{
    Q_OBJECT
private slots:
    void stateAfterEachSequence_data();
    void stateAfterEachSequence();
    void reminderLetterThroughTheWindow();
    void refusedRemindersRecordNothing_data();
    void refusedRemindersRecordNothing();
    void lettersSpeakTheInvoicesLanguage_data();
    void lettersSpeakTheInvoicesLanguage();
};

using namespace odftest;

namespace {

} // namespace

void TestReminder::stateAfterEachSequence_data()
{
    // Invoice 1001 of the demo: 1,975.00 with VAT, dated 2026-11-20, due 14 days later; each
    // step is "issue", "send", "pay <cents>", "credit <hours>" (a credit note for that many of
    // its hours at 95.00 plus VAT), "credit all" or "remind <level>", on the day given after
    // an "@" (the default: 2027-01-20, when it is overdue).
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("state");
    // In cents, so 197500 is 1,975.00; a negative number is money the customer has to get back.
    QTest::addColumn<int>("open");
    QTest::addColumn<int>("reminders");
    QTest::newRow("draft") << QStringList {} << "draft" << 197500 << 0;
    // Dated 2026-11-20 with 14 days to pay, the invoice falls due on 2026-12-04, so on 2026-11-21
    // it still counts as issued. The "overdue" row issues it on the default day, which is past
    // that date.
    QTest::newRow("issued, not yet due")
        << QStringList { "issue@2026-11-21" } << "issued" << 197500 << 0;
    QTest::newRow("issued and sent, not yet due")
        << QStringList { "issue@2026-11-21", "send@2026-11-22" } << "sent" << 197500 << 0;
    QTest::newRow("overdue") << QStringList { "issue" } << "overdue" << 197500 << 0;
    // 197500 - 100000 leaves 97500. The payment falls before 2026-12-04, hence "partly paid"; the
    // next row makes the same payment after the due date and expects "overdue", so lateness
    // outranks a part payment.
    QTest::newRow("paid in part before due")
        << QStringList { "issue@2026-11-21", "pay 100000@2026-12-01" } << "partly paid" << 97500
        << 0;
    QTest::newRow("paid in part, then overdue and reminded")
        << QStringList { "issue", "pay 100000", "remind 1" } << "overdue" << 97500 << 1;
    // The reminders stay counted after the payment: being paid changes the state, not what was
    // recorded.
    QTest::newRow("reminded twice, then paid")
        << QStringList { "issue", "remind 1", "remind 2", "pay 197500" } << "paid" << 0 << 2;
    // 197500 - 200000 = -2500: an overpayment is kept as a negative open amount instead of being
    // cut off at zero, and the state is still "paid".
    QTest::newRow("overpaid") << QStringList { "issue", "pay 200000" } << "paid" << -2500 << 0;
    // Two hours at 95.00 are 190.00, and with 25 % VAT 237.50, which is the 23750 cents taken off.
    // The remainder of 173750 is the sum the next row pays.
    QTest::newRow("credited in part, the rest overdue")
        << QStringList { "issue", "credit 2", "remind 1" } << "overdue" << 197500 - 23750 << 1;
    QTest::newRow("credited in part, the rest paid")
        << QStringList { "issue", "credit 2", "pay 173750" } << "paid" << 0 << 0;
    QTest::newRow("credited whole")
        << QStringList { "issue", "credit all" } << "credited" << 0 << 0;
    QTest::newRow("reminded, then credited whole")
        << QStringList { "issue", "remind 1", "credit all" } << "credited" << 0 << 1;
    // The credit note cancels the full 197500, so the 50000 already paid is left over and the open
    // amount becomes -50000.
    QTest::newRow("paid, then credited whole: the payment to pay back")
        << QStringList { "issue", "pay 50000", "credit all" } << "credited" << -50000 << 0;
}

void TestReminder::stateAfterEachSequence()
{
    QFETCH(QStringList, steps);
    TempDatabase database(true);
    // Pins the invoice date, from which the due date of 2026-12-04 and with it the expected states
    // follow.
    database.exec(QStringLiteral("UPDATE Invoice SET InvoiceDate = '2026-11-20' WHERE InvoiceNo = "
                                 "1001"));
    InvoiceStore store(database.file());
    // Payments work on a Database opened here, while the store is given the file's name. Steps of
    // both kinds are mixed in one sequence, so each has to see what the other wrote.
    auto file = data::Database::OpenDatabase(database.file());
    InvoicePayments payments(*file);
    const data::Bookmark row = invoiceRow(database, 1001);
    // Declared outside the loop because the checks below judge the state on the day of the last
    // step. With no steps, as for the draft, it stays at 2027-01-20.
    QDate day(2027, 1, 20);
    for (const QString &step : steps) {
        // Splits a step in two stages: "pay 100000@2026-12-01" gives "pay 100000" and the date,
        // and the first part then gives the verb "pay" and the argument "100000".
        const QString what = step.section(u'@', 0, 0);
        // A step without "@" goes back to the default day; it does not inherit the day of the step
        // before it.
        day = step.contains(u'@') ? QDate::fromString(step.section(u'@', 1), Qt::ISODate)
                                  : QDate(2027, 1, 20);
        const QString verb = what.section(u' ', 0, 0);
        const QString argument = what.section(u' ', 1);
        if (verb == u"issue") {
            store.issue(row, day);
        } else if (verb == u"send") {
            store.markSent(1001, day);
        } else if (verb == u"pay") {
            payments.record(
                { 0, 1001, day, argument.toLongLong(), QStringLiteral("bank"), {}, {} });
        } else if (verb == u"credit") {
            // "all" lists both lines of the invoice: 1200.00 + 4 x 95.00 = 1,580.00, and with 25 %
            // VAT the whole 1,975.00. Otherwise the argument is the quantity of hours on a single
            // line.
            const QList<CreditLine> lines = argument == u"all"
                ? QList<CreditLine> { { QStringLiteral("HB-LIC"), QStringLiteral("Licence"), 1200.0,
                                        1 },
                                      { QStringLiteral("HOUR"), QStringLiteral("Hours"), 95.0, 4 } }
                : QList<CreditLine> { { QStringLiteral("HOUR"), QStringLiteral("Hours"), 95.0,
                                        argument.toDouble() } };
            store.createCreditNote(row, lines, day);
        } else if (verb == u"remind") {
            // The letter is built and handed straight to recordReminder. No document is written
            // from it here, which is why this test installs no templates.
            store.recordReminder(store.reminderLetter(1001, argument.toInt(), 0, day));
        } else {
            // A misspelled verb fails the row; skipped silently, it would leave a shorter sequence
            // that might still match.
            QFAIL(qPrintable(step));
        }
    }
    // The invoice is loaded again after the last step, so the standing comes from what was stored
    // and not from an object kept since before the steps.
    const InvoiceStanding standing = store.standing(store.load(row));
    QTEST(stateName(stateOf(standing, day)), "state");
    // QTEST compares values of the same type, and the column was declared as int, hence the cast.
    QTEST(int(openCents(standing)), "open");
    QTEST(database
              .scalar(QStringLiteral("SELECT count(*) FROM InvoiceReminder WHERE "
                                     "InvoiceNo = 1001"))
              .toInt(),
          "reminders");
    // The list reads the same from the file in its own passes.
    const QList<InvoiceListRow> rows = store.invoiceList(day);
    // value(0) of an empty list is a default row, so a missing invoice fails this comparison
    // instead of reading out of range. The number comes first because the two checks after it mean
    // something only for invoice 1001.
    QCOMPARE(rows.value(0).number, 1001);
    QCOMPARE(rows.value(0).state, stateOf(standing, day));
    QCOMPARE(rows.value(0).openCents, openCents(standing));
}

void TestReminder::reminderLetterThroughTheWindow()
{
    InvoiceWindowFixture f;
    // The letter is written from a template, so the templates have to be in place before a
    // reminder is asked for.
    f.mdi.database.installTemplates();
    f.exec(QStringLiteral("UPDATE Invoice SET InvoiceDate = '2026-11-20' WHERE InvoiceNo = 1001"));
    // The sentence is looked for in the finished letter further down. arg() replaces a percent
    // sign only where a place number follows, so "1 % a month" comes through unchanged.
    f.exec(QStringLiteral("UPDATE %1 SET CompanyLatePayment = 'Interest of 1 % a month is "
                          "charged on late payments.'")
               .arg(f.mdi.database.name(QStringLiteral("User"))));
    // Set before the window opens and the invoice is issued; the ReminderDate of 2027-01-20
    // expected below is this day.
    f.mdi.services.clock = QDateTime(QDate(2027, 1, 20), QTime(9, 0));
    QVERIFY(f.open());
    f.showInvoice(QStringLiteral("1001"));
    f.click(QStringLiteral("btnIssue"));

    qputenv("CODEWORK_LIBREOFFICE", "");
    // remindInvoice takes the fee as typed text and returns an empty string on success, otherwise
    // the reason for refusing. "10.00" is recorded as 1000 cents.
    const QString failure = f.window->remindInvoice(1001, 1, QStringLiteral("10.00"));
    // Unset before the result is compared: a failing QCOMPARE leaves the function at once and
    // would leave the variable set for the tests that follow.
    qunsetenv("CODEWORK_LIBREOFFICE");
    QCOMPARE(failure, QString());
    // Recorded on the invoice, read back from the file.
    QCOMPARE(f.scalar(QStringLiteral("SELECT InvoiceNo || '/' || Level || '/' || ReminderDate || "
                                     "'/' || FeeCents FROM InvoiceReminder"))
                 .toString(),
             QStringLiteral("1001/1/2027-01-20/1000"));

    // The file name carries the invoice number and the level, "1001-1". Had nothing been written,
    // value(0) would be an empty string and the check below would fail with it.
    const QString document = f.mdi.services.documents.value(0);
    QVERIFY2(document.endsWith(QStringLiteral("Reminder 1001-1.odt")), qPrintable(document));
    const Produced produced = readOdt(document);
    QVERIFY(produced.ok);
    // The bar between paragraphs makes their borders searchable: "|REMINDER|" matches a paragraph
    // holding just that word, and "Open amount|1,975.00 EUR" a label directly followed by its
    // value.
    const QString text
        = paragraphTexts(produced.content, QStringLiteral("office:text")).join(QLatin1Char('|'));
    // The due date is 20.11.2026 plus 14 days, and the amount to pay is the open 1,975.00 plus the
    // fee of 10.00.
    for (const QString &expected :
         { QStringLiteral("Nordlys Software"), QStringLiteral("Aarhus Marina"),
           QStringLiteral("8000  Aarhus"), QStringLiteral("|REMINDER|"),
           QStringLiteral("fell due on 04.12.2026"), QStringLiteral("Invoice No.|1001"),
           QStringLiteral("Open amount|1,975.00 EUR"), QStringLiteral("Reminder fee|10.00 EUR"),
           QStringLiteral("Amount to pay|1,985.00 EUR"),
           QStringLiteral("Interest of 1 % a month is charged on late payments.") }) {
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in ") + text));
    }

    // The second one is a second reminder, and the list shows the level.
    QCOMPARE(f.window->remindInvoice(1001, 2, QString()), QString());
    const Produced second = readOdt(f.mdi.services.documents.value(1));
    const QString secondText
        = paragraphTexts(second.content, QStringLiteral("office:text")).join(QLatin1Char('|'));
    // "SECOND REMINDER" contains "REMINDER", so only the bars tell the two headings apart. A fee
    // left empty is printed as "none".
    QVERIFY2(secondText.contains(QStringLiteral("|SECOND REMINDER|"))
                 && secondText.contains(QStringLiteral("Reminder fee|none")),
             qPrintable(secondText));
    f.click(QStringLiteral("btnOverdue"));
    QCOMPARE(f.window->invoiceList()->model().rows().value(0).reminderLevel, 2);
}

void TestReminder::refusedRemindersRecordNothing_data()
{
    QTest::addColumn<int>("invoiceNo");
    QTest::addColumn<QString>("arrange"); // paid, credited, issued
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("fee");
    // A piece of the refusal, not its full wording. An accepted reminder returns an empty string,
    // which contains none of these pieces, so it fails the row too.
    QTest::addColumn<QString>("says");
    QTest::newRow("paid") << 1001 << "paid" << 1 << ""
                          << "it is paid, and a paid or credited";
    QTest::newRow("credited") << 1001 << "credited" << 1 << ""
                              << "it is credited, and a paid or credited";
    // Invoice 1003 is dated 2027-01-15 by the test, five days before the clock's day.
    QTest::newRow("not yet due") << 1003 << "issued" << 1 << ""
                                 << "it is not overdue";
    QTest::newRow("a draft") << 1004 << "" << 1 << ""
                             << "it is a draft";
    // The credited arrangement writes a credit note for 1001, and this row expects to meet it
    // under number 1005.
    QTest::newRow("a credit note") << 1005 << "credited" << 1 << ""
                                   << "it is a credit note";
    QTest::newRow("level 4") << 1001 << "issued" << 4 << ""
                             << "level 1, 2 or 3";
    QTest::newRow("fee no number") << 1001 << "issued" << 1 << "ten"
                                   << "The Fee box holds 'ten'";
    // "-5" does read as a number, yet it is refused in the same words as "ten", with the typed
    // text quoted.
    QTest::newRow("negative fee") << 1001 << "issued" << 1 << "-5"
                                  << "The Fee box holds '-5'";
}

void TestReminder::refusedRemindersRecordNothing()
{
    QFETCH(int, invoiceNo);
    QFETCH(QString, arrange);
    QFETCH(int, level);
    QFETCH(QString, fee);
    QFETCH(QString, says);
    InvoiceWindowFixture f;
    f.mdi.database.installTemplates();
    // Due on 2026-12-04, invoice 1001 is well overdue on the clock's day, so lateness cannot be
    // what refuses its reminders; the reason has to be the one the row names.
    f.exec(QStringLiteral("UPDATE Invoice SET InvoiceDate = '2026-11-20' WHERE InvoiceNo = 1001"));
    f.exec(QStringLiteral("UPDATE Invoice SET InvoiceDate = '2027-01-15' WHERE InvoiceNo = 1003"));
    f.mdi.services.clock = QDateTime(QDate(2027, 1, 20), QTime(9, 0));
    {
        // The store lives in a block of its own, so it is gone before the window opens and the
        // digest is taken.
        InvoiceStore store(f.mdi.database.file());
        // The word "issued" needs no branch of its own, since every non-empty arrangement issues
        // both invoices. An empty one leaves the demo data as drafts.
        if (!arrange.isEmpty()) {
            store.issue(invoiceRow(f.mdi.database, 1001), QDate(2027, 1, 20));
            store.issue(invoiceRow(f.mdi.database, 1003), QDate(2027, 1, 20));
        }
        if (arrange == u"paid") {
            auto file = data::Database::OpenDatabase(f.mdi.database.file());
            InvoicePayments(*file).record(
                { 0, 1001, QDate(2027, 1, 19), 197500, QStringLiteral("bank"), {}, {} });
        } else if (arrange == u"credited") {
            // Both lines in full quantity, so nothing of the invoice is left to remind for.
            store.createCreditNote(
                invoiceRow(f.mdi.database, 1001),
                { { QStringLiteral("HB-LIC"), QStringLiteral("Licence"), 1200.0, 1 },
                  { QStringLiteral("HOUR"), QStringLiteral("Hours"), 95.0, 4 } },
                QDate(2027, 1, 19));
        }
    }
    QVERIFY(f.open());
    // Taken after open(), so that anything written while opening the window does not count as a
    // change made by the refused reminder.
    const QByteArray before = f.mdi.database.digest();
    const QString failure = f.window->remindInvoice(invoiceNo, level, fee);
    QVERIFY2(failure.contains(says), qPrintable(failure));
    QCOMPARE(f.mdi.database.digest(), before);
    QVERIFY(f.mdi.services.documents.isEmpty());

    // The dialog keeps what was typed and says why (it offers levels 1 to 3 only).
    if (level > 3) {
        return;
    }
    // The dialog hands the chosen level and the typed fee to this callback and shows the text it
    // returns. The lambda holds references to the fixture and the row's values, which outlive the
    // dialog because they were declared before it.
    ReminderDialog dialog(invoiceNo, QString(), level, [&](int chosen, const QString &typed) {
        return f.window->remindInvoice(invoiceNo, chosen, typed);
    });
    dialog.feeBox()->setText(fee);
    QVERIFY(!dialog.writeReminder());
    QVERIFY2(dialog.problem().contains(says), qPrintable(dialog.problem()));
    QCOMPARE(dialog.feeBox()->text(), fee);
}

void TestReminder::lettersSpeakTheInvoicesLanguage_data()
{
    // The letter written for invoice 1001 (a reminder of level 1, or a whole credit note), the
    // invoice's language and the texts arranged for it, and what the letter must and must not
    // say; a text the language's row leaves empty is the English one.
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("language");
    // Run before the window opens; when empty, the letter uses the texts a new file comes with.
    QTest::addColumn<QString>("textsSql");
    QTest::addColumn<QStringList>("says");
    QTest::addColumn<QStringList>("saysNot");
    // Fills only part of the columns, so the fallback can be seen: the fee label and the closing
    // line are left out and have to appear in English. Words in braces are filled in when the
    // letter is written, {due} becoming 04.12.2026 and {open} 1,975.00 EUR.
    const QString danish = QStringLiteral(
        "INSERT INTO InvoiceText (Language, Invoice, InvoiceNo, InvoiceDate, ReminderHeading1, "
        "ReminderText1, ReminderToPay, CreditNote, CreditNoteFor) VALUES ('DAN', 'FAKTURA', "
        "'Faktura nr.:', 'Fakturadato:', 'RYKKER', 'Fakturaen forfaldt {due}; betal {open}.', "
        "'At betale', 'KREDITNOTA', 'Kreditnota for faktura nr. {number} af {date}.')");
    QTest::newRow("reminder, English texts of a new file")
        << "reminder"
        << "ENG" << QString()
        << QStringList { "|REMINDER|", "fell due on 04.12.2026", "Invoice No.|1001",
                         "Amount to pay|1,975.00 EUR", "Kind regards" }
        << QStringList {};
    // The labels are stored with a colon, "Faktura nr.:", but expected without it in the letter.
    // The amount keeps its English form, 1,975.00, in a Danish letter as well.
    QTest::newRow("reminder in Danish")
        << "reminder"
        << "DAN" << danish
        << QStringList { "|RYKKER|",
                         "Fakturaen forfaldt 04.12.2026; betal 1,975.00 EUR.",
                         "Faktura nr.|1001",
                         "Fakturadato|20.11.2026",
                         "At betale|1,975.00 EUR",
                         "Reminder fee|none",
                         "Kind regards" }
        << QStringList { "|REMINDER|", "fell due", "Amount to pay" };
    // The table holds a Danish row but no French one, and the letter has to fall back to English,
    // not to whichever row is there.
    QTest::newRow("reminder in a language of no texts")
        << "reminder"
        << "FRA" << danish << QStringList { "|REMINDER|" } << QStringList { "RYKKER" };
    QTest::newRow("credit note, English texts of a new file")
        << "credit note"
        << "ENG" << QString()
        << QStringList { "CREDIT NOTE", "Credit note for invoice No. 1001 of 20.11.2026.",
                         "The amount of 1,975.00 EUR is set against that invoice." }
        << QStringList {};
    // The sentence about the amount has no Danish text in the row above, so it stays English
    // between Danish ones.
    QTest::newRow("credit note in Danish")
        << "credit note"
        << "DAN" << danish
        << QStringList { "KREDITNOTA", "Kreditnota for faktura nr. 1001 af 20.11.2026.",
                         "The amount of 1,975.00 EUR is set against that invoice." }
        << QStringList { "CREDIT NOTE", "Credit note for" };
}

void TestReminder::lettersSpeakTheInvoicesLanguage()
{
    QFETCH(QString, letter);
    QFETCH(QString, language);
    QFETCH(QString, textsSql);
    QFETCH(QStringList, says);
    QFETCH(QStringList, saysNot);
    InvoiceWindowFixture f;
    f.mdi.database.installTemplates();
    f.exec(QStringLiteral("UPDATE Invoice SET InvoiceDate = '2026-11-20', Language = ? WHERE "
                          "InvoiceNo = 1001"),
           { language });
    if (!textsSql.isEmpty()) {
        f.exec(textsSql);
    }
    f.mdi.services.clock = QDateTime(QDate(2027, 1, 20), QTime(9, 0));
    QVERIFY(f.open());
    f.showInvoice(QStringLiteral("1001"));
    f.click(QStringLiteral("btnIssue"));

    qputenv("CODEWORK_LIBREOFFICE", "");
    // Either call returns an empty string on success, so one check serves both letters. The credit
    // note lists the full quantities of both lines, which gives the 1,975.00 its text names.
    const QString failure = letter == u"reminder"
        ? f.window->remindInvoice(1001, 1, QString())
        : f.window->creditShownInvoice(
            { { QStringLiteral("HB-LIC"), QStringLiteral("Harbour Booking licence"), 1200.0, 1 },
              { QStringLiteral("HOUR"), QStringLiteral("Installation and training, hours"), 95.0,
                4 } });
    qunsetenv("CODEWORK_LIBREOFFICE");
    QCOMPARE(failure, QString());
    const Produced produced = readOdt(f.mdi.services.documents.value(0));
    QVERIFY(produced.ok);
    // An ODF text keeps its page header with the styles and not in the body, so both parts are
    // read and joined before searching.
    const QString text = (paragraphTexts(produced.styles, QStringLiteral("style:header"))
                          + paragraphTexts(produced.content, QStringLiteral("office:text")))
                             .join(QLatin1Char('|'));
    for (const QString &expected : std::as_const(says)) {
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in ") + text));
    }
    for (const QString &unexpected : std::as_const(saysNot)) {
        QVERIFY2(!text.contains(unexpected),
                 qPrintable(unexpected + QStringLiteral(" in ") + text));
    }
}

// Creates a QApplication, which the windows and dialogs here need. The moc output is included
// below because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestReminder)
#include "tst_reminder.moc"
