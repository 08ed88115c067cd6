#pragma once

#include "office/XmlWalk.h"

#include <QList>
#include <QString>
#include <QStringView>

// Character positions inside an ODF paragraph (text:p or text:h), for the cursor of the
// document engine. Every character of text counts one, as do <text:tab/>, <text:line-break/>
// and fields and other objects; <text:s text:c="n"/> counts n; bookmarks, reference marks and
// other marks count nothing; <text:span>, <text:a> and <text:meta> group characters. Offset 0
// stands before the first character, offset length() after the last.
namespace office::paragraph {

using xml::Node;

// The most blanks one <text:s/> stands for. A template that asks for more is refused when it
// is read: the count is the file's word, and an unbounded one would let a small file claim a
// paragraph of billions of characters (with 64 MB of parts at most, no paragraph then holds
// more characters than an int counts).
constexpr int maxBlankRun = 256;

bool isParagraph(Node node);
int length(Node node);
// Offsets of the <text:line-break/> characters, in ascending order.
QList<int> lineBreakOffsets(Node paragraph);

// Where content inserted at a character offset goes: before `before` inside `container`
// (a null `before`: at the container's end). At the end of a span the point lies inside
// the span, so that typed text takes the formatting of the character before it.
struct InsertionPoint
{
    Node container;
    Node before;
};
// Splits a text node or a run of blanks if the offset falls inside it.
InsertionPoint insertionPoint(Node paragraph, int offset);
// The innermost element (span, link or the paragraph) that holds the offset, without
// changing the tree.
Node containerAt(Node paragraph, int offset);

// Moves everything after the offset into `target`, an empty copy of the paragraph; spans
// that straddle the offset are copied so that both halves keep their formatting.
void moveContentAfter(Node paragraph, int offset, Node target);

// Turns typed text into inline nodes: tabs become <text:tab/>, line ends (LF, CR LF, CR,
// VT) <text:line-break/>, and blanks that ODF would otherwise collapse (a run of blanks, a
// blank at the start) <text:s/>. Characters XML 1.0 cannot carry are left out, as
// data::xmlText leaves them out. Returns the
// number of character positions the nodes take; `breaksLine`, when given, tells whether a
// line break was among them.
int appendTypedText(Node container, Node before, QStringView text, bool *breaksLine = nullptr);

// The text of a paragraph with blanks, tabs and line breaks written out as characters.
QString plainText(Node paragraph);

// Paragraphs of a story (body, header or footer) in document order, including those in
// table cells, lists and sections, but none of tracked (deleted) changes or of shapes and
// text boxes.
Node firstIn(Node root);
Node next(Node paragraph, Node root);
Node previous(Node paragraph, Node root);

} // namespace office::paragraph
