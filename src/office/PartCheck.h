#pragma once

#include <pugixml.hpp>

#include <QString>

namespace office {

// What makes a parsed part of a package unfit for the engine, in words a person can act on;
// empty when the part is fit. The check walks the tree once, in a loop: elements nested
// deeper than `maxDepth`, an element that names one attribute twice (a writer would repeat
// it and no reader accepts it) and a run of blanks longer than `maxBlanks` are refused.
QString partProblem(const pugi::xml_document &part, int maxDepth, int maxBlanks);

} // namespace office
