/*
 * Both functions pass the same table of referring columns to the data layer, so a rename and a
 * deletion check cover the same snippets.
 */
#include "snippets/CodeTypeReferences.h"

#include "data/Recordset.h"
#include "data/ReferringRows.h"

namespace CodeTypeReferences {

namespace {

constexpr data::ReferringColumn snippets[] = {
    { "CodeSnippet", "CodeType", "snippet", "snippets" },
};

} // namespace

void carryRename(data::Recordset &codeTypes, const QVariantList &before, const QVariantList &after)
{
    data::carryRenamedKey(codeTypes, QStringLiteral("CodeType"), snippets, before, after);
}

QString refusalToDelete(data::Connection &connection, const QString &codeType)
{
    const data::ReferringCount users = data::countReferringRows(connection, snippets, codeType);
    if (users.total == 0) {
        return QString();
    }
    // A total of 1 takes "uses", 3 takes "use". All three texts go into one arg() call, so a "%2"
    // inside a type's name stays as typed.
    return QStringLiteral("The code type '%1' was not deleted: %2 still %3 it. Rename the type "
                          "instead, or give those snippets another type first.")
        .arg(codeType, users.listed,
             users.total == 1 ? QStringLiteral("uses") : QStringLiteral("use"));
}

} // namespace CodeTypeReferences
