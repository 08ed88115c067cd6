/*
 * Turns the text of a line edit into the value of a date column and back: text that parses goes
 * out as a date, a blank box as a null, other text trimmed but otherwise as typed. dateProblem
 * applies the same parse to a text beforehand, so a form can refuse it before the column is
 * written.
 */
#include "licences/DateBinding.h"

#include "data/DateText.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>

namespace {

class DateBinding : public data::BoundValue
{
public:
    explicit DateBinding(QLineEdit *edit)
        : m_edit(edit)
    {
    }
    void show(const QVariant &value, bool) override
    {
        m_shown = data::shownDay(value);
        if (m_edit) {
            m_edit->setText(m_shown);
        }
    }
    QVariant value() const override
    {
        const QString text = m_edit ? m_edit->text().trimmed() : m_shown;
        if (text.isEmpty()) {
            return QVariant();
        }
        const QDate day = data::dateFromShownText(text);
        return day.isValid() ? QVariant(day) : QVariant(text);
    }
    // Compares the untrimmed text, so an added space counts as a change although value() would
    // give the same day.
    bool isModified() const override { return m_edit && m_edit->text() != m_shown; }

private:
    QPointer<QLineEdit> m_edit;
    QString m_shown;
};

} // namespace

std::unique_ptr<data::BoundValue> boundDate(QLineEdit *edit)
{
    return std::make_unique<DateBinding>(edit);
}

QString dateProblem(const QString &label, const QString &text)
{
    const QString typed = text.trimmed();
    if (typed.isEmpty() || data::dateFromShownText(typed).isValid()) {
        return QString();
    }
    return QCoreApplication::translate(
               "DateBinding", "%1 \"%2\" is not a date. Type the day as dd.mm.yyyy, e.g. %3.")
        .arg(label, typed, data::shownDate(QDate(2026, 12, 24)));
}
