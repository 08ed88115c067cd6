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
    const int key = codeTypes.fieldPosition(QStringLiteral("CodeType"));
    if (before.isEmpty() || key < 0) {
        return; // a new type: no snippet has it yet
    }
    const QString oldName = before.value(key).toString();
    const QString newName = after.value(key).toString();
    if (oldName.trimmed() == newName.trimmed()) {
        return;
    }
    data::carryKey(codeTypes.connection(), snippets, oldName, newName);
}

QString refusalToDelete(data::Connection &connection, const QString &codeType)
{
    const data::ReferringCount users = data::countReferringRows(connection, snippets, codeType);
    if (users.total == 0) {
        return QString();
    }
    return QStringLiteral("The code type '%1' was not deleted: %2 still %3 it. Rename the type "
                          "instead, or give those snippets another type first.")
        .arg(codeType, users.listed,
             users.total == 1 ? QStringLiteral("uses") : QStringLiteral("use"));
}

} // namespace CodeTypeReferences
