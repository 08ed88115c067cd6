#pragma once

#include "data/Recordset.h"

#include <QString>

#include <functional>

class QListWidget;

// Whether `text` occurs in `within`, character codes compared exactly (case matters, nothing
// trimmed). An empty text is found in every text but an empty one.
bool holdsText(const QString &within, const QString &text);

// Looks for `text` in the title (CodeText) of every snippet of the recordset, in its order, and
// with `inCodeToo` in the code (CodeSnippet) as well. Each snippet found is handed to `found`
// with its title and bookmark. A row that cannot be read is passed over. The recordset is left
// past its last row.
void searchSnippets(data::Recordset &snippets, const QString &text, bool inCodeToo,
                    const std::function<void(const QString &title, data::Bookmark)> &found);
