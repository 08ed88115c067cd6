// A printed invoice's PDF copy as a Factur-X invoice: made through the invoice window with
// the real LibreOffice, read back with qpdf, its embedded XML run through the EN 16931
// checks; and what the user is told when the copy cannot carry the e-invoice.

#include "../office/FacturXChecks.h"
#include "EInvoiceChecks.h"
#include "InvoiceWindowFixture.h"

#include "office/PdfConversion.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The e-invoice written beside a printed document.
QString xmlBeside(const QString &document)
{
    const QFileInfo written(document);
    return written.dir().filePath(written.completeBaseName() + QStringLiteral(".xml"));
}

bool openWithTemplates(InvoiceWindowFixture &fixture)
{
    fixture.mdi.database.installTemplates();
    return fixture.open();
}

bool canMakeCopies()
{
    return !office::PdfConversion::converterProgram().isEmpty() && facturxcheck::haveTools();
}

} // namespace

class TestFacturX : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void everyDemoInvoiceCarriesItsEInvoice();
    void invoiceFailingItsChecksGetsACopyWithout();
    void plainCopyKeepsTheEInvoiceBeside();
};

void TestFacturX::everyDemoInvoiceCarriesItsEInvoice()
{
    if (!canMakeCopies()) {
        QSKIP("LibreOffice makes the PDF copy; qpdf and pdffonts read it.");
    }
    InvoiceWindowFixture fixture;
    QVERIFY(openWithTemplates(fixture));
    // What whoever hears of a copy first (a mail attaching it, say) finds attached to it.
    QByteArray attachedWhenDone;
    connect(&fixture.window->pdfCopy(), &PdfCopy::done, this, [&](const QString &pdf) {
        attachedWhenDone = pdf.isEmpty() ? QByteArray() : facturxcheck::attachment(pdf);
        if (!pdf.isEmpty() && attachedWhenDone.isEmpty()) {
            attachedWhenDone = facturxcheck::attachment(pdf, QStringLiteral("xrechnung.xml"));
        }
    });
    // The German customer takes XRechnung in UBL: its PDF carries the invoice as XRechnung CII;
    // the Norwegian one takes Peppol, whose PDF carries EN 16931 CII; the Danish one CII alone.
    fixture.exec(QStringLiteral("UPDATE Customer SET EInvoiceFormat = 'XRECHNUNG-UBL' WHERE "
                                "AutoLine = 2"));
    QTemporaryDir extracted;
    const QStringList numbers = fixture.listed();
    QCOMPARE(numbers.size(), 4);
    for (const QString &number : numbers) {
        fixture.showInvoice(number);
        fixture.click(QStringLiteral("btnPrint"));
        const QString pdf = fixture.waitForPdfCopy();
        const QString status = fixture.mdi.services.lastStatus();
        QVERIFY2(!pdf.isEmpty(), qPrintable(number + QStringLiteral(": ") + status));
        QVERIFY2(status.startsWith(QStringLiteral("The PDF copy carries the e-invoice")),
                 qPrintable(status));
        // The XML beside is in the customer's format; the PDF carries CII, the same file for a
        // customer of CII, the same invoice in CII (XRechnung as xrechnung.xml) for one of UBL.
        const QString beside = xmlBeside(fixture.mdi.services.documents.last());
        const QByteArray xml = readAll(beside);
        QVERIFY(!xml.isEmpty());
        const EInvoiceFormat format = einvoicecheck::formatOf(beside);
        const office::FacturXLevel level = format.profile == EInvoiceProfile::XRechnung
            ? office::FacturXLevel::XRechnung
            : office::FacturXLevel::En16931;
        const QByteArray carried
            = facturxcheck::attachment(pdf, QString::fromLatin1(office::facturXFileNameOf(level)));
        QCOMPARE(attachedWhenDone, carried);
        if (format.syntax == EInvoiceSyntax::Cii) {
            QCOMPARE(carried, xml);
        }
        const QStringList failures = facturxcheck::failures(pdf, carried, level);
        QVERIFY2(failures.isEmpty(),
                 qPrintable(number + QStringLiteral(": ") + failures.join("; ")));
        // The invoice as a receiver takes it out of the PDF passes the schema and the rules,
        // and so does the XML beside.
        const QString taken = extracted.filePath(number + QStringLiteral(".xml"));
        QFile out(taken);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(carried);
        out.close();
        QCOMPARE(einvoicecheck::formatOf(taken).syntax, EInvoiceSyntax::Cii);
        const QString rules = einvoicecheck::failures(taken, einvoicecheck::formatOf(taken));
        QVERIFY2(rules.isEmpty(), qPrintable(number + QStringLiteral(": ") + rules));
        const QString besideRules = einvoicecheck::failures(beside, format);
        QVERIFY2(besideRules.isEmpty(), qPrintable(number + QStringLiteral(": ") + besideRules));
    }
    QVERIFY(fixture.messageTitles().isEmpty());
}

void TestFacturX::invoiceFailingItsChecksGetsACopyWithout()
{
    if (!canMakeCopies()) {
        QSKIP("LibreOffice makes the PDF copy; qpdf and pdffonts read it.");
    }
    InvoiceWindowFixture fixture;
    QVERIFY(openWithTemplates(fixture));
    fixture.showInvoice(QStringLiteral("1002"));
    // Without a delivery date or service period the invoice fails its checks.
    fixture.control<QLineEdit>(QStringLiteral("txtPeriodFrom"))->clear();
    fixture.click(QStringLiteral("btnPrint"));
    QVERIFY2(
        fixture.mdi.services.lastStatus().startsWith(QStringLiteral("No e-invoice was written")),
        qPrintable(fixture.mdi.services.lastStatus()));
    const QString pdf = fixture.waitForPdfCopy();
    QVERIFY(!pdf.isEmpty());
    const QString status = fixture.mdi.services.lastStatus();
    QVERIFY2(status.startsWith(
                 QStringLiteral("The PDF copy carries no e-invoice, as none was written: "))
                 && status.contains(QStringLiteral("no delivery date or service period")),
             qPrintable(status));
    QVERIFY(!QFile::exists(xmlBeside(fixture.mdi.services.documents.last())));
    QCOMPARE(facturxcheck::attachment(pdf), QByteArray());
    // The copy is PDF/A-3 all the same.
    const QMultiMap<QString, QString> xmp
        = facturxcheck::xmpValues(facturxcheck::metadata(facturxcheck::PdfObjects(pdf)));
    QCOMPARE(xmp.values(facturxcheck::pdfaIdKey("part")), QStringList { "3" });
}

void TestFacturX::plainCopyKeepsTheEInvoiceBeside()
{
    if (!canMakeCopies()) {
        QSKIP("LibreOffice makes the PDF copy; qpdf and pdffonts read it.");
    }
    // A LibreOffice that makes a plain PDF whatever it is asked for, as one before 7.4 does.
    QTemporaryDir folder;
    const QString wrapper = folder.filePath(QStringLiteral("soffice"));
    QFile script(wrapper);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write(
        QStringLiteral("#!/bin/bash\nargs=()\nfor a in \"$@\"; do\n"
                       "    [[ $a == pdf:writer_pdf_Export:* ]] && a=pdf:writer_pdf_Export\n"
                       "    args+=(\"$a\")\ndone\nexec '%1' \"${args[@]}\"\n")
            .arg(office::PdfConversion::converterProgram())
            .toUtf8());
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);

    InvoiceWindowFixture fixture;
    QVERIFY(openWithTemplates(fixture));
    fixture.showInvoice(QStringLiteral("1001"));
    qputenv("CODEWORK_LIBREOFFICE", wrapper.toLocal8Bit());
    fixture.click(QStringLiteral("btnPrint"));
    const QString pdf = fixture.waitForPdfCopy();
    qunsetenv("CODEWORK_LIBREOFFICE");
    QVERIFY(!pdf.isEmpty());
    const QString xml = xmlBeside(fixture.mdi.services.documents.last());
    const QString status = fixture.mdi.services.lastStatus();
    QVERIFY2(status.startsWith(QStringLiteral("The e-invoice cannot be embedded in "))
                 && status.contains(QStringLiteral("it is a plain PDF, not a PDF/A-3 file. The "
                                                   "e-invoice lies beside it at %1.")
                                        .arg(QDir::toNativeSeparators(xml))),
             qPrintable(status));
    QVERIFY(QFile::exists(xml));
    QCOMPARE(facturxcheck::attachment(pdf), QByteArray());
}

QTEST_MAIN(TestFacturX)
#include "tst_facturx.moc"
