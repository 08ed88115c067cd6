/*
 * Sends one snippet to a printer document, title first.
 */
#include "snippets/SnippetPrint.h"

#include "app/PrinterDocument.h"

void printSnippet(PrinterDocument &document, const Snippet &snippet)
{
    document.setTabColumns(CodeTabColumns);
    document.setBold(true);
    document.printLine(snippet.title);
    // Without this the code would print bold too.
    document.setBold(false);
    document.printLine();
    document.print(snippet.code);
    document.endDoc();
}
