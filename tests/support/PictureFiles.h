#pragma once

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <QString>

// PNG bytes of a picture filled with one colour, as a picture column stores it.
QByteArray filledPng(const QSize &size, const QColor &colour);

// Writes a file of one of the kinds the picture tests offer the file dialog, a green picture
// where it is one: "picture" (PNG bytes, whatever the file's name says), "pcx file" (a true
// colour PCX picture, at most 63 pixels wide) or "text file" (no picture at all).
bool writePictureSource(const QString &file, const QString &kind, const QSize &size);

// The columns and rows of a table-driven picture test: the button pressed ("button"), where the
// picture comes from ("source": "picture", "pcx file", "text file", "nothing" on the clipboard,
// "cancelled" dialog), whether it is taken ("taken") and whether a box says why not
// ("reported").
void addPictureSourceRows(const QString &pasteButton, const QString &openButton);
