#pragma once

#include <QPixmap>

// The navigation icons 101 … 115 of the program's resources, looked up by number.
// Returns a null pixmap when there is no icon with that number.
QPixmap loadIconResource(int number);

// The control's own picture for items that were given no icon.
QPixmap builtInItemIcon();

// The application's icon (64 x 64).
QPixmap applicationIcon();

// The paste command's picture, a clipboard with a sheet (32 x 32), for desktops whose icon
// theme has none.
QPixmap pasteIcon();
