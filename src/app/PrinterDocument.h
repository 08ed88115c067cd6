#pragma once

#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QString>

#include <memory>
#include <stdexcept>

class QPrinter;
class QWidget;
class Services;

// A printer that cannot be used: none is set up, or it refused the document. The text says
// what to do about it.
class PrintFailure : public std::runtime_error
{
public:
    explicit PrintFailure(const QString &description)
        : std::runtime_error(description.toStdString())
        , m_description(description)
    {
    }
    QString description() const { return m_description; }

private:
    QString m_description;
};

// One document on a printer, printed as a line printer prints: text in the current font at a
// print position that moves along the line and down the page. Positions are in millimetres from
// the top-left corner of the printable area. A line too long for the page's width is wrapped
// (at a blank where there is one), and a line that would not fit on the rest of the page starts
// a new page, so nothing is cut off at an edge. Tabs are expanded to blanks at tab stops.
class PrinterDocument
{
public:
    // Begins the document; throws PrintFailure when the printer takes no document.
    explicit PrinterDocument(QPrinter &printer);
    // Ends the document if endDoc() was not called (a failure on the way): what was printed
    // is still sent, as a printer's own abort is not offered for every kind of printer.
    ~PrinterDocument();
    PrinterDocument(const PrinterDocument &) = delete;
    PrinterDocument &operator=(const PrinterDocument &) = delete;

    QFont font() const { return m_painter.font(); }
    void setFont(const QFont &font);
    void setBold(bool bold);
    void setFontSize(qreal points);
    // Tab stops every `columns` average character widths (8 unless set).
    void setTabColumns(int columns) { m_tabColumns = columns; }
    // The width of drawn lines in printer pixels.
    void setLineWidth(qreal pixels);

    qreal currentX() const;
    qreal currentY() const;
    void setCurrentX(qreal millimetres);
    // Moves to print column n (1 = the left edge), n - 1 average character widths of the
    // current font from the left; when the position is already past it, to that column of the
    // next line.
    void tabToColumn(int column);

    // Prints the text at the current position without ending the line; line breaks in the
    // text start new lines.
    void print(const QString &text);
    // Prints the text and ends the line; an empty text prints an empty line.
    void printLine(const QString &text = QString());
    // A straight line between two points, in millimetres; the print position stays.
    void drawRule(const QPointF &from, const QPointF &to);
    void newPage();
    // Ends the document, which sends it to the printer.
    void endDoc();

    int pageCount() const { return m_pages; }

private:
    void printPiece(const QString &line);
    void endLine();
    // Starts a new page when the line at the print position would not fit on this one.
    void makeRoomForLine();
    qsizetype charactersThatFit(const QString &text, qsizetype from, qreal width) const;
    QString expandTabs(const QString &line) const;
    qreal toDevice(qreal millimetres) const;
    qreal toMillimetres(qreal device) const;
    qreal pageWidth() const;
    qreal pageHeight() const;

    QPrinter &m_printer;
    QPainter m_painter;
    qreal m_x = 0; // device pixels from the left of the printable area
    qreal m_y = 0; // top of the current line
    int m_tabColumns = 8;
    int m_pages = 1;
    bool m_ended = false;
};

// The default printer, or PrintFailure when none is set up.
std::unique_ptr<QPrinter> defaultPrinter(Services &services);
// The printer set-up dialog on the default printer; the chosen printer, or nullptr when the
// user cancelled. Throws PrintFailure when no printer is set up.
std::unique_ptr<QPrinter> choosePrinter(Services &services, QWidget *parent);
