#pragma once

#include <QString>
#include <QTime>

#include <optional>

// A time of day typed as "hh:mm" (a one-digit hour and seconds ":ss" are read as well);
// nullopt for anything else: an incomplete mask such as "16:__", an impossible time such
// as "25:99", or an empty text.
std::optional<QTime> readTimeOfDay(const QString &text);

// The minutes worked from timeFrom to timeTo: the number of minute boundaries between the
// two times of day. There is no wrap at midnight, so an end before the start gives a
// negative number (23:00 to 01:00 is -1320). nullopt when either time cannot be read.
std::optional<int> workMinutes(const QString &timeFrom, const QString &timeTo);
