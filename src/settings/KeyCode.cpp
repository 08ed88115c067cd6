/*
 * Turns a key press into a character code by trying Ctrl combinations first, then the text the key
 * delivered, then a short table of keys, and separately turns a code into printable text.
 */
#include "settings/KeyCode.h"

#include <QList>

std::optional<int> characterCode(int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    if (key == Qt::Key_Delete) {
        return std::nullopt;
    }
    // Ctrl together with Alt is left out because AltGr arrives as that pair on Windows and types
    // ordinary characters.
    const bool control
        = modifiers.testFlag(Qt::ControlModifier) && !modifiers.testFlag(Qt::AltModifier);
    if (control && key >= Qt::Key_At && key <= Qt::Key_Underscore) {
        return key - Qt::Key_At;
    }
    if (!text.isEmpty()) {
        // UCS-4 joins a surrogate pair, so a character beyond U+FFFF still gives one code.
        const QList<uint> codes = text.toUcs4();
        if (!codes.isEmpty()) {
            return int(codes.first());
        }
    }
    switch (key) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    default:
        return std::nullopt;
    }
}

QString shownCharacter(int code)
{
    if (code >= 0 && code < 32) {
        return QStringLiteral("^") + QChar(char16_t(u'@' + code));
    }
    if (code == 127) {
        return QStringLiteral("^?");
    }
    const char32_t character = char32_t(code);
    return QString::fromUcs4(&character, 1);
}
