/*
 * Turns a PDF into pages, positioned text pieces and plain text by running two poppler tools. The
 * XML from pdftohtml is walked once, front to back, so pages and fonts must come before the text
 * that refers to them. A failed tool run yields empty output, which leaves no pages and makes
 * isValid() false.
 */
#include "PrintedPdf.h"

#include <QHash>
#include <QProcess>
#include <QXmlStreamReader>

namespace {

QByteArray run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A program that cannot be started also ends up here, as waitForFinished() then returns false.
    if (!process.waitForFinished(120000) || process.exitCode() != 0) {
        return {};
    }
    return process.readAllStandardOutput();
}

} // namespace

PrintedPdf::PrintedPdf(const QString &file)
{
    const QByteArray xml
        = run(QStringLiteral("pdftohtml"),
              { QStringLiteral("-xml"), QStringLiteral("-i"), QStringLiteral("-zoom"),
                QStringLiteral("1"), QStringLiteral("-stdout"), QStringLiteral("-q"), file });
    QXmlStreamReader reader(xml);
    QHash<QString, bool> boldFonts;
    while (!reader.atEnd()) {
        // False at end elements too, not just at the end of the document, so the loop goes on
        // until atEnd().
        if (!reader.readNextStartElement()) {
            continue;
        }
        const QXmlStreamAttributes attributes = reader.attributes();
        // A missing attribute reads as 0.
        const auto number = [&](const char *name) {
            return attributes.value(QLatin1String(name)).toDouble();
        };
        if (reader.name() == u"page") {
            m_pages.append({ number("width"), number("height") });
        } else if (reader.name() == u"fontspec") {
            // Boldness is judged by the family name; a `<b>` element inside the text can still add
            // it later.
            boldFonts.insert(attributes.value(QLatin1String("id")).toString(),
                             attributes.value(QLatin1String("family")).contains(u"Bold"));
        } else if (reader.name() == u"text") {
            // The page number is the count of pages met so far, so it starts at 1.
            Text text { int(m_pages.size()),
                        number("top"),
                        number("left"),
                        number("width"),
                        number("height"),
                        QString(),
                        boldFonts.value(attributes.value(QLatin1String("font")).toString()) };
            // The text may sit inside <b> (bold) or other emphasis elements.
            int depth = 1;
            // Reads up to the end of this text element. For `<text>a<b>c</b></text>` the depth
            // goes 1, 2, 1, 0, giving "ac" with the whole piece marked bold.
            while (depth > 0 && !reader.atEnd()) {
                switch (reader.readNext()) {
                case QXmlStreamReader::StartElement:
                    ++depth;
                    text.bold = text.bold || reader.name() == u"b";
                    break;
                case QXmlStreamReader::EndElement:
                    --depth;
                    break;
                case QXmlStreamReader::Characters:
                    text.text += reader.text();
                    break;
                default:
                    break;
                }
            }
            // Ligatures the shaper made ("ﬁ") read as their letters.
            text.text = text.text.normalized(QString::NormalizationForm_KC);
            m_texts.append(text);
        }
    }
    // Normalized like the pieces above, so the same expected string matches in both.
    m_plain = QString::fromUtf8(run(QStringLiteral("pdftotext"), { file, QStringLiteral("-") }))
                  .normalized(QString::NormalizationForm_KC);
}
