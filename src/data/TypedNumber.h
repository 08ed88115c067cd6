#pragma once

#include <QString>

#include <optional>

namespace data {

// Whether thousands separators may stand in a typed number. Where amounts are typed
// ("1.234,50" in German) they may; where a bare "1.500" could mean either 1.5 or 1500 they are
// refused.
enum class GroupSeparators { Accepted, Refused };

// A number as the user types it: in the form of the user's locale or, failing that, with a
// decimal point; under a locale that writes a decimal point, a comma is read as one where it
// can be nothing else ("95,50", not "1,500"). Nothing for a text that is no (finite) number.
std::optional<double> typedNumber(const QString &text, GroupSeparators groups);

// What to tell a user whose number was not read although it holds the decimal separator of
// the other convention ("1,500" under an English locale): which separator is expected. Empty
// when the text holds none.
QString decimalSeparatorAdvice(const QString &text);

} // namespace data
