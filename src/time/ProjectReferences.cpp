#include "time/ProjectReferences.h"

#include "data/Database.h"
#include "data/Recordset.h"
#include "data/Statement.h"

#include <QStringList>

namespace ProjectReferences {

namespace {

struct ReferringTable
{
    const char *table;
    const char *one;
    const char *many;
};

constexpr ReferringTable referringTables[] = {
    { "ProjectTime", "hour row", "hour rows" },
    { "WishList", "wish", "wishes" },
    { "Licence", "licence", "licences" },
};

} // namespace

void carryRename(data::Recordset &projects, const QVariantList &before, const QVariantList &after)
{
    const int key = projects.fieldPosition(QStringLiteral("ProjectID"));
    if (before.isEmpty() || key < 0) {
        return; // a new project: nothing names it yet
    }
    const QString oldName = before.value(key).toString();
    const QString newName = after.value(key).toString();
    if (oldName.trimmed() == newName.trimmed()) {
        return;
    }
    data::Connection &connection = projects.connection();
    for (const ReferringTable &referring : referringTables) {
        data::executeOn(
            connection,
            QStringLiteral("UPDATE %1 SET ProjectID = ? WHERE trim(ProjectID) = ?")
                .arg(connection.dialect().quoteIdentifier(QString::fromLatin1(referring.table))),
            { newName, oldName.trimmed() });
    }
}

QString refusalToDelete(data::Connection &connection, const QString &projectId)
{
    QStringList counts;
    qint64 total = 0;
    for (const ReferringTable &referring : referringTables) {
        data::Statement count(
            connection,
            QStringLiteral("SELECT count(*) FROM %1 WHERE trim(ProjectID) = ?")
                .arg(connection.dialect().quoteIdentifier(QString::fromLatin1(referring.table))));
        count.bind(1, projectId.trimmed());
        count.step();
        const qint64 rows = count.columnInt64(0);
        total += rows;
        if (rows > 0) {
            counts.append(QStringLiteral("%1 %2").arg(rows).arg(
                QString::fromLatin1(rows == 1 ? referring.one : referring.many)));
        }
    }
    if (counts.isEmpty()) {
        return QString();
    }
    const QString listed = counts.size() == 1
        ? counts.first()
        : counts.mid(0, counts.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ")
            + counts.last();
    return QStringLiteral("The project '%1' was not deleted: %2 still %3 to it. Rename the "
                          "project instead, or delete those rows first.")
        .arg(projectId, listed, total == 1 ? QStringLiteral("refers") : QStringLiteral("refer"));
}

} // namespace ProjectReferences
