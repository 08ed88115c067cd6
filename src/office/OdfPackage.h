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

    // Reads every file of the archive; on failure returns false with a readable reason.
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
