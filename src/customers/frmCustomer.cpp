#include "customers/frmCustomer.h"

#include "app/BoundControls.h"
#include "app/ErrorBox.h"
#include "app/ExtraFieldBox.h"
#include "app/FormRows.h"
#include "app/NewRecordOnLeavingKey.h"
#include "app/OwnData.h"
#include "app/RecordWalk.h"
#include "app/Services.h"
#include "app/Skip.h"
#include "app/Twips.h"
#include "app/WebAddress.h"
#include "app/frmEmail.h"
#include "customers/CustomerReferences.h"
#include "customers/ListedRecords.h"
#include "data/EngineError.h"
#include "data/ExtraFields.h"
#include "data/RecordSave.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

namespace {

const QString newRecordTitle = QStringLiteral("New Record");
const QString saveTitle = QStringLiteral("Customers");

ChildWindow::Settings customerSettings()
{
    return ChildWindow::Settings::form(QStringLiteral("frmCustomer"), QStringLiteral("Customers"),
                                       twipsSize(10800, 8520))
        .inCorner()
        .maximisedWhenShown()
        .onBlue();
}

// The texts of one column, first row to last; the walk stops at the first failure and keeps
// what it read so far.
QStringList columnTexts(data::Recordset &rows, const QString &column)
{
    QStringList texts;
    forEachRecord(
        rows, [&](const RecordRow &row) { texts.append(row.value(column).toString()); },
        OnFailure::Stop);
    return texts;
}

// Refills a pick list and keeps the text it shows (a bound combo box shows its record's value).
void setPickList(QComboBox *combo, const QStringList &texts)
{
    const QString shown = combo->currentText();
    combo->clear();
    combo->addItems(texts);
    combo->setCurrentIndex(-1);
    if (combo->isEditable()) {
        combo->setEditText(shown);
    }
}

QComboBox *newPickBox(const QString &name)
{
    auto *combo = new QComboBox;
    combo->setObjectName(name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    return combo;
}

} // namespace

frmCustomer::frmCustomer(Services &services, QWidget *parent)
    : ChildWindow(services, customerSettings(), parent)
{
    createControls();
}

frmCustomer::~frmCustomer() = default;

QLineEdit *frmCustomer::Text1(int index) const
{
    return index >= 0 && index < m_Text1.size() ? m_Text1[index] : nullptr;
}

bool frmCustomer::NewRecordPending() const
{
    return m_customers->NewRecordPending();
}

void frmCustomer::createControls()
{
    m_List1 = new QListWidget(this);
    m_List1->setObjectName(QStringLiteral("List1"));
    m_List1->setGeometry(twipsRect(120, 120, 3000, 8280));
    m_List1->setSortingEnabled(true);
    m_List1->setUniformItemSizes(true);
    QPalette green = m_List1->palette();
    green.setColor(QPalette::Base, QColor(192, 255, 192));
    m_List1->setPalette(green);

    QWidget *projectFrame
        = newCaptionedFrame(this, QStringLiteral("Frame1"), QString(), 3240, 120, 7440, 720);
    FormRows project(projectFrame, { .top = 240 });
    m_cmbProject = new QComboBox;
    m_cmbProject->setObjectName(QStringLiteral("cmbProject"));
    QFont bold = m_cmbProject->font();
    bold.setBold(true);
    m_cmbProject->setFont(bold);
    project.add(QStringLiteral("Label2"), QStringLiteral("Project:"), m_cmbProject, 5160);

    QWidget *fields
        = newCaptionedFrame(this, QStringLiteral("Frame2"), QString(), 3240, 960, 7440, 6600);
    createFields(fields);

    m_btnNew = newPictureButton(this, QStringLiteral("btnNew"), ButtonPicture::New,
                                QStringLiteral("New"), 8040, 7680, 1200, 720);
    m_btnDelete = newPictureButton(this, QStringLiteral("btnDelete"), ButtonPicture::Delete,
                                   QStringLiteral("Delete"), 9360, 7680, 1200, 720);
    connect(m_btnDelete, &QAbstractButton::clicked, this, &frmCustomer::onBtnDeleteClick);

    m_newCustomer = new NewRecordOnLeavingKey(Text1(0), this);
    m_customers = std::make_unique<ListedRecords>(m_List1, m_rsCustomer,
                                                  QStringLiteral("CustomerName"), m_newCustomer);
    connect(m_btnNew, &QAbstractButton::clicked, this, [this] { m_customers->startNew(); });
    m_newCustomer->saveNew = [this] {
        saveNewCustomer();
    };
    m_newCustomer->afterSave = [this] {
        afterNewCustomerSaved();
    };
    m_newCustomer->onFailure = [this](const QString &description) {
        return reportRefusedCustomer(description);
    };
    m_customers->checkBeforeLeaving = [this] {
        return clearedNameRefusal();
    };
    m_customers->onRefused = [this](const QString &description) {
        showFailure(services(), this, saveTitle, description);
        if (Text1(0)->text().trimmed().isEmpty()) {
            Text1(0)->setFocus();
        }
    };
}

QString frmCustomer::storedName()
{
    QString name;
    skip([&] {
        const data::Recordset &customers = m_rsCustomer.recordset();
        if (customers.hasCurrentRecord()) {
            name = customers.value(QStringLiteral("CustomerName")).toString().trimmed();
        }
    });
    return name;
}

QString frmCustomer::clearedNameRefusal()
{
    // A customer is found by its name in the list, on invoices and licences: a name the user
    // emptied is not written. A customer stored without one (an old file) may still be left.
    if (NewRecordPending() || !Text1(0)->text().trimmed().isEmpty() || storedName().isEmpty()) {
        return QString();
    }
    return QStringLiteral("The customer has no name. Type the customer's name into the Name box; "
                          "a customer is found by it in the list, on invoices and licences.");
}

void frmCustomer::createFields(QWidget *frame)
{
    for (int index = 0; index < 12; ++index) {
        QLineEdit *box = nullptr;
        if (index != 5) {
            box = new QLineEdit;
            box->setObjectName(QStringLiteral("Text1(%1)").arg(index));
        }
        m_Text1.append(box);
    }
    m_cmbCountry = newPickBox(QStringLiteral("cmbCountry"));
    m_cmbPayment = newPickBox(QStringLiteral("cmbPayment"));
    m_cmbLanguage = newPickBox(QStringLiteral("cmbLanguage"));
    // A code typed into the box is stored as typed, not completed to a country's name.
    m_cmbLanguage->setCompleter(nullptr);
    m_onMailList = new QCheckBox;
    m_onMailList->setObjectName(QStringLiteral("Check1(1)"));
    m_vatCalculation = new QCheckBox;
    m_vatCalculation->setObjectName(QStringLiteral("Check1(0)"));
    m_btnMail = newPictureButton(frame, QStringLiteral("btnMail"), ButtonPicture::Mail, QString(),
                                 0, 0, 480, 345);
    m_btnMail->setToolTip(QStringLiteral("Write a mail to the customer"));
    m_btnInternet = newPictureButton(frame, QStringLiteral("btnInternet"), ButtonPicture::Internet,
                                     QString(), 0, 0, 480, 345);
    m_btnInternet->setToolTip(QStringLiteral("Open the customer's web site"));
    connect(m_btnMail, &QAbstractButton::clicked, this, &frmCustomer::onBtnMailClick);
    connect(m_btnInternet, &QAbstractButton::clicked, this, &frmCustomer::onBtnInternetClick);

    // Rows top to bottom in the order of the customer's columns; the boxes are added in the
    // order the eye reads them, which makes the tab order.
    FormRows rows(frame, {});
    int label = 0;
    const auto next = [&label] {
        return QStringLiteral("Label1(%1)").arg(label++);
    };
    constexpr int full = 5160;
    rows.add(next(), QStringLiteral("Name:"), Text1(0), full);
    rows.add(next(), QStringLiteral("Address:"), Text1(1), full);
    rows.add(QString(), QString(), Text1(2), full);
    rows.add(next(), QStringLiteral("Zip Code:"), Text1(3), 1200);
    rows.add(next(), QStringLiteral("Town:"), Text1(4), full);
    rows.add(next(), QStringLiteral("Country:"), m_cmbCountry, 3000);
    rows.add(next(), QStringLiteral("Phone Prefix:"), Text1(6), 1200);
    rows.addBeside(next(), QStringLiteral("Payment:"), 1080, m_cmbPayment, 3360, 2700);
    rows.add(next(), QStringLiteral("Phone Number:"), Text1(7), 3000);
    rows.add(next(), QStringLiteral("Fax Number:"), Text1(8), 3000);
    rows.add(next(), QStringLiteral("E-mail Address:"), Text1(9), 4620);
    rows.addBeside(QString(), QString(), 0, m_btnMail, 6720, 480);
    rows.add(next(), QStringLiteral("Internet URL:"), Text1(10), 4620);
    rows.addBeside(QString(), QString(), 0, m_btnInternet, 6720, 480);
    rows.add(next(), QStringLiteral("Customer Contact:"), Text1(11), full);
    rows.add(next(), QStringLiteral("On Mail List:"), m_onMailList, 345);
    rows.add(next(), QStringLiteral("VAT Calculation:"), m_vatCalculation, 345);
    rows.add(next(), QStringLiteral("Language:"), m_cmbLanguage, 2400);
    connect(m_cmbLanguage, &QComboBox::activated, this,
            [this](int index) { reportFailures([&] { onLanguageChosen(index); }); });
    const QList<QWidget *> extras = createEInvoiceFields(rows);

    // Tab order as the rows read, the buttons beside their boxes included.
    QWidget *previous = m_cmbProject;
    const QList<QWidget *> order
        = { Text1(0),  Text1(1),      Text1(2),  Text1(3),     Text1(4),         m_cmbCountry,
            Text1(6),  m_cmbPayment,  Text1(7),  Text1(8),     Text1(9),         m_btnMail,
            Text1(10), m_btnInternet, Text1(11), m_onMailList, m_vatCalculation, m_cmbLanguage };
    for (QWidget *widget : order + extras) {
        setTabOrder(previous, widget);
        previous = widget;
    }

    const QList<QPair<int, const char *>> columns
        = { { 0, "CustomerName" },  { 1, "CustomerAdress1" }, { 2, "CustomerAdress2" },
            { 3, "CustomerZip" },   { 4, "CustomerTown" },    { 6, "CustomerPrefix" },
            { 7, "CustomerPhone" }, { 8, "CustomerFax" },     { 9, "CustomerEMail" },
            { 10, "CustomerURL" },  { 11, "CustomerContact" } };
    for (const auto &[index, column] : columns) {
        bindControl(m_rsCustomer, Text1(index), QString::fromLatin1(column));
    }
    bindControl(m_rsCustomer, m_cmbCountry, QStringLiteral("CustomerCountry"));
    bindControl(m_rsCustomer, m_cmbPayment, QStringLiteral("Payment"));
    bindControl(m_rsCustomer, m_cmbLanguage, QStringLiteral("Language"));
    bindControl(m_rsCustomer, m_onMailList, QStringLiteral("CustomerOnMailList"));
    bindControl(m_rsCustomer, m_vatCalculation, QStringLiteral("CustomerVAT"));
}

QList<QWidget *> frmCustomer::createEInvoiceFields(FormRows &rows)
{
    // What electronic invoices need of the customer beyond its record, kept as extra fields
    // under the customer's number.
    ExtraFieldBoxes extras(m_rsCustomer, QStringLiteral("AutoLine"), data::extra::customer);
    const auto extraBox = [&extras](const QString &field, const QString &toolTip) {
        auto *box = new QLineEdit;
        box->setObjectName(QStringLiteral("txt") + field);
        box->setToolTip(toolTip);
        extras.add(box, field);
        return box;
    };
    QLineEdit *buyerReference = extraBox(
        QStringLiteral("BuyerReference"),
        QStringLiteral("The reference the customer asks invoices to carry (e.g. a Leitweg-ID)"));
    rows.addBeside(QStringLiteral("lblBuyerReference"), QStringLiteral("Buyer Reference:"), 1440,
                   buyerReference, 4560, 1140);
    QLineEdit *vatId = extraBox(QStringLiteral("VatId"),
                                QStringLiteral("The customer's VAT identifier with its country's "
                                               "two letters, e.g. DE123456789"));
    rows.add(QStringLiteral("lblVatId"), QStringLiteral("VAT ID:"), vatId, 2400);
    QLineEdit *category
        = extraBox(QStringLiteral("VatCategory"),
                   QStringLiteral("Without VAT calculation: E (exempt), AE (reverse charge) or O "
                                  "(outside the scope of VAT)"));
    category->setMaxLength(2);
    rows.addBeside(QStringLiteral("lblVatCategory"), QStringLiteral("VAT Category:"), 1440,
                   category, 4560, 600);
    QLineEdit *exemption = extraBox(QStringLiteral("ExemptionText"),
                                    QStringLiteral("Why an invoice without VAT carries none, as "
                                                   "the invoice states it"));
    rows.add(QStringLiteral("lblExemptionText"), QStringLiteral("Exemption Text:"), exemption,
             5160);
    return { buyerReference, vatId, category, exemption };
}

// --- Load, activation, unload --------------------------------------------------------------

void frmCustomer::loadData()
{
    m_rsCustomer.setDatabaseName(databaseFile());
    m_rsCustomer.setRecordSource(QStringLiteral("Customer"));
    m_database = data::Database::OpenDatabase(databaseFile());
    m_licences = m_database->OpenRecordset(QStringLiteral("Licence"));
    m_projects = m_database->OpenRecordset(QStringLiteral("Projects"));
    m_countries = m_database->OpenRecordset(QStringLiteral("Country"));
    m_payments = m_database->OpenRecordset(QStringLiteral("Payment"));
}

void frmCustomer::activate()
{
    // A pending new customer keeps its empty row and the focus in the name box.
    if (NewRecordPending()) {
        return;
    }
    FillPayments();
    FillCountries();
    skip([this] { m_rsCustomer.Refresh(); });
    m_customers->FillList();
    m_customers->showFirst();
    FillProjects();
}

void frmCustomer::unloadData()
{
    // A new customer still pending as the window closes goes as leaving the name box takes it:
    // saved with its licence when it has a name, given up when it has none (or the file refuses
    // it), so the closing source never writes a half-made row.
    if (NewRecordPending()) {
        if (!Text1(0)->text().trimmed().isEmpty()) {
            m_newCustomer->keyControlLeft();
        }
        if (NewRecordPending()) {
            m_customers->cancelNew();
        }
    }
    // A name the user emptied is not written as the window closes: the stored name stays, and
    // the other boxes are written as typed.
    if (!clearedNameRefusal().isEmpty()) {
        Text1(0)->setText(storedName());
    }
    skip([this] { m_rsCustomer.Close(); });
    closeOwnData({ &m_projects, &m_licences, &m_countries, &m_payments }, m_database);
}

// --- Lists ---------------------------------------------------------------------------------

void frmCustomer::FillPayments()
{
    if (m_payments) {
        setPickList(m_cmbPayment, columnTexts(*m_payments, QStringLiteral("Payment")));
    }
}

void frmCustomer::FillCountries()
{
    if (!m_countries) {
        return;
    }
    // The language list carries the country bookmarks; the country list the same names.
    m_languageList.FillList(m_cmbLanguage, *m_countries,
                            RecordList::column(QStringLiteral("Country")),
                            RecordList::OnFailure::Stop);
    QStringList names;
    for (int index = 0; index < m_cmbLanguage->count(); ++index) {
        names.append(m_cmbLanguage->itemText(index));
    }
    setPickList(m_cmbCountry, names);
}

void frmCustomer::FillProjects()
{
    if (!m_projects) {
        return;
    }
    m_cmbProject->clear();
    m_cmbProject->addItems(columnTexts(*m_projects, QStringLiteral("ProjectID")));
    if (m_cmbProject->count() > 0) {
        m_cmbProject->setCurrentIndex(0);
    }
}

// --- New and Delete ------------------------------------------------------------------------

void frmCustomer::saveNewCustomer()
{
    // The name is stored without blanks around it; the box shows what is stored, and its bound
    // value goes into the new row with the other boxes.
    const QString name = Text1(0)->text().trimmed();
    Text1(0)->setText(name);
    // A customer is found by its name in the list, on invoices and licences: none is saved
    // without one. The new row stays pending with what the other boxes hold.
    if (name.isEmpty()) {
        throw data::EngineError(QStringLiteral(
            "The new customer has no name. Type the customer's name into the Name box, or press "
            "Escape to give the new customer up."));
    }
    data::Recordset &customers = m_rsCustomer.recordset();
    customers.setValue(QStringLiteral("CustomerName"), name);
    customers.Update();
    m_savedAutoLine = 0;
    m_savedName = name;
    // The row just inserted, read back by its own bookmark: only its AutoLine may go into the
    // licence row.
    const data::Bookmark saved = customers.LastModified();
    skip([&] {
        customers.setBookmark(saved);
        if (customers.bookmark() == saved) {
            m_savedAutoLine = customers.value(QStringLiteral("AutoLine")).toLongLong();
        }
    });
}

void frmCustomer::afterNewCustomerSaved()
{
    m_customers->showSaved(m_rsCustomer.recordset().LastModified());
    if (m_savedAutoLine > 0) {
        skip([this] { addLicence(m_savedAutoLine, m_savedName); });
    }
}

void frmCustomer::addLicence(qint64 autoLine, const QString &name)
{
    // Without a chosen project there is nothing to license the customer for.
    const QString project = m_cmbProject->currentText();
    if (project.isEmpty() || !m_licences) {
        return;
    }
    // The licence's first three columns by position: project, customer, customer name. A
    // refused row is cancelled by the scope, so no half-made licence stays behind.
    data::RecordSave licence(*m_licences, data::RecordSave::Start::AddNew);
    licence.setValue(0, project);
    licence.setValue(1, autoLine);
    licence.setValue(2, name);
    licence.commit();
}

bool frmCustomer::reportRefusedCustomer(const QString &description)
{
    // The new row stays pending with the typed name, so the user can mend it and leave the name
    // box again, or press Escape.
    showFailure(services(), this, newRecordTitle, description, QMessageBox::Critical);
    return false;
}

void frmCustomer::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && NewRecordPending()) {
        m_customers->cancelNew();
        m_List1->setFocus();
        event->accept();
        return;
    }
    ChildWindow::keyPressEvent(event);
}

void frmCustomer::onBtnDeleteClick()
{
    if (NewRecordPending()) {
        return;
    }
    const QString deleteTitle = QStringLiteral("Delete Customer");
    qint64 autoLine = 0;
    QString name;
    QString refusal;
    const QString failure = attempt([&] {
        data::Recordset &customers = m_rsCustomer.recordset();
        if (!customers.hasCurrentRecord()) {
            return;
        }
        autoLine = customers.value(QStringLiteral("AutoLine")).toLongLong();
        name = customers.value(QStringLiteral("CustomerName")).toString();
        refusal = CustomerReferences::refusalToDelete(customers.connection(), autoLine, name);
    });
    if (!failure.isEmpty() || !refusal.isEmpty()) {
        showFailure(services(), this, deleteTitle, failure.isEmpty() ? refusal : failure,
                    QMessageBox::Information);
        return;
    }
    if (autoLine == 0) {
        return;
    }
    if (services().question(this, deleteTitle,
                            QStringLiteral("Delete the customer '%1'?").arg(name),
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes) {
        return;
    }
    // Its extra fields go with it; what was typed into its boxes goes too.
    const QString deleteFailure = attempt([this] {
        m_rsCustomer.showCurrent();
        data::deleteWithExtraFields(m_rsCustomer.recordset(), data::extra::customer,
                                    QStringLiteral("AutoLine"));
    });
    if (!deleteFailure.isEmpty()) {
        showFailure(services(), this, deleteTitle, deleteFailure);
        return;
    }
    services().showStatus(QStringLiteral("The customer '%1' was deleted.").arg(name));
    m_customers->FillList();
    m_customers->showFirst();
}

// --- Pick lists ----------------------------------------------------------------------------

void frmCustomer::onLanguageChosen(int index)
{
    // The list shows country names; the customer's language is the country's short code.
    skip([&] {
        m_languageList.select(*m_countries, m_cmbLanguage, index);
        m_cmbLanguage->setEditText(m_countries->value(QStringLiteral("CountryFix")).toString());
    });
}

// --- Mail and web --------------------------------------------------------------------------

void frmCustomer::onBtnMailClick()
{
    QLineEdit *address = Text1(9);
    if (address->text().isEmpty()) {
        services().beep();
        address->setFocus();
        return;
    }
    frmEmail::open(services(), this, address->text().trimmed());
}

void frmCustomer::onBtnInternetClick()
{
    const QString typed = Text1(10)->text();
    if (typed.isEmpty()) {
        return;
    }
    const QUrl url = webAddress(typed);
    if (!services().openUrl(url)) {
        showFailure(services(), this, QStringLiteral("Internet"),
                    QStringLiteral("The web address \"%1\" could not be opened.")
                        .arg(url.toDisplayString()),
                    QMessageBox::Warning);
    }
}
