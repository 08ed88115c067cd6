#pragma once

#include <QString>
#include <QVariant>

#include <functional>

struct sqlite3;

namespace data {

// The value a failed write stored in a column, looked up by column name; an invalid QVariant
// when the writer does not know it.
using WrittenValue = std::function<QVariant(const QString &column)>;

// The engine's last failure on the connection, in plain words that still name the table and
// column where the engine names them ("There is already a project 'Shop Till' in
// Projects.ProjectID; each needs its own."). A failure without a plainer form keeps the
// engine's own text, as a sentence.
QString describeFailure(sqlite3 *db, int code, const WrittenValue &written = {});

// The column a constraint failure names first ("ProjectID" of "Projects.ProjectID"); empty
// for other failures.
QString refusedColumn(sqlite3 *db, int code);

// The singular noun for a row of a table: "Projects" -> "project", "WishList" -> "wish list".
QString rowNoun(const QString &table);

} // namespace data
