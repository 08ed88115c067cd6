// An invoice sent by mail through the invoice window's Send...: printed, made into its
// Factur-X PDF by the real LibreOffice, the mail window addressed to the customer with the mail
// texts of the invoice's language, sent to a loopback SMTP server and read back with Python's
// email parser; the file read with SQL after each send.

#include "../office/FacturXChecks.h"
#include "InvoiceWindowFixture.h"
#include "ModalWindow.h"
#include "SmtpPeer.h"

#include "app/frmEmail.h"
#include "data/Money.h"
#include "office/PdfConversion.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

class TestInvoiceMail : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void invoiceIsSentWithItsPdf_data();
    void invoiceIsSentWithItsPdf();
};

namespace {

// What the mail window showed when it opened.
struct MailWindowSeen
{
    bool opened = false;
    QString to;
    QString subject;
    QString message;
    QString files;
};

} // namespace

void TestInvoiceMail::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    SmtpPeer::isolateSettings();
}

void TestInvoiceMail::invoiceIsSentWithItsPdf_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("textsSql"); // the invoice texts arranged
    QTest::addColumn<bool>("send"); // Send in the mail window, or close it unsent
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("messageStart");

    QTest::newRow("English texts of a new file")
        << "ENG"
        << "" << true << "Invoice 1002"
        << "Dear customer,\n\nplease find attached our invoice 1002 of ";
    QTest::newRow("the invoice's own language")
        << "DAN"
        << "INSERT INTO InvoiceText (Language, Invoice, MailSubject, MailText) VALUES ('DAN', "
           "'FAKTURA', 'Faktura {number} fra {company}', 'Kære kunde,\nfaktura {number} på "
           "{total} forfalder {due}.')"
        << true << "Faktura 1002 fra Nordlys Software"
        << "Kære kunde,\nfaktura 1002 på {total} EUR forfalder ";
    QTest::newRow("a language without mail texts takes the English ones")
        << "DEU"
        << "INSERT INTO InvoiceText (Language, Invoice) VALUES ('DEU', 'RECHNUNG')" << true
        << "Invoice 1002"
        << "Dear customer,";
    QTest::newRow("closed unsent") << "ENG"
                                   << "" << false << "Invoice 1002"
                                   << "Dear customer,";
}

void TestInvoiceMail::invoiceIsSentWithItsPdf()
{
    QFETCH(QString, language);
    QFETCH(QString, textsSql);
    QFETCH(bool, send);
    QFETCH(QString, subject);
    QFETCH(QString, messageStart);
    messageStart.replace(QStringLiteral("{total}"), data::moneyText(135000, 2));
    if (office::PdfConversion::converterProgram().isEmpty() || !facturxcheck::haveTools()) {
        QSKIP("LibreOffice makes the PDF copy; qpdf reads it.");
    }
    SmtpPeer peer;
    QVERIFY(peer.isRunning());
    peer.useSmtp();
    InvoiceWindowFixture f;
    f.mdi.database.installTemplates();
    f.exec(QStringLiteral("UPDATE User SET CompanyName = 'Nordlys Software', CompanyEMail = "
                          "'office@nordlys.example'"));
    f.exec(QStringLiteral("UPDATE Invoice SET Language = ? WHERE InvoiceNo = 1002"), { language });
    if (!textsSql.isEmpty()) {
        f.exec(textsSql);
    }
    QVERIFY(f.open());
    f.showInvoice(QStringLiteral("1002"));
    const int loggedBefore = f.count(QStringLiteral("SELECT count(*) FROM MassMail"));

    MailWindowSeen seen;
    onNextModal([&](QWidget *window) {
        auto *mail = qobject_cast<frmEmail *>(window);
        QVERIFY(mail);
        seen.opened = true;
        seen.to = mail->Text1(0)->toPlainText();
        seen.subject = mail->Text1(1)->toPlainText();
        seen.message = mail->RichText1()->toPlainText();
        seen.files = findControl<QLabel>(mail, QStringLiteral("lblAttachments"))->text();
        if (send) {
            findControl<QAbstractButton>(mail, QStringLiteral("btnSend"))->click();
        } else {
            f.mdi.services.answers = { QMessageBox::Yes };
            mail->reject();
        }
    });
    f.click(QStringLiteral("btnSend"));
    // The mail window opens once the PDF copy is made; Send was pressed in it meanwhile.
    const QString pdf = f.waitForPdfCopy();
    QVERIFY2(!pdf.isEmpty(), qPrintable(f.mdi.services.lastStatus()));
    QVERIFY(seen.opened);
    // Sending prints without handing the document to the word processor.
    QVERIFY(f.mdi.services.documents.isEmpty());
    QCOMPARE(seen.to, QStringLiteral("info@brot.example"));
    QCOMPARE(seen.subject, subject);
    QVERIFY2(seen.message.startsWith(messageStart), qPrintable(seen.message));
    QCOMPARE(seen.files, QStringLiteral("Files: Invoice 1002.pdf"));
    // Printed for the mail, the draft is issued whether or not the mail leaves.
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM IssuedInvoice WHERE InvoiceNo = 1002")),
             1);

    const QList<ArrivedMail> arrived = peer.arrived();
    if (!send) {
        QVERIFY(arrived.isEmpty());
        QVERIFY(f.scalar(QStringLiteral("SELECT SentDate FROM IssuedInvoice WHERE InvoiceNo = "
                                        "1002"))
                    .isNull());
        QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM MassMail")), loggedBefore);
        return;
    }
    QCOMPARE(arrived.size(), 1);
    const ArrivedMail &mail = arrived.first();
    QVERIFY2(mail.defects.isEmpty(), qPrintable(mail.defects.join(u',')));
    QCOMPARE(mail.envelopeTo, QStringList { "info@brot.example" });
    QCOMPARE(mail.subject, subject);
    QCOMPARE(mail.attachments.size(), 1);
    QCOMPARE(mail.attachments[0].fileName, QStringLiteral("Invoice 1002.pdf"));
    QCOMPARE(mail.attachments[0].contentType, QStringLiteral("application/pdf"));
    // The PDF as the copy was made, carrying the e-invoice.
    QFile made(pdf);
    QVERIFY(made.open(QIODevice::ReadOnly));
    QCOMPARE(mail.attachments[0].content, made.readAll());
    QTemporaryDir folder;
    const QString received = folder.filePath(QStringLiteral("received.pdf"));
    QFile copy(received);
    QVERIFY(copy.open(QIODevice::WriteOnly));
    copy.write(mail.attachments[0].content);
    copy.close();
    QVERIFY(facturxcheck::attachment(received).contains("<rsm:CrossIndustryInvoice"));

    // Marked sent on the day, and logged with the file's name.
    QCOMPARE(f.scalar(QStringLiteral("SELECT SentDate FROM IssuedInvoice WHERE InvoiceNo = 1002"))
                 .toString()
                 .left(10),
             QStringLiteral("2026-12-22"));
    QCOMPARE(f.scalar(QStringLiteral("SELECT Mailregarding || '|' || MailTo || '|' || "
                                     "MailAttachments FROM MassMail ORDER BY rowid DESC LIMIT 1"))
                 .toString(),
             subject + QStringLiteral("|info@brot.example|Invoice 1002.pdf"));
    QVERIFY2(f.mdi.services.lastStatus().contains(QStringLiteral("marked sent on 22.12.2026")),
             qPrintable(f.mdi.services.lastStatus()));
    QVERIFY2(f.control<QLabel>(QStringLiteral("lblState"))->text().contains(QStringLiteral("sent")),
             qPrintable(f.control<QLabel>(QStringLiteral("lblState"))->text()));
}

QTEST_MAIN(TestInvoiceMail)
#include "tst_invoicemail.moc"
