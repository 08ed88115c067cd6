/*
 * Reads typed numbers in up to three attempts, and the first that succeeds wins: the user's
 * locale, the C locale, then a lone comma taken as a decimal point. decimalSeparatorAdvice looks
 * just at the separators in the text, not at whether it was read, so it belongs after typedNumber
 * has returned nothing.
 */
#include "data/TypedNumber.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace data {

namespace {

QChar localeDecimal()
{
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? QLatin1Char('.') : point.front();
}

// A comma typed where the locale writes a decimal point, read as the decimal point when it
// cannot be a thousands separator: it stands once, with no point beside it, and is not
// followed by exactly three digits.
std::optional<double> commaForPoint(const QString &text)
{
    if (localeDecimal() != QLatin1Char('.')) {
        return std::nullopt;
    }
    static const QRegularExpression decimalComma(QStringLiteral("^[+-]?[0-9]*,([0-9]+)$"));
    const QRegularExpressionMatch match = decimalComma.match(text);
    // With a decimal-point locale, "95,50" becomes 95.5 and ",5" becomes 0.5, but "1,500" is
    // turned down because it may mean 1500.
    if (!match.hasMatch() || match.capturedLength(1) == 3) {
        return std::nullopt;
    }
    bool ok = false;
    const double number = QLocale::c().toDouble(QString(text).replace(u',', u'.'), &ok);
    if (!ok) {
        return std::nullopt;
    }
    return number;
}

} // namespace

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
    // The order decides ambiguous texts: under a German locale "1.500" is 1500 with groups
    // accepted; with groups refused this attempt fails and the C locale reads 1.5.
    double number = read(QLocale(), &ok);
    if (!ok) {
        number = read(QLocale::c(), &ok);
    }
    if (!ok) {
        if (const std::optional<double> comma = commaForPoint(trimmed)) {
            number = *comma;
            ok = true;
        }
    }
    if (!ok || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

QString decimalSeparatorAdvice(const QString &text)
{
    const QChar decimal = localeDecimal();
    const QChar other = decimal == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.');
    if (!text.contains(other)) {
        return QString();
    }
    const QString example = QStringLiteral("1") + decimal + QLatin1Char('5');
    return QCoreApplication::translate("TypedNumber",
                                       "Numbers are typed here with \"%1\" before the decimals "
                                       "and without thousands separators, e.g. 1500 or %2.")
        .arg(decimal)
        .arg(example);
}

} // namespace data
