#pragma once

#include <QHash>
#include <QString>

#include <functional>

namespace data {

class Connection;
class Database;
class Recordset;

// Values the program keeps beside the records of the tables whose columns are fixed: each is
// found by its owner (the table it belongs to), the owner's key (the record's key, as text;
// empty for the single company record) and the field's name. The electronic invoice keeps
// its identifiers and codes here.
namespace extra {

inline const QString company = QStringLiteral("User");
inline const QString country = QStringLiteral("Country");
inline const QString customer = QStringLiteral("Customer");

} // namespace extra

// The value, or an empty text when none is kept (nor the table, in a file older than it).
QString extraField(Database &database, const QString &owner, const QString &key,
                   const QString &field);
// Every value kept under the owner's key, by field name, read with one statement (none in a
// file older than the table).
QHash<QString, QString> extraFields(Database &database, const QString &owner, const QString &key);
// Keeps the value, replacing the one kept before; an empty value removes it. Creates the
// table in a file that has none yet.
void setExtraField(Database &database, const QString &owner, const QString &key,
                   const QString &field, const QString &value);

// Moves every value kept under the owner's old key to its new key (a renamed record), replacing
// any kept under the new key before.
void renameExtraFields(Database &database, const QString &owner, const QString &oldKey,
                       const QString &newKey);

// Forgets every value kept under the owner's key (a record deleted by the caller, on the same
// connection and in the caller's transaction). Nothing to do in a file without the table.
void removeExtraFields(Database &database, const QString &owner, const QString &key);

// Deletes the recordset's current record and every value kept under its key (the stored value
// of `keyColumn`) in one transaction on the recordset's connection: both go, or, when the
// engine refuses either, both stay. A key that a later record gets again starts with none.
// `check`, when given, runs first inside that transaction on the same connection; when it
// throws, nothing is deleted.
void deleteWithExtraFields(Recordset &records, const QString &owner, const QString &keyColumn,
                           const std::function<void(Connection &)> &check = {});

} // namespace data
