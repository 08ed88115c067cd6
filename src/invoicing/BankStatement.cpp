/*
 * Turns a bank's ISO 20022 account statement (camt.053) into a list of booked movements and pairs
 * these with open invoices. readBankStatementFile tests the size and hands the bytes to
 * readBankStatement, which checks the document as a whole before a Reader walks its statements and
 * appends their entries to one BankStatementFile. What cannot be read leaves as an EngineError, so
 * a caller gets the whole result or none. checkStatementAccount and matchStatement then work on
 * that result: the first refuses another account's statement, the second classes each entry. All
 * results are returned, and nothing is stored here.
 */
#include "invoicing/BankStatement.h"

#include "data/Money.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <pugixml.hpp>

#include <cstring>

using data::EngineError;

namespace {

// No field of a statement is longer than 500 characters (an entry's additional information);
// a text far beyond that is no statement's.
constexpr size_t LongestText = 10000;

QString shown(const QString &fileName)
{
    return QDir::toNativeSeparators(fileName);
}

// The name without its namespace prefix: "camt:Ntry" is "Ntry".
const char *localName(const pugi::xml_node &node)
{
    const char *name = node.name();
    const char *colon = std::strrchr(name, ':');
    return colon ? colon + 1 : name;
}

// The first child element with the local name, whatever its prefix; the library's own lookup
// compares the full name and would miss "camt:Ntry" when asked for "Ntry". A null node has no
// children and gives a null node back, so lookups can be chained without a test at each level.
pugi::xml_node child(const pugi::xml_node &node, const char *name)
{
    for (pugi::xml_node item = node.first_child(); item; item = item.next_sibling()) {
        if (item.type() == pugi::node_element && std::strcmp(localName(item), name) == 0) {
            return item;
        }
    }
    return {};
}

// In document order, which the numbering of entries and transfers relies on; a null node gives an
// empty list.
QList<pugi::xml_node> children(const pugi::xml_node &node, const char *name)
{
    QList<pugi::xml_node> found;
    for (pugi::xml_node item = node.first_child(); item; item = item.next_sibling()) {
        if (item.type() == pugi::node_element && std::strcmp(localName(item), name) == 0) {
            found.append(item);
        }
    }
    return found;
}

// The node at the path of names below `node`; empty when one is missing.
pugi::xml_node at(pugi::xml_node node, std::initializer_list<const char *> path)
{
    for (const char *name : path) {
        node = child(node, name);
        if (!node) {
            return {};
        }
    }
    return node;
}

// Takes the node's first text or CDATA child. A missing node gives an empty string, so callers
// test for emptiness only.
QString text(const pugi::xml_node &node)
{
    return QString::fromUtf8(node.child_value()).trimmed();
}

QString textAt(const pugi::xml_node &node, std::initializer_list<const char *> path)
{
    return text(at(node, path));
}

// A statement's amount ("1234.5", "0.07") in minor units of the currency, read from its
// digits, never through a binary fraction.
std::optional<qint64> minorUnits(const QString &amount, int digits)
{
    // No sign is accepted, as the direction stands in a field of its own. The limit of 13 digits
    // before the point keeps the result within 64 bits: even with four decimal places it stays
    // below 10^17.
    static const QRegularExpression decimal(QStringLiteral("^(\\d{1,13})(?:\\.(\\d{1,6}))?$"));
    const QRegularExpressionMatch parts = decimal.match(amount);
    if (!parts.hasMatch()) {
        return std::nullopt;
    }
    QString fraction = parts.captured(2);
    // Zeros beyond the currency's places carry no value and are dropped: with two places "12.500"
    // becomes 12.50. "12.505" keeps its third digit and is refused below, not rounded.
    while (fraction.size() > digits && fraction.endsWith(u'0')) {
        fraction.chop(1);
    }
    if (fraction.size() > digits) {
        return std::nullopt;
    }
    // Padding on the right gives each digit its place: with two places "1234.5" has the fraction
    // "50" and becomes 1234 * 100 + 50 = 123450.
    fraction = fraction.leftJustified(digits, u'0');
    qint64 units = parts.captured(1).toLongLong();
    for (int place = 0; place < digits; ++place) {
        units *= 10;
    }
    // In a currency without minor units the fraction is empty by now, so "100.00" gives 100.
    return units + (digits > 0 ? fraction.toLongLong() : 0);
}

QDate dayOf(const pugi::xml_node &dateAndTime)
{
    // A plain date is preferred. Of a date with time only the first ten characters, the day, are
    // used, so the day stays as the bank wrote it and no time zone shifts it. When both are
    // missing the date is invalid, which readEntry tests.
    const QString day = textAt(dateAndTime, { "Dt" });
    const QString dayAndTime = textAt(dateAndTime, { "DtTm" });
    return QDate::fromString((day.isEmpty() ? dayAndTime : day).left(10), Qt::ISODate);
}

// Every text in the document is checked before anything of it is used.
void checkTexts(const pugi::xml_node &root, const QString &fileName)
{
    // Visits the nodes below the root, depth first; returning false ends the walk at the first
    // text that is too long. The length is counted in bytes, and exactly LongestText still passes.
    struct Walker : pugi::xml_tree_walker
    {
        bool tooLong = false;
        bool for_each(pugi::xml_node &node) override
        {
            if ((node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
                && std::strlen(node.value()) > LongestText) {
                tooLong = true;
                return false;
            }
            for (pugi::xml_attribute attribute : node.attributes()) {
                if (std::strlen(attribute.value()) > LongestText) {
                    tooLong = true;
                    return false;
                }
            }
            return true;
        }
    } walker;
    // traverse is not const, so it needs a copy; a pugi node is only a handle, and the copy walks
    // the same tree.
    pugi::xml_node start = root;
    start.traverse(walker);
    if (walker.tooLong) {
        throw EngineError(QStringLiteral("The file %1 holds a text far longer than any field of a "
                                         "bank statement: it is no statement of a bank, and "
                                         "nothing of it was read.")
                              .arg(shown(fileName)));
    }
}

// The remittance information of a transfer: its unstructured lines and the creditor's
// references, one after the other.
QString remittanceOf(const pugi::xml_node &transfer)
{
    // The blank between the parts matters to numberIn, which looks for invoice numbers in this
    // text: the lines "104" and "2" stay two numbers and do not become 1042.
    QStringList parts;
    const pugi::xml_node information = child(transfer, "RmtInf");
    for (const pugi::xml_node &line : children(information, "Ustrd")) {
        parts.append(text(line));
    }
    for (const pugi::xml_node &structured : children(information, "Strd")) {
        const QString reference = textAt(structured, { "CdtrRefInf", "Ref" });
        if (!reference.isEmpty()) {
            parts.append(reference);
        }
        for (const pugi::xml_node &line : children(structured, "AddtlRmtInf")) {
            parts.append(text(line));
        }
    }
    return parts.join(u' ').simplified();
}

QString payerOf(const pugi::xml_node &transfer)
{
    const pugi::xml_node debtor = at(transfer, { "RltdPties", "Dbtr" });
    // 001.02 names the party at once, later versions inside Pty.
    const QString name = textAt(debtor, { "Nm" });
    return (name.isEmpty() ? textAt(debtor, { "Pty", "Nm" }) : name).simplified();
}

// The amount of one transfer of a batch, where the statement gives it.
pugi::xml_node transferAmount(const pugi::xml_node &transfer)
{
    // The order is the preference: the transfer's own amount, then the transaction amount, then
    // the instructed one. A null node as the result tells readEntry that the batch cannot be
    // split.
    for (const pugi::xml_node &amount :
         { at(transfer, { "Amt" }), at(transfer, { "AmtDtls", "TxAmt", "Amt" }),
           at(transfer, { "AmtDtls", "InstdAmt", "Amt" }) }) {
        if (amount) {
            return amount;
        }
    }
    return {};
}

// Walks the statements of one document. It keeps only the file name, for its messages; the results
// go into the BankStatementFile passed along.
class Reader
{
public:
    Reader(const QString &fileName)
        : m_fileName(fileName)
    {
    }

    void readStatement(const pugi::xml_node &statement, BankStatementFile &file)
    {
        // A statement without an IBAN is noted with an empty one, so that checkStatementAccount
        // sees it and refuses it.
        const QString iban = normalisedIban(textAt(statement, { "Acct", "Id", "IBAN" }));
        file.ibans.append(iban);
        const QString statementId = textAt(statement, { "Id" });
        int index = 0;
        for (const pugi::xml_node &entry : children(statement, "Ntry")) {
            // Counts each entry, also those readEntry leaves out, so the number is the entry's
            // place in the statement. Statement "42" gives its third entry the fallback reference
            // "<IBAN>:42#3". Reading the same file again gives the same reference, by which
            // matchStatement knows a recorded entry.
            ++index;
            readEntry(entry, iban + u':' + statementId + u'#' + QString::number(index), iban, file);
        }
    }

private:
    // Being noreturn, it lets amountOf use the optional's value after the test without a further
    // branch.
    [[noreturn]] void refuse(const QString &what) const
    {
        throw EngineError(QStringLiteral("The bank statement %1 cannot be read: %2. Nothing of "
                                         "it was recorded.")
                              .arg(shown(m_fileName), what));
    }

    qint64 amountOf(const pugi::xml_node &amount, QString &currency) const
    {
        // Written to the caller's variable before the amount is tested, since the number of
        // decimal places and the refusal's text both need it.
        currency = QString::fromUtf8(amount.attribute("Ccy").value()).trimmed().toUpper();
        const std::optional<qint64> units
            = minorUnits(text(amount), data::minorUnitDigits(currency));
        if (!units || currency.size() != 3) {
            refuse(QStringLiteral("the amount '%1 %2' is no amount of money")
                       .arg(text(amount), currency));
        }
        return *units;
    }

    void readEntry(const pugi::xml_node &entry, const QString &fallbackReference,
                   const QString &iban, BankStatementFile &file)
    {
        // Only booked entries: pending and informational ones may yet change or go.
        const pugi::xml_node status = child(entry, "Sts");
        // The code stands directly in the status element or in a Cd element inside it; both forms
        // are read.
        const QString statusCode = text(status).isEmpty() ? textAt(status, { "Cd" }) : text(status);
        // Left out before its other fields are looked at, so an odd amount in a pending entry does
        // not refuse the whole file.
        if (statusCode != QLatin1String("BOOK")) {
            return;
        }
        StatementEntry movement;
        const pugi::xml_node amount = child(entry, "Amt");
        if (!amount) {
            refuse(QStringLiteral("an entry has no amount"));
        }
        // Holds no sign: credit and reversal tell which way the money went.
        movement.amountMinor = amountOf(amount, movement.currency);
        const QString direction = textAt(entry, { "CdtDbtInd" });
        if (direction != QLatin1String("CRDT") && direction != QLatin1String("DBIT")) {
            refuse(QStringLiteral("an entry is neither credit nor debit ('%1')").arg(direction));
        }
        movement.credit = direction == QLatin1String("CRDT");
        const QString reversal = textAt(entry, { "RvslInd" });
        // An XML boolean may be written as a word or as a digit.
        movement.reversal = reversal == QLatin1String("true") || reversal == QLatin1String("1");
        movement.bookingDate = dayOf(child(entry, "BookgDt"));
        // The value date stands in for a missing booking date; when that is missing too, the date
        // stays invalid.
        if (!movement.bookingDate.isValid()) {
            movement.bookingDate = dayOf(child(entry, "ValDt"));
        }
        QString reference = textAt(entry, { "AcctSvcrRef" });
        if (reference.isEmpty()) {
            reference = textAt(entry, { "NtryRef" });
        }
        // The bank's reference for the account comes first, then the entry's own, then the place
        // in the file. The IBAN in front keeps equal references of two accounts apart; the
        // fallback already begins with it.
        reference = reference.isEmpty() ? fallbackReference : iban + u':' + reference;

        // The transfers of all detail blocks are gathered in one list, so it makes no difference
        // whether a batch comes as one block or several.
        QList<pugi::xml_node> transfers;
        for (const pugi::xml_node &details : children(entry, "NtryDtls")) {
            transfers += children(details, "TxDtls");
        }
        // Split only when there are at least two transfers and each gives its amount. If one of
        // them had none, its share of the entry would be lost.
        const bool split = transfers.size() > 1
            && std::all_of(transfers.cbegin(), transfers.cend(),
                           [](const pugi::xml_node &transfer) {
                               return bool(transferAmount(transfer));
                           });
        if (!split) {
            // One movement: the entry with its one transfer's payer and remittance (a batch
            // without the transfers' amounts stays one movement, for the user to assign).
            QStringList payers;
            QStringList remittances;
            for (const pugi::xml_node &transfer : transfers) {
                payers.append(payerOf(transfer));
                remittances.append(remittanceOf(transfer));
            }
            // Removes the blanks left by transfers without a name or text, which would otherwise
            // show as stray commas and spaces.
            payers.removeAll(QString());
            remittances.removeAll(QString());
            movement.payerName = payers.join(QStringLiteral(", "));
            movement.remittance = remittances.join(u' ');
            // The entry's additional information is only a stand-by for when no transfer brought
            // any remittance.
            if (movement.remittance.isEmpty()) {
                movement.remittance = textAt(entry, { "AddtlNtryInf" }).simplified();
            }
            movement.reference = reference;
            file.entries.append(movement);
            return;
        }
        int index = 0;
        for (const pugi::xml_node &transfer : transfers) {
            ++index;
            // The copy brings the direction, reversal mark and booking date of the entry; amount,
            // currency, payer, remittance and reference are the transfer's own.
            StatementEntry part = movement;
            part.amountMinor = amountOf(transferAmount(transfer), part.currency);
            part.payerName = payerOf(transfer);
            part.remittance = remittanceOf(transfer);
            const QString own = textAt(transfer, { "Refs", "AcctSvcrRef" });
            // Makes the parts of one entry distinct: under the entry reference R, the second
            // transfer without a reference of its own becomes "R/2".
            part.reference = reference + u'/' + (own.isEmpty() ? QString::number(index) : own);
            file.entries.append(part);
        }
    }

    QString m_fileName;
};

} // namespace

QString normalisedIban(const QString &text)
{
    // "de12 3456" becomes "DE123456". Only the spelling is evened out, so that accounts can be
    // compared with ==; length and check digits are not tested.
    QString iban = text;
    iban.remove(QRegularExpression(QStringLiteral("\\s")));
    return iban.toUpper();
}

BankStatementFile readBankStatement(const QByteArray &bytes, const QString &fileName)
{
    const auto refuse = [&](const QString &why) {
        return EngineError(QStringLiteral("The file %1 is no bank statement this program reads: "
                                          "%2. Nothing of it was recorded.")
                               .arg(shown(fileName), why));
    };
    // Tested here as well as in readBankStatementFile, because this function can be called with
    // bytes from elsewhere.
    if (bytes.size() > LargestStatementBytes) {
        throw refuse(QStringLiteral("it is larger than any bank statement (%1 MB)")
                         .arg(bytes.size() / (1024 * 1024)));
    }
    pugi::xml_document document;
    // The document type is parsed only to be seen and refused: no entity of it is ever used.
    const pugi::xml_parse_result parsed
        = document.load_buffer(bytes.constData(), size_t(bytes.size()),
                               pugi::parse_default | pugi::parse_doctype, pugi::encoding_auto);
    if (!parsed) {
        throw refuse(QStringLiteral("it is no XML file (%1 at byte %2)")
                         .arg(QString::fromUtf8(parsed.description()))
                         .arg(parsed.offset));
    }
    for (pugi::xml_node node = document.first_child(); node; node = node.next_sibling()) {
        if (node.type() == pugi::node_doctype) {
            throw refuse(QStringLiteral("it declares a document type (DOCTYPE), which no bank "
                                        "statement has and which could make its reader fetch or "
                                        "expand what it names"));
        }
    }
    // Comes before the root element is looked at, because the refusals further down quote text
    // from the document.
    checkTexts(document, fileName);
    const pugi::xml_node root = document.document_element();
    // The namespace is declared under the root's own prefix: for "camt:Document" the attribute is
    // "xmlns:camt", without a prefix plain "xmlns". A missing attribute gives an empty namespace,
    // which matches no version and is refused.
    const char *prefixEnd = std::strrchr(root.name(), ':');
    const std::string prefix
        = prefixEnd ? std::string(root.name(), size_t(prefixEnd - root.name())) : std::string();
    const QString space = QString::fromUtf8(
        root.attribute(prefix.empty() ? "xmlns" : ("xmlns:" + prefix).c_str()).value());
    // The group keeps the last two digits, so a namespace ending in "08" gives the version
    // "001.08".
    static const QRegularExpression camt053(
        QStringLiteral("^urn:iso:std:iso:20022:tech:xsd:camt\\.053\\.001\\.(0[2-8])$"));
    const QRegularExpressionMatch version = camt053.match(space);
    if (std::strcmp(localName(root), "Document") != 0 || !version.hasMatch()) {
        throw refuse(
            QStringLiteral("it is no ISO 20022 account statement (camt.053, versions "
                           "001.02 to 001.08)%1")
                .arg(space.isEmpty() ? QString() : QStringLiteral(" but of '%1'").arg(space)));
    }
    BankStatementFile file;
    file.version = QStringLiteral("001.") + version.captured(1);
    Reader reader(fileName);
    // A file may hold several statements; their entries go into the one list, and their IBANs are
    // noted one for each statement. A missing message element gives no statements and ends in the
    // refusal below.
    for (const pugi::xml_node &statement : children(child(root, "BkToCstmrStmt"), "Stmt")) {
        ++file.statements;
        reader.readStatement(statement, file);
    }
    if (file.statements == 0) {
        throw refuse(QStringLiteral("it holds no statement"));
    }
    return file;
}

BankStatementFile readBankStatementFile(const QString &path)
{
    QFile file(path);
    // A huge file is refused before it is read.
    if (QFileInfo(path).size() > LargestStatementBytes) {
        throw EngineError(QStringLiteral("The file %1 is no bank statement this program reads: it "
                                         "is larger than any bank statement (%2 MB). Nothing of it "
                                         "was recorded.")
                              .arg(shown(path))
                              .arg(QFileInfo(path).size() / (1024 * 1024)));
    }
    if (!file.open(QIODevice::ReadOnly)) {
        throw EngineError(
            QStringLiteral("The file %1 cannot be read: %2.").arg(shown(path), file.errorString()));
    }
    // The size is tested once more there, on the bytes really read, since the file can change
    // after the first test.
    return readBankStatement(file.readAll(), path);
}

void checkStatementAccount(const BankStatementFile &statement, const QString &companyAccount,
                           const QString &fileName)
{
    // The IBANs in the statement went through the same normalising when they were read, so blanks
    // or small letters in the company record make no difference.
    const QString own = normalisedIban(companyAccount);
    if (own.isEmpty()) {
        throw EngineError(QStringLiteral("The company record holds no bank account, so the "
                                         "statement %1 cannot be told to be the company's. Enter "
                                         "the account's IBAN under Files, User first.")
                              .arg(shown(fileName)));
    }
    for (const QString &iban : statement.ibans) {
        // One statement of another account refuses the whole file. An empty IBAN is refused too,
        // since the company's own is not empty at this point.
        if (iban != own) {
            throw EngineError(QStringLiteral("The statement %1 is of the account %2, not of the "
                                             "company's account %3. Nothing of it was recorded.")
                                  .arg(shown(fileName),
                                       iban.isEmpty() ? QStringLiteral("(none "
                                                                       "named)")
                                                      : iban,
                                       own));
        }
    }
}

namespace {

QString payerKey(const QString &name)
{
    // Makes "North  SHOP" and "north shop" the same payer.
    return name.simplified().toCaseFolded();
}

QString amountKey(qint64 minor, const QString &currency, const QString &name)
{
    // 125.00 EUR from "North Shop" gives "12500 EUR north shop". Invoices and entries must both
    // build their key here, or the lookup in matchStatement finds nothing.
    return QString::number(minor) + u' ' + currency + u' ' + payerKey(name);
}

// The first run of digits in the text that is the number of an invoice in the currency.
int numberIn(const QString &remittance, const QString &currency,
             const QHash<int, const OpenInvoice *> &byNumber)
{
    // In "Order 77 invoice 1042" the run 77 is looked up first; when it is no invoice, the search
    // goes on to 1042. A run is taken whole, so 10421 does not match invoice 1042, while leading
    // zeros do no harm.
    qsizetype at = 0;
    while (at < remittance.size()) {
        if (!remittance.at(at).isDigit()) {
            ++at;
            continue;
        }
        qsizetype end = at;
        while (end < remittance.size() && remittance.at(end).isDigit()) {
            ++end;
        }
        bool ok = false;
        const int number = QStringView(remittance).sliced(at, end - at).toInt(&ok);
        // A run too long for an int, such as an account number, fails to convert and is passed
        // over.
        if (ok) {
            const auto found = byNumber.constFind(number);
            if (found != byNumber.constEnd() && found.value()->currency == currency) {
                return number;
            }
        }
        at = end;
    }
    // 0 stands for "none found"; matchStatement tests the result as a condition, so invoice
    // numbers must not be 0.
    return 0;
}

} // namespace

QList<MatchedEntry> matchStatement(const QList<StatementEntry> &entries,
                                   const QList<OpenInvoice> &invoices,
                                   const QSet<QString> &recorded)
{
    // Holds pointers into the caller's list, which are used only during this call. The loop below
    // must therefore run by reference: the address of a copy would be dead after its turn.
    QHash<int, const OpenInvoice *> byNumber;
    QHash<QString, QList<int>> byAmountAndPayer;
    byNumber.reserve(invoices.size());
    for (const OpenInvoice &invoice : invoices) {
        byNumber.insert(invoice.number, &invoice);
        // An invoice with nothing left open is not offered by amount but can still be found by its
        // number.
        if (invoice.openMinor > 0) {
            // Several invoices can share a key, so each key keeps a list, and the match below asks
            // for exactly one.
            byAmountAndPayer[amountKey(invoice.openMinor, invoice.currency, invoice.customerName)]
                .append(invoice.number);
        }
    }
    QList<MatchedEntry> matched;
    matched.reserve(entries.size());
    for (const StatementEntry &entry : entries) {
        MatchedEntry result { entry };
        // The order of the tests counts. Recorded entries come first, so that a statement read
        // twice does not offer its payments again; then debits and reversals drop out, and only
        // after that is an invoice looked for.
        if (recorded.contains(entry.reference)) {
            result.match = EntryMatch::Recorded;
        } else if (!entry.credit || entry.reversal) {
            result.match = EntryMatch::NotAPayment;
        } else if (const int number = numberIn(entry.remittance, entry.currency, byNumber)) {
            // The amount plays no part here, so a payment of only part of the invoice is matched
            // as well.
            result.match = EntryMatch::ByNumber;
            result.invoiceNo = number;
        } else if (const auto found = byAmountAndPayer.constFind(
                       amountKey(entry.amountMinor, entry.currency, entry.payerName));
                   !entry.payerName.isEmpty() && found != byAmountAndPayer.constEnd()
                   && found->size() == 1) {
            // Reached only when the key fits a single invoice. Two open invoices of one customer
            // over the same amount are ambiguous, and the entry then keeps the match it started
            // with, as does one without a payer's name.
            result.match = EntryMatch::ByAmountAndPayer;
            result.invoiceNo = found->first();
        }
        // One result for each entry, in the same order. Entries are judged independently, so two
        // of them may be matched to the same invoice.
        matched.append(result);
    }
    return matched;
}
