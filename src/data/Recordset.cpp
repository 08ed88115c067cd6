/*
 * Holds the rows of one table or query in memory and walks, edits and saves them through SQL.
 * load() fills the row store, either with whole rows or with row identities and a few columns, and
 * ensureRead() fetches the rest when asked. Deleted rows keep their place in the store, so a
 * position (a place in the store) is not the same as a row (a rank among the live rows);
 * liveRows() converts between them. AddNew or Edit fills m_buffer, setValue() marks columns in
 * m_changed, and Update or CancelUpdate ends the edit. An observer, where set, is told around
 * moves and writes.
 */
#include "data/Recordset.h"

#include "data/Database.h"
#include "data/DateText.h"
#include "data/EngineError.h"
#include "data/Statement.h"

#include <QCoreApplication>
#include <QDateTime>

#include <algorithm>

namespace data {

namespace {

QString noCurrentRecord()
{
    return QCoreApplication::translate("Recordset", "No current record.");
}

} // namespace

QString Field::Name() const
{
    return m_recordset->fieldInfo(m_position).name;
}

FieldType Field::Type() const
{
    return m_recordset->fieldInfo(m_position).type;
}

int Field::Size() const
{
    return m_recordset->fieldInfo(m_position).size;
}

// A Field holds no value of its own, just the recordset and a position, so the same Field follows
// the recordset as it moves and shows the pending value during an edit.
QVariant Field::Value() const
{
    return m_recordset->value(m_position);
}

void Field::setValue(const QVariant &value)
{
    m_recordset->setValue(m_position, value);
}

Recordset::Recordset(std::shared_ptr<Connection> connection, const RecordSource &source)
    : m_connection(std::move(connection))
    , m_source(source)
{
    m_fields = fieldsOfTable(*m_connection, m_source.table);
    // This has to come before load(), which sizes the row store by m_fields and counts the version
    // column separately through m_versioned.
    if (!m_source.rowVersionAsField) {
        takeRowVersion();
    }
    load();
    m_open = true;
    // The first row is current; an empty set stands at both ends.
    m_position = 0;
}

Recordset::Recordset(std::shared_ptr<Connection> connection, const RecordSource &source,
                     const QList<FieldInfo> &fields, const RowStore &rows)
    : m_connection(std::move(connection))
    , m_source(source)
    , m_fields(fields)
    , m_rows(rows)
    , m_open(true)
{
}

Recordset::~Recordset() = default;

void Recordset::takeRowVersion()
{
    for (qsizetype i = 0; i < m_fields.size(); ++i) {
        if (m_fields[i].name.compare(QLatin1String(rowVersionColumn), Qt::CaseInsensitive) == 0) {
            m_fields.removeAt(i);
            m_versioned = true;
            return;
        }
    }
}

QString Recordset::quoted(const QString &name) const
{
    return m_connection->dialect().quoteIdentifier(name);
}

QString Recordset::fieldList() const
{
    QStringList columns;
    columns.reserve(m_fields.size());
    for (const FieldInfo &field : m_fields) {
        columns.append(quoted(field.name));
    }
    return columns.join(QStringLiteral(", "));
}

QString Recordset::rowId() const
{
    return m_connection->dialect().rowIdentity();
}

// Builds the SELECT shared by the first load and the later column reads. An order of "Name" on a
// table ends as ORDER BY Name, followed by the row identity; without an order the row identity
// stands alone. The primary key index replaces the source's own order but keeps its condition, so
// callers bind m_source.parameters in either case.
QString Recordset::selectSql(const QString &columns) const
{
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(columns, quoted(m_source.table));
    if (!m_source.condition.isEmpty()) {
        sql += QStringLiteral(" WHERE ") + m_source.condition;
    }
    QString order = m_source.order;
    if (m_index == QStringLiteral("PrimaryKey")) {
        QStringList keys;
        for (const FieldInfo &field : m_fields) {
            if (field.primaryKey) {
                keys.append(quoted(field.name));
            }
        }
        order = keys.join(QStringLiteral(", "));
    }
    // The rows and every column read later must come in the same order; rowid settles ties
    // and is the natural order of a table (SQLite may otherwise walk an index instead).
    sql += QStringLiteral(" ORDER BY ")
        + (order.isEmpty() ? rowId() : order + QStringLiteral(", ") + rowId());
    return sql;
}

void Recordset::load()
{
    // The fields must still be those of the table; a table changed under the recordset would
    // put values into the wrong fields.
    {
        Statement probe(*m_connection, selectSql(QStringLiteral("*")) + QStringLiteral(" LIMIT 0"));
        probe.bindAll(m_source.parameters);
        // LIMIT 0 gives the columns without reading a row. With five fields and the version column
        // taken out of them, six columns are expected, plus those the dialect hides.
        if (probe.columnCount()
            != m_fields.size() + m_connection->dialect().hiddenColumnCount()
                + (m_versioned ? 1 : 0)) {
            throw EngineError(QCoreApplication::translate(
                                  "Recordset", "The table '%1' changed while it was being read.")
                                  .arg(m_source.table));
        }
    }
    m_rows.reset(int(m_fields.size()));
    if (readsColumnsApart()) {
        // The columns asked for with the rows come in the same pass; the others when asked.
        std::vector<int> withRows;
        QString columns = rowId();
        for (const QString &name : m_source.readWithRows) {
            const int position = fieldPosition(name);
            // A name the table lacks gives -1 and is passed over, and a repeated name is taken
            // once. The order of withRows must match the order of the selected columns, because
            // the values are handed over from column 1 on, after the row identity in column 0.
            if (position >= 0
                && std::find(withRows.begin(), withRows.end(), position) == withRows.end()) {
                withRows.push_back(position);
                columns += QStringLiteral(", ") + quoted(m_fields[position].name);
            }
        }
        Statement statement(*m_connection, selectSql(columns));
        statement.bindAll(m_source.parameters);
        while (statement.step()) {
            m_rows.appendRowWithColumns(statement.columnInt64(0), statement, 1, withRows);
        }
        m_rows.markLoaded(withRows);
    } else {
        // A query's rows come with all their values in one pass, so its condition and its
        // sort run once.
        Statement statement(*m_connection, selectSql(rowId() + QStringLiteral(", ") + fieldList()));
        statement.bindAll(m_source.parameters);
        while (statement.step()) {
            m_rows.appendRowWithValues(statement.columnInt64(0), statement, 1);
        }
        m_rows.markAllLoaded();
    }
    m_editMode = EditMode::None;
}

// Decides between the two ways of loading. A condition with no readWithRows reads whole rows at
// once; the same condition with one column named reads that column now and the others on demand.
// Once an index is set, whole rows are read whatever the source says, so the sort by key runs
// once.
bool Recordset::readsColumnsApart() const
{
    return (m_source.isWholeTable() || !m_source.readWithRows.isEmpty()) && m_index.isEmpty();
}

QVariant Recordset::stored(qsizetype row, int position) const
{
    ensureRead(row, position);
    return m_rows.value(row, position);
}

// Makes sure that one value is in the store before it is read. A value already loaded, or a row
// that carries its own values after being reread or added, needs no query. Otherwise the first
// request for a column reads a block, and a later request outside that block reads the whole
// column. The row here is a position in the store, not a rank among live rows.
void Recordset::ensureRead(qsizetype row, int position) const
{
    if (!m_rows.isLoaded(row, position) && !m_rows.hasOwnValues(row)) {
        const QString column = quoted(m_fields[position].name);
        if (!m_rows.isColumnStarted(position)) {
            // The first values asked for are read a block of rows around them: a grid opened
            // on a large table shows a screenful.
            Statement statement(*m_connection,
                                QStringLiteral("SELECT %1, %2 FROM %3 WHERE %1 BETWEEN ? AND ? "
                                               "ORDER BY %1")
                                    .arg(rowId(), column, quoted(m_source.table)));
            // The block is bounded by row identities and leaves out the source's condition, so for
            // a restricted source the statement can also return records that are not in this set.
            const auto [lowest, highest] = m_rows.blockRowids(row);
            statement.bind(1, lowest);
            statement.bind(2, highest);
            m_rows.loadBlock(position, row, statement);
        } else {
            // Asked for beyond it, the rest of the column is read at once, alone: a list or a
            // scrolled grid reads it for many rows, and a list of one column reads no other.
            readColumn(position);
        }
    }
}

// Goes through selectSql() with the same condition, order and parameters as load(), so the values
// arrive in the order of the rows already held. The row identity is selected along with them in
// the first column.
void Recordset::readColumn(int position) const
{
    const QString column = quoted(m_fields[position].name);
    Statement statement(*m_connection, selectSql(rowId() + QStringLiteral(", ") + column));
    statement.bindAll(m_source.parameters);
    m_rows.loadColumn(position, statement);
}

void Recordset::ensureOpen() const
{
    if (!m_open) {
        throw EngineError(QStringLiteral("The recordset '%1' is closed.").arg(m_source.table));
    }
}

// Guards what needs a record to work on. A closed recordset, a position off either end and a
// deleted record fail with different messages; the last case arises because Delete() leaves the
// position on the deleted row.
void Recordset::requireCurrent() const
{
    ensureOpen();
    if (m_position < 0 || m_position >= m_rows.size()) {
        throw EngineError(noCurrentRecord());
    }
    if (m_rows.isDeleted(m_position)) {
        throw EngineError(QStringLiteral("The current record was deleted."));
    }
}

void Recordset::Close()
{
    if (!m_open) {
        return;
    }
    // The observer is told while the recordset is still open and can be read; afterMove() then
    // finds it closed, empty and at both ends. A second Close() returns above and tells nobody.
    if (m_observer) {
        m_observer->beforeMove(*this);
    }
    m_open = false;
    m_rows.reset(int(m_fields.size()));
    m_editMode = EditMode::None;
    m_position = 0;
    if (m_observer) {
        m_observer->afterMove(*this);
    }
}

std::unique_ptr<Recordset> Recordset::Clone() const
{
    ensureOpen();
    // A clone holds the rows of its original as they were read, in the same order, so it
    // needs no read of its own: listing a large table through a clone reads it once.
    std::unique_ptr<Recordset> clone(new Recordset(m_connection, m_source, m_fields, m_rows));
    clone->m_index = m_index;
    clone->m_versioned = m_versioned;
    // The clone starts before the first row, whatever the original's position, so it has no
    // current record until it is moved. The observer is not handed on either.
    clone->m_position = -1;
    return clone;
}

// Also serves as the range check for positions: several methods call it and drop the result, so
// that a bad position throws before m_fields or m_buffer is indexed with it.
const FieldInfo &Recordset::fieldInfo(int position) const
{
    if (position < 0 || position >= m_fields.size()) {
        throw EngineError(QStringLiteral("Item not found in this collection: the recordset "
                                         "'%1' has no field %2.")
                              .arg(m_source.table)
                              .arg(position));
    }
    return m_fields[position];
}

int Recordset::fieldPosition(const QString &name) const
{
    for (int i = 0; i < m_fields.size(); ++i) {
        if (m_fields[i].name.compare(name, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

Field Recordset::Fields(int position)
{
    fieldInfo(position);
    return Field(this, position);
}

Field Recordset::Fields(const QString &name)
{
    const int position = fieldPosition(name);
    if (position < 0) {
        throw EngineError(QStringLiteral("Item not found in this collection: the recordset "
                                         "'%1' has no field '%2'.")
                              .arg(m_source.table, name));
    }
    return Field(this, position);
}

// Turns a value as the database stored it into the type its field promises. Null of whatever type
// becomes an empty QVariant. The database may hold a whole number in a Double column, so 3 comes
// out as 3.0, while a value of an unexpected kind, such as text in a Long column, is passed on
// unchanged rather than lost.
QVariant Recordset::presented(int position, const QVariant &stored) const
{
    if (!stored.isValid() || stored.isNull()) {
        return QVariant();
    }
    switch (m_fields[position].type) {
    case FieldType::Boolean:
        // Any number other than zero counts as true, so both 1 and -1 do.
        return QVariant(stored.toLongLong() != 0);
    case FieldType::Byte:
    case FieldType::Integer:
    case FieldType::Long:
        if (stored.metaType().id() == QMetaType::LongLong) {
            return QVariant(int(stored.toLongLong()));
        }
        return stored;
    case FieldType::Currency:
    case FieldType::Single:
    case FieldType::Double:
        if (stored.metaType().id() == QMetaType::LongLong) {
            return QVariant(double(stored.toLongLong()));
        }
        return stored;
    case FieldType::Date: {
        const QDateTime dateTime = dateTimeFromStored(stored);
        // A stored value that cannot be read as a date is shown as it stands instead of as an
        // empty one.
        return dateTime.isValid() ? QVariant(dateTime) : stored;
    }
    case FieldType::Text:
    case FieldType::Memo:
    case FieldType::Guid:
        return stored.metaType().id() == QMetaType::QString ? stored : QVariant(stored.toString());
    case FieldType::LongBinary:
        return stored;
    }
    return stored;
}

QVariant Recordset::value(int position) const
{
    fieldInfo(position);
    // A pending record is read from the buffer before the position is checked: AddNew works on an
    // empty set too, where requireCurrent() would throw.
    if (m_editMode != EditMode::None) {
        return presented(position, m_buffer[position]);
    }
    requireCurrent();
    if (!m_rows.isLoaded(m_position, position) && !m_rows.hasOwnValues(m_position)) {
        // The current record is read alone, whole, when one of its columns has not been read
        // yet: showing one record in its bound controls then reads one row, not every row's
        // value of each bound column. Walks and grids read by row (valueAt), a block or a
        // column at once.
        rereadRow(m_position);
    }
    return presented(position, stored(m_position, position));
}

QVariant Recordset::value(const QString &name) const
{
    const int position = fieldPosition(name);
    if (position < 0) {
        throw EngineError(QStringLiteral("Item not found in this collection: the recordset "
                                         "'%1' has no field '%2'.")
                              .arg(m_source.table, name));
    }
    return value(position);
}

void Recordset::setValue(int position, const QVariant &value)
{
    ensureOpen();
    const FieldInfo &field = fieldInfo(position);
    if (m_editMode == EditMode::None) {
        throw EngineError(QStringLiteral("Update or CancelUpdate without AddNew or Edit: the "
                                         "field '%1' cannot be changed before editing begins.")
                              .arg(field.name));
    }
    if (field.attributes & AutoIncrementField) {
        throw EngineError(QStringLiteral("The field '%1' is a counter that the database "
                                         "assigns; it cannot be written.")
                              .arg(field.name));
    }
    // The value goes to the buffer alone; the file sees it at Update(). The column counts as
    // changed even when the new value equals the old one, and Update() writes just the columns
    // marked here.
    m_buffer[position] = valueForColumn(field, value);
    m_changed[position] = true;
}

void Recordset::setValue(const QString &name, const QVariant &value)
{
    Fields(name).setValue(value);
}

// The one path by which the Move methods, setBookmark() and moveToRow() change the position. The
// observer hears beforeMove() while the old position and a pending edit still stand; after that
// the edit is dropped without being saved. If beforeMove() throws, position and edit stay as they
// were. The position may be -1 (before the first row) or the store's size (after the last).
void Recordset::moveTo(qsizetype position)
{
    if (m_observer) {
        m_observer->beforeMove(*this);
    }
    m_editMode = EditMode::None;
    m_position = position;
    if (m_observer) {
        m_observer->afterMove(*this);
    }
}

void Recordset::MoveFirst()
{
    ensureOpen();
    if (rowCount() == 0) {
        throw EngineError(noCurrentRecord());
    }
    // Row 0 of the live rows need not be position 0, since the first rows of the store may have
    // been deleted.
    moveTo(m_rows.liveRows().positionOf(0));
}

void Recordset::MoveLast()
{
    ensureOpen();
    if (rowCount() == 0) {
        throw EngineError(noCurrentRecord());
    }
    moveTo(m_rows.liveRows().positionOf(rowCount() - 1));
}

void Recordset::MoveNext()
{
    ensureOpen();
    if (atEOF()) {
        throw EngineError(noCurrentRecord());
    }
    // The current row may have been deleted; the next one is the first live row after it.
    const qsizetype passed = m_rows.liveRows().rankOf(m_position + 1);
    // With positions 0 to 4, position 2 deleted and still current, two live rows come before
    // position 3, so passed is 2 and the third live row, position 3, becomes current. When no live
    // row follows, the position becomes the store's size, which atEOF() recognises.
    moveTo(passed < rowCount() ? m_rows.liveRows().positionOf(passed) : m_rows.size());
}

void Recordset::MovePrevious()
{
    ensureOpen();
    if (atBOF()) {
        throw EngineError(noCurrentRecord());
    }
    // The rank is the number of live rows before the position. From the end it equals the row
    // count, so the step lands on the last live row; from the first live row it is 0 and the
    // position becomes -1, the beginning.
    const qsizetype before = m_rows.liveRows().rankOf(m_position);
    moveTo(before > 0 ? m_rows.liveRows().positionOf(before - 1) : -1);
}

bool Recordset::atEOF() const
{
    if (!m_open) {
        return true;
    }
    if (m_position >= m_rows.size()) {
        return true;
    }
    // An empty set is at both ends; so is one whose rows were all deleted.
    return rowCount() == 0;
}

bool Recordset::atBOF() const
{
    if (!m_open || m_position < 0) {
        return true;
    }
    return rowCount() == 0;
}

int Recordset::RecordCount() const
{
    return m_open ? rowCount() : 0;
}

bool Recordset::hasCurrentRecord() const
{
    return m_open && m_position >= 0 && m_position < m_rows.size() && !m_rows.isDeleted(m_position);
}

// A bookmark is the row identity, not a position, so it still finds its record after setIndex()
// has loaded the rows in another order.
Bookmark Recordset::bookmark() const
{
    requireCurrent();
    return m_rows.rowid(m_position);
}

void Recordset::setBookmark(Bookmark bookmark)
{
    ensureOpen();
    const qsizetype position = m_rows.find(bookmark);
    if (position < 0) {
        throw EngineError(QStringLiteral("Not a valid bookmark."));
    }
    if (m_rows.isDeleted(position)) {
        throw EngineError(QStringLiteral("The record of this bookmark was deleted."));
    }
    moveTo(position);
}

// Begins a blank record without touching m_position, so the former record is current again after
// CancelUpdate(). The observer is told as for a move, because what it shows changes from the
// record to the blank one. Fields that are not set stay out of the INSERT and get the database's
// defaults.
void Recordset::AddNew()
{
    ensureOpen();
    if (m_observer) {
        m_observer->beforeMove(*this);
    }
    m_buffer = QVector<QVariant>(m_fields.size());
    m_changed = QVector<bool>(m_fields.size(), false);
    m_editMode = EditMode::Adding;
    if (m_observer) {
        m_observer->afterMove(*this);
    }
}

void Recordset::Edit()
{
    requireCurrent();
    // What the recordset holds of the record is what was shown of it. The record is read
    // afresh, whole, as it stands in the file now; where the two differ, another user changed
    // it in between, and an edit of what was shown would overwrite that change unseen.
    QVector<QVariant> held(m_fields.size());
    QVector<bool> wasHeld(m_fields.size(), false);
    for (int column = 0; column < m_fields.size(); ++column) {
        // A column that was not read yet has not been shown, so there is nothing to compare it
        // with, and its fresh value is simply taken. The values must be copied before rereadRow(),
        // which replaces them in the store.
        if (m_rows.hasOwnValues(m_position) || m_rows.isLoaded(m_position, column)) {
            held[column] = m_rows.value(m_position, column);
            wasHeld[column] = true;
        }
    }
    // The version read here goes with the values the edit starts from; Update() writes only if the
    // row still has it, which covers the time between Edit and Update as the comparison below
    // covers the time before.
    m_editVersion = rereadRow(m_position);
    for (int column = 0; column < m_fields.size(); ++column) {
        if (wasHeld[column] && held[column] != m_rows.value(m_position, column)) {
            refuseChanged();
        }
    }
    m_buffer = QVector<QVariant>(m_fields.size());
    for (int column = 0; column < m_fields.size(); ++column) {
        m_buffer[column] = m_rows.value(m_position, column);
    }
    m_changed = QVector<bool>(m_fields.size(), false);
    m_editMode = EditMode::Editing;
}

// Reads one row afresh into the store and returns its version. The fields come first in the order
// of m_fields and the version last, so the values start at column 0 and the version sits at
// m_fields.size(). Returns 0 for a table without versions and for a row that is no longer in the
// file; in the latter case the held values stay as they are.
qint64 Recordset::rereadRow(qsizetype row) const
{
    QString columns = fieldList();
    if (m_versioned) {
        columns += QStringLiteral(", ") + quoted(QLatin1String(rowVersionColumn));
    }
    Statement statement(*m_connection,
                        QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                            .arg(columns, quoted(m_source.table), rowId()));
    statement.bind(1, m_rows.rowid(row));
    if (!statement.step()) {
        return 0;
    }
    m_rows.replaceRow(row, statement, 0);
    return m_versioned ? statement.columnInt64(int(m_fields.size())) : 0;
}

QString Recordset::recordName() const
{
    // The record's key names it, unless the key is a counter the user never sees: then its
    // first text does.
    QStringList key;
    bool counted = false;
    for (int column = 0; column < m_fields.size(); ++column) {
        if (m_fields[column].primaryKey) {
            // One counter among the key columns is enough to look for a text instead. If no Text
            // field has anything in it, the key is used after all: a key of 12 and 3 reads "12 /
            // 3".
            counted = counted || (m_fields[column].attributes & AutoIncrementField);
            key.append(m_rows.value(m_position, column).toString());
        }
    }
    if (key.isEmpty() || counted) {
        for (int column = 0; column < m_fields.size(); ++column) {
            const QVariant text = m_rows.value(m_position, column);
            if (m_fields[column].type == FieldType::Text && !text.toString().trimmed().isEmpty()) {
                return text.toString().trimmed();
            }
        }
    }
    return key.join(QStringLiteral(" / "));
}

// Ends the edit and always leaves by an exception. Both callers reread the row first, so
// recordName() and the observer find the record as it now stands. The buffer is not cleared, which
// lets the message repeat what was typed: the observer's own wording if it gives one, otherwise
// the changed columns by name.
void Recordset::refuseChanged()
{
    m_editMode = EditMode::None;
    QStringList typed = m_observer ? m_observer->recordChanged(*this) : QStringList();
    if (typed.isEmpty()) {
        for (int column = 0; column < m_changed.size(); ++column) {
            if (m_changed[column]) {
                typed.append(QStringLiteral("%1: %2").arg(m_fields[column].name,
                                                          m_buffer[column].toString()));
            }
        }
    }
    QString text = QCoreApplication::translate(
                       "Recordset",
                       "The record '%1' in %2 was changed by another user since it was shown "
                       "here, so this change was not saved. It is shown as it now stands: make "
                       "the change again if it still applies.")
                       .arg(recordName(), m_source.table);
    if (!typed.isEmpty()) {
        text += QLatin1Char(' ')
            + QCoreApplication::translate("Recordset", "What was typed: %1.")
                  .arg(typed.join(QStringLiteral("; ")));
    }
    throw RecordChangedError(text);
}

// Reads a just inserted row back from the file rather than taking it from the buffer, so that
// defaults and other values filled in by the database are held as well.
void Recordset::appendRow(qint64 rowid)
{
    Statement statement(*m_connection,
                        QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                            .arg(fieldList(), quoted(m_source.table), rowId()));
    statement.bind(1, rowid);
    if (!statement.step()) {
        throw EngineError(
            QStringLiteral("The new record of '%1' could not be read back.").arg(m_source.table));
    }
    m_rows.appendRow(rowid, statement, 0);
}

// Lets the statement look up a pending value by column name; an unknown column gives an empty
// value. The function returned refers to this recordset and its buffer, so it must not outlive
// them.
WrittenValue Recordset::writtenValues() const
{
    return [this](const QString &column) {
        const int position = fieldPosition(column);
        return position >= 0 ? m_buffer.value(position) : QVariant();
    };
}

void Recordset::Update()
{
    ensureOpen();
    if (m_editMode == EditMode::None) {
        throw EngineError(QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
    }
    // The observer comes first, while editing is still on, so values it sets with setValue() are
    // among the changed columns gathered below.
    if (m_observer) {
        m_observer->beforeUpdate(*this);
    }
    Connection &db = *m_connection;
    if (m_connection->isReadOnly()) {
        throw EngineError(QCoreApplication::translate(
            "Recordset", "The database is open read-only; nothing can be saved."));
    }
    QStringList columns;
    QVariantList values;
    for (int i = 0; i < m_fields.size(); ++i) {
        if (m_changed[i]) {
            columns.append(quoted(m_fields[i].name));
            values.append(m_buffer[i]);
        }
    }
    if (m_editMode == EditMode::Adding) {
        QString sql;
        // An INSERT with an empty column list is not valid SQL, so a record with nothing set takes
        // this form.
        if (columns.isEmpty()) {
            sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoted(m_source.table));
        } else {
            QStringList marks(columns.size(), QStringLiteral("?"));
            sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(quoted(m_source.table), columns.join(QStringLiteral(", ")),
                           marks.join(QStringLiteral(", ")));
        }
        // An engine without a last row identity gives the new row's in the INSERT's one row.
        Statement statement(db, sql + db.dialect().returningRowIdentity());
        statement.bindAll(values);
        const qint64 rowid = statement.step(writtenValues()) ? statement.columnInt64(0)
                                                             : db.dialect().lastInsertId(db);
        // The new row joins the store but does not become current; its identity is kept in
        // m_lastModified, by which a caller can find it.
        appendRow(rowid);
        m_lastModified = rowid;
    } else {
        const qint64 rowid = m_rows.rowid(m_position);
        // An edit that changed nothing runs no statement and leaves the version alone, yet the
        // observer is still told below that the save is done.
        if (!columns.isEmpty()) {
            QStringList assignments;
            for (const QString &column : columns) {
                assignments.append(column + QStringLiteral(" = ?"));
            }
            QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?");
            values.append(rowid);
            if (m_versioned) {
                // The row is written only as the edit found it: a save by another user since
                // raised its version, and then nothing is written here.
                const QString version = quoted(QLatin1String(rowVersionColumn));
                assignments.append(QStringLiteral("%1 = COALESCE(%1, 0) + 1").arg(version));
                sql += QStringLiteral(" AND COALESCE(%1, 0) = ? RETURNING %2")
                           .arg(version, rowId());
                // The values are bound in the order of the marks: first the changed columns, then
                // the row identity, then the version. With two columns set to A and B, row 17 and
                // version 4, the list is A, B, 17, 4, and the row's version becomes 5. A null
                // version counts as 0, both here and in the comparison.
                values.append(m_editVersion);
            }
            Statement statement(
                db,
                sql.arg(quoted(m_source.table), assignments.join(QStringLiteral(", ")), rowId()));
            statement.bindAll(values);
            const bool written = statement.step(writtenValues());
            // RETURNING gives a row only when one was updated, so no row means the version no
            // longer matched or the record is gone. Without a version column nothing is returned,
            // and the result says nothing. The row is reread first so that the message can speak
            // of its present state.
            if (m_versioned && !written) {
                rereadRow(m_position);
                refuseChanged();
            }
            rereadRow(m_position);
        }
        m_lastModified = rowid;
    }
    // Editing ends before the observer is told, so it reads the saved record and not the buffer.
    // An exception from a statement above skips this, and the edit stays pending to be corrected
    // or cancelled.
    m_editMode = EditMode::None;
    if (m_observer) {
        m_observer->afterWrite(*this);
        m_observer->afterMove(*this);
    }
}

void Recordset::CancelUpdate()
{
    ensureOpen();
    const bool wasAdding = m_editMode == EditMode::Adding;
    m_editMode = EditMode::None;
    // AddNew() had told the observer of a blank record, so it must show the former one again;
    // Edit() announces nothing, and neither does cancelling it. Calling this with nothing pending
    // does no harm.
    if (wasAdding && m_observer) {
        m_observer->afterMove(*this);
    }
}

void Recordset::requireWritable() const
{
    if (m_connection->isReadOnly()) {
        throw EngineError(QCoreApplication::translate(
            "Recordset", "The database is open read-only; nothing can be deleted."));
    }
}

void Recordset::Delete()
{
    requireCurrent();
    requireWritable();
    m_editMode = EditMode::None;
    Statement statement(
        *m_connection,
        QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(quoted(m_source.table), rowId()));
    statement.bind(1, m_rows.rowid(m_position));
    statement.step();
    // Marked after the file has accepted the deletion, so a refused DELETE leaves the row live.
    // The position stays on the deleted row: there is no current record until a move, and
    // MoveNext() goes on from here.
    m_rows.setDeleted(m_position);
    if (m_observer) {
        m_observer->afterMove(*this);
    }
}

// Deletes the records at the given rows, counted among the live rows, and returns those rows in
// ascending order without duplicates. All rows are checked before anything is deleted, so one bad
// row stops the whole call.
std::vector<int> Recordset::deleteRows(const std::vector<int> &rows)
{
    ensureOpen();
    requireWritable();
    const int count = rowCount();
    std::vector<char> chosen(size_t(count), 0);
    for (const int row : rows) {
        if (row < 0 || row >= count) {
            throw EngineError(noCurrentRecord());
        }
        chosen[size_t(row)] = 1;
    }
    // One pass over the positions turns the grid rows into positions, in order, once each.
    std::vector<int> deleted;
    std::vector<qsizetype> positions;
    int row = 0;
    for (qsizetype position = 0; position < m_rows.size(); ++position) {
        if (m_rows.isDeleted(position)) {
            continue;
        }
        // With positions 0 to 4, position 1 already deleted and rows 2, 0, 2 asked for, the live
        // positions 0, 2, 3, 4 are rows 0 to 3; deleted becomes 0, 2 and positions becomes 0, 3.
        if (chosen[size_t(row)]) {
            deleted.push_back(row);
            positions.push_back(position);
        }
        ++row;
    }
    if (positions.empty()) {
        return deleted;
    }
    // The current record may outlive the deletion; bound controls write their edits back first.
    if (m_observer) {
        m_observer->beforeMove(*this);
    }
    m_editMode = EditMode::None;
    // The file comes before the store: if the deletion fails, the exception passes here and the
    // rows stay live in memory, as they are in the file.
    deleteFromFile(positions);
    m_rows.setDeleted(positions);
    if (m_observer) {
        m_observer->afterMove(*this);
    }
    return deleted;
}

// Deletes all the given rows or none of them. One prepared statement is reset and bound again for
// each row, and an engine error undoes the deletions made so far before it is passed on.
void Recordset::deleteFromFile(const std::vector<qsizetype> &positions)
{
    Connection &db = *m_connection;
    // A savepoint is a transaction of its own, or nests in one the caller began; a server
    // takes savepoints only inside a transaction, which is then begun around it.
    const bool ownTransaction = db.isServer() && !db.inTransaction();
    if (ownTransaction) {
        Statement(db, db.dialect().beginWriting()).step();
    }
    Statement(db, QStringLiteral("SAVEPOINT deleteRows")).step();
    try {
        Statement statement(
            db, QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(quoted(m_source.table), rowId()));
        for (const qsizetype position : positions) {
            statement.reset();
            statement.bind(1, m_rows.rowid(position));
            statement.step();
        }
        Statement(db, QStringLiteral("RELEASE deleteRows")).step();
        if (ownTransaction) {
            Statement(db, QStringLiteral("COMMIT")).step();
        }
    } catch (const EngineError &) {
        try {
            Statement(db, QStringLiteral("ROLLBACK TO deleteRows")).step();
            // ROLLBACK TO undoes the work but leaves the savepoint in place, so it has to be
            // released as well; otherwise the caller's transaction would keep it.
            Statement(db, QStringLiteral("RELEASE deleteRows")).step();
            if (ownTransaction) {
                Statement(db, QStringLiteral("ROLLBACK")).step();
            }
        } catch (const EngineError &) {
            // The rollback failing means SQLite already rolled the whole transaction back.
        }
        // The inner handler has ended by now, so this passes on the error of the deletion and not
        // one from the rollback.
        throw;
    }
}

void Recordset::setIndex(const QString &indexName)
{
    ensureOpen();
    if (!indexName.isEmpty() && indexName != QStringLiteral("PrimaryKey")) {
        throw EngineError(QStringLiteral("'%1' is not an index of the table '%2'.")
                              .arg(indexName, m_source.table));
    }
    if (indexName == QStringLiteral("PrimaryKey")) {
        bool hasKey = false;
        for (const FieldInfo &field : m_fields) {
            hasKey = hasKey || field.primaryKey;
        }
        // Without key columns selectSql() would have nothing to sort by and would fall back to the
        // row identity unnoticed. An empty name needs no key: it returns to the source's own
        // order.
        if (!hasKey) {
            throw EngineError(
                QStringLiteral("The table '%1' has no primary key.").arg(m_source.table));
        }
    }
    if (m_observer) {
        m_observer->beforeMove(*this);
    }
    m_index = indexName;
    // Reads the set anew in the new order. The store is reset, so rows marked deleted drop out of
    // it, and old positions no longer mean the same records.
    load();
    m_position = 0;
    if (m_observer) {
        m_observer->afterMove(*this);
    }
}

int Recordset::rowCount() const
{
    return int(m_rows.liveRows().count());
}

// Translates a grid row into a position in the store: with position 1 deleted, row 1 is position
// 2. A row outside the live rows throws.
qsizetype Recordset::positionOfRow(int row) const
{
    if (row < 0 || row >= rowCount()) {
        throw EngineError(noCurrentRecord());
    }
    return m_rows.liveRows().positionOf(row);
}

Bookmark Recordset::bookmarkAt(int row) const
{
    return m_rows.rowid(positionOfRow(row));
}

// Gives the value held in the store even while that record is being edited, unlike value(), which
// then reads the buffer. It neither needs nor moves the current record.
QVariant Recordset::valueAt(int row, int position) const
{
    fieldInfo(position);
    return presented(position, stored(positionOfRow(row), position));
}

bool Recordset::sameValueAt(int row, int otherRow, int position) const
{
    fieldInfo(position);
    const qsizetype one = positionOfRow(row);
    const qsizetype other = positionOfRow(otherRow);
    // Both values must be in the store before they are compared there, and reading the first need
    // not bring in the second.
    ensureRead(one, position);
    ensureRead(other, position);
    return m_rows.sameValue(one, other, position);
}

namespace {

// A whole number in decimal, as QString::number writes it, without its general machinery: a
// list of a large table writes one per row.
QString decimalText(qint64 number)
{
    // The digits are written from the end backwards. The largest magnitude, 9223372036854775808,
    // has 19 digits, so 20 places suffice; the sign is not kept here.
    char16_t digits[20];
    char16_t *end = digits + 20;
    char16_t *first = end;
    // Negated as unsigned, so that the smallest number has its digits as well.
    quint64 rest = number < 0 ? 0 - quint64(number) : quint64(number);
    // The loop runs at least once, so zero gives "0". For -305 it writes 5, 0, 3 from right to
    // left, and the text is made one character longer for the sign.
    do {
        *--first = char16_t(u'0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    const qsizetype length = end - first;
    QString text(length + (number < 0 ? 1 : 0), Qt::Uninitialized);
    QChar *out = text.data();
    if (number < 0) {
        *out++ = QLatin1Char('-');
    }
    std::copy(first, end, reinterpret_cast<char16_t *>(out));
    return text;
}

} // namespace

// Appends the shown text and the bookmark of each live row, in the same order, so that an entry in
// one list belongs to the entry at the same place in the other if both came with equal lengths.
void Recordset::shownColumn(int position, QStringList &texts, QVector<Bookmark> &bookmarks) const
{
    const FieldType type = fieldInfo(position).type;
    const bool textField
        = type == FieldType::Text || type == FieldType::Memo || type == FieldType::Guid;
    const bool wholeNumbers
        = type == FieldType::Byte || type == FieldType::Integer || type == FieldType::Long;
    const int rows = rowCount();
    texts.reserve(texts.size() + rows);
    bookmarks.reserve(bookmarks.size() + rows);
    bool isText = false;
    QString text;
    qint64 integer = 0;
    // Every row's value is wanted: the column is read whole at once, not a block first.
    if (rows > 0 && !m_rows.isColumnStarted(position)) {
        readColumn(position);
    }
    for (int row = 0; row < rows; ++row) {
        const qsizetype at = m_rows.liveRows().positionOf(row);
        // Still needed after the read above: a column begun earlier with a block may lack some
        // rows, and the first one missing brings in the whole column.
        ensureRead(at, position);
        // Text in a text field and whole numbers in a number or text field are written here
        // as presented() and shownDateText() would; every other value goes through them.
        if ((textField || wholeNumbers)
            && m_rows.plainValue(at, position, isText, text, integer)) {
            if (isText) {
                texts.append(text);
            } else {
                // A number field narrows to int as presented() does, so 5000000000 in a Long field
                // shows as 705032704, while a text field keeps all its digits.
                texts.append(decimalText(wholeNumbers ? qint64(int(integer)) : integer));
            }
        } else {
            texts.append(shownDateText(presented(position, m_rows.value(at, position))));
        }
        bookmarks.append(m_rows.rowid(at));
    }
}

// Answers -1 for an unknown or deleted record where setBookmark() throws, so it can be used to ask
// whether a record is still listed.
int Recordset::rowOf(Bookmark bookmark) const
{
    const qsizetype position = m_rows.find(bookmark);
    if (position < 0 || m_rows.isDeleted(position)) {
        return -1;
    }
    return int(m_rows.liveRows().rankOf(position));
}

int Recordset::currentRow() const
{
    return hasCurrentRecord() ? int(m_rows.liveRows().rankOf(m_position)) : -1;
}

void Recordset::moveToRow(int row)
{
    ensureOpen();
    // The row is checked before moveTo() begins, so a bad one throws without the observer being
    // told of a move or a pending edit being dropped.
    moveTo(positionOfRow(row));
}

} // namespace data
