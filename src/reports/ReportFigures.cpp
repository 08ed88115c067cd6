/*
 * Turns issued documents and payments into revenue and VAT figures and writes them as CSV.
 * RevenueReport cuts its period into months, quarters or years and books each item in the period
 * under its customer and step. VatReport groups documents by VAT kind and rate, and reverse-charge
 * ones also by the buyer's VAT ID. In both, add() comes first and finish() then sorts the rows.
 * Amounts stay whole minor units until they are written as text; csvRow() also serves the
 * receivables report.
 */
#include "reports/ReportFigures.h"

#include "data/Money.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

QString moneyField(qint64 cents, int minorDigits)
{
    return data::plainDecimalText(cents, minorDigits);
}

bool byDateAndNumber(const IssuedDocument &a, const IssuedDocument &b)
{
    return a.date != b.date ? a.date < b.date : a.number < b.number;
}

} // namespace

// Names the period as a year, quarter or month only when it covers exactly that; a range a day
// shorter or longer is written with both its dates.
QString ReportPeriod::text() const
{
    const QLocale locale;
    if (first.day() == 1 && first.month() == 1 && last == QDate(first.year(), 12, 31)) {
        return QString::number(first.year());
    }
    // Quarters start in months 1, 4, 7 and 10, those for which month - 1 divides by 3. From 1
    // April to 30 June, (4 - 1) / 3 + 1 gives Q2.
    if (first.day() == 1 && (first.month() - 1) % 3 == 0
        && last == first.addMonths(3).addDays(-1)) {
        return QCoreApplication::translate("ReportPeriod", "Q%1 %2")
            .arg((first.month() - 1) / 3 + 1)
            .arg(first.year());
    }
    if (first.day() == 1 && last == first.addMonths(1).addDays(-1)) {
        return QCoreApplication::translate("ReportPeriod", "%1 %2", "a month's name and its year")
            .arg(locale.monthName(first.month()))
            .arg(first.year());
    }
    return QCoreApplication::translate("ReportPeriod", "%1 to %2")
        .arg(locale.toString(first, QLocale::ShortFormat),
             locale.toString(last, QLocale::ShortFormat));
}

ReportPeriod ReportPeriod::month(int year, int month)
{
    const QDate first(year, month, 1);
    // The day before the next month's first is the last day at any length of month: 1 February
    // 2024 leads to 1 March and back to 29 February.
    return { first, first.addMonths(1).addDays(-1) };
}

ReportPeriod ReportPeriod::quarter(int year, int quarter)
{
    // Quarter 3 starts in month (3 - 1) * 3 + 1 = 7, and three months less a day later is 30
    // September.
    const QDate first(year, (quarter - 1) * 3 + 1, 1);
    return { first, first.addMonths(3).addDays(-1) };
}

ReportPeriod ReportPeriod::year(int year)
{
    return { QDate(year, 1, 1), QDate(year, 12, 31) };
}

// The category code counts only when no VAT is charged. Case and outer blanks are ignored, so "
// ae" is reverse charge; an empty or other code falls outside the scope.
VatKind vatKindOf(bool withVat, const QString &categoryCode)
{
    if (withVat) {
        return VatKind::Standard;
    }
    const QString code = categoryCode.trimmed().toUpper();
    if (code == QLatin1String("E")) {
        return VatKind::Exempt;
    }
    if (code == QLatin1String("AE")) {
        return VatKind::ReverseCharge;
    }
    return VatKind::OutsideScope;
}

QString vatKindName(VatKind kind)
{
    switch (kind) {
    case VatKind::Standard:
        return QCoreApplication::translate("VatReport", "Standard");
    case VatKind::Exempt:
        return QCoreApplication::translate("VatReport", "Exempt");
    case VatKind::ReverseCharge:
        return QCoreApplication::translate("VatReport", "Reverse charge");
    case VatKind::OutsideScope:
        return QCoreApplication::translate("VatReport", "Outside the scope of VAT");
    }
    return QString();
}

NetAndVat splitTotal(qint64 totalCents, double ratePercent)
{
    // Written as a negation so that NaN, which fails every comparison, is caught too. Without a
    // usable rate the whole total is net.
    if (!(ratePercent > 0) || !std::isfinite(ratePercent)) {
        return { totalCents, 0 };
    }
    // N + vat(N) grows by at least one with N, so at most one N makes the total; a total that
    // none makes (the sum jumps past it) keeps the nearest net below and the rest as VAT.
    const qint64 guess = std::llround(double(totalCents) * 100.0 / (100.0 + ratePercent));
    // Going down, the first net that fits is the largest. For 119 at 19% the guess is 100: 101
    // with its VAT is over 119, and 100 + 19 fits. VAT is returned as the remainder, so both parts
    // add up to the total.
    for (qint64 net = guess + 1; net >= guess - 2; --net) {
        const qint64 vat = data::vatAmount(net, ratePercent).value_or(0);
        if (net + vat <= totalCents) {
            return { net, totalCents - net };
        }
    }
    // Reached only when all four nets tried come out above the total; the parts still add up to
    // it.
    return { guess, totalCents - guess };
}

// --- Revenue ----------------------------------------------------------------------------------

RevenueReport::RevenueReport(const ReportPeriod &period, RevenueStep step)
    : m_period(period)
    , m_step(step)
{
    const int months = step == RevenueStep::Month ? 1 : step == RevenueStep::Quarter ? 3 : 12;
    // The first step begins on a calendar boundary, perhaps before the period: by quarters, a
    // period from 15 May starts at month (5 - 1) / 3 * 3 + 1 = 4, on 1 April. add() still refuses
    // days before 15 May.
    QDate start = period.first;
    if (step == RevenueStep::Quarter) {
        start = QDate(start.year(), (start.month() - 1) / 3 * 3 + 1, 1);
    } else if (step == RevenueStep::Year) {
        start = QDate(start.year(), 1, 1);
    } else {
        start = QDate(start.year(), start.month(), 1);
    }
    // An invalid date compares below valid ones and stays invalid under addMonths(), so without
    // the isValid() test the loop would not end.
    for (; start.isValid() && start <= period.last; start = start.addMonths(months)) {
        m_stepStarts.append(start);
    }
}

// Finds the first start later than the date and takes the step before it: with starts on 1
// January, 1 February and 1 March, 10 February gives step 1. A day before the first start gives
// -1. A day past the period still gives the last step, so callers have to check the period too.
int RevenueReport::stepOf(const QDate &date) const
{
    const auto after = std::upper_bound(m_stepStarts.cbegin(), m_stepStarts.cend(), date);
    return int(after - m_stepStarts.cbegin()) - 1;
}

// A step is named after its whole month, quarter or year, even where the period covers only part
// of it.
QString RevenueReport::stepText(int step) const
{
    const QDate start = m_stepStarts[step];
    switch (m_step) {
    case RevenueStep::Month:
        return tr("%1 %2", "a month's short name and its year")
            .arg(QLocale().monthName(start.month(), QLocale::ShortFormat))
            .arg(start.year());
    case RevenueStep::Quarter:
        return ReportPeriod::quarter(start.year(), (start.month() - 1) / 3 + 1).text();
    case RevenueStep::Year:
        return QString::number(start.year());
    }
    return QString();
}

// Finds or adds the customer. The reference points into m_customers and may dangle once another
// customer is appended, so use it before the next call.
RevenueReport::Customer &RevenueReport::customerFor(int number, const QString &name)
{
    int place = m_customerIndex.find(number, name);
    if (place < 0) {
        place = int(m_customers.size());
        m_customerIndex.insert(number, name, place);
        // Both lists get a nought for each step, so later code can index them by step without a
        // check.
        m_customers.append({ number, name, QList<qint64>(m_stepStarts.size(), 0), 0,
                             QList<qint64>(m_stepStarts.size(), 0), 0 });
    }
    return m_customers[place];
}

bool RevenueReport::isCustomer(int customer, int number, const QString &name) const
{
    return CustomerIndex::same(m_customers[customer].number, m_customers[customer].name, number,
                               name);
}

void RevenueReport::add(const IssuedDocument &document)
{
    const int step = stepOf(document.date);
    // Checked before customerFor(), so a document outside the period leaves no customer with an
    // empty row.
    if (!m_period.contains(document.date) || step < 0) {
        return;
    }
    Customer &customer = customerFor(document.customerNo, document.customer);
    // Customers are credited with the net amount; VAT and gross are kept only as sums for the
    // whole report.
    customer.cents[step] += document.netCents;
    customer.total += document.netCents;
    m_vat += document.vatCents;
    m_gross += document.totalCents;
    m_documents.append(document);
}

// A payment counts in the step of its own date, not its invoice's, so a customer who only paid in
// the period gets a row as well.
void RevenueReport::add(const ReceivedPayment &payment)
{
    const int step = stepOf(payment.date);
    if (!m_period.contains(payment.date) || step < 0) {
        return;
    }
    Customer &customer = customerFor(payment.customerNo, payment.customer);
    customer.paid[step] += payment.amountCents;
    customer.paidTotal += payment.amountCents;
    m_payments.append(payment);
}

void RevenueReport::finish()
{
    // The documents and payments are ordered when a customer's are asked for, not all of
    // them here: most are never listed.
    sortCustomers(m_customers, m_customerIndex);
}

qint64 RevenueReport::netCents(int customer, int step) const
{
    return m_customers[customer].cents[step];
}

qint64 RevenueReport::customerNetCents(int customer) const
{
    return m_customers[customer].total;
}

qint64 RevenueReport::stepNetCents(int step) const
{
    qint64 sum = 0;
    for (const Customer &customer : m_customers) {
        sum += customer.cents[step];
    }
    return sum;
}

// Adds the running total add() keeps for each customer, which spares going through the steps.
qint64 RevenueReport::totalNetCents() const
{
    qint64 sum = 0;
    for (const Customer &customer : m_customers) {
        sum += customer.total;
    }
    return sum;
}

qint64 RevenueReport::totalVatCents() const
{
    return m_vat;
}

qint64 RevenueReport::totalGrossCents() const
{
    return m_gross;
}

qint64 RevenueReport::paidCents(int customer, int step) const
{
    return m_customers[customer].paid[step];
}

qint64 RevenueReport::customerPaidCents(int customer) const
{
    return m_customers[customer].paidTotal;
}

qint64 RevenueReport::stepPaidCents(int step) const
{
    qint64 sum = 0;
    for (const Customer &customer : m_customers) {
        sum += customer.paid[step];
    }
    return sum;
}

qint64 RevenueReport::totalPaidCents() const
{
    qint64 sum = 0;
    for (const Customer &customer : m_customers) {
        sum += customer.paidTotal;
    }
    return sum;
}

// Returns copies, sorted here on each call because m_documents stays in the order of adding. The
// index is that of the sorted customers, so finish() comes first.
QList<IssuedDocument> RevenueReport::documentsOf(int customer) const
{
    QList<IssuedDocument> found;
    for (const IssuedDocument &document : m_documents) {
        if (isCustomer(customer, document.customerNo, document.customer)) {
            found.append(document);
        }
    }
    std::sort(found.begin(), found.end(), byDateAndNumber);
    return found;
}

QList<ReceivedPayment> RevenueReport::paymentsOf(int customer) const
{
    QList<ReceivedPayment> found;
    for (const ReceivedPayment &payment : m_payments) {
        if (isCustomer(customer, payment.customerNo, payment.customer)) {
            found.append(payment);
        }
    }
    // Payments of one day are ordered by invoice number; two for the same invoice on that day may
    // come in either order.
    std::sort(found.begin(), found.end(), [](const ReceivedPayment &a, const ReceivedPayment &b) {
        return a.date != b.date ? a.date < b.date : a.invoiceNo < b.invoiceNo;
    });
    return found;
}

// Each step makes two columns, so three months give 1 + 6 + 2 = 9. Header, customer rows and
// totals have to go through the steps in the same order. Invoiced figures are net of VAT, while
// paid ones are the amounts received, so the two need not match.
QByteArray RevenueReport::csv(int minorDigits) const
{
    QStringList header { tr("Customer") };
    for (int step = 0; step < steps(); ++step) {
        header.append(tr("%1 invoiced").arg(stepText(step)));
        header.append(tr("%1 paid").arg(stepText(step)));
    }
    header.append(tr("Total invoiced"));
    header.append(tr("Total paid"));
    QByteArray out = csvRow(header);
    for (int customer = 0; customer < customers(); ++customer) {
        QStringList row { customerName(customer) };
        for (int step = 0; step < steps(); ++step) {
            row.append(moneyField(netCents(customer, step), minorDigits));
            row.append(moneyField(paidCents(customer, step), minorDigits));
        }
        row.append(moneyField(customerNetCents(customer), minorDigits));
        row.append(moneyField(customerPaidCents(customer), minorDigits));
        out += csvRow(row);
    }
    QStringList totals { tr("Total") };
    for (int step = 0; step < steps(); ++step) {
        totals.append(moneyField(stepNetCents(step), minorDigits));
        totals.append(moneyField(stepPaidCents(step), minorDigits));
    }
    totals.append(moneyField(totalNetCents(), minorDigits));
    totals.append(moneyField(totalPaidCents(), minorDigits));
    out += csvRow(totals);
    return out;
}

// --- VAT --------------------------------------------------------------------------------------

void VatReport::add(const IssuedDocument &document)
{
    if (!m_period.contains(document.date)) {
        return;
    }
    m_documents.append(document);
    // Kind and rate together make a row, so exempt and reverse-charge sales stay apart even when
    // both have a rate of nought. The rate is a whole number of units, so comparing it is exact.
    const auto rate = std::find_if(m_rates.begin(), m_rates.end(), [&](const RateRow &row) {
        return row.kind == document.kind && row.rateUnits == document.rateUnits;
    });
    RateRow &row = rate != m_rates.end()
        ? *rate
        : m_rates.emplace_back(RateRow { document.kind, document.rateUnits, 0, 0, 0 });
    row.taxableCents += document.netCents;
    // The VAT of each document is added, not worked out from the summed net, which can round
    // differently: at 19%, two nets of 103 carry 20 each, 40 together, while 206 gives 39.
    row.vatCents += document.vatCents;
    ++row.documents;
    if (document.kind != VatKind::ReverseCharge) {
        return;
    }
    // Spelling is evened out so that "de 12 34" and "DE1234" share a row. Documents without a VAT
    // ID gather in one row with an empty ID.
    const QString vatId = document.buyerVatId.trimmed().toUpper().remove(QLatin1Char(' '));
    const auto sale
        = std::find_if(m_salesList.begin(), m_salesList.end(),
                       [&](const SalesListRow &listed) { return listed.vatId == vatId; });
    // Country and name come from the first document with this VAT ID; later ones only add to the
    // amount and the count.
    SalesListRow &listed = sale != m_salesList.end()
        ? *sale
        : m_salesList.emplace_back(
            SalesListRow { vatId, document.buyerCountry, document.customer, 0, 0 });
    listed.netCents += document.netCents;
    ++listed.documents;
}

// Rates are listed by kind in the enum's order, the highest rate first within a kind, and the
// sales list by VAT ID.
void VatReport::finish()
{
    std::sort(m_rates.begin(), m_rates.end(), [](const RateRow &a, const RateRow &b) {
        return a.kind != b.kind ? a.kind < b.kind : a.rateUnits > b.rateUnits;
    });
    std::sort(m_salesList.begin(), m_salesList.end(),
              [](const SalesListRow &a, const SalesListRow &b) { return a.vatId < b.vatId; });
}

qint64 VatReport::totalTaxableCents() const
{
    qint64 sum = 0;
    for (const RateRow &row : m_rates) {
        sum += row.taxableCents;
    }
    return sum;
}

qint64 VatReport::totalVatCents() const
{
    qint64 sum = 0;
    for (const RateRow &row : m_rates) {
        sum += row.vatCents;
    }
    return sum;
}

// Equals the taxable amount of the reverse-charge rows, since add() books the net of those
// documents in both lists.
qint64 VatReport::salesListCents() const
{
    qint64 sum = 0;
    for (const SalesListRow &row : m_salesList) {
        sum += row.netCents;
    }
    return sum;
}

// The rate is a whole number whose last data::RateDecimals digits are the decimals.
QString VatReport::rateText(qint64 rateUnits)
{
    return data::shortDecimalText(rateUnits, data::RateDecimals) + QLatin1Char('%');
}

QByteArray VatReport::csv(int minorDigits) const
{
    QByteArray out = csvRow(
        { tr("VAT treatment"), tr("Rate"), tr("Taxable amount"), tr("VAT"), tr("Documents") });
    for (const RateRow &row : m_rates) {
        out += csvRow({ vatKindName(row.kind), rateText(row.rateUnits),
                        moneyField(row.taxableCents, minorDigits),
                        moneyField(row.vatCents, minorDigits), QString::number(row.documents) });
    }
    // Each document kept is counted in exactly one rate row, so the size of the list is the sum of
    // that column.
    out += csvRow({ tr("Total"), QString(), moneyField(totalTaxableCents(), minorDigits),
                    moneyField(totalVatCents(), minorDigits),
                    QString::number(m_documents.size()) });
    // An empty line parts the two tables, which share one file but have headings of their own.
    out += "\r\n";
    out += csvRow({ tr("Customer VAT ID"), tr("Country"), tr("Customer"),
                    tr("Reverse-charge sales"), tr("Documents") });
    for (const SalesListRow &row : m_salesList) {
        out += csvRow({ row.vatId, row.country, row.customer, moneyField(row.netCents, minorDigits),
                        QString::number(row.documents) });
    }
    out += csvRow({ tr("Total"), QString(), QString(), moneyField(salesListCents(), minorDigits),
                    QString() });
    return out;
}

// Quotes a field only if it holds a comma, a quote or a line break. Searching the UTF-8 bytes is
// sound, as these characters never occur inside a longer sequence.
QByteArray csvField(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    if (bytes.contains(',') || bytes.contains('"') || bytes.contains('\n')
        || bytes.contains('\r')) {
        // Inner quotes are doubled before the outer ones go on, or those would be doubled too: 5"
        // pipe, steel becomes "5"" pipe, steel".
        bytes.replace("\"", "\"\"");
        bytes = '"' + bytes + '"';
    }
    return bytes;
}

// Each row brings its own line end, the last one too, so callers build a file by appending rows.
QByteArray csvRow(const QStringList &fields)
{
    QByteArray row;
    for (qsizetype index = 0; index < fields.size(); ++index) {
        if (index > 0) {
            row += ',';
        }
        row += csvField(fields[index]);
    }
    return row + "\r\n";
}
