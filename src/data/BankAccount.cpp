/*
 * Turns typed IBANs, BICs and currency codes into a compact form without blanks and in capitals,
 * and tells in words what is wrong with them. Each check normalises its input first, so small
 * letters and grouping blanks are accepted, and a caller that wants the compact form has to ask
 * for it separately. For IBANs and BICs the yes/no answer comes from the function that words the
 * problem, where an empty text means none; for currencies the wording relies on the yes/no answer.
 * Splitting a combined account field builds on these same checks. Nothing is kept between calls
 * except constant tables and patterns.
 */
#include "data/BankAccount.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace data {

namespace {

QString withoutBlanks(const QString &text)
{
    QString kept = text;
    kept.remove(QRegularExpression(QStringLiteral("\\s")));
    return kept.toUpper();
}

// The length of each country's IBANs, from the IBAN registry of SWIFT, the registration
// authority of ISO 13616.
int ibanLength(const QString &country)
{
    static const QHash<QString, int> lengths = {
        { "AD", 24 }, { "AE", 23 }, { "AL", 28 }, { "AT", 20 }, { "AZ", 28 }, { "BA", 20 },
        { "BE", 16 }, { "BG", 22 }, { "BH", 22 }, { "BI", 27 }, { "BR", 29 }, { "BY", 28 },
        { "CH", 21 }, { "CR", 22 }, { "CY", 28 }, { "CZ", 24 }, { "DE", 22 }, { "DJ", 27 },
        { "DK", 18 }, { "DO", 28 }, { "EE", 20 }, { "EG", 29 }, { "ES", 24 }, { "FI", 18 },
        { "FK", 18 }, { "FO", 18 }, { "FR", 27 }, { "GB", 22 }, { "GE", 22 }, { "GI", 23 },
        { "GL", 18 }, { "GR", 27 }, { "GT", 28 }, { "HR", 21 }, { "HU", 28 }, { "IE", 22 },
        { "IL", 23 }, { "IQ", 23 }, { "IS", 26 }, { "IT", 27 }, { "JO", 30 }, { "KW", 30 },
        { "KZ", 20 }, { "LB", 28 }, { "LC", 32 }, { "LI", 21 }, { "LT", 20 }, { "LU", 20 },
        { "LV", 21 }, { "LY", 25 }, { "MC", 27 }, { "MD", 24 }, { "ME", 22 }, { "MK", 19 },
        { "MN", 20 }, { "MR", 27 }, { "MT", 31 }, { "MU", 30 }, { "NI", 28 }, { "NL", 18 },
        { "NO", 15 }, { "OM", 23 }, { "PK", 24 }, { "PL", 28 }, { "PS", 29 }, { "PT", 25 },
        { "QA", 29 }, { "RO", 24 }, { "RS", 22 }, { "RU", 33 }, { "SA", 24 }, { "SC", 31 },
        { "SD", 18 }, { "SE", 24 }, { "SI", 19 }, { "SK", 24 }, { "SM", 27 }, { "SO", 23 },
        { "ST", 25 }, { "SV", 28 }, { "TL", 23 }, { "TN", 24 }, { "TR", 26 }, { "UA", 29 },
        { "VA", 22 }, { "VG", 24 }, { "XK", 20 }, { "YE", 30 },
    };
    // 0 stands for a country that is not in the table; ibanProblem then accepts a range of lengths
    // instead of one.
    return lengths.value(country, 0);
}

// ISO 7064 MOD 97-10 as ISO 13616 applies it: the first four characters moved to the end,
// each letter as the number 10 to 35; the whole is 1 modulo 97 when the check digits hold.
bool checkDigitsHold(const QString &iban)
{
    // Needs capitals A to Z and digits only, since the letter arithmetic below has no meaning for
    // other characters; ibanProblem tests the form before it calls this.
    const QString moved = iban.mid(4) + iban.left(4);
    int remainder = 0;
    for (const QChar c : moved) {
        const int value = c.isDigit() ? c.digitValue() : c.unicode() - 'A' + 10;
        // The whole number is far too long for an int, so only its remainder is carried along. A
        // letter adds two decimal digits and shifts by 100, a digit shifts by 10: from remainder
        // 5, an "A" gives 5 * 100 + 10 = 510, which leaves 25.
        remainder = (remainder * (value >= 10 ? 100 : 10) + value) % 97;
    }
    return remainder == 1;
}

} // namespace

// Blanks go and capitals come first, because the label pattern is anchored at the start and
// written in capitals: " iban: de89 3704" becomes "IBAN:DE893704" and then "DE893704". The result
// is not checked.
QString ibanElectronic(const QString &typed)
{
    QString iban = withoutBlanks(typed);
    static const QRegularExpression label(QStringLiteral("^IBAN:?"));
    iban.remove(label);
    return iban;
}

// Text that is no valid IBAN comes back exactly as typed, so nothing the user entered is lost. 22
// characters give five groups of four and a last one of two; grouping a grouped IBAN again changes
// nothing.
QString ibanGrouped(const QString &typed)
{
    if (!isIban(typed)) {
        return typed;
    }
    const QString iban = ibanElectronic(typed);
    QStringList groups;
    for (qsizetype at = 0; at < iban.size(); at += 4) {
        groups.append(iban.mid(at, 4));
    }
    return groups.join(QLatin1Char(' '));
}

// Tests form, length and check digits in that order and reports the first that fails; an empty
// result means the IBAN holds. Empty input fails the form, so a caller with an optional field must
// handle that itself. The label serves only the message.
QString ibanProblem(const QString &typed, const QString &label)
{
    const QString iban = ibanElectronic(typed);
    const QString shown = typed.trimmed();
    static const QRegularExpression form(QStringLiteral("^[A-Z]{2}[0-9]{2}[A-Z0-9]+$"));
    if (!form.match(iban).hasMatch()) {
        return QCoreApplication::translate(
                   "BankAccount",
                   "%1 \"%2\" is no IBAN: an IBAN begins with the two letters of its "
                   "country and two check digits, followed by letters and digits "
                   "only (DK50 0040 0440 1162 43).")
            .arg(label, shown);
    }
    const int length = ibanLength(iban.left(2));
    // A listed country allows exactly one length: "DE" with 21 characters stops here with 22 named
    // as the right number.
    if (length > 0 && iban.size() != length) {
        return QCoreApplication::translate(
                   "BankAccount", "%1 \"%2\" has %3 letters and digits; an IBAN of %4 has %5.")
            .arg(label, shown)
            .arg(iban.size())
            .arg(iban.left(2))
            .arg(length);
    }
    if (length == 0 && (iban.size() < 15 || iban.size() > 34)) {
        return QCoreApplication::translate(
                   "BankAccount", "%1 \"%2\" has %3 letters and digits; an IBAN has 15 to 34.")
            .arg(label, shown)
            .arg(iban.size());
    }
    if (!checkDigitsHold(iban)) {
        return QCoreApplication::translate(
                   "BankAccount",
                   "%1 \"%2\" is no IBAN: its check digits do not hold, so a "
                   "character is mistyped or two are swapped.")
            .arg(label, shown);
    }
    return QString();
}

bool isIban(const QString &typed)
{
    // The label can be empty because the message is only tested for being there, not shown.
    return !typed.trimmed().isEmpty() && ibanProblem(typed, QString()).isEmpty();
}

QString bicElectronic(const QString &typed)
{
    return withoutBlanks(typed);
}

QString bicProblem(const QString &typed, const QString &label)
{
    // Six letters, two letters or digits, then three more or none: 8 or 11 characters pass, 9 or
    // 10 do not. The country letters are not looked up.
    static const QRegularExpression form(QStringLiteral("^[A-Z]{6}[A-Z0-9]{2}([A-Z0-9]{3})?$"));
    if (form.match(bicElectronic(typed)).hasMatch()) {
        return QString();
    }
    return QCoreApplication::translate(
               "BankAccount",
               "%1 \"%2\" is no BIC: a BIC has 8 or 11 letters and digits, the "
               "bank's four letters, the country's two, two for the place and the "
               "branch's three where given (DABADKKK, COBADEFFXXX).")
        .arg(label, typed.trimmed());
}

bool isBic(const QString &typed)
{
    return bicProblem(typed, QString()).isEmpty();
}

// Gives either a valid IBAN with a valid or empty BIC, or an empty result. With two parts the IBAN
// must come first.
SplitAccount splitBankAccount(const QString &field)
{
    // The word boundaries keep a code that merely contains the letters "BIC" in one piece. An
    // "IBAN" label is no separator; ibanElectronic removes it later.
    static const QRegularExpression separator(QStringLiteral("[/,;|\\n]|\\b(BIC|SWIFT)\\b:?"),
                                              QRegularExpression::CaseInsensitiveOption);
    QStringList parts = field.split(separator, Qt::SkipEmptyParts);
    for (QString &part : parts) {
        part = part.trimmed();
    }
    // In "DE89..., BIC: COBADEFFXXX" the blank between the comma and the label becomes a part of
    // its own, empty only after trimming. Left in, it would make three parts and the field would
    // be refused.
    parts.removeAll(QString());
    if (parts.isEmpty()) {
        return {};
    }
    // Only a field understood whole is split: what it holds besides an IBAN and a BIC would be
    // lost in their fields.
    if (parts.size() > 2 || (parts.size() == 2 && !isBic(parts.at(1)))) {
        return {};
    }
    QString iban = parts.first();
    QString bic = parts.size() > 1 ? parts.at(1) : QString();
    if (parts.size() == 1) {
        // "DE89 3704 0044 0532 0130 00 COBADEFFXXX": a BIC after the IBAN's last group.
        QStringList words = iban.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Both halves must pass, so a last word that only looks like a BIC is not cut off. A BIC
        // standing alone is not taken out either; it fails the IBAN test below.
        if (words.size() > 1 && isBic(words.constLast())
            && isIban(words.mid(0, words.size() - 1).join(QString()))) {
            bic = words.takeLast();
            iban = words.join(QString());
        }
    }
    if (!isIban(iban)) {
        return {};
    }
    return { ibanElectronic(iban), bicElectronic(bic) };
}

QString currencyCodeOf(const QString &typed)
{
    return withoutBlanks(typed);
}

bool isCurrencyCode(const QString &typed)
{
    // The currencies of ISO 4217 (list one), without the codes of precious metals, of funds
    // and of tests, which no invoice is paid in.
    static const QSet<QString> codes = {
        "AED", "AFN", "ALL", "AMD", "ANG", "AOA", "ARS", "AUD", "AWG", "AZN", "BAM", "BBD", "BDT",
        "BGN", "BHD", "BIF", "BMD", "BND", "BOB", "BRL", "BSD", "BTN", "BWP", "BYN", "BZD", "CAD",
        "CDF", "CHF", "CLP", "CNY", "COP", "CRC", "CUC", "CUP", "CVE", "CZK", "DJF", "DKK", "DOP",
        "DZD", "EGP", "ERN", "ETB", "EUR", "FJD", "FKP", "GBP", "GEL", "GHS", "GIP", "GMD", "GNF",
        "GTQ", "GYD", "HKD", "HNL", "HTG", "HUF", "IDR", "ILS", "INR", "IQD", "IRR", "ISK", "JMD",
        "JOD", "JPY", "KES", "KGS", "KHR", "KMF", "KPW", "KRW", "KWD", "KYD", "KZT", "LAK", "LBP",
        "LKR", "LRD", "LSL", "LYD", "MAD", "MDL", "MGA", "MKD", "MMK", "MNT", "MOP", "MRU", "MUR",
        "MVR", "MWK", "MXN", "MYR", "MZN", "NAD", "NGN", "NIO", "NOK", "NPR", "NZD", "OMR", "PAB",
        "PEN", "PGK", "PHP", "PKR", "PLN", "PYG", "QAR", "RON", "RSD", "RUB", "RWF", "SAR", "SBD",
        "SCR", "SDG", "SEK", "SGD", "SHP", "SLE", "SLL", "SOS", "SRD", "SSP", "STN", "SVC", "SYP",
        "SZL", "THB", "TJS", "TMT", "TND", "TOP", "TRY", "TTD", "TWD", "TZS", "UAH", "UGX", "USD",
        "UYU", "UZS", "VED", "VES", "VND", "VUV", "WST", "XAF", "XCD", "XCG", "XOF", "XPF", "YER",
        "ZAR", "ZMW", "ZWG", "ZWL",
    };
    // Lower case and blanks pass too, as " eur" is looked up as "EUR"; currencyCodeOf gives the
    // code in that form.
    return codes.contains(currencyCodeOf(typed));
}

// Empty text counts as a problem here as well.
QString currencyProblem(const QString &typed, const QString &label)
{
    if (isCurrencyCode(typed)) {
        return QString();
    }
    return QCoreApplication::translate(
               "BankAccount",
               "%1 \"%2\" is no currency's ISO 4217 code; give the three letters of "
               "one, such as EUR, DKK or USD.")
        .arg(label, typed.trimmed());
}

} // namespace data
