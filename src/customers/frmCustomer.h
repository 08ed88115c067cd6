#pragma once

#include "app/ChildWindow.h"
#include "customers/CustomerStore.h"
#include "data/BoundDataSource.h"

#include <memory>

class ListedRecords;
class NewRecordOnLeavingKey;
class FormRows;
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;

// The customer register: the customers listed by name on the left; on the right the project a
// new customer is licensed for, the customer's fields, and New and Delete. A new customer is
// saved when its name box is left, and then gets a licence row for the chosen project.
class frmCustomer : public ChildWindow
{
    Q_OBJECT
public:
    explicit frmCustomer(Services &services, QWidget *parent = nullptr);

    bool newRecordPending() const;

protected:
    // Made by ChildWindow::create, which alone destroys it: its controls go before its
    // members.
    ~frmCustomer() override;
    void loadData() override;
    void activate() override;
    void unloadData() override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void createControls();
    void createFields(QWidget *frame);
    QList<QWidget *> createEInvoiceFields(FormRows &rows);
    void createEInvoiceBoxes(QWidget *frame);

    void fillPaymentTerms();
    void fillCountries();
    void fillProjects();

    void deleteCustomer();
    void chooseLanguage(int index);
    void writeMail();
    void openWebSite();
    void saveNewCustomer();
    void afterNewCustomerSaved();
    void addLicence(const Customer &customer);
    bool reportRefusedCustomer(const QString &description);
    QString storedName();
    QString clearedNameRefusal();
    CustomerStore &store() const;

    // The pick lists and the licence rows, on the window's own connection, from load to unload.
    std::unique_ptr<CustomerStore> m_store;
    data::BoundDataSource m_customerRows;
    NewRecordOnLeavingKey *m_newCustomer = nullptr;
    std::unique_ptr<ListedRecords> m_listedCustomers; // the customer list and its bookmarks
    // The customer just saved by leaving the name box, read before anything else moves.
    Customer m_savedCustomer;

    QListWidget *m_customerList = nullptr; // List1
    QComboBox *m_projectBox = nullptr; // cmbProject
    QLineEdit *m_nameBox = nullptr; // Text1(0)
    QLineEdit *m_addressBox = nullptr; // Text1(1)
    QLineEdit *m_addressLine2Box = nullptr; // Text1(2)
    QLineEdit *m_zipBox = nullptr; // Text1(3)
    QLineEdit *m_townBox = nullptr; // Text1(4)
    QLineEdit *m_phonePrefixBox = nullptr; // Text1(6)
    QLineEdit *m_phoneBox = nullptr; // Text1(7)
    QLineEdit *m_faxBox = nullptr; // Text1(8)
    QLineEdit *m_mailAddressBox = nullptr; // Text1(9)
    QLineEdit *m_webAddressBox = nullptr; // Text1(10)
    QLineEdit *m_contactBox = nullptr; // Text1(11)
    QComboBox *m_countryBox = nullptr; // cmbCountry
    QComboBox *m_paymentBox = nullptr; // cmbPayment
    QComboBox *m_languageBox = nullptr; // cmbLanguage
    QCheckBox *m_onMailList = nullptr; // Check1(1)
    QCheckBox *m_vatCalculation = nullptr; // Check1(0)
    QComboBox *m_eInvoiceFormatBox = nullptr; // cmbEInvoiceFormat
    QComboBox *m_electronicAddressBox = nullptr; // cmbElectronicAddress
    QComboBox *m_addressSchemeBox = nullptr; // cmbElectronicAddressScheme
    QAbstractButton *m_mailButton = nullptr; // btnMail
    QAbstractButton *m_webSiteButton = nullptr; // btnInternet
    QAbstractButton *m_newButton = nullptr; // btnNew
    QAbstractButton *m_deleteButton = nullptr; // btnDelete
};
