#include "EInvoiceChecks.h"
#include "MdiFixture.h"
#include "ModalWindow.h"
#include "PrintedPdf.h"
#include "SmtpPeer.h"

#include "app/PdfCopy.h"
#include "app/frmEmail.h"
#include "data/Database.h"
#include "invoicing/EInvoice.h"
#include "invoicing/InvoiceStore.h"
#include "invoicing/frmQuote.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>

// The quote window driven through its controls on the demo database, each step read back with
// SQL on the file.
class TestQuoteWindow : public QObject
{
    Q_OBJECT
private slots:
    void draftToAcceptedToTwoPartialInvoices();
    void printedQuoteReadsBack();
    void sentByMailWithItsPdf();
    void nothingTypedIsLost_data();
    void nothingTypedIsLost();
    void refusedValueKeepsWhatWasTyped();
};

namespace {

class QuoteWindowFixture
{
public:
    QuoteWindowFixture() { mdi.database.installTemplates(); }

    bool open()
    {
        if (!mdi.load()) {
            return false;
        }
        window = qobject_cast<frmQuote *>(mdi.choose(2, 12));
        return window != nullptr;
    }
    template<typename T = QWidget> T *control(const QString &name) const
    {
        return findControl<T>(window, name);
    }
    void click(const QString &name) const
    {
        auto *button = control<QAbstractButton>(name);
        QVERIFY2(button, qPrintable(name));
        QVERIFY2(button->isEnabled(), qPrintable(name));
        button->click();
    }
    QVariant scalar(const QString &sql) const { return mdi.database.scalar(sql); }
    int count(const QString &sql) const { return scalar(sql).toInt(); }
    QTableWidget *grid() const { return control<QTableWidget>(QStringLiteral("grdLines")); }
    void chooseCustomer(const QString &name) const
    {
        auto *box = control<QComboBox>(QStringLiteral("cboCustomer"));
        const int index = box->findText(name);
        QVERIFY2(index >= 0, qPrintable(name));
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    // Types the cells of a line into the grid's last (blank) row, as its editor writes them.
    void typeLine(const QStringList &cells) const
    {
        const int row = grid()->rowCount() - 1;
        for (int column = 0; column < cells.size(); ++column) {
            grid()->item(row, column)->setText(cells[column]);
        }
    }
    QString lastMessage() const
    {
        return mdi.services.messages.isEmpty() ? QString() : mdi.services.messages.constLast().text;
    }
    QString waitForPdfCopy() const
    {
        PdfCopy &copy = window->pdfCopy();
        if (copy.isRunning()) {
            QSignalSpy done(&copy, &PdfCopy::done);
            done.wait(180000);
        }
        return copy.lastPdf();
    }
    // Makes a new quote for the customer with the lines and saves it; its number.
    QString newQuote(const QString &customer, const QList<QStringList> &lines) const
    {
        click(QStringLiteral("btnNew"));
        chooseCustomer(customer);
        for (const QStringList &line : lines) {
            typeLine(line);
        }
        click(QStringLiteral("btnSave"));
        return window->shownQuote().number;
    }

    MdiFixture mdi;
    frmQuote *window = nullptr;
};

const QList<QStringList> threeLines = { { "DEV", "Booking module", "1000", "1" },
                                        { "SUP", "Training day", "250", "2" },
                                        { "DOC", "Manual", "120", "0.5" } };

bool officeAvailable()
{
    return !QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

} // namespace

void TestQuoteWindow::draftToAcceptedToTwoPartialInvoices()
{
    QuoteWindowFixture f;
    QVERIFY(f.open());
    const QString year = QString::number(f.mdi.services.today().year());
    const QString number = f.newQuote(QStringLiteral("Aarhus Marina"), threeLines);
    // The demo quote holds the first number of the year.
    QCOMPARE(number, QStringLiteral("Q-%1-0002").arg(year));
    const QString where = QStringLiteral(" FROM Quote WHERE QuoteNo = '%1'").arg(number);
    const QString id = f.scalar(QStringLiteral("SELECT QuoteID") + where).toString();
    QCOMPARE(f.scalar(QStringLiteral("SELECT State || '|' || CustomerName") + where).toString(),
             QStringLiteral("draft|Aarhus Marina"));
    QCOMPARE(f.scalar(QStringLiteral("SELECT group_concat(ItemId || ':' || ItemPrice || 'x' || "
                                     "Quantity, ',') FROM (SELECT * FROM QuoteLine WHERE QuoteID "
                                     "= %1 ORDER BY LineNo)")
                          .arg(id))
                 .toString(),
             QStringLiteral("DEV:1000x1.0,SUP:250x2.0,DOC:120x0.5"));
    QVERIFY2(
        f.control<QLabel>(QStringLiteral("lblTotal"))->text().contains(QStringLiteral("1,560.00")),
        qPrintable(f.control<QLabel>(QStringLiteral("lblTotal"))->text()));

    // Accepted with the customer's order number, which the invoices carry then.
    f.control<QLineEdit>(QStringLiteral("txtOrderReference"))->setText(QStringLiteral("PO-4711"));
    f.click(QStringLiteral("btnAccept"));
    QCOMPARE(f.scalar(QStringLiteral("SELECT State || '|' || OrderReference || '|' || "
                                     "substr(AnsweredDate, 1, 10)")
                      + where)
                 .toString(),
             QStringLiteral("accepted|PO-4711|") + f.mdi.services.today().toString(Qt::ISODate));

    // The first invoice bills the first two lines.
    const int nextInvoice = f.count(QStringLiteral("SELECT NextInvoiceNo FROM User"));
    onNextModal([](QWidget *dialog) {
        auto *lines = findControl<QListWidget>(dialog, QStringLiteral("lstLines"));
        QVERIFY(lines);
        QCOMPARE(lines->count(), 3);
        lines->item(2)->setCheckState(Qt::Unchecked);
        findControl<QAbstractButton>(dialog, QStringLiteral("btnMakeInvoice"))->click();
    });
    f.click(QStringLiteral("btnInvoiceFromQuote"));
    const auto invoicedLines = [&] {
        return f
            .scalar(QStringLiteral("SELECT group_concat(LineNo || '>' || ifnull(InvoiceNo, "
                                   "'-'), ',') FROM (SELECT * FROM QuoteLine WHERE QuoteID = "
                                   "%1 ORDER BY LineNo)")
                        .arg(id))
            .toString();
    };
    QCOMPARE(invoicedLines(), QStringLiteral("1>%1,2>%1,3>-").arg(nextInvoice));
    QCOMPARE(f.scalar(QStringLiteral("SELECT group_concat(\"Item ID\", ',') FROM (SELECT * FROM "
                                     "InvoiceLine WHERE InvoiceNo = %1 ORDER BY LineNo)")
                          .arg(nextInvoice))
                 .toString(),
             QStringLiteral("DEV,SUP"));
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM IssuedInvoice WHERE InvoiceNo = %1")
                         .arg(nextInvoice)),
             0); // a draft

    // The second bills the rest; the dialog offers only what is left.
    onNextModal([](QWidget *dialog) {
        auto *lines = findControl<QListWidget>(dialog, QStringLiteral("lstLines"));
        QVERIFY(!(lines->item(0)->flags() & Qt::ItemIsEnabled));
        QVERIFY(lines->item(2)->flags() & Qt::ItemIsEnabled);
        findControl<QAbstractButton>(dialog, QStringLiteral("btnMakeInvoice"))->click();
    });
    f.click(QStringLiteral("btnInvoiceFromQuote"));
    QCOMPARE(invoicedLines(),
             QStringLiteral("1>%1,2>%1,3>%2").arg(nextInvoice).arg(nextInvoice + 1));
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM Invoice WHERE InvoiceNo = %1 AND "
                                    "CustomerName = 'Aarhus Marina'")
                         .arg(nextInvoice + 1)),
             1);
    QVERIFY2(f.control<QLabel>(QStringLiteral("lblState"))
                 ->text()
                 .contains(QStringLiteral("%1, %2").arg(nextInvoice).arg(nextInvoice + 1)),
             qPrintable(f.control<QLabel>(QStringLiteral("lblState"))->text()));

    // Invoiced in full, the quote is refused a third invoice, the invoices named.
    const int invoices = f.count(QStringLiteral("SELECT count(*) FROM Invoice"));
    f.click(QStringLiteral("btnInvoiceFromQuote"));
    QVERIFY2(
        f.lastMessage().contains(QStringLiteral("%1, %2").arg(nextInvoice).arg(nextInvoice + 1)),
        qPrintable(f.lastMessage()));
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM Invoice")), invoices);

    // Each invoice's e-invoice names the customer's order (BT-13) in CII and UBL and passes the
    // official rules.
    InvoiceStore store(f.mdi.database.file());
    for (const int invoiceNo : { nextInvoice, nextInvoice + 1 }) {
        const QVariant row = f.scalar(
            QStringLiteral("SELECT rowid FROM Invoice WHERE InvoiceNo = %1").arg(invoiceNo));
        const Invoice invoice = store.load(row.toLongLong(), InvoiceStore::Lines::With);
        store.keepServicePeriod(invoiceNo,
                                { QStringLiteral("01.12.2026"), QStringLiteral("15.12.2026") });
        const Invoice withPeriod = store.load(row.toLongLong(), InvoiceStore::Lines::With);
        const InvoicePrintInput input = store.printInput(withPeriod);
        EInvoiceExtras extras = store.eInvoiceExtras(input, invoice.customerNo);
        QCOMPARE(extras.orderReference, QStringLiteral("PO-4711"));
        QTemporaryDir folder;
        for (const EInvoiceSyntax syntax : { EInvoiceSyntax::Cii, EInvoiceSyntax::Ubl }) {
            const EInvoice written = eInvoiceOf(input, computeAmounts(input), extras);
            const QString path
                = folder.filePath(QStringLiteral("%1-%2.xml").arg(invoiceNo).arg(int(syntax)));
            QCOMPARE(writeEInvoice(written, syntax, path), QString());
            QFile xml(path);
            QVERIFY(xml.open(QIODevice::ReadOnly));
            const QByteArray text = xml.readAll();
            QVERIFY(syntax == EInvoiceSyntax::Cii
                        ? text.contains("<ram:BuyerOrderReferencedDocument>")
                            && text.contains("<ram:IssuerAssignedID>PO-4711</ram:IssuerAssignedID>")
                        : text.contains("<cac:OrderReference>")
                            && text.contains("<cbc:ID>PO-4711</cbc:ID>"));
            EInvoiceFormat format;
            format.syntax = syntax;
            QCOMPARE(einvoicecheck::failures(path, format), QString());
        }
    }
}

void TestQuoteWindow::printedQuoteReadsBack()
{
    if (!officeAvailable()) {
        QSKIP("LibreOffice makes the PDF copy; pdftotext reads it.");
    }
    QuoteWindowFixture f;
    QVERIFY(f.open());
    const QString number = f.newQuote(QStringLiteral("Aarhus Marina"), threeLines);
    f.control<QLineEdit>(QStringLiteral("txtValidUntil"))->setText(QStringLiteral("31.01.2027"));
    f.click(QStringLiteral("btnPrint"));
    const QString pdf = f.waitForPdfCopy();
    QVERIFY2(!pdf.isEmpty(), qPrintable(f.mdi.services.lastStatus()));
    QCOMPARE(f.mdi.services.documents.size(), 1);
    QVERIFY(QFileInfo(pdf).fileName() == QStringLiteral("Quote %1.pdf").arg(number));
    const PrintedPdf printed(pdf);
    QVERIFY(printed.isValid());
    const QString text = printed.plainText();
    for (const QString &expected :
         { QStringLiteral("QUOTE"), QStringLiteral("Quote No."), number,
           QStringLiteral("Aarhus Marina"), QStringLiteral("Valid until"),
           QStringLiteral("31.01.2027"), QStringLiteral("Booking module"),
           QStringLiteral("1,000.00"), QStringLiteral("500.00"), QStringLiteral("60.00"),
           QStringLiteral("Sum"), QStringLiteral("1,560.00"), QStringLiteral("390.00"),
           QStringLiteral("1,950.00"), QStringLiteral("Acceptance"),
           QStringLiteral("We accept quote %1").arg(number),
           QStringLiteral("Signature and name") }) {
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in\n") + text));
    }
    // A quote asks for no money: no giro form, no account, no payment code.
    for (const QString &absent : { QStringLiteral("INVOICE"), QStringLiteral("IBAN"),
                                   QStringLiteral("Due date"), QStringLiteral("Amount to pay") }) {
        QVERIFY2(!text.contains(absent), qPrintable(absent));
    }
}

void TestQuoteWindow::sentByMailWithItsPdf()
{
    if (!officeAvailable()) {
        QSKIP("LibreOffice makes the PDF copy.");
    }
    SmtpPeer peer;
    QVERIFY(peer.isRunning());
    peer.useSmtp();
    QuoteWindowFixture f;
    f.mdi.database.exec(QStringLiteral("UPDATE User SET CompanyName = 'Nordlys Software', "
                                       "CompanyEMail = 'office@nordlys.example'"));
    QVERIFY(f.open());
    const QString number = f.newQuote(QStringLiteral("Aarhus Marina"), threeLines);
    QString subject;
    QString message;
    onNextModal([&](QWidget *window) {
        auto *mail = qobject_cast<frmEmail *>(window);
        QVERIFY(mail);
        subject = mail->Text1(1)->toPlainText();
        message = mail->RichText1()->toPlainText();
        findControl<QAbstractButton>(mail, QStringLiteral("btnSend"))->click();
    });
    f.click(QStringLiteral("btnSend"));
    QVERIFY(!f.waitForPdfCopy().isEmpty());
    QCOMPARE(subject, QStringLiteral("Quote %1").arg(number));
    QVERIFY2(message.contains(QStringLiteral("1,950.00 EUR")), qPrintable(message));
    const QList<ArrivedMail> arrived = peer.arrived();
    QCOMPARE(arrived.size(), 1);
    QCOMPARE(arrived.first().envelopeTo, QStringList { "office@aarhusmarina.example" });
    QCOMPARE(arrived.first().attachments.size(), 1);
    QCOMPARE(arrived.first().attachments[0].fileName, QStringLiteral("Quote %1.pdf").arg(number));
    QCOMPARE(f.scalar(QStringLiteral("SELECT State || '|' || substr(SentDate, 1, 10) FROM Quote "
                                     "WHERE QuoteNo = '%1'")
                          .arg(number))
                 .toString(),
             QStringLiteral("sent|") + f.mdi.services.today().toString(Qt::ISODate));
    // Sent, the quote is read-only.
    QVERIFY(f.control<QLineEdit>(QStringLiteral("txtValidUntil"))->isReadOnly());
    QVERIFY(!f.control<QAbstractButton>(QStringLiteral("btnSave"))->isEnabled());
}

void TestQuoteWindow::nothingTypedIsLost_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("another quote in the list") << "list";
    QTest::newRow("New") << "new";
    QTest::newRow("closing the window") << "close";
    QTest::newRow("another window") << "navigation";
}

void TestQuoteWindow::nothingTypedIsLost()
{
    QFETCH(QString, way);
    QuoteWindowFixture f;
    QVERIFY(f.open());
    // A new quote with its customer and a line, never saved, and a line added to the demo draft.
    f.click(QStringLiteral("btnNew"));
    f.chooseCustomer(QStringLiteral("Fjord Sailing Club"));
    f.typeLine({ "HB-UPD", "Update service", "180", "1" });
    if (way == QLatin1String("list")) {
        auto *list = f.control<QListWidget>(QStringLiteral("lstQuotes"));
        list->setCurrentRow(0);
    } else if (way == QLatin1String("new")) {
        f.click(QStringLiteral("btnNew"));
    } else if (way == QLatin1String("close")) {
        f.click(QStringLiteral("btnClose"));
        QCoreApplication::processEvents();
    } else {
        f.mdi.choose(2, 6);
    }
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM Quote q JOIN QuoteLine l ON l.QuoteID "
                                    "= q.QuoteID WHERE q.CustomerName = 'Fjord Sailing Club' AND "
                                    "l.ItemId = 'HB-UPD' AND l.ItemPrice = 180")),
             1);
}

void TestQuoteWindow::refusedValueKeepsWhatWasTyped()
{
    QuoteWindowFixture f;
    QVERIFY(f.open());
    const QString number = f.newQuote(QStringLiteral("Aarhus Marina"), threeLines);
    const QByteArray before = f.mdi.database.digest();
    auto *valid = f.control<QLineEdit>(QStringLiteral("txtValidUntil"));
    valid->setText(QStringLiteral("31.02.2027"));
    f.typeLine({ "EXTRA", "More work", "10", "3" });
    auto *list = f.control<QListWidget>(QStringLiteral("lstQuotes"));
    list->setCurrentRow(0); // the demo quote
    // Refused: the quote stays shown as typed, the box named and focused, nothing written.
    QCOMPARE(f.window->shownQuote().number, number);
    QCOMPARE(valid->text(), QStringLiteral("31.02.2027"));
    QVERIFY2(f.lastMessage().contains(QStringLiteral("Valid Until")), qPrintable(f.lastMessage()));
    QCOMPARE(f.mdi.database.digest(), before);
    QCOMPARE(f.grid()->item(3, frmQuote::ItemId)->text(), QStringLiteral("EXTRA"));
    // Mended, it is written on the next way out.
    valid->setText(QStringLiteral("28.02.2027"));
    list->setCurrentRow(0);
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM QuoteLine l JOIN Quote q ON q.QuoteID = "
                                    "l.QuoteID WHERE q.QuoteNo = '%1'")
                         .arg(number)),
             4);
}

QTEST_MAIN(TestQuoteWindow)
#include "tst_quotewindow.moc"
