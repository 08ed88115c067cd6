#pragma once

#include <QString>
#include <Qt>

#include <optional>

// The character code a key press delivers, as a terminal would: a key with a character gives
// its code (its Unicode number, which for codes up to 255 is the Latin-1 code page), Ctrl with
// a letter or one of @ [ \ ] ^ _ gives the control code 0 to 31 (Ctrl+A is 1), and Backspace,
// Tab, Enter and Escape give 8, 9, 13 and 27. Keys without a character (arrows, function keys,
// Delete, modifiers alone) give nothing.
std::optional<int> characterCode(int key, Qt::KeyboardModifiers modifiers, const QString &text);

// The character of a code for showing it: control codes, which have no picture of their own,
// are shown in caret notation (code 1 as "^A", 27 as "^[", 127 as "^?").
QString shownCharacter(int code);
