#include "data/InvoiceStanding.h"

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
