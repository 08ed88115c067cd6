/*
 * Holds invoice rows as a table and decides which of them a view shows and in what order. The
 * model answers cell by cell, with texts for display and plain values under SortRole, while the
 * filter sits above it as a proxy. The filter reads the stored rows through rowsModel() instead of
 * asking data(), so its source must be an InvoiceListModel before anything is filtered or
 * compared. Each filter setter stores its condition and then has the rows judged again.
 */
#include "invoicing/InvoiceListModel.h"

#include "data/DateText.h"
#include "data/Money.h"

InvoiceListModel::InvoiceListModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void InvoiceListModel::setRows(QList<InvoiceListRow> rows, int minorDigits)
{
    // The reset makes attached views and the proxy drop their indexes and read anew. Rows and
    // decimals change inside the same reset, so no view paints new amounts with the old decimals.
    beginResetModel();
    m_rows = std::move(rows);
    m_minorDigits = minorDigits;
    endResetModel();
}

int InvoiceListModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int InvoiceListModel::columnCount(const QModelIndex &parent) const
{
    // Reminder is the last enumerator, with value 8, which gives 9 columns. A column added after
    // it has to take its place here.
    return parent.isValid() ? 0 : Reminder + 1;
}

QVariant InvoiceListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size()) {
        return {};
    }
    const InvoiceListRow &row = m_rows[index.row()];
    const auto column = Column(index.column());
    if (role == SortRole) {
        switch (column) {
        case Number:
            return row.number;
        case Date:
            return row.date;
        case Customer:
            return row.customer;
        case Total:
            return row.totalCents;
        case Open:
            return row.openCents;
        case DueDate:
            return row.dueDate;
        case State:
            return int(row.state);
        case DaysOverdue:
            return row.daysOverdue;
        case Reminder:
            return row.reminderLevel;
        }
        return {};
    }
    if (role == Qt::TextAlignmentRole) {
        // Figures stand on the right so that their digits line up; dates and words stand on the
        // left.
        const bool figure = column == Number || column == Total || column == Open
            || column == DaysOverdue || column == Reminder;
        return QVariant::fromValue(Qt::AlignVCenter | (figure ? Qt::AlignRight : Qt::AlignLeft));
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    const auto date = [](const QDate &value) {
        // An unset date leaves the cell empty.
        return value.isValid() ? data::shownDate(value) : QString();
    };
    switch (column) {
    case Number:
        return QString::number(row.number);
    case Date:
        return date(row.date);
    case Customer:
        return row.customer;
    case Total:
        return data::moneyText(row.totalCents, m_minorDigits);
    case Open:
        return data::moneyText(row.openCents, m_minorDigits);
    case DueDate:
        return date(row.dueDate);
    case State:
        return stateName(row.state);
    case DaysOverdue:
        // Zero or less shows an empty cell, so only overdue invoices carry a figure here; SortRole
        // still gives the plain number.
        return row.daysOverdue > 0 ? QString::number(row.daysOverdue) : QString();
    case Reminder:
        return row.reminderLevel > 0 ? QString::number(row.reminderLevel) : QString();
    }
    return {};
}

QVariant InvoiceListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headings and other roles fall to the base class, which numbers rows from 1.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    switch (Column(section)) {
    case Number:
        return tr("Number");
    case Date:
        return tr("Date");
    case Customer:
        return tr("Customer");
    case Total:
        return tr("Total");
    case Open:
        return tr("Open");
    case DueDate:
        return tr("Due Date");
    case State:
        return tr("State");
    case DaysOverdue:
        return tr("Days Overdue");
    case Reminder:
        return tr("Reminder");
    }
    return {};
}

InvoiceListFilter::InvoiceListFilter(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    setSortRole(InvoiceListModel::SortRole);
}

const InvoiceListModel *InvoiceListFilter::rowsModel() const
{
    // The cast is unchecked: any other kind of source model would make the reads through it
    // undefined.
    return static_cast<const InvoiceListModel *>(sourceModel());
}

void InvoiceListFilter::setState(std::optional<InvoiceState> state)
{
    m_state = state;
    // Without this the proxy would go on showing the rows chosen under the old state.
    invalidateFilter();
}

void InvoiceListFilter::setCustomer(const QString &customer)
{
    m_customer = customer;
    invalidateFilter();
}

void InvoiceListFilter::setYear(int year)
{
    m_year = year;
    invalidateFilter();
}

void InvoiceListFilter::setSearch(const QString &text)
{
    // A search of blanks alone becomes empty and so matches every row.
    m_search = text.trimmed();
    invalidateFilter();
}

bool InvoiceListFilter::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    // Read from the rows themselves, not through the model's texts, so that filtering tens of
    // thousands of rows stays quick.
    const InvoiceListRow &row = rowsModel()->row(sourceRow);
    if (m_state && row.state != *m_state) {
        return false;
    }
    if (!m_customer.isEmpty() && row.customer != m_customer) {
        return false;
    }
    // Year 0 means no year was chosen. An invalid date also has year 0, so an undated invoice
    // disappears as soon as a year is set.
    if (m_year != 0 && row.date.year() != m_year) {
        return false;
    }
    // The number matches on any run of its digits: "12" finds 12, 120 and 3124.
    return m_search.isEmpty() || QString::number(row.number).contains(m_search)
        || row.customer.contains(m_search, Qt::CaseInsensitive);
}

bool InvoiceListFilter::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    // The proxy passes source indexes here, so their rows lead straight into the model's list.
    const InvoiceListRow &a = rowsModel()->row(left.row());
    const InvoiceListRow &b = rowsModel()->row(right.row());
    // Equal values keep the order of the numbers.
    const auto byNumber = [&](auto x, auto y) {
        // Invoices 17 and 23 of the same date come out as 17, 23; a descending sort swaps the
        // arguments and gives 23, 17.
        return x != y ? x < y : a.number < b.number;
    };
    switch (InvoiceListModel::Column(left.column())) {
    case InvoiceListModel::Number:
        return a.number < b.number;
    case InvoiceListModel::Date:
        return byNumber(a.date, b.date);
    case InvoiceListModel::Customer: {
        // The tie is judged by the locale's comparison, not by string equality, so names the
        // locale ranks equal also fall back to the number.
        const int order = QString::localeAwareCompare(a.customer, b.customer);
        return order != 0 ? order < 0 : a.number < b.number;
    }
    case InvoiceListModel::Total:
        return byNumber(a.totalCents, b.totalCents);
    case InvoiceListModel::Open:
        return byNumber(a.openCents, b.openCents);
    case InvoiceListModel::DueDate:
        return byNumber(a.dueDate, b.dueDate);
    case InvoiceListModel::State:
        return byNumber(int(a.state), int(b.state));
    case InvoiceListModel::DaysOverdue:
        return byNumber(a.daysOverdue, b.daysOverdue);
    case InvoiceListModel::Reminder:
        return byNumber(a.reminderLevel, b.reminderLevel);
    }
    return false;
}
