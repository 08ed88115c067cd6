#pragma once

#include "data/BoundDataSource.h"

#include <QByteArray>
#include <QImage>
#include <QPointer>
#include <QSize>

class QLabel;

// A picture box bound to a picture column (PNG bytes). Unlike a read-only picture, it can be
// given a new picture or emptied, and is then modified, so the bound data source writes it to
// the record when the record is left.
class EditablePicture : public data::BoundValue
{
public:
    // A picture larger than `largest` is stored scaled down to fit it; without a valid size the
    // label's own size is the limit.
    explicit EditablePicture(QLabel *label, const QSize &largest = QSize());

    void show(const QVariant &value, bool hasRecord) override;
    QVariant value() const override;
    bool isModified() const override { return m_modified; }

    // Takes a picture for the shown record; false (and nothing changed) for a null image.
    bool setPicture(const QImage &picture);
    void clear();
    bool isEmpty() const { return m_bytes.isEmpty(); }
    // The picture as stored (a null image when there is none).
    QImage picture() const;

private:
    void display();

    QPointer<QLabel> m_label;
    QSize m_largest;
    QByteArray m_bytes;
    bool m_modified = false;
};

// The picture as it is stored for a frame of `frame` pixels: a picture larger than the frame is
// scaled down to fit it, keeping its proportions, since the frame never shows more than that and
// a photograph's megabytes would otherwise go into every row. Smaller pictures stay as they are.
// Returns PNG bytes.
QByteArray storedPicture(const QImage &picture, const QSize &frame);
