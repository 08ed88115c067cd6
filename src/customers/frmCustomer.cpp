#include "customers/frmCustomer.h"

#include "app/BoundControls.h"
#include "app/EInvoiceFormat.h"
#include "app/ErrorBox.h"
#include "app/ExtraFieldBox.h"
#include "app/FormRows.h"
#include "app/NewRecordOnLeavingKey.h"
#include "app/OfferingComboBox.h"
#include "app/Placed.h"
#include "app/Services.h"
#include "app/Skip.h"
#include "app/Twips.h"
#include "app/WebAddress.h"
#include "app/frmEmail.h"
#include "customers/ListedRecords.h"
#include "data/EngineError.h"
#include "data/ExtraFields.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

namespace {

ChildWindow::Settings customerSettings()
{
    return ChildWindow::Settings::form(QStringLiteral("frmCustomer"), frmCustomer::tr("Customers"),
                                       twipsSize(10800, 8520))
        .inCorner()
        .maximisedWhenShown()
        .onBlue();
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

// A box of the customer's fields, by its place in the window's row of boxes.
QLineEdit *newFieldBox(int index)
{
    auto *box = new QLineEdit;
    box->setObjectName(QStringLiteral("Text1(%1)").arg(index));
    return box;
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

bool frmCustomer::newRecordPending() const
{
    return m_listedCustomers->newRecordPending();
}

CustomerStore &frmCustomer::store() const
{
    if (!m_store) {
        throw data::EngineError(tr("The customer register is not open."));
    }
    return *m_store;
}

void frmCustomer::createControls()
{
    m_customerList
        = placed(new QListWidget(this), QStringLiteral("List1"), twipsRect(120, 120, 3000, 8280));
    m_customerList->setSortingEnabled(true);
    m_customerList->setUniformItemSizes(true);
    QPalette green = m_customerList->palette();
    green.setColor(QPalette::Base, QColor(192, 255, 192));
    m_customerList->setPalette(green);

    QWidget *projectFrame
        = newCaptionedFrame(this, QStringLiteral("Frame1"), QString(), 3240, 120, 7440, 720);
    FormRows project(projectFrame, { .top = 240 });
    m_projectBox = new QComboBox;
    m_projectBox->setObjectName(QStringLiteral("cmbProject"));
    QFont bold = m_projectBox->font();
    bold.setBold(true);
    m_projectBox->setFont(bold);
    project.add(QStringLiteral("Label2"), tr("Project:"), m_projectBox, 5160);

    QWidget *fields
        = newCaptionedFrame(this, QStringLiteral("Frame2"), QString(), 3240, 960, 7440, 6600);
    createFields(fields);

    m_newButton = newPictureButton(this, QStringLiteral("btnNew"), ButtonPicture::New, tr("New"),
                                   8040, 7680, 1200, 720);
    m_deleteButton = newPictureButton(this, QStringLiteral("btnDelete"), ButtonPicture::Delete,
                                      tr("Delete"), 9360, 7680, 1200, 720);
    connect(m_deleteButton, &QAbstractButton::clicked, this, &frmCustomer::deleteCustomer);

    m_newCustomer = new NewRecordOnLeavingKey(m_nameBox, this);
    m_listedCustomers = std::make_unique<ListedRecords>(
        m_customerList, m_customerRows, QStringLiteral("CustomerName"), m_newCustomer);
    connect(m_newButton, &QAbstractButton::clicked, this,
            [this] { m_listedCustomers->startNew(); });
    m_newCustomer->saveNew = [this] {
        saveNewCustomer();
    };
    m_newCustomer->afterSave = [this] {
        afterNewCustomerSaved();
    };
    m_newCustomer->onFailure = [this](const QString &description) {
        return reportRefusedCustomer(description);
    };
    m_listedCustomers->checkBeforeLeaving = [this] {
        return clearedNameRefusal();
    };
    m_listedCustomers->onRefused = [this](const QString &description) {
        showFailure(services(), this, tr("Customers"), description);
        if (m_nameBox->text().trimmed().isEmpty()) {
            m_nameBox->setFocus();
        }
    };
}

QString frmCustomer::storedName()
{
    QString name;
    skip([&] {
        const data::Recordset &customers = m_customerRows.recordset();
        if (customers.hasCurrentRecord()) {
            name = CustomerStore::currentCustomer(customers).name.trimmed();
        }
    });
    return name;
}

QString frmCustomer::clearedNameRefusal()
{
    // A customer is found by its name in the list, on invoices and licences: a name the user
    // emptied is not written. A customer stored without one (an old file) may still be left.
    if (newRecordPending() || !m_nameBox->text().trimmed().isEmpty() || storedName().isEmpty()) {
        return QString();
    }
    return tr("The customer has no name. Type the customer's name into the Name box; "
              "a customer is found by it in the list, on invoices and licences.");
}

void frmCustomer::createFields(QWidget *frame)
{
    // The boxes keep the names of their places in a row of twelve (there is no sixth).
    m_nameBox = newFieldBox(0);
    m_addressBox = newFieldBox(1);
    m_addressLine2Box = newFieldBox(2);
    m_zipBox = newFieldBox(3);
    m_townBox = newFieldBox(4);
    m_phonePrefixBox = newFieldBox(6);
    m_phoneBox = newFieldBox(7);
    m_faxBox = newFieldBox(8);
    m_mailAddressBox = newFieldBox(9);
    m_webAddressBox = newFieldBox(10);
    m_contactBox = newFieldBox(11);
    m_countryBox = newPickBox(QStringLiteral("cmbCountry"));
    m_paymentBox = newPickBox(QStringLiteral("cmbPayment"));
    m_languageBox = newPickBox(QStringLiteral("cmbLanguage"));
    // A code typed into the box is stored as typed, not completed to a country's name.
    m_languageBox->setCompleter(nullptr);
    m_onMailList = new QCheckBox;
    m_onMailList->setObjectName(QStringLiteral("Check1(1)"));
    m_vatCalculation = new QCheckBox;
    m_vatCalculation->setObjectName(QStringLiteral("Check1(0)"));
    createEInvoiceBoxes(frame);
    m_mailButton = newPictureButton(frame, QStringLiteral("btnMail"), ButtonPicture::Mail,
                                    QString(), 0, 0, 480, 345);
    m_mailButton->setToolTip(tr("Write a mail to the customer"));
    m_webSiteButton = newPictureButton(frame, QStringLiteral("btnInternet"),
                                       ButtonPicture::Internet, QString(), 0, 0, 480, 345);
    m_webSiteButton->setToolTip(tr("Open the customer's web site"));
    connect(m_mailButton, &QAbstractButton::clicked, this, &frmCustomer::writeMail);
    connect(m_webSiteButton, &QAbstractButton::clicked, this, &frmCustomer::openWebSite);

    // Rows top to bottom in the order of the customer's columns; the boxes are added in the
    // order the eye reads them, which makes the tab order.
    FormRows rows(frame, {});
    int label = 0;
    const auto next = [&label] {
        return QStringLiteral("Label1(%1)").arg(label++);
    };
    constexpr int full = 5160;
    rows.add(next(), tr("Name:"), m_nameBox, full);
    rows.add(next(), tr("Address:"), m_addressBox, full);
    rows.add(QString(), QString(), m_addressLine2Box, full);
    rows.add(next(), tr("Zip Code:"), m_zipBox, 1200);
    rows.add(next(), tr("Town:"), m_townBox, full);
    rows.add(next(), tr("Country:"), m_countryBox, 3000);
    rows.add(next(), tr("Phone Prefix:"), m_phonePrefixBox, 1200);
    rows.addBeside(next(), tr("Payment:"), 1080, m_paymentBox, 3360, 2700);
    rows.add(next(), tr("Phone Number:"), m_phoneBox, 3000);
    rows.add(next(), tr("Fax Number:"), m_faxBox, 3000);
    rows.add(next(), tr("E-mail Address:"), m_mailAddressBox, 4620);
    rows.addBeside(QString(), QString(), 0, m_mailButton, 6720, 480);
    rows.add(next(), tr("Internet URL:"), m_webAddressBox, 4620);
    rows.addBeside(QString(), QString(), 0, m_webSiteButton, 6720, 480);
    rows.add(next(), tr("Customer Contact:"), m_contactBox, full);
    rows.add(next(), tr("On Mail List:"), m_onMailList, 345);
    rows.addBeside(QStringLiteral("lblElectronicAddress"), tr("Electronic Address:"), 1560,
                   m_electronicAddressBox, 2640, 1980);
    rows.addBeside(QString(), QString(), 0, m_addressSchemeBox, 6300, 900);
    rows.add(next(), tr("VAT Calculation:"), m_vatCalculation, 345);
    rows.addBeside(QStringLiteral("lblEInvoiceFormat"), tr("E-Invoice:"), 1560, m_eInvoiceFormatBox,
                   2640, 2940);
    rows.add(next(), tr("Language:"), m_languageBox, 2400);
    connect(m_languageBox, &QComboBox::activated, this, &frmCustomer::chooseLanguage);
    const QList<QWidget *> extras = createEInvoiceFields(rows);

    // Tab order as the rows read, the buttons beside their boxes included.
    QWidget *previous = m_projectBox;
    const QList<QWidget *> order = { m_nameBox,
                                     m_addressBox,
                                     m_addressLine2Box,
                                     m_zipBox,
                                     m_townBox,
                                     m_countryBox,
                                     m_phonePrefixBox,
                                     m_paymentBox,
                                     m_phoneBox,
                                     m_faxBox,
                                     m_mailAddressBox,
                                     m_mailButton,
                                     m_webAddressBox,
                                     m_webSiteButton,
                                     m_contactBox,
                                     m_onMailList,
                                     m_electronicAddressBox,
                                     m_addressSchemeBox,
                                     m_vatCalculation,
                                     m_eInvoiceFormatBox,
                                     m_languageBox };
    for (QWidget *widget : order + extras) {
        setTabOrder(previous, widget);
        previous = widget;
    }

    const QList<QPair<QLineEdit *, const char *>> columns
        = { { m_nameBox, "CustomerName" },
            { m_addressBox, "CustomerAdress1" },
            { m_addressLine2Box, "CustomerAdress2" },
            { m_zipBox, "CustomerZip" },
            { m_townBox, "CustomerTown" },
            { m_phonePrefixBox, "CustomerPrefix" },
            { m_phoneBox, "CustomerPhone" },
            { m_faxBox, "CustomerFax" },
            { m_mailAddressBox, "CustomerEMail" },
            { m_webAddressBox, "CustomerURL" },
            { m_contactBox, "CustomerContact" } };
    for (const auto &[box, column] : columns) {
        bindControl(m_customerRows, box, QString::fromLatin1(column));
    }
    bindControl(m_customerRows, m_countryBox, QStringLiteral("CustomerCountry"));
    bindControl(m_customerRows, m_paymentBox, QStringLiteral("Payment"));
    bindControl(m_customerRows, m_languageBox, QStringLiteral("Language"));
    bindControl(m_customerRows, m_onMailList, QStringLiteral("CustomerOnMailList"));
    bindControl(m_customerRows, m_vatCalculation, QStringLiteral("CustomerVAT"));
    bindCode(m_customerRows, m_eInvoiceFormatBox, QStringLiteral("EInvoiceFormat"));
    bindControl(m_customerRows, m_electronicAddressBox, QStringLiteral("ElectronicAddress"));
    bindCode(m_customerRows, m_addressSchemeBox, QStringLiteral("ElectronicAddressScheme"));
}

void frmCustomer::createEInvoiceBoxes(QWidget *frame)
{
    // Which e-invoice the customer takes, and where it receives it: a Peppol endpoint or, for
    // XRechnung, an e-mail address, each with the scheme of its identifier.
    m_eInvoiceFormatBox = new QComboBox(frame);
    m_eInvoiceFormatBox->setObjectName(QStringLiteral("cmbEInvoiceFormat"));
    for (const EInvoiceFormat &format : eInvoiceFormats()) {
        m_eInvoiceFormatBox->addItem(eInvoiceFormatName(format), eInvoiceFormatCode(format));
    }
    m_eInvoiceFormatBox->setToolTip(
        tr("The e-invoice the customer takes: EN 16931 inside the PDF, or XRechnung "
           "or Peppol BIS Billing as the XML file alone"));
    // The customer's e-mail address and VAT identifier are offered, as they often serve.
    m_electronicAddressBox = new OfferingComboBox(
        [this] {
            const auto *vatId = findChild<QLineEdit *>(QStringLiteral("txtVatId"));
            return QStringList { m_mailAddressBox->text(), vatId ? vatId->text() : QString() };
        },
        frame);
    m_electronicAddressBox->setObjectName(QStringLiteral("cmbElectronicAddress"));
    m_electronicAddressBox->setToolTip(
        tr("Where the customer receives e-invoices: its Peppol endpoint (e.g. its "
           "CVR number, GLN or VAT ID), or for XRechnung an e-mail address"));
    m_addressSchemeBox = new QComboBox(frame);
    m_addressSchemeBox->setObjectName(QStringLiteral("cmbElectronicAddressScheme"));
    m_addressSchemeBox->addItem(QString(), QString());
    for (const IdentifierScheme &scheme : electronicAddressSchemes()) {
        const QString code = QString::fromLatin1(scheme.code);
        m_addressSchemeBox->addItem(
            *scheme.name ? code + QStringLiteral(" ")
                    + QCoreApplication::translate("IdentifierScheme", scheme.name)
                         : code,
            code);
    }
    m_addressSchemeBox->view()->setMinimumWidth(twipsToPixels(4200));
    m_addressSchemeBox->setToolTip(
        tr("The scheme of the electronic address: 0184 a Danish CVR number, 0088 a "
           "GLN, 9930 a German VAT ID, EM an e-mail address (XRechnung only)"));
}

QList<QWidget *> frmCustomer::createEInvoiceFields(FormRows &rows)
{
    // What electronic invoices need of the customer beyond its record, kept as extra fields
    // under the customer's number.
    ExtraFieldBoxes extras(m_customerRows, QStringLiteral("AutoLine"), data::extra::customer);
    const auto extraBox = [&extras](const QString &field, const QString &toolTip) {
        auto *box = new QLineEdit;
        box->setObjectName(QStringLiteral("txt") + field);
        box->setToolTip(toolTip);
        extras.add(box, field);
        return box;
    };
    QLineEdit *buyerReference
        = extraBox(QStringLiteral("BuyerReference"),
                   tr("The reference the customer asks invoices to carry (e.g. a Leitweg-ID)"));
    rows.addBeside(QStringLiteral("lblBuyerReference"), tr("Buyer Reference:"), 1440,
                   buyerReference, 4560, 1140);
    QLineEdit *vatId = extraBox(QStringLiteral("VatId"),
                                tr("The customer's VAT identifier with its country's "
                                   "two letters, e.g. DE123456789"));
    rows.add(QStringLiteral("lblVatId"), tr("VAT ID:"), vatId, 2400);
    QLineEdit *category
        = extraBox(QStringLiteral("VatCategory"),
                   tr("Without VAT calculation: E (exempt), AE (reverse charge) or O "
                      "(outside the scope of VAT)"));
    category->setMaxLength(2);
    rows.addBeside(QStringLiteral("lblVatCategory"), tr("VAT Category:"), 1440, category, 4560,
                   600);
    QLineEdit *exemption = extraBox(QStringLiteral("ExemptionText"),
                                    tr("Why an invoice without VAT carries none, as "
                                       "the invoice states it"));
    rows.add(QStringLiteral("lblExemptionText"), tr("Exemption Text:"), exemption, 5160);
    return { buyerReference, vatId, category, exemption };
}

// --- Load, activation, unload --------------------------------------------------------------

void frmCustomer::loadData()
{
    m_customerRows.setDatabaseName(databaseFile());
    m_customerRows.setRecordSource(CustomerStore::allCustomers());
    m_store = std::make_unique<CustomerStore>(databaseFile());
}

void frmCustomer::activate()
{
    // A pending new customer keeps its empty row and the focus in the name box.
    if (newRecordPending()) {
        return;
    }
    fillPaymentTerms();
    fillCountries();
    skip([this] { m_customerRows.Refresh(); });
    m_listedCustomers->fillList();
    m_listedCustomers->showFirst();
    fillProjects();
}

void frmCustomer::unloadData()
{
    // A new customer still pending as the window closes goes as leaving the name box takes it:
    // saved with its licence when it has a name, given up when it has none (or the file refuses
    // it), so the closing source never writes a half-made row.
    if (newRecordPending()) {
        if (!m_nameBox->text().trimmed().isEmpty()) {
            m_newCustomer->keyControlLeft();
        }
        if (newRecordPending()) {
            m_listedCustomers->cancelNew();
        }
    }
    // A name the user emptied is not written as the window closes: the stored name stays, and
    // the other boxes are written as typed.
    if (!clearedNameRefusal().isEmpty()) {
        m_nameBox->setText(storedName());
    }
    skip([this] { m_customerRows.Close(); });
    if (m_store) {
        skip([this] { m_store->close(); });
        m_store.reset();
    }
}

// --- Lists ---------------------------------------------------------------------------------

void frmCustomer::fillPaymentTerms()
{
    if (m_store) {
        setPickList(m_paymentBox, m_store->paymentTerms());
    }
}

void frmCustomer::fillCountries()
{
    if (!m_store) {
        return;
    }
    // Both lists offer the countries by name, in the table's order: the language list's entry
    // at an index is the country at that index.
    QStringList names;
    for (const Country &country : m_store->countries()) {
        names.append(country.name);
    }
    setPickList(m_languageBox, names);
    setPickList(m_countryBox, names);
}

void frmCustomer::fillProjects()
{
    if (!m_store) {
        return;
    }
    m_projectBox->clear();
    m_projectBox->addItems(m_store->projects());
    if (m_projectBox->count() > 0) {
        m_projectBox->setCurrentIndex(0);
    }
}

// --- New and Delete ------------------------------------------------------------------------

void frmCustomer::saveNewCustomer()
{
    // The name is stored without blanks around it; the box shows what is stored, and its bound
    // value goes into the new row with the other boxes.
    const QString name = m_nameBox->text().trimmed();
    m_nameBox->setText(name);
    // A customer is found by its name in the list, on invoices and licences: none is saved
    // without one. The new row stays pending with what the other boxes hold.
    if (name.isEmpty()) {
        throw data::EngineError(
            tr("The new customer has no name. Type the customer's name into the Name box, or press "
               "Escape to give the new customer up."));
    }
    data::Recordset &customers = m_customerRows.recordset();
    customers.setValue(QStringLiteral("CustomerName"), name);
    customers.Update();
    m_savedCustomer = { 0, name };
    // The row just inserted, read back by its own bookmark: only its number may go into the
    // licence row.
    const data::Bookmark saved = customers.LastModified();
    skip([&] {
        customers.setBookmark(saved);
        if (customers.bookmark() == saved) {
            m_savedCustomer.number = CustomerStore::currentCustomer(customers).number;
        }
    });
}

void frmCustomer::afterNewCustomerSaved()
{
    m_listedCustomers->showSaved(m_customerRows.recordset().LastModified());
    if (m_savedCustomer.number > 0) {
        skip([this] { addLicence(m_savedCustomer); });
    }
}

void frmCustomer::addLicence(const Customer &customer)
{
    // Without a chosen project there is nothing to license the customer for.
    const QString project = m_projectBox->currentText();
    if (!project.isEmpty()) {
        store().addLicence(project, customer);
    }
}

bool frmCustomer::reportRefusedCustomer(const QString &description)
{
    // The new row stays pending with the typed name, so the user can mend it and leave the name
    // box again, or press Escape.
    showFailure(services(), this, tr("New Record"), description, QMessageBox::Critical);
    return false;
}

void frmCustomer::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && newRecordPending()) {
        m_listedCustomers->cancelNew();
        m_customerList->setFocus();
        event->accept();
        return;
    }
    ChildWindow::keyPressEvent(event);
}

void frmCustomer::deleteCustomer()
{
    if (newRecordPending()) {
        return;
    }
    const QString deleteTitle = tr("Delete Customer");
    Customer customer;
    QString refusal;
    const QString failure = attempt([&] {
        const data::Recordset &customers = m_customerRows.recordset();
        if (!customers.hasCurrentRecord()) {
            return;
        }
        customer = CustomerStore::currentCustomer(customers);
        refusal = store().refusalToDelete(customer);
    });
    if (!failure.isEmpty() || !refusal.isEmpty()) {
        showFailure(services(), this, deleteTitle, failure.isEmpty() ? refusal : failure,
                    QMessageBox::Information);
        return;
    }
    if (customer.number == 0) {
        return;
    }
    if (services().question(this, deleteTitle, tr("Delete the customer '%1'?").arg(customer.name),
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes) {
        return;
    }
    // Its extra fields go with it; what was typed into its boxes goes too.
    const QString deleteFailure = attempt([this] {
        m_customerRows.showCurrent();
        CustomerStore::removeCurrent(m_customerRows.recordset());
    });
    if (!deleteFailure.isEmpty()) {
        showFailure(services(), this, deleteTitle, deleteFailure);
        return;
    }
    services().showStatus(tr("The customer '%1' was deleted.").arg(customer.name));
    m_listedCustomers->fillList();
    m_listedCustomers->showFirst();
}

// --- Pick lists ----------------------------------------------------------------------------

void frmCustomer::chooseLanguage(int index)
{
    // The list shows country names; the customer's language is the country's short code.
    if (m_store && index >= 0 && index < m_store->countries().size()) {
        m_languageBox->setEditText(m_store->countries()[index].shortCode);
    }
}

// --- Mail and web --------------------------------------------------------------------------

void frmCustomer::writeMail()
{
    if (m_mailAddressBox->text().isEmpty()) {
        services().beep();
        m_mailAddressBox->setFocus();
        return;
    }
    frmEmail::open(services(), this, m_mailAddressBox->text().trimmed());
}

void frmCustomer::openWebSite()
{
    const QString typed = m_webAddressBox->text();
    if (typed.isEmpty()) {
        return;
    }
    const QUrl url = webAddress(typed);
    if (!services().openUrl(url)) {
        showFailure(services(), this, tr("Internet"),
                    tr("The web address \"%1\" could not be opened.").arg(url.toDisplayString()),
                    QMessageBox::Warning);
    }
}
