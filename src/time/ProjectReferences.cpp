/*
 * Keeps the rows that name a project in step with it, driven by one table of referring columns.
 * Renaming and deleting both pass that table to the data helpers, so they cover the same rows;
 * only the wording of the refusal is made here.
 */
#include "time/ProjectReferences.h"

#include "data/Database.h"
#include "data/Recordset.h"
#include "data/ReferringRows.h"

#include <QCoreApplication>

namespace ProjectReferences {

namespace {

// A further table that names projects must be entered here, or a rename would leave its rows
// behind and a deletion would not count them. The nouns for one and for many rows are only marked
// for translation here.
constexpr data::ReferringColumn referringColumns[] = {
    { "ProjectTime", "ProjectID", QT_TRANSLATE_NOOP("ReferringRows", "hour row"),
      QT_TRANSLATE_NOOP("ReferringRows", "hour rows") },
    { "WishList", "ProjectID", QT_TRANSLATE_NOOP("ReferringRows", "wish"),
      QT_TRANSLATE_NOOP("ReferringRows", "wishes") },
    { "Licence", "ProjectID", QT_TRANSLATE_NOOP("ReferringRows", "licence"),
      QT_TRANSLATE_NOOP("ReferringRows", "licences") },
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
    // Two whole sentences, because the verb changes with the count: 1 gives "still refers", 2
    // gives "still refer". Both texts go in through one arg call, so a project name that contains
    // "%2" stays as it is.
    return (referring.total == 1
                ? QCoreApplication::translate("ProjectReferences",
                                              "The project '%1' was not deleted: %2 still refers "
                                              "to it. Rename the project instead, or delete those "
                                              "rows first.")
                : QCoreApplication::translate("ProjectReferences",
                                              "The project '%1' was not deleted: %2 still refer "
                                              "to it. Rename the project instead, or delete those "
                                              "rows first."))
        .arg(projectId, referring.listed);
}

} // namespace ProjectReferences
