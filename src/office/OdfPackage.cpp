/*
 * Moves a package between a zip archive on disk and a list of named byte buffers in memory, using
 * libzip. Reading replaces the whole list or leaves it empty, so a half-read package is never
 * kept. Lookups and replacements scan that list by exact name, and writing hands its buffers to
 * libzip, which takes their bytes only when the archive is closed. Both directions report failure
 * through a string the caller must supply, set only when they return false.
 */
#include "office/OdfPackage.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>

#include <zip.h>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace office {

namespace {

#if defined(__x86_64__) || defined(__i386__)
// The target attribute permits the AVX instruction in this function alone, so the rest of the file
// still runs on processors without it. Call it only after the processor check, or such a processor
// stops on an illegal instruction.
__attribute__((target("avx"))) void zeroUpperVectorHalves()
{
    _mm256_zeroupper();
}
#endif

// Clears the upper halves of the wide vector registers where the processor has them. The
// string routines the XML writer calls so heavily can leave them dirty, and on such
// processors every narrower vector instruction of the deflate that follows then runs slower
// (about 1.6 times here).
void clearWideVectorState()
{
#if defined(__x86_64__) || defined(__i386__)
    if (__builtin_cpu_supports("avx")) {
        zeroUpperVectorHalves();
    }
#endif
}

// Serves failures of zip_open(), where there is no archive handle to ask for the message. The text
// is copied into a QString before zip_error_fini(), which may release the string libzip returned.
QString zipErrorText(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

} // namespace

bool OdfPackage::read(const QString &path, QString *error)
{
    // Earlier contents go even when the archive then fails to open.
    m_entries.clear();
    int code = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    if (!archive) {
        *error = QCoreApplication::translate("OdfPackage", "%1 is not a zip archive: %2")
                     .arg(path, zipErrorText(code));
        return false;
    }
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    QSet<QString> names;
    qint64 unpacked = 0;
    bool ok = true;
    // Only records the failure; each caller still has to break, and the code after the loop closes
    // the archive.
    auto refuse = [&](const QString &reason) {
        *error = QStringLiteral("%1: %2").arg(path, reason);
        ok = false;
    };
    const QString tooLarge
        = QCoreApplication::translate("OdfPackage", "it unpacks to more than %1 MB")
              .arg(maxUnpackedSize / (1024 * 1024));
    for (zip_int64_t i = 0; i < count && ok; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, i, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME)) {
            refuse(QCoreApplication::translate("OdfPackage", "entry %1 cannot be read").arg(i));
            break;
        }
        Entry entry;
        entry.name = QString::fromUtf8(stat.name);
        if (names.contains(entry.name)) {
            refuse(QCoreApplication::translate("OdfPackage", "it holds two entries named %1")
                       .arg(entry.name));
            break;
        }
        // Folder names are recorded too, so a folder listed twice is refused like a file, although
        // folders are not stored and will not be written back.
        names.insert(entry.name);
        if (entry.name.endsWith(QLatin1Char('/'))) {
            continue; // folders are implied by the files in them
        }
        // The stated size is only the archive's claim; the bytes read are counted as well.
        if ((stat.valid & ZIP_STAT_SIZE) && qint64(stat.size) > maxUnpackedSize - unpacked) {
            refuse(tooLarge);
            break;
        }
        zip_file_t *file = zip_fopen_index(archive, i, 0);
        if (!file) {
            refuse(QCoreApplication::translate("OdfPackage", "%1 cannot be opened: %2")
                       .arg(entry.name, QString::fromUtf8(zip_strerror(archive))));
            break;
        }
        // The chunk is reused for every read of this entry; only the bytes reported in `got` are
        // copied out of it.
        QByteArray chunk(64 * 1024, Qt::Uninitialized);
        for (;;) {
            const zip_int64_t got = zip_fread(file, chunk.data(), chunk.size());
            if (got < 0) {
                refuse(QCoreApplication::translate("OdfPackage", "%1 is damaged: %2")
                           .arg(entry.name,
                                QString::fromUtf8(zip_error_strerror(zip_file_get_error(file)))));
                break;
            }
            if (got == 0) {
                break;
            }
            // The total runs across all entries. With 60 MB already read, a file may add 4 MB,
            // reaching the limit exactly; one byte more refuses the package.
            unpacked += got;
            if (unpacked > maxUnpackedSize) {
                refuse(tooLarge);
                break;
            }
            entry.data.append(chunk.constData(), got);
        }
        zip_fclose(file);
        // The breaks above leave only the chunk loop, so this check keeps a partly read entry out
        // of the list.
        if (ok) {
            m_entries.append(std::move(entry));
        }
    }
    // Nothing was changed, so the archive is discarded rather than closed; this runs on success
    // and failure alike.
    zip_discard(archive);
    if (!ok) {
        m_entries.clear();
    }
    return ok;
}

bool OdfPackage::write(const QString &path, QString *error) const
{
    int code = 0;
    zip_t *archive
        = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) {
        *error = QCoreApplication::translate("OdfPackage", "%1 cannot be written: %2")
                     .arg(path, zipErrorText(code));
        return false;
    }
    // The message is fetched before zip_discard(), which frees the archive that holds it.
    auto fail = [&](const QString &what) {
        *error = QCoreApplication::translate("OdfPackage", "%1 cannot be written: %2: %3")
                     .arg(path, what, QString::fromUtf8(zip_strerror(archive)));
        zip_discard(archive);
        return false;
    };
    // Pointers avoid copying entries and stay valid because the list is not changed here. An order
    // of content.xml, mimetype, styles.xml becomes mimetype, content.xml, styles.xml.
    QList<const Entry *> ordered;
    for (const Entry &entry : m_entries) {
        if (entry.name == QLatin1String("mimetype")) {
            ordered.prepend(&entry);
        } else {
            ordered.append(&entry);
        }
    }
    for (const Entry *entry : ordered) {
        // The buffers live in this object until zip_close() has read them.
        zip_source_t *source
            = zip_source_buffer(archive, entry->data.constData(), entry->data.size(), 0);
        if (!source) {
            return fail(entry->name);
        }
        const zip_int64_t index = zip_file_add(archive, entry->name.toUtf8().constData(), source,
                                               ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // The archive takes over the source only when adding succeeds, so it is freed here and
            // not in the later failure paths.
            zip_source_free(source);
            return fail(entry->name);
        }
        const bool stored = entry->name == QLatin1String("mimetype");
        if (zip_set_file_compression(archive, index, stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0)
            != 0) {
            return fail(entry->name);
        }
    }
    // zip_close() deflates every file.
    clearWideVectorState();
    // A failed zip_close() leaves the archive open, so the failure path can still read its error
    // and must discard it.
    if (zip_close(archive) != 0) {
        return fail(QStringLiteral("closing"));
    }
    return true;
}

bool OdfPackage::contains(const QString &name) const
{
    for (const Entry &entry : m_entries) {
        if (entry.name == name) {
            return true;
        }
    }
    return false;
}

// A missing name gives an empty array, just as an empty file does; contains() tells the two apart.
QByteArray OdfPackage::file(const QString &name) const
{
    for (const Entry &entry : m_entries) {
        if (entry.name == name) {
            return entry.data;
        }
    }
    return {};
}

// A replaced file keeps its place in the list, and names stay unique because a new entry is
// appended only when none matches.
void OdfPackage::setFile(const QString &name, const QByteArray &data)
{
    for (Entry &entry : m_entries) {
        if (entry.name == name) {
            entry.data = data;
            return;
        }
    }
    m_entries.append({ name, data });
}

} // namespace office
