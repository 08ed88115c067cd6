#pragma once

#include "invoicing/InvoiceList.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>

#include <optional>

// The invoice list's rows as a table, one value per column and no item per row, so that tens of
// thousands of invoices show at once. The sort role gives each column's value to sort by
// (numbers as numbers, dates as dates).
class InvoiceListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { Number, Date, Customer, Total, Open, DueDate, State, DaysOverdue, Reminder };
    static constexpr int SortRole = Qt::UserRole;

    explicit InvoiceListModel(QObject *parent = nullptr);

    // The rows, with the decimals of the currency's minor unit their amounts are shown with.
    void setRows(QList<InvoiceListRow> rows, int minorDigits);
    const QList<InvoiceListRow> &rows() const { return m_rows; }
    const InvoiceListRow &row(int index) const { return m_rows[index]; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QList<InvoiceListRow> m_rows;
    int m_minorDigits = 2;
};

// What the list shows of the rows: those of a state, a customer and a year, whose number or
// customer holds the search text; sorted by any column.
class InvoiceListFilter : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit InvoiceListFilter(QObject *parent = nullptr);

    // Nothing for every state, customer or year.
    void setState(std::optional<InvoiceState> state);
    void setCustomer(const QString &customer);
    void setYear(int year);
    void setSearch(const QString &text);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    const InvoiceListModel *rowsModel() const;

    std::optional<InvoiceState> m_state;
    QString m_customer;
    int m_year = 0;
    QString m_search;
};
