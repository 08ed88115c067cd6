#pragma once

#include <QString>

namespace data {

// The quote numbers' pattern, kept with the company record: literal text with {YYYY} (the
// year), {YY} (its last two digits) and one run of N in braces ({NNNN}), the counter with at
// least that many digits.
QString quoteNumberOf(const QString &pattern, int year, int counter);
// Why the pattern cannot number quotes; empty when it can (an empty pattern takes the default).
QString quoteNumberPatternProblem(const QString &pattern);
// Whether the pattern holds the year, so that the counter starts anew each year.
bool quoteNumberHasYear(const QString &pattern);

} // namespace data
