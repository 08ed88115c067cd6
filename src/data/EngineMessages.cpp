/*
 * Turns an SQLite result code and the connection's error text into a sentence for the user.
 * describeFailure picks the sentence by code; for key and empty-value failures the names of table
 * and column are cut out of the engine's text by constrainedColumns, which refusedColumn uses as
 * well. The text belongs to the connection's latest failure, so both must be called before another
 * statement runs on that connection.
 */
#include "data/EngineMessages.h"

#include "data/Statement.h"

#include <QRegularExpression>
#include <QStringList>

#include <sqlite3.h>

namespace data {

namespace {

struct ColumnName
{
    QString table;
    QString column;
    QString shown() const { return table + u'.' + column; }
};

// The "Table.Column" names after the colon of a constraint message such as
// "UNIQUE constraint failed: Projects.ProjectID, Projects.Other".
QList<ColumnName> constrainedColumns(const QString &engineText)
{
    QList<ColumnName> columns;
    // A text without a colon, such as "FOREIGN KEY constraint failed", names no columns and gives
    // an empty list, which the callers answer with a general sentence or an empty name.
    const qsizetype colon = engineText.indexOf(u':');
    if (colon < 0) {
        return columns;
    }
    const QStringList names = engineText.mid(colon + 1).split(u',', Qt::SkipEmptyParts);
    for (const QString &name : names) {
        const QString trimmed = name.trimmed();
        const qsizetype dot = trimmed.indexOf(u'.');
        // A name without a table part before the dot is left out, so each entry in the list has a
        // non-empty table.
        if (dot > 0) {
            columns.append({ trimmed.left(dot), trimmed.mid(dot + 1) });
        }
    }
    return columns;
}

QString shownValue(const QVariant &value)
{
    QString text = value.toString();
    constexpr qsizetype ShownLength = 60;
    // Keeps a long memo or text from swamping the message: 61 characters become the first 60 and
    // an ellipsis, while 60 are shown whole.
    if (text.size() > ShownLength) {
        text = text.left(ShownLength) + QStringLiteral("…");
    }
    return text;
}

// Chooses among four wordings by what is known: no column names, one column with its value, one
// column without it, or several columns together.
QString duplicateMessage(const QString &engineText, const WrittenValue &written)
{
    const QList<ColumnName> columns = constrainedColumns(engineText);
    if (columns.isEmpty()) {
        return QStringLiteral("A row with the same key exists already; each needs its own.");
    }
    const QString noun = rowNoun(columns.first().table);
    if (columns.size() == 1) {
        // The callback may be empty, and it may answer with an invalid value for a column it does
        // not know; both cases lead to the wording without a value.
        const QVariant value = written ? written(columns.first().column) : QVariant();
        if (value.isValid() && !value.isNull()) {
            // All three texts go into one arg call, which fills the places in a single pass.
            // Chained calls would treat a "%3" inside the user's value as a place to fill.
            return QStringLiteral("There is already a %1 '%2' in %3; each needs its own.")
                .arg(noun, shownValue(value), columns.first().shown());
        }
        return QStringLiteral("There is already a %1 with this %2 in %3; each needs its own.")
            .arg(noun, columns.first().column, columns.first().shown());
    }
    // With a key of several columns no single value is the duplicate, so the columns are listed
    // and no value is looked up.
    QStringList shown;
    for (const ColumnName &column : columns) {
        shown.append(column.shown());
    }
    return QStringLiteral("There is already a %1 with the same %2; each needs its own.")
        .arg(noun, shown.join(QStringLiteral(", ")));
}

QString emptyMessage(const QString &engineText)
{
    const QList<ColumnName> columns = constrainedColumns(engineText);
    if (columns.isEmpty()) {
        return QStringLiteral("A value that must be filled in is empty.");
    }
    return QStringLiteral("%1 must not be empty.").arg(columns.first().column);
}

} // namespace

QString rowNoun(const QString &table)
{
    // CamelCase words, lower-cased; a plural last word made singular.
    static const QRegularExpression wordStart(QStringLiteral("(?<=[a-z0-9])(?=[A-Z])"));
    QStringList words = table.split(wordStart, Qt::SkipEmptyParts);
    for (QString &word : words) {
        word = word.toLower();
    }
    if (words.isEmpty()) {
        return QStringLiteral("row");
    }
    QString &last = words.last();
    // "Countries" becomes "country". The length test leaves a bare "ies" to the next branch, so
    // the noun never shrinks to a lone "y".
    if (last.endsWith(QStringLiteral("ies")) && last.size() > 3) {
        last = last.chopped(3) + u'y';
    } else if (last.endsWith(u's') && !last.endsWith(QStringLiteral("ss")) && last.size() > 1) {
        // Only a single s is cut: "Projects" becomes "project", while "Address" keeps its double
        // s.
        last.chop(1);
    }
    return words.join(u' ');
}

QString refusedColumn(sqlite3 *db, int code)
{
    // The low byte of an extended code is its primary code, so this one test covers each kind of
    // constraint: the unique failure 2067 gives 19, which is SQLITE_CONSTRAINT.
    if ((code & 0xff) != SQLITE_CONSTRAINT || !db) {
        return QString();
    }
    const QList<ColumnName> columns = constrainedColumns(QString::fromUtf8(sqlite3_errmsg(db)));
    return columns.isEmpty() ? QString() : columns.first().column;
}

QString describeFailure(sqlite3 *db, int code, const WrittenValue &written)
{
    // Copied before anything else happens, since the engine's buffer may change with the next call
    // on the connection, and the callback given by the writer runs later.
    const QString engineText = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
    // The full extended code comes first, because the kinds of constraint differ only in their
    // upper bits.
    switch (code) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
        return duplicateMessage(engineText, written);
    case SQLITE_CONSTRAINT_NOTNULL:
        return emptyMessage(engineText);
    // The engine does not say which table or direction is at fault, so the sentence names both
    // possibilities.
    case SQLITE_CONSTRAINT_FOREIGNKEY:
        return QStringLiteral("The change was refused: other rows still refer to this one, or "
                              "it refers to a row that does not exist.");
    default:
        break;
    }
    // The remaining failures are grouped by primary code, so every variant of an input/output
    // error, for example, shares one sentence. A constraint not handled above, such as a CHECK,
    // ends in the default with the engine's own text.
    switch (code & 0xff) {
    case SQLITE_FULL:
        return QStringLiteral("The disk is full; the change was not saved. Make room on the "
                              "disk and try again.");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("Another program is writing to the database file; the change was "
                              "not saved. Try again in a moment.");
    case SQLITE_READONLY:
        return QStringLiteral("The database file can only be read; the change was not saved. "
                              "Make the file writable and start again.");
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return QStringLiteral("The database file is damaged (%1). Close Codework, keep a copy "
                              "of the file, and repair it with the database tools or restore "
                              "it from a backup.")
            .arg(engineText);
    case SQLITE_IOERR:
        return QStringLiteral("The database file could not be read or written: the disk or "
                              "its file system reported an error (%1).")
            .arg(engineText);
    case SQLITE_TOOBIG:
        return QStringLiteral("A value is too large to be stored.");
    case SQLITE_NOMEM:
        return QStringLiteral("There was not enough memory for the database engine.");
    default:
        return engineMessage(db);
    }
}

} // namespace data
