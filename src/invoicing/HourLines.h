#pragma once

#include <QDate>
#include <QList>
#include <QString>

// Invoice lines made from the hours registered on a project. Each line is one unit whose price
// is the hours times the hourly rate, to the cent, so that its amount is exactly the hours'
// worth; its text says the date or the period, the hours with two decimals, the rate and what
// was done.

// One ProjectTime row as the lines need it.
struct HoursRow
{
    QDate date;
    QString timeFrom;
    QString timeTo;
    QString doneWhat;
};

struct HourLine
{
    QString itemId; // the project
    QString itemText;
    double price = 0;
    QList<int> rows; // the places, among the rows it was made of, of the rows it bills
};

enum class HourLineGrouping { OneLinePerDay, OneLineForThePeriod };

// The lines for the rows, which come in date order. The hours of a row are counted as the
// hours window counts them: a row whose times cannot be read adds nothing. No rows, no lines.
QList<HourLine> hourLines(const QString &project, const QList<HoursRow> &rows, double hourlyRate,
                          const QString &currency, HourLineGrouping grouping);

// The longest text the Item Text column holds.
constexpr int ItemTextLength = 255;
