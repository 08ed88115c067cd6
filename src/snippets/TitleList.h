#pragma once

#include "app/RecordList.h"

class QListWidget;

// The list entry whose record has this bookmark; -1 when none has.
int entryOfBookmark(const QListWidget *list, const RecordList &records, data::Bookmark bookmark);
