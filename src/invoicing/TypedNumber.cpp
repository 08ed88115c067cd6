/*
 * Turns typed text into a number; a text valid in both forms takes the locale's reading, tried
 * first.
 */
#include "invoicing/TypedNumber.h"

#include <QLocale>

std::optional<double> typedNumber(const QString &text)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    const double number = QLocale().toDouble(trimmed, &ok);
    if (ok) {
        return number;
    }
    const double plain = QLocale::c().toDouble(trimmed, &ok);
    return ok ? std::optional<double>(plain) : std::nullopt;
}
