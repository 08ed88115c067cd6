/*
 * Lays out one snippet on a PrinterDocument, setting the tab stops before the text that relies on
 * them.
 */
#include "snippets/SnippetPrint.h"

#include "app/PrinterDocument.h"

void printSnippet(PrinterDocument &document, const QString &title, const QString &code)
{
    document.setTabColumns(CodeTabColumns);
    document.setBold(true);
    document.printLine(title);
    document.setBold(false);
    document.printLine();
    document.print(code);
    document.endDoc();
}
