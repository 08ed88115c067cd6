#include "data/Money.h"

#include <QLocale>

#include <cmath>

namespace data {

namespace {

using Wide = __int128;

constexpr qint64 power10(int exponent)
{
    qint64 value = 1;
    for (int i = 0; i < exponent; ++i) {
        value *= 10;
    }
    return value;
}

// value / divisor, rounded to the nearest whole number, halves to the even one.
Wide dividedToEven(Wide value, Wide divisor)
{
    const bool negative = value < 0;
    const Wide magnitude = negative ? -value : value;
    Wide quotient = magnitude / divisor;
    const Wide twiceRest = (magnitude % divisor) * 2;
    if (twiceRest > divisor || (twiceRest == divisor && quotient % 2 == 1)) {
        ++quotient;
    }
    return negative ? -quotient : quotient;
}

std::optional<qint64> withinAmounts(Wide value)
{
    if (value > MaxMinorUnits || value < -MaxMinorUnits) {
        return std::nullopt;
    }
    return qint64(value);
}

} // namespace

int minorUnitDigits(const QString &currencyCode)
{
    static const QStringList none = { "BIF", "CLP", "DJF", "GNF", "ISK", "JPY", "KMF", "KRW", "PYG",
                                      "RWF", "UGX", "UYI", "VND", "VUV", "XAF", "XOF", "XPF" };
    static const QStringList three = { "BHD", "IQD", "JOD", "KWD", "LYD", "OMR", "TND" };
    const QString code = currencyCode.trimmed().toUpper();
    if (none.contains(code)) {
        return 0;
    }
    return three.contains(code) ? 3 : 2;
}

std::optional<qint64> decimalUnits(double value, int decimals)
{
    if (!std::isfinite(value) || std::fabs(value) >= 1e13) {
        return std::nullopt;
    }
    // The shortest decimal that reads back as the same double, without an exponent: the
    // figure as it was typed, whose digits are then counted exactly.
    const QString text = QString::number(std::fabs(value), 'f', QLocale::FloatingPointShortest);
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? text : text.left(point);
    const QString fraction = point < 0 ? QString() : text.mid(point + 1);
    Wide digits = 0;
    for (const QChar c : whole + fraction) {
        digits = digits * 10 + (c.unicode() - '0');
    }
    const int given = int(fraction.size());
    Wide units = digits;
    if (given > decimals) {
        Wide divisor = 1;
        for (int i = decimals; i < given; ++i) {
            divisor *= 10;
        }
        units = dividedToEven(digits, divisor);
    } else {
        units = digits * power10(decimals - given);
    }
    return qint64(value < 0 ? -units : units);
}

std::optional<qint64> lineAmount(double price, double quantity, int minorDigits)
{
    const std::optional<qint64> priceUnits = decimalUnits(price, PriceDecimals);
    const std::optional<qint64> quantityUnits = decimalUnits(quantity, QuantityDecimals);
    if (!priceUnits || !quantityUnits) {
        return std::nullopt;
    }
    const Wide product = Wide(*priceUnits) * Wide(*quantityUnits);
    return withinAmounts(
        dividedToEven(product, power10(PriceDecimals + QuantityDecimals - minorDigits)));
}

std::optional<qint64> vatAmount(qint64 sum, double ratePercent)
{
    const std::optional<qint64> rateUnits = decimalUnits(ratePercent, RateDecimals);
    if (!rateUnits) {
        return std::nullopt;
    }
    return withinAmounts(
        dividedToEven(Wide(sum) * Wide(*rateUnits), Wide(100) * power10(RateDecimals)));
}

QString plainDecimalText(qint64 units, int decimals)
{
    const bool negative = units < 0;
    // The magnitude of the most negative value does not fit its type; amounts never reach it.
    const quint64 magnitude = negative ? quint64(0) - quint64(units) : quint64(units);
    const quint64 scale = quint64(power10(decimals));
    QString text = QString::number(magnitude / scale);
    if (decimals > 0) {
        text += QLatin1Char('.')
            + QStringLiteral("%1").arg(magnitude % scale, decimals, 10, QLatin1Char('0'));
    }
    return negative && magnitude != 0 ? QLatin1Char('-') + text : text;
}

QString shortDecimalText(qint64 units, int decimals)
{
    QString text = plainDecimalText(units, decimals);
    if (decimals > 0) {
        while (text.endsWith(QLatin1Char('0'))) {
            text.chop(1);
        }
        if (text.endsWith(QLatin1Char('.'))) {
            text.chop(1);
        }
    }
    return text;
}

QString moneyText(qint64 units, int decimals, int minimumDecimals)
{
    const QLocale locale = QLocale::system();
    QString plain = plainDecimalText(units, decimals);
    const bool negative = plain.startsWith(QLatin1Char('-'));
    if (negative) {
        plain.remove(0, 1);
    }
    const qsizetype point = plain.indexOf(QLatin1Char('.'));
    QString whole = point < 0 ? plain : plain.left(point);
    QString fraction = point < 0 ? QString() : plain.mid(point + 1);
    const qsizetype kept = minimumDecimals < 0 ? fraction.size() : minimumDecimals;
    while (fraction.size() > kept && fraction.endsWith(QLatin1Char('0'))) {
        fraction.chop(1);
    }
    for (qsizetype at = whole.size() - 3; at > 0; at -= 3) {
        whole.insert(at, locale.groupSeparator());
    }
    return (negative ? QStringLiteral("-") : QString()) + whole
        + (fraction.isEmpty() ? QString() : locale.decimalPoint() + fraction);
}

} // namespace data
