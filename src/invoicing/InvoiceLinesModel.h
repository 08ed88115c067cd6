#pragma once

#include "data/RecordsetTableModel.h"

#include <QStringList>

#include <functional>

// The lines grid of the invoice window: the rows of one invoice's lines, with the window's
// captions over the columns. Prices and quantities are typed and shown in the number format
// of the user's locale; a value that is no number is refused at once, with a message naming
// the column, and the row's edits are dropped, so that such a row is never saved. The model
// keeps LineCount, the count of the invoice's lines that numbers the next one: beginning a
// row in the new-row line raises it and fills the row's invoice number, line number and
// currency; a deleted row, or a begun row that is dropped or refused, lowers it again.
class InvoiceLinesModel : public data::RecordsetTableModel
{
    Q_OBJECT
public:
    // The columns of InvoiceLine, by position.
    enum Column { InvoiceNo, LineNo, ItemId, ItemText, ItemPrice, LineCurrency, Quantity };

    // What a new row takes from the window: the invoice number (from the number box) and the
    // company's currency. Throws data::EngineError with a sentence a person can act on when
    // either cannot be had; the row is then not begun.
    struct NewLineValues
    {
        int invoiceNo = 0;
        QString currency;
    };
    using NewLineSource = std::function<NewLineValues()>;

    explicit InvoiceLinesModel(QObject *parent = nullptr);

    // Shows the lines (nullptr for none) and sets LineCount to their number.
    void showLines(data::Recordset *lines);
    void setNewLineSource(NewLineSource source) { m_newLineSource = std::move(source); }
    // SetLineCaptions: the captions of the grid's columns 0 to 6.
    void setColumnCaptions(const QStringList &captions);

    // The lines of an issued invoice are shown read-only, without the new-row line; set it
    // before the lines are shown.
    void setLocked(bool locked);
    bool isLocked() const { return m_locked; }

    int LineCount() const { return m_lineCount; }
    void setLineCount(int count) { m_lineCount = count; }

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

    // Writes the row being edited; false when the engine refused it.
    bool commitLine();

public slots:
    void revert() override;

signals:
    // A typed value or a new row was refused; the text says why.
    void lineRefused(const QString &description);
    // Lines were deleted; their line numbers (the hours they billed are to be freed).
    void linesRemoved(const QList<int> &lineNumbers);

private:
    bool beginNewLine(int row);
    void dropBegunLine();
    bool isNumberColumn(int column) const;

    NewLineSource m_newLineSource;
    QStringList m_captions;
    int m_lineCount = 0;
    bool m_locked = false;
    bool m_lineBegun = false; // a row of the new-row line holds edits not yet saved
};
