#pragma once

#include <QImage>
#include <QString>

class EditablePicture;
class QWidget;
class Services;

// What the picture buttons of a window do with its editable picture: paste it from the
// clipboard, copy it there, read it from a picture file, remove it. A picture that cannot be
// taken leaves the shown one as it was, and a box says why.
class PictureCommands
{
public:
    struct Texts
    {
        QString title; // of the box that says a picture was not taken
        QString keptNotice; // ends that box: "The flag stays as it was."
        QString dialogCaption; // of the file-open dialog
        QString dialogFilter;
    };

    // The picture is owned elsewhere (by its data source's binding) and outlives these.
    PictureCommands(Services &services, QWidget *parent, EditablePicture *picture, Texts texts);

    // Each returns whether the shown picture changed (or, for copy, reached the clipboard).
    bool paste();
    bool copy();
    bool readFromFile();
    bool remove();

private:
    void reportNotTaken(const QString &why);
    // Shows the picture; says `whyNot` when it cannot be stored.
    bool take(const QImage &picture, const QString &whyNot);

    Services &m_services;
    QWidget *m_parent;
    EditablePicture *m_picture;
    Texts m_texts;
};

// A picture file of any kind Qt reads, or a PCX file, told by its content, not its name. A file
// that is neither gives a null image and the reader's reason in `why`.
QImage readPictureFile(const QString &file, QString &why);

// The open dialog's filter for a picture file: one entry with every kind Qt reads and PCX,
// then PNG, JPEG, BMP and PCX alone, then any file (its content decides, not its name).
QString pictureFileFilter();
