#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <atomic>
#include <memory>

namespace data {

// One field as a table definition names it: the engine's type code (the numbers of
// FieldType; an Access file may name others, such as 9 for fixed binary or 16 for decimal)
// and its size (characters for text, bytes for the numeric types, 0 for long data).
struct CatalogueField
{
    QString name;
    int typeCode = 0;
    int size = 0;
};

struct CatalogueTable
{
    QString name;
    QList<CatalogueField> fields;
};

// The tables of a database file and their fields, read-only, whatever kind of file it is: an
// SQLite file through the engine, an old Access (Jet 3/4) file through mdbtools in a process of
// its own. System objects are left out. Everything is read when the file is opened, so a file
// that opens can be listed and printed without further failures.
class TableCatalogue
{
public:
    enum class Kind { Sqlite, Access };

    virtual ~TableCatalogue();

    // Opens the file for inspection; throws EngineError with a description a person can act
    // on when the file is missing, no database, or damaged. An Access file is read by a
    // process of its own, which may take a while: setting `cancel` (from another thread) stops
    // it, and the open throws.
    static std::unique_ptr<TableCatalogue> open(const QString &file,
                                                const std::atomic_bool *cancel = nullptr);

    QString file() const { return m_file; }
    Kind kind() const { return m_kind; }
    const QList<CatalogueTable> &tables() const { return m_tables; }
    QStringList tableNames() const;
    // The fields of the named table; throws EngineError when the file has no such table.
    QList<CatalogueField> fields(const QString &tableName) const;
    // Every row of the table, values in field order (text for Access files, null where the
    // file holds none); throws EngineError when the rows cannot be read.
    virtual QList<QVariantList> rows(const QString &tableName) const = 0;

protected:
    TableCatalogue(const QString &file, Kind kind, QList<CatalogueTable> tables);

private:
    QString m_file;
    Kind m_kind;
    QList<CatalogueTable> m_tables;
};

// Every table of an Access file with its rows, read in one pass for bringing them across:
// values in field order as text, dates as "yyyy-MM-dd HH:mm:ss", yes/no as "1"/"0", numbers
// in the C locale's form, long binary values whole as bytes; null where the file holds none.
// Throws EngineError when the file cannot be read, or when `cancel` is set (from another
// thread) while it is read.
struct AccessTableContents
{
    CatalogueTable table;
    QList<QVariantList> rows;
};
QList<AccessTableContents> accessDatabaseValues(const QString &file,
                                                const std::atomic_bool *cancel = nullptr);

// The program that reads Access files: codework-mdbreader beside the running executable, or
// else in libexec/codework/ beside its folder (bin/), where the build and an installation put
// it; a test may name another.
QString accessReaderProgram();
void setAccessReaderProgram(const QString &program);

} // namespace data
