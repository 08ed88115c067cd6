#include "time/ProjectReferences.h"

#include "data/Database.h"
#include "data/Recordset.h"
#include "data/ReferringRows.h"

namespace ProjectReferences {

namespace {

constexpr data::ReferringColumn referringColumns[] = {
    { "ProjectTime", "ProjectID", "hour row", "hour rows" },
    { "WishList", "ProjectID", "wish", "wishes" },
    { "Licence", "ProjectID", "licence", "licences" },
};

} // namespace

void carryRename(data::Recordset &projects, const QVariantList &before, const QVariantList &after)
{
    data::carryRenamedKey(projects, QStringLiteral("ProjectID"), referringColumns, before, after);
}

QString refusalToDelete(data::Connection &connection, const QString &projectId)
{
    const data::ReferringCount referring
        = data::countReferringRows(connection, referringColumns, projectId);
    if (referring.total == 0) {
        return QString();
    }
    return QStringLiteral("The project '%1' was not deleted: %2 still %3 to it. Rename the "
                          "project instead, or delete those rows first.")
        .arg(projectId, referring.listed,
             referring.total == 1 ? QStringLiteral("refers") : QStringLiteral("refer"));
}

} // namespace ProjectReferences
