#include "invoicing/frmInvoice.h"
#include "app/Placed.h"

#include "app/DocumentFeedback.h"
#include "app/DocumentFolder.h"
#include "app/ErrorBox.h"
#include "app/RecordGrid.h"
#include "app/Services.h"
#include "app/Skip.h"
#include "app/Twips.h"
#include "data/DateText.h"
#include "data/EngineError.h"
#include "data/FieldTypes.h"
#include "data/Money.h"
#include "data/TypedNumber.h"
#include "invoicing/CreditNoteDialog.h"
#include "invoicing/EInvoiceFields.h"
#include "invoicing/EpcPayment.h"
#include "invoicing/InvoiceLife.h"
#include "invoicing/InvoiceListDialog.h"
#include "invoicing/InvoiceNumberModel.h"
#include "invoicing/InvoicePayments.h"
#include "app/PdfCopy.h"
#include "invoicing/QrCode.h"
#include "invoicing/ReminderDialog.h"
#include "invoicing/WrittenDocument.h"
#include "office/FacturXPdf.h"
#include "office/PdfConversion.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <limits>

using data::EngineError;

namespace {

QString newInvoiceTitle()
{
    return frmInvoice::tr("New Invoice");
}

QString saveTitle()
{
    return frmInvoice::tr("Save");
}

QString linesTitle()
{
    return frmInvoice::tr("Invoice Lines");
}

QString hoursTitle()
{
    return frmInvoice::tr("Lines from Hours");
}

QString printTitle()
{
    return frmInvoice::tr("Printing");
}

QString eInvoiceTitle()
{
    return frmInvoice::tr("E-Invoice");
}

QString issueTitle()
{
    return frmInvoice::tr("Issue");
}

QString deleteTitle()
{
    return frmInvoice::tr("Delete");
}

QString invoiceTitle()
{
    return frmInvoice::tr("Invoice");
}

QString creditNoteTitle()
{
    return frmInvoice::tr("Credit Note");
}

ChildWindow::Settings invoiceSettings()
{
    return ChildWindow::Settings::form(QStringLiteral("frmInvoice"), frmInvoice::tr("Invoice"),
                                       twipsSize(12000, 8640))
        .maximisedWhenShown();
}

// A caption beside a box, on the box's line and of its height, so both keep one line.
QLabel *newCaption(QWidget *parent, const QString &name, const QString &text, const QRect &geometry)
{
    auto *label = placed(new QLabel(text, parent), name, geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return label;
}

QGroupBox *newGroup(QWidget *parent, const QString &name, const QString &title,
                    const QRect &geometry)
{
    auto *box = placed(new QGroupBox(title, parent), name, geometry);
    box->setAutoFillBackground(true);
    return box;
}

// The style's standard picture, made once per style and kept with it: making one costs more
// than the rest of the window's buttons together.
QIcon standardPicture(QStyle::StandardPixmap picture)
{
    QStyle *style = QApplication::style();
    // The picture's number is part of the key, so different pictures lie in different dynamic
    // properties of the style object. When the application gets another style, that object has no
    // such property yet and the pictures are made again to match it.
    const QByteArray key = "codeworkStandardPicture" + QByteArray::number(int(picture));
    QVariant kept = style->property(key.constData());
    // A property that was never set comes back as an invalid QVariant, which does not convert to
    // QIcon, so the first request for a picture ends up here.
    if (!kept.canConvert<QIcon>()) {
        kept = QVariant::fromValue(style->standardIcon(picture));
        style->setProperty(key.constData(), kept);
    }
    return kept.value<QIcon>();
}

QAbstractButton *pictureButton(QWidget *parent, const QString &name, QStyle::StandardPixmap icon,
                               const QString &theme, const QString &toolTip, const QRect &geometry)
{
    auto *button = placed(new QToolButton(parent), name, geometry);
    button->setIcon(QIcon::fromTheme(theme, standardPicture(icon)));
    button->setIconSize(QSize(24, 24));
    button->setToolTip(toolTip);
    button->setAccessibleName(toolTip);
    return button;
}

// The boxes' texts as the file takes them.
int wholeNumberIn(const QLineEdit *box, const QString &boxName)
{
    bool ok = false;
    const int number = box->text().trimmed().toInt(&ok);
    if (!ok) {
        throw EngineError(frmInvoice::tr("The %1 box holds '%2', which is no whole number.")
                              .arg(boxName, box->text()));
    }
    return number;
}

QDate dateIn(const QLineEdit *box)
{
    const QDate date = data::dateFromShownText(box->displayText());
    if (!date.isValid()) {
        throw EngineError(frmInvoice::tr("The Invoice Date box holds '%1', which is no date. "
                                         "Type the date as dd.mm.yyyy.")
                              .arg(box->displayText()));
    }
    return date;
}

// `refusal` says which date it is and takes the text as %1.
QDate requestedDate(const QString &text, const QString &refusal)
{
    const QDate date = data::dateFromShownText(text);
    if (!date.isValid()) {
        throw EngineError(refusal.arg(text));
    }
    return date;
}

// A service period box's date as shown, or an empty text when it is empty; throws when it
// holds what is no date. `refusal` names the box and takes what it holds as %1.
QString periodDateIn(const QLineEdit *box, const QString &refusal)
{
    if (box->text().remove(QLatin1Char('.')).trimmed().isEmpty()) {
        return QString();
    }
    const QDate date = data::dateFromShownText(box->displayText());
    if (!date.isValid()) {
        throw EngineError(refusal.arg(box->displayText()));
    }
    return data::shownDate(date);
}

// The number of the invoice read by currentInvoice(); throws without one.
int invoiceNoIn(const Invoice *invoice)
{
    if (!invoice) {
        throw EngineError(frmInvoice::tr("The invoice is no longer in the file."));
    }
    return invoice->number;
}

// The status line has room for one line, so the line breaks of a longer refusal become blanks.
QString oneLine(QString text)
{
    return text.replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// Embeds the e-invoice (written at xmlPath, in CII as facturX) into the invoice's PDF copy;
// what became of it, for the status line. `failure` is what kept the e-invoice from being
// written, if anything.
QString embedInCopy(const QString &pdfPath, const QString &xmlPath,
                    const office::FacturXInvoice &facturX, const QString &failure)
{
    const QString xml = QDir::toNativeSeparators(xmlPath);
    if (!failure.isEmpty()) {
        return pdfPath.isEmpty()
            ? frmInvoice::tr("No e-invoice was written: %1").arg(failure)
            : frmInvoice::tr("The PDF copy carries no e-invoice, as none was written: %1")
                  .arg(failure);
    }
    if (pdfPath.isEmpty()) {
        return frmInvoice::tr("The e-invoice lies beside the invoice at %1.").arg(xml);
    }
    const QString refusal = office::embedFacturX(pdfPath, facturX);
    if (refusal.isEmpty()) {
        return frmInvoice::tr("The PDF copy carries the e-invoice as %1 (the XML lies beside it "
                              "as well).")
            .arg(QString::fromLatin1(office::facturXFileNameOf(facturX.level)));
    }
    return frmInvoice::tr("%1 The e-invoice lies beside it at %2.").arg(oneLine(refusal), xml);
}

} // namespace

frmInvoice::frmInvoice(Services &services, QWidget *parent)
    : ChildWindow(services, invoiceSettings(), parent)
{
    createControls();
    m_pdfCopy = new PdfCopy(services, this, printTitle());
    m_lines.setNewLineSource([this] { return newLineValues(); });
    // The hours a deleted line billed may be billed again.
    connect(&m_lines, &InvoiceLinesModel::linesRemoved, this,
            [this](const QList<int> &lineNumbers) {
                skip([&] { store().releaseHours(currentInvoice().number, lineNumbers); });
            });
    connect(&m_lines, &InvoiceLinesModel::lineRefused, this, [this](const QString &description) {
        if (m_holdingLineRefusal) {
            m_heldLineRefusal = description;
        } else {
            showFailure(this->services(), this, linesTitle(), description);
        }
    });
}

// --- Controls ------------------------------------------------------------------------------

void frmInvoice::createControls()
{
    newCaption(this, QStringLiteral("Label1(0)"), tr("Invoice No."),
               twipsRect(120, 120, 1800, 285));
    m_invoiceListBox
        = placed(new QListView(this), QStringLiteral("List1"), twipsRect(120, 420, 1800, 7560));
    m_invoiceNumbers = new InvoiceNumberModel(m_rsInvoice, QStringLiteral("InvoiceNo"), this);
    m_invoiceListBox->setModel(m_invoiceNumbers);
    m_invoiceListBox->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The invoice list with states and open amounts, and the overdue list, beside the window.
    m_listButton = placed(new QPushButton(tr("&List..."), this), QStringLiteral("btnInvoiceList"),
                          twipsRect(120, 8040, 870, 420));
    m_listButton->setToolTip(tr("Every invoice with its total, open amount, due date and state"));
    m_overdueButton = placed(new QPushButton(tr("O&verdue..."), this), QStringLiteral("btnOverdue"),
                             twipsRect(1050, 8040, 870, 420));
    m_overdueButton->setToolTip(tr("The invoices past their due date and not paid"));
    connect(m_listButton, &QAbstractButton::clicked, this, [this] { openInvoiceList(); });
    connect(m_overdueButton, &QAbstractButton::clicked, this,
            [this] { openInvoiceList(InvoiceState::Overdue); });
    m_invoiceListBox->setUniformItemSizes(true);
    // Another entry chosen by the mouse or the keys; a click on an entry not current (as a
    // program may send) makes it current.
    connect(m_invoiceListBox->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &frmInvoice::onInvoiceEntryChanged);
    connect(m_invoiceListBox, &QAbstractItemView::clicked, this,
            &frmInvoice::onInvoiceEntryClicked);

    m_invoiceFrame = newGroup(this, QStringLiteral("Frame1"), tr("Invoice No.: %1").arg(QString()),
                              twipsRect(2040, 60, 9840, 8460));
    createInvoiceBoxes(m_invoiceFrame);
    createDeliveryFrame(newGroup(m_invoiceFrame, QStringLiteral("Frame2"), tr("Delivery Address"),
                                 twipsRect(240, 2100, 9360, 2520)));
    createLinesFrame(newGroup(m_invoiceFrame, QStringLiteral("Frame3"), tr("Invoice Lines"),
                              twipsRect(240, 4740, 9360, 2940)));

    m_printButton = placed(new QPushButton(tr("&Print"), m_invoiceFrame),
                           QStringLiteral("btnPrint"), twipsRect(240, 7800, 7200, 480));
    m_eInvoiceButton = placed(new QPushButton(tr("&E-Invoice..."), m_invoiceFrame),
                              QStringLiteral("btnEInvoice"), twipsRect(7560, 7800, 2040, 480));
    m_eInvoiceButton->setToolTip(tr("Write the invoice as an electronic invoice "
                                    "(EN 16931 CII XML)"));
    connect(m_eInvoiceButton, &QAbstractButton::clicked, this, &frmInvoice::onBtnEInvoiceClick);
    QFont bold = m_printButton->font();
    bold.setBold(true);
    m_printButton->setFont(bold);
    connect(m_printButton, &QAbstractButton::clicked, this, &frmInvoice::onBtnPrintClick);
    setTabOrder();
}

void frmInvoice::createInvoiceBoxes(QGroupBox *invoice)
{
    m_vatBox = placed(new QCheckBox(tr("VAT"), invoice), QStringLiteral("Check1"),
                      twipsRect(1740, 300, 1500, 285));

    // The boxes Text1(0) to Text1(8): the delivery address (0 to 5), the number, the language
    // and the payment days.
    QList<QLineEdit *> boxes;
    for (int index = 0; index <= 8; ++index) {
        auto *box = new QLineEdit(invoice);
        box->setObjectName(QStringLiteral("Text1(%1)").arg(index));
        boxes.append(box);
    }
    m_deliveryBoxes = boxes.mid(0, 6);
    m_invoiceNumberBox = boxes[6];
    m_languageBox = boxes[7];
    m_paymentDaysBox = boxes[8];
    newCaption(invoice, QStringLiteral("Label2(0)"), tr("Invoice No:"),
               twipsRect(240, 690, 1440, 345));
    m_invoiceNumberBox->setGeometry(twipsRect(1740, 690, 1500, 345));
    m_newInvoiceButton = pictureButton(invoice, QStringLiteral("btnNewInvoice"),
                                       QStyle::SP_FileIcon, QStringLiteral("document-new"),
                                       tr("New Invoice"), twipsRect(3360, 630, 600, 465));
    m_saveButton = pictureButton(invoice, QStringLiteral("btnUpdateInvoice"),
                                 QStyle::SP_DialogSaveButton, QStringLiteral("document-save"),
                                 tr("Save data to disk"), twipsRect(4020, 630, 600, 465));
    m_deleteButton = pictureButton(invoice, QStringLiteral("btnDeleteInvoice"),
                                   QStyle::SP_TrashIcon, QStringLiteral("edit-delete"),
                                   tr("Delete shown Invoice"), twipsRect(4680, 630, 600, 465));
    // Where the invoice stands, and the button that issues a draft without printing it.
    m_stateLabel = newCaption(invoice, QStringLiteral("lblState"), QString(),
                              twipsRect(5400, 690, 1440, 345));
    m_issueButton = placed(new QPushButton(tr("&Issue"), invoice), QStringLiteral("btnIssue"),
                           twipsRect(6900, 630, 840, 465));
    m_issueButton->setToolTip(tr("Issue the draft: its boxes and lines are then "
                                 "locked, and a change is made by a credit note"));
    connect(m_issueButton, &QAbstractButton::clicked, this, &frmInvoice::onBtnIssueClick);
    m_creditNoteButton = placed(new QPushButton(tr("&Credit Note..."), invoice),
                                QStringLiteral("btnCreditNote"), twipsRect(7800, 630, 1500, 465));
    m_creditNoteButton->setToolTip(tr("Credit the issued invoice, whole or in part, "
                                      "by a credit note of its own number"));
    connect(m_creditNoteButton, &QAbstractButton::clicked, this, &frmInvoice::onBtnCreditNoteClick);
    connect(m_newInvoiceButton, &QAbstractButton::clicked, this, &frmInvoice::onBtnNewInvoiceClick);
    connect(m_saveButton, &QAbstractButton::clicked, this, &frmInvoice::onBtnUpdateInvoiceClick);
    connect(m_deleteButton, &QAbstractButton::clicked, this, &frmInvoice::onBtnDeleteInvoiceClick);
    createIssuedInvoiceButtons(invoice);

    newCaption(invoice, QStringLiteral("Label2(1)"), tr("Invoice Date:"),
               twipsRect(240, 1170, 1440, 345));
    m_invoiceDateBox
        = placed(new QLineEdit(invoice), QStringLiteral("Mask1"), twipsRect(1740, 1170, 1500, 345));
    m_invoiceDateBox->setInputMask(QStringLiteral("99.99.9999;_"));
    m_invoiceDateBox->installEventFilter(this);

    // The delivery date, or the first and last day of the service period, that an electronic
    // invoice states; kept beside the invoice as extra fields.
    newCaption(invoice, QStringLiteral("lblServicePeriod"), tr("Service Period:"),
               twipsRect(3480, 1170, 1500, 345));
    m_periodFrom = placed(new QLineEdit(invoice), QStringLiteral("txtPeriodFrom"),
                          twipsRect(5040, 1170, 1500, 345));
    newCaption(invoice, QStringLiteral("lblPeriodTo"), tr("to"), twipsRect(6600, 1170, 300, 345));
    m_periodTo = placed(new QLineEdit(invoice), QStringLiteral("txtPeriodTo"),
                        twipsRect(6960, 1170, 1500, 345));
    for (QLineEdit *box : { m_periodFrom, m_periodTo }) {
        box->setInputMask(QStringLiteral("99.99.9999;_"));
        box->setToolTip(tr("The delivery date, or the first and last day of the "
                           "service period"));
    }

    newCaption(invoice, QStringLiteral("Label2(2)"), tr("Customer:"),
               twipsRect(240, 1650, 1440, 345));
    m_customerBox = placed(new QComboBox(invoice), QStringLiteral("cmbCustomer"),
                           twipsRect(1740, 1650, 3540, 345));
    m_customerBox->setEditable(true);
    m_customerBox->setInsertPolicy(QComboBox::NoInsert);
    m_customerBox->setProperty("sorted", true);
    m_customerBox->installEventFilter(this);
    connect(m_customerBox, &QComboBox::activated, this,
            [this](int index) { reportFailures([&] { onCustomerChosen(index); }); });

    newCaption(invoice, QStringLiteral("Label2(3)"), tr("Language:"),
               twipsRect(5520, 1650, 1080, 345));
    m_languageBox->setGeometry(twipsRect(6600, 1650, 900, 345));
    m_languageBox->setAlignment(Qt::AlignCenter);
}

void frmInvoice::createDeliveryFrame(QGroupBox *delivery)
{
    // The payment terms on the left, the address on the right.
    newCaption(delivery, QStringLiteral("Label3(0)"), tr("Payment Terms:"),
               twipsRect(120, 330, 1500, 345));
    m_paymentTermsBox = placed(new QComboBox(delivery), QStringLiteral("cmbPayment"),
                               twipsRect(1620, 330, 2400, 345));
    m_paymentTermsBox->setEditable(true);
    m_paymentTermsBox->setInsertPolicy(QComboBox::NoInsert);
    newCaption(delivery, QStringLiteral("Label3(1)"), tr("Payment Days:"),
               twipsRect(120, 780, 1500, 345));
    m_paymentDaysBox->setParent(delivery);
    m_paymentDaysBox->setGeometry(twipsRect(1620, 780, 900, 345));
    m_paymentDaysBox->setAlignment(Qt::AlignCenter);

    newCaption(delivery, QStringLiteral("Label3(2)"), tr("Address:"),
               twipsRect(4320, 330, 1080, 345));
    for (int line = 0; line < 3; ++line) {
        m_deliveryBoxes[line]->setParent(delivery);
        m_deliveryBoxes[line]->setGeometry(twipsRect(5460, 330 + line * 420, 3720, 345));
    }
    newCaption(delivery, QStringLiteral("Label3(3)"), tr("Zip Code:"),
               twipsRect(4320, 1590, 1080, 345));
    m_deliveryBoxes[3]->setParent(delivery);
    m_deliveryBoxes[3]->setGeometry(twipsRect(5460, 1590, 1200, 345));
    newCaption(delivery, QStringLiteral("Label3(4)"), tr("Town:"), twipsRect(6780, 1590, 720, 345));
    m_deliveryBoxes[4]->setParent(delivery);
    m_deliveryBoxes[4]->setGeometry(twipsRect(7500, 1590, 1680, 345));
    newCaption(delivery, QStringLiteral("Label3(5)"), tr("Country:"),
               twipsRect(4320, 2010, 1080, 345));
    m_deliveryBoxes[5]->setParent(delivery);
    m_deliveryBoxes[5]->setGeometry(twipsRect(5460, 2010, 3720, 345));
}

void frmInvoice::createLinesFrame(QGroupBox *lines)
{
    // A line is written when the user leaves its row, with Enter, with Down on the new-row
    // line (the grid's own keys), and when the focus leaves the grid.
    m_linesGrid
        = placed(new RecordGrid(lines), QStringLiteral("Grid1"), twipsRect(120, 300, 9120, 2040));
    m_linesGrid->setRecordModel(&m_lines);
    m_linesGrid->setAlternatingRowColors(false);
    m_linesGrid->installEventFilter(this);
    // An open cell editor that loses the focus to another control hands its text over and
    // closes; the grid never had the focus then, so its own leaving is not told. Enter in a
    // saved line's editor writes the line (the grid writes a new one and opens the next).
    connect(m_linesGrid->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget *, QAbstractItemDelegate::EndEditHint hint) {
                if (hint == QAbstractItemDelegate::SubmitModelCache && m_lines.hasPendingEdits()
                    && !m_lines.isNewRowLine(m_lines.pendingRow())) {
                    m_lines.commitLine();
                } else if (hint != QAbstractItemDelegate::RevertModelCache) {
                    commitLinesLeftBehind();
                }
            });

    m_hoursButton = placed(new QPushButton(tr("Hours..."), lines), QStringLiteral("btnHours"),
                           twipsRect(120, 2430, 1500, 390));
    m_hoursButton->setToolTip(tr("Add lines for the hours registered on a project"));
    connect(m_hoursButton, &QAbstractButton::clicked, this, &frmInvoice::onBtnHoursClick);
}

void frmInvoice::setTabOrder()
{
    // As the eye reads the window: the list, then the invoice from the top down, left to right.
    const QList<QWidget *> order = { m_invoiceListBox,   m_vatBox,           m_invoiceNumberBox,
                                     m_newInvoiceButton, m_saveButton,       m_deleteButton,
                                     m_issueButton,      m_creditNoteButton, m_bankStatementButton,
                                     m_paymentButton,    m_invoiceDateBox,   m_periodFrom,
                                     m_periodTo,         m_customerBox,      m_languageBox,
                                     m_sendButton,       m_paymentTermsBox,  m_paymentDaysBox,
                                     m_deliveryBoxes[0], m_deliveryBoxes[1], m_deliveryBoxes[2],
                                     m_deliveryBoxes[3], m_deliveryBoxes[4], m_deliveryBoxes[5],
                                     m_linesGrid,        m_hoursButton,      m_printButton,
                                     m_eInvoiceButton };
    for (qsizetype i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
}

// --- Load, activation, unload --------------------------------------------------------------

void frmInvoice::loadData()
{
    for (data::BoundDataSource *source : { &m_rsInvoice, &m_rsInvoiceLine }) {
        source->setDatabaseName(databaseFile());
    }
    // The list shows every invoice's number: the numbers are read with the rows.
    m_rsInvoice.setRecordSource(InvoiceStore::allInvoices());
    // No lines until an invoice is shown: re-reading every line of the file on activation
    // would only be thrown away when the first invoice's lines are loaded.
    m_store = std::make_unique<InvoiceStore>(databaseFile());
    m_rsInvoiceLine.setRecordSource(m_store->linesOf(0));
}

void frmInvoice::activate()
{
    skip([this] { m_rsInvoice.Refresh(); });
    fillCustomers();
    fillList();
    // The lines are read for the invoice shown first; read before, they would only be read
    // again. Without an invoice shown, the lines source is read as it stands.
    const int linesRead = m_linesRead;
    selectFirstInvoice();
    if (m_linesRead == linesRead) {
        // The grid lets go of the lines it showed before they are read anew.
        m_lines.showLines(nullptr);
        skip([this] { m_rsInvoiceLine.Refresh(); });
    }
    setLineCaptions();
}

void frmInvoice::unloadData()
{
    m_lines.showLines(nullptr);
    skip([this] { m_rsInvoice.Close(); });
    skip([this] { m_rsInvoiceLine.Close(); });
    m_store.reset();
}

InvoiceStore &frmInvoice::store() const
{
    if (!m_store) {
        throw EngineError(tr("The invoice register is closed."));
    }
    return *m_store;
}

// --- The invoice list and the shown invoice ------------------------------------------------

void frmInvoice::fillCustomers()
{
    skip([this] {
        m_customerEntries.FillList(m_customerBox, store().customers(),
                                   RecordList::column(QStringLiteral("CustomerName")));
    });
}

void frmInvoice::fillList()
{
    // The list shows the numbers of the invoices' rows as they stand now; nothing is walked.
    m_invoiceNumbers->reload();
    refreshInvoiceList();
}

void frmInvoice::chooseEntryQuietly(int row)
{
    const QScopedValueRollback quiet(m_choosingQuietly, true);
    m_invoiceListBox->selectionModel()->setCurrentIndex(m_invoiceNumbers->index(row),
                                                        QItemSelectionModel::ClearAndSelect);
}

void frmInvoice::selectFirstInvoice()
{
    if (m_invoiceNumbers->rowCount() == 0) {
        return;
    }
    chooseEntryQuietly(0);
    showEntry(0);
}

void frmInvoice::setLineCaptions()
{
    m_lines.setColumnCaptions({ tr("Invoice No."), tr("Line No."), tr("Item ID"), tr("Item Text"),
                                tr("Item Price"), tr("Currency"), tr("Quantity") });
    sizeLineColumns();
}

void frmInvoice::sizeLineColumns()
{
    // Every new set of lines resets the columns: the item text takes the width the others
    // leave, so that long texts of lines made from hours stay readable.
    QHeaderView *header = m_linesGrid->horizontalHeader();
    header->setStretchLastSection(false);
    for (int column = 0; column < m_lines.columnCount(); ++column) {
        if (column == InvoiceLinesModel::ItemText) {
            header->setSectionResizeMode(column, QHeaderView::Stretch);
        } else {
            header->setSectionResizeMode(column, QHeaderView::Interactive);
            // A caption wider than the designed column (a translation) widens it to fit.
            const QString caption
                = m_lines.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
            const int designed = twipsToPixels(column == InvoiceLinesModel::ItemId ? 1800 : 1080);
            m_linesGrid->setColumnWidth(
                column, std::max(designed, header->fontMetrics().horizontalAdvance(caption) + 16));
        }
    }
}

void frmInvoice::onInvoiceEntryChanged(const QModelIndex &current, const QModelIndex &previous)
{
    if (m_choosingQuietly) {
        return;
    }
    m_refusedRow = -1;
    if (!current.isValid()) {
        return;
    }
    // A new invoice with nothing typed into it is given up; its number stays used up.
    const Refusal refusal = writeShownInvoice();
    if (!refusal.why.isEmpty()) {
        m_refusedRow = current.row();
        const bool told = refusal.why == m_toldNewInvoiceRefusal;
        const int previousRow = previous.isValid() ? previous.row() : -1;
        // Once the click that chose the other entry is handled (a view selects what it
        // clicked after telling of the change), the shown invoice's entry is chosen again.
        QMetaObject::invokeMethod(
            this,
            [this, previousRow, refusal, told] {
                if (previousRow < m_invoiceNumbers->rowCount()) {
                    chooseEntryQuietly(previousRow);
                }
                if (told) {
                    showBoxAtFault(refusal.box);
                } else {
                    showRefusal(invoiceTitle(), refusal);
                }
            },
            Qt::QueuedConnection);
        return;
    }
    const int row = current.row();
    reportFailures([&] { showEntry(row); });
}

void frmInvoice::onInvoiceEntryClicked(const QModelIndex &index)
{
    if (index.isValid() && index.row() != m_refusedRow
        && index != m_invoiceListBox->currentIndex()) {
        m_invoiceListBox->setCurrentIndex(index);
    }
    m_refusedRow = -1;
}

void frmInvoice::showEntry(int row)
{
    abandonNewInvoice();
    m_lines.revert();
    if (!skip([&] { m_rsInvoice.recordset().setBookmark(m_invoiceNumbers->bookmarkAt(row)); })) {
        return;
    }
    // The invoice's row is read once, for its boxes, its lines and the frame's title.
    std::optional<Invoice> invoice;
    if (skip([&] { invoice = currentInvoice(); })) {
        showInvoice(*invoice);
    }
    showStanding(invoice ? &*invoice : nullptr);
    loadLinesOf(invoice ? &*invoice : nullptr);
    skip([&] {
        m_invoiceFrame->setTitle(
            frmInvoice::tr("Invoice No.: %1").arg(invoiceNoIn(invoice ? &*invoice : nullptr)));
    });
}

Invoice frmInvoice::currentInvoice() const
{
    // The invoice table's columns are read whole only when a list asks for them; the shown
    // invoice is read alone, so that showing one invoice of a large file reads one row.
    return store().load(const_cast<data::BoundDataSource &>(m_rsInvoice).recordset().bookmark());
}

bool frmInvoice::invoiceIsShown()
{
    // A register whose invoices could not be read shows none.
    try {
        return m_rsInvoice.recordset().hasCurrentRecord();
    } catch (const EngineError &) {
        return false;
    }
}

void frmInvoice::showInvoice(const Invoice &invoice)
{
    // A column without a value leaves these boxes as they were, as a failing assignment would.
    m_invoiceNumberBox->setText(QString::number(invoice.number));
    if (!invoice.language.isNull()) {
        m_languageBox->setText(invoice.language);
    }
    if (invoice.date.isValid()) {
        m_invoiceDateBox->setText(data::shownDate(invoice.date));
    }
    if (!invoice.customerName.isNull()) {
        m_customerBox->setEditText(invoice.customerName);
    }
    const QStringList address
        = { invoice.deliveryAddress1, invoice.deliveryAddress2, invoice.deliveryAddress3,
            invoice.deliveryZip,      invoice.deliveryTown,     invoice.deliveryCountry };
    for (int line = 0; line < address.size(); ++line) {
        m_deliveryBoxes[line]->setText(address[line]);
    }
    if (!invoice.paymentDays.isNull()) {
        m_paymentDaysBox->setText(QString::number(invoice.paymentDays.toInt()));
    }
    m_paymentTermsBox->setEditText(invoice.payment);
    m_vatBox->setChecked(invoice.calcVat);
    m_periodFrom->setText(invoice.period.first);
    m_periodTo->setText(invoice.period.last);
}

void frmInvoice::loadInvoiceLines()
{
    std::optional<Invoice> invoice;
    skip([&] { invoice = currentInvoice(); });
    showStanding(invoice ? &*invoice : nullptr);
    loadLinesOf(invoice ? &*invoice : nullptr);
}

void frmInvoice::showStanding(const Invoice *invoice)
{
    bool locked = false;
    bool mayBeCredited = false;
    QString shown;
    skip([&] {
        if (!invoice) {
            return;
        }
        const InvoiceStanding standing = store().standing(*invoice);
        locked = standing.issued;
        const InvoiceState state = stateOf(standing, services().today());
        shown = stateName(state);
        // The last reminder is part of where the invoice stands.
        const QList<ReminderRecord> reminders = store().reminders(invoice->number);
        if (!reminders.isEmpty()) {
            shown = tr("%1, reminder %2 of %3")
                        .arg(shown)
                        .arg(reminders.constLast().level)
                        .arg(data::shownDate(reminders.constLast().date));
        }
        mayBeCredited = locked && !standing.creditNote && state != InvoiceState::Credited;
    });
    m_creditNoteButton->setEnabled(mayBeCredited);
    m_stateLabel->setText(shown.isEmpty() ? QString() : tr("State: %1").arg(shown));
    setLocked(locked);
}

void frmInvoice::setLocked(bool locked)
{
    // An issued invoice is shown as it was issued: nothing of it can be typed over, and the
    // lines take no edit, no new row and no deletion.
    m_shownLocked = locked;
    for (QLineEdit *box : m_deliveryBoxes) {
        box->setReadOnly(locked);
    }
    for (QLineEdit *box : { m_invoiceNumberBox, m_languageBox, m_paymentDaysBox, m_invoiceDateBox,
                            m_periodFrom, m_periodTo }) {
        box->setReadOnly(locked);
    }
    for (QWidget *control :
         std::initializer_list<QWidget *> { m_customerBox, m_paymentTermsBox, m_vatBox,
                                            m_saveButton, m_hoursButton, m_issueButton }) {
        control->setEnabled(!locked);
    }
    m_linesGrid->setEditTriggers(locked ? QAbstractItemView::NoEditTriggers
                                        : QAbstractItemView::DoubleClicked
                                         | QAbstractItemView::EditKeyPressed
                                         | QAbstractItemView::AnyKeyPressed);
    if (locked != m_lines.isLocked()) {
        m_lines.showLines(nullptr);
        m_lines.setLocked(locked);
    }
}

void frmInvoice::loadLinesOf(const Invoice *invoice)
{
    m_lines.showLines(nullptr);
    skip([&] {
        const int invoiceNo = invoiceNoIn(invoice);
        m_rsInvoiceLine.setRecordSource(store().linesOf(invoiceNo));
        m_rsInvoiceLine.Refresh();
        ++m_linesRead;
        m_lines.showLines(&m_rsInvoiceLine.recordset());
        sizeLineColumns();
    });
}

void frmInvoice::clearInvoice()
{
    m_invoiceNumberBox->setText(QStringLiteral(" "));
    m_invoiceDateBox->setText(data::shownDate(services().today()));
    m_customerBox->setCurrentIndex(-1);
    // Empty rather than one blank, so that the name typed into it is the name alone.
    m_customerBox->clearEditText();
    for (QLineEdit *box : m_deliveryBoxes) {
        box->setText(QStringLiteral(" "));
    }
    m_languageBox->setText(QStringLiteral(" "));
    m_periodFrom->clear();
    m_periodTo->clear();
    // No lines of the invoice shown before while the new one is pending.
    m_lines.showLines(nullptr);
    setLocked(false);
    m_creditNoteButton->setEnabled(false);
    m_stateLabel->setText(tr("State: %1").arg(stateName(InvoiceState::Draft)));
}

// --- The customer --------------------------------------------------------------------------

void frmInvoice::onCustomerChosen(int index)
{
    data::Recordset *chosen = nullptr;
    if (!skip([&] {
            chosen = &store().customers();
            m_customerEntries.select(*chosen, m_customerBox, index);
        })) {
        return;
    }
    copyCustomer(*chosen);
}

void frmInvoice::copyCustomer(data::Recordset &customer)
{
    // A new invoice takes the customer's VAT choice; an invoice written already keeps its own.
    if (m_newRecordPending) {
        skip([&] {
            const QVariant vat = customer.value(QStringLiteral("CustomerVAT"));
            if (!vat.isNull()) {
                m_vatBox->setChecked(vat.toBool());
            }
        });
    }
    for (QLineEdit *box : m_deliveryBoxes) {
        box->setText(QStringLiteral(" "));
    }
    const QList<QPair<QLineEdit *, const char *>> copied
        = { { m_deliveryBoxes[0], "CustomerAdress1" }, { m_deliveryBoxes[1], "CustomerAdress2" },
            { m_deliveryBoxes[3], "CustomerZip" },     { m_deliveryBoxes[4], "CustomerTown" },
            { m_deliveryBoxes[5], "CustomerCountry" }, { m_languageBox, "Language" } };
    for (const auto &[box, column] : copied) {
        skip([&] { box->setText(customer.value(QString::fromLatin1(column)).toString()); });
    }
    QString terms;
    if (!skip([&] { terms = customer.value(QStringLiteral("Payment")).toString(); })
        || terms.isEmpty()) {
        return;
    }
    m_paymentTermsBox->setEditText(terms);
    // The days of the first term of exactly that text; terms not found keep the days shown.
    skip([&] {
        if (const std::optional<int> days = store().paymentDaysOf(terms)) {
            m_paymentDaysBox->setText(QString::number(*days));
        }
    });
}

QVariant frmInvoice::chosenCustomerNo()
{
    // A typed name is looked up without the blanks around it, as typed first, else in any
    // case when only one customer has it so.
    const QString name = m_customerBox->currentText().trimmed();
    int entry = m_customerBox->currentIndex();
    if (entry < 0 || m_customerBox->itemText(entry) != name) {
        entry = m_customerBox->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    }
    if (entry < 0 && !name.isEmpty()) {
        int found = -1;
        int matches = 0;
        for (int candidate = 0; candidate < m_customerBox->count(); ++candidate) {
            if (m_customerBox->itemText(candidate).compare(name, Qt::CaseInsensitive) == 0) {
                found = candidate;
                ++matches;
            }
        }
        entry = matches == 1 ? found : -1;
    }
    if (name.trimmed().isEmpty()) {
        throw EngineError(tr("No customer is chosen. Choose the invoice's customer "
                             "from the list."));
    }
    if (entry < 0) {
        throw EngineError(tr("The customer '%1' is not in the customer list. Choose "
                             "the invoice's customer from the list; new customers "
                             "are added in the customer register.")
                              .arg(name));
    }
    data::Recordset &customers = store().customers();
    m_customerEntries.select(customers, m_customerBox, entry);
    if (m_customerBox->currentText() != m_customerBox->itemText(entry)) {
        // The name as the register spells it; a name typed and not chosen from the list fills
        // the boxes as choosing it would, unless an address was typed already.
        const bool noAddress
            = std::all_of(m_deliveryBoxes.cbegin(), m_deliveryBoxes.cend(),
                          [](const QLineEdit *box) { return box->text().trimmed().isEmpty(); });
        {
            const QSignalBlocker quiet(m_customerBox);
            m_customerBox->setCurrentIndex(entry);
        }
        if (noAddress) {
            copyCustomer(customers);
        }
    }
    return customers.value(QStringLiteral("AutoLine"));
}

// --- New Invoice, Save, Delete -------------------------------------------------------------

void frmInvoice::onBtnNewInvoiceClick()
{
    // The invoice shown is written first; while it cannot be, it stays, and no number is
    // taken.
    if (const Refusal refusal = writeShownInvoice(); !refusal.why.isEmpty()) {
        showRefusal(newInvoiceTitle(), refusal);
        return;
    }
    const QString failure = attempt([this] { startNewInvoice(); });
    if (!failure.isEmpty()) {
        showFailure(services(), this, newInvoiceTitle(), failure);
    }
}

void frmInvoice::startNewInvoice()
{
    // The number is used up at once, whether or not the new invoice is ever saved.
    const int number = store().takeNextNumber();
    m_newRecordPending = true;
    clearInvoice();
    m_invoiceNumberBox->setText(QString::number(number));
    m_invoiceDateBox->setFocus(Qt::OtherFocusReason);
}

void frmInvoice::customerBoxLeft()
{
    if (!m_newRecordPending || m_savingNewInvoice) {
        return;
    }
    // A message box shown while saving takes the focus away again; that is no second leave.
    m_savingNewInvoice = true;
    const QString failure = attempt([this] { saveNewInvoice(); });
    m_toldNewInvoiceRefusal = failure;
    if (!failure.isEmpty()) {
        showFailure(services(), this, newInvoiceTitle(), failure);
    }
    m_savingNewInvoice = false;
}

void frmInvoice::saveNewInvoice()
{
    Invoice invoice;
    m_boxAtFault = m_invoiceNumberBox;
    invoice.number = wholeNumberIn(m_invoiceNumberBox, tr("Invoice No"));
    m_boxAtFault = m_invoiceDateBox;
    invoice.date = dateIn(m_invoiceDateBox);
    m_boxAtFault = m_customerBox;
    invoice.customerNo = chosenCustomerNo();
    invoice.customerName = m_customerBox->currentText().trimmed();
    m_boxAtFault = m_invoiceNumberBox;
    const data::Bookmark row = store().insertNew(invoice);
    m_boxAtFault = nullptr;
    m_newRecordPending = false;
    m_toldNewInvoiceRefusal.clear();
    skip([&] {
        m_rsInvoice.Refresh();
        m_rsInvoice.recordset().setBookmark(row);
    });
    fillList();
    selectInList(row);
    loadInvoiceLines();
    m_invoiceFrame->setTitle(frmInvoice::tr("Invoice No.: %1").arg(invoice.number));
}

void frmInvoice::selectInList(data::Bookmark row)
{
    if (const int entry = m_invoiceNumbers->rowOf(row); entry >= 0) {
        chooseEntryQuietly(entry);
    }
}

void frmInvoice::abandonNewInvoice()
{
    if (!m_newRecordPending) {
        return;
    }
    m_newRecordPending = false;
}

void frmInvoice::onBtnUpdateInvoiceClick()
{
    if (m_newRecordPending) {
        // The number, date and customer of a new invoice are saved first, as leaving the
        // customer box saves them.
        customerBoxLeft();
        if (m_newRecordPending) {
            return;
        }
    }
    if (!invoiceIsShown()) {
        showFailure(services(), this, saveTitle(),
                    tr("No invoice is shown, so there is nothing to save."));
        return;
    }
    const Refusal refusal = writeShownInvoice();
    if (!refusal.why.isEmpty()) {
        showRefusal(saveTitle(), refusal);
        return;
    }
    services().showStatus(tr("Invoice %1 was saved.").arg(m_invoiceNumberBox->text()));
}

ChildWindow::Refusal frmInvoice::writeShownInvoice(BlankNewInvoice blank)
{
    m_boxAtFault = nullptr;
    // The line being edited first, as leaving its row writes it; it is told with the rest.
    {
        const QScopedValueRollback<bool> holding(m_holdingLineRefusal, true);
        m_heldLineRefusal.clear();
        if (!m_linesGrid->commitPendingRow()) {
            return { m_heldLineRefusal, m_linesGrid };
        }
    }
    if (m_newRecordPending) {
        if (newInvoiceIsBlank()) {
            if (blank == BlankNewInvoice::Refuse) {
                return { tr("The new invoice has no customer yet. Choose its "
                            "customer from the list first."),
                         m_customerBox };
            }
            // Nothing was typed into it: it is given up, its number stays used up.
            abandonNewInvoice();
            return {};
        }
        const QScopedValueRollback<bool> saving(m_savingNewInvoice, true);
        const QString failure = attempt([this] { saveNewInvoice(); });
        if (!failure.isEmpty()) {
            return { failure, m_boxAtFault ? m_boxAtFault : m_customerBox };
        }
    }
    // An issued invoice takes no edits: there is nothing of it to write.
    if (m_shownLocked || !invoiceIsShown()) {
        return {};
    }
    const QString failure = attempt([this] { saveInvoice(); });
    return { failure, failure.isEmpty() ? nullptr : m_boxAtFault };
}

bool frmInvoice::newInvoiceIsBlank() const
{
    const auto blank = [](const QLineEdit *box) {
        return box->text().trimmed().isEmpty();
    };
    return m_customerBox->currentText().trimmed().isEmpty()
        && std::all_of(m_deliveryBoxes.cbegin(), m_deliveryBoxes.cend(), blank)
        && blank(m_languageBox) && !data::dateFromShownText(m_periodFrom->displayText()).isValid()
        && !data::dateFromShownText(m_periodTo->displayText()).isValid();
}

void frmInvoice::showRefusal(const QString &title, const Refusal &refusal)
{
    // The focus going to the box at fault is no leaving of the customer box.
    const QScopedValueRollback<bool> saving(m_savingNewInvoice, true);
    // A new invoice refused as its customer box was left was told then.
    if (refusal.why != std::exchange(m_toldNewInvoiceRefusal, QString())) {
        showFailure(services(), this, title, refusal.why);
    }
    showBoxAtFault(refusal.box);
}

void frmInvoice::commitLinesLeftBehind()
{
    QWidget *focused = QApplication::focusWidget();
    if (m_lines.hasPendingEdits() && focused != m_linesGrid
        && !m_linesGrid->isAncestorOf(focused)) {
        m_lines.commitLine();
    }
}

ChildWindow::Refusal frmInvoice::writeBeforeLeaving()
{
    return writeShownInvoice();
}

void frmInvoice::giveUpEdits()
{
    m_lines.revert();
    abandonNewInvoice();
}

void frmInvoice::saveInvoice()
{
    const data::Recordset &invoices = m_rsInvoice.recordset();
    if (!invoices.hasCurrentRecord()) {
        throw EngineError(tr("No invoice is shown, so there is nothing to save."));
    }
    Invoice invoice;
    invoice.row = invoices.bookmark();
    m_boxAtFault = m_invoiceDateBox;
    invoice.date = dateIn(m_invoiceDateBox);
    m_boxAtFault = m_periodFrom;
    const QString periodFrom
        = periodDateIn(m_periodFrom,
                       tr("The Service Period box of the first day holds '%1', which is no date. "
                          "Type it as dd.mm.yyyy, or leave it empty."));
    m_boxAtFault = m_periodTo;
    const QString periodTo
        = periodDateIn(m_periodTo,
                       tr("The Service Period box of the last day holds '%1', which is no date. "
                          "Type it as dd.mm.yyyy, or leave it empty."));
    m_boxAtFault = m_paymentDaysBox;
    int paymentDays = 0;
    if (!m_paymentDaysBox->text().isEmpty()) {
        bool ok = false;
        paymentDays = m_paymentDaysBox->text().trimmed().toShort(&ok);
        if (!ok) {
            throw EngineError(tr("The Payment Days box holds '%1', which is no whole "
                                 "number of days (-32768 to 32767).")
                                  .arg(m_paymentDaysBox->text()));
        }
    }
    invoice.paymentDays = paymentDays;
    invoice.customerName = m_customerBox->currentText();
    invoice.deliveryAddress1 = m_deliveryBoxes[0]->text();
    invoice.deliveryAddress2 = m_deliveryBoxes[1]->text();
    invoice.deliveryAddress3 = m_deliveryBoxes[2]->text();
    invoice.deliveryZip = m_deliveryBoxes[3]->text();
    invoice.deliveryTown = m_deliveryBoxes[4]->text();
    invoice.deliveryCountry = m_deliveryBoxes[5]->text();
    invoice.language = m_languageBox->text();
    invoice.payment = m_paymentTermsBox->currentText();
    invoice.calcVat = m_vatBox->isChecked();
    m_boxAtFault = nullptr;
    store().saveHeader(invoice);
    // The period as the boxes hold it, kept for the next time the invoice is shown.
    store().keepServicePeriod(store().load(invoice.row).number, { periodFrom, periodTo });
}

void frmInvoice::onBtnDeleteInvoiceClick()
{
    m_lines.revert();
    if (m_newRecordPending) {
        // The shown invoice is a new one not saved yet: there is nothing in the file to delete,
        // and its number goes back when it was the last one taken.
        abandonNewInvoice();
        skip([this] {
            store().giveBackNumber(wholeNumberIn(m_invoiceNumberBox, tr("Invoice No")));
        });
    } else {
        const QString failure = attempt([this] { deleteShownInvoice(); });
        if (!failure.isEmpty()) {
            // An issued invoice stays, and stays shown.
            showFailure(services(), this, deleteTitle(), failure, QMessageBox::Information);
            return;
        }
    }
    fillList();
    selectFirstInvoice();
    if (m_invoiceNumbers->rowCount() == 0) {
        loadInvoiceLines();
    }
}

void frmInvoice::deleteShownInvoice()
{
    // The lines go by the invoice's stored number, whatever the number box holds.
    store().remove(m_rsInvoice.recordset().bookmark());
    m_lines.showLines(nullptr);
    m_rsInvoice.Refresh();
}

// --- Lines ---------------------------------------------------------------------------------

InvoiceLinesModel::NewLineValues frmInvoice::newLineValues() const
{
    InvoiceLinesModel::NewLineValues values;
    values.invoiceNo = wholeNumberIn(m_invoiceNumberBox, tr("Invoice No"));
    values.currency = store().companyCurrency();
    return values;
}

void frmInvoice::deleteSelectedLines()
{
    QList<int> rows;
    for (const QModelIndex &index : m_linesGrid->selectionModel()->selectedIndexes()) {
        rows.append(index.row());
    }
    if (m_linesGrid->currentIndex().isValid()) {
        rows.append(m_linesGrid->currentIndex().row());
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // From the bottom up, so the rows above keep their places.
    for (auto row = rows.crbegin(); row != rows.crend(); ++row) {
        m_lines.removeRows(*row, 1);
    }
}

HoursRequest frmInvoice::proposedHoursRequest() const
{
    HoursRequest request;
    // The invoice's service period as its boxes show it (a delivery date alone is a period of
    // one day), else the last full month.
    const QDate first = data::dateFromShownText(m_periodFrom->displayText());
    const QDate last = data::dateFromShownText(m_periodTo->displayText());
    if (first.isValid()) {
        request.firstDate = data::shownDate(first);
        request.lastDate = data::shownDate(last.isValid() && last >= first ? last : first);
    } else {
        const QDate today = services().today();
        const QDate thisMonth(today.year(), today.month(), 1);
        request.firstDate = data::shownDate(thisMonth.addMonths(-1));
        request.lastDate = data::shownDate(thisMonth.addDays(-1));
    }
    skip([&] { request.hourlyRate = QLocale().toString(store().companyHourlyRate(), 'f', 2); });
    return request;
}

bool frmInvoice::addHourLines(const HoursRequest &request)
{
    const QString failure = attempt([&] { addHourLinesOrThrow(request); });
    if (!failure.isEmpty()) {
        showFailure(services(), this, hoursTitle(), failure, QMessageBox::Information);
        return false;
    }
    return true;
}

void frmInvoice::addHourLinesOrThrow(const HoursRequest &request)
{
    if (m_newRecordPending) {
        throw EngineError(tr("The new invoice is not saved yet: choose its customer "
                             "first, then add the hours."));
    }
    const int invoiceNo = currentInvoice().number;
    HoursToBill hours;
    hours.project = request.project;
    hours.first = requestedDate(request.firstDate,
                                tr("The first date '%1' is no date. Type it as dd.mm.yyyy."));
    hours.last = requestedDate(request.lastDate,
                               tr("The last date '%1' is no date. Type it as dd.mm.yyyy."));
    hours.grouping = request.grouping;
    if (hours.last < hours.first) {
        throw EngineError(tr("The period from %1 to %2 is empty: the last date lies "
                             "before the first. No lines were added.")
                              .arg(request.firstDate, request.lastDate));
    }
    const std::optional<double> rate
        = data::typedNumber(request.hourlyRate, data::GroupSeparators::Accepted);
    if (!rate) {
        throw EngineError(tr("The hourly rate '%1' is not a number. No lines were "
                             "added.")
                              .arg(request.hourlyRate));
    }
    hours.hourlyRate = *rate;
    m_lines.commitLine();
    const HoursBilled billed = store().addHourLines(invoiceNo, hours, newLineValues().currency);
    loadInvoiceLines();
    // A count and its noun as one text each, so that a language can bend the noun.
    const QString lines = billed.lines == 1 ? tr("1 line") : tr("%1 lines").arg(billed.lines);
    const QString rows = billed.rows == 1 ? tr("1 hour row") : tr("%1 hour rows").arg(billed.rows);
    const QString added = tr("%1 for %2 were added.").arg(lines, rows);
    if (billed.leftOut == 0) {
        services().showStatus(added);
        return;
    }
    QStringList invoices;
    for (const int invoice : billed.leftOutInvoices) {
        invoices.append(QString::number(invoice));
    }
    services().messageBox(
        this, hoursTitle(),
        billed.leftOut == 1
            ? tr("%1 1 hour row of the period was left out: they are billed already (invoice "
                 "%2).")
                  .arg(added, invoices.join(QStringLiteral(", ")))
            : tr("%1 %2 hour rows of the period were left out: they are billed already "
                 "(invoice %3).")
                  .arg(added)
                  .arg(billed.leftOut)
                  .arg(invoices.join(QStringLiteral(", "))),
        QMessageBox::Information);
}

void frmInvoice::onBtnHoursClick()
{
    QStringList projects;
    skip([&] { projects = store().projects(); });
    HoursDialog dialog(projects, proposedHoursRequest(), this);
    if (dialog.exec() == QDialog::Accepted) {
        addHourLines(dialog.request());
    }
}

std::optional<Invoice> frmInvoice::savedForOutput(const QString &title, InvoicePrintInput &input)
{
    // What is printed or written is what is stored: the lines and the boxes are saved first,
    // and a refused value stops the print with a word of why and the box at fault.
    if (!m_newRecordPending && !invoiceIsShown()) {
        services().messageBox(this, title,
                              tr("No invoice is shown, so nothing was written. "
                                 "Choose an invoice in the list, or make a new one."),
                              QMessageBox::Information);
        return std::nullopt;
    }
    if (const Refusal refusal = writeShownInvoice(BlankNewInvoice::Refuse);
        !refusal.why.isEmpty()) {
        showRefusal(title, refusal);
        return std::nullopt;
    }
    std::optional<Invoice> invoice;
    const QString failure = attempt([&] {
        invoice = store().load(m_rsInvoice.recordset().bookmark(), InvoiceStore::Lines::With);
        input = store().printInput(*invoice);
    });
    if (!failure.isEmpty()) {
        showFailure(services(), this, title, failure);
        return std::nullopt;
    }
    return invoice;
}

void frmInvoice::onBtnPrintClick()
{
    printShownInvoice(DocumentShown::Yes);
}

QString frmInvoice::printShownInvoice(DocumentShown shown)
{
    InvoicePrintInput input;
    const std::optional<Invoice> invoice = savedForOutput(printTitle(), input);
    if (!invoice) {
        return {};
    }
    // A credit note asks for no payment, so it carries no payment code.
    if (!input.credits) {
        input.paymentCode = paymentCode(input);
    }
    // The document, its e-invoice and its PDF copy share one name in the invoices folder; an
    // earlier print of the invoice keeps its files (it may be the one the customer has), and
    // this print is kept beside it under the next free name.
    const QString name
        = (input.credits ? QStringLiteral("Credit Note %1") : QStringLiteral("Invoice %1"))
              .arg(input.number.trimmed());
    const QString base = documents::newDocumentBase(
        services(), documents::Kind::Invoice, name,
        { QStringLiteral(".odt"), QStringLiteral(".pdf"), QStringLiteral(".xml") });
    const QString reprint = QFileInfo(base).fileName() == documents::fileNameOf(name)
        ? QString()
        : tr("%1 was printed before; this print is kept beside it as %2.")
              .arg(name, QFileInfo(base).fileName());
    QString written;
    QString wordFailure;
    {
        // The document is written when the word processor is let go, at the end of this
        // block; it is then handed to the user with a word of where it lies.
        office::WordApplication word([&written](const QString &path) {
            written = path;
            return true;
        });
        word.setOutputFile(base + QStringLiteral(".odt"));
        m_printedAmounts = PrintInvoice(word, services().programFolder(), input);
        if (!word.release()) {
            wordFailure = word.lastError();
        }
    }
    if (written.isEmpty()) {
        // Without its template no document comes into being, and a document that cannot be
        // put in its folder is none either; say which rather than do nothing.
        const QString why = !wordFailure.isEmpty()
            ? wordFailure
            : tr("the invoice template ProgramInvoiceWithGiro.ott in %1 is missing "
                 "or damaged.")
                  .arg(QDir::toNativeSeparators(services().programFolder()));
        services().messageBox(this, printTitle(), tr("No invoice was written: %1").arg(why),
                              QMessageBox::Warning);
        return {};
    }
    if (!m_shownLocked) {
        // Printed into its document, the draft is issued: what the print showed is kept.
        const QString refusal = attempt([&] { store().issue(invoice->row, services().today()); });
        if (!refusal.isEmpty()) {
            showFailure(services(), this, printTitle(), refusal);
        }
        showStanding(&*invoice);
        loadLinesOf(&*invoice);
        refreshInvoiceList();
    }
    if (shown == DocumentShown::Yes) {
        presentDocument(services(), this, printTitle(), tr("invoice"), written);
    }
    // The electronic invoice is written beside the document before its PDF copy is made, so
    // that the copy can carry it; what keeps it from being written is told in the status
    // line, so that a print is never held up by it.
    const QFileInfo document(written);
    const QString xml
        = document.dir().filePath(document.completeBaseName() + QStringLiteral(".xml"));
    const WrittenEInvoice eInvoice = writeEInvoiceTo(xml, *invoice, input, m_printedAmounts);
    const QString failure = oneLine(eInvoice.failure);
    const office::FacturXInvoice facturX = eInvoice.facturX;
    services().showStatus(failure.isEmpty() ? tr("The e-invoice was written to %1; the PDF copy "
                                                 "will carry it.")
                                                  .arg(QDir::toNativeSeparators(xml))
                                            : tr("No e-invoice was written: %1").arg(failure),
                          document.absolutePath());
    m_pdfCopy->make({ written, tr("invoice"), office::PdfConversion::Kind::PdfA3,
                      [xml, facturX, failure, reprint](const QString &pdf) {
                          const QString embedded = embedInCopy(pdf, xml, facturX, failure);
                          return reprint.isEmpty()
                              ? embedded
                              : (reprint + QLatin1Char(' ') + embedded).trimmed();
                      } });
    return written;
}

WrittenEInvoice frmInvoice::writeEInvoiceTo(const QString &path, const Invoice &invoice,
                                            const InvoicePrintInput &input,
                                            const InvoiceAmounts &amounts)
{
    EInvoiceExtras extras;
    const QString failure
        = attempt([&] { extras = store().eInvoiceExtras(input, invoice.customerNo); });
    if (!failure.isEmpty()) {
        return { failure, extras.format, {} };
    }
    return writeCustomerEInvoice(eInvoiceOf(input, amounts, extras), extras.format, path);
}

void frmInvoice::onBtnEInvoiceClick()
{
    InvoicePrintInput input;
    const std::optional<Invoice> invoice = savedForOutput(eInvoiceTitle(), input);
    if (!invoice) {
        return;
    }
    // Beside the invoice's printed document, under its name when no e-invoice holds it yet.
    const QString path
        = documents::newDocumentBase(services(), documents::Kind::Invoice,
                                     QStringLiteral("Invoice %1").arg(input.number.trimmed()),
                                     { QStringLiteral(".xml") })
        + QStringLiteral(".xml");
    QString failure;
    EInvoiceFormat format;
    if (!QDir().mkpath(QFileInfo(path).path())) {
        failure = tr("The folder %1 cannot be made.")
                      .arg(QDir::toNativeSeparators(QFileInfo(path).path()));
    } else {
        const WrittenEInvoice written
            = writeEInvoiceTo(path, *invoice, input, computeAmounts(input));
        failure = written.failure;
        format = written.format;
    }
    if (!failure.isEmpty()) {
        services().messageBox(this, eInvoiceTitle(),
                              tr("No e-invoice was written. Mend these first:\n\n%1").arg(failure),
                              QMessageBox::Information);
        if (!data::dateFromShownText(m_periodFrom->displayText()).isValid()) {
            m_periodFrom->setFocus();
        }
        return;
    }
    services().showStatus(
        tr("The e-invoice was written to %1.").arg(QDir::toNativeSeparators(path)),
        QFileInfo(path).absolutePath());
    services().messageBox(
        this, eInvoiceTitle(),
        tr("The e-invoice was written to\n%1\n\nIt is %2 and passes the checks "
           "this program makes for it. %3")
            .arg(QDir::toNativeSeparators(path), eInvoiceFormatName(format),
                 sentInvoiceFile(format) == SentInvoiceFile::Xml
                     ? tr("The customer takes this file alone: send it as it is, or "
                          "hand it to a Peppol access point.")
                     : tr("This file stands alone; each print of the invoice embeds "
                          "its e-invoice in the PDF copy as well.")),
        QMessageBox::Information);
}

void frmInvoice::openInvoiceList(std::optional<InvoiceState> state)
{
    if (!m_invoiceList) {
        m_invoiceList = new InvoiceListDialog(this);
        connect(m_invoiceList, &InvoiceListDialog::showAsked, this,
                [this](int invoiceNo) { showInvoiceNumbered(invoiceNo); });
        connect(m_invoiceList, &InvoiceListDialog::reminderAsked, this,
                &frmInvoice::onReminderAsked);
    }
    refreshInvoiceList();
    m_invoiceList->showState(state);
    m_invoiceList->show();
    m_invoiceList->raise();
    m_invoiceList->activateWindow();
}

void frmInvoice::refreshInvoiceList()
{
    if (!m_invoiceList) {
        return;
    }
    const QString failure = attempt([this] {
        const QString currency = store().companyCurrency().trimmed();
        m_invoiceList->setRows(store().invoiceList(services().today()),
                               data::minorUnitDigits(currency));
    });
    if (!failure.isEmpty()) {
        showFailure(services(), this, tr("Invoice List"), failure);
    }
}

void frmInvoice::onReminderAsked(int invoiceNo)
{
    // The next level after the last reminder written, at most the third.
    int level = 1;
    skip([&] {
        const QList<ReminderRecord> written = store().reminders(invoiceNo);
        if (!written.isEmpty()) {
            level = std::min(3, written.constLast().level + 1);
        }
    });
    ReminderDialog dialog(
        invoiceNo, level > 1 ? tr("Reminders written so far: %1.").arg(level - 1) : QString(),
        level,
        [this, invoiceNo](int chosen, const QString &fee) {
            return remindInvoice(invoiceNo, chosen, fee);
        },
        m_invoiceList ? static_cast<QWidget *>(m_invoiceList) : this);
    dialog.offerSending([this, invoiceNo](int chosen, const QString &fee) {
        return remindInvoice(invoiceNo, chosen, fee, ReminderSending::Mail);
    });
    dialog.exec();
}

QString frmInvoice::remindInvoice(int invoiceNo, int level, const QString &fee,
                                  ReminderSending sending)
{
    ReminderLetter letter;
    const QString refusal = attempt([&] {
        const int digits = data::minorUnitDigits(store().companyCurrency().trimmed());
        qint64 feeCents = 0;
        if (!fee.trimmed().isEmpty()) {
            const std::optional<qint64> typed = minorUnitsFromTyped(fee.trimmed(), digits);
            if (!typed || *typed < 0) {
                throw EngineError(tr("The Fee box holds '%1', which is no amount of "
                                     "money. Type the fee, or leave the box empty "
                                     "for none.")
                                      .arg(fee));
            }
            feeCents = *typed;
        }
        letter = store().reminderLetter(invoiceNo, level, feeCents, services().today());
    });
    if (!refusal.isEmpty()) {
        return refusal;
    }
    const QString reminderTitle = tr("Reminder");
    const QString base
        = documents::newDocumentBase(services(), documents::Kind::Invoice,
                                     QStringLiteral("Reminder %1-%2").arg(invoiceNo).arg(level),
                                     { QStringLiteral(".odt"), QStringLiteral(".pdf") });
    const auto [written, wordFailure]
        = writeDocument(base + QStringLiteral(".odt"), [&](office::WordApplication &word) {
              printReminder(word, services().programFolder(), letter);
          });
    if (written.isEmpty()) {
        return wordFailure.isEmpty()
            ? tr("No reminder was written: the template Reminder.ott in %1 is missing "
                 "or damaged. Nothing was recorded.")
                  .arg(QDir::toNativeSeparators(services().programFolder()))
            : tr("No reminder was written: %1 Nothing was recorded.").arg(wordFailure);
    }
    // Written, the reminder is recorded on the invoice; the letter is handed over with its PDF.
    const QString unrecorded = attempt([&] { store().recordReminder(letter); });
    if (!unrecorded.isEmpty()) {
        QFile::remove(written);
        return unrecorded;
    }
    refreshInvoiceList();
    if (sending == ReminderSending::Mail) {
        // Sent like an invoice: the letter is not opened, its PDF copy goes with the mail.
        whenPdfCopyMade(written,
                        tr("The reminder was written and recorded, but no PDF copy of it could "
                           "be made, so it was not sent (the reason is in the status line)."),
                        [this, letter](const QString &pdf) { openReminderMail(letter, pdf); });
        m_pdfCopy->make(written, tr("reminder"));
        services().showStatus(tr("Reminder %1 for invoice No. %2 was written and recorded; the "
                                 "mail window opens when its PDF is ready.")
                                  .arg(level)
                                  .arg(invoiceNo));
        return QString();
    }
    presentDocument(services(), this, reminderTitle, tr("reminder"), written);
    m_pdfCopy->make(written, tr("reminder"));
    services().showStatus(
        tr("Reminder %1 for invoice No. %2 was written and recorded.").arg(level).arg(invoiceNo));
    return QString();
}

bool frmInvoice::showInvoiceNumbered(int invoiceNo)
{
    const int row = m_invoiceNumbers->rowShowing(QString::number(invoiceNo));
    if (row < 0) {
        return false;
    }
    // As a choice in the window's own list: what is typed is written first, or kept shown
    // with the box at fault named.
    const QModelIndex entry = m_invoiceNumbers->index(row);
    m_invoiceListBox->setCurrentIndex(entry);
    return m_invoiceListBox->currentIndex() == entry;
}

void frmInvoice::onBtnCreditNoteClick()
{
    std::optional<Invoice> invoice;
    std::optional<IssuedRecord> issued;
    const QString failure = attempt([&] {
        const Invoice header = currentInvoice();
        issued = store().issued(header.number);
        if (!issued) {
            throw EngineError(tr("Invoice No. %1 is a draft: a draft is changed or "
                                 "deleted, not credited.")
                                  .arg(header.number));
        }
        invoice = store().load(header.row, InvoiceStore::Lines::With);
    });
    if (!failure.isEmpty()) {
        showFailure(services(), this, creditNoteTitle(), failure, QMessageBox::Information);
        return;
    }
    CreditNoteDialog dialog(
        *invoice, *issued,
        [this](const QList<CreditLine> &lines) { return creditShownInvoice(lines); }, this);
    dialog.exec();
}

QString frmInvoice::creditShownInvoice(const QList<CreditLine> &lines)
{
    data::Bookmark row = data::NoBookmark;
    int credited = 0;
    const QString failure = attempt([&] {
        const Invoice invoice = currentInvoice();
        credited = invoice.number;
        row = store().createCreditNote(invoice.row, lines, services().today());
    });
    if (!failure.isEmpty()) {
        return failure;
    }
    // The credit note is shown, and printed as an invoice is.
    skip([&] {
        m_rsInvoice.Refresh();
        m_rsInvoice.recordset().setBookmark(row);
    });
    fillList();
    selectInList(row);
    std::optional<Invoice> creditNote;
    skip([&] { creditNote = currentInvoice(); });
    if (creditNote) {
        showInvoice(*creditNote);
        m_invoiceFrame->setTitle(frmInvoice::tr("Invoice No.: %1").arg(creditNote->number));
    }
    loadInvoiceLines();
    onBtnPrintClick();
    services().showStatus(tr("Credit note No. %1 for invoice No. %2 was made and printed.")
                              .arg(creditNote ? creditNote->number : 0)
                              .arg(credited));
    return QString();
}

void frmInvoice::onBtnIssueClick()
{
    InvoicePrintInput input;
    const std::optional<Invoice> invoice = savedForOutput(issueTitle(), input);
    if (!invoice) {
        return;
    }
    const QString failure = attempt([&] { store().issue(invoice->row, services().today()); });
    if (!failure.isEmpty()) {
        showFailure(services(), this, issueTitle(), failure);
        return;
    }
    showStanding(&*invoice);
    loadLinesOf(&*invoice);
    refreshInvoiceList();
    services().showStatus(tr("Invoice No. %1 is issued: its boxes and lines are "
                             "locked; a change is made by a credit note.")
                              .arg(invoice->number));
}

QByteArray frmInvoice::paymentCode(const InvoicePrintInput &input)
{
    // The code carries the amount the giro form asks for: the total, or the sum without VAT.
    EpcPayment payment;
    payment.payeeName = input.company.name.toString();
    payment.iban = input.company.iban.toString();
    payment.bic = input.company.bic.toString();
    payment.currency = input.company.currency.toString();
    // The code carries only euros, whose minor unit is the cent.
    payment.amountCents = computeAmounts(input).invoiceSum;
    payment.remittance = input.number.trimmed();
    const std::optional<QByteArray> codeData = epcPaymentData(payment);
    return codeData ? qrCodePng(*codeData) : QByteArray();
}

// --- Focus and keys ------------------------------------------------------------------------

bool frmInvoice::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // Opening the customer list or a menu is no leaving of the box.
        if (reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason) {
            if (watched == m_customerBox) {
                customerBoxLeft();
            } else if (watched == m_invoiceDateBox && m_newRecordPending
                       && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)) {
                QTimer::singleShot(0, m_customerBox, [this] { m_customerBox->setFocus(); });
            }
        }
    } else if (watched == m_linesGrid && event->type() == QEvent::KeyPress
               && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        // Keys typed in an open cell editor go to the editor, not here.
        deleteSelectedLines();
        return true;
    }
    return ChildWindow::eventFilter(watched, event);
}
