#pragma once

#include "data/TableCatalogue.h"

#include <QList>
#include <QString>

class PrinterDocument;
namespace office {
class WordApplication;
}

// One row of a table definition as the field lists show it and the prints print it.
struct DefinitionRow
{
    QString position;
    QString name;
    QString typeName;
    QString size;
};

// The name a field type is shown and printed with. Codes that the engine's own files never
// hold (an Access file's fixed binary, decimal or attachment fields) get a name of their own
// rather than their neighbour's.
QString fieldTypeName(int typeCode);
QList<DefinitionRow> definitionRows(const QList<data::CatalogueField> &fields);

// The definition on the printer, positions in millimetres from the printable area's edge.
class DefinitionPrinter
{
public:
    explicit DefinitionPrinter(PrinterDocument &document);
    // The font and line of a new document: Arial, bold, 12 point.
    void setUp();
    // The database, the table and the date, then the column headings in 10 point under a
    // line. Bold and size are left as the headings have them, for the rows.
    void printHeader(const QString &databasePath, const QString &tableName, const QString &date);
    void printRow(const DefinitionRow &row);

private:
    PrinterDocument &m_document;
};

// The definition typed into a blank document of the word processor.
class DefinitionTyping
{
public:
    explicit DefinitionTyping(office::WordApplication &word);
    // A blank document with the three tab stops of the columns.
    void setUp();
    void typeHeader(const QString &databasePath, const QString &tableName);
    void typeRow(const DefinitionRow &row);
    void newPage();

private:
    office::WordApplication &m_word;
};
