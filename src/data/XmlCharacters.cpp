#include "data/XmlCharacters.h"

namespace data {

namespace {

// The length of the character at `index`: 2 for a surrogate pair, 1 for anything else (a lone
// surrogate too, which then is not an XML character).
qsizetype characterAt(QStringView text, qsizetype index, char32_t *character)
{
    const char16_t unit = text[index].unicode();
    if (QChar::isHighSurrogate(unit) && index + 1 < text.size()
        && QChar::isLowSurrogate(text[index + 1].unicode())) {
        *character = QChar::surrogateToUcs4(unit, text[index + 1].unicode());
        return 2;
    }
    *character = QChar::isSurrogate(unit) ? char32_t(0xFFFF) : char32_t(unit);
    return 1;
}

} // namespace

bool isXmlText(QStringView text)
{
    for (qsizetype index = 0; index < text.size();) {
        char32_t character = 0;
        index += characterAt(text, index, &character);
        if (!isXmlCharacter(character)) {
            return false;
        }
    }
    return true;
}

QString xmlText(const QString &text)
{
    // Most texts are kept whole: they are shared, not copied character by character.
    return isXmlText(text) ? text : xmlText(QStringView(text));
}

QString xmlText(QStringView text)
{
    QString kept;
    kept.reserve(text.size());
    for (qsizetype index = 0; index < text.size();) {
        char32_t character = 0;
        const qsizetype length = characterAt(text, index, &character);
        if (character == u'\v') {
            kept.append(QLatin1Char('\n'));
        } else if (isXmlCharacter(character)) {
            kept.append(text.mid(index, length));
        }
        index += length;
    }
    return kept;
}

} // namespace data
