/*
 * Shows the quotes in a list beside the boxes and line grid of the chosen one, with buttons that
 * save, print, mail, answer and invoice it. m_shown holds the quote as last loaded or proposed,
 * while the boxes hold what is typed; quoteFromBoxes joins the two and writeShown stores the
 * result. Printing, sending, answering and invoicing call writtenFor first, so typed changes are
 * stored before they work on the quote by its id. After a change the handlers load m_shown afresh,
 * then call fillList and showQuote. m_newPending marks a quote that is typed but not yet stored,
 * and m_filling keeps changes made by the code from being taken for typing.
 */
#include "invoicing/frmQuote.h"

#include "app/DocumentFeedback.h"
#include "app/DocumentFolder.h"
#include "app/ErrorBox.h"
#include "app/PdfCopy.h"
#include "app/Services.h"
#include "app/Skip.h"
#include "app/frmEmail.h"
#include "data/DateText.h"
#include "data/EngineError.h"
#include "data/Money.h"
#include "invoicing/QuoteInvoiceDialog.h"
#include "invoicing/QuotePrint.h"
#include "invoicing/WrittenDocument.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

using data::EngineError;

namespace {

ChildWindow::Settings quoteSettings()
{
    ChildWindow::Settings settings = ChildWindow::Settings::form(
        QStringLiteral("frmQuote"), frmQuote::tr("Quotes"), QSize(980, 640));
    settings.loadFailureTitle = frmQuote::tr("Load Form");
    settings.editing(frmQuote::tr("The quote"), frmQuote::tr("Save Quote"));
    return settings.inCorner();
}

// A cell that has no item reads as empty, the same as one holding only spaces, so callers need no
// null check.
QString cellText(const QTableWidget *grid, int row, int column)
{
    const QTableWidgetItem *item = grid->item(row, column);
    return item ? item->text().trimmed() : QString();
}

// A typed number in the program's fixed form (a point for the decimals) or the system's.
QVariant typedNumber(const QString &text)
{
    if (text.isEmpty()) {
        return QVariant();
    }
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (ok) {
        return number;
    }
    const double local = QLocale::system().toDouble(text, &ok);
    // Text that is no number in either form is handed on as typed, neither dropped nor turned into
    // zero. Null is kept for an empty cell, which quoteFromBoxes tells apart from a filled one.
    return ok ? QVariant(local) : QVariant(text);
}

QString numberShown(const QVariant &value)
{
    // Uses the fewest digits that give the same number back, with a point for the decimals: 12.5
    // shows as "12.5" and 3 as "3". typedNumber's first reading restores the same value, so a
    // quote that was merely shown does not look changed to boxesChanged.
    const std::optional<double> number = numberOf(value);
    return number ? QString::number(*number, 'f', QLocale::FloatingPointShortest)
                  : value.toString().trimmed();
}

} // namespace

frmQuote::frmQuote(Services &services, QWidget *parent)
    : ChildWindow(services, quoteSettings(), parent)
{
    createControls();
    m_pdfCopy = new PdfCopy(services, this, tr("Quotes"));
}

QAbstractButton *frmQuote::addButton(const QString &name, const QString &caption,
                                     const QString &toolTip)
{
    auto *button = new QPushButton(caption);
    button->setObjectName(name);
    button->setToolTip(toolTip);
    return button;
}

void frmQuote::createControls()
{
    // The controls below are made without a parent. Adding them to layouts that end up in this one
    // makes the window their parent, and so the owner that deletes them.
    auto *layout = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    auto *listCaption = new QLabel(tr("&Quotes:"));
    m_list = new QListWidget;
    m_list->setObjectName(QStringLiteral("lstQuotes"));
    listCaption->setBuddy(m_list);
    left->addWidget(listCaption);
    left->addWidget(m_list, 1);
    layout->addLayout(left, 1);

    auto *right = new QVBoxLayout;
    auto *boxes = new QGridLayout;
    const auto newBox = [](const char *name) {
        auto *box = new QLineEdit;
        box->setObjectName(QString::fromLatin1(name));
        return box;
    };
    int row = 0;
    // Puts a caption and its box side by side in the current grid row, but does not advance the
    // row. A second pair goes into the same row with column 2, and the caller then steps row
    // itself. The buddy link lets the caption's Alt key move the focus to the box.
    const auto addRow = [&](const QString &caption, QWidget *box, int column = 0) {
        auto *label = new QLabel(caption);
        label->setBuddy(box);
        boxes->addWidget(label, row, column);
        boxes->addWidget(box, row, column + 1);
    };
    m_numberBox = newBox("txtQuoteNo");
    m_numberBox->setReadOnly(true);
    m_numberBox->setToolTip(tr("The quote's number, given from the company's quote numbers when "
                               "the quote is first saved"));
    addRow(tr("Quote No.:"), m_numberBox);
    m_stateLabel = new QLabel;
    m_stateLabel->setObjectName(QStringLiteral("lblState"));
    m_stateLabel->setWordWrap(true);
    boxes->addWidget(m_stateLabel, row++, 2, 1, 2);
    m_customerBox = new QComboBox;
    m_customerBox->setObjectName(QStringLiteral("cboCustomer"));
    addRow(tr("C&ustomer:"), m_customerBox);
    m_languageBox = newBox("txtLanguage");
    addRow(tr("Lan&guage:"), m_languageBox, 2);
    ++row;
    m_dateBox = newBox("txtQuoteDate");
    addRow(tr("Quote &Date:"), m_dateBox);
    m_validUntilBox = newBox("txtValidUntil");
    addRow(tr("&Valid Until:"), m_validUntilBox, 2);
    ++row;
    m_address1Box = newBox("txtAddress1");
    addRow(tr("&Address:"), m_address1Box);
    m_address2Box = newBox("txtAddress2");
    addRow(tr("Address &2:"), m_address2Box, 2);
    ++row;
    m_zipBox = newBox("txtZip");
    addRow(tr("&Zip Code:"), m_zipBox);
    m_townBox = newBox("txtTown");
    addRow(tr("&Town:"), m_townBox, 2);
    ++row;
    m_countryBox = newBox("txtCountry");
    addRow(tr("Countr&y:"), m_countryBox);
    m_vatBox = new QCheckBox(tr("&With VAT"));
    m_vatBox->setObjectName(QStringLiteral("chkVAT"));
    boxes->addWidget(m_vatBox, row++, 3);
    m_orderReferenceBox = newBox("txtOrderReference");
    m_orderReferenceBox->setToolTip(tr("The customer's own order number, given with the "
                                       "acceptance; the invoices name it, else the quote's "
                                       "number, as their order reference"));
    addRow(tr("Customer's &Order No.:"), m_orderReferenceBox);
    ++row;
    for (QLineEdit *date : { m_dateBox, m_validUntilBox }) {
        date->setPlaceholderText(tr("dd.mm.yyyy"));
    }
    right->addLayout(boxes);

    auto *linesCaption = new QLabel(tr("L&ines:"));
    m_grid = new QTableWidget(0, 6);
    m_grid->setObjectName(QStringLiteral("grdLines"));
    linesCaption->setBuddy(m_grid);
    m_grid->setHorizontalHeaderLabels({ tr("Item"), tr("Description"), tr("Unit Price"),
                                        tr("Quantity"), tr("Amount"), tr("Invoice") });
    m_grid->horizontalHeader()->setSectionResizeMode(ItemText, QHeaderView::Stretch);
    // Tab then leaves the grid for the next control instead of walking through the cells.
    m_grid->setTabKeyNavigation(false);
    right->addWidget(linesCaption);
    right->addWidget(m_grid, 1);
    m_totalLabel = new QLabel;
    m_totalLabel->setObjectName(QStringLiteral("lblTotal"));
    m_totalLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    right->addWidget(m_totalLabel);

    auto *buttonRows = new QGridLayout;
    QAbstractButton *newButton
        = addButton(QStringLiteral("btnNew"), tr("&New"), tr("Starts a new quote (Ctrl+N)"));
    QAbstractButton *saveButton
        = addButton(QStringLiteral("btnSave"), tr("&Save"), tr("Writes the quote (Ctrl+S)"));
    QAbstractButton *deleteButton
        = addButton(QStringLiteral("btnDelete"), tr("De&lete"), tr("Deletes the draft quote"));
    QAbstractButton *removeLine = addButton(QStringLiteral("btnRemoveLine"), tr("&Remove Line"),
                                            tr("Removes the chosen lines from the draft"));
    QAbstractButton *printButton = addButton(QStringLiteral("btnPrint"), tr("&Print"),
                                             tr("Writes the quote with a PDF copy (Ctrl+P)"));
    QAbstractButton *sendButton = addButton(QStringLiteral("btnSend"), tr("S&end..."),
                                            tr("Mails the quote's PDF to the customer and marks "
                                               "it sent"));
    m_acceptButton = addButton(QStringLiteral("btnAccept"), tr("Ac&cept"),
                               tr("Records that the customer accepted the quote"));
    m_declineButton = addButton(QStringLiteral("btnDecline"), tr("Decli&ne"),
                                tr("Records that the customer declined the quote"));
    m_invoiceButton = addButton(QStringLiteral("btnInvoiceFromQuote"), tr("&Invoice from Quote..."),
                                tr("Makes a draft invoice of the quote's lines, all or chosen"));
    QAbstractButton *closeButton
        = addButton(QStringLiteral("btnClose"), tr("Close"), tr("Closes the window (Ctrl+W)"));
    const QList<QAbstractButton *> buttons
        = { newButton,  saveButton,     deleteButton,    removeLine,      printButton,
            sendButton, m_acceptButton, m_declineButton, m_invoiceButton, closeButton };
    // Five buttons to a row: index 7, Decline, lands in row 7 / 5 = 1 and column 7 % 5 = 2.
    for (int index = 0; index < buttons.size(); ++index) {
        buttonRows->addWidget(buttons[index], index / 5, index % 5);
    }
    right->addLayout(buttonRows);
    layout->addLayout(right, 3);
    // These are the buttons that setLocked switches off for a quote that can no longer be edited.
    // Accept, Decline and Invoice follow the quote's state instead and are set in showState.
    m_draftButtons = { saveButton, deleteButton, removeLine };

    connect(m_list, &QListWidget::currentItemChanged, this, &frmQuote::onEntryChanged);
    // activated is raised by the user's choice alone, not by setCurrentIndex. Showing a stored
    // quote therefore does not overwrite its address with the customer's present one.
    connect(m_customerBox, &QComboBox::activated, this, &frmQuote::onCustomerChosen);
    // itemChanged is also raised when the code itself sets a cell. Without the m_filling check,
    // writing the amounts in updateAmounts would call updateAmounts again without end.
    connect(m_grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (m_filling) {
            return;
        }
        // Typing into the last row uses up the blank line, so a new one is added below it. The
        // user can go on typing lines without a button for it.
        if (item->row() == m_grid->rowCount() - 1 && !item->text().trimmed().isEmpty()) {
            addBlankLine();
        }
        updateAmounts();
    });
    connect(newButton, &QAbstractButton::clicked, this, &frmQuote::onBtnNewClick);
    connect(saveButton, &QAbstractButton::clicked, this, &frmQuote::onBtnSaveClick);
    connect(deleteButton, &QAbstractButton::clicked, this, &frmQuote::onBtnDeleteClick);
    connect(removeLine, &QAbstractButton::clicked, this, &frmQuote::onBtnRemoveLineClick);
    connect(printButton, &QAbstractButton::clicked, this, &frmQuote::onBtnPrintClick);
    connect(sendButton, &QAbstractButton::clicked, this, &frmQuote::onBtnSendClick);
    connect(m_acceptButton, &QAbstractButton::clicked, this, &frmQuote::onBtnAcceptClick);
    connect(m_declineButton, &QAbstractButton::clicked, this, &frmQuote::onBtnDeclineClick);
    connect(m_invoiceButton, &QAbstractButton::clicked, this, &frmQuote::onBtnInvoiceClick);
    connect(closeButton, &QAbstractButton::clicked, this, &ChildWindow::closeRequested);
    // The shortcuts click the buttons rather than call the handlers, so a disabled button also
    // disables its key: Ctrl+S does nothing while setLocked has Save switched off. The context
    // limits them to the time when the focus is within this window, so the same keys stay free for
    // other windows.
    for (const auto &[keys, button] :
         { std::pair { QKeySequence::New, newButton }, std::pair { QKeySequence::Save, saveButton },
           std::pair { QKeySequence::Print, printButton } }) {
        auto *shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, button, &QAbstractButton::click);
    }
}

void frmQuote::loadData()
{
    // The order matters: both fill methods read from the store, and fillList may show a quote at
    // once, which needs the customers in their box to find the quote's own. With no quotes at all
    // the window starts on a new one.
    m_store = std::make_unique<QuoteStore>(databaseFile());
    fillCustomers();
    fillList(0);
    if (m_entries.isEmpty()) {
        onBtnNewClick();
    }
}

void frmQuote::activate()
{
    // Customers added in their window meanwhile can be chosen; the list shows today's states.
    skip([&] {
        // fillCustomers clears the box, and the customer may stand in another row afterwards, so
        // the choice is remembered by customer number and not by index.
        const QVariant chosen = m_customerBox->currentData();
        fillCustomers();
        m_customerBox->setCurrentIndex(m_customerBox->findData(chosen));
    });
}

void frmQuote::unloadData()
{
    // writeShown tests m_store for null, so a call that comes after the unloading writes nothing.
    m_store.reset();
}

void frmQuote::fillCustomers()
{
    const QSignalBlocker blocker(m_customerBox);
    m_customerBox->clear();
    for (const auto &[name, number] : m_store->customers()) {
        m_customerBox->addItem(name, number);
    }
    // The first entry added to an empty combo box becomes the current one. Resetting the index
    // keeps that customer from being taken for a choice, since quoteFromBoxes reads whatever index
    // is current.
    m_customerBox->setCurrentIndex(-1);
}

// Reads the list anew and selects the quote with the id given in current. Zero means no particular
// quote: the last one in the list is then chosen, unless a new quote is being typed. An id that is
// not found leaves the list without a selection.
void frmQuote::fillList(qint64 current)
{
    // Clearing and selecting would otherwise raise currentItemChanged, and onEntryChanged would
    // try to write the shown quote in the middle of the refill.
    const QSignalBlocker blocker(m_list);
    m_list->clear();
    m_entries.clear();
    const QDate today = services().today();
    for (const QuoteListEntry &entry : m_store->quotes(today)) {
        auto *item = new QListWidgetItem(
            tr("%1  %2  (%3)").arg(entry.number, entry.customerName, quoteStateName(entry.state)),
            m_list);
        item->setData(Qt::UserRole, entry.number);
        // m_entries runs parallel to the list: the id at index n belongs to list row n. The two
        // must be filled and cleared together. The item itself carries the quote number, which
        // showQuoteNumbered searches.
        m_entries.append(entry.id);
    }
    qsizetype row = m_entries.indexOf(current);
    if (row < 0 && current == 0 && !m_newPending && !m_entries.isEmpty()) {
        row = m_entries.size() - 1;
    }
    if (row >= 0) {
        m_list->setCurrentRow(int(row));
        // A quote already held in m_shown is not loaded again. Callers that set m_shown before
        // calling this method therefore show it themselves afterwards.
        if (m_shown.id != m_entries[row]) {
            showQuote(m_store->load(m_entries[row]));
        }
    }
}

// Makes the given quote the shown one and fills each control from it. Whatever was typed before is
// lost, so callers write or give up the old quote first. m_newPending must already have its right
// value, as it decides on the locking, the blank line and the state text.
void frmQuote::showQuote(const Quote &quote)
{
    // Setting the cells raises itemChanged for each of them. The flag holds back the handler until
    // the boxes and lines all belong to the same quote.
    m_filling = true;
    m_shown = quote;
    m_numberBox->setText(quote.number);
    m_customerBox->setCurrentIndex(
        quote.customerNo.isNull() ? -1 : m_customerBox->findData(quote.customerNo));
    if (m_customerBox->currentIndex() < 0 && !quote.customerName.isEmpty()) {
        // A customer deleted since: the quote keeps the name it was written for.
        m_customerBox->setEditText(quote.customerName);
    }
    m_dateBox->setText(quote.date.isValid() ? data::shownDate(quote.date) : QString());
    m_validUntilBox->setText(quote.validUntil.isValid() ? data::shownDate(quote.validUntil)
                                                        : QString());
    m_address1Box->setText(quote.address1);
    m_address2Box->setText(quote.address2);
    m_zipBox->setText(quote.zip);
    m_townBox->setText(quote.town);
    m_countryBox->setText(quote.country);
    m_languageBox->setText(quote.language);
    m_vatBox->setChecked(quote.calcVat);
    m_orderReferenceBox->setText(quote.orderReference);
    m_grid->setRowCount(0);
    for (const QuoteLine &line : quote.lines) {
        const int row = m_grid->rowCount();
        m_grid->insertRow(row);
        // The texts follow the grid's column order. The amount is left empty here because
        // updateAmounts works it out once the lines are in place.
        const QStringList texts = { line.itemId.toString().trimmed(),
                                    line.itemText.toString().trimmed(),
                                    numberShown(line.price),
                                    numberShown(line.quantity),
                                    QString(),
                                    line.invoiceNo ? QString::number(*line.invoiceNo) : QString() };
        for (int column = 0; column < texts.size(); ++column) {
            m_grid->setItem(row, column, new QTableWidgetItem(texts[column]));
        }
    }
    m_filling = false;
    setLocked(!quote.editable() && !m_newPending);
    // An editable quote ends with one blank line for typing. onBtnRemoveLineClick counts on it and
    // never removes the last row.
    if (quote.editable() || m_newPending) {
        addBlankLine();
    }
    updateAmounts();
    showState();
}

// Describes the quote in one line, with its state, the day it was sent and the invoices made from
// it, joined by semicolons. It also sets the controls that depend on the state. The state is
// worked out for today's date, so the same quote can read differently on another day.
void frmQuote::showState()
{
    const QDate today = services().today();
    if (m_newPending) {
        m_stateLabel->setText(tr("New quote: it is numbered when it is saved."));
        return;
    }
    QStringList parts { tr("State: %1").arg(quoteStateName(m_shown.state(today))) };
    if (m_shown.sentDate.isValid()) {
        parts.append(tr("sent on %1").arg(data::shownDate(m_shown.sentDate)));
    }
    const QList<int> invoices = m_shown.invoices();
    if (!invoices.isEmpty()) {
        QStringList numbers;
        for (const int number : invoices) {
            numbers.append(QString::number(number));
        }
        parts.append(m_shown.fullyInvoiced()
                         ? tr("invoiced in full by %1").arg(numbers.join(QStringLiteral(", ")))
                         : tr("invoiced in part by %1").arg(numbers.join(QStringLiteral(", "))));
    }
    m_stateLabel->setText(parts.join(QStringLiteral("; ")));
    const QuoteState state = m_shown.state(today);
    const bool answered = state == QuoteState::Accepted || state == QuoteState::Declined;
    // An answer is recorded once: an accepted or declined quote offers neither button again.
    m_acceptButton->setEnabled(!answered);
    m_declineButton->setEnabled(!answered);
    // A quote invoiced in full keeps the button: it says which invoices bill it.
    m_invoiceButton->setEnabled(state != QuoteState::Declined);
    // The order reference stays open after the other boxes are locked, because the customer gives
    // it with the acceptance. It closes once the quote is answered, and for that reason setLocked
    // leaves this box alone.
    m_orderReferenceBox->setReadOnly(answered);
}

void frmQuote::setLocked(bool locked)
{
    // The text boxes are made read-only rather than disabled, so their text can still be selected
    // and copied. Combo boxes and check boxes have no such mode and are disabled.
    for (QLineEdit *box : { m_dateBox, m_validUntilBox, m_address1Box, m_address2Box, m_zipBox,
                            m_townBox, m_countryBox, m_languageBox }) {
        box->setReadOnly(locked);
    }
    m_customerBox->setEnabled(!locked);
    m_vatBox->setEnabled(!locked);
    m_grid->setEditTriggers(locked ? QAbstractItemView::NoEditTriggers
                                   : QAbstractItemView::AllEditTriggers);
    for (QAbstractButton *button : std::as_const(m_draftButtons)) {
        button->setEnabled(!locked);
    }
}

void frmQuote::addBlankLine()
{
    // The old value is put back at the end instead of false, so that a caller that is itself
    // filling the grid keeps its guard.
    const bool filling = m_filling;
    m_filling = true;
    const int row = m_grid->rowCount();
    m_grid->insertRow(row);
    for (int column = 0; column <= InvoicedBy; ++column) {
        auto *item = new QTableWidgetItem;
        // Amount and the invoice column are the last two. Both are worked out by the program, so
        // they cannot be typed into.
        if (column >= Amount) {
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        }
        m_grid->setItem(row, column, item);
    }
    m_filling = filling;
}

// Works out the amounts from what is typed, before anything is saved. It runs after each edit of a
// cell, so quoteFromBoxes may throw here, for instance on a date that cannot be read. That is why
// the whole calculation stands inside skip.
void frmQuote::updateAmounts()
{
    skip([&] {
        const Quote quote = quoteFromBoxes();
        const InvoiceAmounts amounts = m_store->amounts(quote);
        const QString currency = m_store->companyCurrency();
        const bool filling = m_filling;
        m_filling = true;
        int line = 0;
        for (int row = 0; row < m_grid->rowCount(); ++row) {
            const bool blank = cellText(m_grid, row, ItemId).isEmpty()
                && cellText(m_grid, row, ItemText).isEmpty()
                && cellText(m_grid, row, Price).isEmpty();
            QTableWidgetItem *item = m_grid->item(row, Amount);
            if (!item) {
                item = new QTableWidgetItem;
                m_grid->setItem(row, Amount, item);
            }
            // showQuote makes plain items for stored lines, which would be editable, so the flag
            // is taken off here for those rows too.
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            item->setText(!blank && line < amounts.lines.size()
                              ? moneyText(amounts, amounts.lines[line].amount)
                              : QString());
            if (!blank) {
                ++line;
            }
        }
        m_filling = filling;
        // invoiceSum includes the VAT, so the net sum is the difference: a sum of 121 with 21 of
        // VAT shows as sum 100, VAT 21, total 121. Without VAT the total stands alone.
        m_totalLabel->setText(
            quote.calcVat
                ? tr("Sum %1, VAT %2, total %3 %4")
                      .arg(moneyText(amounts, amounts.invoiceSum - amounts.vatAmount),
                           moneyText(amounts, amounts.vatAmount),
                           moneyText(amounts, amounts.invoiceSum), currency)
                : tr("Total %1 %2").arg(moneyText(amounts, amounts.invoiceSum), currency));
    });
}

Quote frmQuote::quoteFromBoxes() const
{
    // Starting from m_shown keeps what has no box, such as the id, the number and the day of
    // sending. The boxes then overwrite the rest.
    Quote quote = m_shown;
    const int customer = m_customerBox->currentIndex();
    if (customer >= 0) {
        quote.customerNo = m_customerBox->itemData(customer);
        quote.customerName = m_customerBox->itemText(customer);
    } else if (m_newPending) {
        quote.customerNo = QVariant();
        quote.customerName.clear();
    }
    // An empty box gives an invalid QDate and is no error. Text that is not a date throws, and the
    // column name in the error lets boxFor find the box to put the focus on.
    const auto dateIn = [](const QLineEdit *box, const QString &column, const QString &caption) {
        const QString text = box->text().trimmed();
        if (text.isEmpty()) {
            return QDate();
        }
        const QDate date = data::dateFromShownText(text);
        if (!date.isValid()) {
            throw EngineError(
                frmQuote::tr("%1 '%2' is no date: type it as dd.mm.yyyy.").arg(caption, text), 0,
                column);
        }
        return date;
    };
    quote.date = dateIn(m_dateBox, QStringLiteral("QuoteDate"), tr("Quote Date:"));
    quote.validUntil = dateIn(m_validUntilBox, QStringLiteral("ValidUntil"), tr("Valid Until:"));
    quote.address1 = m_address1Box->text().trimmed();
    quote.address2 = m_address2Box->text().trimmed();
    quote.zip = m_zipBox->text().trimmed();
    quote.town = m_townBox->text().trimmed();
    quote.country = m_countryBox->text().trimmed();
    quote.language = m_languageBox->text().trimmed();
    quote.calcVat = m_vatBox->isChecked();
    quote.orderReference = m_orderReferenceBox->text().trimmed();
    if (!quote.editable() && !m_newPending) {
        return quote; // the lines of a sent or answered quote stand as written
    }
    QList<QuoteLine> lines;
    QString currency;
    skip([&] { currency = m_store->companyCurrency(); });
    for (int row = 0; row < m_grid->rowCount(); ++row) {
        QuoteLine line;
        line.itemId = cellText(m_grid, row, ItemId);
        line.itemText = cellText(m_grid, row, ItemText);
        line.price = typedNumber(cellText(m_grid, row, Price));
        line.quantity = typedNumber(cellText(m_grid, row, Quantity));
        // Wholly empty rows are left out, the blank line at the end among them. They cost no line
        // number.
        if (line.itemId.toString().isEmpty() && line.itemText.toString().isEmpty()
            && line.price.isNull() && line.quantity.isNull()) {
            continue;
        }
        if (line.quantity.isNull()) {
            // A line without a quantity counts as one piece. An item with a price of 50 and no
            // quantity is thus a line of 1 at 50.
            line.quantity = 1;
        }
        line.currency = currency;
        // Numbers follow the lines kept and not the grid rows: with row 0 filled, row 1 empty and
        // row 2 filled, the lines are numbered 1 and 2.
        line.lineNo = int(lines.size()) + 1;
        lines.append(line);
    }
    quote.lines = lines;
    return quote;
}

// Compares what the boxes hold with m_shown, so it is right only as long as m_shown matches the
// stored quote. Storing a quote must be followed by loading it again, as writeShown does.
bool frmQuote::boxesChanged() const
{
    Quote typed;
    try {
        typed = quoteFromBoxes();
    } catch (const EngineError &) {
        // Unreadable input counts as a change. writeShown then reads the boxes again, meets the
        // same error and reports it; answering false would drop the typed text without a word.
        return true;
    }
    // Texts are compared trimmed and numbers by value, so a price typed as "2.50" equals a stored
    // 2.5. The order of the lines matters: two lines changing places is a change.
    const auto sameLines = [](const QList<QuoteLine> &left, const QList<QuoteLine> &right) {
        if (left.size() != right.size()) {
            return false;
        }
        for (qsizetype index = 0; index < left.size(); ++index) {
            const QuoteLine &a = left[index];
            const QuoteLine &b = right[index];
            if (a.itemId.toString().trimmed() != b.itemId.toString().trimmed()
                || a.itemText.toString().trimmed() != b.itemText.toString().trimmed()
                || numberOf(a.price) != numberOf(b.price)
                || numberOf(a.quantity) != numberOf(b.quantity)) {
                return false;
            }
        }
        return true;
    };
    return typed.customerNo != m_shown.customerNo || typed.date != m_shown.date
        || typed.validUntil != m_shown.validUntil || typed.address1 != m_shown.address1
        || typed.address2 != m_shown.address2 || typed.zip != m_shown.zip
        || typed.town != m_shown.town || typed.country != m_shown.country
        || typed.language != m_shown.language || typed.calcVat != m_shown.calcVat
        || !sameLines(typed.lines, m_shown.lines);
}

// A new quote counts as blank while it has neither a customer nor a line. The dates do not count,
// because onBtnNewClick proposes them itself. Leaving such a quote stores nothing and asks
// nothing.
bool frmQuote::isBlankNewQuote() const
{
    if (!m_newPending) {
        return false;
    }
    try {
        const Quote typed = quoteFromBoxes();
        return typed.customerNo.isNull() && typed.lines.isEmpty();
    } catch (const EngineError &) {
        // A date that cannot be read was typed by someone, so the quote is not blank and
        // writeShown gets to report the error.
        return false;
    }
}

// Turns the column named by an EngineError into the control where the user can correct it. The
// three line columns share the grid. An unknown column gives null, and showRefusal then leaves the
// focus where it is.
QWidget *frmQuote::boxFor(const QString &column) const
{
    if (column == QLatin1String("CustomerName")) {
        return m_customerBox;
    }
    if (column == QLatin1String("QuoteDate")) {
        return m_dateBox;
    }
    if (column == QLatin1String("ValidUntil")) {
        return m_validUntilBox;
    }
    if (column == QLatin1String("ItemPrice") || column == QLatin1String("Quantity")
        || column == QLatin1String("Lines")) {
        return m_grid;
    }
    return nullptr;
}

// Stores the shown quote if it is new or was changed. The result carries the reason and the box to
// correct; an empty reason means that the quote was stored or that there was nothing to store.
// Quotes that are no longer editable are passed over. On a refusal the boxes keep what was typed.
ChildWindow::Refusal frmQuote::writeShown()
{
    if (!m_store || isBlankNewQuote()) {
        return {};
    }
    const bool editable = m_newPending || m_shown.editable();
    try {
        if (m_newPending) {
            Quote quote = quoteFromBoxes();
            const QDate typedDate = quote.date;
            const Quote made = m_store->create(quote, services().today());
            // A date typed over the proposed one is kept as typed.
            if (typedDate.isValid() && typedDate != made.date) {
                Quote dated = made;
                dated.date = typedDate;
                m_store->save(dated);
            }
            // Cleared before the list and the boxes are filled again. showState would otherwise
            // still call the quote a new one without a number.
            m_newPending = false;
            // Loading again brings in what the store settled, such as the new number. It also
            // gives m_shown the id that fillList compares, so the quote is not loaded once more
            // there.
            m_shown = m_store->load(made.id);
            fillList(made.id);
            showQuote(m_shown);
            services().showStatus(tr("Quote %1 was saved.").arg(m_shown.number));
        } else if (editable && m_shown.id != 0 && boxesChanged()) {
            m_store->save(quoteFromBoxes());
            const qint64 id = m_shown.id;
            m_shown = m_store->load(id);
            fillList(id);
            showQuote(m_shown);
            services().showStatus(tr("Quote %1 was saved.").arg(m_shown.number));
        }
    } catch (const EngineError &refused) {
        return { refused.description(), boxFor(refused.column()) };
    }
    return {};
}

void frmQuote::showRefusal(const QString &title, const Refusal &refusal)
{
    showFailure(services(), this, title, refusal.why, QMessageBox::Warning);
    if (refusal.box) {
        refusal.box->setFocus();
    }
}

// Stores the typed changes before a command goes on and tells the user if that is refused. True
// does not mean that a stored quote exists: a blank new quote passes as well, so callers still
// test m_shown.id.
bool frmQuote::writtenFor(const QString &title)
{
    const Refusal refusal = writeShown();
    if (!refusal.why.isEmpty()) {
        showRefusal(title, refusal);
        return false;
    }
    return true;
}

ChildWindow::Refusal frmQuote::writeBeforeLeaving()
{
    return writeShown();
}

// Drops what was typed. A new quote gives way to an empty one without touching the database, and a
// stored quote is shown again as the store has it.
void frmQuote::giveUpEdits()
{
    if (m_newPending || m_shown.id == 0) {
        m_newPending = false;
        m_shown = Quote();
    } else {
        skip([&] { m_shown = m_store->load(m_shown.id); });
    }
    showQuote(m_shown);
}

bool frmQuote::showQuoteNumbered(const QString &number)
{
    // Selecting another row raises currentItemChanged, so onEntryChanged does the writing, loading
    // and showing before setCurrentRow returns.
    for (int row = 0; row < m_list->count(); ++row) {
        if (m_list->item(row)->data(Qt::UserRole).toString() == number) {
            m_list->setCurrentRow(row);
            // The change can be refused when the quote shown before could not be written, and the
            // old quote then stays. The answer is therefore taken from m_shown and not from the
            // selected row.
            return m_shown.number == number;
        }
    }
    return false;
}

void frmQuote::onEntryChanged(QListWidgetItem *current, QListWidgetItem *previous)
{
    if (!current) {
        return;
    }
    // Taken before the shown quote is written: writing it reads the list anew.
    const qint64 wanted = m_entries.value(m_list->row(current), 0);
    // When this stores something, fillList clears the list and deletes its items. Neither current
    // nor previous may be used after a successful write, and the quote wanted is found again by
    // its id.
    const Refusal refusal = writeShown();
    if (!refusal.why.isEmpty()) {
        // The shown quote stays, with what was typed, its entry chosen again.
        const QSignalBlocker blocker(m_list);
        m_list->setCurrentItem(previous);
        showRefusal(tr("Save Quote"), refusal);
        return;
    }
    // The refilled list has the quote just written selected, and rows may have moved, so the
    // wanted quote's row is looked up anew. If it is no longer listed, the written quote stays
    // shown.
    const qsizetype row = m_entries.indexOf(wanted);
    if (row < 0) {
        return;
    }
    {
        const QSignalBlocker blocker(m_list);
        m_list->setCurrentRow(int(row));
    }
    reportFailures([&] {
        // A blank new quote was passed over by writeShown and is given up here by moving on to
        // another.
        m_newPending = false;
        showQuote(m_store->load(wanted));
    });
}

void frmQuote::onCustomerChosen(int index)
{
    if (index < 0) {
        return;
    }
    // Copies the customer's details into the boxes and leaves m_shown as it is. Calling showQuote
    // with the changed quote would make it the new basis of comparison, and boxesChanged would
    // then see nothing to save.
    reportFailures([&] {
        Quote quote = quoteFromBoxes();
        m_store->copyCustomer(quote, m_customerBox->itemData(index));
        m_address1Box->setText(quote.address1);
        m_address2Box->setText(quote.address2);
        m_zipBox->setText(quote.zip);
        m_townBox->setText(quote.town);
        m_countryBox->setText(quote.country);
        m_languageBox->setText(quote.language);
        m_vatBox->setChecked(quote.calcVat);
        updateAmounts();
    });
}

void frmQuote::onBtnNewClick()
{
    // The quote on screen is stored first. If that is refused, it stays there and no new one is
    // begun.
    if (!writtenFor(tr("New Quote"))) {
        return;
    }
    // Set before showQuote, which needs it to unlock the boxes and add the blank line.
    m_newPending = true;
    Quote quote;
    const QDate today = services().today();
    quote.date = today;
    // The proposed validity is thirty days from today: 1 March gives 31 March. Both dates can be
    // typed over.
    quote.validUntil = today.addDays(30);
    {
        // Taking away the selection must not reach onEntryChanged, as no other quote was chosen.
        const QSignalBlocker blocker(m_list);
        m_list->setCurrentRow(-1);
    }
    showQuote(quote);
    m_customerBox->setFocus();
    services().showStatus(tr("A new quote: choose its customer and type its lines."));
}

void frmQuote::onBtnSaveClick()
{
    // writeShown passes over a blank new quote in silence, which suits leaving it. Someone who
    // presses Save is told what is missing instead.
    if (m_newPending && isBlankNewQuote()) {
        showRefusal(tr("Save Quote"),
                    { tr("Customer: choose the customer the quote is for."), m_customerBox });
        return;
    }
    if (!m_newPending && !m_shown.editable()) {
        services().showStatus(
            tr("Quote %1 is %2 and stays as it was sent.")
                .arg(m_shown.number, quoteStateName(m_shown.state(services().today()))));
        return;
    }
    // Found out before writing, since afterwards the boxes and m_shown agree again. It lets an
    // unneeded Save say that nothing had changed.
    const bool changed = m_newPending || boxesChanged();
    if (writtenFor(tr("Save Quote")) && !changed) {
        services().showStatus(tr("Quote %1 is saved; nothing had changed.").arg(m_shown.number));
    }
}

void frmQuote::onBtnDeleteClick()
{
    // A new quote has no row in the store, so nothing is removed and no question is asked.
    // giveUpEdits clears m_newPending, which lets fillList(0) choose the last stored quote.
    if (m_newPending) {
        giveUpEdits();
        fillList(0);
        services().showStatus(tr("The new quote was given up; nothing was written."));
        return;
    }
    if (m_shown.id == 0) {
        return;
    }
    if (services().question(this, tr("Delete Quote"),
                            tr("Delete quote %1 for %2?").arg(m_shown.number, m_shown.customerName),
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes) {
        return;
    }
    // The number is kept for the closing message, because m_shown is emptied in between.
    const QString number = m_shown.number;
    const QString failure = attempt([&] { m_store->remove(m_shown.id); });
    if (!failure.isEmpty()) {
        showFailure(services(), this, tr("Delete Quote"), failure, QMessageBox::Warning);
        return;
    }
    // The deleted quote must be forgotten before the list is read anew. Otherwise a later
    // writeShown could try to store it again.
    m_shown = Quote();
    fillList(0);
    if (m_entries.isEmpty()) {
        onBtnNewClick();
    }
    services().showStatus(tr("Quote %1 was deleted.").arg(number));
}

void frmQuote::onBtnRemoveLineClick()
{
    // Several selected cells can lie in one row, so each row is taken once. The last row is left
    // out, as it is the blank line for typing. With nothing usable selected, the row of the
    // current cell is taken.
    QList<int> rows;
    for (const QModelIndex &index : m_grid->selectionModel()->selectedIndexes()) {
        if (!rows.contains(index.row()) && index.row() < m_grid->rowCount() - 1) {
            rows.append(index.row());
        }
    }
    if (rows.isEmpty() && m_grid->currentRow() >= 0
        && m_grid->currentRow() < m_grid->rowCount() - 1) {
        rows.append(m_grid->currentRow());
    }
    // Sorting through the reverse iterators puts the highest row first. Of rows 1 and 3, row 3
    // goes first; the other way round, removing row 1 would move the old row 3 to row 2 and the
    // wrong line would go.
    std::sort(rows.rbegin(), rows.rend());
    for (const int row : std::as_const(rows)) {
        m_grid->removeRow(row);
    }
    updateAmounts();
    services().showStatus(rows.isEmpty() ? tr("Choose the line to remove first.")
                                         : tr("%n line(s) removed; Save writes the quote.", nullptr,
                                              int(rows.size())));
}

// Stores, checks and prints the quote, and returns the path of the document written. An empty
// result means that nothing was written and that the user has already been told why. handOver
// decides whether the document is also presented to the user; onBtnSendClick passes false, as it
// goes on to the mail window.
QString frmQuote::printShownQuote(bool handOver)
{
    const QString title = tr("Print Quote");
    if (!writtenFor(title)) {
        return QString();
    }
    // writtenFor lets a blank new quote through, so it is stopped here.
    if (m_newPending || m_shown.id == 0) {
        showRefusal(title,
                    { tr("Customer: choose the customer the quote is for."), m_customerBox });
        return QString();
    }
    if (m_shown.lines.isEmpty()) {
        showRefusal(title,
                    { tr("Quote %1 has no lines, so there is nothing to print. Type its "
                         "lines first.")
                          .arg(m_shown.number),
                      m_grid });
        return QString();
    }
    QuotePrintout printout;
    const QString failure = attempt([&] {
        printout.company = m_store->company();
        printout.quote = m_shown;
        printout.amounts = m_store->amounts(m_shown);
    });
    if (!failure.isEmpty()) {
        showFailure(services(), this, title, failure, QMessageBox::Warning);
        return QString();
    }
    // One base name is asked for with both endings, because the PDF lies beside the document under
    // the same name. onBtnSendClick recognises its PDF by that shared name.
    const QString base = documents::newDocumentBase(
        services(), documents::Kind::Invoice, QStringLiteral("Quote %1").arg(m_shown.number),
        { QStringLiteral(".odt"), QStringLiteral(".pdf") });
    const auto [written, wordFailure]
        = writeDocument(base + QStringLiteral(".odt"), [&](office::WordApplication &word) {
              printQuote(word, services().programFolder(), printout);
          });
    // An empty path means failure. Where no error text came with it, the message names the
    // template as the cause.
    if (written.isEmpty()) {
        showFailure(services(), this, title,
                    wordFailure.isEmpty()
                        ? tr("No quote was written: the template Quote.ott in %1 is missing or "
                             "damaged.")
                              .arg(QDir::toNativeSeparators(services().programFolder()))
                        : tr("No quote was written: %1").arg(wordFailure),
                    QMessageBox::Warning);
        return QString();
    }
    if (handOver) {
        presentDocument(services(), this, title, tr("quote"), written);
    }
    // The copy is started here and its end is told by the done signal, so the caller gets the
    // document's path without waiting for the PDF.
    m_pdfCopy->make(written, tr("quote"));
    return written;
}

void frmQuote::onBtnPrintClick()
{
    printShownQuote(true);
}

void frmQuote::onBtnSendClick()
{
    const QString title = tr("Send Quote");
    if (!writtenFor(title)) {
        return;
    }
    if (m_newPending || m_shown.id == 0) {
        showRefusal(title,
                    { tr("Customer: choose the customer the quote is for."), m_customerBox });
        return;
    }
    // Asked before printing, so that a quote the store will not let go out leaves no document
    // behind. The check goes by id and needs the quote stored, which writtenFor has seen to.
    if (const QString refused = attempt([&] { m_store->checkMaySend(m_shown.id); });
        !refused.isEmpty()) {
        showFailure(services(), this, title, refused, QMessageBox::Warning);
        return;
    }
    const QString document = printShownQuote(false);
    if (document.isEmpty()) {
        return;
    }
    // The user can move to another quote while the PDF is being made. The copy keeps the mail
    // about the quote that was printed.
    const Quote quote = m_shown;
    // completeBaseName drops just the last ending, so "Quote 12.odt" and "Quote 12.pdf" both give
    // "Quote 12", and a dot within the number does no harm.
    const QString base = QFileInfo(document).completeBaseName();
    // The slot has to end its own connection, but the connection exists only after connect
    // returns. The shared pointer is captured empty and filled by the assignment, so the slot
    // finds the handle in it when the signal comes.
    auto waiting = std::make_shared<QMetaObject::Connection>();
    *waiting = connect(m_pdfCopy, &PdfCopy::done, this,
                       [this, quote, base, waiting, title](const QString &pdf) {
                           // Copies of documents printed before this one come first.
                           if (!pdf.isEmpty() && QFileInfo(pdf).completeBaseName() != base) {
                               return;
                           }
                           // The wait ends with the first signal that concerns this document, or
                           // with one that carries no path. Without this, printing the quote later
                           // could open a mail window again.
                           disconnect(*waiting);
                           if (pdf.isEmpty()) {
                               showFailure(services(), this, title,
                                           tr("The quote was written, but no PDF copy of it "
                                              "could be made, so it was not sent (the reason is "
                                              "in the status line)."),
                                           QMessageBox::Warning);
                               return;
                           }
                           reportFailures([&] { openQuoteMail(quote, pdf); });
                       });
    services().showStatus(
        tr("Quote %1 is being made into a PDF; the mail window opens when it is ready.")
            .arg(quote.number));
}

// Fills the mail texts, opens the mail window and marks the quote as sent once that window reports
// success. The texts are asked for in the quote's own language.
void frmQuote::openQuoteMail(const Quote &quote, const QString &pdf)
{
    const auto [subject, text] = m_store->mailTexts(quote.language);
    const InvoiceAmounts amounts = m_store->amounts(quote);
    QString company;
    QString currency;
    skip([&] {
        company = m_store->company().name.toString().trimmed();
        currency = m_store->companyCurrency();
    });
    const auto filled = [&](QString mail) {
        mail.replace(QLatin1String("{number}"), quote.number);
        mail.replace(QLatin1String("{date}"), data::shownDate(quote.date));
        // The total is followed by the currency; trimmed removes the space left over when there is
        // no currency.
        mail.replace(QLatin1String("{total}"),
                     (moneyText(amounts, amounts.invoiceSum) + u' ' + currency).trimmed());
        mail.replace(QLatin1String("{valid}"), data::shownDate(quote.validUntil));
        mail.replace(QLatin1String("{company}"), company);
        return mail;
    };
    frmEmail::Draft draft;
    draft.recipients = m_store->customerMailAddress(quote.customerNo);
    draft.subject = filled(subject);
    draft.text = filled(text);
    draft.files = { { pdf,
                      documents::fileNameOf(QStringLiteral("Quote %1").arg(quote.number))
                          + QStringLiteral(".pdf") } };
    // A missing address does not stop the mail: the window opens all the same, and the user is
    // told to type one.
    if (draft.recipients.isEmpty()) {
        services().showStatus(tr("The customer %1 has no mail address: type it in the To box.")
                                  .arg(quote.customerName));
    }
    // Closing the mail window without sending leaves the quote as it was.
    if (!frmEmail::open(services(), this, draft)) {
        return;
    }
    const QDate today = services().today();
    // The mail is already out at this point, so a failure here cannot take it back. It is kept
    // until the quote is shown afresh, and the message then says that the sending itself
    // succeeded.
    const QString failure = attempt([&] { m_store->markSent(quote.id, today); });
    skip([&] {
        m_shown = m_store->load(quote.id);
        fillList(quote.id);
        showQuote(m_shown);
    });
    if (!failure.isEmpty()) {
        showFailure(services(), this, tr("Send Quote"),
                    tr("The quote was sent, but it could not be marked as sent: %1").arg(failure),
                    QMessageBox::Warning);
        return;
    }
    services().showStatus(tr("Quote %1 was sent and is marked sent on %2.")
                              .arg(quote.number, data::shownDate(today)));
}

// Runs step once with Refuse and, if the store finds the acceptance late and the user agrees, a
// second time with Confirmed. A step must therefore begin with the store call that may throw, so
// that the first run leaves nothing half done. Other refusals are shown without a question.
template<typename Step> void frmQuote::withLateAcceptanceAsked(const QString &title, Step step)
{
    QString failure;
    try {
        step(LateAcceptance::Refuse);
        return;
    } catch (const QuoteAcceptedLate &late) {
        if (services().question(this, title, late.description(), QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::No)
            != QMessageBox::Yes) {
            services().showStatus(tr("Nothing was recorded."));
            return;
        }
        // An exception thrown inside a catch block is not caught by the next catch of the same
        // try. attempt therefore turns a failure of the second run into text.
        failure = attempt([&] { step(LateAcceptance::Confirmed); });
    } catch (const EngineError &refused) {
        failure = refused.description();
    }
    if (!failure.isEmpty()) {
        showFailure(services(), this, title, failure, QMessageBox::Warning);
    }
}

void frmQuote::onBtnAcceptClick()
{
    const QString title = tr("Accept Quote");
    if (!writtenFor(title) || m_shown.id == 0) {
        return;
    }
    // The id is copied because step replaces m_shown.
    const qint64 id = m_shown.id;
    // A sent quote is not written by writeShown, so the reference typed for it reaches the store
    // through accept. It is read before showQuote fills the box again from the stored quote.
    const QString reference = m_orderReferenceBox->text().trimmed();
    withLateAcceptanceAsked(title, [&](LateAcceptance late) {
        m_store->accept(id, services().today(), reference, late);
        m_shown = m_store->load(id);
        fillList(id);
        showQuote(m_shown);
        services().showStatus(
            tr("Quote %1 is accepted; Invoice from Quote... bills its lines.").arg(m_shown.number));
    });
}

void frmQuote::onBtnDeclineClick()
{
    const QString title = tr("Decline Quote");
    if (!writtenFor(title) || m_shown.id == 0) {
        return;
    }
    if (services().question(
            this, title,
            tr("Record that %1 declined quote %2?").arg(m_shown.customerName, m_shown.number),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes) {
        return;
    }
    const qint64 id = m_shown.id;
    // Recording and showing again stand in one attempt, so a failure of either is reported and the
    // closing message is left out.
    const QString failure = attempt([&] {
        m_store->decline(id, services().today());
        m_shown = m_store->load(id);
        fillList(id);
        showQuote(m_shown);
    });
    if (!failure.isEmpty()) {
        showFailure(services(), this, title, failure, QMessageBox::Warning);
        return;
    }
    services().showStatus(tr("Quote %1 is declined.").arg(m_shown.number));
}

void frmQuote::onBtnInvoiceClick()
{
    const QString title = tr("Invoice from Quote");
    if (!writtenFor(title) || m_shown.id == 0) {
        return;
    }
    // attempt hands back the text of the store's refusal, so the wording shown here is the store's
    // own.
    if (m_shown.fullyInvoiced()) {
        // Told before the dialog: there is nothing left to choose.
        showFailure(services(), this, title,
                    attempt([&] { m_store->createInvoice(m_shown.id, {}, services().today()); }),
                    QMessageBox::Warning);
        return;
    }
    QString currency;
    skip([&] { currency = m_store->companyCurrency(); });
    QuoteInvoiceDialog dialog(m_shown, currency, this);
    if (dialog.exec() != QDialog::Accepted) {
        services().showStatus(tr("No invoice was made."));
        return;
    }
    const QList<int> chosen = dialog.chosenLines();
    // The dialog can be confirmed with no line ticked. That is told as a mistake, while cancelling
    // gets just a note in the status line.
    if (chosen.isEmpty()) {
        showFailure(services(), this, title,
                    tr("No line was chosen, so no invoice was made. Tick the lines to invoice."),
                    QMessageBox::Warning);
        return;
    }
    const qint64 id = m_shown.id;
    // createInvoice takes the same answer about lateness as accept, so invoicing an expired quote
    // goes through the same question. The quote is loaded again afterwards because its lines now
    // name the invoice.
    withLateAcceptanceAsked(title, [&](LateAcceptance late) {
        const InvoiceFromQuote made = m_store->createInvoice(id, chosen, services().today(), late);
        m_shown = m_store->load(id);
        fillList(id);
        showQuote(m_shown);
        services().showStatus(tr("Invoice %1 was made from quote %2 as a draft; it is in the "
                                 "invoice window.")
                                  .arg(made.invoiceNo)
                                  .arg(m_shown.number));
    });
}
