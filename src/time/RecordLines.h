#pragma once

#include "data/Recordset.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QString>

#include <functional>
#include <vector>

// The lines of the hours window's paired lists, shown straight from a recordset's rows: a line
// holds no text of its own, its texts are read from its row when the list shows the line, so
// that a list of a million rows costs no more than the rows themselves. Column 0 is the left
// list's text, column 1 the right list's; each list shows its column (QListView::modelColumn).
// The recordset is asked for anew on every read (the window replaces it when it reads its
// rows again), and a line whose row is gone or cannot be read shows nothing. After the rows
// change, a show… function lists them again.
class RecordLinesModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // The recordset whose rows are listed; null while there is none.
    using Source = std::function<data::Recordset *()>;
    explicit RecordLinesModel(Source source, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // The recordset's row (as Recordset::valueAt counts them) behind a line; -1 for none.
    int recordRow(int line) const;
    // The line that shows the recordset's row; -1 when the row is not listed.
    int lineOf(int recordRow) const;
    // Lists nothing.
    void clear();

protected:
    // Lists the first `count` rows of the recordset, in its order.
    void listEveryRow(int count);
    // Lists these rows of the recordset, in the order given.
    void listRows(std::vector<int> rows);
    data::Recordset *recordset() const { return m_source(); }
    // What the line of the row shows in the column for the role; may throw.
    virtual QVariant lineData(const data::Recordset &rows, int recordRow, int column,
                              int role) const = 0;

private:
    Source m_source;
    int m_lines = 0;
    // The rows listed, when not every row is: line i shows m_rows[i].
    std::vector<int> m_rows;
    bool m_everyRow = true;
};

// The chosen project's hour rows as the hours tab lists them: the day of each row's Date
// ("dd.mm.yyyy") on the left and its start time on the right. A row that an invoice line
// bills carries a check mark beside its start time, and both its lines say which line when
// the pointer rests on them.
class HourLinesModel : public RecordLinesModel
{
    Q_OBJECT
public:
    using RecordLinesModel::RecordLinesModel;

    // Lists every row of the recordset; `billed` names the invoice line of each billed row
    // ("invoice 1004, line 2"), by bookmark.
    void showRows(QHash<data::Bookmark, QString> billed);

private:
    QVariant lineData(const data::Recordset &rows, int recordRow, int column,
                      int role) const override;

    QHash<data::Bookmark, QString> m_billed;
    int m_date = -1;
    int m_timeFrom = -1;
};

// The open wishes as the wish tab lists them: each wish's project on the left and its register
// day on the right ("0" for a register date that is not a date).
class OpenWishesModel : public RecordLinesModel
{
    Q_OBJECT
public:
    using RecordLinesModel::RecordLinesModel;

    // Lists these rows of the recordset (TimeStore::openWishRows), in the order given.
    void showRows(std::vector<int> rows);

private:
    QVariant lineData(const data::Recordset &rows, int recordRow, int column,
                      int role) const override;

    int m_project = -1;
    int m_registerDate = -1;
};
