/*
 * Turns two clock texts into the whole minutes between them, giving no value when either text is
 * not a time.
 */
#include "time/WorkMinutes.h"

#include <QRegularExpression>

std::optional<QTime> readTimeOfDay(const QString &text)
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*([0-9]{1,2}):([0-9]{2})(?::([0-9]{2}))?\\s*$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const int seconds = match.capturedLength(3) > 0 ? match.captured(3).toInt() : 0;
    const QTime time(match.captured(1).toInt(), match.captured(2).toInt(), seconds);
    // The pattern checks only digit counts, so "24:00" or "12:75" gets this far and is rejected
    // here.
    if (!time.isValid())
        return std::nullopt;
    return time;
}

// The difference is signed: 08:30:59 to 10:15 gives 615 - 510 = 105, 22:00 to 06:00 gives -960.
std::optional<int> workMinutes(const QString &timeFrom, const QString &timeTo)
{
    const std::optional<QTime> from = readTimeOfDay(timeFrom);
    const std::optional<QTime> to = readTimeOfDay(timeTo);
    if (!from || !to)
        return std::nullopt;
    // Whole minutes of each time, so that seconds never shift the count.
    return (to->hour() * 60 + to->minute()) - (from->hour() * 60 + from->minute());
}
