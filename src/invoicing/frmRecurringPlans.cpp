/*
 * Lets the user list, edit, save and delete plans that make invoices at fixed intervals, and run
 * the due ones at once. The list is filled from m_plans; choosing an entry copies its plan into
 * the boxes, and typedPlan() turns the boxes back into a plan for the store. m_shownId says which
 * plan the boxes hold, 0 for one not saved yet. m_changed records unsaved typing, and m_filling
 * keeps the code's own filling from counting as such. Steps that would replace or close the shown
 * plan ask mayLeavePlan() first.
 */
#include "invoicing/frmRecurringPlans.h"

#include "app/ErrorBox.h"
#include "app/Services.h"
#include "app/Skip.h"
#include "data/DateText.h"
#include "data/EngineError.h"
#include "data/TypedNumber.h"
#include "invoicing/RecurringRun.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The header labels in createControls() stand in this order, and its grid is made with as many
// columns, so a new column has to be added in both places.
enum LineColumn { ItemColumn, TextColumn, QuantityColumn, PriceColumn };

// Trailing zeros are cut only while a point is left, so whole numbers keep theirs: 12.5 goes from
// "12.5000" to "12.5", and 100 from "100.0000" by way of "100." to "100", where the loop stops.
QString lineNumberText(double value)
{
    // As many decimals as the number has, at most four, as a price may carry.
    QString text = QString::number(value, 'f', 4);
    while (text.contains(u'.') && (text.endsWith(u'0') || text.endsWith(u'.'))) {
        text.chop(1);
    }
    return text;
}

} // namespace

frmRecurringPlans::frmRecurringPlans(Services &services, QWidget *parent)
    : QDialog(parent)
    , m_services(services)
{
    setObjectName(QStringLiteral("frmRecurringPlans"));
    setWindowTitle(tr("Recurring Plans"));
    // The controls have to exist before the store is opened, because a failure to open it is
    // written into m_message.
    createControls();
    const QString failure = attempt(
        [&] { m_store = std::make_unique<data::RecurringPlanStore>(services.databaseFile()); });
    if (!failure.isEmpty()) {
        tellFailure(failure);
        return;
    }
    tellFailure(attempt([&] {
        // The first name added to an empty combo box becomes its current entry. With the signals
        // on, that would count as typing; the index is set back to -1 below so that no customer is
        // chosen beforehand.
        const QSignalBlocker quiet(m_customer);
        for (const auto &[number, name] : m_store->customers()) {
            m_customer->addItem(name, number);
        }
        m_customer->setCurrentIndex(-1);
    }));
    // Filling the list shows no plan, as its signals are blocked meanwhile. Setting row 0
    // afterwards is what runs onPlanChosen() and fills the boxes.
    fillPlanList(0);
    if (m_planList->count() > 0) {
        m_planList->setCurrentRow(0);
    } else {
        clearBoxes();
    }
}

frmRecurringPlans::~frmRecurringPlans() = default;

void frmRecurringPlans::createControls()
{
    m_planList = new QListWidget;
    m_planList->setObjectName(QStringLiteral("lstPlans"));
    m_planList->setMinimumWidth(260);
    connect(m_planList, &QListWidget::currentItemChanged, this, &frmRecurringPlans::onPlanChosen);

    m_customer = new QComboBox;
    m_customer->setObjectName(QStringLiteral("cmbCustomer"));
    // Typing helps to find a customer but cannot add one: NoInsert keeps Enter from making an
    // entry of the text, and typedPlan() refuses text that matches no entry.
    m_customer->setEditable(true);
    m_customer->setInsertPolicy(QComboBox::NoInsert);
    m_title = new QLineEdit;
    m_title->setObjectName(QStringLiteral("txtTitle"));
    m_period = new QComboBox;
    m_period->setObjectName(QStringLiteral("cmbPeriod"));
    // Each entry carries its enum value as data, which showPlanInBoxes() searches for and
    // typedPlan() reads back. The first entry is also what clearBoxes() gives a new plan, here and
    // in the Ends box, so the order sets the defaults.
    m_period->addItem(tr("Monthly"), int(data::PlanPeriod::Monthly));
    m_period->addItem(tr("Quarterly"), int(data::PlanPeriod::Quarterly));
    m_period->addItem(tr("Yearly"), int(data::PlanPeriod::Yearly));
    m_firstDate = new QLineEdit;
    m_firstDate->setObjectName(QStringLiteral("txtFirstDate"));
    m_firstDate->setPlaceholderText(tr("dd.mm.yyyy"));
    m_end = new QComboBox;
    m_end->setObjectName(QStringLiteral("cmbEnd"));
    m_end->addItem(tr("Never"), int(data::PlanEnd::Never));
    m_end->addItem(tr("After a number of invoices"), int(data::PlanEnd::AfterCount));
    m_end->addItem(tr("On a date"), int(data::PlanEnd::OnDate));
    m_endCount = new QLineEdit;
    m_endCount->setObjectName(QStringLiteral("txtEndCount"));
    m_endDate = new QLineEdit;
    m_endDate->setObjectName(QStringLiteral("txtEndDate"));
    m_endDate->setPlaceholderText(tr("dd.mm.yyyy"));
    m_issue = new QCheckBox(tr("&Issue each invoice when it is made"));
    m_issue->setObjectName(QStringLiteral("chkIssue"));
    m_next = new QLabel;
    m_next->setObjectName(QStringLiteral("lblNext"));

    auto *form = new QFormLayout;
    // The buddy makes the letter marked with & in the caption move the focus to the box beside it.
    const auto row = [&](const QString &caption, QWidget *box) {
        auto *label = new QLabel(caption);
        label->setBuddy(box);
        form->addRow(label, box);
    };
    row(tr("C&ustomer:"), m_customer);
    row(tr("&Title:"), m_title);
    row(tr("&Period:"), m_period);
    row(tr("&First date:"), m_firstDate);
    row(tr("&Ends:"), m_end);
    row(tr("In&voices:"), m_endCount);
    row(tr("End &date:"), m_endDate);
    form->addRow(QString(), m_issue);
    form->addRow(QString(), m_next);

    m_lines = new QTableWidget(0, 4);
    m_lines->setObjectName(QStringLiteral("grdLines"));
    m_lines->setHorizontalHeaderLabels({ tr("Item"), tr("Text"), tr("Quantity"), tr("Price") });
    m_lines->horizontalHeader()->setSectionResizeMode(TextColumn, QHeaderView::Stretch);
    // Tab moves on to the next control instead of from cell to cell, so the keyboard can get out
    // of the grid.
    m_lines->setTabKeyNavigation(false);
    m_addLine = new QPushButton(tr("&Add Line"));
    m_addLine->setObjectName(QStringLiteral("btnAddLine"));
    m_deleteLine = new QPushButton(tr("Delete &Line"));
    m_deleteLine->setObjectName(QStringLiteral("btnDeleteLine"));
    connect(m_addLine, &QPushButton::clicked, this, &frmRecurringPlans::addLine);
    connect(m_deleteLine, &QPushButton::clicked, this, &frmRecurringPlans::deleteLine);
    auto *lineButtons = new QHBoxLayout;
    lineButtons->addWidget(m_addLine);
    lineButtons->addWidget(m_deleteLine);
    lineButtons->addStretch();
    auto *linesBox = new QGroupBox(tr("Lines"));
    auto *linesLayout = new QVBoxLayout(linesBox);
    auto *linesLabel = new QLabel(tr("Li&nes of every invoice:"));
    linesLabel->setBuddy(m_lines);
    linesLayout->addWidget(linesLabel);
    linesLayout->addWidget(m_lines);
    linesLayout->addLayout(lineButtons);

    m_made = new QTableWidget(0, 3);
    m_made->setObjectName(QStringLiteral("grdMade"));
    m_made->setHorizontalHeaderLabels({ tr("Made on"), tr("Invoice No."), tr("Period") });
    m_made->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    m_made->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_made->setTabKeyNavigation(false);
    auto *madeBox = new QGroupBox(tr("Invoices made by the plan"));
    auto *madeLayout = new QVBoxLayout(madeBox);
    madeLayout->addWidget(m_made);

    m_message = new QLabel;
    m_message->setObjectName(QStringLiteral("lblMessage"));
    m_message->setWordWrap(true);

    m_new = new QPushButton(tr("&New"));
    m_new->setObjectName(QStringLiteral("btnNew"));
    m_save = new QPushButton(tr("&Save"));
    m_save->setObjectName(QStringLiteral("btnSave"));
    m_delete = new QPushButton(tr("Dele&te"));
    m_delete->setObjectName(QStringLiteral("btnDelete"));
    m_makeDue = new QPushButton(tr("&Make Due Invoices"));
    m_makeDue->setObjectName(QStringLiteral("btnMakeDue"));
    m_makeDue->setToolTip(tr("Makes the invoices of every plan whose next date has come, as the "
                             "program does on start and once a day"));
    m_close = new QPushButton(tr("&Close"));
    m_close->setObjectName(QStringLiteral("btnClose"));
    connect(m_new, &QPushButton::clicked, this, &frmRecurringPlans::startNew);
    connect(m_save, &QPushButton::clicked, this, [this] { save(); });
    connect(m_delete, &QPushButton::clicked, this, &frmRecurringPlans::remove);
    connect(m_makeDue, &QPushButton::clicked, this, &frmRecurringPlans::makeDueNow);
    // reject() ends in done(), so this button asks about unsaved changes without code of its own.
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : { m_new, m_save, m_delete, m_makeDue }) {
        // Push buttons in a dialog are auto-default, so Enter in a text box would press one of
        // them, such as New, in the middle of typing.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    m_close->setAutoDefault(false);
    buttons->addWidget(m_close);

    auto *plansLabel = new QLabel(tr("P&lans:"));
    plansLabel->setBuddy(m_planList);
    auto *left = new QVBoxLayout;
    left->addWidget(plansLabel);
    left->addWidget(m_planList);
    auto *right = new QVBoxLayout;
    right->addLayout(form);
    right->addWidget(linesBox, 2);
    right->addWidget(madeBox, 1);
    auto *columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(m_message);
    layout->addLayout(buttons);
    resize(900, 640);

    // Whatever is typed marks the plan as changed, so that it is never lost unasked.
    for (QLineEdit *box : { m_title, m_firstDate, m_endCount, m_endDate }) {
        // textEdited comes only from the user's typing, not from setText(). The signals connected
        // below also come when code sets a value, which is why markChanged() has to look at
        // m_filling.
        connect(box, &QLineEdit::textEdited, this, &frmRecurringPlans::markChanged);
    }
    connect(m_customer, &QComboBox::editTextChanged, this, &frmRecurringPlans::markChanged);
    connect(m_period, &QComboBox::currentIndexChanged, this, &frmRecurringPlans::markChanged);
    // The boxes are switched even while a plan is being filled in; only the marking is held back
    // then.
    connect(m_end, &QComboBox::currentIndexChanged, this, [this] {
        updateEndBoxes();
        markChanged();
    });
    connect(m_issue, &QCheckBox::toggled, this, &frmRecurringPlans::markChanged);
    connect(m_lines, &QTableWidget::itemChanged, this, &frmRecurringPlans::markChanged);
}

// Code that sets boxes or grid cells without meaning a user's change must hold m_filling true
// while it does, or the next step asks to save a plan nobody touched.
void frmRecurringPlans::markChanged()
{
    if (!m_filling) {
        m_changed = true;
    }
}

// Only the box that belongs to the chosen kind of end can be typed in. Text left in the other one
// stays there, but typedPlan() does not read it. Filling code calls this itself too, since an
// index that stays the same sends no signal.
void frmRecurringPlans::updateEndBoxes()
{
    const auto end = data::PlanEnd(m_end->currentData().toInt());
    m_endCount->setEnabled(end == data::PlanEnd::AfterCount);
    m_endDate->setEnabled(end == data::PlanEnd::OnDate);
}

// Reads the plans again and marks the one with the id current; 0 marks none. The signals are
// blocked throughout, so the boxes keep what they show and the caller has to fill them. When
// reading fails, both m_plans and the list are left empty.
void frmRecurringPlans::fillPlanList(qint64 current)
{
    const QSignalBlocker quiet(m_planList);
    m_planList->clear();
    m_plans.clear();
    tellFailure(attempt([&] { m_plans = m_store->plans(); }));
    for (const data::RecurringPlan &plan : std::as_const(m_plans)) {
        // An invalid date means that no further invoice follows, and the entry then says that the
        // plan has ended.
        const QDate next = data::nextDate(plan);
        const QString text = next.isValid()
            ? tr("%1 – %2, next %3").arg(plan.customerName, plan.title, data::shownDate(next))
            : tr("%1 – %2, ended").arg(plan.customerName, plan.title);
        auto *entry = new QListWidgetItem(text, m_planList);
        entry->setData(Qt::UserRole, plan.id);
        if (plan.id == current) {
            m_planList->setCurrentItem(entry);
        }
    }
}

// Moving the row goes through onPlanChosen(), so unsaved changes are asked about as with a click.
// An id that is not in the list changes nothing.
void frmRecurringPlans::showPlan(qint64 planId)
{
    for (int row = 0; row < m_planList->count(); ++row) {
        if (m_planList->item(row)->data(Qt::UserRole).toLongLong() == planId) {
            m_planList->setCurrentRow(row);
            return;
        }
    }
}

void frmRecurringPlans::onPlanChosen(QListWidgetItem *item, QListWidgetItem *previous)
{
    // Without an entry there is nothing to show, and the boxes keep their contents.
    if (!item) {
        return;
    }
    if (!mayLeavePlan()) {
        // The plan typed stays, and so does its entry.
        const QSignalBlocker quiet(m_planList);
        // The list has already moved when its signal comes, so staying means moving it back, with
        // signals blocked lest the question be asked again. previous is null when a new plan was
        // being typed, and the list then returns to having no entry chosen.
        m_planList->setCurrentItem(previous);
        return;
    }
    const qint64 id = item->data(Qt::UserRole).toLongLong();
    for (const data::RecurringPlan &plan : std::as_const(m_plans)) {
        if (plan.id == id) {
            showPlanInBoxes(plan);
        }
    }
}

void frmRecurringPlans::showPlanInBoxes(const data::RecurringPlan &plan)
{
    m_filling = true;
    // These three values have no box of their own. They are kept here so that typedPlan() can put
    // them back into the plan it builds for saving.
    m_shownId = plan.id;
    m_shownPeriodsMade = plan.periodsMade;
    m_shownLicence = plan.licenceRow;
    const int customer = m_customer->findData(plan.customerNo);
    m_customer->setCurrentIndex(customer);
    // The plan's customer may no longer be in the register. The name stored with the plan is then
    // shown as plain text, and saving is refused unless the text matches an entry.
    if (customer < 0) {
        m_customer->setEditText(plan.customerName);
    }
    m_title->setText(plan.title);
    m_period->setCurrentIndex(m_period->findData(int(plan.period)));
    m_firstDate->setText(data::shownDate(plan.firstDate));
    m_end->setCurrentIndex(m_end->findData(int(plan.end)));
    m_endCount->setText(plan.end == data::PlanEnd::AfterCount ? QString::number(plan.endCount)
                                                              : QString());
    m_endDate->setText(plan.end == data::PlanEnd::OnDate ? data::shownDate(plan.endDate)
                                                         : QString());
    m_issue->setChecked(plan.issue);
    m_lines->setRowCount(0);
    for (const data::PlanLine &line : plan.lines) {
        const int row = m_lines->rowCount();
        m_lines->insertRow(row);
        m_lines->setItem(row, ItemColumn, new QTableWidgetItem(line.itemId));
        m_lines->setItem(row, TextColumn, new QTableWidgetItem(line.itemText));
        m_lines->setItem(row, QuantityColumn, new QTableWidgetItem(lineNumberText(line.quantity)));
        m_lines->setItem(row, PriceColumn, new QTableWidgetItem(lineNumberText(line.price)));
    }
    // Periods are counted from 0, so the number already made is also the index of the next one:
    // with 3 made, periodEnd() is asked for period 3, the fourth.
    const QDate next = data::nextDate(plan);
    m_next->setText(next.isValid()
                        ? tr("Invoices made: %1. The next bills the period from %2 to %3.")
                              .arg(plan.periodsMade)
                              .arg(data::shownDate(next),
                                   data::shownDate(data::periodEnd(plan, plan.periodsMade)))
                        : tr("Invoices made: %1. The plan has ended.").arg(plan.periodsMade));
    // The periods of a plan that has billed some follow from its first date and period.
    m_period->setEnabled(plan.periodsMade == 0);
    // Locked boxes are still read by typedPlan(), so saving carries their values on unchanged.
    // clearBoxes() unlocks both for a new plan.
    m_firstDate->setReadOnly(plan.periodsMade > 0);
    updateEndBoxes();
    m_filling = false;
    m_changed = false;
    fillMadeList();
}

// Turns the boxes into a new plan with id 0, starting today. The list is left alone, so a caller
// that comes from a chosen entry has to take the choice away itself.
void frmRecurringPlans::clearBoxes()
{
    m_filling = true;
    m_shownId = 0;
    m_shownPeriodsMade = 0;
    m_shownLicence = QVariant();
    m_customer->setCurrentIndex(-1);
    m_customer->clearEditText();
    m_title->clear();
    m_period->setCurrentIndex(0);
    m_period->setEnabled(true);
    m_firstDate->setReadOnly(false);
    m_firstDate->setText(data::shownDate(m_services.today()));
    m_end->setCurrentIndex(0);
    m_endCount->clear();
    m_endDate->clear();
    m_issue->setChecked(false);
    m_lines->setRowCount(0);
    m_next->setText(tr("A new plan: it makes its first invoice on its first date."));
    updateEndBoxes();
    m_filling = false;
    m_changed = false;
    fillMadeList();
}

void frmRecurringPlans::fillMadeList()
{
    m_made->setRowCount(0);
    // A plan not saved yet has made no invoices, and without an open store none can be read.
    if (m_shownId == 0 || !m_store) {
        return;
    }
    tellFailure(attempt([&] {
        for (const data::PlanInvoice &invoice : m_store->invoices(m_shownId)) {
            const int row = m_made->rowCount();
            m_made->insertRow(row);
            m_made->setItem(row, 0, new QTableWidgetItem(data::shownDate(invoice.madeOn)));
            m_made->setItem(row, 1, new QTableWidgetItem(QString::number(invoice.invoiceNo)));
            m_made->setItem(row, 2,
                            new QTableWidgetItem(tr("%1 to %2")
                                                     .arg(data::shownDate(invoice.periodStart),
                                                          data::shownDate(invoice.periodEnd))));
        }
    }));
}

// The text also stays in the dialog after the message box is closed. box is null when no single
// box is at fault, and the focus is then left alone.
void frmRecurringPlans::refuse(const QString &text, QWidget *box)
{
    m_message->setText(text);
    m_services.messageBox(this, windowTitle(), text, QMessageBox::Warning);
    if (box) {
        box->setFocus(Qt::OtherFocusReason);
    }
}

void frmRecurringPlans::tellFailure(const QString &failure)
{
    // What could not be read is told once, not again for every list read after it.
    if (failure.isEmpty() || failure == m_toldFailure) {
        return;
    }
    // A different failure is still told. Saving and deleting call refuse() directly, so their
    // failures are told every time, even with the same text.
    m_toldFailure = failure;
    refuse(failure, nullptr);
}

void frmRecurringPlans::tell(const QString &text)
{
    m_message->setText(text);
    m_services.showStatus(text);
}

// Returns nothing when a value cannot be read; the user has then been told already, so callers
// just stop. It checks only that the texts can be read. A missing customer or an empty grid passes
// here and is left to the store's save().
std::optional<data::RecurringPlan> frmRecurringPlans::typedPlan()
{
    data::RecurringPlan plan;
    plan.id = m_shownId;
    plan.periodsMade = m_shownPeriodsMade;
    plan.licenceRow = m_shownLicence;
    const QString customer = m_customer->currentText().trimmed();
    // The match ignores case, so "miller" finds "Miller", and the plan takes the spelling of the
    // entry.
    int entry = m_customer->findText(customer, Qt::MatchFixedString);
    if (!customer.isEmpty() && entry < 0) {
        refuse(tr("The customer '%1' is not in the customer register. Choose the plan's "
                  "customer from the list in the Customer box.")
                   .arg(customer),
               m_customer);
        return std::nullopt;
    }
    if (entry >= 0) {
        plan.customerNo = m_customer->itemData(entry);
        plan.customerName = m_customer->itemText(entry);
    }
    plan.title = m_title->text().trimmed();
    plan.period = data::PlanPeriod(m_period->currentData().toInt());
    plan.end = data::PlanEnd(m_end->currentData().toInt());
    plan.issue = m_issue->isChecked();
    // An empty box passes and leaves the date invalid; only text that is no date is refused here.
    const auto dateIn = [&](QLineEdit *box, const QString &name, QDate &date) {
        const QString text = box->text().trimmed();
        date = data::dateFromShownText(text);
        if (!text.isEmpty() && !date.isValid()) {
            refuse(tr("The %1 box holds '%2', which is no date of the calendar. Type it as "
                      "dd.mm.yyyy.")
                       .arg(name, text),
                   box);
            return false;
        }
        return true;
    };
    if (!dateIn(m_firstDate, tr("First date"), plan.firstDate)) {
        return std::nullopt;
    }
    if (plan.end == data::PlanEnd::OnDate && !dateIn(m_endDate, tr("End date"), plan.endDate)) {
        return std::nullopt;
    }
    if (plan.end == data::PlanEnd::AfterCount) {
        bool whole = false;
        // Empty text and "2.5" are refused as no whole number, while "0" or "-3" can be read and
        // goes on to the store.
        plan.endCount = m_endCount->text().trimmed().toInt(&whole);
        if (!whole) {
            refuse(tr("The Invoices box holds '%1', which is no whole number. Type how many "
                      "invoices the plan makes.")
                       .arg(m_endCount->text().trimmed()),
                   m_endCount);
            return std::nullopt;
        }
    }
    for (int row = 0; row < m_lines->rowCount(); ++row) {
        const auto cell = [&](int column) {
            const QTableWidgetItem *item = m_lines->item(row, column);
            // A cell never filled has no item at all: addLine() makes one only for the quantity.
            return item ? item->text().trimmed() : QString();
        };
        data::PlanLine line;
        line.itemId = cell(ItemColumn);
        line.itemText = cell(TextColumn);
        // The pointers lead into this row's line, so both numbers must be written before the line
        // is appended, which copies it.
        const QList<std::pair<int, double *>> numbers
            = { { QuantityColumn, &line.quantity }, { PriceColumn, &line.price } };
        for (const auto &[column, value] : numbers) {
            const QString text = cell(column);
            // An empty price counts as 0, for lines without a charge. An empty quantity gets no
            // such default and goes to typedNumber() like any other text.
            const std::optional<double> number = text.isEmpty() && column == PriceColumn
                ? std::optional<double>(0)
                : data::typedNumber(text, data::GroupSeparators::Accepted);
            if (!number) {
                m_lines->setCurrentCell(row, column);
                refuse((column == PriceColumn
                            ? tr("Line %1 of the Lines grid holds '%2' as its price, which is no "
                                 "number.")
                            : tr("Line %1 of the Lines grid holds '%2' as its quantity, which is "
                                 "no number."))
                           .arg(row + 1)
                           .arg(text),
                       m_lines);
                return std::nullopt;
            }
            *value = *number;
        }
        plan.lines.append(line);
    }
    return plan;
}

// True only when the plan stands in the store; mayLeavePlan() relies on this to keep a refused
// plan on screen.
bool frmRecurringPlans::save()
{
    if (!m_store) {
        return false;
    }
    const std::optional<data::RecurringPlan> plan = typedPlan();
    if (!plan) {
        return false;
    }
    qint64 id = 0;
    const QString failure = attempt([&] { id = m_store->save(*plan); });
    if (!failure.isEmpty()) {
        const QHash<data::PlanBox, QWidget *> boxes = { { data::PlanBox::Customer, m_customer },
                                                        { data::PlanBox::Lines, m_lines },
                                                        { data::PlanBox::FirstDate, m_firstDate },
                                                        { data::PlanBox::EndCount, m_endCount },
                                                        { data::PlanBox::EndDate, m_endDate } };
        // The failure is only a text, so planFault() is asked which box the plan itself is wrong
        // in. When it names none, value() gives null and the focus stays where it was.
        QWidget *box = boxes.value(data::planFault(*plan).value_or(data::PlanBox::None));
        refuse(failure, box);
        return false;
    }
    // Cleared here and not left to showAnew(), which does not reach the boxes if the plans cannot
    // be read again; the saved plan would then still count as changed.
    m_changed = false;
    showAnew(id);
    tell(tr("The plan for %1 was saved.").arg(plan->customerName));
    return true;
}

void frmRecurringPlans::remove()
{
    // A plan with id 0 exists only in the boxes, so emptying them is all there is to do.
    if (m_shownId == 0) {
        clearBoxes();
        tell(tr("The new plan was not saved, so there was nothing to delete."));
        return;
    }
    // Taken before the boxes are filled with another plan, because the closing message still needs
    // the name.
    const QString customer = m_customer->currentText().trimmed();
    if (m_services.question(
            this, windowTitle(),
            tr("Delete the plan for %1? The invoices it made stay as they are.").arg(customer),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes) {
        return;
    }
    const QString failure = attempt([&] { m_store->remove(m_shownId); });
    if (!failure.isEmpty()) {
        refuse(failure, nullptr);
        return;
    }
    // Must come before row 0 is chosen, or onPlanChosen() would ask to save changes to the plan
    // just deleted.
    m_changed = false;
    fillPlanList(0);
    if (m_planList->count() > 0) {
        m_planList->setCurrentRow(0);
    } else {
        clearBoxes();
    }
    tell(tr("The plan for %1 was deleted.").arg(customer));
}

void frmRecurringPlans::startNew()
{
    if (!mayLeavePlan()) {
        return;
    }
    {
        const QSignalBlocker quiet(m_planList);
        m_planList->setCurrentItem(nullptr);
    }
    clearBoxes();
    // The new plan starts with one line of quantity 1. addLine() marks the plan as changed and
    // takes the focus, so both are set right after it: an untouched new plan can be left without a
    // question, and typing starts at the customer.
    addLine();
    m_changed = false;
    m_customer->setFocus(Qt::OtherFocusReason);
}

void frmRecurringPlans::makeDueNow()
{
    // The question comes first because the plan shown is read anew afterwards, which would
    // overwrite what was typed.
    if (!mayLeavePlan()) {
        return;
    }
    const QString said = makeDueInvoicesNow(m_services, this);
    m_message->setText(said.isEmpty() ? tr("No plan has an invoice due today.") : said);
    const qint64 shown = m_shownId;
    // The run may have raised the number of periods made, and a later save would carry the old
    // number if the boxes were not filled again. For a new plan only the list is read again.
    if (shown != 0) {
        showAnew(shown);
    } else {
        fillPlanList(0);
    }
}

// fillPlanList() marks the entry silently, so the boxes are filled here. If the id is no longer
// among the plans, they stay as they are.
void frmRecurringPlans::showAnew(qint64 planId)
{
    fillPlanList(planId);
    for (const data::RecurringPlan &plan : std::as_const(m_plans)) {
        if (plan.id == planId) {
            showPlanInBoxes(plan);
        }
    }
}

void frmRecurringPlans::addLine()
{
    const int row = m_lines->rowCount();
    // Setting the cell sends itemChanged, which is held back here; the change is marked once at
    // the end, when the line is complete.
    m_filling = true;
    m_lines->insertRow(row);
    m_lines->setItem(row, QuantityColumn, new QTableWidgetItem(QStringLiteral("1")));
    m_filling = false;
    m_lines->setCurrentCell(row, ItemColumn);
    m_lines->setFocus(Qt::OtherFocusReason);
    markChanged();
}

void frmRecurringPlans::deleteLine()
{
    const int row = m_lines->currentRow();
    if (row < 0) {
        tell(tr("No line is chosen in the Lines grid."));
        return;
    }
    m_lines->removeRow(row);
    // Removing a row sends no itemChanged, so the change has to be marked by hand.
    markChanged();
}

// True when the caller may go on. Save counts only if it succeeds, and Cancel means stay. Discard
// changes nothing itself: the typed values stay in the boxes until they are filled anew or the
// dialog closes.
bool frmRecurringPlans::mayLeavePlan()
{
    if (!m_changed) {
        return true;
    }
    const QMessageBox::StandardButton answer = m_services.question(
        this, windowTitle(), tr("The plan shown has changes that are not saved. Save them?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Save) {
        return save();
    }
    return answer == QMessageBox::Discard;
}

// QDialog sends each of its ways of closing through this virtual method. Returning without calling
// the base keeps the dialog open with everything typed.
void frmRecurringPlans::done(int result)
{
    // Closing by the close box, Escape or Close: nothing typed goes unasked.
    if (!mayLeavePlan()) {
        return;
    }
    QDialog::done(result);
}
