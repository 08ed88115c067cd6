#pragma once

#include <QString>
#include <QVariantList>

namespace data {
struct Connection;
class Recordset;
} // namespace data

// The rows of other tables that name a project by its ProjectID: its hours, wishes and
// licences. They name it as typed; the windows compare names with the blanks around them
// removed, and so does this.
namespace ProjectReferences {

// Carries a project's new name to every row that names it by its old one. A grid's companion
// write for the Projects table: it runs in the transaction that renames the project.
void carryRename(data::Recordset &projects, const QVariantList &before, const QVariantList &after);

// Why the project may not be deleted ("… 12 hour rows, 3 wishes and 1 licence still refer to
// it …"), or an empty text when no row refers to it.
QString refusalToDelete(data::Connection &connection, const QString &projectId);

} // namespace ProjectReferences
