#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A PDF that the program printed, read back with poppler's own tools (pdftohtml, pdftotext),
// so that the printer layer is not the judge of its own output.
class PrintedPdf
{
public:
    struct Text
    {
        int page;
        double top;
        double left;
        double width;
        double height;
        QString text;
        bool bold;
    };
    struct Page
    {
        double width;
        double height;
    };

    // Reads the file; isValid() is false when it is missing or not a readable PDF.
    explicit PrintedPdf(const QString &file);
    bool isValid() const { return !m_pages.isEmpty(); }

    const QList<Page> &pages() const { return m_pages; }
    // The text pieces in reading order, each with its page, box (in points) and emphasis.
    const QList<Text> &texts() const { return m_texts; }
    // The text as pdftotext gives it, one printed line a line, pages separated by form feeds.
    QString plainText() const { return m_plain; }

private:
    QList<Page> m_pages;
    QList<Text> m_texts;
    QString m_plain;
};
