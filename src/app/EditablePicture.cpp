/*
 * Keeps a record's picture as bytes and draws it in a label. show loads the bytes from the record,
 * setPicture and clear replace them and mark the value modified, and value hands them back for
 * saving. Each of these changes redraws through display, which scales a copy for the screen and
 * leaves the stored bytes alone.
 */
#include "app/EditablePicture.h"

#include <QBuffer>
#include <QLabel>
#include <QPixmap>

EditablePicture::EditablePicture(QLabel *label, const QSize &largest)
    : m_label(label)
    , m_largest(largest)
{
}

void EditablePicture::show(const QVariant &value, bool)
{
    m_bytes = value.toByteArray();
    // Loading a record is not an edit; a flag left set would make it look changed.
    m_modified = false;
    display();
}

QVariant EditablePicture::value() const
{
    // An emptied picture clears the column.
    return m_bytes.isEmpty() ? QVariant() : QVariant(m_bytes);
}

bool EditablePicture::setPicture(const QImage &picture)
{
    if (picture.isNull()) {
        return false;
    }
    // Without a valid limit or a living label, the picture's own size is the frame, so nothing is
    // scaled.
    const QSize frame = m_largest.isValid() ? m_largest
        : m_label                           ? m_label->size()
                                            : picture.size();
    const QByteArray bytes = storedPicture(picture, frame);
    // Checked before any member changes, so a failed encoding keeps the old picture.
    if (bytes.isEmpty()) {
        return false;
    }
    m_bytes = bytes;
    m_modified = true;
    display();
    return true;
}

void EditablePicture::clear()
{
    m_bytes.clear();
    m_modified = true;
    display();
}

QImage EditablePicture::picture() const
{
    return QImage::fromData(m_bytes);
}

void EditablePicture::display()
{
    if (!m_label) {
        return;
    }
    // No picture, or bytes that are not one, leave the box empty. A picture is shown as large
    // as the box allows without changing its proportions: a flag stays a flag's shape.
    const QImage picture = QImage::fromData(m_bytes);
    const QSize room = m_label->contentsRect().size();
    if (picture.isNull() || room.isEmpty()) {
        m_label->setPixmap(QPixmap::fromImage(picture));
        return;
    }
    // Scales to device pixels for sharpness: a 100 by 100 box at ratio 2 gets up to 200 by 200
    // pixels, still drawn at 100.
    const qreal ratio = m_label->devicePixelRatioF();
    QPixmap shown = QPixmap::fromImage(
        picture.scaled(room * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    shown.setDevicePixelRatio(ratio);
    m_label->setPixmap(shown);
}

QByteArray storedPicture(const QImage &picture, const QSize &frame)
{
    QImage stored = picture;
    if (frame.isValid() && !frame.isEmpty()
        && (picture.width() > frame.width() || picture.height() > frame.height())) {
        // A 4000 by 3000 picture in a 400 by 400 frame becomes 400 by 300.
        stored = picture.scaled(frame, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!stored.save(&buffer, "PNG")) {
        return QByteArray();
    }
    return bytes;
}
