/*
 * Gathers unbilled hour rows into one entry per project and prices them. add() fills m_rows and,
 * at the same index, the minutes per day; finish() turns those minutes into money, drops the
 * helper containers and sorts. The totals, rowsForInvoice() and csv() then read the finished rows,
 * so they belong after finish().
 */
#include "reports/UnbilledHoursReport.h"

#include "data/DateText.h"
#include "data/Money.h"
#include "reports/ReportFigures.h"

#include <algorithm>
#include <cmath>

namespace {

// Rounds to hundredths of an hour: 90 minutes become 150 hundredths, 100 minutes become 167.
QString hoursText(int minutes)
{
    return data::plainDecimalText(std::llround(minutes * 100.0 / 60.0), 2);
}

} // namespace

void UnbilledHoursReport::add(const QString &project, int customerNo, const QString &customer,
                              const QDate &date, std::optional<int> minutes)
{
    // The project alone is the key, so an entry keeps the customer of its first row.
    auto found = m_rowOfProject.constFind(project);
    if (found == m_rowOfProject.cend()) {
        found = m_rowOfProject.insert(project, m_rows.size());
        m_rows.append({ project, customerNo, customer, 0, 0, 0, date, date });
        m_minutesPerDay.append(QHash<QDate, int>());
    }
    UnbilledHours &row = m_rows[*found];
    ++row.rows;
    row.minutes += minutes.value_or(0);
    if (date.isValid()) {
        if (!row.oldest.isValid() || date < row.oldest) {
            row.oldest = date;
        }
        if (!row.newest.isValid() || date > row.newest) {
            row.newest = date;
        }
    }
    // A row without a valid date is kept under the invalid QDate as a day of its own, so its
    // minutes are still priced.
    m_minutesPerDay[*found][date] += minutes.value_or(0);
}

void UnbilledHoursReport::finish()
{
    for (qsizetype index = 0; index < m_rows.size(); ++index) {
        // Rounding happens per day, not on the sum: at a rate of 50, two days of 100 minutes give
        // 83.33 each, 166.66 together, while 200 minutes at once would give 166.67.
        qint64 value = 0;
        for (const int minutes : std::as_const(m_minutesPerDay[index])) {
            // The price of the day's line, hours times rate to the cent, as one unit.
            const double price = std::round(minutes * m_hourlyRate * 100.0 / 60.0) / 100.0;
            value += data::lineAmount(price, 1, m_minorDigits).value_or(0);
        }
        m_rows[index].valueCents = value;
    }
    // Both containers refer to positions from before the sort, so they end here; no add() or
    // second finish() may follow.
    m_minutesPerDay.clear();
    m_rowOfProject.clear();
    // The customers as a person reads them, a project whose customer is not known last.
    std::sort(m_rows.begin(), m_rows.end(), [](const UnbilledHours &a, const UnbilledHours &b) {
        if ((a.customerNo > 0) != (b.customerNo > 0)) {
            return a.customerNo > 0;
        }
        if (const int byName = QString::localeAwareCompare(a.customer, b.customer); byName != 0) {
            return byName < 0;
        }
        // Keeps the projects of two customers with the same name from mixing.
        if (a.customerNo != b.customerNo) {
            return a.customerNo < b.customerNo;
        }
        return QString::localeAwareCompare(a.project, b.project) < 0;
    });
}

int UnbilledHoursReport::totalMinutes() const
{
    int sum = 0;
    for (const UnbilledHours &row : m_rows) {
        sum += row.minutes;
    }
    return sum;
}

qint64 UnbilledHoursReport::totalValueCents() const
{
    qint64 sum = 0;
    for (const UnbilledHours &row : m_rows) {
        sum += row.valueCents;
    }
    return sum;
}

QList<UnbilledHours> UnbilledHoursReport::rowsForInvoice(int row) const
{
    if (row < 0 || row >= m_rows.size()) {
        return {};
    }
    const UnbilledHours &chosen = m_rows[row];
    // Unknown customers share the number 0, so matching by number would lump unrelated projects
    // together.
    if (chosen.customerNo <= 0) {
        return { chosen };
    }
    QList<UnbilledHours> found;
    for (const UnbilledHours &each : m_rows) {
        if (each.customerNo == chosen.customerNo) {
            found.append(each);
        }
    }
    return found;
}

QByteArray UnbilledHoursReport::csv() const
{
    QByteArray out = csvRow({ tr("Customer"), tr("Project"), tr("Hours"), tr("Value"),
                              tr("Oldest day"), tr("Newest day"), tr("Hour rows") });
    const auto money = [&](qint64 cents) {
        return data::plainDecimalText(cents, m_minorDigits);
    };
    for (const UnbilledHours &row : m_rows) {
        out += csvRow({ row.customerNo > 0 ? row.customer : QString(), row.project,
                        hoursText(row.minutes), money(row.valueCents),
                        row.oldest.toString(Qt::ISODate), row.newest.toString(Qt::ISODate),
                        QString::number(row.rows) });
    }
    // The hours are rounded from the summed minutes, so they can differ from the column's sum:
    // three rows of 20 minutes show 0.33 each, yet the total is 1.00.
    out += csvRow({ tr("Total"), QString(), hoursText(totalMinutes()), money(totalValueCents()),
                    QString(), QString(), QString() });
    return out;
}
