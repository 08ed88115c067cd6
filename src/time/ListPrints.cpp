#include "time/ListPrints.h"

#include "data/DateText.h"
#include "data/WorkMinutes.h"

#include <QCoreApplication>
#include <QTime>

#include <optional>
#include <utility>

using namespace office;

namespace {

// Types one value into the current cell and moves to the next; each step may fail on its
// own, and the move happens even when there is nothing to type, so that the next value
// still lands in its own column.
void typeCell(WordApplication &word, const QString &text)
{
    if (!text.isEmpty()) {
        word.Selection().TypeText(text);
    }
    word.Selection().MoveRight(wdCell);
}

QString storedText(const QVariant &value)
{
    return value.isNull() ? QString() : value.toString();
}

// A start or end time as "hh:mm" text: the stored text, or a time value written so.
QString storedTime(const QVariant &value)
{
    if (value.typeId() == QMetaType::QTime) {
        return value.toTime().toString(QStringLiteral("HH:mm:ss"));
    }
    return storedText(value);
}

// Two digits of a number below 100, written at `out`.
void putTwoDigits(QChar *out, int value)
{
    out[0] = QLatin1Char(char('0' + value / 10));
    out[1] = QLatin1Char(char('0' + value % 10));
}

// The time of day with hours, minutes and seconds (08:30 becomes 08:30:00); empty when
// the stored text cannot be read as a time. Written by hand: a long list prints many of them.
QString timeText(const QString &stored)
{
    const std::optional<QTime> time = readTimeOfDay(stored);
    if (!time) {
        return QString();
    }
    QString text(8, QLatin1Char(':'));
    putTwoDigits(text.data(), time->hour());
    putTwoDigits(text.data() + 3, time->minute());
    putTwoDigits(text.data() + 6, time->second());
    return text;
}

// What was made of the value given last: rows of one day, and rows begun or ended at the same
// time, follow each other in a list, and what was written for the row before is written again
// rather than made anew.
template<typename Key, typename Value> class LastMade
{
public:
    template<typename Make> const Value &of(const Key &key, Make make)
    {
        if (!m_made || !(key == m_key)) {
            m_value = make(key);
            m_key = key;
            m_made = true;
        }
        return m_value;
    }

private:
    Key m_key {};
    Value m_value {};
    bool m_made = false;
};

bool isYes(const QVariant &value)
{
    if (value.isNull()) {
        return false;
    }
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        bool ok = false;
        const int number = text.toInt(&ok);
        return ok ? number != 0
                  : text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
                || text.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0;
    }
    return value.toBool();
}

void openHoursDocument(WordApplication &word, const QString &programFolder,
                       const QString &printTitle)
{
    word.setVisible(true);
    word.Documents().Add(programFolder + QStringLiteral("/Codework.ott"));
    word.setCaption(QCoreApplication::translate("ListPrints", "Codework time"));
    word.setSeekView(wdSeekCurrentPageHeader);
    word.Selection().MoveDown(wdLine, 3);
    word.Selection().TypeText(printTitle);
    word.setSeekView(wdSeekMainDocument);
}

void openWishListDocument(WordApplication &word, const QString &programFolder)
{
    word.setVisible(true);
    word.Documents().Add(programFolder + QStringLiteral("/WishList.ott"));
    word.setCaption(QCoreApplication::translate("ListPrints", "Programme Wish List"));
}

} // namespace

double printHourList(WordApplication &word, const QString &programFolder, const QString &printTitle,
                     const QList<HourListRow> &rows)
{
    double totalHours = 0;
    openHoursDocument(word, programFolder, printTitle);
    LastMade<QDate, QString> dayText;
    LastMade<QString, QString> startText;
    LastMade<QString, QString> endText;
    LastMade<std::pair<QString, QString>, std::optional<int>> minutesWorked;
    for (const HourListRow &row : rows) {
        const QString from = storedTime(row.timeFrom);
        const QString to = storedTime(row.timeTo);
        if (row.projectId == printTitle) {
            typeCell(word, dayText.of(data::dateOf(row.date), data::shownDate));
            typeCell(word, startText.of(from, timeText));
            typeCell(word, endText.of(to, timeText));
            typeCell(word, storedText(row.doneWhat));
        }
        const std::optional<int> minutes
            = minutesWorked.of({ from, to }, [](const std::pair<QString, QString> &times) {
                  return workMinutes(times.first, times.second);
              });
        if (minutes) {
            totalHours += *minutes;
        }
    }
    totalHours /= 60;

    for (int cell = 0; cell < 4; ++cell) {
        typeCell(word, QStringLiteral(" "));
    }
    typeCell(word, QCoreApplication::translate("ListPrints", "Sum time:"));
    typeCell(word, QString::number(totalHours, 'g', 15));
    typeCell(word, QCoreApplication::translate("ListPrints", "Hours"));
    return totalHours;
}

void printWishList(WordApplication &word, const QString &programFolder,
                   const QList<WishListRow> &rows)
{
    openWishListDocument(word, programFolder);
    for (const WishListRow &row : rows) {
        if (isYes(row.changeDone)) {
            continue;
        }
        typeCell(word, storedText(row.projectId));
        typeCell(word, data::shownDate(data::dateOf(row.registerDate)));
        typeCell(word, storedText(row.priority));
        typeCell(word, storedText(row.changeWish));
    }
}
