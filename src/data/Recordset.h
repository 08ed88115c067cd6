#pragma once

#include "data/EngineError.h"
#include "data/EngineMessages.h"
#include "data/FieldTypes.h"
#include "data/RecordSource.h"
#include "data/RowStore.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <memory>
#include <vector>

namespace data {

struct Connection;
class Recordset;

// The column that counts a row's saves, in the tables whose records two users may edit at once.
// A recordset keeps it to itself: it is no field of the recordset, and each save of a record
// raises it, refused when another save came in between.
inline constexpr char rowVersionColumn[] = "RowVersion";

// A save refused because the record was changed through another connection (another user)
// since this recordset read it. Nothing was written; the recordset holds the record as it now
// stands, and the description names the record and what was typed.
class RecordChangedError : public EngineError
{
public:
    using EngineError::EngineError;
};

// A bookmark is the row's identity (SQLite's rowid): it stays valid while the recordset is open, is
// the same in every clone, and survives re-reading the record source.
using Bookmark = qint64;
constexpr Bookmark NoBookmark = 0;

// Told before the current record changes (a move, a bookmark assignment, a re-read or a
// close) and after it changed. The bound data source writes edited controls back in
// beforeMove; if that throws, the move does not happen.
class MoveObserver
{
public:
    virtual ~MoveObserver() = default;
    virtual void beforeMove(Recordset &recordset) = 0;
    virtual void afterMove(Recordset &recordset) = 0;
    // Before a pending AddNew or Edit is saved: bound controls put their values in it.
    virtual void beforeUpdate(Recordset &) { }
    // After it is written (LastModified names the row), before the current record shows again.
    virtual void afterWrite(Recordset &) { }
    // When a save is refused because another user changed the record since it was read: the
    // recordset holds the record as it now stands. Returns what had been typed for it, as
    // "column: value" texts, for the refusal to name.
    virtual QStringList recordChanged(Recordset &) { return {}; }
};

// A field of the current record, addressed by name or position.
class Field
{
public:
    Field(Recordset *recordset, int position)
        : m_recordset(recordset)
        , m_position(position)
    {
    }
    QString Name() const;
    FieldType Type() const;
    int Size() const;
    QVariant Value() const;
    void setValue(const QVariant &value);

private:
    Recordset *m_recordset;
    int m_position;
};

// An updatable set of rows of one table. The rows are read in one pass when the recordset is
// opened or re-read, so no statement (and no read lock) stays open between calls.
class Recordset
{
public:
    enum class EditMode { None, Editing, Adding };

    Recordset(std::shared_ptr<Connection> connection, const RecordSource &source);
    ~Recordset();
    Recordset(const Recordset &) = delete;
    Recordset &operator=(const Recordset &) = delete;

    QString Name() const { return m_source.table; }
    const RecordSource &source() const { return m_source; }
    bool isOpen() const { return m_open; }
    void Close();
    std::unique_ptr<Recordset> Clone() const;

    // Fields.
    int FieldCount() const { return int(m_fields.size()); }
    const FieldInfo &fieldInfo(int position) const;
    int fieldPosition(const QString &name) const; // -1 when there is no such field
    Field Fields(int position);
    Field Fields(const QString &name);
    // The current record's value (or the pending edit's value while editing).
    QVariant value(int position) const;
    QVariant value(const QString &name) const;
    // Writes into the pending edit; AddNew or Edit must have begun one.
    void setValue(int position, const QVariant &value);
    void setValue(const QString &name, const QVariant &value);

    // Moves.
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    bool atEOF() const; // end of the rows; EOF is taken by a C macro
    bool atBOF() const;
    int RecordCount() const;
    bool hasCurrentRecord() const;

    Bookmark bookmark() const;
    void setBookmark(Bookmark bookmark);
    Bookmark LastModified() const { return m_lastModified; }

    // Edits.
    void AddNew();
    void Edit();
    void Update();
    void CancelUpdate();
    void Delete();
    // Deletes the records at these grid rows (any order; a row given twice counts once) in
    // one transaction, in O(k + n): all of them go or, when the engine refuses one, none. The
    // current record stays where it was, as after Delete. Returns the rows deleted, ascending,
    // numbered as they were before.
    std::vector<int> deleteRows(const std::vector<int> &rows);
    EditMode editMode() const { return m_editMode; }

    // "PrimaryKey" puts the rows in primary-key order; an empty name gives the natural order.
    void setIndex(const QString &indexName);
    QString Index() const { return m_index; }

    void setMoveObserver(MoveObserver *observer) { m_observer = observer; }

    // The connection the recordset reads and writes through, for writes that belong with its
    // own in one transaction.
    Connection &connection() const { return *m_connection; }

    // Row access by position, for grids and record lists (deleted rows are left out).
    int rowCount() const;
    Bookmark bookmarkAt(int row) const;
    QVariant valueAt(int row, int position) const;
    // Whether two rows hold the same value in the field, as stored: a walk over many rows
    // can so reuse what it made of the row before.
    bool sameValueAt(int row, int otherRow, int position) const;
    // Every row's value of the field as a list shows it (shownDateText of valueAt), with the
    // row's bookmark, in row order: one pass over the column instead of a value per row.
    void shownColumn(int position, QStringList &texts, QVector<Bookmark> &bookmarks) const;
    int rowOf(Bookmark bookmark) const; // -1 when not present
    int currentRow() const; // -1 when no record is current
    // Makes the record at this row current, as setBookmark does with its bookmark, without
    // looking the bookmark up.
    void moveToRow(int row);

private:
    Recordset(std::shared_ptr<Connection> connection, const RecordSource &source,
              const QList<FieldInfo> &fields, const RowStore &rows);
    void load();
    void ensureOpen() const;
    void requireCurrent() const;
    void requireWritable() const;
    void deleteFromFile(const std::vector<qsizetype> &positions);
    void moveTo(qsizetype position);
    QVariant presented(int position, const QVariant &stored) const;
    // Reads the row afresh, whole; gives its row version (0 where the table keeps none).
    qint64 rereadRow(qsizetype row) const;
    // Takes the row version column out of the fields, which then are what the user edits.
    void takeRowVersion();
    // Refuses the save of the current record, which another user changed since it was read.
    [[noreturn]] void refuseChanged();
    QString recordName() const; // the current record, as a message names it
    void appendRow(qint64 rowid);
    qsizetype positionOfRow(int row) const; // throws when there is no such row
    WrittenValue writtenValues() const; // the edit buffer's values, for refusal messages
    QString selectSql(const QString &columns) const;
    QString quoted(const QString &name) const; // an identifier as the engine quotes it
    QString rowId() const; // the engine's row identity column
    QString fieldList() const; // the fields' columns, quoted, in order
    QVariant stored(qsizetype row, int position) const;
    // Reads the field's value of the row from the file unless it was read.
    void ensureRead(qsizetype row, int position) const;
    // Reads the field's values of all rows from the file.
    void readColumn(int position) const;
    // Whole tables, and queries that name the columns read with their rows, are read column
    // by column as asked; other queries are read whole at once.
    bool readsColumnsApart() const;

    std::shared_ptr<Connection> m_connection;
    RecordSource m_source;
    QList<FieldInfo> m_fields;
    mutable RowStore m_rows;
    qsizetype m_position = -1; // -1 before the first row, m_rows.size() past the last
    EditMode m_editMode = EditMode::None;
    QVector<QVariant> m_buffer;
    QVector<bool> m_changed;
    Bookmark m_lastModified = NoBookmark;
    QString m_index;
    bool m_versioned = false; // the table has a row version column
    qint64 m_editVersion = 0; // the row version the pending edit began on
    bool m_open = false;
    MoveObserver *m_observer = nullptr;
};

} // namespace data
