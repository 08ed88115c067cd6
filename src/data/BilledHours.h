#pragma once

#include <QString>

namespace data {

class Dialect;

// The marks an hour row (ProjectTime) carries once it is billed: the number of the invoice and
// of the line it went to; both are empty while the row is not billed. The invoice register
// writes them, the hours window shows them.
namespace billed {

inline constexpr char invoiceColumn[] = "BilledInvoiceNo";
inline constexpr char lineColumn[] = "BilledLineNo";

// The condition, over a ProjectTime row, that it is billed: it is marked, and its invoice
// still has a line of that number. A mark whose line is gone (the invoice or the line was
// deleted) leaves the row to be billed again.
QString rowIsBilled(const Dialect &dialect);

} // namespace billed

} // namespace data
