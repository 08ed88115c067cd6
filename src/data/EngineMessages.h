#pragma once

#include <QString>
#include <QVariant>

#include <functional>

namespace data {

// The value a failed write stored in a column, looked up by column name; an invalid QVariant
// when the writer does not know it.
using WrittenValue = std::function<QVariant(const QString &column)>;

// What kind of failure the engine reported, as far as the program words it differently.
enum class Failure {
    Duplicate, // a unique or primary key constraint
    Empty, // a not-null constraint
    Reference, // a foreign key constraint
    OtherConstraint,
    DiskFull,
    Busy, // another connection holds the lock
    ReadOnly,
    Damaged,
    InputOutput,
    TooBig,
    OutOfMemory,
    Other,
};

// The engine's failure in plain words that still name the table and column where the engine's
// own text (`engineText`) names them ("There is already a project 'Shop Till' in
// Projects.ProjectID; each needs its own."). A failure without a plainer form keeps the
// engine's own text, as a sentence.
QString describeFailure(Failure failure, const QString &engineText,
                        const WrittenValue &written = {});

// The column a constraint failure names first ("ProjectID" of "Projects.ProjectID"); empty
// for other failures.
QString refusedColumn(Failure failure, const QString &engineText);

// An engine's message as a sentence: a capital first letter and a full stop.
QString asSentence(QString text);

// The singular noun for a row of a table: "Projects" -> "project", "WishList" -> "wish list".
QString rowNoun(const QString &table);

// Whether a failure says the database file cannot be read as it should: it is damaged, or the
// disk failed to give its bytes. Such a failure is never passed over in silence, as a refused
// value may be.
bool meansUnreadableFile(Failure failure);

} // namespace data
