#pragma once

#include "invoicing/InvoiceListModel.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// The invoice list beside the invoice window: every invoice with its number, date, customer,
// total, open amount, due date and state (and days overdue, and the last reminder's level),
// sorted by a click on any heading, filtered by state, customer and year, and searched by
// number and customer. "Show" (or a double click, or Enter) shows the chosen invoice in the
// invoice window; "Reminder..." asks for a reminder of the chosen overdue invoice.
class InvoiceListDialog : public QDialog
{
    Q_OBJECT
public:
    explicit InvoiceListDialog(QWidget *parent = nullptr);

    // The rows as read, with the decimals of their currency's minor unit; the filters and the
    // sort stay as they were.
    void setRows(QList<InvoiceListRow> rows, int minorDigits);
    // Shows only the invoices of that state (the overdue list), nothing for all.
    void showState(std::optional<InvoiceState> state);

    InvoiceListModel &model() { return m_model; }
    InvoiceListFilter &filter() { return m_filter; }
    QTableView *view() const { return m_view; }
    // The number of the invoice chosen in the list; nothing when none is.
    std::optional<int> chosenNumber() const;

signals:
    void showAsked(int invoiceNo);
    void reminderAsked(int invoiceNo);

private:
    void fillChoices();
    void applyFilters();
    void updateButtons();
    void updateSummary();

    InvoiceListModel m_model;
    InvoiceListFilter m_filter;
    QLineEdit *m_search;
    QComboBox *m_state;
    QComboBox *m_customer;
    QComboBox *m_year;
    QTableView *m_view;
    QLabel *m_summary;
    QPushButton *m_show;
    QPushButton *m_reminder;
    int m_minorDigits = 2;
};
