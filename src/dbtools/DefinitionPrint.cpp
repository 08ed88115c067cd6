/*
 * Turns catalogue fields into rows of text and sets them out in two ways: on a printer document by
 * position, or in a word processor by tabs. Both classes hold a reference to a target they do not
 * own, which must outlive them. For either, setUp comes first, then the header, then one call per
 * row. The header leaves the font as the rows need it, so the order of calls matters.
 */
#include "dbtools/DefinitionPrint.h"

#include "app/PrinterDocument.h"
#include "office/WordApplication.h"

#include <QCoreApplication>

namespace {

constexpr qreal LeftMargin = 25; // millimetres
// These three go to tabToColumn, whereas LeftMargin goes to setCurrentX; the two kinds of number
// are not interchangeable.
constexpr int NameColumn = 30;
constexpr int TypeColumn = 60;
constexpr int SizeColumn = 80;

} // namespace

// The names are fixed texts that do not pass through translation. A code without a case keeps its
// number, so 17 gives "Type 17" and stays distinguishable in a print.
QString fieldTypeName(int typeCode)
{
    switch (typeCode) {
    case 1:
        return QStringLiteral("Boolsk");
    case 2:
        return QStringLiteral("Byte");
    case 3:
        return QStringLiteral("Integer");
    case 4:
        return QStringLiteral("Long");
    case 5:
        return QStringLiteral("Currency");
    case 6:
        return QStringLiteral("Single");
    case 7:
        return QStringLiteral("Double");
    case 8:
        return QStringLiteral("Date");
    case 9:
        return QStringLiteral("Binary");
    case 10:
        return QStringLiteral("Text");
    case 11:
        return QStringLiteral("LongBinary");
    case 12:
        return QStringLiteral("Memo");
    case 15:
        return QStringLiteral("GUID");
    case 16:
        return QStringLiteral("Decimal");
    case 18:
        return QStringLiteral("Complex");
    default:
        return QStringLiteral("Type %1").arg(typeCode);
    }
}

QList<DefinitionRow> definitionRows(const QList<data::CatalogueField> &fields)
{
    QList<DefinitionRow> rows;
    rows.reserve(fields.size());
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const data::CatalogueField &field = fields.at(i);
        // Positions count from zero: the first field of a table is shown as "0". The order is that
        // of the catalogue.
        rows.append({ QString::number(i), field.name, fieldTypeName(field.typeCode),
                      QString::number(field.size) });
    }
    return rows;
}

DefinitionPrinter::DefinitionPrinter(PrinterDocument &document)
    : m_document(document)
{
}

void DefinitionPrinter::setUp()
{
    m_document.setLineWidth(5);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(12);
    font.setBold(true);
    m_document.setFont(font);
}

void DefinitionPrinter::printHeader(const QString &databasePath, const QString &tableName,
                                    const QString &date)
{
    // Prints a label and its value on one line, then an empty line. Bold is switched off at the
    // end, so the first label still has the bold of setUp while the second label, the date and the
    // headings are in plain type.
    const auto labelled = [this](const QString &label, const QString &value) {
        m_document.setCurrentX(LeftMargin);
        m_document.print(label);
        m_document.setBold(true);
        m_document.printLine(value);
        m_document.setBold(false);
        m_document.printLine();
    };
    m_document.printLine();
    labelled(QCoreApplication::translate("DefinitionPrint", "Database: "), databasePath);
    labelled(QCoreApplication::translate("DefinitionPrint", "Table Definition for "), tableName);
    m_document.setCurrentX(LeftMargin);
    m_document.printLine(QCoreApplication::translate("DefinitionPrint", "Date: ") + date);
    m_document.printLine();
    // This size stays in force after the header, so the rows that follow are in 10 point as well.
    m_document.setFontSize(10);
    // The headings go through printRow like any field, which keeps them aligned with the columns
    // below.
    printRow({ QCoreApplication::translate("DefinitionPrint", "Pos nr"),
               QCoreApplication::translate("DefinitionPrint", "Description"),
               QCoreApplication::translate("DefinitionPrint", "Type"),
               QCoreApplication::translate("DefinitionPrint", "Size") });
    m_document.setCurrentX(LeftMargin);
    // The position is taken after the headings' line has ended, so the rule lies beneath them. It
    // runs from 20 to 190, starting 5 mm to the left of the text.
    const qreal y = m_document.currentY();
    m_document.drawRule(QPointF(20, y), QPointF(190, y));
    m_document.printLine();
}

void DefinitionPrinter::printRow(const DefinitionRow &row)
{
    m_document.setCurrentX(LeftMargin);
    m_document.print(row.position);
    m_document.tabToColumn(NameColumn);
    m_document.print(row.name);
    m_document.tabToColumn(TypeColumn);
    m_document.print(row.typeName);
    m_document.tabToColumn(SizeColumn);
    m_document.printLine(row.size);
}

DefinitionTyping::DefinitionTyping(office::WordApplication &word)
    : m_word(word)
{
}

void DefinitionTyping::setUp()
{
    m_word.setVisible(true);
    m_word.Documents().Add();
    m_word.setCaption(QCoreApplication::translate("DefinitionPrint", "Database Print"));
    m_word.setWindowState(office::wdWindowStateMaximize);
    // Three stops serve four columns, because the position number starts at the left margin and
    // needs none.
    for (const double centimetres : { 3.0, 7.5, 10.5 }) {
        m_word.Selection().ParagraphFormat().TabStops().Add(
            office::WordApplication::CentimetersToPoints(centimetres), office::wdAlignTabLeft,
            office::wdTabLeaderSpaces);
    }
}

void DefinitionTyping::typeHeader(const QString &databasePath, const QString &tableName)
{
    office::TextSelection &selection = m_word.Selection();
    // Bold is toggled here and again after the headings, so the pair must stay together: with one
    // of them removed, the rows would take on the weight of the header.
    selection.Font().setBold(office::wdToggle);
    selection.Font().setSize(16);
    selection.TypeText(QCoreApplication::translate("DefinitionPrint", "Database: ") + databasePath);
    selection.TypeParagraph();
    selection.TypeText(QCoreApplication::translate("DefinitionPrint", "Table Definition for:  ")
                       + tableName);
    selection.TypeParagraph();
    selection.TypeParagraph();
    selection.Font().setSize(12);
    selection.TypeText(
        QCoreApplication::translate("DefinitionPrint", "Pos Nr.\tDescription\tType\tSize"));
    selection.TypeParagraph();
    selection.Font().setBold(office::wdToggle);
}

void DefinitionTyping::typeRow(const DefinitionRow &row)
{
    office::TextSelection &selection = m_word.Selection();
    // The paragraph is started before the row, not ended after it. Since the header already ends
    // with a new paragraph, an empty line separates the headings from the first row.
    selection.TypeParagraph();
    selection.TypeText(row.position + u'\t' + row.name + u'\t' + row.typeName + u'\t' + row.size);
}

void DefinitionTyping::newPage()
{
    m_word.Selection().InsertBreak(office::wdPageBreak);
}
