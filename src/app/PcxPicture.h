#pragma once

#include <QByteArray>
#include <QImage>

// Reads a PCX picture (ZSoft's run-length encoded format, as paint programs of the DOS and early
// Windows years wrote it), since the picture dialogs offer such files and Qt reads none. Handles
// the kinds those programs wrote: 1 bit in 1 plane (two colours), 1 bit in 4 planes and 4 bits
// in 1 plane (16 colours from the header's palette), 8 bits in 1 plane (256 colours from the
// palette at the end) and 8 bits in 3 planes (true colour). Returns a null image for anything
// else, or for bytes that are not a whole PCX picture.
QImage readPcxPicture(const QByteArray &bytes);
