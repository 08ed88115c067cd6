#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace office {

// The files of an ODF package (a zip archive) held in memory, in archive order.
class OdfPackage
{
public:
    struct Entry
    {
        QString name;
        QByteArray data;
    };

    // The most a package may hold unpacked, all its files together. A package is read whole
    // into memory, and a few kilobytes of zip can claim gigabytes: beyond this, reading stops
    // and the package is refused.
    static constexpr qint64 maxUnpackedSize = 64 * 1024 * 1024;

    // Reads every file of the archive; on failure returns false with a readable reason. A
    // package that names one file twice is refused: which of the two a reader takes is
    // anybody's guess, and writing it back would keep only one.
    bool read(const QString &path, QString *error);
    // Writes the package: "mimetype" first and stored uncompressed (so that a reader can
    // recognise the file from its first bytes), every other file deflated.
    bool write(const QString &path, QString *error) const;

    bool contains(const QString &name) const;
    QByteArray file(const QString &name) const;
    // Replaces a file's content or adds the file at the end.
    void setFile(const QString &name, const QByteArray &data);
    const QList<Entry> &entries() const { return m_entries; }

private:
    QList<Entry> m_entries;
};

} // namespace office
