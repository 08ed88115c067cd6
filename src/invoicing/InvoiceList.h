#pragma once

#include "invoicing/InvoiceLife.h"

#include <QDate>
#include <QList>
#include <QString>

namespace data {
class Database;
}

// One row of the invoice list: an invoice (or credit note) with its total, what is open of
// it, its due date and where it stands, in minor units of its currency where it is money.
struct InvoiceListRow
{
    int number = 0;
    QDate date;
    QString customer;
    qint64 totalCents = 0;
    qint64 openCents = 0;
    QDate dueDate;
    InvoiceState state = InvoiceState::Draft;
    int daysOverdue = 0;
    int reminderLevel = 0; // the highest reminder written, 0 for none
};

// Every invoice of the file as the list shows it on `today`, in the order of their numbers.
// An issued invoice shows what it was issued with; a draft's total and due date are computed
// from its lines and terms as its print computes them. Read in a few passes over the tables
// (invoices with their issue, the credit notes, the payments, the drafts' lines, the
// reminders), however many invoices there are.
QList<InvoiceListRow> readInvoiceList(data::Database &database, const QDate &today);
