#pragma once

#include "app/ChildWindow.h"
#include "app/NumberBox.h"
#include "data/BoundDataSource.h"

#include <QList>
#include <QSet>

#include <functional>
#include <memory>

class CompanyStore;
class FormRows;
class LimitedTextEdit;
class QKeyEvent;
class PictureCommands;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;

// The company settings: the business's own record in the User table on its tabs, its invoice
// language chosen from the countries, its logo, and the folder documents are written to (kept
// in the user's settings). Every box is bound to the record, which is
// written when the window closes (Close, Escape, Ctrl+W or another window chosen); a record that
// cannot be written keeps the window open if the user wants to mend it.
class frmUser : public ChildWindow
{
    Q_OBJECT
public:
    explicit frmUser(Services &services, QWidget *parent = nullptr);
    ~frmUser() override;

    data::BoundDataSource &rsUser() { return m_rsUser; }

protected:
    void loadData() override;
    void activate() override;
    void unloadData() override;
    Refusal writeBeforeLeaving() override;
    void giveUpEdits() override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // A box whose typed text is checked on closing; `problem` says what is wrong with what it
    // holds, empty when nothing is.
    struct CheckedField
    {
        QWidget *box;
        std::function<QString()> problem;
    };
    struct NumberField
    {
        QLineEdit *box;
        QString label;
        NumberRule rule;
    };

    void createControls();
    void createFirstPage(QWidget *page);
    void createSecondPage(QWidget *page);
    void createEInvoicePage(QWidget *page);
    void createInvoicesPage(QWidget *page);
    QLineEdit *checkedBox(const QString &column,
                          const std::function<QString(const QString &)> &problem);
    // Checks the box on closing once it was typed into (or, for a list, chosen from); a box
    // given in `alsoChecks` is checked with it, as an identifier is checked against its scheme.
    void checkWhenEdited(QWidget *box, std::function<QString()> problem,
                         QWidget *alsoChecks = nullptr);
    void createEInvoiceIdentifiers(FormRows &rows);
    void createEInvoiceContact(FormRows &rows);
    QComboBox *newSchemeBox(const QString &name, bool registerNumbersOnly);
    static void takeKnownScheme(QComboBox *box);
    void createLogoFrame(QWidget *page, int top);
    void chooseDocumentsFolder();
    // What is wrong with the typed documents folder, empty when nothing is.
    QString documentsFolderProblem() const;
    void keepDocumentsFolder();
    // A right-aligned box bound to a number column, checked against its rule on closing.
    QLineEdit *numberBox(const QString &column, const QString &label, const NumberRule &rule);

    void fillLanguages();
    void onLanguageChosen(int index);
    QStringList numberProblems(QLineEdit **first) const;

    std::unique_ptr<CompanyStore> m_store;
    data::BoundDataSource m_rsUser;
    std::unique_ptr<PictureCommands> m_logo; // on Image1, bound to CompanyLogo
    QList<NumberField> m_numbers;
    QList<CheckedField> m_checked;
    QSet<QWidget *> m_editedBoxes; // the checked boxes typed into since they were shown
    QList<QComboBox *> m_schemeBoxes; // each takes a known code typed in any case as its item

    QTabWidget *m_pages = nullptr; // Tab1
    QPlainTextEdit *m_signatureBox = nullptr; // txtElectronicSign
    LimitedTextEdit *m_latePaymentBox = nullptr; // txtCompanyLatePayment
    QComboBox *m_languageBox = nullptr; // cmbLanguage
    QLabel *m_logoPicture = nullptr; // Image1
    QLineEdit *m_documentsFolderBox = nullptr; // txtDocumentsFolder
};
