#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <optional>

namespace data {

// What became of one table of the old file.
struct ImportedTable
{
    QString name;
    qint64 rowsRead = 0;
    qint64 rowsWritten = 0;
    // The program's schema has no table of this name: it was made as the old file has it.
    bool unknownTable = false;
    // Columns the program's schema does not have: added to the table as the old file has them.
    QStringList unknownColumns;
};

// The outcome of bringing an old Access file across.
struct ImportReport
{
    QList<ImportedTable> tables;
    // Tables of the program's schema that the old file does not hold: they are made as a new
    // database has them, with the starting rows of a new business (see insertReferenceRows).
    QStringList missingTables;
    // Values or rows that could not be converted or written, each with its place and reason.
    QStringList problems;

    qint64 rowsRead() const;
    qint64 rowsWritten() const;
    // "4 tables, 1 row read, 1 row written.": the first line of the report.
    QString summary() const;
    // The report as lines a person reads at the end of an import.
    QString text() const;
};

// Told after each table: how many tables of the old file are done, of how many, and the name
// of the one being read next (empty at the end).
using ImportProgress = std::function<void(int done, int total, const QString &table)>;

// Turns the bytes of a picture file into PNG, or gives nothing when it cannot decode them. The
// import finds where a picture starts inside a value; decoding it is the caller's, so that this
// layer needs no image library (see pictures::pictureAsPng).
using PictureConversion = std::function<std::optional<QByteArray>(QByteArrayView file)>;

// Reads every table of the Access file `accessFile` in its natural order and writes the rows
// into a new database `newFile` with the program's schema. Counters keep their values; dates
// become ISO texts, yes/no 0/1; pictures in long binary columns (OLE-wrapped bitmaps, JPEG,
// GIF, PNG) are stored as PNG through `toPng`, other long binary values as they are; tables and columns that
// the schema does not know are made as the old file has them and named in the report. The
// schema's tables that the old file lacks are made as in a new database, reference rows and all,
// and named in the report.
//
// The old file is only read. The new file is written under a partial name beside `newFile`
// and takes its name when complete; on any failure nothing is left under `newFile`. Throws
// EngineError when the old file cannot be read or `newFile` exists.
// `partialChosen`, when given, is told the partial name before anything is written there, so
// that a program stopped by a signal can remove it. Setting `cancel` (from another thread) stops
// the import: it throws, and nothing is left.
ImportReport importAccessDatabase(const QString &accessFile, const QString &newFile,
                                  const PictureConversion &toPng,
                                  const ImportProgress &progress = {},
                                  const std::function<void(const QString &)> &partialChosen = {},
                                  const std::atomic_bool *cancel = nullptr);

// True when the file is an Access (Jet) file by its first page.
bool isAccessFile(const QString &file);

// The tables of the program's schema that an Access file holds, as the program names them;
// none when the file is an Access database of some other program (or cannot be read: the
// import then says why). Reads the table definitions only, not the rows; setting `cancel`
// stops it with an EngineError.
QStringList programTablesIn(const QString &accessFile, const std::atomic_bool *cancel = nullptr);

} // namespace data
