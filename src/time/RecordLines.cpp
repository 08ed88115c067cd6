/*
 * Presents recordset rows as two-column lines by translating a line number to a row number and
 * reading the value only when a view asks for it. The base model keeps that translation and guards
 * the reads; the subclasses look up their field positions in showRows and turn values into text in
 * lineData. Row numbers and positions are kept between reads, while the recordset is fetched anew,
 * so showRows must run again once the rows are replaced.
 */
#include "time/RecordLines.h"

#include "app/Skip.h"
#include "data/DateText.h"

#include <QCoreApplication>

#include <algorithm>

RecordLinesModel::RecordLinesModel(Source source, QObject *parent)
    : QAbstractTableModel(parent)
    , m_source(std::move(source))
{
}

int RecordLinesModel::rowCount(const QModelIndex &parent) const
{
    // The model is flat: a line has no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : m_lines;
}

int RecordLinesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

int RecordLinesModel::recordRow(int line) const
{
    if (line < 0 || line >= m_lines) {
        return -1;
    }
    // While every row is listed, m_rows is empty and the line number is itself the row number.
    return m_everyRow ? line : m_rows[size_t(line)];
}

int RecordLinesModel::lineOf(int recordRow) const
{
    if (recordRow < 0) {
        return -1;
    }
    if (m_everyRow) {
        return recordRow < m_lines ? recordRow : -1;
    }
    const auto found = std::lower_bound(m_rows.begin(), m_rows.end(), recordRow);
    return found != m_rows.end() && *found == recordRow ? int(found - m_rows.begin()) : -1;
}

QVariant RecordLinesModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) {
        return {};
    }
    const int row = recordRow(index.row());
    const data::Recordset *rows = m_source();
    // The recordset may have been closed or have fewer rows than when the lines were counted, so
    // the row is checked against it on each read.
    if (row < 0 || !index.isValid() || !rows || !rows->isOpen() || row >= rows->rowCount()) {
        return {};
    }
    QVariant shown;
    skip([&] { shown = lineData(*rows, row, index.column(), role); });
    return shown;
}

void RecordLinesModel::clear()
{
    beginResetModel();
    m_lines = 0;
    m_everyRow = true;
    m_rows = {};
    endResetModel();
}

void RecordLinesModel::listEveryRow(int count)
{
    beginResetModel();
    // A negative count lists nothing.
    m_lines = std::max(count, 0);
    m_everyRow = true;
    m_rows = {};
    endResetModel();
}

void RecordLinesModel::listRows(std::vector<int> rows)
{
    beginResetModel();
    m_lines = int(rows.size());
    m_everyRow = false;
    m_rows = std::move(rows);
    endResetModel();
}

void HourLinesModel::showRows(QHash<data::Bookmark, QString> billed)
{
    const data::Recordset *rows = recordset();
    m_billed = std::move(billed);
    // Positions found in an earlier recordset must not outlive it, even when there is no open one
    // now.
    m_date = -1;
    m_timeFrom = -1;
    if (!rows || !rows->isOpen()) {
        listEveryRow(0);
        return;
    }
    // Both positions are set before listEveryRow, because its reset makes the views read the lines
    // again through lineData.
    m_date = rows->fieldPosition(QStringLiteral("Date"));
    m_timeFrom = rows->fieldPosition(QStringLiteral("TimeFrom"));
    listEveryRow(rows->rowCount());
}

QVariant HourLinesModel::lineData(const data::Recordset &rows, int recordRow, int column,
                                  int role) const
{
    if (role == Qt::ToolTipRole) {
        if (m_billed.isEmpty()) {
            return {};
        }
        // A row that is not billed yields an empty text here and so gets no tooltip.
        const QString billedBy = m_billed.value(rows.bookmarkAt(recordRow));
        // The hours window's own words, in its catalogue.
        return billedBy.isEmpty()
            ? QVariant()
            : QVariant(QCoreApplication::translate("frmCodework", "Billed: %1").arg(billedBy));
    }
    if (column == 0) {
        return data::shownDay(rows.valueAt(recordRow, m_date));
    }
    QString startTime = rows.valueAt(recordRow, m_timeFrom).toString();
    // The mark goes on the right-hand text only: a billed row starting at "08:30" shows "08:30 ✓".
    // The bookmark is not looked up when nothing is billed.
    if (!m_billed.isEmpty() && m_billed.contains(rows.bookmarkAt(recordRow))) {
        startTime += QStringLiteral(" \u2713");
    }
    return startTime;
}

void OpenWishesModel::showRows(std::vector<int> rows)
{
    const data::Recordset *wishes = recordset();
    m_project = -1;
    m_registerDate = -1;
    // Without an open recordset the given row numbers refer to nothing, so they are dropped.
    if (!wishes || !wishes->isOpen()) {
        listRows({});
        return;
    }
    m_project = wishes->fieldPosition(QStringLiteral("ProjectID"));
    m_registerDate = wishes->fieldPosition(QStringLiteral("RegisterDate"));
    listRows(std::move(rows));
}

QVariant OpenWishesModel::lineData(const data::Recordset &rows, int recordRow, int column,
                                   int role) const
{
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (column == 0) {
        return rows.valueAt(recordRow, m_project).toString();
    }
    const QVariant registered = rows.valueAt(recordRow, m_registerDate);
    // The type of the value decides, not its text: only a QDateTime is shown as a day, so a null
    // or a plain text gives "0".
    return registered.metaType().id() == QMetaType::QDateTime ? data::shownDay(registered)
                                                              : QStringLiteral("0");
}
