#include "invoicing/InvoiceLife.h"

#include <QCoreApplication>

qint64 openCents(const InvoiceStanding &standing)
{
    if (standing.creditNote || !standing.issued) {
        return standing.creditNote ? 0 : standing.totalCents;
    }
    // Credited whole, nothing is owed; a credit note that comes out a rounding above the rest
    // leaves nothing to pay back, only what was paid is.
    if (standing.creditedCents > 0 && standing.creditedCents >= standing.totalCents) {
        return -standing.paidCents;
    }
    return standing.totalCents - standing.creditedCents - standing.paidCents;
}

InvoiceState stateOf(const InvoiceStanding &standing, const QDate &today)
{
    if (!standing.issued) {
        return InvoiceState::Draft;
    }
    if (standing.creditNote) {
        return InvoiceState::CreditNote;
    }
    // Credited whole, nothing is owed, whatever was paid (a payment made before stays an
    // overpayment to pay back).
    if (standing.creditedCents > 0 && standing.creditedCents >= standing.totalCents) {
        return InvoiceState::Credited;
    }
    const qint64 open = openCents(standing);
    if (open <= 0) {
        return InvoiceState::Paid;
    }
    if (standing.dueDate.isValid() && today > standing.dueDate) {
        return InvoiceState::Overdue;
    }
    if (standing.paidCents > 0) {
        return InvoiceState::PartlyPaid;
    }
    return standing.sent ? InvoiceState::Sent : InvoiceState::Issued;
}

int daysOverdue(const InvoiceStanding &standing, const QDate &today)
{
    if (stateOf(standing, today) != InvoiceState::Overdue) {
        return 0;
    }
    return int(standing.dueDate.daysTo(today));
}

bool mayBeReminded(const InvoiceStanding &standing, const QDate &today)
{
    return stateOf(standing, today) == InvoiceState::Overdue;
}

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
    return QString();
}

QStringList stateNames()
{
    QStringList names;
    for (int state = int(InvoiceState::Draft); state <= int(InvoiceState::CreditNote); ++state) {
        names.append(stateName(InvoiceState(state)));
    }
    return names;
}
