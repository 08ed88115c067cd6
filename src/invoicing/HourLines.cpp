/*
 * Walks the rows once in the order given, gathers them into stretches and turns each stretch into
 * one invoice line. hourLines decides where a stretch begins and adds up its minutes, notes and
 * row places; lineFor then writes the text and the price. Minutes stay whole until the price is
 * computed, so rounding to the cent happens once per line and not once per row.
 */
#include "invoicing/HourLines.h"

#include "data/FieldTypes.h"
#include "data/WorkMinutes.h"

#include <QStringList>

#include <cmath>

namespace {

struct Stretch
{
    QDate first;
    QDate last;
    int minutes = 0;
    QStringList doneWhat;
    QList<int> rows;
};

QString twoDecimals(double value)
{
    return QString::number(value, 'f', 2);
}

HourLine lineFor(const QString &project, const Stretch &stretch, double hourlyRate,
                 const QString &currency)
{
    const QString dates = stretch.first == stretch.last
        ? data::shownDate(stretch.first)
        : data::shownDate(stretch.first) + QStringLiteral(" - ") + data::shownDate(stretch.last);
    QString text
        = QStringLiteral("%1: %2 hours at %3 %4")
              .arg(dates, twoDecimals(stretch.minutes / 60.0), twoDecimals(hourlyRate), currency);
    if (!stretch.doneWhat.isEmpty()) {
        text += QStringLiteral(": ") + stretch.doneWhat.join(QStringLiteral("; "));
    }
    // 252 characters and three dots make exactly 255, the most the column holds.
    if (text.size() > ItemTextLength) {
        text = text.left(ItemTextLength - 3) + QStringLiteral("...");
    }
    // Hours times rate, to the cent.
    const double cents = std::round(stretch.minutes * hourlyRate * 100.0 / 60.0);
    // 50 minutes at 100.00 give 8333.33 cents, rounded to 8333, so the price is 83.33 although the
    // text says 0.83 hours.
    return { project, text, cents / 100.0, stretch.rows };
}

} // namespace

QList<HourLine> hourLines(const QString &project, const QList<HoursRow> &rows, double hourlyRate,
                          const QString &currency, HourLineGrouping grouping)
{
    QList<Stretch> stretches;
    for (int place = 0; place < rows.size(); ++place) {
        const HoursRow &row = rows[place];
        // Only the last stretch is compared, so a date that came back later among unsorted rows
        // would get a second line.
        const bool newStretch = stretches.isEmpty()
            || (grouping == HourLineGrouping::OneLinePerDay && stretches.last().first != row.date);
        if (newStretch) {
            stretches.append({ row.date, row.date, 0, {}, {} });
        }
        Stretch &stretch = stretches.last();
        stretch.last = row.date;
        stretch.rows.append(place);
        // A row with unreadable times adds 0 minutes, yet its place is already noted above as
        // billed by this line.
        stretch.minutes += workMinutes(row.timeFrom, row.timeTo).value_or(0);
        const QString done = row.doneWhat.simplified();
        if (!done.isEmpty() && !stretch.doneWhat.contains(done)) {
            stretch.doneWhat.append(done);
        }
    }
    QList<HourLine> lines;
    for (const Stretch &stretch : stretches) {
        lines.append(lineFor(project, stretch, hourlyRate, currency));
    }
    return lines;
}
