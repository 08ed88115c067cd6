#pragma once

#include <QString>

#include <optional>

namespace data {

// Whether thousands separators may stand in a typed number. Where amounts are typed
// ("1.234,50" in German) they may; where a bare "1.500" could mean either 1.5 or 1500 they are
// refused.
enum class GroupSeparators { Accepted, Refused };

// A number as the user types it: in the form of the user's locale or, failing that, with a
// decimal point; nothing for a text that is no (finite) number.
std::optional<double> typedNumber(const QString &text, GroupSeparators groups);

} // namespace data
