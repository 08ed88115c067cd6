/*
 * Carries out paste, copy, read and remove on an editable picture, and reads picture files with Qt
 * first and the PCX reader second. Paste and read both fetch an image and pass it to take(), which
 * stores it or reports the refusal; every failure to fetch or store ends in reportNotTaken().
 */
#include "app/PictureCommands.h"

#include "app/EditablePicture.h"
#include "app/ErrorBox.h"
#include "app/PcxPicture.h"
#include "app/Services.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

PictureCommands::PictureCommands(Services &services, QWidget *parent, EditablePicture *picture,
                                 Texts texts)
    : m_services(services)
    , m_parent(parent)
    , m_picture(picture)
    , m_texts(std::move(texts))
{
}

void PictureCommands::reportNotTaken(const QString &why)
{
    showFailure(m_services, m_parent, m_texts.title, why + QLatin1Char(' ') + m_texts.keptNotice,
                QMessageBox::Information);
}

bool PictureCommands::take(const QImage &picture, const QString &whyNot)
{
    // The picture itself decides whether it can store the image; its false is turned into a
    // message here.
    if (m_picture->setPicture(picture)) {
        return true;
    }
    reportNotTaken(whyNot);
    return false;
}

bool PictureCommands::paste()
{
    const QImage picture = m_services.clipboardImage();
    if (picture.isNull()) {
        reportNotTaken(
            QCoreApplication::translate("PictureCommands", "The clipboard holds no picture."));
        return false;
    }
    return take(picture,
                QCoreApplication::translate("PictureCommands",
                                            "The picture on the clipboard could not be stored."));
}

bool PictureCommands::copy()
{
    const QImage picture = m_picture->picture();
    if (picture.isNull()) {
        // Nothing shown: the clipboard keeps what it holds.
        m_services.beep();
        return false;
    }
    m_services.setClipboardImage(picture);
    return true;
}

bool PictureCommands::readFromFile()
{
    const QString file
        = m_services.openFileName(m_parent, m_texts.dialogCaption, QString(), m_texts.dialogFilter);
    // Cancelling the dialog keeps the picture; removing it has a button of its own.
    if (file.isEmpty()) {
        return false;
    }
    QString why;
    const QImage picture = readPictureFile(file, why);
    // Judge success by the image, not by the reason: readPictureFile() leaves Qt's reason in place
    // even when the PCX reader then succeeds.
    if (picture.isNull()) {
        reportNotTaken(QCoreApplication::translate("PictureCommands",
                                                   "\"%1\" could not be read as a picture (%2).")
                           .arg(QFileInfo(file).fileName(), why));
        return false;
    }
    return take(picture,
                QCoreApplication::translate("PictureCommands", "The picture could not be stored."));
}

bool PictureCommands::remove()
{
    m_picture->clear();
    return true;
}

QImage readPictureFile(const QString &file, QString &why)
{
    QImageReader reader(file);
    // Without this the reader would go by the file's suffix, and a PNG named .bmp could fail.
    reader.setDecideFormatFromContent(true);
    QImage picture = reader.read();
    if (!picture.isNull()) {
        return picture;
    }
    // Kept before the PCX attempt, which gives no reason of its own; a file Qt reads leaves `why`
    // untouched.
    why = reader.errorString();
    QFile pcx(file);
    if (pcx.open(QIODevice::ReadOnly)) {
        picture = readPcxPicture(pcx.readAll());
    }
    return picture;
}

QString pictureFileFilter()
{
    // PNG leads the list, and the check below keeps it from appearing twice when Qt reports it
    // too.
    QStringList patterns { QStringLiteral("*.png") };
    for (const QByteArray &format : QImageReader::supportedImageFormats()) {
        const QString pattern = QStringLiteral("*.") + QString::fromLatin1(format).toLower();
        if (!patterns.contains(pattern)) {
            patterns.append(pattern);
        }
    }
    patterns.append(QStringLiteral("*.pcx"));
    return QCoreApplication::translate(
               "PictureCommands",
               "Pictures (%1);;PNG (*.png);;JPEG (*.jpg *.jpeg);;BMP (*.bmp);;"
               "PCX (*.pcx);;All files (*)")
        .arg(patterns.join(u' '));
}
