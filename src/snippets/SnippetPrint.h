#pragma once

#include "snippets/Snippet.h"

class PrinterDocument;

// Tab stops of code, in characters, in the code box and on paper alike.
constexpr int CodeTabColumns = 4;

// Prints a snippet: its title in bold on one line, an empty line, then the code, whose line
// breaks start new lines; and ends the document.
void printSnippet(PrinterDocument &document, const Snippet &snippet);
