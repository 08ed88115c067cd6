/*
 * Turns plain structs into camt.053 XML by joining strings. document() walks from Statement to
 * Entry to Transfer and writes the elements in that order, leaving out most optional ones whose
 * field is empty. The two versions differ in three places: the status, the amount of a transfer
 * and the name of the payer.
 */
#pragma once

// Bank statements (ISO 20022 camt.053) made by hand from the message definition, for the
// tests: a statement of an account with its entries, written in version 001.02 or 001.08.

#include <QByteArray>
#include <QList>
#include <QString>

namespace camt {

// One transfer of an entry: its amount when the entry is a batch, who paid, what they wrote.
struct Transfer
{
    // Amounts are text and go into the XML as they stand, without a check or escaping.
    QString amount; // empty: none given (the entry's amount is the transfer's)
    QString payer;
    QString unstructured;
    QString creditorReference;
    QString reference; // the bank's reference of the transfer
};

// One booking on the account. The amount has no sign, since credit tells the direction. With no
// transfers the entry gets no details, and with more than one it is written as a batch.
struct Entry
{
    QString amount; // "1975.00"
    bool credit = true;
    // The indicator is written only when this is true; otherwise the element is absent.
    bool reversal = false;
    // Used both as booking date and as value date.
    QString date = QStringLiteral("2026-12-21");
    QString reference; // AcctSvcrRef; empty: none
    QList<Transfer> transfers;
    QString status = QStringLiteral("BOOK");
    // Also the currency of the entry's transfers, which have none of their own.
    QString currency = QStringLiteral("EUR");
};

struct Statement
{
    QString id;
    QString iban;
    QList<Entry> entries;
};

// Replaces &, <, > and the double quotation mark by entities that XML knows too, so free text
// cannot break the elements around it.
inline QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// The statements as one message of the version ("02" or "08").
inline QByteArray document(const QString &version, const QList<Statement> &statements)
{
    // Any version other than "02" gets the layout of 001.08, while the namespace takes the text as
    // given.
    const bool v2 = version == QLatin1String("02");
    QString xml
        = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:camt.053.001.%1\">"
                         "<BkToCstmrStmt><GrpHdr><MsgId>MSG-1</MsgId>"
                         "<CreDtTm>2026-12-22T06:00:00</CreDtTm></GrpHdr>")
              .arg(version);
    for (const Statement &statement : statements) {
        // Both values go into one arg() call, which fills the places in a single pass. In chained
        // calls a "%2" inside the id would be taken for a place to fill.
        xml += QStringLiteral("<Stmt><Id>%1</Id><CreDtTm>2026-12-22T06:00:00</CreDtTm>"
                              "<Acct><Id><IBAN>%2</IBAN></Id></Acct>")
                   .arg(escaped(statement.id), escaped(statement.iban));
        // Both versions ask for a balance.
        xml += QStringLiteral("<Bal><Tp><CdOrPrtry><Cd>CLBD</Cd></CdOrPrtry></Tp>"
                              "<Amt Ccy=\"EUR\">0.00</Amt><CdtDbtInd>CRDT</CdtDbtInd>"
                              "<Dt><Dt>2026-12-21</Dt></Dt></Bal>");
        for (const Entry &entry : statement.entries) {
            xml += QStringLiteral("<Ntry><Amt Ccy=\"%1\">%2</Amt><CdtDbtInd>%3</CdtDbtInd>")
                       .arg(entry.currency, entry.amount,
                            entry.credit ? QStringLiteral("CRDT") : QStringLiteral("DBIT"));
            if (entry.reversal) {
                xml += QStringLiteral("<RvslInd>true</RvslInd>");
            }
            // 001.02 has the status as plain text, 001.08 puts it in a Cd element.
            xml += v2 ? QStringLiteral("<Sts>%1</Sts>").arg(entry.status)
                      : QStringLiteral("<Sts><Cd>%1</Cd></Sts>").arg(entry.status);
            // A single arg() fills both places marked %1.
            xml += QStringLiteral("<BookgDt><Dt>%1</Dt></BookgDt><ValDt><Dt>%1</Dt></ValDt>")
                       .arg(entry.date);
            if (!entry.reference.isEmpty()) {
                xml += QStringLiteral("<AcctSvcrRef>%1</AcctSvcrRef>")
                           .arg(escaped(entry.reference));
            }
            // The same transaction code for every entry, debits included.
            xml += QStringLiteral("<BkTxCd><Domn><Cd>PMNT</Cd><Fmly><Cd>RCDT</Cd>"
                                  "<SubFmlyCd>ESCT</SubFmlyCd></Fmly></Domn></BkTxCd>");
            if (!entry.transfers.isEmpty()) {
                xml += QStringLiteral("<NtryDtls>");
                // A batch element with the number of transfers appears from two transfers on.
                if (entry.transfers.size() > 1) {
                    xml += QStringLiteral("<Btch><NbOfTxs>%1</NbOfTxs></Btch>")
                               .arg(entry.transfers.size());
                }
                for (const Transfer &transfer : entry.transfers) {
                    xml += QStringLiteral("<TxDtls>");
                    if (!transfer.reference.isEmpty()) {
                        xml += QStringLiteral("<Refs><AcctSvcrRef>%1</AcctSvcrRef></Refs>")
                                   .arg(escaped(transfer.reference));
                    }
                    const QString amount = QStringLiteral("<Amt Ccy=\"%1\">%2</Amt>")
                                               .arg(entry.currency, transfer.amount);
                    if (!transfer.amount.isEmpty()) {
                        // 001.02 wraps the amount in AmtDtls and TxAmt, while 001.08 has Amt
                        // directly in TxDtls.
                        xml += v2
                            ? QStringLiteral("<AmtDtls><TxAmt>%1</TxAmt></AmtDtls>").arg(amount)
                            : amount;
                    }
                    if (!transfer.payer.isEmpty()) {
                        // 001.08 has a Pty element between Dbtr and Nm.
                        xml += v2
                            ? QStringLiteral("<RltdPties><Dbtr><Nm>%1</Nm></Dbtr></RltdPties>")
                                  .arg(escaped(transfer.payer))
                            : QStringLiteral("<RltdPties><Dbtr><Pty><Nm>%1</Nm></Pty></Dbtr>"
                                             "</RltdPties>")
                                  .arg(escaped(transfer.payer));
                    }
                    // Opened only when there is something to put in, so RmtInf is never empty.
                    // With both texts given, Ustrd comes before Strd.
                    if (!transfer.unstructured.isEmpty() || !transfer.creditorReference.isEmpty()) {
                        xml += QStringLiteral("<RmtInf>");
                        if (!transfer.unstructured.isEmpty()) {
                            xml += QStringLiteral("<Ustrd>%1</Ustrd>")
                                       .arg(escaped(transfer.unstructured));
                        }
                        if (!transfer.creditorReference.isEmpty()) {
                            xml += QStringLiteral("<Strd><CdtrRefInf><Ref>%1</Ref></CdtrRefInf>"
                                                  "</Strd>")
                                       .arg(escaped(transfer.creditorReference));
                        }
                        xml += QStringLiteral("</RmtInf>");
                    }
                    xml += QStringLiteral("</TxDtls>");
                }
                xml += QStringLiteral("</NtryDtls>");
            }
            xml += QStringLiteral("</Ntry>");
        }
        xml += QStringLiteral("</Stmt>");
    }
    xml += QStringLiteral("</BkToCstmrStmt></Document>\n");
    // The bytes must be UTF-8, as the XML declaration at the top says.
    return xml.toUtf8();
}

} // namespace camt
