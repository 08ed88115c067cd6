#pragma once

#include <QString>

class QTextDocument;

// Whether a stored text is RTF ("{\rtf...").
bool isRtf(const QString &text);

// Reads RTF as the older program's rich text boxes wrote it into the document: its text, its
// paragraphs and line breaks, bold, italic and underline. Font and colour tables, pictures and
// other destinations are passed over; an unknown control word is ignored, so any RTF shows its
// text.
void readRtf(const QString &rtf, QTextDocument &document);
