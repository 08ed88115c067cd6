/*
 * Shows the invoices in a sorted, filtered table and reports what the user wants done with the
 * chosen one. Rows go from setRows into the model, through the filter and on to the view, so a row
 * number of the view must be mapped back before it is used on the model. A change in the search
 * text or a choice box runs applyFilters, which renews the summary and the buttons. The dialog
 * opens no invoice and writes no letter itself; it emits showAsked or reminderAsked with the
 * invoice number.
 */
#include "invoicing/InvoiceListDialog.h"

#include "data/Money.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QComboBox *choiceBox(const QString &name)
{
    auto *box = new QComboBox;
    box->setObjectName(name);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return box;
}

QLabel *captionFor(const QString &text, QWidget *buddy)
{
    auto *label = new QLabel(text);
    // The buddy is what the label's Alt key shortcut moves the focus to.
    label->setBuddy(buddy);
    return label;
}

} // namespace

InvoiceListDialog::InvoiceListDialog(QWidget *parent)
    : QDialog(parent)
    , m_search(new QLineEdit)
    , m_state(choiceBox(QStringLiteral("cmbState")))
    , m_customer(choiceBox(QStringLiteral("cmbListCustomer")))
    , m_year(choiceBox(QStringLiteral("cmbYear")))
    , m_view(new QTableView)
    , m_summary(new QLabel)
    , m_show(new QPushButton(tr("&Show")))
    , m_reminder(new QPushButton(tr("&Reminder...")))
{
    setObjectName(QStringLiteral("frmInvoiceList"));
    setWindowTitle(tr("Invoice List"));
    m_search->setObjectName(QStringLiteral("txtSearch"));
    m_search->setPlaceholderText(tr("Number or customer"));
    m_search->setClearButtonEnabled(true);
    // This extra entry takes index 0, so each state sits one place below its position in
    // stateNames(). showState and applyFilters both count on that shift.
    m_state->addItem(tr("All states"));
    for (const QString &name : stateNames()) {
        m_state->addItem(name);
    }

    m_filter.setSourceModel(&m_model);
    m_view->setObjectName(QStringLiteral("grdInvoices"));
    m_view->setModel(&m_filter);
    m_view->setSortingEnabled(true);
    m_view->sortByColumn(InvoiceListModel::Number, Qt::AscendingOrder);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setAlternatingRowColors(true);
    m_view->verticalHeader()->hide();
    // Rows of one height, so that the view never measures tens of thousands of them.
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_view->verticalHeader()->setDefaultSectionSize(m_view->fontMetrics().height() + 6);
    // Each column as wide as its widest value can be, measured once from the font rather than
    // from tens of thousands of rows; the customer takes what is left.
    const QFontMetrics metrics = m_view->fontMetrics();
    const QList<std::pair<InvoiceListModel::Column, QString>> widest = {
        { InvoiceListModel::Number, QStringLiteral("0000000") },
        { InvoiceListModel::Date, QStringLiteral("00.00.0000") },
        { InvoiceListModel::Total, QStringLiteral("000,000,000.00") },
        { InvoiceListModel::Open, QStringLiteral("-000,000,000.00") },
        { InvoiceListModel::DueDate, QStringLiteral("00.00.0000") },
        { InvoiceListModel::State, stateName(InvoiceState::PartlyPaid) },
    };
    QHeaderView *header = m_view->horizontalHeader();
    // Captions set the least width first; the loop after it only widens. A caption of 60 pixels
    // gives 88 and a value text of 75 gives 95, so the column gets 95.
    for (int column = 0; column < m_model.columnCount(); ++column) {
        const QString caption = m_model.headerData(column, Qt::Horizontal).toString();
        header->resizeSection(column, metrics.horizontalAdvance(caption) + 28);
    }
    for (const auto &[column, text] : widest) {
        header->resizeSection(column, std::max(header->sectionSize(column),
                                               metrics.horizontalAdvance(text) + 20));
    }
    header->setSectionResizeMode(InvoiceListModel::Customer, QHeaderView::Stretch);
    m_view->setMinimumSize(1000, 420);

    m_show->setObjectName(QStringLiteral("btnShow"));
    m_reminder->setObjectName(QStringLiteral("btnReminder"));
    m_reminder->setToolTip(tr("Write a reminder letter for the chosen overdue invoice"));
    m_summary->setObjectName(QStringLiteral("lblSummary"));

    auto *filters = new QHBoxLayout;
    filters->addWidget(captionFor(tr("S&earch:"), m_search));
    filters->addWidget(m_search, 1);
    filters->addWidget(captionFor(tr("S&tate:"), m_state));
    filters->addWidget(m_state);
    filters->addWidget(captionFor(tr("C&ustomer:"), m_customer));
    filters->addWidget(m_customer);
    filters->addWidget(captionFor(tr("&Year:"), m_year));
    filters->addWidget(m_year);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    // The action role makes the box emit neither accepted nor rejected for these two buttons, so
    // the dialog stays open when they are clicked.
    buttons->addButton(m_show, QDialogButtonBox::ActionRole);
    buttons->addButton(m_reminder, QDialogButtonBox::ActionRole);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_summary);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Connected after the state box was filled, so that adding its entries did not run the filters
    // on a dialog still being built.
    connect(m_search, &QLineEdit::textChanged, this, [this] { applyFilters(); });
    for (QComboBox *box : { m_state, m_customer, m_year }) {
        connect(box, &QComboBox::currentIndexChanged, this, [this] { applyFilters(); });
    }
    // Shared by the button and by activating a row in the table. Both go by the current row, and
    // with none chosen nothing is emitted.
    const auto show = [this] {
        if (const std::optional<int> number = chosenNumber()) {
            emit showAsked(*number);
        }
    };
    connect(m_show, &QPushButton::clicked, this, show);
    connect(m_view, &QTableView::activated, this, show);
    connect(m_reminder, &QPushButton::clicked, this, [this] {
        if (const std::optional<int> number = chosenNumber()) {
            emit reminderAsked(*number);
        }
    });
    // The selection model belongs to the model set on the view. This must come after setModel, and
    // setting another model later would leave the connection on the old selection model.
    connect(m_view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { updateButtons(); });
    updateButtons();
}

void InvoiceListDialog::setRows(QList<InvoiceListRow> rows, int minorDigits)
{
    // Remembered by number and read before the rows are replaced, as the same invoice may stand at
    // another position afterwards.
    const std::optional<int> chosen = chosenNumber();
    m_minorDigits = minorDigits;
    m_model.setRows(std::move(rows), minorDigits);
    fillChoices();
    applyFilters();
    // The invoice chosen before stays chosen.
    if (chosen) {
        // Searches the filtered rows, so an invoice that the current filters hide is not chosen
        // again.
        for (int row = 0; row < m_filter.rowCount(); ++row) {
            const QModelIndex index = m_filter.index(row, InvoiceListModel::Number);
            if (m_model.row(m_filter.mapToSource(index).row()).number == *chosen) {
                m_view->setCurrentIndex(index);
                break;
            }
        }
    }
    // applyFilters set the buttons before the choice was restored, so they are set once more.
    updateButtons();
}

void InvoiceListDialog::fillChoices()
{
    // The customers and years the rows hold, each once, sorted as a person reads them.
    QSet<QString> customers;
    QSet<int> years;
    for (const InvoiceListRow &row : m_model.rows()) {
        customers.insert(row.customer);
        // An invoice without a valid date adds no year to choose from.
        if (row.date.isValid()) {
            years.insert(row.date.year());
        }
    }
    QStringList customerNames(customers.cbegin(), customers.cend());
    std::sort(customerNames.begin(), customerNames.end(), [](const QString &a, const QString &b) {
        return QString::localeAwareCompare(a, b) < 0;
    });
    QList<int> yearList(years.cbegin(), years.cend());
    // Newest year first.
    std::sort(yearList.begin(), yearList.end(), std::greater<>());

    // The choice is kept as text, because its index can shift when the lists are refilled. Index 0
    // is the "all" entry and is not remembered as a name.
    const QString customer = m_customer->currentIndex() > 0 ? m_customer->currentText() : QString();
    const QString year = m_year->currentIndex() > 0 ? m_year->currentText() : QString();
    // Clearing and filling the boxes changes their index, which would run applyFilters on
    // half-filled lists. The blockers hold until this method returns; setRows then applies the
    // filters once.
    const QSignalBlocker quietCustomers(m_customer);
    const QSignalBlocker quietYears(m_year);
    m_customer->clear();
    m_customer->addItem(tr("All customers"));
    m_customer->addItems(customerNames);
    // findText gives -1 for a customer who is no longer among the rows, and the choice falls back
    // to "All customers" at index 0.
    m_customer->setCurrentIndex(std::max(0, m_customer->findText(customer)));
    m_year->clear();
    m_year->addItem(tr("All years"));
    for (const int each : yearList) {
        m_year->addItem(QString::number(each));
    }
    m_year->setCurrentIndex(std::max(0, m_year->findText(year)));
}

void InvoiceListDialog::showState(std::optional<InvoiceState> state)
{
    // A state of value 2 is chosen at index 3, and applyFilters turns 3 back into 2. This works
    // only while Draft, the first name in the box, has the value 0. A changed index runs
    // applyFilters through its signal.
    m_state->setCurrentIndex(state ? int(*state) + 1 : 0);
    // An empty state compares unequal here, so showing all states keeps the current sort order.
    if (state == InvoiceState::Overdue) {
        // The longest overdue first.
        m_view->sortByColumn(InvoiceListModel::DaysOverdue, Qt::DescendingOrder);
    }
}

void InvoiceListDialog::applyFilters()
{
    m_filter.setState(m_state->currentIndex() > 0
                          ? std::optional<InvoiceState>(InvoiceState(m_state->currentIndex() - 1))
                          : std::nullopt);
    m_filter.setCustomer(m_customer->currentIndex() > 0 ? m_customer->currentText() : QString());
    // Year 0 is passed on when "All years" is chosen.
    m_filter.setYear(m_year->currentIndex() > 0 ? m_year->currentText().toInt() : 0);
    m_filter.setSearch(m_search->text());
    // Must follow the four setters, since it counts and adds up the rows that the filter lets
    // through.
    updateSummary();
    updateButtons();
}

void InvoiceListDialog::updateSummary()
{
    qint64 open = 0;
    for (int row = 0; row < m_filter.rowCount(); ++row) {
        const InvoiceListRow &shown
            = m_model.row(m_filter.mapToSource(m_filter.index(row, 0)).row());
        // Drafts and credit notes count among the invoices shown but not in the open sum. An
        // issued invoice with 10000 cents open beside a draft of 5000 gives 2 shown and 10000
        // open.
        if (shown.state != InvoiceState::Draft && shown.state != InvoiceState::CreditNote) {
            open += shown.openCents;
        }
    }
    m_summary->setText(tr("Invoices shown: %1; open: %2.")
                           .arg(m_filter.rowCount())
                           .arg(data::moneyText(open, m_minorDigits)));
}

std::optional<int> InvoiceListDialog::chosenNumber() const
{
    const QModelIndex current = m_view->currentIndex();
    if (!current.isValid()) {
        return std::nullopt;
    }
    // The current index belongs to the sorted and filtered view, where the top row may be any row
    // of the model, hence the mapping.
    return m_model.row(m_filter.mapToSource(current).row()).number;
}

void InvoiceListDialog::updateButtons()
{
    const QModelIndex current = m_view->currentIndex();
    const bool chosen = current.isValid();
    m_show->setEnabled(chosen);
    // A reminder is offered for an overdue invoice only. The check of chosen stands first, so an
    // invalid index is not mapped and used as a row.
    m_reminder->setEnabled(
        chosen && m_model.row(m_filter.mapToSource(current).row()).state == InvoiceState::Overdue);
}
