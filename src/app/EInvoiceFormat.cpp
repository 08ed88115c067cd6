/*
 * Holds two fixed tables, the e-invoice formats and the electronic address schemes, and answers
 * lookups on them. A customer's stored code is turned into a format by eInvoiceFormatFromCode, and
 * the format then decides the shown name and whether the PDF or the XML is sent. Scheme codes are
 * looked up in the same manner, and identifierFault adds checks of the identifier itself for a
 * handful of schemes. Codes given by callers are trimmed and put in upper case before they are
 * compared, so the tables must hold their codes in upper case. The tables are built on first use
 * and not changed afterwards.
 */
#include "app/EInvoiceFormat.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

namespace {

// One row ties a format to the code that is stored and the name that is shown. The pointers refer
// to string literals, so they stay valid for the whole run.
struct FormatEntry
{
    EInvoiceFormat format;
    const char *code;
    const char *name;
};

// The single source for codes, names and the list of formats, so a new format needs just a row
// here. The first row must stay equal to a default-constructed EInvoiceFormat, since callers are
// promised the default first. Changing a code would leave records that hold the old one without a
// match.
const QList<FormatEntry> &formatEntries()
{
    static const QList<FormatEntry> entries = {
        { { EInvoiceProfile::En16931, EInvoiceSyntax::Cii }, "EN16931-CII", "EN 16931 (CII)" },
        { { EInvoiceProfile::XRechnung, EInvoiceSyntax::Cii },
          "XRECHNUNG-CII",
          "XRechnung 3.0 (CII)" },
        { { EInvoiceProfile::XRechnung, EInvoiceSyntax::Ubl },
          "XRECHNUNG-UBL",
          "XRechnung 3.0 (UBL)" },
        { { EInvoiceProfile::Peppol, EInvoiceSyntax::Ubl },
          "PEPPOL-UBL",
          "Peppol BIS Billing 3.0 (UBL)" },
    };
    return entries;
}

} // namespace

const QList<EInvoiceFormat> &eInvoiceFormats()
{
    // The lambda runs once, on the first call, and copies the formats in table order; later calls
    // return the same list.
    static const QList<EInvoiceFormat> formats = [] {
        QList<EInvoiceFormat> all;
        for (const FormatEntry &entry : formatEntries()) {
            all.append(entry.format);
        }
        return all;
    }();
    return formats;
}

QString eInvoiceFormatCode(const EInvoiceFormat &format)
{
    // Both profile and syntax must match. A pair without a row, such as Peppol with CII, gives an
    // empty string.
    for (const FormatEntry &entry : formatEntries()) {
        if (entry.format == format) {
            return QString::fromLatin1(entry.code);
        }
    }
    return QString();
}

std::optional<EInvoiceFormat> eInvoiceFormatFromCode(const QString &code)
{
    const QString wanted = code.trimmed().toUpper();
    // A blank code means the default format, whereas an unknown code gives nothing, so a caller
    // can tell "not set" from "not recognised".
    if (wanted.isEmpty()) {
        return EInvoiceFormat();
    }
    for (const FormatEntry &entry : formatEntries()) {
        if (wanted == QLatin1String(entry.code)) {
            return entry.format;
        }
    }
    return std::nullopt;
}

QString eInvoiceFormatName(const EInvoiceFormat &format)
{
    for (const FormatEntry &entry : formatEntries()) {
        if (entry.format == format) {
            return QString::fromUtf8(entry.name);
        }
    }
    return QString();
}

SentInvoiceFile sentInvoiceFile(const EInvoiceFormat &format)
{
    // The profile alone decides; the syntax plays no part, so XRechnung goes out as XML in CII and
    // in UBL alike.
    return format.profile == EInvoiceProfile::En16931 ? SentInvoiceFile::Pdf : SentInvoiceFile::Xml;
}

QString sentInvoicePath(const EInvoiceFormat &format, const QString &pdfPath,
                        const QString &xmlPath)
{
    // Returns one of the two paths unchanged, without looking whether the file exists.
    return sentInvoiceFile(format) == SentInvoiceFile::Pdf ? pdfPath : xmlPath;
}

// The order here is the order callers receive. QT_TRANSLATE_NOOP merely marks a name for the
// translation tools, so the list holds the untranslated text and a caller must translate it in the
// "IdentifierScheme" context.
const QList<IdentifierScheme> &electronicAddressSchemes()
{
    // The EAS code list as the EN 16931 rules of this release know it. The Peppol network
    // routes to all but the last few; names are given where a user looks for one, translated
    // where they are shown.
    static const QList<IdentifierScheme> schemes = {
        { "0184", QT_TRANSLATE_NOOP("IdentifierScheme", "Danish CVR number"), true },
        { "0088", QT_TRANSLATE_NOOP("IdentifierScheme", "GLN (Global Location Number)"), true },
        { "9930", QT_TRANSLATE_NOOP("IdentifierScheme", "German VAT number"), true },
        { "0204", QT_TRANSLATE_NOOP("IdentifierScheme", "Leitweg-ID (German public buyers)"),
          true },
        { "0208", QT_TRANSLATE_NOOP("IdentifierScheme", "Belgian enterprise number"), true },
        { "0192", QT_TRANSLATE_NOOP("IdentifierScheme", "Norwegian organisation number"), true },
        { "0007", QT_TRANSLATE_NOOP("IdentifierScheme", "Swedish organisation number"), true },
        { "0106", QT_TRANSLATE_NOOP("IdentifierScheme", "Dutch Chamber of Commerce number"), true },
        { "0190", QT_TRANSLATE_NOOP("IdentifierScheme", "Dutch OIN"), true },
        { "0037", QT_TRANSLATE_NOOP("IdentifierScheme", "Finnish business ID"), true },
        { "0009", QT_TRANSLATE_NOOP("IdentifierScheme", "French SIRET"), true },
        { "0002", QT_TRANSLATE_NOOP("IdentifierScheme", "French SIRENE"), true },
        { "0060", QT_TRANSLATE_NOOP("IdentifierScheme", "DUNS number"), true },
        { "0199", QT_TRANSLATE_NOOP("IdentifierScheme", "Legal Entity Identifier (LEI)"), true },
        { "9914", QT_TRANSLATE_NOOP("IdentifierScheme", "Austrian VAT number"), true },
        { "9925", QT_TRANSLATE_NOOP("IdentifierScheme", "Belgian VAT number"), true },
        { "9957", QT_TRANSLATE_NOOP("IdentifierScheme", "French VAT number"), true },
        { "9944", QT_TRANSLATE_NOOP("IdentifierScheme", "Dutch VAT number"), true },
        { "9932", QT_TRANSLATE_NOOP("IdentifierScheme", "United Kingdom VAT number"), true },
        { "EM", QT_TRANSLATE_NOOP("IdentifierScheme", "E-mail address (not in the Peppol network)"),
          false },
        { "0096", "", true },
        { "0097", "", true },
        { "0130", "", true },
        { "0135", "", true },
        { "0142", "", true },
        { "0147", "", true },
        { "0151", "", true },
        { "0154", "", true },
        { "0158", "", true },
        { "0170", "", true },
        { "0177", "", true },
        { "0183", "", true },
        { "0188", "", true },
        { "0191", "", true },
        { "0193", "", true },
        { "0194", "", true },
        { "0195", "", true },
        { "0196", "", true },
        { "0198", "", true },
        { "0200", "", true },
        { "0201", "", true },
        { "0202", "", true },
        { "0203", "", true },
        { "0205", "", true },
        { "0209", "", true },
        { "0210", "", true },
        { "0211", "", true },
        { "0212", "", true },
        { "0213", "", true },
        { "0215", "", true },
        { "0216", "", true },
        { "0217", "", true },
        { "0218", "", true },
        { "0221", "", true },
        { "0225", "", true },
        { "0230", "", true },
        { "0235", "", true },
        { "0240", "", true },
        { "9910", "", true },
        { "9913", "", true },
        { "9915", "", true },
        { "9918", "", true },
        { "9919", "", true },
        { "9920", "", true },
        { "9922", "", true },
        { "9923", "", true },
        { "9924", "", true },
        { "9926", "", true },
        { "9927", "", true },
        { "9928", "", true },
        { "9929", "", true },
        { "9931", "", true },
        { "9933", "", true },
        { "9934", "", true },
        { "9935", "", true },
        { "9936", "", true },
        { "9937", "", true },
        { "9938", "", true },
        { "9939", "", true },
        { "9940", "", true },
        { "9941", "", true },
        { "9942", "", true },
        { "9943", "", true },
        { "9945", "", true },
        { "9946", "", true },
        { "9947", "", true },
        { "9948", "", true },
        { "9949", "", true },
        { "9950", "", true },
        { "9951", "", true },
        { "9952", "", true },
        { "9953", "", true },
        { "9959", "", true },
        { "0219", "", false },
        { "0220", "", false },
        { "0242", "", false },
        { "0244", "", false },
        { "0245", "", false },
        { "0246", "", false },
        { "0248", "", false },
        { "AN", "", false },
        { "AQ", "", false },
        { "AS", "", false },
        { "AU", "", false },
    };
    return schemes;
}

// Ignores case and surrounding blanks, so " em " finds EM. The result is a copy of the row, but
// its text pointers still refer to literals and outlive it.
std::optional<IdentifierScheme> electronicAddressScheme(const QString &code)
{
    const QString wanted = code.trimmed().toUpper();
    for (const IdentifierScheme &scheme : electronicAddressSchemes()) {
        if (wanted == QLatin1String(scheme.code)) {
            return scheme;
        }
    }
    return std::nullopt;
}

namespace {

bool allDigits(const QString &text, qsizetype length)
{
    if (text.size() != length) {
        return false;
    }
    for (const QChar c : text) {
        // isDigit also accepts digits of other scripts, such as the Arabic-Indic three (U+0663).
        // The upper bound leaves just 0 to 9, which the checks below rely on when they subtract
        // '0' to get a digit's value.
        if (!c.isDigit() || c.unicode() > '9') {
            return false;
        }
    }
    return true;
}

// GS1's check digit: the digits from the right weighed 3, 1, 3, ... add up to a multiple of 10.
bool isGln(const QString &id)
{
    if (!allDigits(id, 13)) {
        return false;
    }
    int sum = 0;
    for (qsizetype index = 0; index < 12; ++index) {
        // The twelfth digit is the rightmost one weighed and must count 3, so from the left the
        // weights run 1, 3, 1, 3. For 1234567890128 the digits weighed 1 add up to 26 and the
        // others to 22, giving 26 + 66 = 92.
        sum += (id[index].unicode() - '0') * (index % 2 == 0 ? 1 : 3);
    }
    // A sum of 92 needs 8 to reach 100, which matches the last digit of 1234567890128. The outer
    // modulo turns 10 into 0 when the sum is already a multiple of 10.
    return (10 - sum % 10) % 10 == id[12].unicode() - '0';
}

// Weights 3, 2, 7, 6, 5, 4, 3, 2 of the first eight digits; the ninth makes the sum a multiple
// of 11.
bool isNorwegianOrganisation(const QString &id)
{
    if (!allDigits(id, 9)) {
        return false;
    }
    static const int weights[] = { 3, 2, 7, 6, 5, 4, 3, 2 };
    int sum = 0;
    for (int index = 0; index < 8; ++index) {
        sum += (id[index].unicode() - '0') * weights[index];
    }
    // For 123456785 the weighted sum is 138, which leaves 6 modulo 11, so the check digit is 5.
    // The outer modulo turns 11 into 0 when nothing is left over.
    const int check = (11 - sum % 11) % 11;
    // A remainder of 1 would call for a check value of 10, which no single digit can express, so
    // such a number is refused whatever its last digit.
    return check != 10 && check == id[8].unicode() - '0';
}

// The first eight digits modulo 97, taken from 97, are the last two.
bool isBelgianEnterprise(const QString &id)
{
    // For 1234567894, 12345678 leaves 3 modulo 97, and 97 - 3 = 94 matches the end. The digit test
    // comes first so that both conversions get plain digits. The check number runs from 01 to 97,
    // never 00.
    return allDigits(id, 10) && 97 - id.left(8).toLongLong() % 97 == id.mid(8).toInt();
}

} // namespace

// Just the scheme code is trimmed and put in upper case; the identifier is checked exactly as
// given, so a blank within or around a GLN counts as a fault. A scheme without a branch here,
// known or not, gives an empty result, which therefore does not prove that the scheme exists.
QString identifierFault(const QString &schemeCode, const QString &id)
{
    const QString scheme = schemeCode.trimmed().toUpper();
    if (scheme == QLatin1String("0088") && !isGln(id)) {
        return QCoreApplication::translate("EInvoiceFormat",
                                           "a GLN has 13 digits, the last a check digit");
    }
    // Both "12345678" and "DK12345678" pass. The prefix must be in capitals, and no check digit is
    // tested.
    if (scheme == QLatin1String("0184")
        && !(allDigits(id, 8) || (id.startsWith(QLatin1String("DK")) && allDigits(id.mid(2), 8)))) {
        return QCoreApplication::translate("EInvoiceFormat", "a CVR number has 8 digits");
    }
    if (scheme == QLatin1String("0192") && !isNorwegianOrganisation(id)) {
        return QCoreApplication::translate("EInvoiceFormat",
                                           "a Norwegian organisation number has 9 "
                                           "digits, the last a check digit");
    }
    if (scheme == QLatin1String("0208") && !isBelgianEnterprise(id)) {
        return QCoreApplication::translate("EInvoiceFormat",
                                           "a Belgian enterprise number has 10 "
                                           "digits, the last two a check number");
    }
    if (scheme == QLatin1String("EM")
        && !QRegularExpression(QStringLiteral("^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"))
                .match(id)
                .hasMatch()) {
        return QCoreApplication::translate("EInvoiceFormat",
                                           "an e-mail address has the form name@domain.example");
    }
    return QString();
}

// The lookup comes first because the leading 0 alone would also accept codes that are not in the
// list. 0184 passes, while 9930 and EM are listed but do not begin with 0.
bool isLegalEntityScheme(const QString &code)
{
    // The register numbers are of the ISO 6523 list, whose codes among the EAS codes are those
    // of four digits beginning with 0.
    return electronicAddressScheme(code) && code.trimmed().startsWith(QLatin1Char('0'));
}
