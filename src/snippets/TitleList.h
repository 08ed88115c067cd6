#pragma once

#include "app/RecordList.h"

class QListWidget;

// Fills the record list of snippet titles in one walk over the recordset: the titles sorted as
// a reader sorts them (letters by the user's language, upper and lower case alike, equal
// titles in the recordset's order), each entry carrying its slot in `records` as item data.
// The recordset is left past its last row.
void fillTitleList(QListWidget *list, data::Recordset &snippets, RecordList &records);

// The list entry whose record has this bookmark; -1 when none has.
int entryOfBookmark(const QListWidget *list, const RecordList &records, data::Bookmark bookmark);
