#pragma once

#include "app/ChildWindow.h"
#include "app/InvoiceFromHours.h"
#include "app/RecordList.h"
#include "data/BoundDataSource.h"
#include "data/Recordset.h"
#include "invoicing/EInvoiceFiles.h"
#include "invoicing/HoursDialog.h"
#include "invoicing/InvoiceLife.h"
#include "invoicing/InvoiceLinesModel.h"
#include "invoicing/InvoicePrint.h"
#include "invoicing/InvoiceStore.h"

#include <QList>

#include <functional>
#include <memory>
#include <optional>

class InvoiceListDialog;
class PdfCopy;
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class InvoiceNumberModel;
class QListView;
class QModelIndex;
class RecordGrid;

// The invoice register: the invoices in table order on the left; on the right one invoice
// with its number, date, customer, language, delivery address, payment terms and VAT setting,
// and its lines in a grid. The boxes are not bound: the window copies the current Invoice row
// into them and back through its store. "New Invoice" takes the company record's next invoice
// number and raises it at once; the new invoice is saved with its number, date and customer
// when the customer box is left, and "Save" writes the other boxes. Print and E-Invoice save
// the boxes first and then print what the file holds.
//
// Nothing typed is lost: every way of leaving the shown invoice (another invoice in the list,
// New, Print, E-Invoice, closing the window, quitting) writes its pending line and its boxes
// first. A value that cannot be written keeps the invoice shown with what was typed, and the
// box at fault is named and gets the focus.
class frmInvoice : public ChildWindow, public TakesInvoiceFromHours
{
    Q_OBJECT
public:
    explicit frmInvoice(Services &services, QWidget *parent = nullptr);

    // A new invoice for the customer with the hours as lines (see frmInvoiceFromHours.cpp).
    void startInvoiceFromHours(const InvoiceFromHoursRequest &request) override;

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
    // Makes a credit note of the lines for the shown invoice, shows and prints it; empty on
    // success, otherwise why it was refused (then nothing was recorded).
    QString creditShownInvoice(const QList<CreditLine> &lines);
    // Opens the invoice list beside the window, showing the invoices of the state (the overdue
    // list), or all; it is read anew each time.
    void openInvoiceList(std::optional<InvoiceState> state = std::nullopt);
    InvoiceListDialog *invoiceList() const { return m_invoiceList; }
    // Shows the invoice of that number, as choosing it in the list does; false when the list
    // has none of that number.
    bool showInvoiceNumbered(int invoiceNo);
    // Writes a reminder letter of that level and fee (as typed; empty for none) for the
    // invoice, hands its document over with a PDF copy (or, sent by mail, opens the mail
    // window with the PDF once it is made), and records the reminder on the invoice; empty on
    // success, otherwise why nothing was written or recorded.
    enum class ReminderSending { Document, Mail };
    QString remindInvoice(int invoiceNo, int level, const QString &fee,
                          ReminderSending sending = ReminderSending::Document);
    // Whether the shown invoice is issued, and so shown read-only.
    bool shownInvoiceLocked() const { return m_shownLocked; }

protected:
    // Made by ChildWindow::create, which alone destroys it: its controls go before its
    // members.
    ~frmInvoice() override = default;
    void loadData() override;
    void activate() override;
    void unloadData() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    Refusal writeBeforeLeaving() override;
    void giveUpEdits() override;

private:
    void createControls();
    void createInvoiceBoxes(QGroupBox *frame);
    void createDeliveryFrame(QGroupBox *frame);
    void createLinesFrame(QGroupBox *frame);
    void setTabOrder();

    void fillCustomers();
    void fillList();
    void setLineCaptions();
    void sizeLineColumns();
    InvoiceStore &store() const;
    // The invoice whose row is current in the list, as the file holds it.
    Invoice currentInvoice() const;
    // Whether an invoice of the file is current (none while the list is empty).
    bool invoiceIsShown();
    void showInvoice(const Invoice &invoice);
    void loadInvoiceLines();
    // The lines of the invoice (none shown without one).
    void loadLinesOf(const Invoice *invoice);
    void clearInvoice();
    void selectFirstInvoice();

    void startNewInvoice();
    void saveNewInvoice();
    void saveInvoice();
    void deleteShownInvoice();
    void abandonNewInvoice();
    void addHourLinesOrThrow(const HoursRequest &request);
    InvoiceLinesModel::NewLineValues newLineValues() const;
    // The customer number of the customer box's entry; throws when the box names none.
    QVariant chosenCustomerNo();
    void deleteSelectedLines();

    // Shows the invoice of the list's row as the file holds it, with its lines.
    void showEntry(int row);
    // The user chose another entry: the shown invoice is written first, and stays shown (its
    // entry chosen again) when it cannot be.
    void onInvoiceEntryChanged(const QModelIndex &current, const QModelIndex &previous);
    void onInvoiceEntryClicked(const QModelIndex &index);
    // Makes the list's row current (none for -1) without showing its invoice.
    void chooseEntryQuietly(int row);

    // What a new invoice not saved yet becomes when the shown invoice is written.
    enum class BlankNewInvoice { GiveUp, Refuse };
    // Writes the shown invoice: the line being edited, a new invoice's number, date and
    // customer, its boxes and its service period. The reason and the box at fault when a value
    // was refused; then nothing of the boxes was written.
    Refusal writeShownInvoice(BlankNewInvoice blank = BlankNewInvoice::GiveUp);
    // Whether a new invoice holds nothing typed but what New put into it.
    bool newInvoiceIsBlank() const;
    void showRefusal(const QString &title, const Refusal &refusal);
    // Writes the line being edited when the focus has left the grid.
    void commitLinesLeftBehind();
    void copyCustomer(data::Recordset &customer);
    void onCustomerChosen(int index);
    void onBtnNewInvoiceClick();
    void onBtnUpdateInvoiceClick();
    void onBtnDeleteInvoiceClick();
    // Saves the lines and the boxes and reads the invoice back with its lines and what its
    // print reads (into input), for a print or an e-invoice; nothing (the reason shown under
    // the title) when a value was refused.
    std::optional<Invoice> savedForOutput(const QString &title, InvoicePrintInput &input);
    void onBtnPrintClick();
    // Prints the shown invoice (issuing a draft), writes its e-invoice and starts its PDF copy;
    // the document is handed to the word processor when asked. Returns the document's path,
    // empty when nothing was printed (the reason was shown).
    enum class DocumentShown { Yes, No };
    QString printShownInvoice(DocumentShown shown);
    QByteArray paymentCode(const InvoicePrintInput &input);
    void onBtnEInvoiceClick();
    // Writes the electronic invoice of the invoice; empty on success, otherwise what kept it
    // from being written (then no file is left at path).
    WrittenEInvoice writeEInvoiceTo(const QString &path, const Invoice &invoice,
                                    const InvoicePrintInput &input, const InvoiceAmounts &amounts);
    void onBtnHoursClick();
    void onBtnIssueClick();
    void onBtnCreditNoteClick();
    // Shows the invoice in the row, chosen in the list.
    void selectInList(data::Bookmark row);
    // Shows where the invoice stands and locks the boxes and lines of an issued one; the
    // lines are shown after it.
    void showStanding(const Invoice *invoice);
    void setLocked(bool locked);
    // Reads the invoice list anew when it is open.
    void refreshInvoiceList();
    void onReminderAsked(int invoiceNo);

    // What happens to an issued invoice (frmInvoicePayments.cpp): the buttons for it, and a
    // payment received on it.
    void createIssuedInvoiceButtons(QWidget *frame);
    void onBtnPaymentClick();
    // Send... (frmInvoiceSend.cpp): the invoice printed anew, and once its PDF copy is made the
    // mail window addressed to the customer with the mail texts of the invoice's language and
    // the PDF; a mail that left marks the invoice sent.
    void onBtnSendClick();
    void openInvoiceMail(const Invoice &invoice, const QString &pdf);
    // Calls `ready` with the PDF copy of the document once it is made, or tells `noCopy` when
    // none could be made of it.
    void whenPdfCopyMade(const QString &document, const QString &noCopy,
                         std::function<void(const QString &pdf)> ready);
    // The mail window addressed to the invoice's customer with the reminder mail's texts of the
    // invoice's language and the reminder letter's PDF.
    void openReminderMail(const ReminderLetter &letter, const QString &pdf);
    // Bank Statement... (frmInvoiceStatement.cpp): a camt.053 file read, its credits matched
    // to the issued invoices and, once confirmed, recorded as their payments.
    void onBtnBankStatementClick();

    std::unique_ptr<InvoiceStore> m_store;
    data::BoundDataSource m_rsInvoice;
    data::BoundDataSource m_rsInvoiceLine;
    RecordList m_customerEntries; // CustomerBookmarks
    InvoiceLinesModel m_lines;

    PdfCopy *m_pdfCopy = nullptr;
    InvoiceAmounts m_printedAmounts;

    bool m_newRecordPending = false;
    int m_linesRead = 0; // times the lines source was read for a shown invoice
    bool m_savingNewInvoice = false;
    bool m_shownLocked = false;
    // The box whose value the last write refused (none when the refusal was not a box's).
    QWidget *m_boxAtFault = nullptr;
    // A line refused while the shown invoice is written is told with the rest, not alone.
    bool m_holdingLineRefusal = false;
    QString m_heldLineRefusal;
    // A new invoice refused on leaving the customer box was told then; leaving it otherwise
    // does not tell the same again.
    QString m_toldNewInvoiceRefusal;
    // The row whose choice was refused: its click, which follows the choice, is no choice.
    int m_refusedRow = -1;
    // Set while the list's current row is changed by the window itself.
    bool m_choosingQuietly = false;

    QListView *m_invoiceListBox = nullptr;
    InvoiceNumberModel *m_invoiceNumbers = nullptr;
    QGroupBox *m_invoiceFrame = nullptr;
    QCheckBox *m_vatBox = nullptr;
    QList<QLineEdit *> m_deliveryBoxes; // Text1(0) to Text1(5): address lines, zip, town, country
    QLineEdit *m_invoiceNumberBox = nullptr; // Text1(6)
    QLineEdit *m_languageBox = nullptr; // Text1(7)
    QLineEdit *m_paymentDaysBox = nullptr; // Text1(8)
    QLineEdit *m_invoiceDateBox = nullptr;
    QComboBox *m_customerBox = nullptr;
    QComboBox *m_paymentTermsBox = nullptr;
    QAbstractButton *m_newInvoiceButton = nullptr;
    QAbstractButton *m_saveButton = nullptr;
    QAbstractButton *m_deleteButton = nullptr;
    QAbstractButton *m_hoursButton = nullptr;
    QAbstractButton *m_printButton = nullptr;
    QAbstractButton *m_eInvoiceButton = nullptr;
    QAbstractButton *m_issueButton = nullptr;
    QAbstractButton *m_creditNoteButton = nullptr;
    QAbstractButton *m_listButton = nullptr;
    QAbstractButton *m_overdueButton = nullptr;
    InvoiceListDialog *m_invoiceList = nullptr;
    QLabel *m_stateLabel = nullptr;
    QAbstractButton *m_paymentButton = nullptr;
    QAbstractButton *m_sendButton = nullptr;
    QAbstractButton *m_bankStatementButton = nullptr;
    QLineEdit *m_periodFrom = nullptr;
    QLineEdit *m_periodTo = nullptr;
    RecordGrid *m_linesGrid = nullptr;
};
