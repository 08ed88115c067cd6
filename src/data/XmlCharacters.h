#pragma once

#include <QString>
#include <QStringView>

namespace data {

// What of a typed text XML 1.0 can carry. The printed documents and the electronic invoice
// both write what the user typed into XML; they keep the same characters of it, so that paper
// and file say the same.

// Whether XML 1.0 allows the character: tab, line feed, return and everything from U+0020 on
// but the surrogates and U+FFFE and U+FFFF. A character beyond the BMP is allowed.
constexpr bool isXmlCharacter(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF)
        || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// Whether the text can be written as it stands: only XML characters, surrogates in pairs.
bool isXmlText(QStringView text);

// The text as XML can carry it: a vertical tab (a line break, as a word processor types one)
// becomes a line feed; every other character XML 1.0 does not allow is left out: the control
// characters but tab, line feed and return (NUL among them), U+FFFE and U+FFFF, and a half of
// a surrogate pair standing alone.
QString xmlText(QStringView text);
QString xmlText(const QString &text);

} // namespace data
