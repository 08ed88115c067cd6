#pragma once

// The raw cost that document benchmarks compare with: the finished files of a printed
// document written into a new zip file with libzip directly (mimetype stored, the rest
// deflated), as the document engine's last step does.

#include "office/OdfPackage.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <benchmark/benchmark.h>

#include <zip.h>

inline void zipPackage(const QByteArray &path, const office::OdfPackage &package)
{
    int code = 0;
    zip_t *archive = zip_open(path.constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    for (const office::OdfPackage::Entry &entry : package.entries()) {
        zip_source_t *source
            = zip_source_buffer(archive, entry.data.constData(), entry.data.size(), 0);
        const zip_int64_t index
            = zip_file_add(archive, entry.name.toUtf8().constData(), source, ZIP_FL_OVERWRITE);
        zip_set_file_compression(
            archive, index, entry.name == QLatin1String("mimetype") ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
            0);
    }
    zip_close(archive);
}

// Puts the templates the build packed into a benchmark's program folder.
inline void copyBuiltTemplates(const QString &folder)
{
    const QDir built(QStringLiteral(CODEWORK_BIN_DIR));
    for (const QString &name : built.entryList({ QStringLiteral("*.ott") }, QDir::Files)) {
        QFile::copy(built.filePath(name), QDir(folder).filePath(name));
    }
}

// Times zipping the files of a printed document (which is removed first) into `folder`.
inline void timeZipOf(benchmark::State &state, const QString &produced, const QString &folder)
{
    office::OdfPackage package;
    QString error;
    if (produced.isEmpty() || !package.read(produced, &error)) {
        state.SkipWithError("no printed document to zip");
        return;
    }
    QFile::remove(produced);
    const QByteArray path = QFile::encodeName(QDir(folder).filePath(QStringLiteral("raw.zip")));
    for (auto _ : state) {
        zipPackage(path, package);
    }
}
