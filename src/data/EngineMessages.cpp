/*
 * Turns a failure kind and the engine's own message into a sentence for the user. describeFailure
 * picks the wording; for duplicate and empty values it relies on constrainedColumns, which cuts
 * the table and column names out of the engine's text, and rowNoun makes a readable noun of the
 * table's name. refusedColumn uses the same parsing, so its column is the first one the message
 * lists. Where no names are found, a more general sentence is given instead of an error.
 */
#include "data/EngineMessages.h"

#include <QRegularExpression>
#include <QStringList>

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
    // A message without a colon, such as "FOREIGN KEY constraint failed", names no column and
    // gives an empty list; callers check for that before they use first().
    const qsizetype colon = engineText.indexOf(u':');
    if (colon < 0) {
        return columns;
    }
    const QStringList names = engineText.mid(colon + 1).split(u',', Qt::SkipEmptyParts);
    for (const QString &name : names) {
        const QString trimmed = name.trimmed();
        const qsizetype dot = trimmed.indexOf(u'.');
        // A part without a dot, or with nothing before it, is left out. "Projects.ProjectID" has
        // its dot at place 8 and splits into "Projects" and "ProjectID".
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
    // Keeps a long text from swamping the message: one of 61 characters is cut to 60 and gets an
    // ellipsis.
    if (text.size() > ShownLength) {
        text = text.left(ShownLength) + QStringLiteral("…");
    }
    return text;
}

QString duplicateMessage(const QString &engineText, const WrittenValue &written)
{
    const QList<ColumnName> columns = constrainedColumns(engineText);
    if (columns.isEmpty()) {
        return QStringLiteral("A row with the same key exists already; each needs its own.");
    }
    const QString noun = rowNoun(columns.first().table);
    if (columns.size() == 1) {
        // The callback may be empty, as it is by default in describeFailure, and calling an empty
        // std::function throws. An unknown or null value leads to the sentence without a value.
        const QVariant value = written ? written(columns.first().column) : QVariant();
        if (value.isValid() && !value.isNull()) {
            // One arg() call with all three texts fills the markers in a single pass, so a value
            // that itself contains "%3" is shown as it is.
            return QStringLiteral("There is already a %1 '%2' in %3; each needs its own.")
                .arg(noun, shownValue(value), columns.first().shown());
        }
        return QStringLiteral("There is already a %1 with this %2 in %3; each needs its own.")
            .arg(noun, columns.first().column, columns.first().shown());
    }
    // With several columns it is their combination that must be unique, so no single value would
    // explain the refusal and only the names are listed.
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
    // The pattern matches the empty place between a small letter or digit and a capital, so the
    // split loses no character: "WishList" gives "Wish" and "List".
    QStringList words = table.split(wordStart, Qt::SkipEmptyParts);
    for (QString &word : words) {
        word = word.toLower();
    }
    if (words.isEmpty()) {
        return QStringLiteral("row");
    }
    QString &last = words.last();
    // Only the last word is made singular: "Companies" gives "company", "Projects" gives
    // "project", and "Address" is kept for its double s. The length test below keeps a lone "s"
    // from becoming empty.
    if (last.endsWith(QStringLiteral("ies")) && last.size() > 3) {
        last = last.chopped(3) + u'y';
    } else if (last.endsWith(u's') && !last.endsWith(QStringLiteral("ss")) && last.size() > 1) {
        last.chop(1);
    }
    return words.join(u' ');
}

QString asSentence(QString text)
{
    if (!text.isEmpty()) {
        text[0] = text[0].toUpper();
    }
    if (!text.endsWith(u'.')) {
        text += u'.';
    }
    return text;
}

QString refusedColumn(Failure failure, const QString &engineText)
{
    // The text of another failure may also hold a colon and a dotted name; parsing it would report
    // a column whose value was never refused.
    if (failure != Failure::Duplicate && failure != Failure::Empty && failure != Failure::Reference
        && failure != Failure::OtherConstraint) {
        return QString();
    }
    const QList<ColumnName> columns = constrainedColumns(engineText);
    return columns.isEmpty() ? QString() : columns.first().column;
}

QString describeFailure(Failure failure, const QString &engineText, const WrittenValue &written)
{
    switch (failure) {
    case Failure::Duplicate:
        return duplicateMessage(engineText, written);
    case Failure::Empty:
        return emptyMessage(engineText);
    case Failure::Reference:
        return QStringLiteral("The change was refused: other rows still refer to this one, or "
                              "it refers to a row that does not exist.");
    case Failure::DiskFull:
        return QStringLiteral("The disk is full; the change was not saved. Make room on the "
                              "disk and try again.");
    case Failure::Busy:
        return QStringLiteral("Another program is writing to the database file; the change was "
                              "not saved. Try again in a moment.");
    case Failure::ReadOnly:
        return QStringLiteral("The database file can only be read; the change was not saved. "
                              "Make the file writable and start again.");
    case Failure::Damaged:
        return QStringLiteral("The database file is damaged (%1). Close Codework, keep a copy "
                              "of the file, and repair it with the database tools or restore "
                              "it from a backup.")
            .arg(engineText);
    case Failure::InputOutput:
        return QStringLiteral("The database file could not be read or written: the disk or "
                              "its file system reported an error (%1).")
            .arg(engineText);
    case Failure::TooBig:
        return QStringLiteral("A value is too large to be stored.");
    case Failure::OutOfMemory:
        return QStringLiteral("There was not enough memory for the database engine.");
    // Named here instead of under a default label, so that a compiler can warn when a new Failure
    // has no case. Both end at the engine's own text below.
    case Failure::OtherConstraint:
    case Failure::Other:
        break;
    }
    return asSentence(engineText);
}

bool meansUnreadableFile(Failure failure)
{
    return failure == Failure::Damaged || failure == Failure::InputOutput;
}

} // namespace data
