#include "invoicing/InvoicePrint.h"

#include "data/CompanyRecord.h"
#include "data/DateText.h"
#include "data/Money.h"
#include "data/Schema.h"

#include <QLocale>

#include <array>
#include <cfenv>
#include <cmath>
#include <cstdlib>
#include <limits>

using namespace office;

// Keeps two cases apart: no row at all gives nothing, while a row without a value in the column
// gives a null variant. joinedText depends on that difference; textOf treats both alike.
std::optional<QVariant> LanguageRow::value(const QString &column) const
{
    if (!m_found) {
        return std::nullopt;
    }
    return m_values.value(column);
}

// Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. Infinite, undefined or too
// large values give nothing, and the callers then keep what they had.
std::optional<int> roundToWhole(double value)
{
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    // nearbyint rounds in the current mode, which is to nearest with ties to even unless a
    // caller changed it; say so rather than rely on it.
    const int oldMode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value);
    std::fesetround(oldMode);
    // The range is tested before the cast, since converting a double outside the range of int is
    // undefined in C++.
    if (rounded < double(std::numeric_limits<int>::min())
        || rounded > double(std::numeric_limits<int>::max())) {
        return std::nullopt;
    }
    return int(rounded);
}

QString moneyText(const InvoiceAmounts &amounts, qint64 amount)
{
    return data::moneyText(amount, amounts.minorDigits);
}

// Text is read in the C locale, whatever the user's settings: "12.5" is a number, "12,5" is not
// and gives nothing.
std::optional<double> numberOf(const QVariant &value)
{
    if (value.isNull()) {
        return std::nullopt;
    }
    bool ok = false;
    const double number = value.typeId() == QMetaType::QString
        ? value.toString().trimmed().toDouble(&ok)
        : value.toDouble(&ok);
    if (!ok || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

std::optional<QString> printedPrice(const std::optional<double> &price, int minorDigits)
{
    const std::optional<qint64> units
        = price ? data::decimalUnits(*price, data::PriceDecimals) : std::nullopt;
    if (!units) {
        return std::nullopt;
    }
    return data::moneyText(*units, data::PriceDecimals, minorDigits);
}

std::optional<QString> printedQuantity(const std::optional<double> &quantity)
{
    const std::optional<qint64> units
        = quantity ? data::decimalUnits(*quantity, data::QuantityDecimals) : std::nullopt;
    if (!units) {
        return std::nullopt;
    }
    return data::moneyText(*units, data::QuantityDecimals, 0);
}

namespace {

// A credit note's text of the invoice's language (the English one where it has none), with
// the credited invoice's number and date filled in.
QString creditNoteText(const InvoicePrintInput &input, const QString &column)
{
    QString text = input.invoiceText.value(column).value_or(QVariant()).toString();
    if (text.trimmed().isEmpty()) {
        text = data::defaultInvoiceText(column);
    }
    if (input.credits) {
        text.replace(QLatin1String("{number}"), input.credits->number);
        text.replace(QLatin1String("{date}"), data::shownDate(input.credits->date));
    }
    return text;
}

// The text of a value for a statement that types it alone; nothing for a null value, whose
// statement then fails and is skipped.
std::optional<QString> textOf(const std::optional<QVariant> &value)
{
    if (!value || value->isNull()) {
        return std::nullopt;
    }
    return value->toString();
}

// A label joined into a longer text: an empty column reads as empty text, but a missing row
// makes the whole statement fail.
std::optional<QString> joinedText(const std::optional<QVariant> &value)
{
    if (!value) {
        return std::nullopt;
    }
    return value->isNull() ? QString() : value->toString();
}

// With nothing to type the selection stays where it is, so the moves that follow still start from
// the same cell.
void type(WordApplication &word, const std::optional<QString> &text)
{
    if (text) {
        word.Selection().TypeText(*text);
    }
}

// Types one value into the current cell and moves to the next; the move happens also when
// there is nothing to type, so that every row keeps its columns.
void typeCell(WordApplication &word, const std::optional<QString> &text)
{
    if (text && !text->isEmpty()) {
        word.Selection().TypeText(*text);
    }
    word.Selection().MoveRight(wdCell);
}

bool holdsText(const QVariant &value)
{
    return !value.isNull() && !value.toString().trimmed().isEmpty();
}

// One line's amount, price × quantity rounded once at the minor unit, and the sum with it. A
// line without a readable price or quantity, or one whose amount lies beyond what an invoice
// holds, is worth nothing and leaves the sum as it was.
void addLine(InvoiceAmounts &amounts, const InvoicePrintLine &line)
{
    PricedLine priced { numberOf(line.itemPrice), numberOf(line.quantity), 0 };
    if (priced.price && priced.quantity) {
        const std::optional<qint64> amount
            = data::lineAmount(*priced.price, *priced.quantity, amounts.minorDigits);
        if (amount && std::llabs(amounts.invoiceSum + *amount) <= data::MaxMinorUnits) {
            priced.amount = *amount;
        }
    }
    amounts.lineAmount = priced.amount;
    amounts.invoiceSum += priced.amount;
    amounts.lines.append(priced);
}

void addVat(InvoiceAmounts &amounts, const InvoicePrintInput &input)
{
    const std::optional<double> rate = numberOf(input.company.vat);
    if (!rate) {
        return;
    }
    if (const std::optional<qint64> vat = data::vatAmount(amounts.invoiceSum, *rate)) {
        amounts.vatAmount = *vat;
    }
}

void addTotal(InvoiceAmounts &amounts)
{
    amounts.invoiceSum += amounts.vatAmount;
}

// The amounts begun for the invoice's currency.
InvoiceAmounts amountsFor(const InvoicePrintInput &input)
{
    InvoiceAmounts amounts;
    amounts.minorDigits = data::minorUnitDigits(input.company.currency.toString());
    return amounts;
}

std::optional<QString> companyText(const QVariant &value)
{
    return textOf(std::optional<QVariant>(value));
}

std::optional<QString> zipAndTown(const QVariant &zip, const QVariant &town, const QString &gap)
{
    // Zip and town are typed together or not at all: if either is null, the line stays blank.
    if (zip.isNull() || town.isNull()) {
        return std::nullopt;
    }
    return zip.toString() + gap + town.toString();
}

std::optional<QString> zipAndTown(const QString &zip, const QString &town)
{
    const QString joined = (zip.trimmed() + QStringLiteral("  ") + town.trimmed()).trimmed();
    return joined.isEmpty() ? std::nullopt : std::optional<QString>(joined);
}

// A label and its value; nothing when there is no value.
std::optional<QString> labelled(const QString &label, const QString &value)
{
    return value.trimmed().isEmpty() ? std::nullopt
                                     : std::optional<QString>(label + value.trimmed());
}

// Starts a new paragraph with the text, in the cell or block the cursor stands in; nothing
// at all when there is no text, so that no empty line is left.
void typeParagraphWith(WordApplication &word, const std::optional<QString> &text)
{
    if (text && !text->isEmpty()) {
        word.Selection().TypeParagraph();
        word.Selection().TypeText(*text);
    }
}

std::optional<QString> dateText(const QDate &date)
{
    return date.isValid() ? std::optional<QString>(data::shownDate(date)) : std::nullopt;
}

bool isPeriod(const InvoiceParticulars &particulars)
{
    return particulars.periodEnd.isValid() && particulars.periodEnd != particulars.periodStart;
}

QString periodLabel(const InvoiceParticulars &particulars)
{
    return isPeriod(particulars) ? QStringLiteral("Service period:")
                                 : QStringLiteral("Delivery date:");
}

// The delivery date, or the first and last day of the service period.
QString periodText(const InvoiceParticulars &particulars)
{
    if (!particulars.periodStart.isValid()) {
        return QString();
    }
    const QString first = data::shownDate(particulars.periodStart);
    return isPeriod(particulars)
        ? first + QStringLiteral(" \u2013 ") + data::shownDate(particulars.periodEnd)
        : first;
}

void WriteHeader(WordApplication &word, const QString &programFolder,
                 const InvoicePrintInput &input)
{
    const InvoiceCompany &company = input.company;
    const LanguageRow &texts = input.invoiceText;
    TextSelection &selection = word.Selection();
    word.setVisible(true);
    word.Documents().Add(programFolder + QStringLiteral("/ProgramInvoiceWithGiro.ott"));
    word.setCaption(QStringLiteral("Invoice"));
    if (company.logo.isEmpty()) {
        word.removePicture(QStringLiteral("CompanyLogo"));
    } else {
        word.placePicture(QStringLiteral("CompanyLogo"), company.logo);
    }
    word.setSeekView(wdSeekCurrentPageHeader);
    selection.MoveRight(wdCell);
    type(word, companyText(company.name));
    selection.MoveDown(wdLine, 1);
    type(word, companyText(company.address1));
    // An address line of blanks would only leave an empty line in the company block.
    if (holdsText(company.address2)) {
        selection.TypeParagraph();
        type(word, companyText(company.address2));
    }
    selection.TypeParagraph();
    type(word, zipAndTown(company.zip, company.town, QStringLiteral("  ")));
    selection.TypeParagraph();
    type(word, companyText(company.country));
    const InvoiceParticulars &particulars = input.particulars;
    typeParagraphWith(word, labelled(QStringLiteral("VAT ID: "), particulars.sellerVatId));
    typeParagraphWith(word, labelled(QStringLiteral("Tax No.: "), particulars.sellerTaxNumber));
    selection.MoveDown(wdLine, 2);
    type(word,
         input.credits ? std::optional<QString>(creditNoteText(input, QStringLiteral("CreditNote")))
                       : textOf(texts.value(QStringLiteral("Invoice"))));
    selection.MoveDown(wdLine, 1);
    selection.MoveLeft(wdCharacter, 2);
    type(word, textOf(texts.value(QStringLiteral("To"))));
    selection.MoveRight(wdCell);
    type(word, input.customer);
    selection.MoveRight(wdCell);
    type(word, textOf(texts.value(QStringLiteral("InvoiceNo"))));
    selection.MoveRight(wdCell);
    // The moves after the number (down a line, left two characters) are made for a number of
    // at least two characters; a shorter one is followed by a figure space, which prints as a
    // blank, so that they land where they do for every other number.
    type(word, input.number.size() < 2 ? input.number + QChar(0x2007) : input.number);
    selection.MoveDown(wdLine, 1);
    selection.MoveLeft(wdCharacter, 2);
    // The address as one block: an empty second line leaves no gap, the country closes it.
    type(word, input.deliveryAddress1);
    typeParagraphWith(word, input.deliveryAddress2.trimmed());
    typeParagraphWith(word, zipAndTown(input.deliveryZip, input.deliveryTown));
    typeParagraphWith(word, input.deliveryCountry.trimmed());
    // The date, the due date the footer's sentence points at, and when the work was done.
    const QString period = periodText(particulars);
    selection.MoveRight(wdCell);
    type(word, textOf(texts.value(QStringLiteral("Date"))));
    typeParagraphWith(word, joinedText(texts.value(QStringLiteral("InvoiceDueDate"))));
    typeParagraphWith(word, period.isEmpty() ? QString() : periodLabel(particulars));
    selection.MoveRight(wdCell);
    type(word, input.date);
    typeParagraphWith(word, dateText(dueDateOf(input)));
    typeParagraphWith(word, period);
    selection.MoveDown(wdLine, 1);
    selection.MoveLeft(wdCharacter, 1);
    selection.MoveRight(wdCharacter, 1);
    selection.MoveDown(wdLine, 1);
    selection.MoveLeft(wdCharacter, 1);
    selection.MoveUp(wdLine, 1);
    type(word, labelled(QStringLiteral("VAT ID: "), particulars.buyerVatId));
    word.setSeekView(wdSeekMainDocument);
    // The currency stands once in the amount column's heading, not beside each line.
    word.setVariable(QStringLiteral("Currency"), company.currency.toString().trimmed());
}

// One row of the line table: six cells, each typed and left by a move to the next.
void typeRow(WordApplication &word, const std::array<std::optional<QString>, 6> &cells)
{
    // The move after the sixth cell leaves the row, and the next row is typed from there without
    // any other move. A row with fewer cells would shift all later ones.
    for (const std::optional<QString> &cell : cells) {
        typeCell(word, cell);
    }
}

void WriteLineRow(WordApplication &word, const InvoicePrintLine &line,
                  const InvoiceAmounts &amounts)
{
    const PricedLine &priced = amounts.lines.constLast();
    typeRow(word,
            { textOf(line.itemId), line.itemText.isNull() ? QString() : line.itemText.toString(),
              printedPrice(priced.price, amounts.minorDigits), printedQuantity(priced.quantity),
              std::nullopt, moneyText(amounts, amounts.lineAmount) });
}

// The sum, VAT and total rows: a label in the text column, the amount in the last.
void writeTotalsRow(WordApplication &word, const std::optional<QString> &label,
                    const InvoiceAmounts &amounts, qint64 amount)
{
    const QString blank = QStringLiteral(" ");
    typeRow(word, { blank, label, blank, blank, std::nullopt, moneyText(amounts, amount) });
}

std::optional<QString> vatLabel(const QVariant &vat)
{
    // Without a rate the label is left out, but its cell is still passed over, so the amount stays
    // in the last column.
    if (vat.isNull()) {
        return std::nullopt;
    }
    return QStringLiteral("VAT (") + vat.toString() + QStringLiteral(" %)");
}

std::optional<QString> referenceLine(const std::optional<QVariant> &label,
                                     const std::optional<QString> &value)
{
    const std::optional<QString> joined = joinedText(label);
    if (!joined || !value) {
        return std::nullopt;
    }
    // The label's own colon ends it; a blank parts it from the value.
    return QStringLiteral("  ") + *joined + QLatin1Char(' ') + *value;
}

void WriteFooter(WordApplication &word, const InvoicePrintInput &input, InvoiceAmounts &amounts)
{
    const InvoiceCompany &company = input.company;
    const LanguageRow &texts = input.invoiceText;
    TextSelection &selection = word.Selection();
    amounts.dueDate = dueDateOf(input);
    if (input.paymentCode.isEmpty()) {
        word.removePicture(QStringLiteral("PaymentCode"));
    } else {
        word.placePicture(QStringLiteral("PaymentCode"), input.paymentCode);
    }
    word.setSeekView(wdSeekCurrentPageFooter);
    type(word, companyText(input.payment));
    selection.MoveDown(wdLine, 1);
    type(word, textOf(input.dueDateText.value(QStringLiteral("DueDateText"))));
    selection.MoveDown(wdLine, 2);
    selection.MoveLeft(wdCharacter, 2);
    type(word, companyText(company.name));
    selection.MoveRight(wdCell);
    selection.MoveRight(wdCell);
    type(word, moneyText(amounts, amounts.invoiceSum));
    selection.MoveDown(wdLine, 1);
    selection.MoveRight(wdCell);
    selection.MoveDown(wdLine, 1);
    selection.MoveRight(wdCell);
    type(word, dateText(amounts.dueDate));
    selection.MoveDown(wdLine, 1);
    selection.MoveLeft(wdCharacter, 1);
    selection.MoveDown(wdLine, 1);
    type(word, referenceLine(texts.value(QStringLiteral("InvoiceNo")), input.number));
    selection.MoveDown(wdLine, 1);
    type(word,
         referenceLine(texts.value(QStringLiteral("InvoiceDate")),
                       dateText(data::dateFromShownText(input.date))));
    selection.MoveDown(wdLine, 1);
    type(word,
         referenceLine(texts.value(QStringLiteral("InvoiceDueDate")), dateText(amounts.dueDate)));
    selection.MoveDown(wdLine, 2);
    type(word, input.customer);
    selection.MoveDown(wdLine, 1);
    type(word, input.deliveryAddress1);
    selection.MoveDown(wdLine, 1);
    type(word, input.deliveryZip + QStringLiteral("  ") + input.deliveryTown);
    selection.MoveDown(wdLine, 1);
    type(word, input.deliveryCountry);
    selection.MoveDown(wdLine, 1);
    selection.MoveUp(wdLine, 1);
    selection.MoveRight(wdCell);
    selection.MoveRight(wdCell);
    selection.MoveUp(wdLine, 3);
    type(word, companyText(company.name));
    selection.MoveDown(wdLine, 1);
    type(word, companyText(company.address1));
    selection.MoveDown(wdLine, 1);
    type(word, zipAndTown(company.zip, company.town, QStringLiteral(" ")));
    selection.MoveDown(wdLine, 1);
    type(word, QStringLiteral(" "));
    selection.MoveDown(wdLine, 2);
    selection.MoveLeft(wdCharacter, 3);
    // The giro form's amount boxes: the whole units, then the minor units.
    const QString amount = data::plainDecimalText(amounts.invoiceSum, amounts.minorDigits);
    const qsizetype point = amount.indexOf(QLatin1Char('.'));
    type(word, point < 0 ? amount : amount.left(point));
    selection.MoveRight(wdCell);
    type(word, point < 0 ? QString() : amount.mid(point + 1));
    selection.MoveRight(wdCell);
    selection.MoveRight(wdCell);
    const QString account = data::printedBankAccount(company);
    type(word, account.isEmpty() ? std::nullopt : std::optional<QString>(account));
}

// A credit note asks for no payment: its footer names the invoice it credits, and the giro
// form with its payment code is taken out.
void WriteCreditNoteFooter(WordApplication &word, const InvoicePrintInput &input,
                           InvoiceAmounts &amounts)
{
    TextSelection &selection = word.Selection();
    amounts.dueDate = QDate();
    word.setSeekView(wdSeekCurrentPageFooter);
    type(word, creditNoteText(input, QStringLiteral("CreditNoteFor")));
    selection.MoveDown(wdLine, 1);
    type(word,
         creditNoteText(input, QStringLiteral("CreditNoteSetAgainst"))
             .replace(QLatin1String("{total}"),
                      moneyText(amounts, amounts.invoiceSum) + QLatin1Char(' ')
                          + input.company.currency.toString()));
    word.setSeekView(wdSeekMainDocument);
    word.removeTable(QStringLiteral("Giro"));
}

} // namespace

QString vatNote(const InvoicePrintInput &input)
{
    if (input.vat) {
        return QString();
    }
    const InvoiceParticulars &particulars = input.particulars;
    QString note = particulars.exemptionText.trimmed();
    if (particulars.reverseCharge) {
        if (!note.contains(QLatin1String("reverse charge"), Qt::CaseInsensitive)) {
            note = note.isEmpty() ? QStringLiteral("Reverse charge")
                                  : QStringLiteral("Reverse charge: ") + note;
        }
        note += QStringLiteral(" (Article 196 of Council Directive 2006/112/EC)");
    }
    return note;
}

// An unreadable invoice date gives an invalid due date, while missing or unreadable payment days
// make the invoice due on its own date. With 14 days, 20 January becomes 3 February in any year.
QDate dueDateOf(const InvoicePrintInput &input)
{
    const QDate date = data::dateFromShownText(input.date);
    if (!date.isValid()) {
        return QDate();
    }
    const std::optional<double> days = numberOf(input.paymentDays);
    if (!days) {
        return date;
    }
    const std::optional<int> whole = roundToWhole(*days);
    return whole ? date.addDays(*whole) : date;
}

InvoiceAmounts computeAmounts(const InvoicePrintInput &input)
{
    InvoiceAmounts amounts = amountsFor(input);
    for (const InvoicePrintLine &line : input.lines) {
        addLine(amounts, line);
    }
    if (input.vat) {
        addVat(amounts, input);
        addTotal(amounts);
    }
    amounts.dueDate = dueDateOf(input);
    return amounts;
}

InvoiceAmounts PrintInvoice(WordApplication &word, const QString &programFolder,
                            const InvoicePrintInput &input)
{
    InvoiceAmounts amounts = amountsFor(input);
    WriteHeader(word, programFolder, input);
    for (const InvoicePrintLine &line : input.lines) {
        addLine(amounts, line);
        WriteLineRow(word, line, amounts);
    }
    writeTotalsRow(word, textOf(input.invoiceText.value(QStringLiteral("SumThisInvoice"))), amounts,
                   amounts.invoiceSum);
    if (input.vat) {
        addVat(amounts, input);
        writeTotalsRow(word, vatLabel(input.company.vat), amounts, amounts.vatAmount);
        addTotal(amounts);
        writeTotalsRow(word, textOf(input.invoiceText.value(QStringLiteral("SumTotalInvoice"))),
                       amounts, amounts.invoiceSum);
    }
    // Why an invoice without VAT has none, in the text column of the row under the totals.
    if (const QString note = vatNote(input); !note.isEmpty()) {
        word.Selection().MoveRight(wdCell);
        type(word, note);
    }
    if (input.credits) {
        WriteCreditNoteFooter(word, input, amounts);
    } else {
        WriteFooter(word, input, amounts);
    }
    return amounts;
}
