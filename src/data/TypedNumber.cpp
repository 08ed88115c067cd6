/*
 * Tries the user's locale first and the C locale only when that fails. In German "1.500" is 1500
 * with Accepted; with Refused the first pass rejects it and the second gives 1.5.
 */
#include "data/TypedNumber.h"

#include <QLocale>

#include <cmath>

namespace data {

std::optional<double> typedNumber(const QString &text, GroupSeparators groups)
{
    const QString trimmed = text.trimmed();
    const auto read = [&](QLocale locale, bool *ok) {
        if (groups == GroupSeparators::Refused) {
            locale.setNumberOptions(QLocale::RejectGroupSeparator | QLocale::OmitGroupSeparator);
        }
        return locale.toDouble(trimmed, ok);
    };
    bool ok = false;
    double number = read(QLocale(), &ok);
    if (!ok) {
        number = read(QLocale::c(), &ok);
    }
    if (!ok || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

} // namespace data
