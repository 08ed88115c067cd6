#pragma once

#include "invoicing/InvoiceStore.h"

#include <QDialog>

#include <functional>

class QLabel;
class QTableWidget;

// The dialog of the invoice window's "Credit note..." button: the lines of the issued invoice,
// each with a box to credit it and the quantity and price credited (the whole invoice when
// opened). "Make Credit Note" reads the lines and hands them to the window's attempt; a line
// whose quantity or price is no number, or an attempt that is refused, is told inside the
// dialog, which stays open with everything as typed.
class CreditNoteDialog : public QDialog
{
    Q_OBJECT
public:
    // The attempt makes the credit note; empty on success, otherwise why it was refused.
    using Attempt = std::function<QString(const QList<CreditLine> &lines)>;

    CreditNoteDialog(const Invoice &invoice, const IssuedRecord &issued, Attempt attempt,
                     QWidget *parent = nullptr);

    // The grid's columns.
    enum Column { Credit, ItemId, ItemText, Quantity, Price };
    QTableWidget *grid() const { return m_grid; }
    QString problem() const;
    // What "Make Credit Note" does: true when the credit note was made and the dialog closed.
    bool makeCreditNote();
    // Every line chosen again, with the invoice's quantities and prices.
    void chooseWholeInvoice();

private:
    // The chosen lines as typed; throws data::EngineError naming the line and column of a
    // value that is no number.
    QList<CreditLine> chosenLines() const;

    Invoice m_invoice;
    Attempt m_attempt;
    QTableWidget *m_grid;
    QLabel *m_problem;
};
