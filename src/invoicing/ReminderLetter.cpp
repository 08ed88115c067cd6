/*
 * Builds the texts of a reminder letter and types them into a document made from the template.
 * printReminder() first gathers the whole letter as a list of lines, then types them from top to
 * bottom, moving the cursor down between them. Wording comes from the invoice texts of the
 * letter's language, with a built-in text where a column is missing or blank, and reminderText()
 * fills in the placeholders.
 */
#include "invoicing/ReminderLetter.h"

#include "data/DateText.h"
#include "data/Money.h"
#include "data/Schema.h"

#include <QCoreApplication>

#include <algorithm>

using namespace office;

namespace {

QString amount(const ReminderLetter &letter, qint64 cents)
{
    // Trimming takes away the blank left at the end when the letter has no currency.
    return (data::moneyText(cents, letter.minorDigits) + QLatin1Char(' ') + letter.currency)
        .trimmed();
}

QString trimmed(const QVariant &value)
{
    return value.toString().trimmed();
}

QString joined(const QString &first, const QString &second)
{
    // With one part empty, trimming removes the two blanks as well: no zip and the town "Bonn"
    // give "Bonn" alone.
    return (first + QStringLiteral("  ") + second).trimmed();
}

// One of the invoice's labels ("Invoice No.:") as a cell of the letter's table shows it,
// without its colon.
QString label(const ReminderLetter &letter, const QString &column, const char *english)
{
    QString text = trimmed(letter.texts.value(column).value_or(QVariant()));
    if (text.isEmpty()) {
        text = QString::fromLatin1(english);
    }
    return text.endsWith(QLatin1Char(':')) ? text.chopped(1).trimmed() : text;
}

} // namespace

QString reminderText(const ReminderLetter &letter, const QString &column)
{
    QString text = letter.texts.value(column).value_or(QVariant()).toString();
    // A text of blanks counts as missing, but a text that is used keeps its own blanks and line
    // breaks.
    if (text.trimmed().isEmpty()) {
        text = data::defaultInvoiceText(column);
    }
    text.replace(QLatin1String("{number}"), QString::number(letter.invoiceNo));
    text.replace(QLatin1String("{date}"), data::shownDate(letter.invoiceDate));
    text.replace(QLatin1String("{due}"), data::shownDate(letter.dueDate));
    text.replace(QLatin1String("{open}"), amount(letter, letter.openCents));
    text.replace(QLatin1String("{fee}"), amount(letter, letter.feeCents));
    // The sum is taken in minor units before it is made into text: 11900 open and a fee of 500
    // give 12400.
    text.replace(QLatin1String("{total}"), amount(letter, letter.openCents + letter.feeCents));
    // The company's name goes in last, so braces within it are not taken for one of the other
    // placeholders.
    text.replace(QLatin1String("{company}"), trimmed(letter.company.name));
    return text;
}

void printReminder(WordApplication &word, const QString &programFolder,
                   const ReminderLetter &letter)
{
    word.setVisible(true);
    word.Documents().Add(programFolder + QStringLiteral("/Reminder.ott"));
    word.setCaption(QCoreApplication::translate("ReminderLetter", "Reminder"));
    TextSelection &selection = word.Selection();
    // The template's lines one after the other, the figures' cells among them: each is typed,
    // an empty one left empty, and the cursor moves on to the next.
    const data::Company &company = letter.company;
    // The level becomes part of the column names below, ReminderHeading1 to ReminderHeading3 and
    // ReminderText1 to ReminderText3, so it must stay within 1 to 3.
    const int level = std::clamp(letter.level, 1, 3);
    // The order of the entries is the order of the template's lines and cells. An entry added or
    // dropped here shifts everything after it, so the template has to change with it; an empty
    // QString() holds the place of a line that stays blank.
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
        reminderText(letter, QStringLiteral("ReminderHeading%1").arg(level)),
        reminderText(letter, QStringLiteral("ReminderText%1").arg(level)),
        label(letter, QStringLiteral("InvoiceNo"), "Invoice No."),
        QString::number(letter.invoiceNo),
        label(letter, QStringLiteral("InvoiceDate"), "Invoice date"),
        data::shownDate(letter.invoiceDate),
        label(letter, QStringLiteral("InvoiceDueDate"), "Due date"),
        data::shownDate(letter.dueDate),
        reminderText(letter, QStringLiteral("ReminderOpenAmount")),
        amount(letter, letter.openCents),
        reminderText(letter, QStringLiteral("ReminderFee")),
        letter.feeCents > 0 ? amount(letter, letter.feeCents)
                            : reminderText(letter, QStringLiteral("ReminderNoFee")),
        reminderText(letter, QStringLiteral("ReminderToPay")),
        amount(letter, letter.openCents + letter.feeCents),
        trimmed(company.latePayment),
        reminderText(letter, QStringLiteral("ReminderClosing")),
        trimmed(company.name),
    };
    for (qsizetype line = 0; line < lines.size(); ++line) {
        if (!lines[line].isEmpty()) {
            selection.TypeText(lines[line]);
        }
        // The cursor moves between entries only, 25 times for these 26, and stays in the last one.
        if (line + 1 < lines.size()) {
            selection.MoveDown(wdLine, 1);
        }
    }
}
