/*
 * Lays out text on a printer's pages line by line, wrapping and breaking pages by measuring with
 * the printer's own font metrics. print() splits text at line breaks and expands tabs,
 * printPiece() wraps and draws each line, and endLine() and makeRoomForLine() move the position
 * down and on to new pages. The position is kept in device pixels and turned into millimetres for
 * callers. The printer is held by reference and must outlive the document; endDoc() comes last,
 * and two helpers obtain a printer beforehand.
 */
#include "app/PrinterDocument.h"

#include "app/Services.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPen>
#include <QPrinter>

#include <algorithm>

namespace {

constexpr qreal MillimetresPerInch = 25.4;

} // namespace

PrinterDocument::PrinterDocument(QPrinter &printer)
    : m_printer(printer)
{
    if (!m_painter.begin(&printer)) {
        // A PDF goes to a file, so the message names that file in place of a printer.
        const QString name = printer.outputFormat() == QPrinter::PdfFormat
            ? printer.outputFileName()
            : printer.printerName();
        throw PrintFailure(QCoreApplication::translate(
                               "PrinterDocument",
                               "The printer \"%1\" does not take the document. Check that it is "
                               "switched on and connected, or choose another printer.")
                               .arg(name));
    }
    // Text is measured and drawn in the printer's own resolution, not the screen's.
    QFont font = m_painter.font();
    font.setHintingPreference(QFont::PreferNoHinting);
    setFont(font);
}

PrinterDocument::~PrinterDocument()
{
    // The result of end() is ignored here, since a destructor must not throw; endDoc() is the way
    // to hear of a failure.
    if (!m_ended) {
        m_painter.end();
    }
}

void PrinterDocument::setFont(const QFont &font)
{
    // The font is sized for the printer's device, so that point sizes mean the same on paper.
    QFont onPrinter(font, &m_printer);
    m_painter.setFont(onPrinter);
}

void PrinterDocument::setBold(bool bold)
{
    // Changes a copy of the current font and goes through setFont(), so that the result is tied to
    // the printer again.
    QFont changed = font();
    changed.setBold(bold);
    setFont(changed);
}

void PrinterDocument::setFontSize(qreal points)
{
    QFont changed = font();
    changed.setPointSizeF(points);
    setFont(changed);
}

void PrinterDocument::setLineWidth(qreal pixels)
{
    QPen pen = m_painter.pen();
    pen.setWidthF(pixels);
    m_painter.setPen(pen);
}

qreal PrinterDocument::toDevice(qreal millimetres) const
{
    // At 600 dots per inch, 25.4 mm become 600 pixels.
    return millimetres * m_printer.resolution() / MillimetresPerInch;
}

qreal PrinterDocument::toMillimetres(qreal device) const
{
    return device * MillimetresPerInch / m_printer.resolution();
}

qreal PrinterDocument::pageWidth() const
{
    return m_printer.pageRect(QPrinter::DevicePixel).width();
}

qreal PrinterDocument::pageHeight() const
{
    return m_printer.pageRect(QPrinter::DevicePixel).height();
}

qreal PrinterDocument::currentX() const
{
    return toMillimetres(m_x);
}

qreal PrinterDocument::currentY() const
{
    return toMillimetres(m_y);
}

void PrinterDocument::setCurrentX(qreal millimetres)
{
    m_x = std::clamp(toDevice(millimetres), qreal(0), pageWidth());
}

void PrinterDocument::tabToColumn(int column)
{
    // With characters 10 pixels wide on average, column 5 lies at 40. From 55 the position drops
    // to 40 on the next line; from exactly 40 it stays on this one.
    const qreal x = std::max(0, column - 1) * QFontMetricsF(font(), &m_printer).averageCharWidth();
    if (m_x > x) {
        endLine();
    }
    m_x = std::min(x, pageWidth());
}

void PrinterDocument::print(const QString &text)
{
    // "a\n" splits into "a" and an empty piece: the line is ended, nothing more is drawn, and the
    // next print starts on the new line.
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            endLine();
        }
        QString line = lines[i];
        // Text with CR LF line ends leaves a CR on each piece, which would otherwise be measured
        // and drawn.
        if (line.endsWith(u'\r')) {
            line.chop(1);
        }
        printPiece(expandTabs(line));
    }
}

void PrinterDocument::printLine(const QString &text)
{
    print(text);
    endLine();
}

void PrinterDocument::printPiece(const QString &line)
{
    const QFontMetricsF metrics(font(), &m_printer);
    qsizetype from = 0;
    while (from < line.size()) {
        qsizetype count = charactersThatFit(line, from, pageWidth() - m_x);
        if (count == 0 && m_x > 0) {
            // Not even one character fits after what the line holds already.
            endLine();
            continue;
        }
        // At least one character is taken even when it is wider than the page; with none the loop
        // would never end.
        count = std::max<qsizetype>(count, 1);
        if (from + count < line.size()) {
            // Wrap after the last blank of the piece, so that words stay whole where they can.
            const qsizetype blank = line.lastIndexOf(u' ', from + count - 1);
            // If nine characters of "one two three" fit, the last blank is at 7 and the piece
            // becomes "one two ", blank included, leaving "three" for the next line. Without a
            // blank the word is cut where the width ends.
            if (blank >= from) {
                count = blank - from + 1;
            }
            // A character outside the basic plane takes two units; stepping back one keeps the
            // pair together on the next line.
            if (line.at(from + count - 1).isHighSurrogate() && count > 1) {
                --count;
            }
        }
        const QString piece = line.mid(from, count);
        makeRoomForLine();
        // drawText() takes the baseline, while m_y is the top of the line, so the ascent is added.
        m_painter.drawText(QPointF(m_x, m_y + metrics.ascent()), piece);
        m_x += metrics.horizontalAdvance(piece);
        from += count;
        if (from < line.size()) {
            endLine();
        }
    }
}

qsizetype PrinterDocument::charactersThatFit(const QString &text, qsizetype from, qreal width) const
{
    const QFontMetricsF metrics(font(), &m_printer);
    // Callers must leave at least one character from `from` on, as the clamp below needs `rest` to
    // be 1 or more.
    const qsizetype rest = text.size() - from;
    const auto fits = [&](qsizetype count) {
        return metrics.horizontalAdvance(text.mid(from, count)) <= width;
    };
    // Only a piece about a line long is ever measured, so a very long line costs its length,
    // not its length squared: grow from an estimate, then halve the gap.
    const qreal average = std::max<qreal>(metrics.averageCharWidth(), 1);
    qsizetype low = 0;
    qsizetype high = std::clamp<qsizetype>(qsizetype(width / average), 1, rest);
    while (fits(high)) {
        if (high == rest) {
            return rest;
        }
        low = high;
        high = std::min(rest, high * 2);
    }
    // Here `low` characters fit and `high` do not. For width 100, an average of 10 and letters 6
    // wide: 10 fit, 20 do not, then 15 fits, 17 does not, 16 fits, and 16 is returned.
    while (high - low > 1) {
        const qsizetype middle = low + (high - low) / 2;
        if (fits(middle)) {
            low = middle;
        } else {
            high = middle;
        }
    }
    return low;
}

QString PrinterDocument::expandTabs(const QString &line) const
{
    // The check on m_tabColumns also prevents a division by zero below.
    if (!line.contains(u'\t') || m_tabColumns <= 0) {
        return line;
    }
    QString expanded;
    expanded.reserve(line.size() + m_tabColumns);
    for (const QChar character : line) {
        if (character == u'\t') {
            // Fills up to the next multiple: with 8 columns, "ab" and a tab get 6 blanks. Already
            // at a multiple, the tab gives a full 8.
            expanded.append(QString(m_tabColumns - expanded.size() % m_tabColumns, u' '));
        } else {
            expanded.append(character);
        }
    }
    return expanded;
}

void PrinterDocument::endLine()
{
    // Checked before moving down, so an empty line also gets its room. Nothing is checked
    // afterwards, so a document that ends at the foot of a page gets no blank page behind it.
    makeRoomForLine();
    m_y += QFontMetricsF(font(), &m_printer).lineSpacing();
    m_x = 0;
}

void PrinterDocument::makeRoomForLine()
{
    const qreal height = QFontMetricsF(font(), &m_printer).height();
    if (m_y > 0 && m_y + height > pageHeight()) {
        newPage();
    }
}

void PrinterDocument::drawRule(const QPointF &from, const QPointF &to)
{
    // Rules are drawn on the current page where they are told to be, with no wrapping or page
    // break.
    m_painter.drawLine(QPointF(toDevice(from.x()), toDevice(from.y())),
                       QPointF(toDevice(to.x()), toDevice(to.y())));
}

void PrinterDocument::newPage()
{
    if (!m_printer.newPage()) {
        throw PrintFailure(QCoreApplication::translate("PrinterDocument",
                                                       "The printer did not start a new page."));
    }
    // Counted only once the printer has started the page; the first page is counted from the
    // outset.
    ++m_pages;
    m_x = 0;
    m_y = 0;
}

void PrinterDocument::endDoc()
{
    if (m_ended) {
        return;
    }
    // Set before end() is tried, so that after a failure the destructor does not end the document
    // again.
    m_ended = true;
    if (!m_painter.end()) {
        throw PrintFailure(QCoreApplication::translate(
            "PrinterDocument", "The printer did not take the end of the document."));
    }
}

std::unique_ptr<QPrinter> defaultPrinter(Services &services)
{
    std::unique_ptr<QPrinter> printer = services.defaultPrinter();
    if (!printer) {
        throw PrintFailure(QCoreApplication::translate(
            "PrinterDocument",
            "No printer is set up on this computer. Add a printer in the system's printer "
            "settings, then print again."));
    }
    return printer;
}

std::unique_ptr<QPrinter> choosePrinter(Services &services, QWidget *parent)
{
    std::unique_ptr<QPrinter> printer = defaultPrinter(services);
    // The dialog works on this same printer object, which then passes to the caller; on cancel it
    // is freed here. A missing printer has already thrown, so nullptr means only that the user
    // cancelled.
    if (!services.printerSetup(parent, printer.get())) {
        return nullptr;
    }
    return printer;
}
