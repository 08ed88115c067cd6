/*
 * Runs the invoice window: a list of invoice numbers beside the boxes, line grid and buttons of
 * the chosen invoice. loadData opens the sources, activate reads them and shows the first invoice,
 * and unloadData closes them. The current row of m_rsInvoice says which invoice is shown, and
 * saving, deleting, adding hours and printing start from it. A new invoice is a pending row,
 * marked by m_newRecordPending, until leaving the customer box or pressing Save writes it. Work
 * whose refusal the user must hear of runs in attempt, which returns the message; steps that may
 * fail quietly run in skip.
 */
#include "invoicing/frmInvoice.h"

#include "app/DocumentFeedback.h"
#include "app/ErrorBox.h"
#include "app/OwnData.h"
#include "app/PdfCopy.h"
#include "app/QrCode.h"
#include "app/Services.h"
#include "app/Skip.h"
#include "app/Twips.h"
#include "data/DateText.h"
#include "data/EngineError.h"
#include "data/FieldTypes.h"
#include "data/TypedNumber.h"
#include "invoicing/EInvoiceFields.h"
#include "invoicing/EpcPayment.h"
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
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include <limits>

using data::EngineError;

namespace {

const QString newInvoiceTitle = QStringLiteral("New Invoice");
const QString saveTitle = QStringLiteral("Save");
const QString linesTitle = QStringLiteral("Invoice Lines");
const QString hoursTitle = QStringLiteral("Lines from Hours");
const QString printTitle = QStringLiteral("Printing");
const QString eInvoiceTitle = QStringLiteral("E-Invoice");

ChildWindow::Settings invoiceSettings()
{
    ChildWindow::Settings settings;
    settings.name = QStringLiteral("frmInvoice");
    settings.caption = QStringLiteral("Invoice");
    settings.loadFailureTitle = QStringLiteral("Load Form");
    settings.maximised = true;
    // The measures are twips turned into pixels, as are the rectangles of the controls below.
    settings.designedSize = QSize(twipsToPixels(12000), twipsToPixels(8640));
    return settings;
}

// Hands back the widget it was given, with its own type kept by the template, so that a control
// can be made, named, placed and stored in one expression.
template<typename Widget> Widget *named(Widget *widget, const QString &name, const QRect &geometry)
{
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    return widget;
}

// A caption beside a box, on the box's line and of its height, so both keep one line.
QLabel *newCaption(QWidget *parent, const QString &name, const QString &text, const QRect &geometry)
{
    auto *label = named(new QLabel(text, parent), name, geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return label;
}

QGroupBox *newGroup(QWidget *parent, const QString &name, const QString &title,
                    const QRect &geometry)
{
    auto *box = named(new QGroupBox(title, parent), name, geometry);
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
    auto *button = named(new QToolButton(parent), name, geometry);
    // The desktop theme's icon is preferred; the style's standard picture is the fallback where
    // the theme has none of that name.
    button->setIcon(QIcon::fromTheme(theme, standardPicture(icon)));
    button->setIconSize(QSize(24, 24));
    button->setToolTip(toolTip);
    // The button shows no text, so a screen reader needs the name given here.
    button->setAccessibleName(toolTip);
    return button;
}

// The boxes' texts as the file takes them.
int wholeNumberIn(const QLineEdit *box, const QString &boxName)
{
    bool ok = false;
    // Blanks around the number are dropped, so " 12 " gives 12. An empty text, a fraction such as
    // 12.5 and a number beyond 32 bits leave ok false and are refused.
    const int number = box->text().trimmed().toInt(&ok);
    if (!ok) {
        throw EngineError(QStringLiteral("The %1 box holds '%2', which is no whole number.")
                              .arg(boxName, box->text()));
    }
    return number;
}

QDate dateIn(const QLineEdit *box)
{
    // displayText keeps the mask's underscores, whereas text() drops them: a half-filled
    // 1_.05.2024 would come back from text() as 1.05.2024 and could pass for a finished date.
    const QDate date = data::dateFromShownText(box->displayText());
    if (!date.isValid()) {
        throw EngineError(QStringLiteral("The Invoice Date box holds '%1', which is no date. "
                                         "Type the date as dd.mm.yyyy.")
                              .arg(box->displayText()));
    }
    return date;
}

// Takes a text rather than a box because the hours request carries its dates as texts; `which`
// tells the user in the message which of the two dates is meant.
QDate requestedDate(const QString &text, const QString &which)
{
    const QDate date = data::dateFromShownText(text);
    if (!date.isValid()) {
        throw EngineError(
            QStringLiteral("The %1 date '%2' is no date. Type it as dd.mm.yyyy.").arg(which, text));
    }
    return date;
}

// A date box's date as shown, or an empty text when it holds none.
QString shownDateIn(const QLineEdit *box)
{
    const QDate date = data::dateFromShownText(box->displayText());
    // An unfinished date counts as none here instead of being refused as in dateIn, so the service
    // period may stay open.
    return date.isValid() ? data::shownDate(date) : QString();
}

// The number of the invoice in a row read by currentInvoiceRow(); throws without one.
int invoiceNoIn(const data::Recordset *invoice)
{
    // The pointer is null when the caller's read of the row failed. Throwing here ends the
    // caller's skip block before a wrong number is used.
    if (!invoice) {
        throw EngineError(QStringLiteral("The invoice is no longer in the file."));
    }
    return invoice->value(QStringLiteral("InvoiceNo")).toInt();
}

// An empty box is stored as a single blank, the same blank that ClearInvoice puts into the boxes.
QString textOrBlank(const QString &text)
{
    return text.isEmpty() ? QStringLiteral(" ") : text;
}

// The status line has room for one line, so the line breaks of a longer refusal become blanks.
QString oneLine(QString text)
{
    return text.replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// Embeds the e-invoice written at xmlPath into the invoice's PDF copy; what became of it, for
// the status line. `failure` is what kept the e-invoice from being written, if anything.
QString embedInCopy(const QString &pdfPath, const QString &xmlPath, const QString &failure)
{
    const QString xml = QDir::toNativeSeparators(xmlPath);
    // The failure is looked at first, because without an e-invoice there is neither anything to
    // embed nor a path worth naming. After that an empty pdfPath means that there is no copy, and
    // the user is pointed to the XML alone.
    if (!failure.isEmpty()) {
        return pdfPath.isEmpty()
            ? QStringLiteral("No e-invoice was written: %1").arg(failure)
            : QStringLiteral("The PDF copy carries no e-invoice, as none was written: %1")
                  .arg(failure);
    }
    if (pdfPath.isEmpty()) {
        return QStringLiteral("The e-invoice lies beside the invoice at %1.").arg(xml);
    }
    // An empty answer means that the XML was embedded; otherwise the text is the reason, and the
    // message still tells where the XML lies.
    const QString refusal = office::embedFacturX(pdfPath, xmlPath);
    if (refusal.isEmpty()) {
        return QStringLiteral("The PDF copy carries the e-invoice as factur-x.xml (the XML lies "
                              "beside it as well).");
    }
    return QStringLiteral("%1 The e-invoice lies beside it at %2.").arg(oneLine(refusal), xml);
}

} // namespace

frmInvoice::frmInvoice(Services &services, QWidget *parent)
    : ChildWindow(services, invoiceSettings(), parent)
{
    createControls();
    m_pdfCopy = new PdfCopy(services, this, printTitle);
    // The model knows neither the boxes nor the company record, so it asks the window for a new
    // line's invoice number and currency through this callback. newLineValues throws when the
    // number box holds no whole number or the company record is missing.
    m_lines.setNewLineSource([this] { return newLineValues(); });
    connect(&m_lines, &InvoiceLinesModel::lineRefused, this, [this](const QString &description) {
        // The call needs this->, because the bare name would mean the constructor's parameter,
        // which the lambda does not capture.
        showFailure(this->services(), this, linesTitle, description);
    });
}

// --- Controls ------------------------------------------------------------------------------

void frmInvoice::createControls()
{
    newCaption(this, QStringLiteral("Label1(0)"), QStringLiteral("Invoice No."),
               twipsRect(120, 120, 1800, 285));
    m_List1
        = named(new QListWidget(this), QStringLiteral("List1"), twipsRect(120, 420, 1800, 8100));
    m_List1->setUniformItemSizes(true);
    // itemClicked comes from the mouse and not from setCurrentRow, so moving the mark in code
    // loads nothing. That is why selectFirstInvoice calls onList1Click itself.
    connect(m_List1, &QListWidget::itemClicked, this, &frmInvoice::onList1Click);

    m_Frame1 = newGroup(this, QStringLiteral("Frame1"), QStringLiteral("Invoice No.: "),
                        twipsRect(2040, 60, 9840, 8460));
    // This must come before the delivery frame is made: it creates all boxes of m_Text1, and
    // createDeliveryFrame then moves some of them into its own frame.
    createInvoiceBoxes(m_Frame1);
    createDeliveryFrame(newGroup(m_Frame1, QStringLiteral("Frame2"),
                                 QStringLiteral("Delivery Address"),
                                 twipsRect(240, 2100, 9360, 2520)));
    createLinesFrame(newGroup(m_Frame1, QStringLiteral("Frame3"), QStringLiteral("Invoice Lines"),
                              twipsRect(240, 4740, 9360, 2940)));

    m_btnPrint = named(new QPushButton(QStringLiteral("&Print"), m_Frame1),
                       QStringLiteral("btnPrint"), twipsRect(240, 7800, 7200, 480));
    m_btnEInvoice = named(new QPushButton(QStringLiteral("&E-Invoice..."), m_Frame1),
                          QStringLiteral("btnEInvoice"), twipsRect(7560, 7800, 2040, 480));
    m_btnEInvoice->setToolTip(QStringLiteral("Write the invoice as an electronic invoice "
                                             "(EN 16931 CII XML)"));
    connect(m_btnEInvoice, &QAbstractButton::clicked, this, &frmInvoice::onBtnEInvoiceClick);
    QFont bold = m_btnPrint->font();
    bold.setBold(true);
    m_btnPrint->setFont(bold);
    connect(m_btnPrint, &QAbstractButton::clicked, this, &frmInvoice::onBtnPrintClick);
    // Comes last because the order can name only controls that exist.
    setTabOrder();
}

void frmInvoice::createInvoiceBoxes(QGroupBox *invoice)
{
    m_Check1 = named(new QCheckBox(QStringLiteral("VAT"), invoice), QStringLiteral("Check1"),
                     twipsRect(1740, 300, 1500, 285));

    // The nine boxes are made in one go so that the index in m_Text1 equals the number in the
    // object name. The rest of the window relies on these places: 0 to 2 are the address lines, 3
    // the zip code, 4 the town, 5 the country, 6 the invoice number, 7 the language and 8 the
    // payment days.
    for (int index = 0; index <= 8; ++index) {
        auto *box = new QLineEdit(invoice);
        box->setObjectName(QStringLiteral("Text1(%1)").arg(index));
        m_Text1.append(box);
    }
    newCaption(invoice, QStringLiteral("Label2(0)"), QStringLiteral("Invoice No:"),
               twipsRect(240, 690, 1440, 345));
    m_Text1[6]->setGeometry(twipsRect(1740, 690, 1500, 345));
    m_btnNewInvoice = pictureButton(invoice, QStringLiteral("btnNewInvoice"), QStyle::SP_FileIcon,
                                    QStringLiteral("document-new"), QStringLiteral("New Invoice"),
                                    twipsRect(3360, 630, 600, 465));
    m_btnUpdateInvoice
        = pictureButton(invoice, QStringLiteral("btnUpdateInvoice"), QStyle::SP_DialogSaveButton,
                        QStringLiteral("document-save"), QStringLiteral("Save data to disk"),
                        twipsRect(4020, 630, 600, 465));
    m_btnDeleteInvoice
        = pictureButton(invoice, QStringLiteral("btnDeleteInvoice"), QStyle::SP_TrashIcon,
                        QStringLiteral("edit-delete"), QStringLiteral("Delete shown Invoice"),
                        twipsRect(4680, 630, 600, 465));
    connect(m_btnNewInvoice, &QAbstractButton::clicked, this, &frmInvoice::onBtnNewInvoiceClick);
    connect(m_btnUpdateInvoice, &QAbstractButton::clicked, this,
            &frmInvoice::onBtnUpdateInvoiceClick);
    connect(m_btnDeleteInvoice, &QAbstractButton::clicked, this,
            &frmInvoice::onBtnDeleteInvoiceClick);

    newCaption(invoice, QStringLiteral("Label2(1)"), QStringLiteral("Invoice Date:"),
               twipsRect(240, 1170, 1440, 345));
    m_Mask1
        = named(new QLineEdit(invoice), QStringLiteral("Mask1"), twipsRect(1740, 1170, 1500, 345));
    // Each 9 takes one digit, the points are fixed, and an open place shows an underscore. An
    // empty box therefore displays underscores and points, not an empty text.
    m_Mask1->setInputMask(QStringLiteral("99.99.9999;_"));
    // Lets eventFilter notice Tab leaving the date box, which during a new invoice leads to the
    // customer box.
    m_Mask1->installEventFilter(this);

    // The delivery date, or the first and last day of the service period, that an electronic
    // invoice states; kept beside the invoice as extra fields.
    newCaption(invoice, QStringLiteral("lblServicePeriod"), QStringLiteral("Service Period:"),
               twipsRect(3480, 1170, 1500, 345));
    m_periodFrom = named(new QLineEdit(invoice), QStringLiteral("txtPeriodFrom"),
                         twipsRect(5040, 1170, 1500, 345));
    newCaption(invoice, QStringLiteral("lblPeriodTo"), QStringLiteral("to"),
               twipsRect(6600, 1170, 300, 345));
    m_periodTo = named(new QLineEdit(invoice), QStringLiteral("txtPeriodTo"),
                       twipsRect(6960, 1170, 1500, 345));
    for (QLineEdit *box : { m_periodFrom, m_periodTo }) {
        box->setInputMask(QStringLiteral("99.99.9999;_"));
        box->setToolTip(QStringLiteral("The delivery date, or the first and last day of the "
                                       "service period"));
    }

    newCaption(invoice, QStringLiteral("Label2(2)"), QStringLiteral("Customer:"),
               twipsRect(240, 1650, 1440, 345));
    m_cmbCustomer = named(new QComboBox(invoice), QStringLiteral("cmbCustomer"),
                          twipsRect(1740, 1650, 3540, 345));
    m_cmbCustomer->setEditable(true);
    // A name typed into the box is not added to its list. chosenCustomer relies on this: it takes
    // a name that is in the list for a customer of the file.
    m_cmbCustomer->setInsertPolicy(QComboBox::NoInsert);
    m_cmbCustomer->setProperty("sorted", true);
    // Leaving this box is what saves a new invoice; eventFilter sees the loss of focus and calls
    // customerBoxLeft.
    m_cmbCustomer->installEventFilter(this);
    // activated is sent when the user picks an entry, not when code sets the index or the text.
    // Showing a stored invoice thus does not overwrite its delivery address with the customer's
    // own.
    connect(m_cmbCustomer, &QComboBox::activated, this, &frmInvoice::onCustomerChosen);

    newCaption(invoice, QStringLiteral("Label2(3)"), QStringLiteral("Language:"),
               twipsRect(5520, 1650, 1080, 345));
    m_Text1[7]->setGeometry(twipsRect(6600, 1650, 900, 345));
    m_Text1[7]->setAlignment(Qt::AlignCenter);
}

void frmInvoice::createDeliveryFrame(QGroupBox *delivery)
{
    // The payment terms on the left, the address on the right.
    newCaption(delivery, QStringLiteral("Label3(0)"), QStringLiteral("Payment Terms:"),
               twipsRect(120, 330, 1500, 345));
    m_cmbPayment = named(new QComboBox(delivery), QStringLiteral("cmbPayment"),
                         twipsRect(1620, 330, 2400, 345));
    m_cmbPayment->setEditable(true);
    m_cmbPayment->setInsertPolicy(QComboBox::NoInsert);
    newCaption(delivery, QStringLiteral("Label3(1)"), QStringLiteral("Payment Days:"),
               twipsRect(120, 780, 1500, 345));
    // The box was made in the invoice frame. It changes its parent before it is placed, because
    // the rectangle is measured from the corner of the delivery frame.
    m_Text1[8]->setParent(delivery);
    m_Text1[8]->setGeometry(twipsRect(1620, 780, 900, 345));
    m_Text1[8]->setAlignment(Qt::AlignCenter);

    newCaption(delivery, QStringLiteral("Label3(2)"), QStringLiteral("Address:"),
               twipsRect(4320, 330, 1080, 345));
    // The address lines are 420 twips apart: boxes 0, 1 and 2 lie at 330, 750 and 1170, and the
    // zip code and town follow at 1590 in the same step.
    for (int line = 0; line < 3; ++line) {
        m_Text1[line]->setParent(delivery);
        m_Text1[line]->setGeometry(twipsRect(5460, 330 + line * 420, 3720, 345));
    }
    newCaption(delivery, QStringLiteral("Label3(3)"), QStringLiteral("Zip Code:"),
               twipsRect(4320, 1590, 1080, 345));
    m_Text1[3]->setParent(delivery);
    m_Text1[3]->setGeometry(twipsRect(5460, 1590, 1200, 345));
    newCaption(delivery, QStringLiteral("Label3(4)"), QStringLiteral("Town:"),
               twipsRect(6780, 1590, 720, 345));
    m_Text1[4]->setParent(delivery);
    m_Text1[4]->setGeometry(twipsRect(7500, 1590, 1680, 345));
    newCaption(delivery, QStringLiteral("Label3(5)"), QStringLiteral("Country:"),
               twipsRect(4320, 2010, 1080, 345));
    m_Text1[5]->setParent(delivery);
    m_Text1[5]->setGeometry(twipsRect(5460, 2010, 3720, 345));
}

void frmInvoice::createLinesFrame(QGroupBox *lines)
{
    m_Grid1
        = named(new QTableView(lines), QStringLiteral("Grid1"), twipsRect(120, 300, 9120, 2040));
    // The model is set before the connection to selectionModel() below, because setModel gives the
    // view a new selection model. Setting a model again later would leave that connection on the
    // old one, and lines would no longer be written on leaving their row.
    m_Grid1->setModel(&m_lines);
    m_Grid1->setTabKeyNavigation(false); // Tab goes to the next control, arrows between cells
    m_Grid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_Grid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                             | QAbstractItemView::AnyKeyPressed);
    m_Grid1->verticalHeader()->setDefaultSectionSize(22);
    // Lets eventFilter turn the Delete key into the removal of the selected lines.
    m_Grid1->installEventFilter(this);
    // A line is written when the user leaves its row.
    connect(m_Grid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { m_lines.commitLine(); });

    m_btnHours = named(new QPushButton(QStringLiteral("Hours..."), lines),
                       QStringLiteral("btnHours"), twipsRect(120, 2430, 1500, 390));
    m_btnHours->setToolTip(QStringLiteral("Add lines for the hours registered on a project"));
    connect(m_btnHours, &QAbstractButton::clicked, this, &frmInvoice::onBtnHoursClick);
}

// Hides the static function of the same name in QWidget, so the call in the loop has to be
// qualified.
void frmInvoice::setTabOrder()
{
    // As the eye reads the window: the list, then the invoice from the top down, left to right.
    const QList<QWidget *> order = { m_List1,
                                     m_Check1,
                                     m_Text1[6],
                                     m_btnNewInvoice,
                                     m_btnUpdateInvoice,
                                     m_btnDeleteInvoice,
                                     m_Mask1,
                                     m_periodFrom,
                                     m_periodTo,
                                     m_cmbCustomer,
                                     m_Text1[7],
                                     m_cmbPayment,
                                     m_Text1[8],
                                     m_Text1[0],
                                     m_Text1[1],
                                     m_Text1[2],
                                     m_Text1[3],
                                     m_Text1[4],
                                     m_Text1[5],
                                     m_Grid1,
                                     m_btnHours,
                                     m_btnPrint,
                                     m_btnEInvoice };
    // Each call puts one control behind its predecessor, so the loop starts at the second: 23
    // controls make 22 links. A new control has to be entered in the list above, or it falls
    // outside this chain.
    for (qsizetype i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
}

// --- Load, activation, unload --------------------------------------------------------------

void frmInvoice::loadData()
{
    for (data::BoundDataSource *source : { &m_rsInvoice, &m_rsInvoiceLine, &m_rsMyRecord }) {
        source->setDatabaseName(databaseFile());
    }
    // The list shows every invoice's number: the numbers are read with the rows.
    data::RecordSource invoices = data::RecordSource::wholeTable(QStringLiteral("Invoice"));
    invoices.readWithRows = { QStringLiteral("InvoiceNo") };
    m_rsInvoice.setRecordSource(invoices);
    // No lines until an invoice is shown: re-reading every line of the file on activation
    // would only be thrown away when the first invoice's lines are loaded.
    m_rsInvoiceLine.setRecordSource(linesOfInvoice(0));
    m_rsMyRecord.setRecordSource(QStringLiteral("User"));
    // The window opens a database of its own beside the three bound sources. The lookup tables,
    // the reading of a single invoice and the SQL statements go through it, and unloadData closes
    // it together with its recordsets.
    m_database = data::Database::OpenDatabase(databaseFile());
    m_customers = m_database->OpenRecordset(QStringLiteral("Customer"));
    m_invoiceTexts = m_database->OpenRecordset(QStringLiteral("InvoiceText"));
    m_payments = m_database->OpenRecordset(QStringLiteral("Payment"));
    m_dueDateTexts = m_database->OpenRecordset(QStringLiteral("DueDateText"));
}

void frmInvoice::activate()
{
    // The invoices are read before FillList, which takes its numbers from this source, and the
    // list is filled before selectFirstInvoice can pick from it. A source that cannot be read is
    // passed over, so the rest of the window still comes up.
    skip([this] { m_rsInvoice.Refresh(); });
    skip([this] { m_rsMyRecord.Refresh(); });
    FillCustomers();
    FillList();
    // The lines are read for the invoice shown first; read before, they would only be read
    // again. Without an invoice shown, the lines source is read as it stands.
    const int linesRead = m_linesRead;
    selectFirstInvoice();
    if (m_linesRead == linesRead) {
        // The grid lets go of the lines it showed before they are read anew.
        m_lines.showLines(nullptr);
        skip([this] { m_rsInvoiceLine.Refresh(); });
    }
    // Sets the captions and also sizes the columns, which the branch above does not do.
    SetLineCaptions();
}

void frmInvoice::unloadData()
{
    // The model points into the recordset of m_rsInvoiceLine, so it has to let go before that
    // source is closed.
    m_lines.showLines(nullptr);
    skip([this] { m_rsInvoice.Close(); });
    skip([this] { m_rsInvoiceLine.Close(); });
    skip([this] { m_rsMyRecord.Close(); });
    closeOwnData({ &m_customers, &m_invoiceTexts, &m_payments, &m_dueDateTexts }, m_database);
}

// --- The invoice list and the shown invoice ------------------------------------------------

void frmInvoice::FillCustomers()
{
    if (m_customers) {
        m_customerList.FillList(m_cmbCustomer, *m_customers,
                                RecordList::column(QStringLiteral("CustomerName")));
    }
}

void frmInvoice::FillList()
{
    // Clearing stands outside the skip: if the invoices cannot be read, the list ends up empty
    // instead of offering numbers from an earlier read.
    m_List1->clear();
    skip([this] {
        // A copy of the invoices, so that walking it leaves the current invoice where it is.
        std::unique_ptr<data::Recordset> copy = m_rsInvoice.recordset().Clone();
        // m_invoiceList keeps the row's bookmark for the entries it makes. onList1Click uses it to
        // find the row again, and saveNewInvoice to find the entry of a new invoice.
        m_invoiceList.FillList(m_List1, *copy, QStringLiteral("InvoiceNo"));
    });
}

void frmInvoice::selectFirstInvoice()
{
    if (m_List1->count() == 0) {
        return;
    }
    {
        // Marks the first entry without sending signals; the invoice is loaded once, by the direct
        // call below.
        const QSignalBlocker quiet(m_List1);
        m_List1->setCurrentRow(0);
    }
    onList1Click(m_List1->item(0));
}

void frmInvoice::SetLineCaptions()
{
    m_lines.setColumnCaptions({ QStringLiteral("Invoice No."), QStringLiteral("Line No."),
                                QStringLiteral("Item ID"), QStringLiteral("Item Text"),
                                QStringLiteral("Item Price"), QStringLiteral("Currency"),
                                QStringLiteral("Quantity") });
    sizeLineColumns();
}

void frmInvoice::sizeLineColumns()
{
    // Every new set of lines resets the columns: the item text takes the width the others
    // leave, so that long texts of lines made from hours stay readable.
    QHeaderView *header = m_Grid1->horizontalHeader();
    header->setStretchLastSection(false);
    // Item ID gets 1800 twips and the other columns 1080, apart from the stretched text. The user
    // can drag the Interactive columns, but the next set of lines puts these widths back.
    for (int column = 0; column < m_lines.columnCount(); ++column) {
        if (column == InvoiceLinesModel::ItemText) {
            header->setSectionResizeMode(column, QHeaderView::Stretch);
        } else {
            header->setSectionResizeMode(column, QHeaderView::Interactive);
            m_Grid1->setColumnWidth(
                column, twipsToPixels(column == InvoiceLinesModel::ItemId ? 1800 : 1080));
        }
    }
}

void frmInvoice::onList1Click(QListWidgetItem *item)
{
    // Choosing another invoice abandons a new invoice whose customer box was never left; its
    // number stays used up.
    abandonNewInvoice();
    // A line still being typed belongs to the invoice shown so far, so it is written before
    // m_rsInvoice moves to another row.
    skip([this] { m_lines.commitLine(); });
    // If the row cannot be selected, the method stops here and the boxes and lines of the previous
    // invoice stay on the screen.
    if (!skip([&] { m_invoiceList.select(m_rsInvoice.recordset(), item); })) {
        return;
    }
    // The invoice's row is read once, for its boxes, its lines and the frame's title.
    std::unique_ptr<data::Recordset> invoice;
    if (skip([&] { invoice = currentInvoiceRow(); })) {
        showInvoiceRow(*invoice);
    }
    // Called even when the row could not be read: loadLinesOf empties the grid before it looks at
    // the pointer, so the previous invoice's lines do not remain under another number.
    loadLinesOf(invoice.get());
    skip([&] {
        m_Frame1->setTitle(QStringLiteral("Invoice No.: ")
                           + QString::number(invoiceNoIn(invoice.get())));
    });
}

std::unique_ptr<data::Recordset> frmInvoice::currentInvoiceRow()
{
    // The invoice table's columns are read whole only when a list asks for them; the shown
    // invoice is read alone, so that showing one invoice of a large file reads one row.
    const data::Bookmark row = m_rsInvoice.recordset().bookmark();
    auto invoice = m_database->OpenRecordset(
        data::RecordSource { QStringLiteral("Invoice"), QStringLiteral("rowid = ?"), { row }, {} });
    // The row may have been deleted since the list was filled. Callers get an exception then,
    // never an empty recordset.
    if (!invoice->hasCurrentRecord()) {
        throw EngineError(QStringLiteral("The invoice is no longer in the file."));
    }
    return invoice;
}

// Takes the number from the file and not from box 6, which the user can type over. Work that
// reaches an invoice's lines by its number has to use this one.
int frmInvoice::storedInvoiceNo()
{
    return currentInvoiceRow()->value(QStringLiteral("InvoiceNo")).toInt();
}

void frmInvoice::ShowInvoice()
{
    std::unique_ptr<data::Recordset> row;
    if (skip([&] { row = currentInvoiceRow(); })) {
        showInvoiceRow(*row);
    }
}

void frmInvoice::showInvoiceRow(const data::Recordset &invoice)
{
    // An empty column leaves these boxes as they were, as a failing assignment would.
    const auto keepUnlessEmpty = [&](const char *column, const std::function<void(QVariant)> &set) {
        // Each column is read in a skip of its own, so one that cannot be read does not keep the
        // others from being shown.
        skip([&] {
            const QVariant value = invoice.value(QString::fromLatin1(column));
            if (!value.isNull()) {
                set(value);
            }
        });
    };
    keepUnlessEmpty("InvoiceNo", [this](const QVariant &v) { m_Text1[6]->setText(v.toString()); });
    keepUnlessEmpty("Language", [this](const QVariant &v) { m_Text1[7]->setText(v.toString()); });
    keepUnlessEmpty("InvoiceDate", [this](const QVariant &v) {
        m_Mask1->setText(data::shownDate(data::dateTimeFromStored(v).date()));
    });
    keepUnlessEmpty("CustomerName",
                    [this](const QVariant &v) { m_cmbCustomer->setEditText(v.toString()); });
    // The order is that of boxes 0 to 5, since the loop uses the position as the box index. The
    // spelling of the names has to match the columns that saveInvoice writes. Unlike the columns
    // above, an empty address column empties its box, so no part of the previous invoice's address
    // stays behind.
    const QStringList address
        = { QStringLiteral("CustmerDeliveryAddress1"), QStringLiteral("CustmerDeliveryAddress2"),
            QStringLiteral("CustmerDeliveryAddress3"), QStringLiteral("CustmerDeliveryZip"),
            QStringLiteral("CustmerDeliveryTown"),     QStringLiteral("CustmerDeliveryCountry") };
    for (int line = 0; line < address.size(); ++line) {
        skip([&] { m_Text1[line]->setText(invoice.value(address[line]).toString()); });
    }
    keepUnlessEmpty("PaymentDays",
                    [this](const QVariant &v) { m_Text1[8]->setText(QString::number(v.toInt())); });
    skip([&] { m_cmbPayment->setEditText(invoice.value(QStringLiteral("Payment")).toString()); });
    skip([&] { m_Check1->setChecked(invoice.value(QStringLiteral("CalcVAT")).toBool()); });
    ServicePeriod period;
    // The period is filed under the invoice number, which is read from box 6, so this has to run
    // after the number was shown above. If the read fails, `period` keeps its initial values and
    // both boxes are set from those.
    skip([&] { period = readServicePeriod(*m_database, m_Text1[6]->text().trimmed()); });
    m_periodFrom->setText(period.first);
    m_periodTo->setText(period.last);
}

// For invoice 12 the range runs from 11.5 to 12.5, and Clng then has to give 12. Reading the lines
// and deleting them both use this condition, so they agree on which lines belong to an invoice.
data::RecordSource frmInvoice::linesOfInvoice(int invoiceNo)
{
    // The lines whose number, as a whole number, is the invoice's. The range around it lets
    // the engine find them through the index on InvoiceNo; Clng then keeps exactly those that
    // round to the number.
    return { QStringLiteral("InvoiceLine"),
             QStringLiteral("InvoiceNo BETWEEN ? AND ? AND Clng(InvoiceNo) = ?"),
             { invoiceNo - 0.5, invoiceNo + 0.5, invoiceNo },
             {} };
}

// Reads the invoice row itself, for callers that hold none: after a new invoice is saved, after
// hours are added, and after the last invoice is deleted.
void frmInvoice::LoadInvoiceLines()
{
    std::unique_ptr<data::Recordset> invoice;
    skip([&] { invoice = currentInvoiceRow(); });
    loadLinesOf(invoice.get());
}

void frmInvoice::loadLinesOf(const data::Recordset *invoice)
{
    // The grid must not point into the recordset while its source is replaced and read again. It
    // also stays empty when a step below throws, as it does for a null invoice.
    m_lines.showLines(nullptr);
    skip([&] {
        const int invoiceNo = invoiceNoIn(invoice);
        m_rsInvoiceLine.setRecordSource(linesOfInvoice(invoiceNo));
        m_rsInvoiceLine.Refresh();
        // Counted after the read has succeeded, because activate takes a changed count as proof
        // that the lines are up to date.
        ++m_linesRead;
        m_lines.showLines(&m_rsInvoiceLine.recordset());
        sizeLineColumns();
    });
}

void frmInvoice::ClearInvoice()
{
    m_Text1[6]->setText(QStringLiteral(" "));
    m_Mask1->setText(data::shownDate(services().today()));
    // The index goes first, because changing it also rewrites the text of an editable combo box
    // and would wipe out the blank set next.
    m_cmbCustomer->setCurrentIndex(-1);
    m_cmbCustomer->setEditText(QStringLiteral(" "));
    // Box 6 was blanked above. Box 8, the payment terms and the VAT box are left alone and keep
    // what the previous invoice showed; choosing a customer who has payment terms replaces the
    // terms.
    for (int box : { 0, 1, 2, 3, 4, 5, 7 }) {
        m_Text1[box]->setText(QStringLiteral(" "));
    }
    m_periodFrom->clear();
    m_periodTo->clear();
    // No lines of the invoice shown before while the new one is pending.
    m_lines.showLines(nullptr);
}

// --- The customer --------------------------------------------------------------------------

void frmInvoice::onCustomerChosen(int index)
{
    // Moves m_customers to the row behind the chosen entry; the reads below depend on that
    // position.
    if (!m_customers || !skip([&] { m_customerList.select(*m_customers, m_cmbCustomer, index); })) {
        return;
    }
    data::Recordset &customer = *m_customers;
    // All six address boxes are blanked before copying. Box 2 has no counterpart among the copied
    // columns, and without this it would keep the previous customer's third line, as would a box
    // whose column cannot be read.
    for (int line = 0; line <= 5; ++line) {
        m_Text1[line]->setText(QStringLiteral(" "));
    }
    const QList<QPair<int, const char *>> copied
        = { { 0, "CustomerAdress1" }, { 1, "CustomerAdress2" }, { 3, "CustomerZip" },
            { 4, "CustomerTown" },    { 5, "CustomerCountry" }, { 7, "Language" } };
    for (const auto &[box, column] : copied) {
        skip(
            [&] { m_Text1[box]->setText(customer.value(QString::fromLatin1(column)).toString()); });
    }
    QString terms;
    // A customer without payment terms leaves both the terms and the days as they stand.
    if (!skip([&] { terms = customer.value(QStringLiteral("Payment")).toString(); })
        || terms.isEmpty()) {
        return;
    }
    m_cmbPayment->setEditText(terms);
    // The days of the first term of exactly that text; terms not found keep the days shown.
    skip([&] {
        data::Recordset &payments = *m_payments;
        for (payments.MoveFirst(); !payments.atEOF(); payments.MoveNext()) {
            if (payments.value(QStringLiteral("Payment")).toString() == terms) {
                const QVariant days = payments.value(QStringLiteral("PaymentDays"));
                if (!days.isNull()) {
                    m_Text1[8]->setText(QString::number(days.toInt()));
                }
                // Leaves the lambda and so ends the search at the first matching term, even when
                // that term has no days.
                return;
            }
        }
    });
}

data::Bookmark frmInvoice::chosenCustomer()
{
    const QString name = m_cmbCustomer->currentText();
    int entry = m_cmbCustomer->currentIndex();
    // In an editable box the text may have been typed after an entry was chosen. If the two still
    // agree the chosen entry stands, which matters when two customers share a name; otherwise the
    // exact text, case included, is looked up, and the first match is taken.
    if (entry < 0 || m_cmbCustomer->itemText(entry) != name) {
        entry = m_cmbCustomer->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    }
    if (name.trimmed().isEmpty()) {
        throw EngineError(QStringLiteral("No customer is chosen. Choose the invoice's customer "
                                         "from the list."));
    }
    if (entry < 0 || !m_customers) {
        throw EngineError(QStringLiteral("The customer '%1' is not in the customer list. Choose "
                                         "the invoice's customer from the list; new customers "
                                         "are added in the customer register.")
                              .arg(name));
    }
    // Leaves m_customers on the chosen customer, and saveNewInvoice reads the customer's AutoLine
    // from that position.
    m_customerList.select(*m_customers, m_cmbCustomer, entry);
    return m_customers->bookmark();
}

// --- New Invoice, Save, Delete -------------------------------------------------------------

void frmInvoice::onBtnNewInvoiceClick()
{
    const QString failure = attempt([this] { startNewInvoice(); });
    if (!failure.isEmpty()) {
        showFailure(services(), this, newInvoiceTitle, failure);
    }
}

// Returns the stored next number and writes back one more: a record holding 1042 gives 1042 and
// then holds 1043. A missing record, an empty number or the largest int ends in an exception, with
// the stored number unchanged.
int frmInvoice::takeNextInvoiceNo()
{
    data::Recordset *company = nullptr;
    skip([&] { company = &m_rsMyRecord.recordset(); });
    // The source may hold rows without standing on one, so it is moved to the first before the
    // record is declared missing.
    if (company && !company->hasCurrentRecord()) {
        skip([&] { company->MoveFirst(); });
    }
    if (!company || !company->hasCurrentRecord()) {
        throw EngineError(QStringLiteral("There is no company record, so the new invoice cannot "
                                         "be numbered: the next invoice number is kept with the "
                                         "company's settings. Enter them first."));
    }
    // Edit reads the record as it stands in the file now, so the number is the latest.
    company->Edit();
    try {
        const QVariant next = company->value(QStringLiteral("NextInvoiceNo"));
        if (next.isNull()) {
            throw EngineError(QStringLiteral("The company record holds no next invoice number. "
                                             "Enter it with the company's settings first."));
        }
        const int number = next.toInt();
        // Tested before the addition below, since number + 1 would overflow here.
        if (number == std::numeric_limits<int>::max()) {
            throw EngineError(QStringLiteral("The next invoice number %1 is the last one a "
                                             "number column holds.")
                                  .arg(number));
        }
        company->setValue(QStringLiteral("NextInvoiceNo"), number + 1);
        company->Update();
        return number;
    } catch (...) {
        // The record is in edit mode at this point. The edit is dropped before the error goes on,
        // so that the next attempt does not meet a half-finished one.
        skip([&] { company->CancelUpdate(); });
        throw;
    }
}

void frmInvoice::startNewInvoice()
{
    skip([this] { m_lines.commitLine(); });
    data::Recordset &invoices = m_rsInvoice.recordset();
    // The number is used up at once, whether or not the new invoice is ever saved.
    const int number = takeNextInvoiceNo();
    // A new row left over from an earlier press of the button is dropped before another is added.
    // This comes after the number was taken, so a failure to get a number leaves the recordset as
    // it was.
    if (invoices.editMode() != data::Recordset::EditMode::None) {
        invoices.CancelUpdate();
    }
    invoices.AddNew();
    m_newRecordPending = true;
    ClearInvoice();
    // Has to follow ClearInvoice, which blanks this box.
    m_Text1[6]->setText(QString::number(number));
    // Entry starts at the date. From there eventFilter leads Tab to the customer box, and leaving
    // that box saves the invoice.
    m_Mask1->setFocus(Qt::OtherFocusReason);
}

void frmInvoice::customerBoxLeft()
{
    // For an invoice already in the file, leaving the box writes nothing; its changes wait for the
    // Save button.
    if (!m_newRecordPending || m_savingNewInvoice) {
        return;
    }
    // A message box shown while saving takes the focus away again; that is no second leave.
    m_savingNewInvoice = true;
    // If the save is refused, m_newRecordPending stays set, so leaving the box once more is the
    // next try. attempt turns the exception into a text, so the lines below still run and the
    // saving flag is taken back.
    const QString failure = attempt([this] { saveNewInvoice(); });
    if (!failure.isEmpty()) {
        showFailure(services(), this, newInvoiceTitle, failure);
    }
    m_savingNewInvoice = false;
}

void frmInvoice::saveNewInvoice()
{
    // Number, date, customer and the check for a duplicate all come before the recordset is
    // touched, so a refusal leaves the typed values in place to be corrected.
    const int number = wholeNumberIn(m_Text1[6], QStringLiteral("Invoice No"));
    const QDate date = dateIn(m_Mask1);
    // The returned bookmark is not needed. The call is made for its checks and because it moves
    // m_customers to the row whose AutoLine is stored below.
    chosenCustomer();
    // The number is the invoice's identity.
    const auto sameNumber = m_database->OpenRecordset(data::RecordSource {
        QStringLiteral("Invoice"), QStringLiteral("InvoiceNo = ?"), { number }, {} });
    if (sameNumber->RecordCount() > 0) {
        throw EngineError(QStringLiteral("Invoice No. %1 exists already. Type another number in "
                                         "the Invoice No box, then leave the customer box again.")
                              .arg(number));
    }
    data::Recordset &invoices = m_rsInvoice.recordset();
    // Each try starts from a fresh new row, so that nothing of a refused one is written.
    if (invoices.editMode() != data::Recordset::EditMode::None) {
        invoices.CancelUpdate();
    }
    invoices.AddNew();
    try {
        invoices.setValue(QStringLiteral("InvoiceNo"), number);
        invoices.setValue(QStringLiteral("InvoiceDate"), date);
        invoices.setValue(QStringLiteral("CustomerAutoLineNo"),
                          m_customers->value(QStringLiteral("AutoLine")));
        invoices.setValue(QStringLiteral("CustomerName"), m_cmbCustomer->currentText());
        invoices.Update();
    } catch (...) {
        // Puts a fresh new row in place of the refused one, so the recordset again matches
        // m_newRecordPending, which is still set. The original error is then passed on for the
        // message.
        skip([&] {
            invoices.CancelUpdate();
            invoices.AddNew();
        });
        throw;
    }
    // Taken back only after Update has succeeded, and before the remaining steps, which treat the
    // invoice as a saved one.
    m_newRecordPending = false;
    // Makes the written row the current one; LoadInvoiceLines below reads the number from whatever
    // row is current.
    skip([&] { invoices.setBookmark(invoices.LastModified()); });
    FillList();
    skip([&] {
        // List entries carry the slot of their bookmark, which need not equal their place in the
        // list. The new entry is therefore found through its bookmark, and it is marked without
        // loading the invoice a second time.
        const int slot = int(m_invoiceList.RecordBookmarks.indexOf(invoices.LastModified()));
        for (int row = 0; row < m_List1->count(); ++row) {
            if (m_List1->item(row)->data(RecordSlotRole).toInt() == slot) {
                const QSignalBlocker quiet(m_List1);
                m_List1->setCurrentRow(row);
            }
        }
    });
    LoadInvoiceLines();
    m_Frame1->setTitle(QStringLiteral("Invoice No.: ") + QString::number(number));
}

void frmInvoice::abandonNewInvoice()
{
    if (!m_newRecordPending) {
        return;
    }
    // The flag is cleared even if CancelUpdate fails, so the window does not stay stuck with a new
    // invoice that the user has already left.
    m_newRecordPending = false;
    skip([this] { m_rsInvoice.recordset().CancelUpdate(); });
}

void frmInvoice::onBtnUpdateInvoiceClick()
{
    if (m_newRecordPending) {
        // The number, date and customer of a new invoice are saved first, as leaving the
        // customer box saves them.
        customerBoxLeft();
        // Still pending means that the save was refused and the user has been told why, so the
        // other boxes are not written either.
        if (m_newRecordPending) {
            return;
        }
    }
    const QString failure = attempt([this] { saveInvoice(); });
    if (!failure.isEmpty()) {
        showFailure(services(), this, saveTitle, failure);
    }
}

void frmInvoice::saveInvoice()
{
    data::Recordset &invoice = m_rsInvoice.recordset();
    if (!invoice.hasCurrentRecord()) {
        throw EngineError(QStringLiteral("No invoice is shown, so there is nothing to save."));
    }
    // Date and payment days are checked before Edit, so a refusal here leaves no open edit behind.
    const QDate date = dateIn(m_Mask1);
    int paymentDays = 0;
    if (!m_Text1[8]->text().isEmpty()) {
        bool ok = false;
        // toShort keeps to the 16-bit range named in the message: 30 passes and 40000 is refused.
        // An empty box does not get this far and is stored as 0 days.
        paymentDays = m_Text1[8]->text().trimmed().toShort(&ok);
        if (!ok) {
            throw EngineError(QStringLiteral("The Payment Days box holds '%1', which is no whole "
                                             "number of days (-32768 to 32767).")
                                  .arg(m_Text1[8]->text()));
        }
    }
    invoice.Edit();
    try {
        invoice.setValue(QStringLiteral("InvoiceDate"), date);
        invoice.setValue(QStringLiteral("CustomerName"), m_cmbCustomer->currentText());
        // The invoice number is not among the written columns. Lines are tied to their invoice by
        // that number, so typing over the number box and saving does not cut an invoice off from
        // its lines.
        const QList<QPair<int, const char *>> boxes = { { 0, "CustmerDeliveryAddress1" },
                                                        { 1, "CustmerDeliveryAddress2" },
                                                        { 2, "CustmerDeliveryAddress3" },
                                                        { 3, "CustmerDeliveryZip" },
                                                        { 4, "CustmerDeliveryTown" },
                                                        { 5, "CustmerDeliveryCountry" },
                                                        { 7, "Language" } };
        for (const auto &[box, column] : boxes) {
            invoice.setValue(QString::fromLatin1(column), textOrBlank(m_Text1[box]->text()));
        }
        invoice.setValue(QStringLiteral("PaymentDays"), paymentDays);
        invoice.setValue(QStringLiteral("Payment"), textOrBlank(m_cmbPayment->currentText()));
        invoice.setValue(QStringLiteral("CalcVAT"), m_Check1->isChecked());
        invoice.Update();
    } catch (...) {
        // Closes the edit before the error goes on; otherwise the row would stay in edit mode with
        // part of the boxes copied in.
        skip([&] { invoice.CancelUpdate(); });
        throw;
    }
}

void frmInvoice::onBtnDeleteInvoiceClick()
{
    // A line being edited is dropped rather than written, since the invoice it belongs to is about
    // to go.
    m_lines.revert();
    if (m_newRecordPending) {
        // The shown invoice is a new one not saved yet: there is nothing in the file to delete.
        abandonNewInvoice();
    } else {
        skip([this] { deleteShownInvoice(); });
    }
    // Runs whether or not the delete succeeded, so that the list shows the invoices as the
    // recordset now holds them.
    FillList();
    selectFirstInvoice();
    // With an empty list selectFirstInvoice does nothing, and the grid is emptied through this
    // call instead.
    if (m_List1->count() == 0) {
        LoadInvoiceLines();
    }
}

void frmInvoice::deleteShownInvoice()
{
    data::Recordset &invoice = m_rsInvoice.recordset();
    // The lines go by the invoice's stored number, whatever the number box holds.
    const int invoiceNo = storedInvoiceNo();
    const data::Bookmark row = invoice.bookmark();
    const data::RecordSource lines = linesOfInvoice(invoiceNo);
    // Lines, invoice and service period are removed in one transaction, so that a failure part way
    // does not leave lines without an invoice or an invoice without its lines.
    m_database->transaction([&] {
        m_database->execute(QStringLiteral("DELETE FROM InvoiceLine WHERE ") + lines.condition,
                            lines.parameters);
        m_database->execute(QStringLiteral("DELETE FROM Invoice WHERE rowid = ?"), { row });
        forgetServicePeriod(*m_database, QString::number(invoiceNo));
    });
    m_lines.showLines(nullptr);
    // The rows were deleted by SQL, past m_rsInvoice, so the source is read again before the
    // caller fills the list from it.
    m_rsInvoice.Refresh();
}

// --- Lines ---------------------------------------------------------------------------------

InvoiceLinesModel::NewLineValues frmInvoice::newLineValues() const
{
    InvoiceLinesModel::NewLineValues values;
    // The number comes from the box and not from the file; a text that is no whole number refuses
    // the new line with an exception.
    values.invoiceNo = wholeNumberIn(m_Text1[6], QStringLiteral("Invoice No"));
    data::Recordset *company = nullptr;
    // This method is const but recordset() needs a source that is not; the cast serves reading
    // alone, and the company record is not changed here.
    skip([&] { company = &const_cast<data::BoundDataSource &>(m_rsMyRecord).recordset(); });
    if (!company || !company->hasCurrentRecord()) {
        throw EngineError(QStringLiteral("There is no company record, so the line has no "
                                         "currency. Enter the company's settings first."));
    }
    values.currency = company->value(QStringLiteral("CompanyCurrency")).toString();
    return values;
}

void frmInvoice::deleteSelectedLines()
{
    // Collects the row of each selected cell and of the current cell, then sorts and removes
    // repeats. Two selected cells in row 2, one in row 5 and the current cell in row 5 give 2 and
    // 5, so row 5 is removed first and then row 2. Without the removal of repeats, a second pass
    // for the same number would hit the line that moved up.
    QList<int> rows;
    for (const QModelIndex &index : m_Grid1->selectionModel()->selectedIndexes()) {
        rows.append(index.row());
    }
    if (m_Grid1->currentIndex().isValid()) {
        rows.append(m_Grid1->currentIndex().row());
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
    const QDate today = services().today();
    // Proposes the current month so far: on 17 May the period runs from 1 May to 17 May.
    request.firstDate = data::shownDate(QDate(today.year(), today.month(), 1));
    request.lastDate = data::shownDate(today);
    skip([&] {
        const data::Recordset &company
            = const_cast<data::BoundDataSource &>(m_rsMyRecord).recordset();
        // The rate is written with the user's own separators and two decimals, the form in which
        // addHourLinesOrThrow reads it back. If the company record cannot be read, the rate keeps
        // the value that HoursRequest starts with.
        request.hourlyRate = QLocale().toString(
            company.value(QStringLiteral("CompanyHourWage")).toDouble(), 'f', 2);
    });
    return request;
}

// Tells the user why nothing was added and returns false; true means that the lines are in the
// file and the grid was loaded anew.
bool frmInvoice::addHourLines(const HoursRequest &request)
{
    const QString failure = attempt([&] { addHourLinesOrThrow(request); });
    if (!failure.isEmpty()) {
        showFailure(services(), this, hoursTitle, failure, QMessageBox::Information);
        return false;
    }
    return true;
}

void frmInvoice::addHourLinesOrThrow(const HoursRequest &request)
{
    // Checked first, because a pending invoice has no stored row yet whose number the new lines
    // could take.
    if (m_newRecordPending) {
        throw EngineError(QStringLiteral("The new invoice is not saved yet: choose its customer "
                                         "first, then add the hours."));
    }
    const int invoiceNo = storedInvoiceNo();
    const QDate first = requestedDate(request.firstDate, QStringLiteral("first"));
    const QDate last = requestedDate(request.lastDate, QStringLiteral("last"));
    if (last < first) {
        throw EngineError(QStringLiteral("The period from %1 to %2 is empty: the last date lies "
                                         "before the first. No lines were added.")
                              .arg(request.firstDate, request.lastDate));
    }
    // Group separators are accepted because the proposed rate can contain them: 1250 is offered as
    // 1,250.00 in an English locale.
    const std::optional<double> rate
        = data::typedNumber(request.hourlyRate, data::GroupSeparators::Accepted);
    if (!rate) {
        throw EngineError(QStringLiteral("The hourly rate '%1' is not a number. No lines were "
                                         "added.")
                              .arg(request.hourlyRate));
    }
    // The line being edited is written first, so that it is in the file before LineCount is asked
    // for the new lines' numbers and before the grid is loaded anew.
    m_lines.commitLine();
    // trim on both sides makes the project match despite blanks around either text. date() cuts
    // off the time, so hours from any time on the last day still count, and ISO dates compare
    // correctly as texts.
    auto times = m_database->OpenRecordset(data::RecordSource {
        QStringLiteral("ProjectTime"),
        QStringLiteral("trim(ProjectID) = trim(?) AND date(Date) BETWEEN ? AND ?"),
        { request.project, first.toString(Qt::ISODate), last.toString(Qt::ISODate) },
        QStringLiteral("Date") });
    QList<HoursRow> rows;
    // Columns are read by position, with the date at 1, so this loop depends on the column order
    // of ProjectTime.
    for (int row = 0; row < times->rowCount(); ++row) {
        rows.append({ data::dateTimeFromStored(times->valueAt(row, 1)).date(),
                      times->valueAt(row, 2).toString(), times->valueAt(row, 3).toString(),
                      times->valueAt(row, 4).toString() });
    }
    if (rows.isEmpty()) {
        throw EngineError(QStringLiteral("No hours are registered on '%1' from %2 to %3: the "
                                         "period is empty. No lines were added.")
                              .arg(request.project, request.firstDate, request.lastDate));
    }
    // Fetched before the transaction starts, since newLineValues throws without a company record.
    const QString currency = newLineValues().currency;
    const QList<HourLine> lines
        = hourLines(request.project, rows, *rate, currency, request.grouping);
    // Numbering goes on from this count and is raised before use: with a count of 3 the first
    // added line gets number 4.
    int lineNo = m_lines.LineCount();
    // The transaction keeps the added lines together, so a failing insert does not leave half a
    // period on the invoice. The statement names no columns, so the seven values must follow the
    // table's order. The quantity is always 1, which makes the price the full amount of the line.
    m_database->transaction([&] {
        for (const HourLine &line : lines) {
            m_database->execute(
                QStringLiteral("INSERT INTO InvoiceLine VALUES (?, ?, ?, ?, ?, ?, ?)"),
                { invoiceNo, ++lineNo, line.itemId, line.itemText, line.price, currency, 1 });
        }
    });
    // The inserts went past m_rsInvoiceLine, so the lines are read again to appear in the grid.
    LoadInvoiceLines();
}

void frmInvoice::onBtnHoursClick()
{
    QStringList projects;
    // If the projects cannot be read, the dialog still opens, with those found so far.
    skip([&] {
        auto table = m_database->OpenRecordset(QStringLiteral("Projects"));
        for (int row = 0; row < table->rowCount(); ++row) {
            projects.append(table->valueAt(row, 0).toString());
        }
        projects.sort(Qt::CaseInsensitive);
    });
    HoursDialog dialog(projects, proposedHoursRequest(), this);
    if (dialog.exec() == QDialog::Accepted) {
        addHourLines(dialog.request());
    }
}

void frmInvoice::onBtnPrintClick()
{
    // printInput takes the lines from the saved source, so a line still being edited has to be
    // written first to be on the invoice.
    skip([this] { m_lines.commitLine(); });
    InvoicePrintInput input = printInput();
    input.paymentCode = paymentCode(input);
    // Declared outside the block because the callback fills it while `word` is being destroyed; it
    // has its value only after the closing brace. If it is still empty there, no document was
    // written.
    QString written;
    {
        // The document is written when the word processor is let go, at the end of this
        // block; it is then handed to the user with a word of where it lies.
        office::WordApplication word([&written](const QString &path) {
            written = path;
            return true;
        });
        // The amounts are kept because the e-invoice below is made from them, so the printed
        // document and the XML state the same figures.
        m_printedAmounts = PrintInvoice(word, services().programFolder(), input);
    }
    if (written.isEmpty()) {
        // Without its template no document comes into being; say so rather than do nothing.
        services().messageBox(this, printTitle,
                              QStringLiteral("No invoice was written: the invoice template "
                                             "ProgramInvoiceWithGiro.ott in %1 is missing or "
                                             "damaged.")
                                  .arg(QDir::toNativeSeparators(services().programFolder())),
                              QMessageBox::Warning);
        return;
    }
    presentDocument(services(), this, printTitle, QStringLiteral("invoice"), written);
    // The electronic invoice is written beside the document before its PDF copy is made, so
    // that the copy can carry it; what keeps it from being written is told in the status
    // line, so that a print is never held up by it.
    const QFileInfo document(written);
    // Only the last suffix is replaced, so "Invoice 1042.odt" would get "Invoice 1042.xml" beside
    // it.
    const QString xml
        = document.dir().filePath(document.completeBaseName() + QStringLiteral(".xml"));
    const QString failure = oneLine(writeEInvoiceTo(xml, input, m_printedAmounts));
    services().showStatus(failure.isEmpty()
                              ? QStringLiteral("The e-invoice was written to %1; the PDF copy "
                                               "will carry it.")
                                    .arg(QDir::toNativeSeparators(xml))
                              : QStringLiteral("No e-invoice was written: ") + failure);
    // PDF/A-3 is the archive format that allows files of other kinds to be attached, which the
    // embedded XML needs. The callback holds copies of the path and the failure text, so it does
    // not depend on this method still running.
    m_pdfCopy->make({ written, QStringLiteral("invoice"), office::PdfConversion::Kind::PdfA3,
                      [xml, failure](const QString &pdf) {
                          return embedInCopy(pdf, xml, failure);
                      } });
}

// Returns an empty text on success and otherwise the reason. Both the Print and the E-Invoice
// button come through here, each with its own path and amounts.
QString frmInvoice::writeEInvoiceTo(const QString &path, const InvoicePrintInput &input,
                                    const InvoiceAmounts &amounts)
{
    // Declared outside the lambda, which fills it; it is used only if that work went through.
    EInvoiceExtras extras;
    const QString failure = attempt([&] {
        const std::unique_ptr<data::Recordset> invoice = currentInvoiceRow();
        const QVariant customerNo = invoice->value(QStringLiteral("CustomerAutoLineNo"));
        // The period as the boxes hold it, kept for the next time the invoice is shown.
        const ServicePeriod period { shownDateIn(m_periodFrom), shownDateIn(m_periodTo) };
        // Stored under the trimmed number, the key by which showInvoiceRow looks the period up.
        // This happens before the e-invoice is checked, so the dates are kept even if the
        // e-invoice is then refused.
        keepServicePeriod(*m_database, input.number.trimmed(), period);
        extras = readEInvoiceExtras(*m_database, input, customerNo);
    });
    if (!failure.isEmpty()) {
        return failure;
    }
    return writeEInvoice(eInvoiceOf(input, amounts, extras), path);
}

void frmInvoice::onBtnEInvoiceClick()
{
    skip([this] { m_lines.commitLine(); });
    if (m_newRecordPending) {
        services().messageBox(this, eInvoiceTitle,
                              QStringLiteral("The new invoice is not saved yet: choose its "
                                             "customer first."),
                              QMessageBox::Information);
        return;
    }
    const InvoicePrintInput input = printInput();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    // Creates the folder with its parents if need be; a folder that exists already is no error.
    QDir().mkpath(folder);
    // The number is part of the name: invoice 1042 gives "Invoice 1042.xml", and a second run for
    // the same invoice uses the same path.
    const QString path
        = QDir(folder).filePath(QStringLiteral("Invoice %1.xml").arg(input.number.trimmed()));
    // Nothing is printed here, so the amounts are computed from the input alone.
    const QString failure = writeEInvoiceTo(path, input, computeAmounts(input));
    if (!failure.isEmpty()) {
        services().messageBox(this, eInvoiceTitle,
                              QStringLiteral("No e-invoice was written. Mend these first:\n\n")
                                  + failure,
                              QMessageBox::Information);
        // A missing or unfinished first date can be mended in this window, so the cursor is put
        // there; for other refusals the focus is left as it is.
        if (!data::dateFromShownText(m_periodFrom->displayText()).isValid()) {
            m_periodFrom->setFocus();
        }
        return;
    }
    services().showStatus(
        QStringLiteral("The e-invoice was written to %1.").arg(QDir::toNativeSeparators(path)));
    services().messageBox(this, eInvoiceTitle,
                          QStringLiteral("The e-invoice was written to\n%1\n\nIt passes the "
                                         "EN 16931 checks this program makes. This file stands "
                                         "alone; each print of the invoice embeds its e-invoice "
                                         "in the PDF copy as well.")
                              .arg(QDir::toNativeSeparators(path)),
                          QMessageBox::Information);
}

LanguageRow frmInvoice::FindInvoiceText(const QString &language)
{
    // The labels of the invoice's language, else the English ones, compared as stored.
    LanguageRow found;
    skip([&] {
        data::Recordset &texts = *m_invoiceTexts;
        // Returns true with m_invoiceTexts standing on the matching row, and the copy below reads
        // that row. The search for ENG starts only when the first search found nothing.
        const auto rowWhere = [&](const std::function<bool(const QString &)> &matches) {
            for (texts.MoveFirst(); !texts.atEOF(); texts.MoveNext()) {
                if (matches(texts.value(QStringLiteral("Language")).toString())) {
                    return true;
                }
            }
            return false;
        };
        if (rowWhere([&](const QString &stored) { return stored.trimmed() == language; })
            || rowWhere([](const QString &stored) { return stored == QLatin1String("ENG"); })) {
            // The values are copied out by column name, so the returned row does not change when
            // m_invoiceTexts is moved by the next search.
            QHash<QString, QVariant> values;
            for (int field = 0; field < texts.FieldCount(); ++field) {
                values.insert(texts.fieldInfo(field).name, texts.value(field));
            }
            found = LanguageRow(values);
        }
    });
    return found;
}

LanguageRow frmInvoice::FindDueDateText(const QString &language)
{
    LanguageRow found;
    skip([&] {
        data::Recordset &texts = *m_dueDateTexts;
        // The whole table is searched for the wanted language before ENG gets its turn, so an ENG
        // row standing earlier in the table does not win. The return inside leaves the lambda and
        // both loops.
        for (const QString &wanted : { language, QStringLiteral("ENG") }) {
            for (texts.MoveFirst(); !texts.atEOF(); texts.MoveNext()) {
                if (texts.value(QStringLiteral("Language")).toString().trimmed() == wanted) {
                    found = LanguageRow({ { QStringLiteral("DueDateText"),
                                            texts.value(QStringLiteral("DueDateText")) } });
                    return;
                }
            }
        }
    });
    return found;
}

InvoicePrintInput frmInvoice::printInput()
{
    InvoicePrintInput input;
    // Each part of the input is read in its own skip, so a missing company record still leaves the
    // invoice, its texts and its lines to print. Within this part, a column that throws leaves
    // those after it empty.
    skip([&] {
        const data::Recordset &user = m_rsMyRecord.recordset();
        InvoiceCompany &company = input.company;
        const auto column = [&](const char *name) {
            return user.value(QString::fromLatin1(name));
        };
        company.name = column("CompanyName");
        company.address1 = column("CompanyAddress1");
        company.address2 = column("CompanyAddress2");
        company.zip = column("CompanyZip");
        company.town = column("CompanyTown");
        company.country = column("CompanyCountry");
        company.currency = column("CompanyCurrency");
        company.vat = column("CompanyVAT");
        company.bankAccount = column("CompanyBankAcount");
        company.logo = column("CompanyLogo").toByteArray();
    });
    QString language;
    // Language, terms and payment days come from the saved row, while the values further down come
    // from the boxes. A change to these three is therefore printed only after it has been saved.
    skip([&] {
        const std::unique_ptr<data::Recordset> invoice = currentInvoiceRow();
        language = invoice->value(QStringLiteral("Language")).toString().trimmed();
        input.payment = invoice->value(QStringLiteral("Payment"));
        input.paymentDays = invoice->value(QStringLiteral("PaymentDays"));
    });
    // Has to follow the read above, which supplies the language. If that read failed the language
    // is empty, and the searches fall back to ENG unless a row with a blank language exists.
    input.dueDateText = FindDueDateText(language);
    input.invoiceText = FindInvoiceText(language);
    input.customer = m_cmbCustomer->currentText();
    input.number = m_Text1[6]->text();
    input.date = m_Mask1->displayText();
    // Boxes 0 and 1 are the two address lines the print input has room for; box 2, the third line,
    // is not passed on.
    input.deliveryAddress1 = m_Text1[0]->text();
    input.deliveryAddress2 = m_Text1[1]->text();
    input.deliveryZip = m_Text1[3]->text();
    input.deliveryTown = m_Text1[4]->text();
    input.deliveryCountry = m_Text1[5]->text();
    input.vat = m_Check1->isChecked();
    skip([&] {
        const data::Recordset &lines = m_rsInvoiceLine.recordset();
        // The positions are looked up once, before the loop. The rows are then read by number
        // through a const reference, without stepping the record that the grid shares.
        const int id = lines.fieldPosition(QStringLiteral("Item ID"));
        const int text = lines.fieldPosition(QStringLiteral("Item Text"));
        const int price = lines.fieldPosition(QStringLiteral("Item Price"));
        const int quantity = lines.fieldPosition(QStringLiteral("Quantity"));
        for (int row = 0; row < lines.rowCount(); ++row) {
            input.lines.append({ lines.valueAt(row, id), lines.valueAt(row, text),
                                 lines.valueAt(row, price), lines.valueAt(row, quantity) });
        }
    });
    return input;
}

QByteArray frmInvoice::paymentCode(const InvoicePrintInput &input)
{
    // The code carries the amount the giro form asks for: the total, or the sum without VAT.
    EpcPayment payment;
    payment.payeeName = input.company.name.toString();
    payment.account = input.company.bankAccount.toString();
    payment.currency = input.company.currency.toString();
    // Widened to 64 bits before multiplying: a total of 1312 gives 131200 cents, but from
    // 21,474,837 upwards the cents would no longer fit a 32-bit int.
    payment.amountCents = qint64(computeAmounts(input).invoiceSum) * 100;
    payment.remittance = input.number.trimmed();
    const std::optional<QByteArray> codeData = epcPaymentData(payment);
    // When no payment data can be made from these values, the result is empty, which the print
    // takes as no code.
    return codeData ? qrCodePng(*codeData) : QByteArray();
}

// --- Focus and keys ------------------------------------------------------------------------

bool frmInvoice::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // Opening the customer list or a menu is no leaving of the box.
        if (reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason) {
            if (watched == m_cmbCustomer) {
                // Called for each real leaving of the box; customerBoxLeft itself decides whether
                // there is a new invoice to save.
                customerBoxLeft();
            } else if (watched == m_Mask1 && m_newRecordPending
                       && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)) {
                // By the tab order the focus would go to a neighbour such as the service period.
                // The change of focus is still under way during this event, so the customer box
                // gets it on the next turn of the event loop. With the box as context object, the
                // call is dropped if the box is gone by then.
                QTimer::singleShot(0, m_cmbCustomer, [this] { m_cmbCustomer->setFocus(); });
            }
        }
    } else if (watched == m_Grid1 && event->type() == QEvent::KeyPress
               && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        // Keys typed in an open cell editor go to the editor, not here.
        deleteSelectedLines();
        // Ends the event here, so the grid does not handle the same key press as well.
        return true;
    }
    // Focus events are passed on after the work above, so the boxes still do their own handling of
    // losing the focus.
    return ChildWindow::eventFilter(watched, event);
}
