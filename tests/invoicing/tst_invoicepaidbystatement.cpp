// One invoice's way through the invoice window: a draft sent by mail with its PDF (and so
// issued), paid in part by hand, paid in full by the bank's statement; the file read with SQL
// after each step.

#include "../office/FacturXChecks.h"
#include "CamtSamples.h"
#include "InvoiceWindowFixture.h"
#include "ModalWindow.h"
#include "SmtpPeer.h"

#include "app/frmEmail.h"
#include "invoicing/BankStatementDialog.h"
#include "invoicing/PaymentDialog.h"
#include "office/PdfConversion.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TestInvoicePaidByStatement : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void draftIsSentPaidInPartAndPaidByTheStatement();
};

void TestInvoicePaidByStatement::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    SmtpPeer::isolateSettings();
}

void TestInvoicePaidByStatement::draftIsSentPaidInPartAndPaidByTheStatement()
{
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
        findControl<QAbstractButton>(window, QStringLiteral("btnSend"))->click();
    });
    f.click(QStringLiteral("btnSend"));
    QVERIFY(!f.waitForPdfCopy().isEmpty());
    QCOMPARE(peer.arrived().size(), 1);
    QCOMPARE(row(QStringLiteral("SELECT InvoiceNo || ':' || TotalCents || ':' || "
                                "substr(SentDate, 1, 10) FROM IssuedInvoice")),
             QStringLiteral("1002:135000:2026-12-22"));
    QVERIFY2(state().endsWith(QStringLiteral("sent")), qPrintable(state()));

    // Paid in part by hand.
    onNextModal([](QWidget *window) {
        auto *amount = findControl<QLineEdit>(window, QStringLiteral("txtPaymentAmount"));
        amount->setText(QStringLiteral("350"));
        findControl<QAbstractButton>(window, QStringLiteral("btnRecordPayment"))->click();
    });
    f.click(QStringLiteral("btnPayment"));
    QCOMPARE(row(QStringLiteral("SELECT group_concat(AmountCents || ':' || coalesce(BankReference, "
                                "'-')) FROM InvoicePayment WHERE InvoiceNo = 1002")),
             QStringLiteral("35000:-"));
    QVERIFY2(state().contains(QStringLiteral("partly paid")), qPrintable(state()));

    // Paid in full by the bank's statement, which names the invoice as its payment code does.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("statement.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    camt::Entry entry;
    entry.amount = QStringLiteral("1000.00");
    entry.reference = QStringLiteral("E-77");
    entry.transfers
        = { { {}, QStringLiteral("Bakery Brot & Co"), {}, QStringLiteral("1002"), {} } };
    file.write(camt::document(
        QStringLiteral("08"),
        { { QStringLiteral("STMT-1"), QStringLiteral("DK5000400440116243"), { entry } } }));
    file.close();
    const auto readStatement = [&] {
        f.mdi.services.fileAnswers = { path };
        onNextModal([&](QWidget *window) {
            f.mdi.services.answers = { QMessageBox::Yes };
            findControl<QAbstractButton>(window, QStringLiteral("btnRecordPayments"))->click();
            qobject_cast<QDialog *>(window)->reject();
        });
        f.click(QStringLiteral("btnBankStatement"));
    };
    readStatement();
    QCOMPARE(row(QStringLiteral("SELECT group_concat(AmountCents || ':' || coalesce(BankReference, "
                                "'-'), ' ') FROM (SELECT * FROM InvoicePayment WHERE InvoiceNo = "
                                "1002 ORDER BY PaymentID)")),
             QStringLiteral("35000:- 100000:DK5000400440116243:E-77"));
    QVERIFY2(state().endsWith(QStringLiteral("paid"))
                 && !state().contains(QStringLiteral("partly")),
             qPrintable(state()));

    // The statement read again records nothing twice.
    const QByteArray before = f.mdi.database.digest();
    readStatement();
    QCOMPARE(f.mdi.database.digest(), before);
    QCOMPARE(row(QStringLiteral("SELECT sum(AmountCents) FROM InvoicePayment")),
             QStringLiteral("135000"));
}

QTEST_MAIN(TestInvoicePaidByStatement)
#include "tst_invoicepaidbystatement.moc"
