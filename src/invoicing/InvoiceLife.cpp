/*
 * Gives invoice states their translated names, singly or as a list whose order other code may use
 * as an index.
 */
#include "invoicing/InvoiceLife.h"

#include <QCoreApplication>

QString stateName(InvoiceState state)
{
    switch (state) {
    case InvoiceState::Draft:
        return QCoreApplication::translate("InvoiceLife", "draft");
    case InvoiceState::Issued:
        return QCoreApplication::translate("InvoiceLife", "issued");
    case InvoiceState::Sent:
        return QCoreApplication::translate("InvoiceLife", "sent");
    case InvoiceState::PartlyPaid:
        return QCoreApplication::translate("InvoiceLife", "partly paid");
    case InvoiceState::Paid:
        return QCoreApplication::translate("InvoiceLife", "paid");
    case InvoiceState::Overdue:
        return QCoreApplication::translate("InvoiceLife", "overdue");
    case InvoiceState::Credited:
        return QCoreApplication::translate("InvoiceLife", "credited");
    case InvoiceState::CreditNote:
        return QCoreApplication::translate("InvoiceLife", "credit note");
    }
    // Reached only by a value outside the enumeration. The switch has no default, so compilers can
    // warn when a new state lacks a name.
    return QString();
}

QStringList stateNames()
{
    QStringList names;
    // Counts from Draft to CreditNote, so these must stay the first and last states, with no gaps
    // between.
    for (int state = int(InvoiceState::Draft); state <= int(InvoiceState::CreditNote); ++state) {
        names.append(stateName(InvoiceState(state)));
    }
    return names;
}
