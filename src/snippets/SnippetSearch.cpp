#include "snippets/SnippetSearch.h"

#include "app/RecordWalk.h"
#include "app/Skip.h"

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
    const auto search = [&](const QString &shown, data::Bookmark bookmark, const auto &codeText) {
        if (holdsText(shown, text, cases) || (inCodeToo && holdsText(codeText(), text, cases))) {
            found(shown, bookmark);
        }
    };
    // The titles are read as one column, as a list shows them, without a value made per row;
    // the code is read only for a snippet whose title does not hold the text.
    standPastLastRow(snippets);
    QStringList titles;
    QVector<data::Bookmark> bookmarks;
    if (skip([&] { snippets.shownColumn(title, titles, bookmarks); })) {
        for (qsizetype row = 0; row < titles.size(); ++row) {
            // A row whose code cannot be read is passed over.
            skip([&] {
                search(titles[row], bookmarks[row],
                       [&] { return snippets.valueAt(int(row), code).toString(); });
            });
        }
        return;
    }
    // A column that cannot be read whole is walked row by row, each failing row on its own.
    forEachRecord(snippets, [&](const RecordRow &row) {
        search(row.value(title).toString(), row.bookmark(),
               [&] { return row.value(code).toString(); });
    });
}
