#pragma once

#include "app/ChildWindow.h"
#include "app/RecordList.h"
#include "data/BoundDataSource.h"
#include "data/Database.h"
#include "data/Recordset.h"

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

    data::BoundDataSource &rsCustomer() { return m_rsCustomer; }
    bool NewRecordPending() const;

    // The text boxes of the Text1 array by index (there is no index 5).
    QLineEdit *Text1(int index) const;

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

    void FillPayments();
    void FillCountries();
    void FillProjects();

    void onBtnDeleteClick();
    void onLanguageChosen(int index);
    void onBtnMailClick();
    void onBtnInternetClick();
    void saveNewCustomer();
    void afterNewCustomerSaved();
    void addLicence(qint64 autoLine, const QString &name);
    bool reportRefusedCustomer(const QString &description);
    QString storedName();
    QString clearedNameRefusal();

    std::unique_ptr<data::Database> m_database;
    std::unique_ptr<data::Recordset> m_licences;
    std::unique_ptr<data::Recordset> m_projects;
    std::unique_ptr<data::Recordset> m_countries;
    std::unique_ptr<data::Recordset> m_payments;
    data::BoundDataSource m_rsCustomer;
    RecordList m_languageList; // CountryBookmarks
    NewRecordOnLeavingKey *m_newCustomer = nullptr;
    std::unique_ptr<ListedRecords> m_customers; // List1 and its RecordBookmarks
    // The customer just saved by leaving the name box, read before anything else moves.
    qint64 m_savedAutoLine = 0;
    QString m_savedName;

    QListWidget *m_List1 = nullptr;
    QComboBox *m_cmbProject = nullptr;
    QList<QLineEdit *> m_Text1; // index 5 is unused and null
    QComboBox *m_cmbCountry = nullptr;
    QComboBox *m_cmbPayment = nullptr;
    QComboBox *m_cmbLanguage = nullptr;
    QCheckBox *m_onMailList = nullptr; // Check1(1)
    QCheckBox *m_vatCalculation = nullptr; // Check1(0)
    QAbstractButton *m_btnMail = nullptr;
    QAbstractButton *m_btnInternet = nullptr;
    QAbstractButton *m_btnNew = nullptr;
    QAbstractButton *m_btnDelete = nullptr;
};
