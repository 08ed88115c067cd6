// An invoice sent by mail through the invoice window's Send...: printed, made into its
// Factur-X PDF by the real LibreOffice, the mail window addressed to the customer with the mail
// texts of the invoice's language, sent to a loopback SMTP server and read back with Python's
// email parser; the file read with SQL after each send. A customer of XRechnung or Peppol gets
// its e-invoice file beside the PDF.

#include "../office/FacturXChecks.h"
#include "InvoiceWindowFixture.h"
#include "ModalWindow.h"
#include "PrintedPdf.h"
#include "SmtpPeer.h"

#include "app/frmEmail.h"
#include "data/Money.h"
#include "invoicing/InvoiceListDialog.h"
#include "invoicing/InvoiceListModel.h"
#include "office/PdfConversion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

// The tests set the mail account and the data first and open the window after that. Where a dialog
// is expected, a handler for the next modal window is registered before it can appear, as the
// dialog would otherwise wait with nobody to answer it. What the mail window showed is checked
// afterwards, then the mail that arrived, then the database. Without LibreOffice the tests are
// skipped, not failed.
class TestInvoiceMail : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void invoiceIsSentWithItsPdf_data();
    void invoiceIsSentWithItsPdf();
    void customerOfXmlIsNotSentThePdfAlone();
    void reminderIsSentWithItsPdf_data();
    void reminderIsSentWithItsPdf();
};

namespace {

// What the mail window showed when it opened.
struct MailWindowSeen
{
    // The window is gone by the time the checks run, so its texts are copied. This flag tells a
    // window that never came from one with empty boxes.
    bool opened = false;
    QString to;
    QString subject;
    QString message;
    QString files;
};

} // namespace

// Qt Test runs this once before the first test, so the settings are already set apart when a test
// names its mail server.
void TestInvoiceMail::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    SmtpPeer::isolateSettings();
}

void TestInvoiceMail::invoiceIsSentWithItsPdf_data()
{
    QTest::addColumn<QString>("language");
    // Left empty, the texts of the file stand as they are; otherwise the statement adds a row to
    // InvoiceText before the window opens.
    QTest::addColumn<QString>("textsSql"); // the invoice texts arranged
    QTest::addColumn<bool>("send"); // Send in the mail window, or close it unsent
    QTest::addColumn<QString>("subject");
    // Only the start is compared, as a date follows it. A {total} in it is filled in by the test
    // itself, from 135000 cents, before the comparison.
    QTest::addColumn<QString>("messageStart");
    QTest::addColumn<QString>("format"); // the customer's e-invoice format
    // Empty means that the PDF goes alone; otherwise a second attachment is expected, and its root
    // tells UBL from CII.
    QTest::addColumn<QString>("xmlRoot"); // what the XML attached begins its root with

    QTest::newRow("English texts of a new file")
        << "ENG"
        << "" << true << "Invoice 1002"
        << "Dear customer,\n\nplease find attached our invoice 1002 of "
        << ""
        << "";
    // The placeholders in the stored texts are for the program to fill. The stored {total} names
    // no currency, yet the mail shows EUR after the amount, so the currency comes with the value.
    QTest::newRow("the invoice's own language")
        << "DAN"
        << "INSERT INTO InvoiceText (Language, Invoice, MailSubject, MailText) VALUES ('DAN', "
           "'FAKTURA', 'Faktura {number} fra {company}', 'Kære kunde,\nfaktura {number} på "
           "{total} forfalder {due}.')"
        << true << "Faktura 1002 fra Nordlys Software"
        << "Kære kunde,\nfaktura 1002 på {total} EUR forfalder "
        << ""
        << "";
    // The DEU row exists but leaves MailSubject and MailText unset, so the fallback has to look at
    // the texts and not just at whether the language has a row.
    QTest::newRow("a language without mail texts takes the English ones")
        << "DEU"
        << "INSERT INTO InvoiceText (Language, Invoice) VALUES ('DEU', 'RECHNUNG')" << true
        << "Invoice 1002"
        << "Dear customer,"
        << ""
        << "";
    QTest::newRow("closed unsent") << "ENG"
                                   << "" << false << "Invoice 1002"
                                   << "Dear customer,"
                                   << ""
                                   << "";
    // The PDF embeds CII whatever the customer takes; the file beside is in its own format.
    QTest::newRow("XRechnung in UBL beside the PDF") << "ENG"
                                                     << "" << true << "Invoice 1002"
                                                     << "Dear customer,"
                                                     << "XRECHNUNG-UBL"
                                                     << "<Invoice xmlns=";
    QTest::newRow("XRechnung in CII beside the PDF") << "ENG"
                                                     << "" << true << "Invoice 1002"
                                                     << "Dear customer,"
                                                     << "XRECHNUNG-CII"
                                                     << "<rsm:CrossIndustryInvoice";
    QTest::newRow("Peppol beside the PDF") << "ENG"
                                           << "" << true << "Invoice 1002"
                                           << "Dear customer,"
                                           << "PEPPOL-UBL"
                                           << "<Invoice xmlns=";
}

void TestInvoiceMail::invoiceIsSentWithItsPdf()
{
    QFETCH(QString, language);
    QFETCH(QString, textsSql);
    QFETCH(bool, send);
    QFETCH(QString, subject);
    QFETCH(QString, messageStart);
    QFETCH(QString, format);
    QFETCH(QString, xmlRoot);
    messageStart.replace(QStringLiteral("{total}"), data::moneyText(135000, 2));
    if (office::PdfConversion::converterProgram().isEmpty() || !facturxcheck::haveTools()) {
        QSKIP("LibreOffice makes the PDF copy; qpdf reads it.");
    }
    SmtpPeer peer;
    QVERIFY(peer.isRunning());
    peer.useSmtp();
    InvoiceWindowFixture f;
    f.mdi.database.installTemplates();
    // The Danish subject puts this company name in for {company}.
    f.exec(QStringLiteral("UPDATE User SET CompanyName = 'Nordlys Software', CompanyEMail = "
                          "'office@nordlys.example'"));
    f.exec(QStringLiteral("UPDATE Invoice SET Language = ? WHERE InvoiceNo = 1002"), { language });
    if (!textsSql.isEmpty()) {
        f.exec(textsSql);
    }
    // An empty format is stored as null, not as an empty text. Customer 2 is the buyer of invoice
    // 1002.
    f.exec(QStringLiteral("UPDATE Customer SET EInvoiceFormat = ? WHERE AutoLine = 2"),
           { format.isEmpty() ? QVariant() : QVariant(format) });
    QVERIFY(f.open());
    f.showInvoice(QStringLiteral("1002"));
    // Counted beforehand because the row closed unsent must leave the log as long as it was,
    // whatever it already held.
    const int loggedBefore = f.count(QStringLiteral("SELECT count(*) FROM MassMail"));

    MailWindowSeen seen;
    // Registered before the click, so that it is in place when the window opens. A failing QVERIFY
    // in here leaves only the lambda and the test goes on, hence the check of seen.opened after
    // the wait. The locals held by reference live until the test ends, longer than the handler is
    // needed.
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
            // Closing an unsent mail asks a question, so the Yes has to be ready before reject()
            // brings it up.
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
    // The same text is expected twice: in the window's label and, further down, in the
    // MailAttachments column of the log.
    const QString attachedNames = xmlRoot.isEmpty()
        ? QStringLiteral("Invoice 1002.pdf")
        : QStringLiteral("Invoice 1002.pdf; Invoice 1002.xml");
    QCOMPARE(seen.files, QStringLiteral("Files: ") + attachedNames);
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
    // The count is checked before first(), which must not be called on an empty list.
    QCOMPARE(arrived.size(), 1);
    const ArrivedMail &mail = arrived.first();
    QVERIFY2(mail.defects.isEmpty(), qPrintable(mail.defects.join(u',')));
    QCOMPARE(mail.envelopeTo, QStringList { "info@brot.example" });
    QCOMPARE(mail.subject, subject);
    QCOMPARE(mail.attachments.size(), xmlRoot.isEmpty() ? 1 : 2);
    QCOMPARE(mail.attachments[0].fileName, QStringLiteral("Invoice 1002.pdf"));
    QCOMPARE(mail.attachments[0].contentType, QStringLiteral("application/pdf"));
    // The PDF as the copy was made, carrying the e-invoice.
    QFile made(pdf);
    QVERIFY(made.open(QIODevice::ReadOnly));
    QCOMPARE(mail.attachments[0].content, made.readAll());
    QTemporaryDir folder;
    // The Factur-X checks read from a path, so the received bytes are written out; closing the
    // file flushes them before it is read.
    const QString received = folder.filePath(QStringLiteral("received.pdf"));
    QFile copy(received);
    QVERIFY(copy.open(QIODevice::WriteOnly));
    copy.write(mail.attachments[0].content);
    copy.close();
    // The embedded file may go by either of two names, so the default one is tried first and
    // xrechnung.xml after it. Its content is CII in both cases, also where the file beside the PDF
    // is UBL.
    QVERIFY(facturxcheck::attachment(received).contains("<rsm:CrossIndustryInvoice")
            || facturxcheck::attachment(received, QStringLiteral("xrechnung.xml"))
                   .contains("<rsm:CrossIndustryInvoice"));
    if (!xmlRoot.isEmpty()) {
        // The e-invoice beside, in the customer's format, as the print wrote it.
        const ArrivedAttachment &xml = mail.attachments[1];
        QCOMPARE(xml.fileName, QStringLiteral("Invoice 1002.xml"));
        QCOMPARE(xml.contentType, QStringLiteral("application/xml"));
        // completeBaseName() drops only the last ending: Invoice 1002.pdf gives Invoice 1002, and
        // the XML is looked for in the same folder.
        QFile beside(QFileInfo(pdf).dir().filePath(QFileInfo(pdf).completeBaseName()
                                                   + QStringLiteral(".xml")));
        QVERIFY(beside.open(QIODevice::ReadOnly));
        QCOMPARE(xml.content, beside.readAll());
        QVERIFY2(xml.content.contains(xmlRoot.toUtf8()), xml.content.left(300).constData());
        // Checked both ways: an XRechnung file must hold the word and a Peppol file must not,
        // which tells apart the two UBL formats that share a root.
        QCOMPARE(xml.content.contains("xrechnung"), format.startsWith(u"XRECHNUNG"));
    }

    // Marked sent on the day, and logged with the file's name.
    QCOMPARE(f.scalar(QStringLiteral("SELECT SentDate FROM IssuedInvoice WHERE InvoiceNo = 1002"))
                 .toString()
                 .left(10),
             QStringLiteral("2026-12-22"));
    // The highest rowid is the newest log row. A null in one of the three columns would make the
    // joined text null and fail the comparison.
    QCOMPARE(f.scalar(QStringLiteral("SELECT Mailregarding || '|' || MailTo || '|' || "
                                     "MailAttachments FROM MassMail ORDER BY rowid DESC LIMIT 1"))
                 .toString(),
             subject + QStringLiteral("|info@brot.example|") + attachedNames);
    QVERIFY2(f.mdi.services.lastStatus().contains(QStringLiteral("marked sent on 22.12.2026")),
             qPrintable(f.mdi.services.lastStatus()));
    QVERIFY2(f.control<QLabel>(QStringLiteral("lblState"))->text().contains(QStringLiteral("sent")),
             qPrintable(f.control<QLabel>(QStringLiteral("lblState"))->text()));
}

// The PDF copy itself succeeds; the mail is held back because the XML the customer takes is
// lacking. The test looks for each trace a sending would leave: a mail at the server and a sent
// date in the file, and finds a message to the user instead.
void TestInvoiceMail::customerOfXmlIsNotSentThePdfAlone()
{
    if (office::PdfConversion::converterProgram().isEmpty() || !facturxcheck::haveTools()) {
        QSKIP("LibreOffice makes the PDF copy; qpdf reads it.");
    }
    SmtpPeer peer;
    QVERIFY(peer.isRunning());
    peer.useSmtp();
    InvoiceWindowFixture f;
    f.mdi.database.installTemplates();
    // XRechnung wants the seller's contact, which the company lacks: no XML can be written.
    f.exec(QStringLiteral("UPDATE Customer SET EInvoiceFormat = 'XRECHNUNG-UBL' WHERE AutoLine = "
                          "2"));
    f.exec(QStringLiteral("UPDATE User SET CompanyContactName = NULL"));
    QVERIFY(f.open());
    f.showInvoice(QStringLiteral("1002"));
    // No mail window opens (one would wait here for a Send that never comes); the user is
    // told why instead.
    f.click(QStringLiteral("btnSend"));
    QVERIFY(!f.waitForPdfCopy().isEmpty());
    // last() needs at least one message, so the count comes first and a failure here ends the
    // test.
    QVERIFY(f.mdi.services.messages.size() >= 1);
    const QString why = f.mdi.services.messages.last().text;
    QVERIFY2(why.contains(QStringLiteral("Invoice 1002 was not sent"))
                 && why.contains(QStringLiteral("XRechnung 3.0 (UBL)")),
             qPrintable(why));
    QVERIFY(peer.arrived().isEmpty());
    QVERIFY(f.scalar(QStringLiteral("SELECT SentDate FROM IssuedInvoice WHERE InvoiceNo = 1002"))
                .isNull());
}

// The amount to pay is the invoice's 1975.00 plus the fee of 10.00 typed in the dialog, 1985.00.
// The dates are those of 1001 once the test has dated it 20 November 2026, with 14 days to pay.
void TestInvoiceMail::reminderIsSentWithItsPdf_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("textsSql"); // the invoice texts arranged
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("messageStart");
    QTest::addColumn<QString>("heading"); // of the letter in the PDF
    QTest::newRow("English texts of a new file")
        << "ENG"
        << ""
        << "Reminder: invoice 1001"
        << "Dear customer,\n\nour invoice 1001 of 20.11.2026, due on 04.12.2026, is still "
           "open. Please find attached our reminder; the amount to pay is 1,985.00 EUR."
        << "REMINDER";
    QTest::newRow("the invoice's own language")
        << "DAN"
        << "INSERT INTO InvoiceText (Language, Invoice, ReminderHeading1, ReminderMailSubject, "
           "ReminderMailText) VALUES ('DAN', 'FAKTURA', 'RYKKER', 'Rykker for faktura {number}', "
           "'Kære kunde,\nfaktura {number} forfaldt {due}; at betale {total}.')"
        << "Rykker for faktura 1001"
        << "Kære kunde,\nfaktura 1001 forfaldt 04.12.2026; at betale 1,985.00 EUR."
        << "RYKKER";
}

void TestInvoiceMail::reminderIsSentWithItsPdf()
{
    QFETCH(QString, language);
    QFETCH(QString, textsSql);
    QFETCH(QString, subject);
    QFETCH(QString, messageStart);
    QFETCH(QString, heading);
    // The Factur-X checks are not used here, so the converter alone decides whether the test can
    // run.
    if (office::PdfConversion::converterProgram().isEmpty()) {
        QSKIP("LibreOffice makes the PDF copy.");
    }
    SmtpPeer peer;
    QVERIFY(peer.isRunning());
    peer.useSmtp();
    InvoiceWindowFixture f;
    f.mdi.database.installTemplates();
    f.exec(QStringLiteral("UPDATE User SET CompanyEMail = 'office@nordlys.example'"));
    // Dated before the issue, which stores the due date. By the clock set below, the invoice is
    // then 47 days overdue.
    f.exec(QStringLiteral("UPDATE Invoice SET InvoiceDate = '2026-11-20', Language = ? WHERE "
                          "InvoiceNo = 1001"),
           { language });
    if (!textsSql.isEmpty()) {
        f.exec(textsSql);
    }
    f.mdi.services.clock = QDateTime(QDate(2027, 1, 20), QTime(9, 0));
    QVERIFY(f.open());
    f.showInvoice(QStringLiteral("1001"));
    // A draft does not count as overdue, so without the issue 1001 would not be in the list opened
    // next.
    f.click(QStringLiteral("btnIssue"));

    // Reminder... in the overdue list, sent by mail with a fee.
    f.click(QStringLiteral("btnOverdue"));
    InvoiceListDialog *list = f.window->invoiceList();
    QVERIFY(list);
    // Reminder is off until a row is chosen, and click() on a disabled button does nothing.
    list->view()->setCurrentIndex(list->filter().index(0, InvoiceListModel::Number));
    QCOMPARE(list->chosenNumber(), std::optional<int>(1001));
    // Answers the reminder dialog, which opens inside the click further down. It serves for one
    // window, so the mail window that follows gets a handler of its own. The fee typed as 10 is
    // stored as 1000 cents.
    onNextModal([](QWidget *window) {
        findControl<QLineEdit>(window, QStringLiteral("txtFee"))->setText(QStringLiteral("10"));
        findControl<QAbstractButton>(window, QStringLiteral("btnSendReminder"))->click();
    });
    list->findChild<QAbstractButton *>(QStringLiteral("btnReminder"))->click();
    // Recorded once the letter exists; the letter is not opened, its PDF goes by mail.
    QCOMPARE(f.scalar(QStringLiteral("SELECT InvoiceNo || '/' || Level || '/' || FeeCents FROM "
                                     "InvoiceReminder"))
                 .toString(),
             QStringLiteral("1001/1/1000"));
    QVERIFY(f.mdi.services.documents.isEmpty());
    MailWindowSeen seen;
    // Registering it now is early enough: the mail window opens only once the PDF copy is made,
    // while waitForPdfCopy() is waiting.
    onNextModal([&](QWidget *window) {
        auto *mail = qobject_cast<frmEmail *>(window);
        QVERIFY(mail);
        seen.opened = true;
        seen.to = mail->Text1(0)->toPlainText();
        seen.files = findControl<QLabel>(mail, QStringLiteral("lblAttachments"))->text();
        findControl<QAbstractButton>(mail, QStringLiteral("btnSend"))->click();
    });
    const QString pdf = f.waitForPdfCopy();
    QVERIFY2(!pdf.isEmpty(), qPrintable(f.mdi.services.lastStatus()));
    QVERIFY(seen.opened);
    QCOMPARE(seen.to, QStringLiteral("office@aarhusmarina.example"));
    QCOMPARE(seen.files, QStringLiteral("Files: Reminder 1001-1.pdf"));

    const QList<ArrivedMail> arrived = peer.arrived();
    QCOMPARE(arrived.size(), 1);
    const ArrivedMail &mail = arrived.first();
    QVERIFY2(mail.defects.isEmpty(), qPrintable(mail.defects.join(u',')));
    QCOMPARE(mail.envelopeTo, QStringList { "office@aarhusmarina.example" });
    QCOMPARE(mail.subject, subject);
    // Lines of a mail end in CR LF while the expected text has LF alone, so the CR is taken out
    // before the comparison.
    const QString body = QString(mail.body).remove(u'\r');
    QVERIFY2(body.startsWith(messageStart), qPrintable(body));
    QCOMPARE(mail.attachments.size(), 1);
    QCOMPARE(mail.attachments[0].fileName, QStringLiteral("Reminder 1001-1.pdf"));
    QCOMPARE(mail.attachments[0].contentType, QStringLiteral("application/pdf"));
    QTemporaryDir folder;
    const QString received = folder.filePath(QStringLiteral("received.pdf"));
    QFile copy(received);
    QVERIFY(copy.open(QIODevice::WriteOnly));
    copy.write(mail.attachments[0].content);
    copy.close();
    // The text is read from the PDF that arrived, so heading and total are checked in what the
    // customer receives and not in the file on disk.
    const QString printed = PrintedPdf(received).plainText();
    QVERIFY2(printed.contains(heading) && printed.contains(QStringLiteral("1,985.00 EUR")),
             qPrintable(printed));
    QCOMPARE(f.scalar(QStringLiteral("SELECT MailAttachments FROM MassMail ORDER BY rowid DESC "
                                     "LIMIT 1"))
                 .toString(),
             QStringLiteral("Reminder 1001-1.pdf"));
    QVERIFY2(f.mdi.services.lastStatus().contains(QStringLiteral("was sent by mail")),
             qPrintable(f.mdi.services.lastStatus()));
}

QTEST_MAIN(TestInvoiceMail)
#include "tst_invoicemail.moc"
