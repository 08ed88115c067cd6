#pragma once

#include "office/XmlNode.h"

#include <QList>
#include <QString>

// Character positions inside an ODF paragraph (text:p or text:h).
//
// A paragraph's content is a tree of text nodes and inline elements. The cursor counts it
// as a flat run of characters, the way a word processor does: every character of a text
// node is one position, <text:s text:c="n"/> is n blanks, <text:tab/> and <text:line-break/>
// one each, a field or other inline object one, and marks that show nothing (bookmarks,
// soft page breaks, change marks) none. Spans and links only group characters. Offset 0
// stands before the first character, offset length() after the last.
namespace office::paragraph {

bool isParagraph(const XmlNode *node);
int length(const XmlNode *node);
// Offsets of the <text:line-break/> characters, in ascending order.
QList<int> lineBreakOffsets(const XmlNode *paragraph);

// Where content inserted at a character offset goes: before `before` inside `container`
// (before == nullptr: at the container's end). At the end of a span the point lies inside
// the span, so that typed text takes the formatting of the character before it.
struct InsertionPoint
{
    XmlNode *container = nullptr;
    XmlNode *before = nullptr;
};
// Splits a text node or a run of blanks if the offset falls inside it.
InsertionPoint insertionPoint(XmlNode *paragraph, int offset);
// The innermost element (span, link or the paragraph) that holds the offset, without
// changing the tree.
XmlNode *containerAt(XmlNode *paragraph, int offset);

// Moves everything after the offset into `target`, an empty copy of the paragraph; spans
// that straddle the offset are copied so that both halves keep their formatting.
void moveContentAfter(XmlNode *paragraph, int offset, XmlNode *target);

// Turns typed text into inline nodes: tabs become <text:tab/>, line ends (LF, CR LF, CR,
// VT) <text:line-break/>, and blanks that ODF would otherwise collapse (a run of blanks, a
// blank at the start) <text:s/>. Characters XML 1.0 cannot carry are dropped. Returns the
// number of character positions the nodes take.
int appendTypedText(XmlNode *container, XmlNode *before, QStringView text);

// The text of a paragraph with blanks, tabs and line breaks written out as characters.
QString plainText(const XmlNode *paragraph);

} // namespace office::paragraph

namespace office::paragraph {

// Paragraphs of a story (body, header or footer) in document order, including those in
// table cells, lists and sections, but none of tracked (deleted) changes or of shapes and
// text boxes.
XmlNode *firstIn(const XmlNode *root);
XmlNode *next(const XmlNode *paragraph, const XmlNode *root);
XmlNode *previous(const XmlNode *paragraph, const XmlNode *root);

} // namespace office::paragraph
