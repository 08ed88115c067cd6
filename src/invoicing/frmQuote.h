#pragma once

#include "app/ChildWindow.h"
#include "invoicing/QuoteStore.h"

#include <QList>

#include <memory>

class PdfCopy;
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTableWidget;

// The quotes: every quote in number order on the left with its customer and state; on the right
// the chosen one with its customer, dates, address, language, VAT and lines. A draft is edited
// in place and written by Save and by every way of leaving it; a sent or answered quote is
// shown read-only. Print writes the quote from Quote.ott with a PDF copy beside it; Send...
// mails the PDF to the customer and marks the quote sent; Accept and Decline record the
// customer's answer (with their own order number, where they give one); Invoice from Quote...
// makes a draft invoice of all or chosen lines.
//
// Nothing typed is lost: another quote, New, Print, Send..., closing and quitting write the
// shown quote first; a value that cannot be written keeps it shown with what was typed, and
// the box at fault is named and gets the focus.
class frmQuote : public ChildWindow
{
    Q_OBJECT
public:
    explicit frmQuote(Services &services, QWidget *parent = nullptr);

    // The grid's columns.
    enum Column { ItemId, ItemText, Price, Quantity, Amount, InvoicedBy };

    // The shown quote as the file holds it (id 0 while a new one is not written yet).
    const Quote &shownQuote() const { return m_shown; }
    PdfCopy &pdfCopy() { return *m_pdfCopy; }
    // Shows the quote of that number, as choosing it in the list does; false when there is none
    // or the shown quote could not be written first.
    bool showQuoteNumbered(const QString &number);

protected:
    ~frmQuote() override = default;
    void loadData() override;
    void activate() override;
    void unloadData() override;
    Refusal writeBeforeLeaving() override;
    void giveUpEdits() override;

private:
    void createControls();
    QAbstractButton *addButton(const QString &name, const QString &caption, const QString &toolTip);
    void fillCustomers();
    void fillList(qint64 current);
    void showQuote(const Quote &quote);
    void showState();
    void setLocked(bool locked);
    void addBlankLine();
    void updateAmounts();
    // The shown quote with what the boxes and the grid hold; throws data::EngineError naming
    // the box at fault.
    Quote quoteFromBoxes() const;
    bool boxesChanged() const;
    bool isBlankNewQuote() const;
    // Writes the shown quote; the reason and the box at fault when it could not be.
    Refusal writeShown();
    QWidget *boxFor(const QString &column) const;
    void showRefusal(const QString &title, const Refusal &refusal);
    // Writes the shown quote and says whether it stands written (a refusal was shown).
    bool writtenFor(const QString &title);

    void onEntryChanged(QListWidgetItem *current, QListWidgetItem *previous);
    void onCustomerChosen(int index);
    void onBtnNewClick();
    void onBtnSaveClick();
    void onBtnDeleteClick();
    void onBtnPrintClick();
    // Writes the document of the shown quote and starts its PDF copy; its path, empty when
    // nothing was written (the reason was shown).
    QString printShownQuote(bool handOver);
    void onBtnSendClick();
    void openQuoteMail(const Quote &quote, const QString &pdf);
    void onBtnAcceptClick();
    void onBtnDeclineClick();
    void onBtnInvoiceClick();
    void onBtnRemoveLineClick();
    // Runs a step that may need the user's word on a quote past its validity date.
    template<typename Step> void withLateAcceptanceAsked(const QString &title, Step step);

    std::unique_ptr<QuoteStore> m_store;
    Quote m_shown;
    bool m_newPending = false;
    bool m_filling = false;
    QList<qint64> m_entries; // the quote ids of the list's rows
    PdfCopy *m_pdfCopy = nullptr;

    QListWidget *m_list = nullptr;
    QLineEdit *m_numberBox = nullptr;
    QComboBox *m_customerBox = nullptr;
    QLineEdit *m_dateBox = nullptr;
    QLineEdit *m_validUntilBox = nullptr;
    QLineEdit *m_address1Box = nullptr;
    QLineEdit *m_address2Box = nullptr;
    QLineEdit *m_zipBox = nullptr;
    QLineEdit *m_townBox = nullptr;
    QLineEdit *m_countryBox = nullptr;
    QLineEdit *m_languageBox = nullptr;
    QCheckBox *m_vatBox = nullptr;
    QLineEdit *m_orderReferenceBox = nullptr;
    QLabel *m_stateLabel = nullptr;
    QLabel *m_totalLabel = nullptr;
    QTableWidget *m_grid = nullptr;
    QList<QAbstractButton *> m_draftButtons; // Save, Delete, Remove Line
    QAbstractButton *m_acceptButton = nullptr;
    QAbstractButton *m_declineButton = nullptr;
    QAbstractButton *m_invoiceButton = nullptr;
};
