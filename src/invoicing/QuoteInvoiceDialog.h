#pragma once

#include "invoicing/QuoteStore.h"

#include <QDialog>
#include <QList>

class QListWidget;

// The dialog of "Invoice from Quote...": the quote's lines, each with a box to invoice it; the
// lines not invoiced yet are chosen when it opens, those invoiced already are shown with their
// invoice and cannot be chosen. OK hands the chosen lines' numbers back.
class QuoteInvoiceDialog : public QDialog
{
    Q_OBJECT
public:
    QuoteInvoiceDialog(const Quote &quote, const QString &currency, QWidget *parent = nullptr);

    QListWidget *lines() const { return m_lines; }
    QList<int> chosenLines() const;

private:
    QListWidget *m_lines;
    QList<int> m_lineNumbers;
};
