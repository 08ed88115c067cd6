#include "data/TableCatalogue.h"

#include "data/Database.h"
#include "data/EngineError.h"
#include "data/Recordset.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace data {

namespace {

// A damaged file can make libmdb loop; the reader is given this long before it is stopped.
constexpr int ReaderTimeoutMs = 30000;
// A sound file is read without a note on standard error; a damaged one can make libmdb write
// warnings without end (over a hundred megabytes a second). Only so much is kept of them, and
// a reader that writes more than this is stopped.
constexpr qint64 ReaderNotesLimit = 64 * 1024;
constexpr qsizetype KeptNotes = 2048;
// The JSON of a file's tables is a few times the file's size (base64 and escaped text); a
// reader writing far more than that is reading a damaged file round and round.
qint64 readerOutputLimit(const QString &file)
{
    return 16 * QFileInfo(file).size() + 16 * 1024 * 1024;
}

// An empty string means that no program has been set, and accessReaderProgram then searches for
// one.
QString &readerProgramSetting()
{
    static QString program;
    return program;
}

enum class FileKind { Sqlite, Access, Other };

FileKind kindOfFile(const QString &file)
{
    QFile probe(file);
    if (!probe.open(QIODevice::ReadOnly)) {
        throw EngineError(
            QCoreApplication::translate("TableCatalogue", "The file '%1' cannot be opened: %2")
                .arg(QDir::toNativeSeparators(file), probe.errorString()));
    }
    const QByteArray head = probe.read(32);
    if (head.startsWith(QByteArrayLiteral("SQLite format 3\0"))) {
        return FileKind::Sqlite;
    }
    // A Jet file names its kind at byte 4 of its first page.
    const QByteArray signature = head.mid(4, 15);
    if (signature == QByteArrayLiteral("Standard Jet DB")
        || signature == QByteArrayLiteral("Standard ACE DB")) {
        return FileKind::Access;
    }
    return FileKind::Other;
}

// The first line of the reader's notes that says something.
QString firstNote(const QByteArray &notes)
{
    for (const QByteArray &line : notes.split('\n')) {
        const QString text = QString::fromUtf8(line).trimmed();
        if (!text.isEmpty()) {
            return text;
        }
    }
    return QString();
}

// Runs the Access reader and returns its JSON; a reader that fails, crashes, hangs, writes
// without end, or notes that parts of the file could not be read is a file that cannot be
// read. Set `cancel` from another thread to stop it.
QJsonObject runReader(const QString &file, const QStringList &extra, const std::atomic_bool *cancel)
{
    QProcess reader;
    reader.start(accessReaderProgram(), QStringList { file } + extra);
    const QString shown = QDir::toNativeSeparators(file);
    if (!reader.waitForStarted()) {
        throw EngineError(QCoreApplication::translate(
                              "TableCatalogue", "The Access reader '%1' cannot be started: %2")
                              .arg(accessReaderProgram(), reader.errorString()));
    }
    const qint64 outputLimit = readerOutputLimit(file);
    QByteArray output;
    QByteArray notes; // the first of them
    QByteArray lastNotes; // the last of them, where the reader's own reason stands
    qint64 notesWritten = 0;
    const auto take = [&] {
        output += reader.readAllStandardOutput();
        const QByteArray more = reader.readAllStandardError();
        notesWritten += more.size();
        notes += more.left(KeptNotes - notes.size());
        lastNotes = (lastNotes + more).right(KeptNotes);
    };
    const auto stop = [&] {
        reader.kill();
        reader.waitForFinished();
    };
    QElapsedTimer clock;
    clock.start();
    // Short waits: what arrives meanwhile is buffered, so the limits hold to within a little.
    while (!reader.waitForFinished(10)) {
        take();
        if (reader.state() == QProcess::NotRunning) {
            break;
        }
        if (cancel && cancel->load()) {
            stop();
            throw EngineError(QCoreApplication::translate(
                                  "TableCatalogue", "Reading the Access file '%1' was cancelled.")
                                  .arg(shown));
        }
        if (notesWritten > ReaderNotesLimit || output.size() > outputLimit) {
            stop();
            throw EngineError(
                QCoreApplication::translate("TableCatalogue",
                                            "The Access file '%1' is damaged: reading it went "
                                            "round in circles (the reader reports \"%2\").")
                    .arg(shown, firstNote(notes)));
        }
        if (clock.elapsed() > ReaderTimeoutMs) {
            stop();
            throw EngineError(
                QCoreApplication::translate("TableCatalogue",
                                            "The Access file '%1' cannot be read: it is damaged.")
                    .arg(shown));
        }
    }
    take();
    if (reader.exitStatus() != QProcess::NormalExit) {
        throw EngineError(
            QCoreApplication::translate("TableCatalogue",
                                        "The Access file '%1' is damaged: reading it failed.")
                .arg(shown));
    }
    if (reader.exitCode() != 0) {
        // libmdb writes its own notes first; the reader's reason is the last line.
        const QString reason
            = QString::fromUtf8(lastNotes).trimmed().split(u'\n').constLast().trimmed();
        throw EngineError(
            QCoreApplication::translate("TableCatalogue", "The Access file '%1' cannot be read: %2")
                .arg(shown,
                     reason.isEmpty()
                         ? QCoreApplication::translate("TableCatalogue", "it is damaged.")
                         : reason));
    }
    if (notesWritten > 0) {
        // libmdb goes past a page it cannot read with a warning, and reads on as if the page
        // held nothing: the rows listed are then not all the file holds.
        throw EngineError(QStringLiteral("The Access file '%1' is damaged: parts of it cannot be "
                                         "read (the reader reports \"%2\").")
                              .arg(shown, firstNote(notes)));
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(output, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        throw EngineError(QStringLiteral("The Access file '%1' is damaged: its contents cannot be "
                                         "read.")
                              .arg(shown));
    }
    return document.object();
}

// Text keeps the file's length; the fixed types report their storage size and long data
// none, as the engine does for its own files.
int accessSize(int typeCode, int fileSize)
{
    // Only codes listed here are cast to FieldType and passed to defaultSize. Any other code, such
    // as 16 for decimal, falls to the default branch and keeps the size from the file.
    switch (typeCode) {
    case int(FieldType::Text):
        return fileSize;
    case int(FieldType::Boolean):
    case int(FieldType::Byte):
    case int(FieldType::Integer):
    case int(FieldType::Long):
    case int(FieldType::Currency):
    case int(FieldType::Single):
    case int(FieldType::Double):
    case int(FieldType::Date):
    case int(FieldType::LongBinary):
    case int(FieldType::Memo):
    case int(FieldType::Guid):
        return defaultSize(FieldType(typeCode));
    default:
        return fileSize;
    }
}

CatalogueTable tableFromJson(const QJsonObject &described)
{
    // Missing JSON keys raise no error here: an absent name becomes an empty string, an absent
    // type or size 0, and absent fields an empty list.
    CatalogueTable table { described.value(QStringLiteral("name")).toString(), {} };
    for (const QJsonValue &fieldValue : described.value(QStringLiteral("fields")).toArray()) {
        const QJsonObject field = fieldValue.toObject();
        const int type = field.value(QStringLiteral("type")).toInt();
        table.fields.append({ field.value(QStringLiteral("name")).toString(), type,
                              accessSize(type, field.value(QStringLiteral("size")).toInt()) });
    }
    return table;
}

// The reader's typed rows: long binary values decoded from base64, the rest as text.
QList<QVariantList> valuesFromJson(const QJsonArray &rows, const QList<CatalogueField> &fields)
{
    QList<QVariantList> result;
    for (const QJsonValue &row : rows) {
        QVariantList values;
        const QJsonArray cells = row.toArray();
        // The index pairs each cell with the field at the same position, whose type decides on
        // decoding. A cell beyond the last field is taken as text.
        for (qsizetype i = 0; i < cells.size(); ++i) {
            const QJsonValue &value = cells.at(i);
            if (value.isNull()) {
                values.append(QVariant());
            } else if (i < fields.size() && fields.at(i).typeCode == int(FieldType::LongBinary)) {
                values.append(QByteArray::fromBase64(value.toString().toLatin1()));
            } else {
                // toString yields an empty string for a JSON number or boolean, so the reader must
                // write every value that is not null as a JSON string.
                values.append(value.toString());
            }
        }
        result.append(values);
    }
    return result;
}

class SqliteCatalogue final : public TableCatalogue
{
public:
    using TableCatalogue::TableCatalogue;

    QList<QVariantList> rows(const QString &tableName) const override
    {
        fields(tableName);
        const auto database = Database::OpenDatabase(file(), Database::Mode::ReadOnly);
        RecordSource everyColumn = RecordSource::wholeTable(tableName);
        everyColumn.rowVersionAsField = true;
        const auto recordset = database->OpenRecordset(everyColumn);
        QList<QVariantList> result;
        const int count = recordset->rowCount();
        const int columns = int(fields(tableName).size());
        for (int row = 0; row < count; ++row) {
            QVariantList values;
            for (int column = 0; column < columns; ++column) {
                values.append(recordset->valueAt(row, column));
            }
            result.append(values);
        }
        return result;
    }

    static std::unique_ptr<TableCatalogue> read(const QString &file)
    {
        const auto database = Database::OpenDatabase(file, Database::Mode::ReadOnly);
        QList<CatalogueTable> tables;
        for (const TableDef &definition : database->allTableDefs()) {
            // Tables skipped here are also out of reach for rows, which accepts listed names only.
            if (definition.isSystemObject()) {
                continue;
            }
            CatalogueTable table { definition.Name, {} };
            for (const FieldInfo &field : definition.Fields) {
                table.fields.append({ field.name, int(field.type), field.size });
            }
            tables.append(table);
        }
        // The inherited constructor keeps the protected access of the base class, so
        // std::make_unique could not call it; plain new inside a member can.
        return std::unique_ptr<TableCatalogue>(
            new SqliteCatalogue(file, Kind::Sqlite, std::move(tables)));
    }
};

class AccessCatalogue final : public TableCatalogue
{
public:
    using TableCatalogue::TableCatalogue;

    QList<QVariantList> rows(const QString &tableName) const override
    {
        fields(tableName);
        const QJsonObject read
            = runReader(file(), { QStringLiteral("--rows"), tableName }, nullptr);
        QList<QVariantList> result;
        for (const QJsonValue &row : read.value(QStringLiteral("rows")).toArray()) {
            QVariantList values;
            for (const QJsonValue &value : row.toArray()) {
                values.append(value.isNull() ? QVariant() : QVariant(value.toString()));
            }
            result.append(values);
        }
        return result;
    }

    static std::unique_ptr<TableCatalogue> read(const QString &file, const std::atomic_bool *cancel)
    {
        const QJsonObject read = runReader(file, {}, cancel);
        QList<CatalogueTable> tables;
        for (const QJsonValue &tableValue : read.value(QStringLiteral("tables")).toArray()) {
            tables.append(tableFromJson(tableValue.toObject()));
        }
        return std::unique_ptr<TableCatalogue>(
            new AccessCatalogue(file, Kind::Access, std::move(tables)));
    }
};

} // namespace

TableCatalogue::TableCatalogue(const QString &file, Kind kind, QList<CatalogueTable> tables)
    : m_file(file)
    , m_kind(kind)
    , m_tables(std::move(tables))
{
}

TableCatalogue::~TableCatalogue() = default;

std::unique_ptr<TableCatalogue> TableCatalogue::open(const QString &file,
                                                     const std::atomic_bool *cancel)
{
    if (!QFileInfo(file).isFile()) {
        throw EngineError(
            QStringLiteral("The file '%1' does not exist.").arg(QDir::toNativeSeparators(file)));
    }
    switch (kindOfFile(file)) {
    case FileKind::Sqlite:
        return SqliteCatalogue::read(file);
    case FileKind::Access:
        return AccessCatalogue::read(file, cancel);
    case FileKind::Other:
        break;
    }
    throw EngineError(QStringLiteral("The file '%1' is no database: it is neither an SQLite nor "
                                     "an Access file.")
                          .arg(QDir::toNativeSeparators(file)));
}

QStringList TableCatalogue::tableNames() const
{
    QStringList names;
    for (const CatalogueTable &table : m_tables) {
        names.append(table.name);
    }
    return names;
}

QList<CatalogueField> TableCatalogue::fields(const QString &tableName) const
{
    for (const CatalogueTable &table : m_tables) {
        // The comparison is exact and case-sensitive: "customers" does not find "Customers".
        if (table.name == tableName) {
            return table.fields;
        }
    }
    throw EngineError(QStringLiteral("The database has no table '%1'.").arg(tableName));
}

QList<AccessTableContents> accessDatabaseValues(const QString &file, const std::atomic_bool *cancel)
{
    const QJsonObject read = runReader(file, { QStringLiteral("--all-values") }, cancel);
    QList<AccessTableContents> tables;
    for (const QJsonValue &tableValue : read.value(QStringLiteral("tables")).toArray()) {
        const QJsonObject described = tableValue.toObject();
        CatalogueTable table = tableFromJson(described);
        QList<QVariantList> rows
            = valuesFromJson(described.value(QStringLiteral("rows")).toArray(), table.fields);
        tables.append({ std::move(table), std::move(rows) });
    }
    return tables;
}

QString accessReaderProgram()
{
    if (!readerProgramSetting().isEmpty()) {
        return readerProgramSetting();
    }
    const QString name = QStringLiteral("codework-mdbreader");
    const QDir programs(QCoreApplication::applicationDirPath());
    const QString beside = programs.filePath(name);
    if (QFileInfo(beside).isExecutable()) {
        return beside;
    }
    return QDir::cleanPath(
        programs.filePath(QStringLiteral(CODEWORK_READER_FROM_PROGRAMS "/") + name));
}

void setAccessReaderProgram(const QString &program)
{
    // Takes effect from the next reader run, and an empty string brings back the search.
    readerProgramSetting() = program;
}

} // namespace data
