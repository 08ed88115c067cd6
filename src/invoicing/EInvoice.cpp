/*
 * Makes an EInvoice from the data of the printed invoice, checks it and writes it to a file.
 * eInvoiceOf cleans the texts and takes over the amounts already calculated, without judging
 * either. eInvoiceProblems passes one list through the check functions, which append what they
 * find together with the place to mend it, so one run can report several faults. writeEInvoice
 * writes only when that list is empty, so the code that makes the XML can build on what the checks
 * establish. Amounts are whole minor units of the currency throughout, which lets the sums be
 * compared exactly.
 */
#include "invoicing/EInvoice.h"

#include "data/BankAccount.h"
#include "data/DateText.h"
#include "data/Money.h"
#include "data/XmlCharacters.h"
#include "invoicing/EInvoiceText.h"
#include "invoicing/EInvoiceWriter.h"

#include <QRegularExpression>
#include <QSaveFile>

#include <cmath>
#include <functional>

namespace {

// A box of the company window, named with the page it is on ("Page 1", "the page E-Invoice"),
// as the check before writing tells the user where to mend a value.
QString companyBox(const QString &box, const QString &page)
{
    // The box VAT ID with companyEInvoicePage gives "VAT ID on the page E-Invoice of the company
    // window".
    return QStringLiteral("%1 on %2 of the company window").arg(box, page);
}
// Parts of sentences, which is why they begin in lower case apart from the page numbers: they
// follow a box label, as in "Exemption Text in the customer window".
const QString companyFirstPage = QStringLiteral("Page 1");
const QString companySecondPage = QStringLiteral("Page 2");
const QString companyEInvoicePage = QStringLiteral("the page E-Invoice");
const QString companyInvoicesPage = QStringLiteral("the page Invoices");
const QString countryWindow = QStringLiteral("the country window");
const QString customerWindow = QStringLiteral("the customer window");
const QString invoiceWindow = QStringLiteral("the invoice window");

using einvoicetext::rate;

// A typed text as the file holds it: what XML cannot carry is left out as the printed invoice
// leaves it out (a NUL among it, which would otherwise end the text where it stands), then
// the blanks around are trimmed.
QString typed(const QString &text)
{
    // The removal has to come first: blanks behind a dropped character at the edge of the text
    // then stand at the edge themselves and are trimmed too.
    return data::xmlText(text).trimmed();
}

// The same cleaning for a value that may be null, which becomes the empty string that the checks
// test for.
QString trimmed(const QVariant &value)
{
    return value.isNull() ? QString() : typed(value.toString());
}

// Tests the form only: DK passes, dk and DNK do not, and two capitals that are no country's code
// pass as well. eInvoiceOf has turned the codes into capitals before.
bool isCountryCode(const QString &code)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Z]{2}$"));
    return pattern.match(code).hasMatch();
}

// A VAT identifier begins with the two letters of its country (Greece's EL and Northern
// Ireland's XI among them) and goes on with letters and digits.
bool isVatId(const QString &vatId)
{
    // At least two more characters must follow the country letters: DK12345678 passes, 12345678
    // does not. eInvoiceOf keeps the case of a VAT identifier, unlike that of country codes, so
    // dk12345678 is reported too.
    static const QRegularExpression pattern(QStringLiteral("^[A-Z]{2}[0-9A-Za-z+*.]{2,}$"));
    return pattern.match(vatId).hasMatch();
}

// The role goes into the messages as it is, "seller" or "customer". The two places are separate
// because a missing name and a missing country code are mended in different windows.
void checkParty(QList<EInvoiceProblem> &problems, const EInvoiceParty &who, const QString &role,
                const QString &nameWindow, const QString &countryWindowName)
{
    if (who.name.isEmpty()) {
        problems.append({ QStringLiteral("The %1 has no name.").arg(role), nameWindow });
    }
    if (!isCountryCode(who.countryCode)) {
        problems.append({ QStringLiteral("The %1's country has no ISO 3166 code (two capital "
                                         "letters, such as DK).")
                              .arg(role),
                          QStringLiteral("ISO Code in ") + countryWindowName });
    }
}

// What is needed depends on the category. Standard and exempt need the seller's VAT identifier,
// reverse charge needs the customer's as well, and outside the scope of VAT the seller's tax
// number takes its place. CiiWriter follows the same split when it leaves out the VAT identifiers.
void checkVatIds(QList<EInvoiceProblem> &problems, const EInvoice &invoice)
{
    const bool sellerNeedsVatId = invoice.category != VatCategory::OutsideScope;
    if (sellerNeedsVatId && !isVatId(invoice.seller.vatId)) {
        problems.append({ invoice.seller.vatId.isEmpty()
                              ? QStringLiteral("The seller has no VAT identifier.")
                              : QStringLiteral("The seller's VAT identifier '%1' does not begin "
                                               "with its country's two letters.")
                                    .arg(invoice.seller.vatId),
                          companyBox(QStringLiteral("VAT ID"), companyEInvoicePage) });
    }
    if (!sellerNeedsVatId && invoice.seller.taxNumber.isEmpty()) {
        problems.append({ QStringLiteral("An invoice outside the scope of VAT names the seller "
                                         "by the tax number, and there is none."),
                          companyBox(QStringLiteral("Tax Number"), companyEInvoicePage) });
    }
    if (invoice.category == VatCategory::ReverseCharge && !isVatId(invoice.buyer.vatId)) {
        problems.append({ QStringLiteral("Reverse charge needs the customer's VAT identifier, "
                                         "beginning with its country's two letters."),
                          QStringLiteral("VAT ID in ") + customerWindow });
    }
}

void checkVat(QList<EInvoiceProblem> &problems, const EInvoice &invoice)
{
    if (invoice.category == VatCategory::Standard) {
        // Written as a negation so that a rate which is not a number is reported too; a test for
        // rate <= 0.0 would let it pass.
        if (!(invoice.vatRate > 0.0)) {
            problems.append({ QStringLiteral("The invoice carries VAT, but the company's VAT "
                                             "rate is not above 0 %."),
                              companyBox(QStringLiteral("Country VAT"), companySecondPage) });
        }
    } else if (invoice.exemptionText.trimmed().isEmpty()) {
        // Applies to exempt, reverse charge and outside scope alike, since the tax breakdown gives
        // this text as the reason for each of them.
        problems.append({ QStringLiteral("An invoice without VAT must say why (the exemption "
                                         "text of the customer's VAT category)."),
                          QStringLiteral("Exemption Text in ") + customerWindow });
    }
}

// Checks each line by itself and then the invoice's totals against the lines and against each
// other. Without lines the loop does nothing, but the totals are still checked.
void checkLines(QList<EInvoiceProblem> &problems, const EInvoice &invoice)
{
    if (invoice.lines.isEmpty()) {
        problems.append({ QStringLiteral("The invoice has no lines."),
                          QStringLiteral("the invoice lines in ") + invoiceWindow });
    }
    qint64 sum = 0;
    for (qsizetype index = 0; index < invoice.lines.size(); ++index) {
        const EInvoiceLine &line = invoice.lines[index];
        const QString where = QStringLiteral("line %1 of the invoice lines in %2")
                                  .arg(index + 1)
                                  .arg(invoiceWindow);
        // Quantity and price are empty when eInvoiceOf found no priced line at this position, so
        // one unpriced line yields two problems here.
        if (!line.quantity) {
            problems.append({ QStringLiteral("Line %1 has no quantity.").arg(index + 1),
                              QStringLiteral("Quantity, ") + where });
        }
        if (!line.unitPrice) {
            // A price of zero is accepted; only a missing or a negative one is reported.
            problems.append({ QStringLiteral("Line %1 has no price.").arg(index + 1),
                              QStringLiteral("Item Price, ") + where });
        } else if (*line.unitPrice < 0.0) {
            problems.append({ QStringLiteral("Line %1 has a negative price; a reduction is a "
                                             "negative quantity at a positive price.")
                                  .arg(index + 1),
                              QStringLiteral("Item Price, ") + where });
        }
        if (line.text.isEmpty() && line.id.isEmpty()) {
            problems.append({ QStringLiteral("Line %1 names no item.").arg(index + 1),
                              QStringLiteral("Item Text, ") + where });
        }
        sum += line.netCents;
    }
    // Compared in whole minor units, so there is no tolerance: lines of 1999 and 501 need a sum of
    // exactly 2500.
    if (sum != invoice.lineTotalCents) {
        problems.append(
            { QStringLiteral("The lines add up to %1, but the invoice's sum is %2.")
                  .arg(amountText(invoice, sum), amountText(invoice, invoice.lineTotalCents)),
              QStringLiteral("the invoice lines in ") + invoiceWindow });
    }
    // Holds by construction for an invoice from eInvoiceOf, which derives the sum by subtracting
    // the VAT from the total. It matters for an EInvoice filled in another way.
    if (invoice.lineTotalCents + invoice.vatCents != invoice.grandTotalCents) {
        problems.append({ QStringLiteral("The sum %1 and the VAT %2 do not add up to the total "
                                         "%3.")
                              .arg(amountText(invoice, invoice.lineTotalCents),
                                   amountText(invoice, invoice.vatCents),
                                   amountText(invoice, invoice.grandTotalCents)),
                          QStringLiteral("the invoice lines in ") + invoiceWindow });
    }
    // The VAT may differ from the exact rate by its rounding at the minor unit, never by more.
    const double exactVat = double(invoice.lineTotalCents) * invoice.vatRate / 100.0;
    // A sum of 1999 at 25 % gives 499.75, so a VAT of 499 or 500 passes whichever way it was
    // rounded, while 501 is 1.25 off and is reported. The absolute value makes this work for
    // negative sums too.
    if (std::fabs(double(invoice.vatCents) - exactVat) >= 1.0) {
        problems.append({ QStringLiteral("The VAT %1 is not %2 % of the sum %3.")
                              .arg(amountText(invoice, invoice.vatCents), rate(invoice.vatRate),
                                   amountText(invoice, invoice.lineTotalCents)),
                          companyBox(QStringLiteral("Country VAT"), companySecondPage) });
    }
}

// The company record's phone number with its prefix, as the seller's contact offers it.
QString companyPhone(const data::Company &company)
{
    const QString number = trimmed(company.phone);
    const QString prefix = trimmed(company.phonePrefix);
    // A prefix alone is no phone number, so without a number the result is empty; +45 and 12345678
    // give "+45 12345678".
    return number.isEmpty() || prefix.isEmpty() ? number : prefix + QLatin1Char(' ') + number;
}

QString profileName(EInvoiceProfile profile)
{
    // There is no default label, so a compiler can warn about a profile added later. En16931
    // leaves the switch and shares the return at the end.
    switch (profile) {
    case EInvoiceProfile::En16931:
        break;
    case EInvoiceProfile::XRechnung:
        return QStringLiteral("XRechnung");
    case EInvoiceProfile::Peppol:
        return QStringLiteral("Peppol");
    }
    return QStringLiteral("EN 16931");
}

// Lets one check serve both parties. The seller's boxes are on a page of the company window and
// the customer's in the customer window, each worded in its own way, so the place is made from the
// label by a function.
struct PartyPlace
{
    QString role; // "seller" or "customer"
    std::function<QString(const QString &)> box; // where the box of that label is
};

// Reports at most one problem for each address. A missing address matters only to XRechnung and
// Peppol, but one that is given is checked in every profile, EN 16931 included.
void checkElectronicAddress(QList<EInvoiceProblem> &problems, const EInvoice &invoice,
                            const EInvoiceIdentifier &address, const PartyPlace &party)
{
    const bool required = invoice.profile != EInvoiceProfile::En16931;
    const bool peppol = invoice.profile == EInvoiceProfile::Peppol;
    if (address.id.isEmpty()) {
        if (required) {
            problems.append({ QStringLiteral("The %1 has no electronic address (where it receives "
                                             "e-invoices), which %2 requires.")
                                  .arg(party.role, profileName(invoice.profile)),
                              party.box(QStringLiteral("Electronic Address")) });
        }
        return;
    }
    const QString where = party.box(QStringLiteral("Address Scheme"));
    const std::optional<IdentifierScheme> scheme = electronicAddressScheme(address.scheme);
    // The order of the branches matters. The empty scheme comes first to get a message of its own,
    // and the unknown one must be ruled out before the Peppol branch dereferences the optional.
    // Only a known scheme is then asked whether the identifier fits it.
    if (address.scheme.isEmpty()) {
        problems.append({ QStringLiteral("The %1's electronic address has no scheme (such as "
                                         "0184 for a Danish CVR number).")
                              .arg(party.role),
                          where });
    } else if (!scheme) {
        problems.append({ QStringLiteral("The %1's electronic address has the scheme '%2', "
                                         "which is not one of the electronic address schemes "
                                         "(EAS) receivers know.")
                              .arg(party.role, address.scheme),
                          where });
    } else if (peppol && !scheme->peppol) {
        problems.append({ QStringLiteral("The %1's electronic address has the scheme '%2', "
                                         "which the Peppol network does not route to.")
                              .arg(party.role, address.scheme),
                          where });
    } else if (const QString fault = identifierFault(address.scheme, address.id);
               !fault.isEmpty()) {
        problems.append({ QStringLiteral("The %1's electronic address '%2' is not one of its "
                                         "scheme %3: %4.")
                              .arg(party.role, address.id, address.scheme, fault),
                          party.box(QStringLiteral("Electronic Address")) });
    }
}

// Concerns the seller only. A missing legal entity is a problem just for a Danish seller in
// Peppol; elsewhere it is optional, but a given one is still checked.
void checkLegalEntity(QList<EInvoiceProblem> &problems, const EInvoice &invoice)
{
    const EInvoiceIdentifier &entity = invoice.seller.legalEntity;
    const QString box = companyBox(QStringLiteral("Legal Entity ID"), companyEInvoicePage);
    const QString schemeBox
        = companyBox(QStringLiteral("Legal Entity Scheme"), companyEInvoicePage);
    const bool danish = invoice.seller.countryCode == QLatin1String("DK");
    if (entity.id.isEmpty()) {
        if (invoice.profile == EInvoiceProfile::Peppol && danish) {
            problems.append({ QStringLiteral("A Danish seller gives its CVR number as its legal "
                                             "entity in Peppol, and there is none."),
                              box });
        }
        return;
    }
    // An empty scheme passes this test, as the identifier may stand without one. For a Danish
    // seller in Peppol the next branch catches it, since it is not 0184.
    if (!entity.scheme.isEmpty() && !isLegalEntityScheme(entity.scheme)) {
        problems.append({ QStringLiteral("The legal entity's scheme '%1' is not one of the "
                                         "ISO 6523 list (such as 0184 for a Danish CVR number).")
                              .arg(entity.scheme),
                          schemeBox });
    } else if (danish && entity.scheme != QLatin1String("0184")
               && invoice.profile == EInvoiceProfile::Peppol) {
        problems.append({ QStringLiteral("A Danish seller's legal entity is its CVR number, of "
                                         "the scheme 0184."),
                          schemeBox });
    } else if (const QString fault = identifierFault(entity.scheme, entity.id); !fault.isEmpty()) {
        problems.append({ QStringLiteral("The legal entity '%1' is not one of its scheme %2: %3.")
                              .arg(entity.id, entity.scheme, fault),
                          box });
    }
}

// What XRechnung and Peppol add to EN 16931.
void checkProfile(QList<EInvoiceProblem> &problems, const EInvoice &invoice)
{
    checkElectronicAddress(problems, invoice, invoice.seller.electronicAddress,
                           { QStringLiteral("seller"), [](const QString &box) {
                                return companyBox(box, companyEInvoicePage);
                            } });
    checkElectronicAddress(problems, invoice, invoice.buyer.electronicAddress,
                           { QStringLiteral("customer"), [](const QString &box) {
                                return box + QStringLiteral(" in ") + customerWindow;
                            } });
    checkLegalEntity(problems, invoice);
    if (invoice.profile == EInvoiceProfile::En16931) {
        return;
    }
    const QString profile = profileName(invoice.profile);
    // Peppol takes the order reference in place of the buyer reference.
    if (invoice.buyerReference.isEmpty()
        && (invoice.profile == EInvoiceProfile::XRechnung || invoice.orderReference.isEmpty())) {
        problems.append({ invoice.profile == EInvoiceProfile::XRechnung
                              ? QStringLiteral("XRechnung requires the buyer reference (for a "
                                               "German public buyer its Leitweg-ID), and the "
                                               "customer has none.")
                              : QStringLiteral("Peppol requires the buyer reference (or an order "
                                               "number), and the customer has none."),
                          QStringLiteral("Buyer Reference in ") + customerWindow });
    }
    if (invoice.profile != EInvoiceProfile::XRechnung) {
        return;
    }
    const EInvoiceContact &contact = invoice.seller.contact;
    // The label serves twice: as the box to go to and, in lower case, in the sentence, as in "its
    // contact phone is missing". Phone and e-mail have already fallen back to the company record
    // in eInvoiceOf, so they are missing here only if both sources are empty; the name has no such
    // fallback.
    const QList<QPair<QString, QString>> contactFields
        = { { contact.name, QStringLiteral("Contact Name") },
            { contact.phone, QStringLiteral("Contact Phone") },
            { contact.email, QStringLiteral("Contact E-mail") } };
    for (const auto &[value, box] : contactFields) {
        if (value.isEmpty()) {
            problems.append({ QStringLiteral("%1 requires the seller's contact: its %2 is "
                                             "missing.")
                                  .arg(profile, box.toLower()),
                              companyBox(box, companyEInvoicePage) });
        }
    }
    // Zip code and town are required of both parties, the street lines are not. The customer's
    // places name the delivery address because eInvoiceOf fills the buyer's address from it.
    const QList<std::tuple<QString, QString, QString>> addressFields
        = { { invoice.seller.zip, QStringLiteral("seller's zip code"),
              companyBox(QStringLiteral("Zip Code"), companyFirstPage) },
            { invoice.seller.town, QStringLiteral("seller's town"),
              companyBox(QStringLiteral("Town"), companyFirstPage) },
            { invoice.buyer.zip, QStringLiteral("customer's zip code"),
              QStringLiteral("the delivery address's zip code in ") + invoiceWindow },
            { invoice.buyer.town, QStringLiteral("customer's town"),
              QStringLiteral("the delivery address's town in ") + invoiceWindow } };
    for (const auto &[value, what, where] : addressFields) {
        if (value.isEmpty()) {
            problems.append(
                { QStringLiteral("%1 requires the %2, and there is none.").arg(profile, what),
                  where });
        }
    }
}

// Only the number of the credited invoice is demanded. Its date may be missing, in which case
// CiiWriter leaves the date element out.
void checkDocument(QList<EInvoiceProblem> &problems, const EInvoice &invoice)
{
    if (invoice.document == EInvoiceDocument::CreditNote
        && invoice.precedingInvoiceNumber.isEmpty()) {
        problems.append({ QStringLiteral("A credit note names the invoice it corrects, and "
                                         "this one names none."),
                          QStringLiteral("Credited Invoice in ") + invoiceWindow });
    }
}

} // namespace

QString amountText(const EInvoice &invoice, qint64 amount)
{
    return data::plainDecimalText(amount, invoice.minorDigits);
}

// Goes through whole units of the last decimal kept, so the digits come from an integer and not
// from formatting a double. A quantity that yields no such units is written as 0.
QString quantityText(double quantity)
{
    const std::optional<qint64> units = data::decimalUnits(quantity, data::QuantityDecimals);
    return units ? data::shortDecimalText(*units, data::QuantityDecimals) : QStringLiteral("0");
}

// These codes are the ones EN 16931 uses, and CiiWriter puts them into the file as they are.
// vatCategoryFromCode reads them back through this function, so they are spelled in this one
// place.
QString vatCategoryCode(VatCategory category)
{
    switch (category) {
    case VatCategory::Standard:
        return QStringLiteral("S");
    case VatCategory::Exempt:
        return QStringLiteral("E");
    case VatCategory::ReverseCharge:
        return QStringLiteral("AE");
    case VatCategory::OutsideScope:
        return QStringLiteral("O");
    }
    return QString();
}

std::optional<VatCategory> vatCategoryFromCode(const QString &code)
{
    // Tries each category's code instead of keeping a second table. A new category must be added
    // to this list as well, or its code will not be recognised. Blanks and case do not matter, so
    // " ae " gives ReverseCharge; an unknown or empty code gives no value.
    for (VatCategory category : { VatCategory::Standard, VatCategory::Exempt,
                                  VatCategory::ReverseCharge, VatCategory::OutsideScope }) {
        if (vatCategoryCode(category) == code.trimmed().toUpper()) {
            return category;
        }
    }
    return std::nullopt;
}

// Reports no faults of its own: what is missing or malformed is carried over as it is and left for
// eInvoiceProblems to name. Texts go through typed or trimmed, so the checks see the same
// characters that the file will hold.
EInvoice eInvoiceOf(const InvoicePrintInput &input, const InvoiceAmounts &amounts,
                    const EInvoiceExtras &extras)
{
    EInvoice invoice;
    invoice.number = typed(input.number);
    invoice.issueDate = data::dateFromShownText(input.date);
    invoice.dueDate = amounts.dueDate;
    invoice.paymentTerms = trimmed(input.payment);
    // Put in capitals here, like the country codes, so a code typed as eur passes the check later.
    invoice.currencyCode = typed(extras.currencyCode).toUpper();
    invoice.minorDigits = amounts.minorDigits;

    const InvoiceCompany &company = input.company;
    invoice.seller.name = trimmed(company.name);
    invoice.seller.address1 = trimmed(company.address1);
    invoice.seller.address2 = trimmed(company.address2);
    invoice.seller.zip = trimmed(company.zip);
    invoice.seller.town = trimmed(company.town);
    invoice.seller.countryCode = typed(extras.sellerCountryCode).toUpper();
    invoice.seller.vatId = typed(extras.sellerVatId);
    invoice.seller.taxNumber = typed(extras.sellerTaxNumber);
    invoice.buyer.name = typed(input.customer);
    invoice.buyer.address1 = typed(input.deliveryAddress1);
    invoice.buyer.address2 = typed(input.deliveryAddress2);
    invoice.buyer.zip = typed(input.deliveryZip);
    invoice.buyer.town = typed(input.deliveryTown);
    invoice.buyer.countryCode = typed(extras.buyerCountryCode).toUpper();
    invoice.buyer.vatId = typed(extras.buyerVatId);
    // Used for all three identifiers, so that schemes are compared in one form whichever party
    // they belong to.
    const auto identifier = [](const EInvoiceIdentifier &value) {
        return EInvoiceIdentifier { typed(value.id), typed(value.scheme).toUpper() };
    };
    invoice.seller.electronicAddress = identifier(extras.sellerElectronicAddress);
    invoice.seller.legalEntity = identifier(extras.sellerLegalEntity);
    // Each part falls back by itself: a contact with its own phone but no e-mail gets the
    // company's e-mail and keeps the phone.
    invoice.seller.contact
        = { typed(extras.sellerContact.name),
            typed(extras.sellerContact.phone).isEmpty() ? companyPhone(company)
                                                        : typed(extras.sellerContact.phone),
            typed(extras.sellerContact.email).isEmpty() ? trimmed(company.email)
                                                        : typed(extras.sellerContact.email) };
    invoice.buyer.electronicAddress = identifier(extras.buyerElectronicAddress);
    invoice.buyerReference = typed(extras.buyerReference);
    invoice.orderReference = typed(extras.orderReference);
    invoice.profile = extras.format.profile;
    invoice.document = extras.document;
    invoice.precedingInvoiceNumber = typed(extras.precedingInvoiceNumber);
    invoice.precedingInvoiceDate = extras.precedingInvoiceDate;
    // Converted once, here, so that the bank checks and the file work on the same text.
    invoice.iban = data::ibanElectronic(trimmed(company.iban));
    invoice.bic = data::bicElectronic(trimmed(company.bic));
    invoice.periodStart = extras.periodStart;
    invoice.periodEnd = extras.periodEnd;

    for (qsizetype index = 0; index < input.lines.size(); ++index) {
        const InvoicePrintLine &printed = input.lines[index];
        EInvoiceLine line;
        line.id = trimmed(printed.itemId);
        line.text = trimmed(printed.itemText);
        // Printed and priced lines belong together by position. A line beyond the end of the
        // priced ones is still added, without quantity and price, so that checkLines reports it
        // instead of it vanishing from the invoice.
        if (index < amounts.lines.size()) {
            const PricedLine &priced = amounts.lines[index];
            line.quantity = priced.quantity;
            line.unitPrice = priced.price;
            line.netCents = priced.amount;
        }
        invoice.lines.append(line);
    }

    // VAT charged on the invoice decides first: the category is then Standard, whatever the
    // customer's own category is. That one counts only for an invoice without VAT.
    invoice.category = input.vat ? VatCategory::Standard : extras.buyerCategory;
    if (invoice.category == VatCategory::Standard) {
        // A company without a VAT rate gets 0, which checkVat then reports for a standard invoice.
        invoice.vatRate = company.vat.isNull() ? 0.0 : company.vat.toDouble();
    } else {
        invoice.exemptionText = typed(extras.exemptionText);
    }
    invoice.vatCents = amounts.vatAmount;
    invoice.grandTotalCents = amounts.invoiceSum;
    // Derived from the total, 12500 less 2500 giving 10000, and not added up from the lines. That
    // makes the comparison with the lines in checkLines a real test of two independent figures.
    invoice.lineTotalCents = invoice.grandTotalCents - invoice.vatCents;
    return invoice;
}

// An empty list means the invoice may be written. No check stops the ones after it, and the order
// of the calls is the order in which the user reads the problems.
QList<EInvoiceProblem> eInvoiceProblems(const EInvoice &invoice)
{
    QList<EInvoiceProblem> problems;
    if (invoice.number.isEmpty()) {
        problems.append({ QStringLiteral("The invoice has no number."),
                          QStringLiteral("Invoice No. in ") + invoiceWindow });
    }
    if (!invoice.issueDate.isValid()) {
        problems.append({ QStringLiteral("The invoice has no date."),
                          QStringLiteral("Invoice Date in ") + invoiceWindow });
    }
    if (!data::isCurrencyCode(invoice.currencyCode)) {
        problems.append({ QStringLiteral("The currency has no ISO 4217 code (three capital "
                                         "letters, such as EUR)."),
                          companyBox(QStringLiteral("Invoice Currency"), companyInvoicesPage) });
    }
    checkParty(problems, invoice.seller, QStringLiteral("seller"),
               companyBox(QStringLiteral("User Name"), companyFirstPage), countryWindow);
    checkParty(problems, invoice.buyer, QStringLiteral("customer"), invoiceWindow, countryWindow);
    checkVatIds(problems, invoice);
    checkVat(problems, invoice);
    checkLines(problems, invoice);
    checkProfile(problems, invoice);
    checkDocument(problems, invoice);
    // The account is required because the file asks for payment by credit transfer to it. The BIC
    // below is optional and is checked only when there is one.
    if (invoice.iban.isEmpty()) {
        problems.append({ QStringLiteral("The company has no bank account (IBAN) for the "
                                         "payment."),
                          companyBox(QStringLiteral("IBAN"), companyInvoicesPage) });
    } else if (const QString wrong = data::ibanProblem(invoice.iban, QStringLiteral("The IBAN"));
               !wrong.isEmpty()) {
        problems.append({ wrong, companyBox(QStringLiteral("IBAN"), companyInvoicesPage) });
    }
    if (!invoice.bic.isEmpty() && !data::isBic(invoice.bic)) {
        problems.append({ data::bicProblem(invoice.bic, QStringLiteral("The BIC")),
                          companyBox(QStringLiteral("BIC"), companyInvoicesPage) });
    }
    // The start is required and the end is not. The two are compared only once the start is known
    // to be valid, and an end on the same day is fine: CiiWriter treats it as a single delivery
    // date.
    if (!invoice.periodStart.isValid()) {
        problems.append({ QStringLiteral("The invoice has no delivery date or service period."),
                          QStringLiteral("the service period asked for when writing") });
    } else if (invoice.periodEnd.isValid() && invoice.periodEnd < invoice.periodStart) {
        problems.append({ QStringLiteral("The service period ends before it begins."),
                          QStringLiteral("the service period asked for when writing") });
    }
    return problems;
}

// One problem to a line with its place in brackets, such as "The invoice has no lines. (the
// invoice lines in the invoice window)". An empty list gives an empty text, which writeEInvoice's
// callers would read as success.
QString problemsText(const QList<EInvoiceProblem> &problems)
{
    QStringList lines;
    for (const EInvoiceProblem &problem : problems) {
        lines.append(problem.what + QStringLiteral(" (") + problem.where + QLatin1Char(')'));
    }
    return lines.join(QLatin1Char('\n'));
}

// Without a syntax given, the file is written as CII.
QString writeEInvoice(const EInvoice &invoice, const QString &path)
{
    return writeEInvoice(invoice, EInvoiceSyntax::Cii, path);
}

// Returns an empty text on success, otherwise the reason for the user. With problems in the
// invoice it returns before the path is touched, so a file from an earlier run stays as it was.
QString writeEInvoice(const EInvoice &invoice, EInvoiceSyntax syntax, const QString &path)
{
    const QList<EInvoiceProblem> problems = eInvoiceProblems(invoice);
    if (!problems.isEmpty()) {
        return problemsText(problems);
    }
    const std::string xml = eInvoiceXml(invoice, syntax);
    // QSaveFile writes to a temporary file and puts it in place of the target only on commit, so a
    // write that fails halfway does not damage a file already there.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return QStringLiteral("%1 could not be written: %2").arg(path, file.errorString());
    }
    // An invoice names its customer and its figures: the file is its owner's alone, like the
    // printed document beside it.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // A short write counts as a failure, for instance on a full disk, and the commit is then not
    // even tried, since it would replace the target with a truncated file.
    if (file.write(xml.data(), qint64(xml.size())) != qint64(xml.size()) || !file.commit()) {
        // Taken before cancelWriting, so the message is the one of the write or commit that
        // failed.
        const QString reason = file.errorString();
        file.cancelWriting();
        return QStringLiteral("%1 could not be written: %2").arg(path, reason);
    }
    return QString();
}
