#include "data/WorkMinutes.h"

namespace {

// Reads one or two digits (or exactly two when `exact`) at `at`; -1 when there are none.
int readNumber(QStringView text, qsizetype &at, bool exact)
{
    int value = 0;
    qsizetype digits = 0;
    while (at < text.size() && digits < 2 && text[at].isDigit() && text[at].unicode() < 128) {
        value = value * 10 + (text[at].unicode() - '0');
        ++at;
        ++digits;
    }
    if (digits == 0 || (exact && digits != 2)) {
        return -1;
    }
    return value;
}

} // namespace

namespace {

struct TimeOfDay
{
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};

// The parts of a time of day as readTimeOfDay reads it, without making a QTime: the hour list
// reads two of them per row.
std::optional<TimeOfDay> timeOfDayParts(const QString &text)
{
    const QStringView view = QStringView(text).trimmed();
    qsizetype at = 0;
    TimeOfDay time;
    time.hours = readNumber(view, at, false);
    if (time.hours < 0 || at >= view.size() || view[at] != QLatin1Char(':')) {
        return std::nullopt;
    }
    ++at;
    time.minutes = readNumber(view, at, true);
    if (time.minutes < 0) {
        return std::nullopt;
    }
    if (at < view.size()) {
        if (view[at] != QLatin1Char(':')) {
            return std::nullopt;
        }
        ++at;
        time.seconds = readNumber(view, at, true);
        if (time.seconds < 0 || at != view.size()) {
            return std::nullopt;
        }
    }
    if (time.hours > 23 || time.minutes > 59 || time.seconds > 59) {
        return std::nullopt;
    }
    return time;
}

} // namespace

std::optional<QTime> readTimeOfDay(const QString &text)
{
    const std::optional<TimeOfDay> time = timeOfDayParts(text);
    if (!time) {
        return std::nullopt;
    }
    return QTime(time->hours, time->minutes, time->seconds);
}

std::optional<int> workMinutes(const QString &timeFrom, const QString &timeTo)
{
    const std::optional<TimeOfDay> from = timeOfDayParts(timeFrom);
    const std::optional<TimeOfDay> to = timeOfDayParts(timeTo);
    if (!from || !to) {
        return std::nullopt;
    }
    // Whole minutes of each time, so that seconds never shift the count.
    return (to->hours * 60 + to->minutes) - (from->hours * 60 + from->minutes);
}
