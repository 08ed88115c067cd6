/*
 * Copies a whole database file into an empty database on a PostgreSQL server, keeping row
 * identities, counters, indexes and the schema version. The file is opened read-only and read
 * twice: first each value is held against its column's type, and only when all of them fit does a
 * second reading send the rows over. The server's side runs in one transaction, in which each
 * table is made, filled and has its counters set before the next, and the indexes and the version
 * come last. Both readings build their SELECT with the same helper, which puts the row identity at
 * column 0 and the fields after it, and the copying relies on that order.
 */
#include "data/ServerCopy.h"

#include "data/Database.h"
#include "data/EngineError.h"
#include "data/SchemaVersion.h"
#include "data/ServerDialect.h"
#include "data/Statement.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace data {

namespace {

// The file's indexes that the program or a user made (the engine's own for keys aside).
struct FileIndex
{
    QString name;
    QString table;
    bool unique = false;
    // In the order of the index's key, which the server's index has to repeat.
    QStringList columns;
};

QList<FileIndex> indexesOf(Connection &file)
{
    QList<FileIndex> indexes;
    {
        Statement list(file,
                       QStringLiteral("SELECT name, tbl_name FROM sqlite_master WHERE "
                                      "type = 'index' AND sql IS NOT NULL ORDER BY rowid"));
        while (list.step()) {
            indexes.append({ list.columnText(0), list.columnText(1), false, {} });
        }
    }
    for (FileIndex &index : indexes) {
        const QString quoted = file.dialect().quoteIdentifier(index.name);
        // index_info gives a row for each key column, in key order, with the column's name third.
        Statement columns(file, QStringLiteral("PRAGMA index_info(%1)").arg(quoted));
        while (columns.step()) {
            index.columns.append(columns.columnText(2));
        }
        // Uniqueness is listed only by table, so the table's whole list is searched for this
        // index: the name is the second column and the unique flag the third.
        Statement list(file,
                       QStringLiteral("PRAGMA index_list(%1)")
                           .arg(file.dialect().quoteIdentifier(index.table)));
        while (list.step()) {
            if (list.columnText(1) == index.name) {
                index.unique = list.columnInt64(2) != 0;
            }
        }
    }
    return indexes;
}

// The highest number the file's counter of the table gave, which a new row must pass even when
// the row that had it is gone.
qint64 counterReached(Connection &file, const QString &table)
{
    // SQLite makes sqlite_sequence with the first AUTOINCREMENT table; in a file without one, the
    // SELECT below would fail to prepare.
    if (!file.dialect().hasTable(file, QStringLiteral("sqlite_sequence"))) {
        return 0;
    }
    Statement sequence(file, QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ?"));
    sequence.bindText(1, table);
    // A table whose counter has given no number yet has no row here and counts as 0.
    return sequence.step() ? sequence.columnInt64(0) : 0;
}

bool isWholeNumberField(FieldType type)
{
    return type == FieldType::Boolean || type == FieldType::Byte || type == FieldType::Integer
        || type == FieldType::Long;
}

bool isNumberField(FieldType type)
{
    return type == FieldType::Currency || type == FieldType::Single || type == FieldType::Double;
}

// Why the server's column cannot hold the value as the file holds it; empty when it can.
QString misfit(const FieldInfo &field, const ColumnValue &value)
{
    // Null has no type or length to check, so it fits here whatever the column's type.
    if (value.kind == ColumnKind::Null) {
        return QString();
    }
    if (isWholeNumberField(field.type)) {
        qint64 low = std::numeric_limits<qint32>::min();
        qint64 high = std::numeric_limits<qint32>::max();
        // These three are held to 16 bits and Long to 32: 40000 is refused in an Integer field as
        // beyond -32768 to 32767, but passes in a Long one.
        if (field.type == FieldType::Byte || field.type == FieldType::Integer
            || field.type == FieldType::Boolean) {
            low = std::numeric_limits<qint16>::min();
            high = std::numeric_limits<qint16>::max();
        }
        // SQLite lets a value of another kind stand in a column declared as whole numbers, so the
        // kind is checked before the range; 1.5 or a text stops here.
        if (value.kind != ColumnKind::Integer) {
            return QStringLiteral("is no whole number");
        }
        if (value.integer < low || value.integer > high) {
            return QStringLiteral("is beyond what the column holds (%1 to %2)").arg(low).arg(high);
        }
        return QString();
    }
    // A whole number is welcome in a column with decimals, as SQLite may hold 3 there as an
    // integer.
    if (isNumberField(field.type)) {
        return value.kind == ColumnKind::Integer || value.kind == ColumnKind::Real
            ? QString()
            : QStringLiteral("is no number");
    }
    if (field.type == FieldType::LongBinary) {
        return value.kind == ColumnKind::Blob ? QString() : QStringLiteral("is no binary value");
    }
    if (value.kind == ColumnKind::Blob) {
        return QStringLiteral("is binary, not text");
    }
    // A size of 0 means no limit. The length is that of the QString, in UTF-16 units, so a
    // character outside the basic plane counts as two.
    if (field.type == FieldType::Text && value.kind == ColumnKind::Text && field.size > 0
        && QString::fromUtf8(value.bytes).size() > field.size) {
        return QStringLiteral("is longer than the column's %1 characters").arg(field.size);
    }
    return QString();
}

// Chooses the binding by the kind the file holds, not by the field's type; the earlier check has
// already matched the two. Positions count from 1, as in SQL placeholders.
void bindValue(Statement &statement, int position, const ColumnValue &value)
{
    switch (value.kind) {
    case ColumnKind::Null:
        statement.bindNull(position);
        break;
    case ColumnKind::Integer:
        statement.bindInt64(position, value.integer);
        break;
    case ColumnKind::Real:
        statement.bindDouble(position, value.real);
        break;
    case ColumnKind::Text:
        statement.bindText(position, QString::fromUtf8(value.bytes));
        break;
    case ColumnKind::Blob:
        statement.bindBlob(position, value.bytes);
        break;
    }
}

// Keeps a message short: a text of 45 characters is cut to its first 40 and an ellipsis, and of a
// binary value only the size is told. Null gives an empty string.
QString shownValue(const ColumnValue &value)
{
    switch (value.kind) {
    case ColumnKind::Integer:
        return QString::number(value.integer);
    case ColumnKind::Real:
        return QString::number(value.real);
    case ColumnKind::Text: {
        const QString text = QString::fromUtf8(value.bytes);
        return u'\'' + (text.size() > 40 ? text.left(40) + QStringLiteral("…") : text) + u'\'';
    }
    case ColumnKind::Blob:
        return QStringLiteral("%1 bytes").arg(value.bytes.size());
    case ColumnKind::Null:
        break;
    }
    return QString();
}

// The row identity comes first, so field n of the list is column n + 1 of the result. The ordering
// by it makes the last row read the one with the highest identity, which the copy uses to set the
// counter.
QString selectAll(const Dialect &dialect, const QString &table, const QList<FieldInfo> &fields)
{
    QStringList columns { dialect.rowIdentity() };
    for (const FieldInfo &field : fields) {
        columns.append(dialect.quoteIdentifier(field.name));
    }
    return QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
        .arg(columns.join(QStringLiteral(", ")), dialect.quoteIdentifier(table),
             dialect.rowIdentity());
}

} // namespace

// Throws an EngineError when the source is a server, its version differs from the program's, a
// value does not fit or the target holds tables. The report gives for each table the rows read and
// the rows found on the server afterwards. An empty progress function is allowed.
ImportReport copyToServer(const QString &file, const QString &uri, const ImportProgress &progress)
{
    std::unique_ptr<Database> source = Database::OpenDatabase(file, Database::Mode::ReadOnly);
    if (source->isOnServer()) {
        throw EngineError(QStringLiteral("'%1' is a database server; the copy is made from a "
                                         "database file.")
                              .arg(source->Name()));
    }
    Connection &from = *source->connection();
    const Dialect &fileDialect = from.dialect();
    const int version = fileDialect.schemaVersion(from);
    // The file is open read-only and cannot be upgraded here, and its version is later stamped on
    // the copy, so it must already be the current one.
    if (version != currentSchemaVersion()) {
        throw EngineError(
            QStringLiteral("The database file '%1' is of schema version %2, and this program's "
                           "is %3. Open the file once with this Codework (which brings it up to "
                           "date) and copy it then.")
                .arg(QDir::toNativeSeparators(source->Name()))
                .arg(version)
                .arg(currentSchemaVersion()));
    }
    QStringList tables;
    for (const QString &table : source->tableNames()) {
        if (!fileDialect.isSystemTable(table)) {
            tables.append(table);
        }
    }

    // Every value is checked before the server is written to, so that a copy that cannot be
    // exact names all that stands in its way at once.
    QStringList misfits;
    for (const QString &table : tables) {
        const QList<FieldInfo> fields = source->fieldsOf(table);
        Statement rows(from, selectAll(fileDialect, table, fields));
        // The limit is tested between rows, and a row once begun is checked to its end: with 49
        // misfits found, a row with three more brings the list to 52. Later tables then stop at
        // their first row.
        while (rows.step() && misfits.size() < 50) {
            for (int at = 0; at < fields.size(); ++at) {
                const ColumnValue value = rows.columnValue(at + 1);
                if (const QString why = misfit(fields[at], value); !why.isEmpty()) {
                    misfits.append(QStringLiteral("%1, row %2, %3: %4 %5")
                                       .arg(table)
                                       .arg(rows.columnInt64(0))
                                       .arg(fields[at].name, shownValue(value), why));
                }
            }
        }
    }
    if (!misfits.isEmpty()) {
        throw EngineError(QStringLiteral("Nothing was copied: the server would not hold these "
                                         "values of '%1' as the file does. Correct them in the "
                                         "file and copy it again.\n%2")
                              .arg(QDir::toNativeSeparators(source->Name()), misfits.join(u'\n')));
    }

    // Opened only now, so a file with misfits is refused without connecting to the server.
    std::unique_ptr<Database> target = Database::OpenDatabase(uri);
    Connection &to = *target->connection();
    const Dialect &serverDialect = to.dialect();
    ImportReport report;
    // Tables, rows, counters, indexes and version land together; an error in any of them ends the
    // copy with the database still empty.
    target->transaction([&] {
        if (!target->tableNames().isEmpty()) {
            throw EngineError(QStringLiteral("The database '%1' holds tables already; a file is "
                                             "only copied into an empty database.")
                                  .arg(target->Name()));
        }
        serverDialect.prepareDatabase(to);
        for (int done = 0; done < tables.size(); ++done) {
            const QString &table = tables[done];
            if (progress) {
                // Called before the table's work with the number already finished: for three
                // tables 0, 1 and 2, and the call after the transaction reports 3 of 3 with no
                // name.
                progress(done, int(tables.size()), table);
            }
            TableDef definition = Database::CreateTableDef(table);
            // Taking the fields from the file, not from the program's schema, carries over tables
            // and columns a user added and keeps the column order.
            definition.Fields = source->fieldsOf(table);
            target->appendTableDef(definition);
            ImportedTable copied;
            copied.name = table;
            // Writing the identity explicitly keeps each row's number as it was in the file,
            // instead of letting the server give new ones.
            QStringList columns { serverDialect.rowIdentity() };
            for (const FieldInfo &field : definition.Fields) {
                columns.append(serverDialect.quoteIdentifier(field.name));
            }
            const int count = int(columns.size());
            // Prepared once for each table and run again for each row, with one placeholder for
            // the identity and one for each field: three fields make four.
            Statement insert(
                to,
                QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(serverDialect.quoteIdentifier(table), columns.join(QStringLiteral(", ")),
                         QStringList(count, QStringLiteral("?")).join(QStringLiteral(", "))));
            Statement rows(from, selectAll(fileDialect, table, definition.Fields));
            qint64 highestRow = 0;
            while (rows.step()) {
                insert.reset();
                // Both statements list the same columns in the same order, so result column 0 goes
                // to placeholder 1 and so on. Each placeholder is bound for each row, nulls
                // included, so nothing stays from the row before.
                for (int at = 0; at < count; ++at) {
                    bindValue(insert, at + 1, rows.columnValue(at));
                }
                insert.step();
                highestRow = rows.columnInt64(0);
                ++copied.rowsRead;
            }
            // The counters go on from where the file's stood.
            const auto continueCounter = [&](const QString &column, qint64 reached) {
                // Rows inserted with explicit numbers do not move a PostgreSQL sequence, and the
                // next new row would collide with them. With false as the last argument, setval
                // makes the next number exactly the one given: a counter that reached 12 over a
                // highest row of 9 continues at 13, and an empty, unused table starts at 1.
                Statement counter(to,
                                  QStringLiteral("SELECT setval(pg_get_serial_sequence(?, ?), "
                                                 "greatest(?, (SELECT coalesce(max(%1), 0) "
                                                 "FROM %2)) + 1, false)")
                                      .arg(serverDialect.quoteIdentifier(column),
                                           serverDialect.quoteIdentifier(table)));
                // pg_get_serial_sequence reads its first argument as an identifier, folding case
                // unless it is quoted, but takes the second literally; hence the table is quoted
                // and the column is not.
                counter.bindText(1, serverDialect.quoteIdentifier(table));
                counter.bindText(2, serverName(column));
                counter.bindInt64(3, reached);
                counter.step();
            };
            // A counter's table names its rows by the counter, in the file as here.
            const qint64 reached = counterReached(from, table);
            // The highest row matters for a table without a counter of its own, where the file's
            // counter reads 0.
            continueCounter(serverDialect.rowIdentity(), std::max(highestRow, reached));
            for (const FieldInfo &field : definition.Fields) {
                if (field.attributes & AutoIncrementField) {
                    continueCounter(field.name, reached);
                }
            }
            // Asked of the server, not taken from the loop's count, so that rowsRead and
            // rowsWritten are two independent figures to compare.
            Statement counted(to,
                              QStringLiteral("SELECT count(*) FROM %1")
                                  .arg(serverDialect.quoteIdentifier(table)));
            counted.step();
            copied.rowsWritten = counted.columnInt64(0);
            report.tables.append(copied);
        }
        // Made after the rows, so the inserts need not maintain them; a unique index is then
        // checked against the full table, and duplicates would fail the whole copy.
        for (const FileIndex &index : indexesOf(from)) {
            QStringList columns;
            for (const QString &column : index.columns) {
                columns.append(serverDialect.quoteIdentifier(column));
            }
            target->execute(QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
                                .arg(index.unique ? QStringLiteral("UNIQUE ") : QString(),
                                     serverDialect.quoteIdentifier(index.name),
                                     serverDialect.quoteIdentifier(index.table),
                                     columns.join(QStringLiteral(", "))));
        }
        // The version equals the program's own, checked at the start, so upgradeSchema finds
        // nothing to do on the copy.
        serverDialect.setSchemaVersion(to, version);
    });
    if (progress) {
        progress(int(tables.size()), int(tables.size()), QString());
    }
    target->Close();
    source->Close();
    return report;
}

} // namespace data
