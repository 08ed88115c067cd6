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
    if (digits == 0 || (exact && digits != 2))
        return -1;
    return value;
}

} // namespace

std::optional<QTime> readTimeOfDay(const QString &text)
{
    const QStringView view = QStringView(text).trimmed();
    qsizetype at = 0;
    const int hours = readNumber(view, at, false);
    if (hours < 0 || at >= view.size() || view[at] != QLatin1Char(':'))
        return std::nullopt;
    ++at;
    const int minutes = readNumber(view, at, true);
    if (minutes < 0)
        return std::nullopt;
    int seconds = 0;
    if (at < view.size()) {
        if (view[at] != QLatin1Char(':'))
            return std::nullopt;
        ++at;
        seconds = readNumber(view, at, true);
        if (seconds < 0 || at != view.size())
            return std::nullopt;
    }
    const QTime time(hours, minutes, seconds);
    if (!time.isValid())
        return std::nullopt;
    return time;
}

std::optional<int> workMinutes(const QString &timeFrom, const QString &timeTo)
{
    const std::optional<QTime> from = readTimeOfDay(timeFrom);
    const std::optional<QTime> to = readTimeOfDay(timeTo);
    if (!from || !to)
        return std::nullopt;
    // Whole minutes of each time, so that seconds never shift the count.
    return (to->hour() * 60 + to->minute()) - (from->hour() * 60 + from->minute());
}
