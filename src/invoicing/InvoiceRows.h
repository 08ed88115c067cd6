#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace data {
class Database;
}

struct Invoice;

// One line of an invoice as the file holds it.
struct InvoiceLine
{
    int lineNo = 0;
    QVariant itemId;
    QVariant itemText;
    QVariant price;
    QString currency;
    QVariant quantity;
};

// What every store that makes invoices writes them with, inside a transaction of its own.

// The boxes of an invoice are never stored empty: an empty box is stored as one blank, as the
// older program's files hold them.
QString blankWhenEmpty(const QString &text);
// Takes the company record's next invoice number and raises it. The counter's row is locked for
// the running transaction, so that no other writer takes the same number between the read and
// the raise.
int takeInvoiceNumber(data::Database &database);
// Writes a new invoice's header row (its number, date, customer, address, language, terms and
// VAT choice) and gives the new row's identity.
qint64 insertInvoiceHeader(data::Database &database, const Invoice &invoice);
// Writes the lines for the invoice, numbered from firstLineNo, into InvoiceLine by the columns'
// positions (older files name them differently).
void insertInvoiceLines(data::Database &database, int invoiceNo, int firstLineNo,
                        const QList<InvoiceLine> &lines);
