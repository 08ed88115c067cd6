#pragma once

#include <QDate>

// Where an invoice stands in its life: a draft until it is issued; then issued, sent, partly
// paid, paid, overdue (past its due date with money still open) or credited (credit notes as
// large as its total). A credit note is a document of its own and stands as one. The invoice
// register and the reports both work out an invoice's state and open amount with these.
enum class InvoiceState { Draft, Issued, Sent, PartlyPaid, Paid, Overdue, Credited, CreditNote };

// What an invoice's state is made of, in cents where it is money.
struct InvoiceStanding
{
    bool issued = false;
    bool sent = false;
    bool creditNote = false;
    QDate dueDate;
    qint64 totalCents = 0;
    qint64 creditedCents = 0; // the credit notes that refer to it
    qint64 paidCents = 0;
};

// What the customer still owes: the total less the credit notes and the payments; below nought
// when more was paid than owed (an overpayment, kept and shown). Nought for a credit note.
qint64 openCents(const InvoiceStanding &standing);
InvoiceState stateOf(const InvoiceStanding &standing, const QDate &today);
// Days past the due date on `today` while money is open; nought when not overdue.
int daysOverdue(const InvoiceStanding &standing, const QDate &today);
// Whether a reminder may be written: only for an overdue invoice, never for a paid or credited
// one.
bool mayBeReminded(const InvoiceStanding &standing, const QDate &today);
