#pragma once

#include <pugixml.hpp>

#include <QByteArray>
#include <QString>

namespace office {

// What makes a parsed part of a package unfit for the engine, in words a person can act on;
// empty when the part is fit. The check walks the tree once, in a loop: elements nested
// deeper than `maxDepth`, an element that names one attribute twice (a writer would repeat
// it and no reader accepts it) and a run of blanks longer than `maxBlanks` are refused.
QString partProblem(const pugi::xml_document &part, int maxDepth, int maxBlanks);

// What makes a part's bytes something other than well-formed XML in UTF-8, as a conforming
// reader (the word processor the document is handed to) sees them: bytes that are not UTF-8
// or another encoding declared, an undeclared namespace prefix, a character XML does not
// allow, a tag left open. Empty when the part is sound. The engine's own parser is lenient
// about all of these and would write them out again into a file no word processor opens.
QString xmlSyntaxProblem(const QByteArray &part);

} // namespace office
