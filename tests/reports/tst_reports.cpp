#include "MdiFixture.h"
#include "PrintedPdf.h"
#include "SmtpPeer.h"

#include "app/PdfCopy.h"
#include "data/Database.h"
#include "data/Schema.h"
#include "reports/ReceivablesPage.h"
#include "reports/ReportStore.h"
#include "reports/RevenuePage.h"
#include "reports/UnbilledHoursPage.h"
#include "reports/VatPage.h"
#include "reports/frmReports.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsView>
#include <QImage>
#include <QProcess>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

// The reports' figures against invoices and credit notes arranged in the file: each figure as
// the documents printed it, by invoice date, a credit note counting against the period it was
// made in, drafts not at all; the window shows them and exports them as files that read back.
class TestReports : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void vatPerTreatmentAndRate_data();
    void vatPerTreatmentAndRate();
    void salesListPerVatId();
    void revenuePerCustomerAndStep();
    void receivablesByAge_data();
    void receivablesByAge();
    void unbilledHoursPerCustomerAndProject();
    void totalsAreTheSumsOfTheDocumentsShown();
    void sampleBusinessShowsEveryReport();
    void windowShowsAndExports();
    void newInvoiceOfUnbilledHours();
    void printedPage_data();
    void printedPage();

private:
    // The arranged file: customers, issued invoices and credit notes, a draft.
    static void arrange(const TempDatabase &database);
    // Hour rows on four projects, some billed, at 95.00 an hour, on the arranged file.
    static void arrangeHours(const TempDatabase &database);
};

namespace {

struct Arranged
{
    int number;
    const char *date;
    int customer;
    const char *nameOnInvoice;
    bool withVat;
    qint64 total;
    const char *category;
    int creditFor; // 0: an invoice
    const char *vatId;
    bool issued;
    int dueDays; // after the invoice date
};

struct ArrangedPayment
{
    int invoice;
    const char *date;
    qint64 cents;
};

// Customer 2 was "Old B GmbH" when invoice 8 was made and is "B GmbH" now.
const Arranged arranged[] = {
    { 1, "2026-02-10", 1, "A Consulting", true, 125000, "S", 0, "", true, 14 },
    // Issued at 25 %: a net of 999 makes 249.75 VAT, printed as 250; due 60 days before
    // 15 April.
    { 10, "2026-01-31", 1, "A Consulting", true, 1249, "S", 0, "", true, 14 },
    // A credit note for part of invoice 1 on the last day of the first quarter.
    { 4, "2026-03-31", 1, "A Consulting", true, 25000, "S", 1, "", true, 0 },
    // The first day of the second quarter, due on 15 April.
    { 2, "2026-04-01", 1, "A Consulting", true, 62500, "S", 0, "", true, 14 },
    { 5, "2026-03-31", 2, "B GmbH", false, 80000, "AE", 0, "DE123456789", true, 14 },
    { 8, "2026-01-20", 2, "Old B GmbH", false, 20000, "AE", 0, "de 123 456 789", true, 0 },
    { 6, "2026-01-05", 3, "C Verein", false, 30000, "E", 0, "", true, 0 },
    { 9, "2026-02-28", 3, "C Verein", false, 10000, "O", 0, "", true, 30 },
    // A draft counts for nothing.
    { 7, "2026-02-01", 1, "A Consulting", true, 99900, "S", 0, "", false, 14 },
    // The year before.
    { 3, "2025-12-31", 3, "C Verein", false, 5000, "E", 0, "", true, 0 },
};

// Invoice 1 paid in two parts in two quarters, invoice 3 of the year before paid in this one,
// invoice 5 paid whole, invoice 6 in part.
const ArrangedPayment arrangedPayments[] = {
    { 1, "2026-02-20", 50000 }, { 1, "2026-04-10", 25000 }, { 3, "2026-01-15", 5000 },
    { 5, "2026-04-02", 80000 }, { 6, "2026-02-01", 10000 },
};

ReportStore storeOf(const TempDatabase &database)
{
    return ReportStore(database.file());
}

} // namespace

void TestReports::arrange(const TempDatabase &database)
{
    database.exec(QStringLiteral("DELETE FROM Customer"));
    database.exec(QStringLiteral("DELETE FROM InvoiceLine"));
    database.exec(QStringLiteral("DELETE FROM Invoice"));
    database.exec(QStringLiteral("DELETE FROM IssuedInvoice"));
    database.exec(QStringLiteral("DELETE FROM InvoicePayment"));
    database.exec(QStringLiteral("INSERT INTO Customer (AutoLine, CustomerName) VALUES "
                                 "(1, 'A Consulting'), (2, 'B GmbH'), (3, 'C Verein')"));
    for (const Arranged &row : arranged) {
        database.exec(QStringLiteral("INSERT INTO Invoice (InvoiceNo, InvoiceDate, "
                                     "CustomerAutoLineNo, CustomerName, CalcVAT) VALUES "
                                     "(%1, '%2', %3, %4, %5)")
                          .arg(row.number)
                          .arg(QLatin1String(row.date))
                          .arg(row.customer)
                          .arg(TempDatabase::literal(QString::fromUtf8(row.nameOnInvoice)))
                          .arg(row.withVat ? 1 : 0));
        if (!row.issued) {
            continue;
        }
        database.exec(
            QStringLiteral("INSERT INTO IssuedInvoice (InvoiceNo, IssuedDate, DueDate, "
                           "TotalCents, VatRate, Currency, CreditFor, BuyerVatId, "
                           "BuyerCountryCode, VatCategory) VALUES "
                           "(%1, '%2', '%8', %3, 25, 'EUR', %4, %5, %6, '%7')")
                .arg(row.number)
                .arg(QLatin1String(row.date))
                .arg(row.total)
                .arg(row.creditFor ? QString::number(row.creditFor) : QStringLiteral("NULL"))
                .arg(TempDatabase::literal(QString::fromUtf8(row.vatId)),
                     row.customer == 2 ? QStringLiteral("'DE'") : QStringLiteral("'DK'"),
                     QLatin1String(row.category),
                     QDate::fromString(QLatin1String(row.date), Qt::ISODate)
                         .addDays(row.dueDays)
                         .toString(Qt::ISODate)));
    }
    for (const ArrangedPayment &payment : arrangedPayments) {
        database.exec(QStringLiteral("INSERT INTO InvoicePayment (InvoiceNo, PaymentDate, "
                                     "AmountCents, PaidBy) VALUES (%1, '%2', %3, 'bank')")
                          .arg(payment.invoice)
                          .arg(QLatin1String(payment.date))
                          .arg(payment.cents));
    }
}

void TestReports::arrangeHours(const TempDatabase &database)
{
    database.exec(QStringLiteral("DELETE FROM ProjectTime"));
    database.exec(QStringLiteral("DELETE FROM Licence"));
    database.exec(QStringLiteral("UPDATE User SET CompanyHourWage = 95, NextInvoiceNo = 11"));
    // Alpha's customer is that of the latest invoice with a line of it (invoice 10, not 8);
    // Beta's the one customer with licences of it; Gamma's licences are two customers', so
    // its customer is not known.
    database.exec(QStringLiteral(
        "INSERT INTO InvoiceLine (InvoiceNo, LineNo, \"Item ID\", \"Item Text\", "
        "\"Item Price\", LineCurrency, Quantity) VALUES "
        "(8, 1, 'Alpha', 'Hours', 380, 'EUR', 1), (10, 1, ' Alpha', 'Hours', 380, 'EUR', 1)"));
    database.exec(QStringLiteral("INSERT INTO Licence (ProjectID, AutoLineCustomer, CustomerName) "
                                 "VALUES ('Beta', 2, 'B GmbH'), ('Beta', 2, 'B GmbH'), "
                                 "('Gamma', 1, 'A Consulting'), ('Gamma', 3, 'C Verein')"));
    // Alpha: 60 minutes and twice 10 on 2 March make one line of 80 minutes, 126.67 (two
    // lines would make 126.66); the row billed on invoice 10's line 1 does not count, the
    // one marked with a line that is gone does. Beta: a row whose end cannot be read counts
    // as a row of no hours.
    database.exec(QStringLiteral(
        "INSERT INTO ProjectTime (ProjectID, Date, TimeFrom, TimeTo, DoneWhat, BilledInvoiceNo, "
        "BilledLineNo) VALUES "
        "('Alpha', '2026-03-02', '09:00', '10:00', 'Design', NULL, NULL), "
        "('Alpha', '2026-03-02', '10:00', '10:10', 'Call', NULL, NULL), "
        "('Alpha', '2026-03-02', '10:20', '10:30', 'Call', NULL, NULL), "
        "('Alpha', '2026-02-15', '08:00', '12:00', 'Billed', 10, 1), "
        "('Alpha', '2026-01-10', '13:00', '14:00', 'Line gone', 10, 9), "
        "('Beta', '2026-03-05', '08:00', '16:__', 'Unreadable', NULL, NULL), "
        "('Beta', '2026-03-06', '08:00', '09:30', 'Report', NULL, NULL), "
        "('Gamma', '2026-02-01', '10:00', '11:00', 'Meeting', NULL, NULL)"));
}

void TestReports::initTestCase()
{
    SmtpPeer::isolateSettings();
}

void TestReports::vatPerTreatmentAndRate_data()
{
    QTest::addColumn<int>("quarter");
    QTest::addColumn<QStringList>("rows"); // treatment/rate/taxable/VAT/documents
    // Q1: invoices 1 and 10 with VAT less credit note 4 (its 200.00 and 50.00); the
    // reverse-charge sales of both names of customer 2; exempt and outside the scope.
    QTest::newRow("Q1, credit note and last day")
        << 1
        << QStringList { "Standard/25%/80999/20250/3", "Exempt//30000/0/1",
                         "Reverse charge//100000/0/2", "Outside the scope of VAT//10000/0/1" };
    // The first day of the next quarter belongs to it.
    QTest::newRow("Q2, first day") << 2 << QStringList { "Standard/25%/50000/12500/1" };
    QTest::newRow("Q3, nothing") << 3 << QStringList {};
}

void TestReports::vatPerTreatmentAndRate()
{
    QFETCH(int, quarter);
    QFETCH(QStringList, rows);
    TempDatabase database;
    arrange(database);
    const VatReport report = storeOf(database).vat(ReportPeriod::quarter(2026, quarter));
    QStringList shown;
    qint64 taxable = 0;
    qint64 vat = 0;
    for (const VatReport::RateRow &row : report.rates()) {
        shown.append(
            QStringLiteral("%1/%2/%3/%4/%5")
                .arg(vatKindName(row.kind),
                     row.kind == VatKind::Standard ? VatReport::rateText(row.rateUnits) : QString())
                .arg(row.taxableCents)
                .arg(row.vatCents)
                .arg(row.documents));
        taxable += row.taxableCents;
        vat += row.vatCents;
    }
    QCOMPARE(shown, rows);
    QCOMPARE(report.totalTaxableCents(), taxable);
    QCOMPARE(report.totalVatCents(), vat);
    // The totals are those of the documents behind them, each as issued: net and VAT make
    // the printed total.
    qint64 documentsNet = 0;
    qint64 documentsVat = 0;
    for (const IssuedDocument &document : report.documents()) {
        QCOMPARE(document.netCents + document.vatCents, document.totalCents);
        documentsNet += document.netCents;
        documentsVat += document.vatCents;
    }
    QCOMPARE(documentsNet, taxable);
    QCOMPARE(documentsVat, vat);
}

void TestReports::salesListPerVatId()
{
    TempDatabase database;
    arrange(database);
    const VatReport report = storeOf(database).vat(ReportPeriod::quarter(2026, 1));
    // One VAT ID however it was typed, under the customer's name now.
    QCOMPARE(report.salesList().size(), 1);
    const VatReport::SalesListRow &row = report.salesList().constFirst();
    QCOMPARE(row.vatId, QStringLiteral("DE123456789"));
    QCOMPARE(row.country, QStringLiteral("DE"));
    QCOMPARE(row.customer, QStringLiteral("B GmbH"));
    QCOMPARE(row.netCents, 100000);
    QCOMPARE(row.documents, 2);
    QCOMPARE(report.salesListCents(), 100000);
    // A month holds only its own sales.
    const VatReport january = storeOf(database).vat(ReportPeriod::month(2026, 1));
    QCOMPARE(january.salesListCents(), 20000);
}

void TestReports::revenuePerCustomerAndStep()
{
    TempDatabase database;
    arrange(database);
    const RevenueReport report
        = storeOf(database).revenue(ReportPeriod::year(2026), RevenueStep::Quarter);
    QCOMPARE(report.steps(), 4);
    QStringList shown;
    for (int customer = 0; customer < report.customers(); ++customer) {
        QStringList row { report.customerName(customer) };
        for (int step = 0; step < report.steps(); ++step) {
            row.append(QString::number(report.netCents(customer, step)));
        }
        row.append(QString::number(report.customerNetCents(customer)));
        shown.append(row.join(QLatin1Char('/')));
    }
    // The renamed customer stands once, under the name it has now.
    QCOMPARE(shown,
             (QStringList { "A Consulting/80999/50000/0/0/130999", "B GmbH/100000/0/0/0/100000",
                            "C Verein/40000/0/0/0/40000" }));
    QCOMPARE(report.totalNetCents(), 270999);
    QCOMPARE(report.stepNetCents(0), 220999);
    // Paid by the day the money came, whatever the invoice's period: invoice 3 of 2025 counts
    // in the first quarter of 2026, invoice 1's two parts in two quarters.
    QStringList paid;
    for (int customer = 0; customer < report.customers(); ++customer) {
        QStringList row { report.customerName(customer) };
        for (int step = 0; step < report.steps(); ++step) {
            row.append(QString::number(report.paidCents(customer, step)));
        }
        row.append(QString::number(report.customerPaidCents(customer)));
        paid.append(row.join(QLatin1Char('/')));
    }
    QCOMPARE(paid,
             (QStringList { "A Consulting/50000/25000/0/0/75000", "B GmbH/0/80000/0/0/80000",
                            "C Verein/15000/0/0/0/15000" }));
    QCOMPARE(report.totalPaidCents(), 170000);
    QCOMPARE(report.stepPaidCents(1), 105000);

    // Per month, the credit note falls in March.
    const RevenueReport months
        = storeOf(database).revenue(ReportPeriod::year(2026), RevenueStep::Month);
    QCOMPARE(months.steps(), 12);
    QCOMPARE(months.netCents(0, 2), -20000);
    QCOMPARE(months.netCents(0, 0), 999);
}

void TestReports::receivablesByAge_data()
{
    QTest::addColumn<QDate>("asOf");
    // customer/not due/1-30/31-60/61-90/over 90/total, in cents
    QTest::addColumn<QStringList>("rows");
    // Invoice 2 falls due on the day itself, invoice 10 is 60 days past due; invoice 1 owes
    // what its credit note and two payments leave; invoice 5 is paid whole, invoice 6 in part.
    QTest::newRow("15 April") << QDate(2026, 4, 15)
                              << QStringList { "A Consulting/62500/0/26249/0/0/88749",
                                               "B GmbH/0/0/0/20000/0/20000",
                                               "C Verein/0/10000/0/0/20000/30000" };
    // A month before, the credit note, the later payments and the later invoices are not
    // there yet.
    QTest::newRow("15 March") << QDate(2026, 3, 15)
                              << QStringList { "A Consulting/0/76249/0/0/0/76249",
                                               "B GmbH/0/0/20000/0/0/20000",
                                               "C Verein/10000/0/0/20000/0/30000" };
    QTest::newRow("the year before")
        << QDate(2025, 12, 31) << QStringList { "C Verein/5000/0/0/0/0/5000" };
}

void TestReports::receivablesByAge()
{
    QFETCH(QDate, asOf);
    QFETCH(QStringList, rows);
    TempDatabase database;
    arrange(database);
    const ReceivablesReport report = storeOf(database).receivables(asOf);
    QStringList shown;
    for (int customer = 0; customer < report.customers(); ++customer) {
        QStringList row { report.customerName(customer) };
        for (int age = 0; age < AgeColumns; ++age) {
            row.append(QString::number(report.cents(customer, Age(age))));
        }
        row.append(QString::number(report.customerCents(customer)));
        shown.append(row.join(QLatin1Char('/')));
    }
    QCOMPARE(shown, rows);
}

void TestReports::unbilledHoursPerCustomerAndProject()
{
    TempDatabase database;
    arrange(database);
    arrangeHours(database);
    const UnbilledHoursReport report = storeOf(database).unbilledHours();
    QStringList shown;
    for (const UnbilledHours &row : report.rows()) {
        shown.append(QStringLiteral("%1/%2/%3/%4/%5/%6")
                         .arg(row.customerNo > 0 ? row.customer : QStringLiteral("?"), row.project)
                         .arg(row.minutes)
                         .arg(row.valueCents)
                         .arg(row.oldest.toString(Qt::ISODate))
                         .arg(row.rows));
    }
    QCOMPARE(shown,
             (QStringList { "A Consulting/Alpha/140/22167/2026-01-10/4",
                            "B GmbH/Beta/90/14250/2026-03-05/2", "?/Gamma/60/9500/2026-02-01/1" }));
    QCOMPARE(report.totalValueCents(), 45917);
    QCOMPARE(report.totalMinutes(), 290);
}

void TestReports::sampleBusinessShowsEveryReport()
{
    // The sample file the program makes: its drafts, and the earlier months' issued invoices,
    // payments and credit note.
    TempDatabase database(true);
    const QDate today(2026, 12, 22);
    {
        const auto file = data::Database::OpenDatabase(database.file());
        file->transaction([&] { data::insertDemoHistory(*file, today); });
    }
    const ReportStore store(database.file());
    const RevenueReport revenue = store.revenue(ReportPeriod::year(2026), RevenueStep::Quarter);
    QCOMPARE(revenue.customers(), 3);
    QCOMPARE(revenue.totalNetCents(), 493000);
    QCOMPARE(revenue.totalPaidCents(), 355000);
    const VatReport vat = store.vat(ReportPeriod::year(2026));
    QStringList rates;
    for (const VatReport::RateRow &row : vat.rates()) {
        rates.append(QStringLiteral("%1/%2/%3")
                         .arg(vatKindName(row.kind))
                         .arg(row.taxableCents)
                         .arg(row.vatCents));
    }
    QCOMPARE(rates,
             (QStringList { "Standard/290000/72500", "Reverse charge/128000/0",
                            "Outside the scope of VAT/75000/0" }));
    const ReceivablesReport receivables = store.receivables(today);
    QCOMPARE(receivables.totalCents(), 210500);
    QCOMPARE(receivables.ageCents(Age::UpTo90), 115000);
    const UnbilledHoursReport hours = store.unbilledHours();
    QCOMPARE(hours.rows().size(), 3);
    QCOMPARE(hours.rows().constFirst().customer, QStringLiteral("Aarhus Marina"));
    QCOMPARE(hours.rows().constFirst().valueCents, 180500);
}

void TestReports::totalsAreTheSumsOfTheDocumentsShown()
{
    TempDatabase database;
    arrange(database);
    const RevenueReport report
        = storeOf(database).revenue(ReportPeriod::year(2026), RevenueStep::Month);
    qint64 all = 0;
    for (int customer = 0; customer < report.customers(); ++customer) {
        qint64 sum = 0;
        for (const IssuedDocument &document : report.documentsOf(customer)) {
            QVERIFY(document.number != 7); // the draft
            sum += document.netCents;
        }
        QCOMPARE(report.customerNetCents(customer), sum);
        all += sum;
        qint64 paid = 0;
        for (const ReceivedPayment &payment : report.paymentsOf(customer)) {
            paid += payment.amountCents;
        }
        QCOMPARE(report.customerPaidCents(customer), paid);
    }
    QCOMPARE(report.totalNetCents(), all);

    // Each receivable figure is the sum of the open amounts of the invoices behind it, and each
    // open amount is the total less its credit notes and payments.
    const ReceivablesReport receivables = storeOf(database).receivables(QDate(2026, 4, 15));
    qint64 open = 0;
    for (int customer = 0; customer < receivables.customers(); ++customer) {
        for (int age = 0; age < AgeColumns; ++age) {
            qint64 sum = 0;
            for (const ReceivableInvoice &invoice : receivables.invoicesOf(customer, Age(age))) {
                QCOMPARE(invoice.openCents,
                         invoice.totalCents - invoice.creditedCents - invoice.paidCents);
                sum += invoice.openCents;
            }
            QCOMPARE(receivables.cents(customer, Age(age)), sum);
            open += sum;
        }
    }
    QCOMPARE(receivables.totalCents(), open);
}

void TestReports::windowShowsAndExports()
{
    MdiFixture fixture(false);
    arrange(fixture.database);
    fixture.services.clock = QDateTime(QDate(2026, 4, 15), QTime(9, 0));
    QVERIFY(fixture.load());
    auto *window = qobject_cast<frmReports *>(fixture.choose(2, 11));
    QVERIFY(window);
    QVERIFY(fixture.services.messages.isEmpty());

    // The revenue of the latest year with invoices, per month; a customer's bar lists its
    // invoices with their total.
    auto *revenue = window->revenuePage();
    auto *revenueTable = findControl<QTableWidget>(revenue, QStringLiteral("grdRevenue"));
    QCOMPARE(revenueTable->rowCount(), 4);
    QCOMPARE(revenueTable->item(0, 0)->text(), QStringLiteral("A Consulting"));
    auto *chart = findControl<QGraphicsView>(revenue, QStringLiteral("chtRevenue"));
    chart->resize(700, 400);
    QApplication::processEvents();
    QTest::mouseClick(chart->viewport(), Qt::LeftButton, {}, revenue->barCentre(1));
    auto *documents = findControl<QTableWidget>(revenue, QStringLiteral("grdDocuments"));
    QCOMPARE(documents->rowCount(), 3); // invoices 8 and 5, and the total
    QCOMPARE(documents->item(0, 0)->text(), QStringLiteral("8"));
    QCOMPARE(documents->item(1, 0)->text(), QStringLiteral("5"));
    QCOMPARE(documents->item(1, 6)->text(), QStringLiteral("800.00"));
    // The paid bar of C Verein lists, after its invoices of the year, the invoice of the year
    // before that was paid in this one.
    QTest::mouseClick(chart->viewport(), Qt::LeftButton, {},
                      revenue->barCentre(2, RevenuePage::Bar::Paid));
    QCOMPARE(documents->rowCount(), 4);
    QCOMPARE(documents->item(2, 0)->text(), QStringLiteral("3"));
    QVERIFY(!documents->item(2, 3));
    QCOMPARE(documents->item(3, 6)->text(), QStringLiteral("150.00"));

    QTemporaryDir folder;
    const QString csvFile = folder.filePath(QStringLiteral("revenue.csv"));
    QCOMPARE(window->exportTo(csvFile), QString());
    QFile csv(csvFile);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = csv.readAll().split('\n');
    QCOMPARE(lines.value(0).left(9), QByteArray("Customer,"));
    QCOMPARE(lines.value(0).left(41), QByteArray("Customer,Jan 2026 invoiced,Jan 2026 paid,"));
    QCOMPARE(lines.value(1),
             QByteArray("A Consulting,9.99,0.00,1000.00,500.00,-200.00,0.00,500.00,250.00,"
                        "0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,"
                        "0.00,0.00,1309.99,750.00\r"));
    QCOMPARE(lines.value(4).left(6), QByteArray("Total,"));
    QVERIFY(lines.value(4).endsWith(",2709.99,1700.00\r"));

    const QString pictureFile = folder.filePath(QStringLiteral("revenue.png"));
    QCOMPARE(window->exportTo(pictureFile), QString());
    QVERIFY(!QImage(pictureFile).isNull());
    const QString drawingFile = folder.filePath(QStringLiteral("revenue.svg"));
    QCOMPARE(window->exportTo(drawingFile), QString());
    QFile drawing(drawingFile);
    QVERIFY(drawing.open(QIODevice::ReadOnly));
    QVERIFY(drawing.readAll().contains("<svg"));
    QVERIFY(window->exportTo(folder.filePath(QStringLiteral("revenue.txt"))).contains(".csv"));

    // The VAT page shows the quarter before today's, whose VAT is declared now; its export
    // holds both tables.
    auto *tabs = findControl<QTabWidget>(window, QStringLiteral("tabReports"));
    tabs->setCurrentWidget(window->vatPage());
    auto *rates = findControl<QTableWidget>(window->vatPage(), QStringLiteral("grdRates"));
    QCOMPARE(rates->rowCount(), 5); // Q1 2026: four treatments and the total
    auto *sales = findControl<QTableWidget>(window->vatPage(), QStringLiteral("grdSalesList"));
    QCOMPARE(sales->item(0, 0)->text(), QStringLiteral("DE123456789"));
    auto *period = findControl<QComboBox>(window->vatPage(), QStringLiteral("cmbPeriod"));
    QCOMPARE(period->currentText(), QStringLiteral("Q1 2026"));
    period->setCurrentIndex(0); // Q2 2026, the latest
    QCOMPARE(rates->rowCount(), 2);
    const QString vatFile = folder.filePath(QStringLiteral("vat.csv"));
    QCOMPARE(window->exportTo(vatFile), QString());
    QFile vatCsv(vatFile);
    QVERIFY(vatCsv.open(QIODevice::ReadOnly));
    QCOMPARE(vatCsv.readAll(),
             QByteArray("VAT treatment,Rate,Taxable amount,VAT,Documents\r\n"
                        "Standard,25%,500.00,125.00,1\r\n"
                        "Total,,500.00,125.00,1\r\n\r\n"
                        "Customer VAT ID,Country,Customer,Reverse-charge sales,Documents\r\n"
                        "Total,,,0.00,\r\n"));
    QVERIFY(window->exportTo(folder.filePath(QStringLiteral("vat.png"))).contains(".csv"));

    // Receivables on today's date; a figure lists the invoices behind it, the oldest due
    // first, and their open amounts make it.
    tabs->setCurrentWidget(window->receivablesPage());
    auto *ages
        = findControl<QTableWidget>(window->receivablesPage(), QStringLiteral("grdReceivables"));
    QCOMPARE(ages->rowCount(), 4);
    QCOMPARE(ages->item(3, 6)->text(), QStringLiteral("1,387.49"));
    ages->setCurrentCell(0, 3); // A Consulting, 31-60 days
    auto *open
        = findControl<QTableWidget>(window->receivablesPage(), QStringLiteral("grdInvoices"));
    QCOMPARE(open->rowCount(), 3);
    QCOMPARE(open->item(0, 0)->text(), QStringLiteral("10"));
    QCOMPARE(open->item(0, 7)->text(), QStringLiteral("60"));
    QCOMPARE(open->item(1, 0)->text(), QStringLiteral("1"));
    QCOMPARE(open->item(1, 4)->text(), QStringLiteral("250.00"));
    QCOMPARE(open->item(2, 6)->text(), QStringLiteral("262.49"));
    const QString receivablesFile = folder.filePath(QStringLiteral("receivables.csv"));
    QCOMPARE(window->exportTo(receivablesFile), QString());
    QFile receivablesCsv(receivablesFile);
    QVERIFY(receivablesCsv.open(QIODevice::ReadOnly));
    QCOMPARE(receivablesCsv.readAll(),
             QByteArray("Customer,not due,1-30 days,31-60 days,61-90 days,over 90 days,Total\r\n"
                        "A Consulting,625.00,0.00,262.49,0.00,0.00,887.49\r\n"
                        "B GmbH,0.00,0.00,0.00,200.00,0.00,200.00\r\n"
                        "C Verein,0.00,100.00,0.00,0.00,200.00,300.00\r\n"
                        "Total,625.00,100.00,262.49,200.00,200.00,1387.49\r\n"));
}

void TestReports::newInvoiceOfUnbilledHours()
{
    MdiFixture fixture(false);
    arrange(fixture.database);
    arrangeHours(fixture.database);
    fixture.services.clock = QDateTime(QDate(2026, 4, 15), QTime(9, 0));
    QVERIFY(fixture.load());
    auto *window = qobject_cast<frmReports *>(fixture.choose(2, 11));
    QVERIFY(window);
    auto *tabs = findControl<QTabWidget>(window, QStringLiteral("tabReports"));
    tabs->setCurrentWidget(window->unbilledHoursPage());
    auto *hours = findControl<QTableWidget>(window, QStringLiteral("grdUnbilled"));
    auto *newInvoice = findControl<QAbstractButton>(window, QStringLiteral("btnNewInvoice"));
    QCOMPARE(hours->item(0, 3)->text(), QStringLiteral("221.67"));
    // A project whose customer is not known makes no invoice from here.
    hours->setCurrentCell(2, 0);
    QVERIFY(!newInvoice->isEnabled());
    hours->setCurrentCell(0, 0);
    QVERIFY(newInvoice->isEnabled());
    const int before
        = fixture.database.scalar(QStringLiteral("SELECT count(*) FROM Invoice")).toInt();
    newInvoice->click();
    QApplication::processEvents();

    // The invoice window shows a new invoice for the customer, with a line per day of its
    // unbilled hours worth what the report showed, and those hours are billed by them.
    QVERIFY(fixture.child());
    QCOMPARE(fixture.child()->objectName(), QStringLiteral("frmInvoice"));
    QVERIFY2(fixture.services.messages.isEmpty(),
             qPrintable(fixture.services.messages.value(0).text));
    QCOMPARE(fixture.database.scalar(QStringLiteral("SELECT count(*) FROM Invoice")).toInt(),
             before + 1);
    const int invoiceNo
        = fixture.database.scalar(QStringLiteral("SELECT max(InvoiceNo) FROM Invoice")).toInt();
    QCOMPARE(
        fixture.database
            .scalar(QStringLiteral("SELECT CustomerAutoLineNo FROM Invoice WHERE InvoiceNo = %1")
                        .arg(invoiceNo))
            .toInt(),
        1);
    QCOMPARE(fixture.database
                 .scalar(QStringLiteral("SELECT count(*) FROM InvoiceLine WHERE InvoiceNo = %1")
                             .arg(invoiceNo))
                 .toInt(),
             2);
    QCOMPARE(fixture.database
                 .scalar(QStringLiteral("SELECT round(sum(\"Item Price\" * Quantity) * 100) FROM "
                                        "InvoiceLine WHERE InvoiceNo = %1")
                             .arg(invoiceNo))
                 .toInt(),
             22167);
    QCOMPARE(fixture.database
                 .scalar(QStringLiteral("SELECT count(*) FROM ProjectTime WHERE BilledInvoiceNo "
                                        "= %1")
                             .arg(invoiceNo))
                 .toInt(),
             4);
    QVERIFY(fixture.services.lastStatus().contains(QString::number(invoiceNo)));

    // Back in the report, the customer's hours are gone; the others stay.
    auto *again = qobject_cast<frmReports *>(fixture.choose(2, 11));
    QVERIFY(again);
    const UnbilledHoursReport &report = again->unbilledHoursPage()->report();
    QCOMPARE(report.rows().size(), 2);
    QCOMPARE(report.rows().constFirst().project, QStringLiteral("Beta"));
}

void TestReports::printedPage_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("revenue") << 0
                             << QStringList { "Revenue", "Per month", "Mar 2026 600.00 0.00",
                                              "A Consulting 1,309.99 750.00",
                                              "Total 2,709.99 1,700.00" };
    QTest::newRow("VAT") << 1
                         << QStringList { "VAT", "Q1 2026", "Standard 25% 809.99 202.50 3",
                                          "DE123456789 DE B GmbH 1,000.00 2",
                                          "Total 2,209.99 202.50" };
    QTest::newRow("receivables") << 2
                                 << QStringList {
                                        "Open at the end of 15.04.2026",
                                        "A Consulting 625.00 0.00 262.49 0.00 0.00 887.49",
                                        "The open invoices behind the figures", "Total 1,387.49"
                                    };
    QTest::newRow("unbilled hours")
        << 3
        << QStringList { "Unbilled hours", "at 95.00 an hour",
                         "A Consulting Alpha 2.33 221.67 10.01.2026 4", "Total 4.83 459.17" };
}

void TestReports::printedPage()
{
    QFETCH(int, page);
    QFETCH(QStringList, texts);
    MdiFixture fixture(false);
    arrange(fixture.database);
    arrangeHours(fixture.database);
    fixture.database.exec(QStringLiteral("UPDATE User SET CompanyName = 'Fjeldsted Data ApS'"));
    fixture.services.clock = QDateTime(QDate(2026, 4, 15), QTime(9, 0));
    QVERIFY(fixture.load());
    auto *window = qobject_cast<frmReports *>(fixture.choose(2, 11));
    QVERIFY(window);
    findControl<QTabWidget>(window, QStringLiteral("tabReports"))->setCurrentIndex(page);
    const QString document = window->printShown();
    QVERIFY2(!document.isEmpty(), qPrintable(fixture.services.messages.value(0).text));
    QVERIFY(QFileInfo::exists(document));
    if (window->pdfCopy().isRunning()) {
        QSignalSpy done(&window->pdfCopy(), &PdfCopy::done);
        done.wait(180000);
    }
    const QString pdfFile = window->pdfCopy().lastPdf();
    const PrintedPdf pdf(pdfFile);
    QVERIFY2(pdf.isValid(), qPrintable(fixture.services.lastStatus()));
    QCOMPARE(pdf.pages().size(), 1);
    // Every page names the company, the day it was made and its number; the rows of the
    // tables read back, laid out as printed, as the figures the window shows.
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"),
                 { QStringLiteral("-layout"), pdfFile, QStringLiteral("-") });
    QVERIFY(reader.waitForFinished(60000));
    const QString text = QString::fromUtf8(reader.readAllStandardOutput()).simplified();
    for (const QString &expected :
         QStringList { "Fjeldsted Data ApS", "Made on 15.04.2026", "Page 1 of 1" } + texts) {
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in: ") + text));
    }
    QVERIFY(fixture.services.lastStatus().contains(QFileInfo(document).fileName()));
}

QTEST_MAIN(TestReports)
#include "tst_reports.moc"
