/*
 * Prints a quote by typing into a document made from a template, moving the cursor as a person at
 * the keyboard would. printQuote types the head, then the line table, the totals table and the
 * closing texts, and each part starts where the one before left the cursor. The number and order
 * of the texts therefore have to match the paragraphs and cells of Quote.ott; one text more or
 * less shifts all that follows.
 */
#include "invoicing/QuotePrint.h"

#include "data/DateText.h"
#include "data/Money.h"

#include <QCoreApplication>

using namespace office;

namespace {

QString trimmed(const QVariant &value)
{
    return value.toString().trimmed();
}

// Trimming drops the two separating spaces when either part is empty, so a zip without a town
// prints as the zip alone.
QString joined(const QString &first, const QString &second)
{
    return (first + QStringLiteral("  ") + second).trimmed();
}

// Types the texts one after the other, moving down a line (to the next paragraph or cell of the
// template) after each; an empty one is left empty.
void typeLines(TextSelection &selection, const QStringList &lines, bool moveAfterLast)
{
    for (qsizetype line = 0; line < lines.size(); ++line) {
        if (!lines[line].isEmpty()) {
            selection.TypeText(lines[line]);
        }
        // The move is left out after the last text when nothing follows it; when another part
        // follows, it brings the cursor to that part's start.
        if (moveAfterLast || line + 1 < lines.size()) {
            selection.MoveDown(wdLine, 1);
        }
    }
}

// Types the rows into the table the cursor stands in, cell by cell; moving on from the last
// cell of the table makes the next row.
void typeRows(TextSelection &selection, const QList<QStringList> &rows)
{
    for (qsizetype row = 0; row < rows.size(); ++row) {
        for (qsizetype cell = 0; cell < rows[row].size(); ++cell) {
            if (!rows[row][cell].isEmpty()) {
                selection.TypeText(rows[row][cell]);
            }
            // No move after the very last cell, since it would add an empty row. Two rows of five
            // cells make ten cells and nine moves.
            if (row + 1 < rows.size() || cell + 1 < rows[row].size()) {
                selection.MoveRight(wdCell);
            }
        }
    }
    // Steps from the last row out of the table, to where the next part begins. With no rows at all
    // this is the only move.
    selection.MoveDown(wdLine, 1);
}

} // namespace

QString quoteHeading()
{
    return QCoreApplication::translate("QuotePrint", "QUOTE");
}

void printQuote(WordApplication &word, const QString &programFolder, const QuotePrintout &printout)
{
    word.setVisible(true);
    word.Documents().Add(programFolder + QStringLiteral("/Quote.ott"));
    word.setCaption(QCoreApplication::translate("QuotePrint", "Quote"));
    TextSelection &selection = word.Selection();
    const data::Company &company = printout.company;
    const Quote &quote = printout.quote;
    const InvoiceAmounts &amounts = printout.amounts;
    const QString currency = trimmed(company.currency);
    const auto money = [&](qint64 cents) {
        return data::moneyText(cents, amounts.minorDigits);
    };
    const QString town = trimmed(company.town);
    // These 22 texts make 22 downward moves, the last one into the line table. Empty entries, such
    // as a missing country or the deliberate blank after the company's address, must stay in the
    // list because they use up a line of the template.
    typeLines(
        selection,
        {
            trimmed(company.name),
            trimmed(company.address1),
            joined(trimmed(company.zip), town),
            QString(),
            quote.customerName.trimmed(),
            joined(quote.address1.trimmed(), quote.address2.trimmed()),
            joined(quote.zip.trimmed(), quote.town.trimmed()),
            quote.country.trimmed(),
            (town.isEmpty() ? QString() : town + QStringLiteral(", "))
                + data::shownDate(quote.date),
            quoteHeading(),
            QCoreApplication::translate("QuotePrint", "Quote No."),
            quote.number,
            QCoreApplication::translate("QuotePrint", "Quote date"),
            data::shownDate(quote.date),
            QCoreApplication::translate("QuotePrint", "Valid until"),
            data::shownDate(quote.validUntil),
            QCoreApplication::translate(
                "QuotePrint", "Thank you for your enquiry. We are pleased to offer the following:"),
            QCoreApplication::translate("QuotePrint", "Item"),
            QCoreApplication::translate("QuotePrint", "Description"),
            QCoreApplication::translate("QuotePrint", "Quantity"),
            QCoreApplication::translate("QuotePrint", "Unit price"),
            QCoreApplication::translate("QuotePrint", "Amount %1").arg(currency).trimmed(),
        },
        true);

    QList<QStringList> rows;
    for (qsizetype index = 0; index < quote.lines.size(); ++index) {
        const QuoteLine &line = quote.lines[index];
        // A quote line without a computed counterpart gets a default PricedLine rather than a read
        // past the end of the amounts.
        const PricedLine priced
            = index < amounts.lines.size() ? amounts.lines[index] : PricedLine();
        rows.append({ trimmed(line.itemId), trimmed(line.itemText),
                      printedQuantity(priced.quantity).value_or(QString()),
                      printedPrice(priced.price, amounts.minorDigits).value_or(QString()),
                      money(priced.amount) });
    }
    typeRows(selection, rows);

    QList<QStringList> totals;
    // invoiceSum includes the VAT, so the net sum is found by subtraction: with two minor digits,
    // a total of 11900 and VAT of 1900 give a sum of 100.00. Without VAT the totals table has the
    // total row only.
    if (quote.calcVat) {
        totals.append({ QCoreApplication::translate("QuotePrint", "Sum"),
                        money(amounts.invoiceSum - amounts.vatAmount) });
        totals.append(
            { QCoreApplication::translate("QuotePrint", "VAT (%1 %)").arg(trimmed(company.vat)),
              money(amounts.vatAmount) });
    }
    totals.append({ QCoreApplication::translate("QuotePrint", "Total %1").arg(currency).trimmed(),
                    money(amounts.invoiceSum) });
    typeRows(selection, totals);

    // These texts end the document, so the cursor stays on the last one. The empty entry keeps the
    // line under "Place and date" free for handwriting.
    typeLines(
        selection,
        {
            QCoreApplication::translate(
                "QuotePrint",
                "This quote is valid until %1. Once you accept it, we shall confirm the "
                "order and invoice the work as it is delivered.")
                .arg(data::shownDate(quote.validUntil)),
            QCoreApplication::translate("QuotePrint", "Acceptance"),
            QCoreApplication::translate("QuotePrint", "We accept quote %1 of %2 as offered above.")
                .arg(quote.number, data::shownDate(quote.date)),
            QCoreApplication::translate("QuotePrint", "Place and date"),
            QString(),
            QCoreApplication::translate("QuotePrint", "Signature and name"),
            QCoreApplication::translate("QuotePrint", "Kind regards"),
            trimmed(company.name),
        },
        false);
}
