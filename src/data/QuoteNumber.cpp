/*
 * Turns a quote number's pattern into a finished number and checks whether a pattern can do that.
 * Filling and checking both walk the pattern with the same regular expression, so they agree on
 * what a placeholder is. quoteNumberOf copies other text in braces as it stands and reports
 * nothing, so a new pattern goes through quoteNumberPatternProblem first.
 */
#include "data/QuoteNumber.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace data {

namespace {

// The placeholders of a quote number's pattern.
const QRegularExpression &placeholders()
{
    static const QRegularExpression expression(QStringLiteral("\\{(YYYY|YY|N+)\\}"));
    return expression;
}

} // namespace

bool quoteNumberHasYear(const QString &pattern)
{
    return pattern.contains(QLatin1String("{YYYY}")) || pattern.contains(QLatin1String("{YY}"));
}

QString quoteNumberOf(const QString &pattern, int year, int counter)
{
    QString number;
    qsizetype from = 0;
    QRegularExpressionMatchIterator matches = placeholders().globalMatch(pattern);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        number += pattern.mid(from, match.capturedStart() - from);
        const QString name = match.captured(1);
        if (name == QLatin1String("YYYY")) {
            number += QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'));
        } else if (name == QLatin1String("YY")) {
            number += QStringLiteral("%1").arg(year % 100, 2, 10, QLatin1Char('0'));
        } else {
            // The length of the run is a minimum width: with {NNNN}, counter 7 gives 0007, and
            // 12345 keeps its five digits.
            number += QStringLiteral("%1").arg(counter, int(name.size()), 10, QLatin1Char('0'));
        }
        from = match.capturedEnd();
    }
    return number + pattern.mid(from);
}

QString quoteNumberPatternProblem(const QString &pattern)
{
    const QString trimmed = pattern.trimmed();
    if (trimmed.isEmpty()) {
        return QString();
    }
    int counters = 0;
    QRegularExpressionMatchIterator matches = placeholders().globalMatch(trimmed);
    while (matches.hasNext()) {
        if (matches.next().captured(1).startsWith(u'N')) {
            ++counters;
        }
    }
    if (counters != 1) {
        return QCoreApplication::translate(
            "QuoteNumber",
            "Quote numbers: the pattern needs exactly one counter such as {NNNN} (four "
            "digits), with {YYYY} for the year where wanted, e.g. Q-{YYYY}-{NNNN}.");
    }
    // The limit counts the pattern's own characters, braces included, after trimming; the finished
    // number can have another length.
    if (trimmed.size() > 30) {
        return QCoreApplication::translate(
            "QuoteNumber", "Quote numbers: the pattern is longer than 30 characters.");
    }
    // With the valid placeholders taken out, a brace that is left belongs to something else, such
    // as {yyyy}, since the expression matches capitals alone.
    QString rest = trimmed;
    rest.remove(placeholders());
    if (rest.contains(u'{') || rest.contains(u'}')) {
        return QCoreApplication::translate(
            "QuoteNumber",
            "Quote numbers: only {YYYY}, {YY} and a run of N such as {NNNN} go in braces.");
    }
    return QString();
}

} // namespace data
