#include "snippets/SnippetStore.h"

#include "app/RecordWalk.h"
#include "app/Skip.h"
#include "data/Dialect.h"
#include "data/EngineError.h"
#include "data/RecordSave.h"
#include "data/ReferringRows.h"

#include <QCoreApplication>

namespace {

const QString snippetTable = QStringLiteral("CodeSnippet");
const QString codeTypeTable = QStringLiteral("CodeType");
const QString codeTypeColumn = QStringLiteral("CodeType");

// The snippets name their type by its name, as typed.
constexpr data::ReferringColumn snippetsByType[] = {
    { "CodeSnippet", "CodeType", QT_TRANSLATE_NOOP("ReferringRows", "snippet"),
      QT_TRANSLATE_NOOP("ReferringRows", "snippets") },
};

// The columns of CodeSnippet by position: files of the older program may name them
// differently, their order is what they share.
enum SnippetColumn { TypeColumn, TitleColumn };

} // namespace

SnippetStore::SnippetStore(const QString &databaseFile)
    : m_database(data::Database::OpenDatabase(databaseFile))
{
    // The types are opened at once: a file that lacks their table is told when the library
    // opens.
    m_codeTypes = m_database->OpenRecordset(codeTypeTable);
}

SnippetStore::~SnippetStore()
{
    try {
        close();
    } catch (const data::EngineError &) {
        // Closing a connection that failed already has nothing left to lose.
    }
}

void SnippetStore::close()
{
    data::closeAll({ &m_codeTypes }, m_database);
}

data::RecordSource SnippetStore::allSnippets()
{
    data::RecordSource snippets = data::RecordSource::wholeTable(snippetTable);
    // The titles come with the rows: the list and the search read every one of them.
    snippets.readWithRows = { QStringLiteral("CodeText") };
    return snippets;
}

data::RecordSource SnippetStore::snippetsOf(const QString &codeType) const
{
    const QString column = m_database->dialect().quoteIdentifier(codeTypeColumn);
    return { snippetTable, QStringLiteral("trim(%1) = trim(?)").arg(column), { codeType }, {} };
}

QList<CodeType> SnippetStore::codeTypes()
{
    // Read anew in the order of the key; a file whose table has lost its key lists the types
    // in the order they were made.
    skip([this] { m_codeTypes->setIndex(QStringLiteral("PrimaryKey")); });
    QList<CodeType> listed;
    forEachRecord(*m_codeTypes,
                  [&](const RecordRow &row) { listed.append({ row.value(0).toString() }); });
    return listed;
}

void SnippetStore::writeNew(data::Recordset &library, const Snippet &snippet)
{
    data::RecordSave save(library, data::RecordSave::Start::Pending);
    save.setValue(TypeColumn, snippet.codeType);
    save.setValue(TitleColumn, snippet.title);
    save.commit();
}

void SnippetStore::carryRename(data::Recordset &codeTypes, const QVariantList &before,
                               const QVariantList &after)
{
    data::carryRenamedKey(codeTypes, codeTypeColumn, snippetsByType, before, after);
}

QString SnippetStore::refusalToDelete(data::Connection &connection, const QString &codeType)
{
    const data::ReferringCount users
        = data::countReferringRows(connection, snippetsByType, codeType);
    if (users.total == 0) {
        return QString();
    }
    return (users.total == 1
                ? QCoreApplication::translate("SnippetStore",
                                              "The code type '%1' was not deleted: %2 still uses "
                                              "it. Rename the type instead, or give those "
                                              "snippets another type first.")
                : QCoreApplication::translate("SnippetStore",
                                              "The code type '%1' was not deleted: %2 still use "
                                              "it. Rename the type instead, or give those "
                                              "snippets another type first."))
        .arg(codeType, users.listed);
}
