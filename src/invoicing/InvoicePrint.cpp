/*
 * Calculates an invoice's amounts and types the invoice into a document made from a template.
 * computeAmounts and PrintInvoice run the same addLine, addVat and addTotal steps in the same
 * order, so figures taken without printing equal the printed ones. The running sum is shared
 * state: it holds the net sum until addTotal turns it into the total, so the order of calculating
 * and typing matters. All typing happens at one moving selection, and each move starts where the
 * one before it ended.
 */
#include "invoicing/InvoicePrint.h"

#include "data/DateText.h"

#include <QLocale>

#include <array>
#include <cfenv>
#include <cmath>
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

// Works on whole cents without the sign: -1234.5 becomes 123450 cents, split into 1234 and 50,
// then gets its separators and the minus in front. Halves of a cent round away from zero here,
// unlike in roundToWhole.
QString moneyText(double value)
{
    const QLocale locale = QLocale::system();
    const double cents = std::round(std::fabs(value) * 100.0);
    const qint64 whole = qint64(cents / 100.0);
    const int hundredths = int(cents - double(whole) * 100.0);
    // Digits grouped by three; no leading zero, so nought is the separator and "00".
    QString digits = whole == 0 ? QString() : QString::number(whole);
    // Goes from right to left, so an inserted separator never shifts a position still to come:
    // 1234567 is split at 4, then at 1.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3) {
        digits.insert(at, locale.groupSeparator());
    }
    // The minus depends on the rounded cents too, so -0.004 prints as nought without a sign.
    QString text = (value < 0 && cents > 0 ? QStringLiteral("-") : QString()) + digits
        + locale.decimalPoint() + QStringLiteral("%1").arg(hundredths, 2, 10, QLatin1Char('0'));
    return text;
}

namespace {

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

struct LineValues
{
    std::optional<double> price;
    std::optional<int> quantity;
};

LineValues lineValues(const InvoicePrintLine &line)
{
    LineValues values;
    values.price = numberOf(line.itemPrice);
    if (const std::optional<double> quantity = numberOf(line.quantity)) {
        // The quantity is rounded before it is multiplied, so the amount is for whole units.
        values.quantity = roundToWhole(*quantity);
    }
    return values;
}

// One line's statements: the amount and the new sum from the row itself. A line without a
// readable price or quantity is worth nothing and leaves the sum as it was; a product too
// large for the amounts leaves both as they were.
void addLine(InvoiceAmounts &amounts, const InvoicePrintLine &line)
{
    const LineValues values = lineValues(line);
    if (!values.price || !values.quantity) {
        // The amount is reset because WriteLineRow types it next; otherwise this row would repeat
        // the amount of the line before.
        amounts.lineAmount = 0;
        amounts.lines.append({ values.price, values.quantity, 0 });
        return;
    }
    // Line amount and sum are each rounded from this unrounded product. A price of 10.4 times 3
    // gives 31.2, so the amount is 31, and a sum of 100 so far becomes 131.
    const double product = *values.price * double(*values.quantity);
    if (const std::optional<int> amount = roundToWhole(product)) {
        amounts.lineAmount = *amount;
    }
    if (const std::optional<int> sum = roundToWhole(product + double(amounts.invoiceSum))) {
        amounts.invoiceSum = *sum;
    }
    // Both paths append exactly one entry, so the entries match the input lines by position.
    amounts.lines.append({ values.price, values.quantity, amounts.lineAmount });
}

// Takes the rate as a percentage of the net sum, so it has to run before addTotal. At 25 percent,
// a sum of 1250 gives 312.5, which rounds to the even 312. An unreadable rate leaves the VAT
// amount as it was.
void addVat(InvoiceAmounts &amounts, const InvoicePrintInput &input)
{
    const std::optional<double> rate = numberOf(input.company.vat);
    if (!rate) {
        return;
    }
    if (const std::optional<int> vat = roundToWhole(*rate * (double(amounts.invoiceSum) / 100.0))) {
        amounts.vatAmount = *vat;
    }
}

// Overwrites the net sum with the total, 1250 and 312 becoming 1562, so it may run only once per
// invoice. The addition is done in 64 bits to detect a total beyond int; the sum then stays net.
void addTotal(InvoiceAmounts &amounts)
{
    const qint64 total = qint64(amounts.invoiceSum) + amounts.vatAmount;
    if (total >= std::numeric_limits<int>::min() && total <= std::numeric_limits<int>::max()) {
        amounts.invoiceSum = int(total);
    }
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

// The moves follow the cells and lines of the template, so a move added, dropped or reordered here
// shifts everything typed after it. Changes to the template's header table have to be matched
// here.
void WriteHeader(WordApplication &word, const QString &programFolder,
                 const InvoicePrintInput &input)
{
    const InvoiceCompany &company = input.company;
    const LanguageRow &texts = input.invoiceText;
    TextSelection &selection = word.Selection();
    word.setVisible(true);
    word.Documents().Add(programFolder + QStringLiteral("/ProgramInvoiceWithGiro.ott"));
    word.setCaption(QStringLiteral("Invoice"));
    // The template's picture is either replaced by the logo or taken out, so its placeholder does
    // not end up on the printed invoice.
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
    selection.MoveDown(wdLine, 2);
    type(word, textOf(texts.value(QStringLiteral("Invoice"))));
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
    type(word, input.deliveryAddress1);
    selection.MoveRight(wdCell);
    type(word, textOf(texts.value(QStringLiteral("Date"))));
    selection.MoveRight(wdCell);
    type(word, input.date);
    selection.MoveDown(wdLine, 1);
    selection.MoveLeft(wdCharacter, 1);
    selection.MoveRight(wdCharacter, 1);
    selection.MoveDown(wdLine, 1);
    selection.MoveLeft(wdCharacter, 1);
    selection.MoveUp(wdLine, 1);
    type(word, input.deliveryAddress2);
    selection.MoveDown(wdLine, 1);
    type(word, input.deliveryZip + QStringLiteral("  ") + input.deliveryTown);
    // Leaves the page header again, because the line rows typed next belong in the main document.
    word.setSeekView(wdSeekMainDocument);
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

// Types the amount that addLine has just left in the amounts, so addLine must have run for this
// same line. An unreadable price leaves its cell empty, while the amount still prints as nought.
void WriteLineRow(WordApplication &word, const InvoicePrintLine &line,
                  const InvoiceAmounts &amounts, const QVariant &currency)
{
    const std::optional<double> price = numberOf(line.itemPrice);
    typeRow(word,
            { textOf(line.itemId), line.itemText.isNull() ? QString() : line.itemText.toString(),
              price ? std::optional<QString>(moneyText(*price)) : std::nullopt,
              textOf(line.quantity), companyText(currency), moneyText(amounts.lineAmount) });
}

// The sum, VAT and total rows: a label in the text column, the amount in the last.
void writeTotalsRow(WordApplication &word, const std::optional<QString> &label,
                    const QVariant &currency, int amount)
{
    const QString blank = QStringLiteral(" ");
    typeRow(word, { blank, label, blank, blank, companyText(currency), moneyText(amount) });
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

std::optional<QString> dateText(const QDate &date)
{
    return date.isValid() ? std::optional<QString>(data::shownDate(date)) : std::nullopt;
}

// A missing language row or value suppresses the whole line; an empty label still lets the value
// print, after two blanks.
std::optional<QString> referenceLine(const std::optional<QVariant> &label,
                                     const std::optional<QString> &value)
{
    const std::optional<QString> joined = joinedText(label);
    if (!joined || !value) {
        return std::nullopt;
    }
    return QStringLiteral("  ") + *joined + *value;
}

// Has to run last, since it types the sum as the amount to pay and that includes VAT only after
// addTotal. It also fills in the due date, which is why the amounts come in by reference. As in
// the header, every move relies on the template's layout.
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
    type(word, moneyText(amounts.invoiceSum));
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
    // The shown date is parsed so that it can be typed in the system's short format; a text that
    // is no date leaves this reference line out.
    const QDate invoiceDate = data::dateFromShownText(input.date);
    type(word,
         referenceLine(texts.value(QStringLiteral("InvoiceDate")),
                       invoiceDate.isValid() ? std::optional<QString>(
                           QLocale::system().toString(invoiceDate, QLocale::ShortFormat))
                                             : std::nullopt));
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
    // The sum is a whole number, so its units and the two noughts for the cents go into separate
    // cells, without separators.
    type(word, QString::number(amounts.invoiceSum));
    selection.MoveRight(wdCell);
    type(word, QStringLiteral("00"));
    selection.MoveRight(wdCell);
    selection.MoveRight(wdCell);
    type(word, companyText(company.bankAccount));
}

} // namespace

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

// Gives the amounts without a document, for callers that need the figures alone. Without VAT the
// sum stays the plain sum of the lines.
InvoiceAmounts computeAmounts(const InvoicePrintInput &input)
{
    InvoiceAmounts amounts;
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
    InvoiceAmounts amounts;
    WriteHeader(word, programFolder, input);
    for (const InvoicePrintLine &line : input.lines) {
        addLine(amounts, line);
        WriteLineRow(word, line, amounts, input.company.currency);
    }
    // This row must be typed before addTotal runs, because the same field holds the total
    // afterwards.
    writeTotalsRow(word, textOf(input.invoiceText.value(QStringLiteral("SumThisInvoice"))),
                   input.company.currency, amounts.invoiceSum);
    // An invoice without VAT ends with the single sum row; with VAT, a VAT row and a total row
    // follow.
    if (input.vat) {
        addVat(amounts, input);
        writeTotalsRow(word, vatLabel(input.company.vat), input.company.currency,
                       amounts.vatAmount);
        addTotal(amounts);
        writeTotalsRow(word, textOf(input.invoiceText.value(QStringLiteral("SumTotalInvoice"))),
                       input.company.currency, amounts.invoiceSum);
    }
    WriteFooter(word, input, amounts);
    return amounts;
}
