#pragma once

#include <QString>
#include <QVariantList>

namespace data {
struct Connection;
class Recordset;
} // namespace data

// The snippets name their code type by its name, as typed; a rename carries to them and a
// type that snippets use is kept.
namespace CodeTypeReferences {

// Carries a code type's new name to every snippet of the old one: the grid's companion write
// for the CodeType table, in the transaction that renames the type.
void carryRename(data::Recordset &codeTypes, const QVariantList &before, const QVariantList &after);

// Why the code type may not be deleted ("… 3 snippets still use it …"), or an empty text when
// no snippet does.
QString refusalToDelete(data::Connection &connection, const QString &codeType);

} // namespace CodeTypeReferences
