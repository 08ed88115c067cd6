#pragma once

#include "data/Recordset.h"

#include <QString>

#include <functional>

class QListWidget;

// Whether `text` occurs in `within`, nothing trimmed; with Qt::CaseSensitive character codes
// are compared exactly, otherwise upper and lower case count as one. An empty text is found in
// every text but an empty one.
bool holdsText(const QString &within, const QString &text, Qt::CaseSensitivity caseSensitivity);

// How the snippet search looks.
struct SnippetSearchOptions
{
    bool inCodeToo = false; // in the code (CodeSnippet) as well as the title
    Qt::CaseSensitivity caseSensitivity = Qt::CaseInsensitive;
};

// Looks for `text` in the title (CodeText) of every snippet of the recordset, in its order, and
// as the options say in the code as well. Each snippet found is handed to `found` with its
// title and bookmark. A row that cannot be read is passed over. The recordset is left past its
// last row.
void searchSnippets(data::Recordset &snippets, const QString &text,
                    const SnippetSearchOptions &options,
                    const std::function<void(const QString &title, data::Bookmark)> &found);
