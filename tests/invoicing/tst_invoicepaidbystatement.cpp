// An invoice's whole way through the invoice window: a draft sent by mail with its PDF (and so
// issued), paid in part by hand, reminded by mail once overdue, paid in full by the bank's
// statement; and another invoice credited by a credit note; the file read with SQL after each
// step.

#include "../office/FacturXChecks.h"
#include "CamtSamples.h"
#include "InvoiceWindowFixture.h"
#include "ModalWindow.h"
#include "SmtpPeer.h"

#include "app/frmEmail.h"
#include "invoicing/BankStatementDialog.h"
#include "invoicing/InvoiceListDialog.h"
#include "invoicing/InvoiceListModel.h"
#include "invoicing/PaymentDialog.h"
#include "office/PdfConversion.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The whole story stands in one test slot because each step works on the rows the step before it
// left in the database. A failing QVERIFY or QCOMPARE returns from the slot, so the first failure
// is the one to look at and no later step runs on a wrong state.
class TestInvoicePaidByStatement : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void draftIsSentPaidInPartRemindedAndPaidAndAnotherCredited();
};

void TestInvoicePaidByStatement::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    SmtpPeer::isolateSettings();
}

void TestInvoicePaidByStatement::draftIsSentPaidInPartRemindedAndPaidAndAnotherCredited()
{
    // Checked before the mail peer and the window are set up. QSKIP leaves the slot, so without
    // the tools the test counts as skipped and not as failed.
    if (office::PdfConversion::converterProgram().isEmpty() || !facturxcheck::haveTools()) {
        QSKIP("LibreOffice makes the PDF copy that the mail carries.");
    }
    SmtpPeer peer;
    QVERIFY(peer.isRunning());
    peer.useSmtp();
    InvoiceWindowFixture f;
    f.mdi.database.installTemplates();
    f.exec(QStringLiteral("UPDATE User SET CompanyEMail = 'office@nordlys.example'"));
    QVERIFY(f.open());
    // Invoice 1002: Bakery Brot & Co, 1,350.00 EUR without VAT, net 30 days; a draft.
    f.showInvoice(QStringLiteral("1002"));
    const auto state = [&] {
        return f.control<QLabel>(QStringLiteral("lblState"))->text();
    };
    const auto row = [&](const QString &sql) {
        return f.scalar(sql).toString();
    };
    QCOMPARE(row(QStringLiteral("SELECT count(*) FROM IssuedInvoice")), QStringLiteral("0"));

    // Sent: printed into its PDF (which issues it), mailed, marked sent.
    onNextModal([](QWidget *window) {
        // Handed over before the click that opens the window: a modal window holds that click
        // until it is closed, so a line after the click would come too late to press the button.
        findControl<QAbstractButton>(window, QStringLiteral("btnSend"))->click();
    });
    f.click(QStringLiteral("btnSend"));
    QVERIFY(!f.waitForPdfCopy().isEmpty());
    QCOMPARE(peer.arrived().size(), 1);
    // 135000 is 1,350.00 EUR in cents. SentDate is cut to its ten characters of date, so a time of
    // day behind it does not matter.
    QCOMPARE(row(QStringLiteral("SELECT InvoiceNo || ':' || TotalCents || ':' || "
                                "substr(SentDate, 1, 10) FROM IssuedInvoice")),
             QStringLiteral("1002:135000:2026-12-22"));
    QVERIFY2(state().endsWith(QStringLiteral("sent")), qPrintable(state()));

    // Paid in part by hand.
    onNextModal([](QWidget *window) {
        auto *amount = findControl<QLineEdit>(window, QStringLiteral("txtPaymentAmount"));
        // Typed in whole euros, stored in cents: 350 becomes 35000, and 135000 - 35000 leaves
        // 100000 open, the amount the reminder asks for and the statement pays.
        amount->setText(QStringLiteral("350"));
        findControl<QAbstractButton>(window, QStringLiteral("btnRecordPayment"))->click();
    });
    f.click(QStringLiteral("btnPayment"));
    // A payment by hand has no bank reference. In SQL a text joined with NULL is NULL, and
    // group_concat passes over NULLs, so without coalesce the payment would vanish from the
    // result.
    QCOMPARE(row(QStringLiteral("SELECT group_concat(AmountCents || ':' || coalesce(BankReference, "
                                "'-')) FROM InvoicePayment WHERE InvoiceNo = 1002")),
             QStringLiteral("35000:-"));
    QVERIFY2(state().contains(QStringLiteral("partly paid")), qPrintable(state()));

    // Past its due date it is overdue, and reminded by mail from the overdue list with its
    // letter's PDF.
    const QDate due = f.scalar(QStringLiteral("SELECT DueDate FROM IssuedInvoice WHERE "
                                              "InvoiceNo = 1002"))
                          .toDate();
    QVERIFY(due.isValid());
    f.mdi.services.clock = QDateTime(due.addDays(10), QTime(9, 0));
    f.click(QStringLiteral("btnOverdue"));
    InvoiceListDialog *list = f.window->invoiceList();
    QVERIFY(list);
    QCOMPARE(list->filter().rowCount(), 1);
    // The reminder goes to the row that is current in the list, so the row is set first and
    // chosenNumber() confirms it before the button is pressed.
    list->view()->setCurrentIndex(list->filter().index(0, InvoiceListModel::Number));
    QCOMPARE(list->chosenNumber(), std::optional<int>(1002));
    onNextModal([](QWidget *window) {
        findControl<QAbstractButton>(window, QStringLiteral("btnSendReminder"))->click();
    });
    list->findChild<QAbstractButton *>(QStringLiteral("btnReminder"))->click();
    // Level 1, no fee. The row is there before the mail window is answered, so recording the
    // reminder does not wait for the mail.
    QCOMPARE(row(QStringLiteral("SELECT InvoiceNo || ':' || Level || ':' || ReminderDate || ':' || "
                                "FeeCents FROM InvoiceReminder")),
             QStringLiteral("1002:1:%1:0").arg(due.addDays(10).toString(Qt::ISODate)));
    onNextModal([](QWidget *window) {
        findControl<QAbstractButton>(window, QStringLiteral("btnSend"))->click();
    });
    // The mail window is answered while this waits for the letter's PDF, which is why the arrived
    // mails are counted after it. Two in all: the invoice and the reminder.
    QVERIFY(!f.waitForPdfCopy().isEmpty());
    QCOMPARE(peer.arrived().size(), 2);
    const ArrivedMail reminder = peer.arrived().last();
    QCOMPARE(reminder.subject, QStringLiteral("Reminder: invoice 1002"));
    QCOMPARE(reminder.attachments.size(), 1);
    QCOMPARE(reminder.attachments[0].fileName, QStringLiteral("Reminder 1002-1.pdf"));
    QVERIFY(reminder.body.contains(QStringLiteral("the amount to pay is 1,000.00 EUR")));
    QCOMPARE(row(QStringLiteral("SELECT MailAttachments FROM MassMail ORDER BY rowid DESC LIMIT "
                                "1")),
             QStringLiteral("Reminder 1002-1.pdf"));
    QVERIFY2(state().contains(QStringLiteral("partly paid")), qPrintable(state()));

    // Paid in full by the bank's statement, which names the invoice as its payment code does.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("statement.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    camt::Entry entry;
    // Exactly what is still open, 1,350.00 - 350.00. The transfer below carries the invoice number
    // 1002 as its fourth value.
    entry.amount = QStringLiteral("1000.00");
    entry.reference = QStringLiteral("E-77");
    entry.transfers
        = { { {}, QStringLiteral("Bakery Brot & Co"), {}, QStringLiteral("1002"), {} } };
    file.write(camt::document(
        QStringLiteral("08"),
        { { QStringLiteral("STMT-1"), QStringLiteral("DK5000400440116243"), { entry } } }));
    // Closed before the window reads it, since QFile may still hold written bytes in its buffer.
    file.close();
    const auto readStatement = [&] {
        // The path answers the request for a file, the Yes the question asked on recording, and
        // both are set anew on each call. reject() closes the window at the end; without it the
        // click on btnBankStatement would not return.
        f.mdi.services.fileAnswers = { path };
        onNextModal([&](QWidget *window) {
            f.mdi.services.answers = { QMessageBox::Yes };
            findControl<QAbstractButton>(window, QStringLiteral("btnRecordPayments"))->click();
            qobject_cast<QDialog *>(window)->reject();
        });
        f.click(QStringLiteral("btnBankStatement"));
    };
    readStatement();
    // The inner SELECT puts the payments in the order of their PaymentID before they are joined.
    // The bank's payment is stored with the account and the entry's reference, joined by a colon.
    QCOMPARE(row(QStringLiteral("SELECT group_concat(AmountCents || ':' || coalesce(BankReference, "
                                "'-'), ' ') FROM (SELECT * FROM InvoicePayment WHERE InvoiceNo = "
                                "1002 ORDER BY PaymentID)")),
             QStringLiteral("35000:- 100000:DK5000400440116243:E-77"));
    QVERIFY2(state().startsWith(QStringLiteral("State: paid")), qPrintable(state()));

    // The statement read again records nothing twice.
    const QByteArray before = f.mdi.database.digest();
    readStatement();
    QCOMPARE(f.mdi.database.digest(), before);
    QCOMPARE(row(QStringLiteral("SELECT sum(AmountCents) FROM InvoicePayment")),
             QStringLiteral("135000"));
    // Paid, it is never reminded again.
    QVERIFY(f.window->remindInvoice(1002, 2, QString()).contains(QStringLiteral("paid")));
    QCOMPARE(row(QStringLiteral("SELECT count(*) FROM InvoiceReminder")), QStringLiteral("1"));

    // Another invoice, issued, is credited whole by a credit note of the next number.
    f.showInvoice(QStringLiteral("1003"));
    f.click(QStringLiteral("btnIssue"));
    QCOMPARE(row(QStringLiteral("SELECT count(*) FROM IssuedInvoice WHERE InvoiceNo = 1003")),
             QStringLiteral("1"));
    onNextModal([](QWidget *window) {
        window->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    f.click(QStringLiteral("btnCreditNote"));
    // The credit note keeps a positive total, 138000 cents, and points to its invoice through
    // CreditFor. It took 1005, so the next number moves on to 1006.
    QCOMPARE(row(QStringLiteral("SELECT InvoiceNo || ':' || CreditFor || ':' || TotalCents FROM "
                                "IssuedInvoice WHERE CreditFor IS NOT NULL")),
             QStringLiteral("1005:1003:138000"));
    QCOMPARE(row(QStringLiteral("SELECT NextInvoiceNo FROM User")), QStringLiteral("1006"));
    QVERIFY(!f.waitForPdfCopy().isEmpty());
    f.showInvoice(QStringLiteral("1003"));
    QVERIFY2(state().endsWith(QStringLiteral("credited")), qPrintable(state()));
    // The first invoice stays as it was left: paid, reminded once.
    QCOMPARE(row(QStringLiteral("SELECT group_concat(InvoiceNo) FROM (SELECT InvoiceNo FROM "
                                "IssuedInvoice ORDER BY InvoiceNo)")),
             QStringLiteral("1002,1003,1005"));
}

QTEST_MAIN(TestInvoicePaidByStatement)
#include "tst_invoicepaidbystatement.moc"
