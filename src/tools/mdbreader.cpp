// Reads an Access (Jet 3/4) file through libmdb and prints what it holds as JSON on standard
// output. libmdb trusts the file's page pointers, so a damaged file can crash it; the program
// therefore reads Access files only through this small process, which may die without taking
// anything else with it.
//
//   codework-mdbreader FILE               the catalogue: {"tables":[{"name", "fields":[
//                                         {"name", "type", "size"}]}]}
//   codework-mdbreader FILE --rows TABLE  the rows of one table: {"rows":[["text", ...]]},
//                                         a null value as JSON null
//   codework-mdbreader FILE --values TABLE
//                                         the same rows for bringing them across: dates as
//                                         "yyyy-mm-dd hh:mm:ss", yes/no as 1/0, long binary
//                                         (OLE) values whole and in base64, memos up to
//                                         ValuesBindSize bytes
//   codework-mdbreader FILE --all-values  the catalogue with each table's "rows" as --values
//                                         gives them, for reading a whole file in one pass
//
// Exit code 0 with the JSON, 2 with a one-line reason on standard error.

#include <glib.h>

#include <mdbtools.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

int fail(const char *reason)
{
    std::fprintf(stderr, "%s\n", reason);
    return 2;
}

// Jet keeps a text column's length in bytes; Jet 4 stores two bytes a character.
int characterSize(MdbHandle *mdb, const MdbColumn *column)
{
    if (column->col_type == MDB_TEXT && !IS_JET3(mdb)) {
        return column->col_size / 2;
    }
    return column->col_size;
}

int printJson(const QString &key, const QJsonArray &values)
{
    QJsonObject result;
    result.insert(key, values);
    std::fputs(QJsonDocument(result).toJson(QJsonDocument::Compact).constData(), stdout);
    return 0;
}

// The columns read from the table's definition. libmdb keeps the count the file names in
// num_cols; only what it has read is here, and a damaged definition leaves none.
unsigned int columnCount(const MdbTableDef *table)
{
    return table->columns ? table->columns->len : 0;
}

QJsonArray tableFields(MdbHandle *mdb, MdbTableDef *table)
{
    QJsonArray fields;
    for (unsigned int i = 0; i < columnCount(table); ++i) {
        const auto *column = static_cast<const MdbColumn *>(g_ptr_array_index(table->columns, i));
        QJsonObject field;
        field.insert(QStringLiteral("name"), QString::fromUtf8(column->name));
        field.insert(QStringLiteral("type"), column->col_type);
        field.insert(QStringLiteral("size"), characterSize(mdb, column));
        fields.append(field);
    }
    return fields;
}

// The table with its columns; null when its definition cannot be read whole (libmdb would
// read the rows by the column count of the file, past the columns it has).
MdbTableDef *openTable(MdbCatalogEntry *entry)
{
    MdbTableDef *table = mdb_read_table(entry);
    if (table && (!mdb_read_columns(table) || columnCount(table) != table->num_cols)) {
        mdb_free_tabledef(table);
        return nullptr;
    }
    return table;
}

// A value buffer this large takes any memo a user typed; libmdb cuts longer texts there.
constexpr size_t ValuesBindSize = 200000; // ReaderMemoBytes of the import

QJsonArray tableRows(MdbHandle *mdb, MdbTableDef *table, bool typed)
{
    if (typed) {
        mdb_set_date_fmt(mdb, "%Y-%m-%d %H:%M:%S");
        mdb_set_boolean_fmt_numbers(mdb);
        mdb_set_bind_size(mdb, ValuesBindSize);
    }
    const size_t bindSize = typed ? ValuesBindSize : MDB_BIND_SIZE;
    // libmdb writes each bound value as a terminated string before it is read; the buffers
    // (wide tables times a large bind size) are left unfilled, so that untouched pages cost
    // nothing.
    const unsigned int columns = columnCount(table);
    std::vector<QByteArray> values;
    values.reserve(columns);
    for (unsigned int i = 0; i < columns; ++i) {
        values.emplace_back(qsizetype(bindSize), Qt::Uninitialized);
    }
    std::vector<int> lengths(columns, 0);
    for (unsigned int i = 0; i < columns; ++i) {
        mdb_bind_column(table, int(i) + 1, values[i].data(), &lengths[i]);
    }
    QJsonArray rows;
    mdb_rewind_table(table);
    while (mdb_fetch_row(table)) {
        QJsonArray row;
        for (unsigned int i = 0; i < columns; ++i) {
            auto *column = static_cast<MdbColumn *>(g_ptr_array_index(table->columns, i));
            if (typed && column->col_type == MDB_OLE) {
                // The bound text of a long binary value is no measure of it; its length in
                // the row is.
                if (column->cur_value_len == 0) {
                    row.append(QJsonValue::Null);
                    continue;
                }
                size_t size = 0;
                void *whole = mdb_ole_read_full(mdb, column, &size);
                row.append(QString::fromLatin1(
                    QByteArray(static_cast<const char *>(whole), whole ? qsizetype(size) : 0)
                        .toBase64()));
                g_free(whole);
            } else if (lengths[i] == 0 && values[i].at(0) == '\0') {
                row.append(QJsonValue::Null);
            } else {
                row.append(QString::fromUtf8(values[i].constData()));
            }
        }
        rows.append(row);
    }
    return rows;
}

// The catalogue; with `withValues` each table also carries its rows as --values gives them.
int printCatalogue(MdbHandle *mdb, bool withValues)
{
    QJsonArray tables;
    for (unsigned int i = 0; i < mdb->num_catalog; ++i) {
        auto *entry = static_cast<MdbCatalogEntry *>(g_ptr_array_index(mdb->catalog, i));
        if (entry->object_type != MDB_TABLE || mdb_is_system_table(entry)) {
            continue;
        }
        MdbTableDef *table = openTable(entry);
        if (!table) {
            return fail("A table definition of the file cannot be read.");
        }
        QJsonObject described;
        described.insert(QStringLiteral("name"), QString::fromUtf8(entry->object_name));
        described.insert(QStringLiteral("fields"), tableFields(mdb, table));
        if (withValues) {
            described.insert(QStringLiteral("rows"), tableRows(mdb, table, true));
        }
        tables.append(described);
        mdb_free_tabledef(table);
    }
    return printJson(QStringLiteral("tables"), tables);
}

int printRows(MdbHandle *mdb, const char *tableName, bool typed)
{
    MdbCatalogEntry *found = nullptr;
    for (unsigned int i = 0; i < mdb->num_catalog; ++i) {
        auto *entry = static_cast<MdbCatalogEntry *>(g_ptr_array_index(mdb->catalog, i));
        if (entry->object_type == MDB_TABLE && std::strcmp(entry->object_name, tableName) == 0) {
            found = entry;
        }
    }
    if (!found) {
        return fail("The file has no table of that name.");
    }
    MdbTableDef *table = openTable(found);
    if (!table) {
        return fail("The table's definition cannot be read.");
    }
    const QJsonArray rows = tableRows(mdb, table, typed);
    mdb_free_tabledef(table);
    return printJson(QStringLiteral("rows"), rows);
}

} // namespace

int main(int argc, char *argv[])
{
    const bool typed = argc == 4 && std::strcmp(argv[2], "--values") == 0;
    const bool rows = typed || (argc == 4 && std::strcmp(argv[2], "--rows") == 0);
    const bool all = argc == 3 && std::strcmp(argv[2], "--all-values") == 0;
    if (argc != 2 && !rows && !all) {
        return fail(
            "usage: codework-mdbreader FILE [--rows TABLE | --values TABLE | --all-values]");
    }
    MdbHandle *mdb = mdb_open(argv[1], MDB_NOFLAGS);
    if (!mdb) {
        return fail("The file is no Access database or it is damaged.");
    }
    int result = 0;
    if (!mdb_read_catalog(mdb, MDB_ANY)) {
        result = fail("The file's catalogue cannot be read: the file is damaged.");
    } else {
        result = rows ? printRows(mdb, argv[3], typed) : printCatalogue(mdb, all);
    }
    mdb_close(mdb);
    return result;
}
