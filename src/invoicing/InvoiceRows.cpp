/*
 * Stores a new invoice in the database: its number is drawn from the company record, then a header
 * row and numbered line rows are inserted with bound values. The functions share only the database
 * passed in. The header takes its number from the invoice and the lines take theirs as an
 * argument, so the caller must give both the same one for them to belong together.
 */
#include "invoicing/InvoiceRows.h"

#include "data/CompanyRecord.h"
#include "data/Database.h"
#include "data/Dialect.h"
#include "data/EngineError.h"
#include "data/Recordset.h"
#include "invoicing/InvoiceStore.h"

#include <QStringList>

#include <limits>

using data::EngineError;

// A null string counts as empty too, so a missing text is bound as one blank instead of NULL. Text
// made only of blanks passes unchanged.
QString blankWhenEmpty(const QString &text)
{
    return text.isEmpty() ? QStringLiteral(" ") : text;
}

int takeInvoiceNumber(data::Database &database)
{
    // Read and raised inside one transaction: the number read is the latest, and no other
    // writer comes between the read and the raise (on a server, another program taking a
    // number waits for the company row, then reads the raised number).
    data::lockRows(*database.connection(), QStringLiteral("User"));
    const auto company = database.OpenRecordset(QString::fromLatin1(data::companyTable));
    if (!company->hasCurrentRecord()) {
        throw EngineError(QStringLiteral("There is no company record, so the new invoice cannot be "
                                         "numbered: the next invoice number is kept with the "
                                         "company's settings. Enter them first."));
    }
    const QVariant next = company->value(QStringLiteral("NextInvoiceNo"));
    if (next.isNull()) {
        throw EngineError(QStringLiteral("The company record holds no next invoice number. "
                                         "Enter it with the company's settings first."));
    }
    const int number = next.toInt();
    // The raise below stores number + 1, which would overflow an int here. Throwing before the
    // update leaves the record as it was.
    if (number == std::numeric_limits<int>::max()) {
        throw EngineError(QStringLiteral("The next invoice number %1 is the last one a "
                                         "number column holds.")
                              .arg(number));
    }
    // The bookmark ties the update to the very row that was read. With 41 stored, 42 is written
    // and 41 is returned.
    database.execute(QStringLiteral("UPDATE %1 SET NextInvoiceNo = ? WHERE %2 = ?")
                         .arg(database.dialect().quoteIdentifier(QStringLiteral("User")),
                              database.dialect().rowIdentity()),
                     { number + 1, company->bookmark() });
    return number;
}

void insertInvoiceLines(data::Database &database, int invoiceNo, int firstLineNo,
                        const QList<InvoiceLine> &lines)
{
    // InvoiceNo, LineNo, Item ID, Item Text, Item Price, LineCurrency, Quantity.
    constexpr int columnCount = 7;
    QStringList columns;
    // Columns are matched to values by position, so the table's first seven fields must keep the
    // order in which the values are bound below.
    for (const data::FieldInfo &field :
         database.fieldsOf(QStringLiteral("InvoiceLine")).mid(0, columnCount)) {
        columns.append(database.dialect().quoteIdentifier(field.name));
    }
    const QString insert
        = QStringLiteral("INSERT INTO InvoiceLine (%1) VALUES (?, ?, ?, ?, ?, ?, ?)")
              .arg(columns.join(QStringLiteral(", ")));
    int lineNo = firstLineNo;
    for (const InvoiceLine &line : lines) {
        // Numbers run on without gaps from firstLineNo: three lines starting at 5 become 5, 6 and
        // 7. An empty list inserts nothing.
        database.execute(insert,
                         { invoiceNo, lineNo++, line.itemId, line.itemText, line.price,
                           line.currency, line.quantity });
    }
}

qint64 insertInvoiceHeader(data::Database &database, const Invoice &invoice)
{
    database.execute(
        QStringLiteral("INSERT INTO Invoice (InvoiceNo, InvoiceDate, CustomerAutoLineNo, "
                       "CustomerName, CustmerDeliveryAddress1, CustmerDeliveryAddress2, "
                       "CustmerDeliveryAddress3, CustmerDeliveryZip, CustmerDeliveryTown, "
                       "CustmerDeliveryCountry, Language, PaymentDays, Payment, CalcVAT) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        { invoice.number, invoice.date, invoice.customerNo, invoice.customerName,
          blankWhenEmpty(invoice.deliveryAddress1), blankWhenEmpty(invoice.deliveryAddress2),
          blankWhenEmpty(invoice.deliveryAddress3), blankWhenEmpty(invoice.deliveryZip),
          blankWhenEmpty(invoice.deliveryTown), blankWhenEmpty(invoice.deliveryCountry),
          blankWhenEmpty(invoice.language), invoice.paymentDays, blankWhenEmpty(invoice.payment),
          invoice.calcVat });
    // Asked on the same connection straight after the insert, before another one can replace the
    // id. This is the row's id, not the invoice number.
    return database.connection()->dialect().lastInsertId(*database.connection());
}
