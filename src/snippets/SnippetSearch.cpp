/*
 * Finds snippets by plain text in one walk over the recordset, with holdsText judging the title
 * first and then, if asked, the code.
 */
#include "snippets/SnippetSearch.h"

#include "app/RecordWalk.h"

bool holdsText(const QString &within, const QString &text)
{
    return !within.isEmpty() && within.contains(text, Qt::CaseSensitive);
}

void searchSnippets(data::Recordset &snippets, const QString &text, bool inCodeToo,
                    const std::function<void(const QString &title, data::Bookmark)> &found)
{
    const int title = snippets.fieldPosition(QStringLiteral("CodeText"));
    const int code = snippets.fieldPosition(QStringLiteral("CodeSnippet"));
    // A negative position means the column is missing; a missing code column matters only when the
    // code is searched.
    if (title < 0 || (inCodeToo && code < 0)) {
        throw data::EngineError(QStringLiteral("The snippets have no title or code column."));
    }
    forEachRecord(snippets, [&](const RecordRow &row) {
        const QString shown = row.value(title).toString();
        if (holdsText(shown, text) || (inCodeToo && holdsText(row.value(code).toString(), text))) {
            found(shown, row.bookmark());
        }
    });
}
