#pragma once

#include "app/ChildWindow.h"
#include "app/RecordList.h"
#include "data/BoundDataSource.h"
#include "data/Database.h"
#include "data/Recordset.h"
#include "invoicing/HoursDialog.h"
#include "invoicing/InvoiceLinesModel.h"
#include "invoicing/InvoicePrint.h"

#include <QList>

#include <memory>

class PdfCopy;
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTableView;

// The invoice register: the invoices in table order on the left; on the right one invoice
// with its number, date, customer, language, delivery address, payment terms and VAT setting,
// and its lines in a grid. The boxes are not bound: the window copies the current Invoice row
// into them and back. "New Invoice" takes the company record's next invoice number and raises
// it at once; the new invoice is saved with its number, date and customer when the customer
// box is left, and "Save" writes the other boxes.
class frmInvoice : public ChildWindow
{
    Q_OBJECT
public:
    explicit frmInvoice(Services &services, QWidget *parent = nullptr);

    bool newRecordPending() const { return m_newRecordPending; }
    int LineCount() const { return m_lines.LineCount(); }
    InvoiceLinesModel &lines() { return m_lines; }
    data::BoundDataSource &rsInvoice() { return m_rsInvoice; }
    data::BoundDataSource &rsInvoiceLine() { return m_rsInvoiceLine; }

    // What leaving the customer box does (the focus-out filter calls it; so may tests).
    void customerBoxLeft();
    // Adds the lines for the registered hours the request names to the shown invoice; false
    // when the request was refused (the reason was shown) and nothing was added.
    bool addHourLines(const HoursRequest &request);
    // What the hours dialog proposes when it opens.
    HoursRequest proposedHoursRequest() const;

    // The PDF copy of the last printed invoice, made in the background after each print.
    PdfCopy &pdfCopy() { return *m_pdfCopy; }
    // The amounts of the last print.
    const InvoiceAmounts &printedAmounts() const { return m_printedAmounts; }

    // The line query's source for an invoice number.
    static data::RecordSource linesOfInvoice(int invoiceNo);

protected:
    // Made by ChildWindow::create, which alone destroys it: its controls go before its
    // members.
    ~frmInvoice() override = default;
    void loadData() override;
    void activate() override;
    void unloadData() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void createInvoiceBoxes(QGroupBox *frame);
    void createDeliveryFrame(QGroupBox *frame);
    void createLinesFrame(QGroupBox *frame);
    void setTabOrder();

    void FillCustomers();
    void FillList();
    void SetLineCaptions();
    void sizeLineColumns();
    void ShowInvoice();
    void showInvoiceRow(const data::Recordset &invoice);
    std::unique_ptr<data::Recordset> currentInvoiceRow();
    int storedInvoiceNo();
    void LoadInvoiceLines();
    // The lines of the invoice in `invoice` (none shown without it).
    void loadLinesOf(const data::Recordset *invoice);
    void ClearInvoice();
    void selectFirstInvoice();

    int takeNextInvoiceNo();
    void startNewInvoice();
    void saveNewInvoice();
    void saveInvoice();
    void deleteShownInvoice();
    void abandonNewInvoice();
    void addHourLinesOrThrow(const HoursRequest &request);
    InvoiceLinesModel::NewLineValues newLineValues() const;
    data::Bookmark chosenCustomer();
    void deleteSelectedLines();

    void onList1Click(QListWidgetItem *item);
    void onCustomerChosen(int index);
    void onBtnNewInvoiceClick();
    void onBtnUpdateInvoiceClick();
    void onBtnDeleteInvoiceClick();
    void onBtnPrintClick();
    LanguageRow FindInvoiceText(const QString &language);
    LanguageRow FindDueDateText(const QString &language);
    InvoicePrintInput printInput();
    QByteArray paymentCode(const InvoicePrintInput &input);
    void onBtnEInvoiceClick();
    // Writes the electronic invoice of the shown invoice; empty on success, otherwise what
    // kept it from being written (then no file is left at path).
    QString writeEInvoiceTo(const QString &path, const InvoicePrintInput &input,
                            const InvoiceAmounts &amounts);
    void onBtnHoursClick();

    std::unique_ptr<data::Database> m_database;
    std::unique_ptr<data::Recordset> m_customers;
    std::unique_ptr<data::Recordset> m_invoiceTexts;
    std::unique_ptr<data::Recordset> m_payments;
    std::unique_ptr<data::Recordset> m_dueDateTexts;
    data::BoundDataSource m_rsInvoice;
    data::BoundDataSource m_rsInvoiceLine;
    data::BoundDataSource m_rsMyRecord;
    RecordList m_invoiceList; // RecordBookmarks
    RecordList m_customerList; // CustomerBookmarks
    InvoiceLinesModel m_lines;

    PdfCopy *m_pdfCopy = nullptr;
    InvoiceAmounts m_printedAmounts;

    bool m_newRecordPending = false;
    int m_linesRead = 0; // times the lines source was read for a shown invoice
    bool m_savingNewInvoice = false;

    QListWidget *m_List1 = nullptr;
    QGroupBox *m_Frame1 = nullptr;
    QCheckBox *m_Check1 = nullptr;
    QList<QLineEdit *> m_Text1; // Text1(0) to Text1(8)
    QLineEdit *m_Mask1 = nullptr;
    QComboBox *m_cmbCustomer = nullptr;
    QComboBox *m_cmbPayment = nullptr;
    QAbstractButton *m_btnNewInvoice = nullptr;
    QAbstractButton *m_btnUpdateInvoice = nullptr;
    QAbstractButton *m_btnDeleteInvoice = nullptr;
    QAbstractButton *m_btnHours = nullptr;
    QAbstractButton *m_btnPrint = nullptr;
    QAbstractButton *m_btnEInvoice = nullptr;
    QLineEdit *m_periodFrom = nullptr;
    QLineEdit *m_periodTo = nullptr;
    QTableView *m_Grid1 = nullptr;
};
