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
    // Below 10^8 two decimals of at most six places lie further apart than a double's step
    // there, so at most one of them reads back as the value, and when one does it is the
    // shortest text's: the units that read back as the value need no text at all.
    const double magnitude = std::fabs(value);
    if (magnitude < 1e8 && decimals >= 0 && decimals <= 6) {
        const double scale = double(power10(decimals));
        const double candidate = std::nearbyint(magnitude * scale);
        if (candidate / scale == magnitude) {
            const qint64 units = qint64(candidate);
            return value < 0 ? -units : units;
        }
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
    // Written digit by digit: a print writes two of these for every line.
    const QLocale locale = QLocale::system();
    const bool negative = units < 0;
    const quint64 magnitude = negative ? quint64(0) - quint64(units) : quint64(units);
    const quint64 scale = quint64(power10(decimals));
    quint64 whole = magnitude / scale;
    quint64 fraction = magnitude % scale;
    int fractionDigits = decimals;
    const int kept = minimumDecimals < 0 ? decimals : minimumDecimals;
    while (fractionDigits > kept && fraction % 10 == 0) {
        fraction /= 10;
        --fractionDigits;
    }
    char wholeDigits[24];
    int count = 0;
    do {
        wholeDigits[count++] = char('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    const QString group = locale.groupSeparator();
    QString text;
    text.reserve(count + count / 3 * group.size() + fractionDigits + 3);
    if (negative && magnitude != 0) {
        text.append(QLatin1Char('-'));
    }
    for (int digit = count - 1; digit >= 0; --digit) {
        text.append(QLatin1Char(wholeDigits[digit]));
        if (digit > 0 && digit % 3 == 0) {
            text.append(group);
        }
    }
    if (fractionDigits > 0) {
        text.append(locale.decimalPoint());
        char fractionText[24];
        for (int digit = fractionDigits - 1; digit >= 0; --digit) {
            fractionText[digit] = char('0' + fraction % 10);
            fraction /= 10;
        }
        text.append(QLatin1StringView(fractionText, fractionDigits));
    }
    return text;
}

} // namespace data
