#include "invoicing/ReminderLetter.h"

#include "data/DateText.h"
#include "data/Money.h"

#include <QCoreApplication>

using namespace office;

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("ReminderLetter", text);
}

QString amount(const ReminderLetter &letter, qint64 cents)
{
    return (data::moneyText(cents, letter.minorDigits) + QLatin1Char(' ') + letter.currency)
        .trimmed();
}

QString trimmed(const QVariant &value)
{
    return value.toString().trimmed();
}

QString joined(const QString &first, const QString &second)
{
    return (first + QStringLiteral("  ") + second).trimmed();
}

QString levelText(const ReminderLetter &letter)
{
    const QString due = data::shownDate(letter.dueDate);
    switch (letter.level) {
    case 1:
        return tr("We have not yet received payment of the invoice below, which fell due on %1. "
                  "Perhaps it has been overlooked; please pay the open amount now. Should your "
                  "payment be on its way, please disregard this letter.")
            .arg(due);
    case 2:
        return tr("Despite our reminder, the invoice below, due on %1, is still unpaid. Please "
                  "pay the amount stated within eight days.")
            .arg(due);
    default:
        return tr("The invoice below, due on %1, remains unpaid despite our reminders. Unless "
                  "the amount stated reaches us within eight days, we shall have to take "
                  "further steps to collect it.")
            .arg(due);
    }
}

} // namespace

QString reminderHeading(int level)
{
    switch (level) {
    case 1:
        return tr("REMINDER");
    case 2:
        return tr("SECOND REMINDER");
    default:
        return tr("FINAL REMINDER");
    }
}

void printReminder(WordApplication &word, const QString &programFolder,
                   const ReminderLetter &letter)
{
    word.setVisible(true);
    word.Documents().Add(programFolder + QStringLiteral("/Reminder.ott"));
    word.setCaption(tr("Reminder"));
    TextSelection &selection = word.Selection();
    // The template's lines one after the other, the figures' cells among them: each is typed,
    // an empty one left empty, and the cursor moves on to the next.
    const data::Company &company = letter.company;
    QStringList lines = {
        trimmed(company.name),
        trimmed(company.address1),
        joined(trimmed(company.zip), trimmed(company.town)),
        QString(),
        letter.customer.trimmed(),
        joined(letter.address1.trimmed(), letter.address2.trimmed()),
        joined(letter.zip.trimmed(), letter.town.trimmed()),
        letter.country.trimmed(),
        (trimmed(company.town).isEmpty() ? QString() : trimmed(company.town) + QStringLiteral(", "))
            + data::shownDate(letter.date),
        reminderHeading(letter.level),
        levelText(letter),
        tr("Invoice No."),
        QString::number(letter.invoiceNo),
        tr("Invoice date"),
        data::shownDate(letter.invoiceDate),
        tr("Due date"),
        data::shownDate(letter.dueDate),
        tr("Open amount"),
        amount(letter, letter.openCents),
        tr("Reminder fee"),
        letter.feeCents > 0 ? amount(letter, letter.feeCents) : tr("none"),
        tr("Amount to pay"),
        amount(letter, letter.openCents + letter.feeCents),
        trimmed(company.latePayment),
        tr("Kind regards"),
        trimmed(company.name),
    };
    for (qsizetype line = 0; line < lines.size(); ++line) {
        if (!lines[line].isEmpty()) {
            selection.TypeText(lines[line]);
        }
        if (line + 1 < lines.size()) {
            selection.MoveDown(wdLine, 1);
        }
    }
}
