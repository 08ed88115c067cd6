#pragma once

#include "data/InvoiceStanding.h"

#include <QString>
#include <QStringList>

// The state as the invoice window and list show it ("partly paid").
QString stateName(InvoiceState state);
// Every state's name, in the order of the enumeration.
QStringList stateNames();
