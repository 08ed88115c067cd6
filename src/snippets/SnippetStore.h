#pragma once

#include "data/Database.h"
#include "data/RecordSource.h"
#include "data/Recordset.h"
#include "snippets/Snippet.h"

#include <QList>
#include <QString>
#include <QVariantList>

#include <memory>

// The snippet library's data, on a connection of the store's own: the code types, what the
// library's bound source reads (every snippet, or those of one type), and the rules that tie
// the snippets to their type by its name: a renamed type carries its new name to them, and a
// type that snippets use is kept. Every query of the snippet windows is here, bound by
// parameters. Failures throw data::EngineError with a sentence a person can act on.
class SnippetStore
{
public:
    // Opens the database file and the table of code types.
    explicit SnippetStore(const QString &databaseFile);
    ~SnippetStore();
    SnippetStore(const SnippetStore &) = delete;
    SnippetStore &operator=(const SnippetStore &) = delete;

    // What the library's bound source reads before a type is chosen: every snippet.
    static data::RecordSource allSnippets();
    // The snippets of the type: those whose type is the name, the blanks around either aside,
    // compared as plain text whatever characters it holds (quotes, % and _ too).
    data::RecordSource snippetsOf(const QString &codeType) const;

    // The code types in the order of their key. The name is the table's first column, whatever
    // an older file calls it; a row that cannot be read is passed over.
    QList<CodeType> codeTypes();

    // The type and the title of a new snippet, written into the library's pending new row by
    // position (the table's first two columns, as files of the older program have them); the
    // bound boxes write the author and the code.
    static void writeNew(data::Recordset &library, const Snippet &snippet);

    // What the code type grid does with a changed type, in the transaction of the change: a
    // new name goes to every snippet of the old one.
    static void carryRename(data::Recordset &codeTypes, const QVariantList &before,
                            const QVariantList &after);
    // Why the code type may not be deleted ("… 3 snippets still use it …"), or an empty text
    // when no snippet uses it.
    static QString refusalToDelete(data::Connection &connection, const QString &codeType);

    // Closes the code types, then the connection; the first failure is thrown once both are.
    void close();

private:
    std::unique_ptr<data::Database> m_database;
    std::unique_ptr<data::Recordset> m_codeTypes;
};
