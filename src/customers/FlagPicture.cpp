/*
 * Carries a picture between a database column and a label as encoded bytes. show() takes the
 * column's bytes unmodified, while setPicture() and clear() replace them and mark the value
 * modified; each then redraws the label from the bytes held.
 */
#include "customers/FlagPicture.h"

#include <QBuffer>
#include <QLabel>
#include <QPixmap>

FlagPicture::FlagPicture(QLabel *label)
    : m_label(label)
{
}

void FlagPicture::show(const QVariant &value, bool)
{
    m_bytes = value.toByteArray();
    m_modified = false;
    display();
}

QVariant FlagPicture::value() const
{
    // An emptied picture clears the column.
    return m_bytes.isEmpty() ? QVariant() : QVariant(m_bytes);
}

// On false the previous picture, its bytes and the modified mark are unchanged.
bool FlagPicture::setPicture(const QImage &picture)
{
    if (picture.isNull()) {
        return false;
    }
    const QSize frame = m_label ? m_label->size() : picture.size();
    const QByteArray bytes = storedPicture(picture, frame);
    if (bytes.isEmpty()) {
        return false;
    }
    m_bytes = bytes;
    m_modified = true;
    display();
    return true;
}

void FlagPicture::clear()
{
    m_bytes.clear();
    m_modified = true;
    display();
}

void FlagPicture::display()
{
    if (m_label) {
        // No picture, or bytes that are not one, leave the box empty.
        m_label->setPixmap(QPixmap::fromImage(QImage::fromData(m_bytes)));
    }
}

// Shrinks but does not enlarge: in a 120 by 80 frame, 600 by 300 becomes 120 by 60, while 50 by 40
// keeps its size.
QByteArray storedPicture(const QImage &picture, const QSize &frame)
{
    QImage stored = picture;
    if (frame.isValid() && !frame.isEmpty()
        && (picture.width() > frame.width() || picture.height() > frame.height())) {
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
