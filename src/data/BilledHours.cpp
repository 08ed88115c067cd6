/*
 * Builds the SQL condition that tells billed hour rows from unbilled ones, with its names quoted
 * by the dialect.
 */
#include "data/BilledHours.h"

#include "data/Dialect.h"

namespace data::billed {

QString rowIsBilled(const Dialect &dialect)
{
    const auto quoted = [&](const char *name) {
        return dialect.quoteIdentifier(QString::fromLatin1(name));
    };
    const QString hours = quoted("ProjectTime");
    const QString lines = quoted("InvoiceLine");
    // Columns are qualified by table name, so the query must not alias ProjectTime.
    return QStringLiteral("(%1.%2 IS NOT NULL AND EXISTS (SELECT 1 FROM %3 WHERE %3.%4 = %1.%2 "
                          "AND %3.%5 = %1.%6))")
        .arg(hours, quoted(invoiceColumn), lines, quoted("InvoiceNo"), quoted("LineNo"),
             quoted(lineColumn));
}

} // namespace data::billed
