/*
 * Defines the ranges number boxes accept, words the message for a text outside them, and binds a
 * line edit to a number column. The message and the binding read text through the same parser with
 * group separators refused, so they agree on what a number is. The binding itself does not test
 * the range; numberProblem does.
 */
#include "app/NumberBox.h"

#include "data/TypedNumber.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>

#include <cmath>
#include <limits>

NumberRule NumberRule::percentage()
{
    return { QCoreApplication::translate("NumberBox", "a percentage from 0 to 100"), false, 0,
             100 };
}

NumberRule NumberRule::amount()
{
    return { QCoreApplication::translate("NumberBox", "an amount of 0 or more"), false, 0,
             std::numeric_limits<double>::max() };
}

NumberRule NumberRule::days()
{
    // The column holds a 16-bit whole number.
    return { QCoreApplication::translate("NumberBox", "a whole number of days from 0 to 32767"),
             true, 0, std::numeric_limits<qint16>::max() };
}

NumberRule NumberRule::invoiceNumber()
{
    return { QCoreApplication::translate("NumberBox", "a whole number from 1 to 2147483647"), true,
             1, std::numeric_limits<qint32>::max() };
}

namespace {

// Numbers are shown without group separators because the parser is told to refuse them when the
// text is read back.
QLocale withoutGroups(QLocale locale)
{
    locale.setNumberOptions(QLocale::RejectGroupSeparator | QLocale::OmitGroupSeparator);
    return locale;
}

bool fits(const NumberRule &rule, double number)
{
    if (!std::isfinite(number) || number < rule.lowest || number > rule.highest) {
        return false;
    }
    return !rule.whole || number == std::trunc(number);
}

QString shownNumber(const QVariant &value)
{
    if (!value.isValid() || value.isNull()) {
        return QString();
    }
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok) {
        return value.toString();
    }
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 shows as 0.3.
    return withoutGroups(QLocale()).toString(number, 'g', 15);
}

class NumberBinding : public data::BoundValue
{
public:
    NumberBinding(QLineEdit *box, const NumberRule &rule)
        : m_box(box)
        , m_rule(rule)
    {
    }
    void show(const QVariant &value, bool) override
    {
        // The text as shown is kept as the mark isModified compares with, so retyping 5 as 5.0
        // counts as a change.
        m_shown = shownNumber(value);
        if (m_box) {
            m_box->setText(m_shown);
        }
    }
    QVariant value() const override
    {
        // Once the line edit is destroyed, the guarded pointer is null and the last shown text
        // stands in for it.
        const QString text = m_box ? m_box->text() : m_shown;
        if (text.trimmed().isEmpty()) {
            return QVariant();
        }
        const std::optional<double> number
            = data::typedNumber(text, data::GroupSeparators::Refused);
        if (!number) {
            return text;
        }
        // Under a whole rule 30 is handed on as an integer, but 2.5 stays a double instead of
        // being cut to 2.
        if (m_rule.whole && *number == std::trunc(*number)
            && std::fabs(*number) <= double(std::numeric_limits<qint64>::max())) {
            return QVariant(qint64(*number));
        }
        return QVariant(*number);
    }
    bool isModified() const override { return m_box && m_box->text() != m_shown; }

private:
    QPointer<QLineEdit> m_box;
    NumberRule m_rule;
    QString m_shown;
};

} // namespace

QString numberProblem(const QString &label, const NumberRule &rule, const QString &text)
{
    if (text.trimmed().isEmpty()) {
        return QString();
    }
    const std::optional<double> number = data::typedNumber(text, data::GroupSeparators::Refused);
    if (number && fits(rule, *number)) {
        return QString();
    }
    QString problem = QCoreApplication::translate("NumberBox", "%1 \"%2\" is not %3.")
                          .arg(label, text.trimmed(), rule.kind);
    // The separator advice is for unreadable text only; 120 for a percentage is readable, so its
    // message names just the range.
    if (!number) {
        if (const QString advice = data::decimalSeparatorAdvice(text); !advice.isEmpty()) {
            problem += QLatin1Char(' ') + advice;
        }
    }
    return problem;
}

std::unique_ptr<data::BoundValue> boundNumber(QLineEdit *box, const NumberRule &rule)
{
    return std::make_unique<NumberBinding>(box, rule);
}
