#pragma once

#include <QString>

namespace data {
struct Connection;
} // namespace data

// Invoices and licences name their customer by its number (AutoLine): a customer they name
// is kept, so that none of them is left without its customer.
namespace CustomerReferences {

// Why the customer may not be deleted ("… 2 invoices and 1 licence still refer to it …"), or
// an empty text when nothing refers to it.
QString refusalToDelete(data::Connection &connection, qint64 autoLine, const QString &name);

} // namespace CustomerReferences
