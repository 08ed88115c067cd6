#pragma once

#include <QString>

#include <optional>

namespace data {

// Money is counted in whole minor units of its currency (cents for EUR and DKK, öre for SEK,
// yen for JPY): each amount is rounded once at the minor unit, halves to the even neighbour,
// from the exact decimal product of the figures typed, never from a binary fraction of it.

// The decimals of the currency's minor unit (ISO 4217): 2 for most, 0 for the yen and the
// others without one, 3 for the dinars that count in fils. An unknown code has 2.
int minorUnitDigits(const QString &currencyCode);

// The decimals kept of a price (a Currency column holds four), of a quantity and of a VAT rate.
constexpr int PriceDecimals = 4;
constexpr int QuantityDecimals = 6;
constexpr int RateDecimals = 6;

// The value as a whole number of units of 10^-decimals: the decimal the double stands for (its
// shortest text that reads back as the same double, so 736.25000000000000001 is 736.25) rounded
// half to even at that place. Nothing for no finite number or one of 10^13 or more.
std::optional<qint64> decimalUnits(double value, int decimals);

// The amount of a line: price × quantity, rounded once at the minor unit of minorDigits
// decimals. Nothing when a figure is unreadable (see decimalUnits) or the amount lies beyond
// what an invoice can hold (MaxMinorUnits).
std::optional<qint64> lineAmount(double price, double quantity, int minorDigits);
// The VAT of a sum in minor units at a rate in percent, rounded once at the minor unit.
std::optional<qint64> vatAmount(qint64 sum, double ratePercent);

// The largest amount an invoice holds, in minor units, so that sums of lines never overflow.
constexpr qint64 MaxMinorUnits = 1'000'000'000'000'000LL;

// The units as a plain decimal with a point and exactly `decimals` decimals ("2374.38",
// "-0.50", "1500" for the yen), as files and payment codes write amounts.
QString plainDecimalText(qint64 units, int decimals);
// The same without trailing zeros past the point, nor the point when nothing follows
// ("1.5", "2", "0.125"), as quantities are written.
QString shortDecimalText(qint64 units, int decimals);

// Units of 10^-decimals in the money format of the system's locale: thousands grouped, the
// locale's decimal separator, a leading zero below one ("1,234.50", "0.50", "-12.00"). The
// decimals past minimumDecimals are shown only where they are not zero, so that a price of
// 0.1234 keeps its four and one of 95 shows two; -1 shows them all.
QString moneyText(qint64 units, int decimals, int minimumDecimals = -1);

} // namespace data
