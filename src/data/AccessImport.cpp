#include "data/AccessImport.h"

#include "data/CompanyRecord.h"
#include "data/Database.h"
#include "data/EngineError.h"
#include "data/FieldTypes.h"
#include "data/NewFile.h"
#include "data/Schema.h"
#include "data/Statement.h"
#include "data/TableCatalogue.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <optional>

#include <unistd.h>

namespace data {

namespace {

// The size of codework-mdbreader's value buffer (ValuesBindSize there).
constexpr qsizetype ReaderMemoBytes = 200000;

// Access names tables and columns without regard to case.
const TableDefinition *schemaTable(const QString &name)
{
    for (const TableDefinition &table : codeworkSchema()) {
        if (name.compare(QString::fromUtf8(table.name), Qt::CaseInsensitive) == 0) {
            return &table;
        }
    }
    return nullptr;
}

// The field a column of a table of the new file has: the schema's name and type where the
// schema knows the column, else the old file's.
FieldInfo targetField(const TableDef &made, const CatalogueField &old)
{
    for (const FieldInfo &field : made.Fields) {
        if (field.name.compare(old.name, Qt::CaseInsensitive) == 0) {
            return field;
        }
    }
    return {};
}

// The type a column of the old file gets where the schema has none for it. Fixed binary
// columns arrive as text, decimals as numbers.
FieldType typeForOldColumn(int typeCode)
{
    constexpr int Decimal = 16;
    if (typeCode == Decimal) {
        return FieldType::Double;
    }
    const bool fixed = typeCode >= int(FieldType::Boolean) && typeCode <= int(FieldType::Date);
    const bool kept = typeCode == int(FieldType::Text) || typeCode == int(FieldType::LongBinary)
        || typeCode == int(FieldType::Memo) || typeCode == int(FieldType::Guid);
    return fixed || kept ? FieldType(typeCode) : FieldType::Text;
}

FieldInfo fieldForOldColumn(const CatalogueField &old)
{
    const FieldType type = typeForOldColumn(old.typeCode);
    return Database::CreateField(old.name, type, type == FieldType::Text ? old.size : 0);
}

// Where a picture file starts inside a long binary value: at its start when stored plainly,
// after the OLE object's headers when Access wrapped it (a Paintbrush object holds a whole
// BMP file, a Photo Editor or package object the JPEG, GIF or PNG file). The picture from the
// first start that `toPng` can decode, as PNG.
std::optional<QByteArray> wrappedPictureAsPng(const QByteArray &bytes,
                                              const PictureConversion &toPng)
{
    static const QList<QByteArray> signatures
        = { QByteArrayLiteral("\x89PNG\r\n\x1a\n"), QByteArrayLiteral("\xff\xd8\xff"),
            QByteArrayLiteral("GIF87a"), QByteArrayLiteral("GIF89a"), QByteArrayLiteral("BM") };
    // The headers before the picture are a few hundred bytes; searching no further keeps a
    // large object that holds no picture (a document, a sound) from being decoded over and over.
    constexpr qsizetype HeaderLimit = 8192;
    QList<qsizetype> starts;
    for (const QByteArray &signature : signatures) {
        for (qsizetype at = bytes.indexOf(signature); at >= 0 && at < HeaderLimit;
             at = bytes.indexOf(signature, at + 1)) {
            starts.append(at);
        }
    }
    std::sort(starts.begin(), starts.end());
    for (const qsizetype at : starts) {
        if (auto png = toPng(QByteArrayView(bytes).sliced(at))) {
            return png;
        }
    }
    return std::nullopt;
}

// A value of the old file as the new file stores it: numbers and yes/no as numbers, dates as
// ISO text, pictures as PNG. Returns the reason when the value could not be converted; it is
// then stored as the old file gave it.
QString convert(const CatalogueField &old, QVariant &value, const PictureConversion &toPng)
{
    if (value.isNull()) {
        return {};
    }
    const QString text = value.typeId() == QMetaType::QString ? value.toString() : QString();
    bool ok = true;
    switch (typeForOldColumn(old.typeCode)) {
    case FieldType::Boolean:
        value = text.toInt(&ok) != 0 ? 1 : 0;
        break;
    case FieldType::Byte:
    case FieldType::Integer:
    case FieldType::Long:
        value = text.toLongLong(&ok);
        break;
    case FieldType::Currency:
    case FieldType::Single:
    case FieldType::Double:
        value = text.toDouble(&ok);
        break;
    case FieldType::Date: {
        const QDateTime dateTime
            = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        ok = dateTime.isValid();
        if (ok) {
            value = isoDateText(dateTime);
        }
        break;
    }
    case FieldType::LongBinary:
        if (const auto png = wrappedPictureAsPng(value.toByteArray(), toPng)) {
            value = *png;
        }
        break;
    case FieldType::Memo:
        // The reader holds a memo in a buffer of ReaderMemoBytes bytes; a memo that fills it
        // was cut there.
        if (text.toUtf8().size() >= ReaderMemoBytes - 1) {
            return QStringLiteral("a memo of %1 bytes or more; only the first %1 came across")
                .arg(ReaderMemoBytes - 1);
        }
        break;
    default:
        break;
    }
    if (!ok) {
        value = text;
        return QStringLiteral("'%1' is no %2").arg(text, typeName(typeForOldColumn(old.typeCode)));
    }
    return {};
}

class Importer
{
public:
    Importer(Database &database, ImportReport &report, const PictureConversion &toPng)
        : m_database(database)
        , m_report(report)
        , m_toPng(toPng)
    {
    }

    void importTable(const CatalogueTable &table, const QList<QVariantList> &rows)
    {
        ImportedTable imported { table.name, 0, 0, false, {} };
        const TableDef made = prepareTable(table, imported);
        QList<FieldInfo> targets;
        QStringList names;
        QStringList places;
        for (const CatalogueField &field : table.fields) {
            targets.append(targetField(made, field));
            names.append(m_database.dialect().quoteIdentifier(targets.constLast().name));
            places.append(QStringLiteral("?"));
        }
        imported.rowsRead = rows.size();
        Statement insert(*m_database.connection(),
                         QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                             .arg(m_database.dialect().quoteIdentifier(made.Name), names.join(u','),
                                  places.join(u',')));
        for (qsizetype row = 0; row < rows.size(); ++row) {
            // A row the reader gave short is filled with nulls rather than read beyond.
            QVariantList values = rows.at(row);
            values.resize(table.fields.size());
            for (qsizetype column = 0; column < table.fields.size(); ++column) {
                convertCell(table, row, column, targets.at(column), values[column]);
            }
            try {
                insert.reset();
                insert.bindAll(values);
                insert.step();
                ++imported.rowsWritten;
            } catch (const EngineError &error) {
                m_report.problems.append(QStringLiteral("%1, row %2: not written: %3")
                                             .arg(table.name)
                                             .arg(row + 1)
                                             .arg(error.description()));
            }
        }
        m_report.tables.append(imported);
    }

private:
    // The table of the new file that takes the old table's rows: the schema's, with the
    // columns it lacks added, or a new one made as the old file has it.
    TableDef prepareTable(const CatalogueTable &table, ImportedTable &imported)
    {
        const TableDefinition *known = schemaTable(table.name);
        if (!known) {
            imported.unknownTable = true;
            TableDef made = Database::CreateTableDef(table.name);
            for (const CatalogueField &field : table.fields) {
                made.appendField(fieldForOldColumn(field));
            }
            m_database.appendTableDef(made);
            return m_database.TableDefs(table.name);
        }
        const QString name = QString::fromUtf8(known->name);
        const TableDef schema = m_database.TableDefs(name);
        for (const CatalogueField &field : table.fields) {
            if (targetField(schema, field).name.isEmpty()) {
                imported.unknownColumns.append(field.name);
                m_database.appendField(name, fieldForOldColumn(field));
            }
        }
        return imported.unknownColumns.isEmpty() ? schema : m_database.TableDefs(name);
    }

    void convertCell(const CatalogueTable &table, qsizetype row, qsizetype column,
                     const FieldInfo &target, QVariant &value)
    {
        const CatalogueField &old = table.fields.at(column);
        QString reason = convert(old, value, m_toPng);
        if (reason.isEmpty() && !value.isNull()) {
            try {
                value = valueForColumn(target, value);
            } catch (const EngineError &error) {
                reason = error.description();
            }
        }
        if (!reason.isEmpty()) {
            m_report.problems.append(QStringLiteral("%1, row %2, %3: kept as it was: %4")
                                         .arg(table.name)
                                         .arg(row + 1)
                                         .arg(old.name, reason));
        }
    }

    Database &m_database;
    ImportReport &m_report;
    const PictureConversion &m_toPng;
};

QString shown(const QString &file)
{
    return QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath());
}

} // namespace

qint64 ImportReport::rowsRead() const
{
    qint64 sum = 0;
    for (const ImportedTable &table : tables) {
        sum += table.rowsRead;
    }
    return sum;
}

qint64 ImportReport::rowsWritten() const
{
    qint64 sum = 0;
    for (const ImportedTable &table : tables) {
        sum += table.rowsWritten;
    }
    return sum;
}

namespace {

// "1 row", "2 rows", "0 rows".
QString counted(qint64 count, const char *one, const char *many)
{
    return QStringLiteral("%1 %2").arg(count).arg(QLatin1String(count == 1 ? one : many));
}

} // namespace

QString ImportReport::summary() const
{
    return QStringLiteral("%1, %2 read, %3 written.")
        .arg(counted(tables.size(), "table", "tables"), counted(rowsRead(), "row", "rows"),
             counted(rowsWritten(), "row", "rows"));
}

QString ImportReport::text() const
{
    QStringList lines;
    lines.append(summary());
    for (const ImportedTable &table : tables) {
        QString line = QStringLiteral("%1: %2 read, %3 written")
                           .arg(table.name, counted(table.rowsRead, "row", "rows"))
                           .arg(table.rowsWritten);
        if (table.unknownTable) {
            line += QStringLiteral("; a table the program does not know, imported as it is");
        }
        if (!table.unknownColumns.isEmpty()) {
            line += QStringLiteral("; columns the program does not know, imported as they are: ")
                + table.unknownColumns.join(QStringLiteral(", "));
        }
        lines.append(line + u'.');
    }
    if (!missingTables.isEmpty()) {
        lines.append(QStringLiteral("Not in the old file, made as in a new database: %1.")
                         .arg(missingTables.join(QStringLiteral(", "))));
    }
    if (!problems.isEmpty()) {
        lines.append(QStringLiteral("Could not be converted:"));
        lines.append(problems);
    }
    return lines.join(u'\n');
}

namespace {

// A Jet file is whole pages: 2048 bytes for Jet 3 (version byte 0 at offset 20), 4096 for the
// later versions. libmdb reads a cut file without complaint and simply finds fewer rows.
void checkWholePages(const QString &file)
{
    QFile probe(file);
    probe.open(QIODevice::ReadOnly);
    const QByteArray head = probe.read(21);
    const qint64 pageSize = head.size() > 20 && head.at(20) == 0 ? 2048 : 4096;
    if (probe.size() < pageSize || probe.size() % pageSize != 0) {
        throw EngineError(
            QCoreApplication::translate("AccessImport",
                                        "The Access file '%1' is damaged: it is cut off "
                                        "(%2 bytes, not whole pages of %3 bytes).")
                .arg(shown(file))
                .arg(probe.size())
                .arg(pageSize));
    }
}

// Syncs the partial file; a failure names the file it will become.
void syncToDisk(const QString &partial, const QString &file)
{
    QFile written(partial);
    if (!written.open(QIODevice::ReadWrite) || ::fsync(written.handle()) != 0) {
        throw EngineError(
            QCoreApplication::translate("AccessImport", "'%1' could not be written to the disk.")
                .arg(shown(file)));
    }
}

} // namespace

bool isAccessFile(const QString &file)
{
    QFile probe(file);
    if (!probe.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray signature = probe.read(32).mid(4, 15);
    return signature == QByteArrayLiteral("Standard Jet DB")
        || signature == QByteArrayLiteral("Standard ACE DB");
}

QStringList programTablesIn(const QString &accessFile, const std::atomic_bool *cancel)
{
    QStringList known;
    try {
        const std::unique_ptr<TableCatalogue> catalogue = TableCatalogue::open(accessFile, cancel);
        for (const QString &name : catalogue->tableNames()) {
            if (const TableDefinition *table = schemaTable(name)) {
                known.append(QString::fromUtf8(table->name));
            }
        }
    } catch (const EngineError &) {
        if (cancel && cancel->load()) {
            throw;
        }
        return {};
    }
    return known;
}

ImportReport importAccessDatabase(const QString &accessFile, const QString &newFile,
                                  const PictureConversion &toPng, const ImportProgress &progress,
                                  const std::function<void(const QString &)> &partialChosen,
                                  const std::atomic_bool *cancel)
{
    if (QFileInfo::exists(newFile)) {
        throw EngineError(
            QCoreApplication::translate("AccessImport",
                                        "'%1' exists already; a new database is never written "
                                        "over an existing file.")
                .arg(shown(newFile)));
    }
    if (!QFileInfo(accessFile).isFile()) {
        throw EngineError(QFileInfo::exists(accessFile)
                              ? QCoreApplication::translate("AccessImport",
                                                            "'%1' is a folder, not an Access file.")
                                    .arg(shown(accessFile))
                              : QCoreApplication::translate("AccessImport",
                                                            "The Access file '%1' does not exist.")
                                    .arg(shown(accessFile)));
    }
    if (!isAccessFile(accessFile)) {
        throw EngineError(
            QCoreApplication::translate("AccessImport", "The file '%1' is no Access database.")
                .arg(shown(accessFile)));
    }
    checkFolderForNewFile(newFile);
    checkWholePages(accessFile);
    const QList<AccessTableContents> tables = accessDatabaseValues(accessFile, cancel);
    QStringList names;
    for (const AccessTableContents &contents : tables) {
        names.append(contents.table.name);
    }
    ImportReport report;
    for (const TableDefinition &table : codeworkSchema()) {
        const QString name = QString::fromUtf8(table.name);
        if (!names.contains(name, Qt::CaseInsensitive)) {
            report.missingTables.append(name);
        }
    }
    const QString partial = partialNameFor(newFile);
    if (partialChosen) {
        partialChosen(partial);
    }
    std::unique_ptr<Database> database = createPartialDatabase(partial, newFile);
    try {
        // The partial file is removed on any failure and named only when complete, so the
        // engine need not journal or sync each step; the whole file is synced once at the end.
        database->execute(QStringLiteral("PRAGMA journal_mode = MEMORY"));
        database->execute(QStringLiteral("PRAGMA synchronous = OFF"));
        database->transaction([&] {
            createSchema(*database);
            Importer importer(*database, report, toPng);
            for (qsizetype i = 0; i < tables.size(); ++i) {
                if (cancel && cancel->load()) {
                    throw EngineError(QCoreApplication::translate(
                                          "AccessImport", "The import of '%1' was cancelled.")
                                          .arg(shown(accessFile)));
                }
                if (progress) {
                    progress(int(i), int(tables.size()), names.at(i));
                }
                importer.importTable(tables.at(i).table, tables.at(i).rows);
            }
            // A table the old file lacks is made as a new database has it, starting rows and
            // all: a file without the company record could number no invoice.
            insertReferenceRows(*database, report.missingTables);
            // The old program kept the IBAN and the BIC in one account field.
            moveCompanyAccountIntoFields(*database);
            if (progress) {
                progress(int(tables.size()), int(tables.size()), QString());
            }
        });
        database->Close();
        syncToDisk(partial, newFile);
    } catch (...) {
        database->Close();
        QFile::remove(partial);
        QFile::remove(partial + QStringLiteral("-journal"));
        throw;
    }
    moveIntoPlace(partial, newFile);
    return report;
}

} // namespace data
