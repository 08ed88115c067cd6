/*
 * Converts RTF to formatted text in one pass over the string. read() takes a character at a time
 * and hands a backslash to readControl(), which moves the shared m_position past whatever it
 * consumes. Braces push and pop copies of the formatting state, so a change made inside a group
 * ends with that group. Characters reach the document through text(), which drops them in a
 * skipped group or when they stand in for a Unicode character already written.
 */
#include "app/RtfText.h"

#include <QTextCursor>
#include <QTextDocument>

#include <vector>

namespace {

// The settings in force within one brace group. A nested group starts as a copy of the group
// around it, so everything inside a skipped destination is skipped as well.
struct GroupState
{
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool skipped = false; // a destination whose text is not part of the message
    int unicodeFallback = 1; // \ucN: characters that stand in for each \u
};

// The bytes 0x80 to 0x9f of the Windows code page RTF is written in, where they differ from
// Latin-1.
QChar windowsCharacter(int byte)
{
    // Indexed by byte - 0x80: the escape \'93 reads entry 19, which is 0x201c. Entries such as
    // 0x81 stand for themselves.
    static const char16_t high[32]
        = { 0x20ac, 0x81,   0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021, 0x02c6, 0x2030, 0x0160,
            0x2039, 0x0152, 0x8d,   0x017d, 0x8f,   0x90,   0x2018, 0x2019, 0x201c, 0x201d, 0x2022,
            0x2013, 0x2014, 0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0x9d,   0x017e, 0x0178 };
    if (byte >= 0x80 && byte <= 0x9f) {
        return QChar(high[byte - 0x80]);
    }
    return QChar(byte);
}

bool isSkippedDestination(const QString &word)
{
    static const QStringList destinations = { QStringLiteral("fonttbl"),
                                              QStringLiteral("colortbl"),
                                              QStringLiteral("stylesheet"),
                                              QStringLiteral("info"),
                                              QStringLiteral("pict"),
                                              QStringLiteral("object"),
                                              QStringLiteral("header"),
                                              QStringLiteral("footer"),
                                              QStringLiteral("footnote"),
                                              QStringLiteral("listtable"),
                                              QStringLiteral("listoverridetable"),
                                              QStringLiteral("generator"),
                                              QStringLiteral("themedata"),
                                              QStringLiteral("xmlnstbl") };
    return destinations.contains(word);
}

class RtfReader
{
public:
    RtfReader(const QString &rtf, QTextDocument &document)
        : m_rtf(rtf)
        , m_cursor(&document)
    {
    }

    void read()
    {
        // A base state outside all braces, so that state() has an element to return even for text
        // before the first brace.
        m_groups.push_back(GroupState());
        while (m_position < m_rtf.size()) {
            const QChar character = m_rtf.at(m_position++);
            if (character == QLatin1Char('{')) {
                m_groups.push_back(m_groups.back());
            } else if (character == QLatin1Char('}')) {
                // A surplus closing brace is ignored; popping the base state would leave state()
                // without an element.
                if (m_groups.size() > 1) {
                    m_groups.pop_back();
                }
            } else if (character == QLatin1Char('\\')) {
                readControl();
            } else if (character != QLatin1Char('\r') && character != QLatin1Char('\n')) {
                // Bare line breaks in the source are not text; paragraphs come from \par or from a
                // backslash before a line break.
                text(QString(character));
            }
        }
    }

private:
    GroupState &state() { return m_groups.back(); }

    void text(const QString &characters)
    {
        if (state().skipped || characters.isEmpty()) {
            return;
        }
        if (m_fallbackToSkip > 0) {
            // The stand-in characters after \u; the Unicode character is already written.
            --m_fallbackToSkip;
            return;
        }
        QTextCharFormat format;
        format.setFontWeight(state().bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(state().italic);
        format.setFontUnderline(state().underline);
        m_cursor.insertText(characters, format);
    }

    void readControl()
    {
        // A backslash that ends the input is dropped.
        if (m_position >= m_rtf.size()) {
            return;
        }
        const QChar first = m_rtf.at(m_position);
        // A backslash before anything but a letter is a one-character symbol, with neither number
        // nor closing blank.
        if (!first.isLetter()) {
            ++m_position;
            readSymbol(first);
            return;
        }
        qsizetype end = m_position;
        while (end < m_rtf.size() && m_rtf.at(end).isLetter()) {
            ++end;
        }
        const QString word = m_rtf.mid(m_position, end - m_position);
        qsizetype numberEnd = end;
        if (numberEnd < m_rtf.size() && m_rtf.at(numberEnd) == QLatin1Char('-')) {
            ++numberEnd;
        }
        while (numberEnd < m_rtf.size() && m_rtf.at(numberEnd).isDigit()) {
            ++numberEnd;
        }
        bool hasNumber = false;
        const int number = m_rtf.mid(end, numberEnd - end).toInt(&hasNumber);
        m_position = numberEnd;
        // One blank ends a control word and belongs to it.
        if (m_position < m_rtf.size() && m_rtf.at(m_position) == QLatin1Char(' ')) {
            ++m_position;
        }
        controlWord(word, hasNumber, number);
    }

    void readSymbol(QChar symbol)
    {
        if (symbol == QLatin1Char('\'')) {
            bool ok = false;
            const int byte = m_rtf.mid(m_position, 2).toInt(&ok, 16);
            // Both characters are passed even when they are not hexadecimal. Near the end of the
            // input this can put m_position beyond the size, which the comparisons in read() and
            // readControl() allow for.
            m_position += 2;
            if (ok) {
                text(QString(windowsCharacter(byte)));
            }
        } else if (symbol == QLatin1Char('*')) {
            // An optional destination: a reader that does not know it leaves it out.
            state().skipped = true;
        } else if (symbol == QLatin1Char('~')) {
            text(QString(QChar(0x00a0)));
        } else if (symbol == QLatin1Char('\\') || symbol == QLatin1Char('{')
                   || symbol == QLatin1Char('}')) {
            // Written as text here, so an escaped brace neither opens nor closes a group.
            text(QString(symbol));
        } else if (symbol == QLatin1Char('\n') || symbol == QLatin1Char('\r')) {
            // With a CR LF pair the CR makes the paragraph and read() then drops the LF, so only
            // one paragraph results.
            paragraph();
        }
    }

    void paragraph()
    {
        if (!state().skipped) {
            m_cursor.insertBlock();
        }
    }

    void controlWord(const QString &word, bool hasNumber, int number)
    {
        // A switch without a number turns its format on: \b and \b1 set bold, \b0 clears it.
        const bool on = !hasNumber || number != 0;
        if (isSkippedDestination(word)) {
            // Holds until the closing brace of the current group brings back the outer state.
            state().skipped = true;
        } else if (word == QLatin1String("par")) {
            paragraph();
        } else if (word == QLatin1String("line")) {
            text(QString(QChar::LineSeparator));
        } else if (word == QLatin1String("tab")) {
            text(QStringLiteral("\t"));
        } else if (word == QLatin1String("b")) {
            state().bold = on;
        } else if (word == QLatin1String("i")) {
            state().italic = on;
        } else if (word == QLatin1String("ul")) {
            state().underline = on;
        } else if (word == QLatin1String("ulnone")) {
            state().underline = false;
        } else if (word == QLatin1String("plain")) {
            state().bold = state().italic = state().underline = false;
        } else if (word == QLatin1String("uc") && hasNumber) {
            state().unicodeFallback = qMax(0, number);
        } else if (word == QLatin1String("u") && hasNumber) {
            // RTF writes code units above 32767 as negative numbers: -3913 + 65536 = 61623.
            text(QString(QChar(char16_t(number < 0 ? number + 65536 : number))));
            m_fallbackToSkip = state().unicodeFallback;
        }
    }

    // A reference, not a copy: the string must outlive the reader.
    const QString &m_rtf;
    // Index of the next unread character.
    qsizetype m_position = 0;
    QTextCursor m_cursor;
    std::vector<GroupState> m_groups;
    int m_fallbackToSkip = 0;
};

} // namespace

// Leading white space is allowed, but the match is case-sensitive.
bool isRtf(const QString &text)
{
    return text.trimmed().startsWith(QLatin1String("{\\rtf"));
}

// Replaces whatever the document held. The input is not checked with isRtf(): plain text without
// braces or backslashes is inserted as it stands, minus its line breaks.
void readRtf(const QString &rtf, QTextDocument &document)
{
    document.clear();
    RtfReader(rtf, document).read();
}
