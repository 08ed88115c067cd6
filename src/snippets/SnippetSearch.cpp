#include "snippets/SnippetSearch.h"

#include "app/RecordWalk.h"

#include <QCoreApplication>

bool holdsText(const QString &within, const QString &text, Qt::CaseSensitivity caseSensitivity)
{
    return !within.isEmpty() && within.contains(text, caseSensitivity);
}

void searchSnippets(data::Recordset &snippets, const QString &text,
                    const SnippetSearchOptions &options,
                    const std::function<void(const QString &title, data::Bookmark)> &found)
{
    const bool inCodeToo = options.inCodeToo;
    const Qt::CaseSensitivity cases = options.caseSensitivity;
    const int title = snippets.fieldPosition(QStringLiteral("CodeText"));
    const int code = snippets.fieldPosition(QStringLiteral("CodeSnippet"));
    if (title < 0 || (inCodeToo && code < 0)) {
        throw data::EngineError(QCoreApplication::translate(
            "SnippetSearch", "The snippets have no title or code column."));
    }
    forEachRecord(snippets, [&](const RecordRow &row) {
        const QString shown = row.value(title).toString();
        if (holdsText(shown, text, cases)
            || (inCodeToo && holdsText(row.value(code).toString(), text, cases))) {
            found(shown, row.bookmark());
        }
    });
}
