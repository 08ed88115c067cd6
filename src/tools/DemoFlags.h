#pragma once

#include <QString>

// Adds to a demo database what the customer and country windows show beyond the shared demo
// rows: a small flag for every country, a further payment term, and two more customers (one
// whose name holds quotes) with their licences.
void addCustomerDemoRows(const QString &file);
