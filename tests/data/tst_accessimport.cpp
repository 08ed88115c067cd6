/*
 * Imports Access files into new databases and checks the outcome in three ways. Real files are
 * compared cell by cell with what mdb-export prints; rare cases come from JSON tables that a small
 * shell script hands to the importer as its reader; and the codework-newdb program is run as a
 * process and judged by its output and exit code. Tests that use files work in a temporary folder
 * of their own. The reader program is a setting shared by the whole process, so cleanup() sets it
 * back after each test.
 */
#include "data/AccessImport.h"
#include "data/Database.h"
#include "data/EngineError.h"
#include "data/FieldTypes.h"
#include "data/Recordset.h"
#include "data/Schema.h"
#include "data/TableCatalogue.h"
#include "pictures/PngPicture.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

using data::EngineError;

namespace {

// CODEWORK_TEST_DATA has to be a string literal given by the build, since it is joined with the
// folder name at compile time.
const QString accessFolder = QStringLiteral(CODEWORK_TEST_DATA "/access");

// Tests work on a copy, so the files in the data folder stay as they are. QFile::copy carries the
// permissions over, and a read-only original would give a read-only copy without the next step.
QString copyInto(const QTemporaryDir &folder, const QString &name)
{
    const QString copy = folder.filePath(name);
    QFile::copy(QDir(accessFolder).filePath(name), copy);
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    return copy;
}

// A digest of all the bytes, so that a single changed byte in the old file shows, even one that no
// table displays.
QByteArray digestOf(const QString &file)
{
    QFile read(file);
    read.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(read.readAll(), QCryptographicHash::Sha256);
}

// A table as mdb-export prints it: unquoted cells split on unit separators, rows on record
// separators, null as a group separator, long binary values in hex.
QList<QStringList> exported(const QString &file, const QString &table)
{
    // Control characters serve as separators because memo texts may hold commas, quotes and line
    // breaks, and would need unquoting otherwise. Dates and date-times get the same format, so
    // oldNormalised() has one form to deal with.
    QProcess exporter;
    exporter.start(QStringLiteral("mdb-export"),
                   { QStringLiteral("-H"), QStringLiteral("-Q"), QStringLiteral("-d"),
                     QStringLiteral("\x1f"), QStringLiteral("-R"), QStringLiteral("\x1e"),
                     QStringLiteral("-0"), QStringLiteral("\x1d"), QStringLiteral("-b"),
                     QStringLiteral("hex"), QStringLiteral("-D"),
                     QStringLiteral("%Y-%m-%d %H:%M:%S"), QStringLiteral("-T"),
                     QStringLiteral("%Y-%m-%d %H:%M:%S"), file, table });
    exporter.waitForFinished();
    QList<QStringList> rows;
    const QString text = QString::fromUtf8(exporter.readAllStandardOutput());
    // The output ends with a record separator, and the empty piece behind it is no row. Cells are
    // split without skipping, so an empty one keeps its place: 1, unit separator, unit separator,
    // x gives three cells with the middle one empty.
    for (const QString &row : text.split(u'\x1e', Qt::SkipEmptyParts)) {
        rows.append(row.split(u'\x1f'));
    }
    return rows;
}

// The cell as stored, in the form mdb-export gives the old value.
QString normalised(const QVariant &stored, const QString &old)
{
    // oldNormalised() makes the same null string of an exported null or an empty cell, so the two
    // compare equal.
    if (stored.isNull()) {
        return QString();
    }
    // A value at midnight matches only if isoDateText() gives the date alone, as oldNormalised()
    // cuts that time off the exported text.
    if (stored.typeId() == QMetaType::QDateTime) {
        return data::isoDateText(stored.toDateTime());
    }
    if (stored.typeId() == QMetaType::Bool) {
        return stored.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    }
    if (stored.typeId() == QMetaType::QByteArray) {
        const QByteArray bytes = stored.toByteArray();
        // mdb-export was asked for binary values in hex, so the old bytes have to be decoded
        // before their beginning can be looked at.
        const QByteArray before = QByteArray::fromHex(old.toLatin1());
        // A picture is stored as PNG: it must show the same image as the old one.
        if (bytes.startsWith("\x89PNG") && !before.startsWith("\x89PNG")) {
            // Handing back the old text makes the caller's comparison succeed for any PNG that
            // decodes, while a broken one gives a text that cannot match. Sizes and colours are
            // compared in programTablesKeepCountersDatesYesNoAndPictures().
            return QImage::fromData(bytes).isNull() ? QStringLiteral("(broken picture)") : old;
        }
        return QString::fromLatin1(bytes.toHex().toUpper());
    }
    // Numbers are compared by value, since both sides may write them differently: a stored 12.5
    // and an exported 12.5000 both read as 12.5, and the old text is returned as the match. If
    // either side is no number, the stored text itself is compared.
    bool storedNumber = false;
    bool oldNumber = false;
    const double number = stored.toString().toDouble(&storedNumber);
    const double oldValue = old.toDouble(&oldNumber);
    // qFuzzyCompare works relative to the size of its arguments and is of no use next to zero;
    // adding 1 to both sides avoids that.
    if (storedNumber && oldNumber && qFuzzyCompare(number + 1.0, oldValue + 1.0)) {
        return old;
    }
    return stored.toString();
}

QString oldNormalised(const QString &old)
{
    // The group separator is what exported() asks mdb-export to print for null. Null and an empty
    // text count as the same from here on.
    if (old == u'\x1d' || old.isEmpty()) {
        return QString();
    }
    QString text = old;
    // 10 characters of date and 9 of time make 19: "2004-02-29 00:00:00" becomes "2004-02-29". The
    // length keeps a longer text that merely ends this way from being cut.
    if (text.endsWith(QStringLiteral(" 00:00:00")) && text.size() == 19) {
        text.chop(9);
    }
    return text;
}

// A stand-in reader that answers for an Access-like file from JSON files beside it, for cases
// the real files do not hold (the program's own tables, counters with gaps, wrapped pictures).
QString fakeReader(const QTemporaryDir &folder, const QByteArray &contents)
{
    // Each file is closed when the lambda returns, so its contents are complete before the script
    // is started or the importer opens it.
    auto write = [&](const QString &name, const QByteArray &content) {
        QFile file(folder.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(content);
    };
    write(QStringLiteral("contents.json"), contents);
    const QString program = folder.filePath(QStringLiteral("reader"));
    // The script takes no notice of its arguments and prints the whole of contents.json, whatever
    // it is asked. The path stands in single quotes for the shell, so blanks in it do no harm.
    write(QStringLiteral("reader"),
          QStringLiteral("#!/bin/sh\ncat '%1'\n")
              .arg(folder.filePath(QStringLiteral("contents.json")))
              .toUtf8());
    // Without the right to execute, the script could not be started as a program.
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The file's first page names it a Jet file; the reader never looks further.
    write(QStringLiteral("Old.mdb"),
          QByteArray("\0\1\0\0Standard Jet DB\0", 20) + QByteArray(4076, '\0'));
    // The script's path goes to setAccessReaderProgram(). Old.mdb beside it has 20 + 4076 = 4096
    // bytes; the 20 is given because the text begins with a zero byte, where a plain C string
    // would end at once.
    return program;
}

// One entry for the fields of jsonTable(). Type and size pass into the JSON as they are given,
// without a check that they fit each other.
QJsonObject jsonField(const char *name, int type, int size)
{
    return QJsonObject { { QStringLiteral("name"), QString::fromUtf8(name) },
                         { QStringLiteral("type"), type },
                         { QStringLiteral("size"), size } };
}

// Each row is an array of texts in the order of the fields; numbers, dates and yes/no values are
// written as text too, and pictures as base64.
QJsonObject jsonTable(const char *name, const QJsonArray &fields, const QJsonArray &rows)
{
    return QJsonObject { { QStringLiteral("name"), QString::fromUtf8(name) },
                         { QStringLiteral("fields"), fields },
                         { QStringLiteral("rows"), rows } };
}

// Every row of a table, each as its values in column order.
QList<QVariantList> rowsOf(data::Database &database, const QString &table)
{
    // Rows come in the recordset's order and columns in the table's, so two results are equal only
    // if both orders agree as well as the values.
    const auto rows = database.OpenRecordset(table);
    const int columns = rows->FieldCount();
    QList<QVariantList> values;
    for (int row = 0; row < rows->rowCount(); ++row) {
        QVariantList line;
        for (int column = 0; column < columns; ++column) {
            line.append(rows->valueAt(row, column));
        }
        values.append(line);
    }
    return values;
}

// Width and height differ, so an image with its sides swapped is noticed, and the single colour
// lets any pixel stand for the whole picture.
QByteArray pictureFile(const char *format)
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(QColor(10, 200, 30));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// An OLE header and the class name of the object around the picture file, then a trailer, as
// Access stores a picture pasted into a form.
QByteArray oleWrapped(const QByteArray &picture)
{
    // The length 34 is needed because the text holds zero bytes: 8 bytes of header, 7 for PBrush
    // and 19 for Paintbrush Picture, each name with its closing zero. The picture therefore starts
    // at offset 34, and 16 foreign bytes follow it.
    return QByteArray("\x15\x1c\x2f\x00\x02\x00\x00\x00PBrush\0Paintbrush Picture\0", 34) + picture
        + QByteArray(16, '\x01');
}

// A one-pixel GIF (Qt writes no GIF files).
const QByteArray oneGif("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x00\x00"
                        "!\xf9\x04\x01\x00\x00\x00\x00,\x00\x00\x00\x00\x01\x00\x01\x00"
                        "\x00\x02\x02D\x01\x00;",
                        43);

} // namespace

// A slot whose name ends in _data supplies the rows for the slot named like it, and Qt Test runs
// that slot once for each row.
class TestAccessImport : public QObject
{
    Q_OBJECT

private slots:
    // Runs after failed tests too. The script set by a test lies in a temporary folder that is
    // deleted when the test returns, so a path left behind would lead nowhere.
    void cleanup() { data::setAccessReaderProgram(QString()); }

    // One row for each .mdb file in the folder, so a file added there is tested without a change
    // here.
    void realFilesMatchTheExport_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &name : QDir(accessFolder).entryList({ QStringLiteral("*.mdb") })) {
            QTest::newRow(qPrintable(name)) << name;
        }
    }

    // mdb-export acts as a second reader, independent of the importer. Row counts, cell values and
    // the report all have to agree with it, and the old file must come through unchanged.
    void realFilesMatchTheExport()
    {
        QFETCH(QString, name);
        QTemporaryDir folder;
        const QString old = copyInto(folder, name);
        const QByteArray before = digestOf(old);
        const QString made = folder.filePath(QStringLiteral("New.mdb"));
        // The callback's first number is kept from every call. The last one has to equal the
        // number of tables, so the importer must still report when the final table is done.
        QList<int> progress;
        const data::ImportReport report = data::importAccessDatabase(
            old, made, pictures::pictureAsPng,
            [&](int done, int, const QString &) { progress.append(done); });
        QCOMPARE(digestOf(old), before);
        QVERIFY(!progress.isEmpty());
        QCOMPARE(progress.constLast(), int(report.tables.size()));

        const auto catalogue = data::TableCatalogue::open(old);
        QCOMPARE(report.tables.size(), catalogue->tables().size());
        const auto database = data::Database::OpenDatabase(made, data::Database::Mode::ReadOnly);
        for (const data::ImportedTable &table : report.tables) {
            // The export runs anew for each table. Its row count is held against the rows read,
            // the rows written and the rows found in the new file, so a row lost at any stage
            // shows.
            const QList<QStringList> expected = exported(old, table.name);
            QCOMPARE(table.rowsRead, qint64(expected.size()));
            QCOMPARE(table.rowsWritten, table.rowsRead);
            const auto fields = catalogue->fields(table.name);
            const auto rows = database->OpenRecordset(table.name);
            QCOMPARE(rows->rowCount(), int(expected.size()));
            for (int row = 0; row < rows->rowCount(); ++row) {
                // The export lists its cells in the order of the old catalogue, so the position
                // there picks the expected text. The new table is asked by field name, as its
                // columns may stand in another order.
                for (int column = 0; column < fields.size(); ++column) {
                    const QString oldText = oldNormalised(expected.at(row).value(column));
                    const QVariant stored
                        = rows->valueAt(row, rows->fieldPosition(fields.at(column).name));
                    QCOMPARE(normalised(stored, oldText), oldText);
                }
            }
        }
        QVERIFY(report.problems.isEmpty());
        // The import writes under a name with .partial- in it until the file is whole; after a
        // success no such file may remain.
        QVERIFY(QDir(folder.path()).entryList({ QStringLiteral("*.partial-*") }).isEmpty());
    }

    // Four invented tables bring together what could go wrong: a table name in other letter case,
    // counters with gaps, an undeclared column, a very long memo, wrapped and unreadable pictures,
    // a date that is none and a table the program does not know. Every row has to arrive
    // nevertheless.
    void programTablesKeepCountersDatesYesNoAndPictures()
    {
        QTemporaryDir folder;
        auto base64 = [](const QByteArray &bytes) {
            return QString::fromLatin1(bytes.toBase64());
        };
        // Where a table has just one row, that row is wrapped in QJsonValue: braces around a lone
        // QJsonArray may be taken as a copy of it and not as an array that holds it.
        const QJsonArray tables {
            jsonTable("customer",
                      { jsonField("AutoLine", 4, 4), jsonField("CustomerName", 10, 50),
                        jsonField("CustomerVAT", 1, 1), jsonField("Notes", 12, 0) },
                      { QJsonArray { "3", "Alpha", "1", "a memo\nover lines" },
                        QJsonArray { "7", "Beta", "0", QString(199999, u'm') },
                        QJsonArray { "12", "Gamma", "1", "{\\rtf1 rich}" } }),
            jsonTable("Country", { jsonField("Country", 10, 50), jsonField("CountryFlag", 11, 0) },
                      { QJsonArray { "Denmark", base64(oleWrapped(pictureFile("BMP"))) },
                        QJsonArray { "Norway", "AAEC" },
                        QJsonArray { "Sweden", base64(oleWrapped(pictureFile("JPEG"))) },
                        QJsonArray { "Finland", base64(oneGif) } }),
            jsonTable("ProjectTime", { jsonField("ProjectID", 10, 50), jsonField("Date", 8, 8) },
                      { QJsonArray { "P", "2004-02-29 00:00:00" },
                        QJsonArray { "P", "2004-03-01 13:45:10" }, QJsonArray { "P", "soon" } }),
            jsonTable("Extra", { jsonField("Amount", 5, 8) },
                      { QJsonValue(QJsonArray { "12.5000" }) }),
        };
        data::setAccessReaderProgram(fakeReader(
            folder, QJsonDocument(QJsonObject { { QStringLiteral("tables"), tables } }).toJson()));
        const QString made = folder.filePath(QStringLiteral("New.mdb"));
        const data::ImportReport report = data::importAccessDatabase(
            folder.filePath(QStringLiteral("Old.mdb")), made, pictures::pictureAsPng);

        // 3 customers, 4 countries, 3 project times and 1 row of Extra make 11. The two values
        // reported as problems below do not cost their rows.
        QCOMPARE(report.rowsRead(), 11);
        QCOMPARE(report.rowsWritten(), 11);
        // Notes is reported as a column the program's own table lacks, yet it is added to the new
        // table, and its texts are read back further down.
        QCOMPARE(report.tables.at(0).unknownColumns, QStringList { QStringLiteral("Notes") });
        QVERIFY(report.tables.at(3).unknownTable);
        QVERIFY(report.missingTables.contains(QStringLiteral("User")));
        // One problem is the memo of 199999 letters in the second customer, the other the date
        // "soon" in the third project time. The messages count rows from 1, while valueAt() counts
        // from 0.
        QCOMPARE(report.problems.size(), 2);
        QVERIFY2(report.problems.at(0).contains(QStringLiteral("customer, row 2, Notes")),
                 qPrintable(report.problems.at(0)));
        QVERIFY2(report.problems.at(1).contains(QStringLiteral("ProjectTime, row 3, Date")),
                 qPrintable(report.problems.at(1)));
        QVERIFY(report.text().contains(QStringLiteral("Extra: 1 row read, 1 written; a table")));
        // The tables that make it a database of the older program, as the program names them.
        QCOMPARE(data::programTablesIn(folder.filePath(QStringLiteral("Old.mdb"))),
                 QStringList({ "Customer", "Country", "ProjectTime" }));

        // Opened without the read-only mode of the other tests, as a customer is inserted below.
        const auto database = data::Database::OpenDatabase(made);
        const auto customers = database->OpenRecordset(QStringLiteral("Customer"));
        QCOMPARE(customers->rowCount(), 3);
        const int autoLine = customers->fieldPosition(QStringLiteral("AutoLine"));
        const int vat = customers->fieldPosition(QStringLiteral("CustomerVAT"));
        // The second row keeps its old number 7; renumbering would have given it 2.
        QCOMPARE(customers->valueAt(1, autoLine).toInt(), 7);
        QCOMPARE(customers->valueAt(2, vat).toInt(), 1);
        QCOMPARE(
            customers->valueAt(0, customers->fieldPosition(QStringLiteral("Notes"))).toString(),
            QStringLiteral("a memo\nover lines"));
        QCOMPARE(
            customers->valueAt(2, customers->fieldPosition(QStringLiteral("Notes"))).toString(),
            QStringLiteral("{\\rtf1 rich}"));
        // The counter goes on after the highest kept value.
        database->execute(QStringLiteral("INSERT INTO Customer (CustomerName) VALUES ('Delta')"));
        // The highest counter kept is 12, so the new customer gets 13, neither 4 from the row
        // count nor a number from the gaps. The table is opened again to read the row just added.
        QCOMPARE(database->OpenRecordset(QStringLiteral("Customer"))->valueAt(3, autoLine).toInt(),
                 13);

        const auto countries = database->OpenRecordset(QStringLiteral("Country"));
        const int flag = countries->fieldPosition(QStringLiteral("CountryFlag"));
        const QByteArray png = countries->valueAt(0, flag).toByteArray();
        QVERIFY(png.startsWith("\x89PNG"));
        const QImage flagImage = QImage::fromData(png, "PNG");
        // The flag was a BMP, which loses nothing, so the colour must be exact. The pixel at 2, 1
        // is the last of a picture of 3 by 2, which shows that the file was taken whole out of its
        // wrapping.
        QCOMPARE(flagImage.size(), QSize(3, 2));
        QCOMPARE(flagImage.pixelColor(2, 1), QColor(10, 200, 30));
        // Bytes in which no picture can be found are stored as they came, and no problem is
        // reported for them.
        QCOMPARE(countries->valueAt(1, flag).toByteArray(), QByteArray("\0\1\2", 3));
        // JPEG changes colours slightly when it is written, so only the size is compared.
        const QImage jpeg = QImage::fromData(countries->valueAt(2, flag).toByteArray(), "PNG");
        QCOMPARE(jpeg.size(), QSize(3, 2));
        const QImage gif = QImage::fromData(countries->valueAt(3, flag).toByteArray(), "PNG");
        QCOMPARE(gif.size(), QSize(1, 1));
        // The expected colour comes from Qt's own reading of the same GIF, so it need not be
        // written down here.
        QCOMPARE(gif.pixelColor(0, 0), QImage::fromData(oneGif, "GIF").pixelColor(0, 0));

        const auto hours = database->OpenRecordset(QStringLiteral("ProjectTime"));
        const int date = hours->fieldPosition(QStringLiteral("Date"));
        QCOMPARE(hours->valueAt(0, date).toDateTime(), QDateTime(QDate(2004, 2, 29), QTime(0, 0)));
        QCOMPARE(hours->valueAt(1, date).toDateTime(),
                 QDateTime(QDate(2004, 3, 1), QTime(13, 45, 10)));
        // The text that is no date is kept in the column as it was, so nothing is lost beyond what
        // the report tells.
        QCOMPARE(hours->valueAt(2, date).toString(), QStringLiteral("soon"));
    }

    void missingTablesAreMadeAsInANewDatabase_data()
    {
        QTest::addColumn<QJsonArray>("tables");
        QTest::addColumn<int>("nextInvoiceNo");
        QTest::addColumn<QStringList>("coded");
        // Extra is in both cases, so the old file is never without a table, but it is none of the
        // program's own and leaves the program's tables to be made.
        const QJsonArray extra { jsonTable("Extra", { jsonField("Amount", 5, 8) },
                                           { QJsonValue(QJsonArray { "12.5000" }) }) };
        QTest::newRow("none of the program's tables")
            << extra << 1
            << QStringList { "United Kingdom", "Germany", "Denmark", "Norway", "Sweden" };
        // The first case stays as it is, since the array is copied. The highest invoice stands
        // between smaller ones on purpose: from 3, 41 and 7 the next number is 42, while the last
        // row would suggest 8.
        QJsonArray some = extra;
        some.append(jsonTable("Invoice", { jsonField("InvoiceNo", 4, 4) },
                              { QJsonArray { "3" }, QJsonArray { "41" }, QJsonArray { "7" } }));
        // Denmark is among the countries a new database has codes for and Atlantis is not, so just
        // one of the two may keep its codes.
        some.append(jsonTable("Country", { jsonField("Country", 10, 50) },
                              { QJsonArray { "Denmark" }, QJsonArray { "Atlantis" } }));
        some.append(jsonTable("Payment",
                              { jsonField("Payment", 10, 50), jsonField("PaymentDays", 3, 2) },
                              { QJsonValue(QJsonArray { "Net 60 days", "60" }) }));
        QTest::newRow("no company record, invoices and countries kept")
            << some << 42 << QStringList { "Denmark" };
    }

    // A newly written database is the yardstick: each table the old file lacks must hold the same
    // rows in the imported file, apart from the next invoice number and the country codes, which
    // depend on what was kept.
    void missingTablesAreMadeAsInANewDatabase()
    {
        QFETCH(QJsonArray, tables);
        QFETCH(int, nextInvoiceNo);
        QFETCH(QStringList, coded);
        QTemporaryDir folder;
        data::setAccessReaderProgram(fakeReader(
            folder, QJsonDocument(QJsonObject { { QStringLiteral("tables"), tables } }).toJson()));
        const QString made = folder.filePath(QStringLiteral("New.mdb"));
        const data::ImportReport report = data::importAccessDatabase(
            folder.filePath(QStringLiteral("Old.mdb")), made, pictures::pictureAsPng);
        const QString fresh = folder.filePath(QStringLiteral("Fresh.mdb"));
        data::writeNewDatabase(fresh, false, QDate(2026, 12, 22));

        QStringList old;
        for (const QJsonValue &table : tables) {
            old.append(table[QStringLiteral("name")].toString());
        }
        QStringList missing;
        // Names are gathered in the order of the schema, and both the report's list and its
        // sentence are compared in that order. Extra is not in the schema and so never counts
        // here.
        for (const data::TableDefinition &table : data::codeworkSchema()) {
            if (!old.contains(QString::fromUtf8(table.name))) {
                missing.append(QString::fromUtf8(table.name));
            }
        }
        QCOMPARE(report.missingTables, missing);
        QVERIFY2(report.text().contains(QStringLiteral("Not in the old file, made as in a new "
                                                       "database: ")
                                        + missing.join(QStringLiteral(", ")) + u'.'),
                 qPrintable(report.text()));

        const auto imported = data::Database::OpenDatabase(made, data::Database::Mode::ReadOnly);
        const auto newFile = data::Database::OpenDatabase(fresh, data::Database::Mode::ReadOnly);
        for (const QString &table : missing) {
            // The expected rows are a copy, so they can be adjusted below without touching the new
            // file. User must have a first row there, as its invoice number is replaced in place.
            QList<QVariantList> expected = rowsOf(*newFile, table);
            if (table == QLatin1String("User")) {
                // The next invoice follows the invoices kept.
                expected[0][newFile->OpenRecordset(table)->fieldPosition(
                    QStringLiteral("NextInvoiceNo"))]
                    = nextInvoiceNo;
            } else if (table == QLatin1String("ExtraField")) {
                // Codes only for the countries there are.
                expected.removeIf(
                    [&](const QVariantList &row) { return !coded.contains(row.at(1)); });
            }
            QCOMPARE(rowsOf(*imported, table), expected);
        }
        // The tables the old file holds keep just its rows.
        for (const QJsonValue &table : tables) {
            // Only the number of rows is compared. It shows that tables taken from the old file
            // are not topped up: Country has its 2 rows and not those of a new database besides.
            QCOMPARE(rowsOf(*imported, table[QStringLiteral("name")].toString()).size(),
                     table[QStringLiteral("rows")].toArray().size());
        }
    }

    void unreadableFilesLeaveNothingBehind_data()
    {
        QTest::addColumn<int>("keptBytes");
        QTest::newRow("first page only") << 2048;
        // 40000 bytes are 9 pages of 4096 and 3136 bytes more, so the last page is torn; the row
        // at a page boundary has no such sign.
        QTest::newRow("cut in the catalogue") << 40000;
        QTest::newRow("not even a page") << 100;
        // Whole pages, so nothing shows the cut but the pages the catalogue names and misses.
        QTest::newRow("cut at a page boundary in the catalogue") << 8 * 4096;
    }

    // Cuts a good file at several lengths. Each import has to throw an error that names the file,
    // and may leave neither the new database nor a partial one in the folder.
    void unreadableFilesLeaveNothingBehind()
    {
        QFETCH(int, keptBytes);
        QTemporaryDir folder;
        QFile whole(QDir(accessFolder).filePath(QStringLiteral("testV2000.mdb")));
        whole.open(QIODevice::ReadOnly);
        const QString old = folder.filePath(QStringLiteral("Cut.mdb"));
        {
            // The block closes the cut file, so that its bytes are on disk before the importer
            // opens it by name.
            QFile cut(old);
            cut.open(QIODevice::WriteOnly);
            cut.write(whole.read(keptBytes));
        }
        const QString made = folder.filePath(QStringLiteral("New.mdb"));
        try {
            data::importAccessDatabase(old, made, pictures::pictureAsPng);
            // Reached only if the import did not throw. QFAIL records the failure and returns, so
            // the handler below sees nothing but the importer's own errors.
            QFAIL("a cut file was imported");
        } catch (const EngineError &error) {
            QVERIFY2(error.description().contains(QStringLiteral("Cut.mdb")),
                     qPrintable(error.description()));
        }
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files),
                 QStringList { QStringLiteral("Cut.mdb") });
    }

    void refusesAnExistingNewFileAndOtherKindsOfFile()
    {
        QTemporaryDir folder;
        const QString old = copyInto(folder, QStringLiteral("testV1997.mdb"));
        const QString made = folder.filePath(QStringLiteral("New.mdb"));
        // The temporary QFile creates the file and closes it at the end of the statement, which
        // leaves an empty New.mdb in the way of the import.
        QFile(made).open(QIODevice::WriteOnly);
        QVERIFY_THROWS_EXCEPTION(EngineError,
                                 data::importAccessDatabase(old, made, pictures::pictureAsPng));
        // Still 0 bytes: the refusal must come before anything is written to the existing file.
        QCOMPARE(QFileInfo(made).size(), 0);
        // The empty New.mdb now serves as the old file. It is no Access file, so this import is
        // refused too, and its target must not come into being.
        QVERIFY_THROWS_EXCEPTION(
            EngineError,
            data::importAccessDatabase(made, folder.filePath(QStringLiteral("Other.mdb")),
                                       pictures::pictureAsPng));
        QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("Other.mdb"))));
    }

    // Runs the program itself on a real file. The report goes to standard output and the remark
    // about the kind of file to standard error, and that remark does not turn the exit code into a
    // failure.
    void newDatabaseProgramPrintsTheReport()
    {
        QTemporaryDir folder;
        const QString old = copyInto(folder, QStringLiteral("testV2000.mdb"));
        const QString made = folder.filePath(QStringLiteral("New.mdb"));
        QProcess program;
        program.start(QStringLiteral(CODEWORK_BIN_DIR "/codework-newdb"),
                      { QStringLiteral("--from-access"), old, made });
        // The output is read only after the program has ended, so both streams are complete when
        // they are looked at.
        QVERIFY(program.waitForFinished());
        QCOMPARE(program.exitCode(), 0);
        const QString out = QString::fromUtf8(program.readAllStandardOutput());
        QVERIFY2(out.startsWith(QStringLiteral("4 tables, 2 rows read, 2 rows written.")),
                 qPrintable(out));
        QVERIFY(out.contains(QStringLiteral("Table1: 2 rows read, 2 written")));
        QVERIFY(QFileInfo::exists(made));
        // It ends with the summary, where the reader of a long run looks.
        QCOMPARE(out.trimmed().split(u'\n').last(),
                 QStringLiteral("Written: '%1': 4 tables, 2 rows read, 2 rows written.").arg(made));
        // This file is no database of the older program, and that is told before the import.
        const QString said = QString::fromUtf8(program.readAllStandardError());
        QVERIFY2(said.startsWith(QStringLiteral("codework-newdb: '%1' is an Access database, "
                                                "but not one of the older program")
                                     .arg(old)),
                 qPrintable(said));
        QVERIFY(data::programTablesIn(old).isEmpty());
    }

    // One table with one row and one table with none make 2 tables but 1 row, so the singular has
    // to be chosen for each number by itself. After removeLast() the table is in the singular as
    // well.
    void reportCountsInTheSingularForOne()
    {
        data::ImportReport report;
        report.tables = { { QStringLiteral("Customer"), 1, 1, false, {} },
                          { QStringLiteral("Orders"), 0, 0, true, {} } };
        QCOMPARE(report.summary(), QStringLiteral("2 tables, 1 row read, 1 row written."));
        report.tables.removeLast();
        const QStringList lines = report.text().split(u'\n');
        // value() gives an empty text when a line is lacking, so a report that is too short fails
        // the comparison and does not stop the run.
        QCOMPARE(lines.value(0), QStringLiteral("1 table, 1 row read, 1 row written."));
        QCOMPARE(lines.value(1), QStringLiteral("Customer: 1 row read, 1 written."));
    }

    // The arrange column names a situation that the test builds by comparing this text, so both
    // places must use the same words. The %1 in a message stands for the temporary folder, whose
    // path is known only when the test runs.
    void newDatabaseProgramSaysWhatIsWrong_data()
    {
        QTest::addColumn<bool>("fromAccess");
        QTest::addColumn<QString>("arrange");
        QTest::addColumn<QString>("said");
        QTest::newRow("Access file missing") << true << "no old file"
                                             << "The Access file '%1/Old.mdb' does not exist.";
        QTest::newRow("a folder for the Access file")
            << true << "folder as old file"
            << "'%1/Old.mdb' is a folder, not an Access file.";
        QTest::newRow("import into a missing folder")
            << true << "missing folder"
            << "The folder '%1/nowhere' does not exist, so 'New.mdb' cannot be written there.";
        QTest::newRow("import into a read-only folder")
            << true << "read-only folder"
            << "The folder '%1/locked' is read-only, so 'New.mdb' cannot be written there.";
        QTest::newRow("new database in a missing folder")
            << false << "missing folder"
            << "The folder '%1/nowhere' does not exist, so 'New.mdb' cannot be written there.";
        QTest::newRow("new database in a read-only folder")
            << false << "read-only folder"
            << "The folder '%1/locked' is read-only, so 'New.mdb' cannot be written there.";
    }

    // Builds one obstacle, runs the program with or without --from-access and expects exit code 1,
    // a message in plain words and no new file.
    void newDatabaseProgramSaysWhatIsWrong()
    {
        QFETCH(bool, fromAccess);
        QFETCH(QString, arrange);
        QFETCH(QString, said);
        QTemporaryDir folder;
        QString old = folder.filePath(QStringLiteral("Old.mdb"));
        if (arrange == u"folder as old file") {
            QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Old.mdb")));
        } else if (arrange != u"no old file") {
            // The good copy is made for the rows about a new database too; there it is simply not
            // passed on.
            old = copyInto(folder, QStringLiteral("testV2000.mdb"));
        }
        QString made = folder.filePath(QStringLiteral("New.mdb"));
        if (arrange == u"missing folder") {
            made = folder.filePath(QStringLiteral("nowhere/New.mdb"));
        }
        const QString locked = folder.filePath(QStringLiteral("locked"));
        if (arrange == u"read-only folder") {
            QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("locked")));
            // The right to write is taken away, while reading and entering stay, so the folder can
            // still be listed in the last check.
            QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
            made = QDir(locked).filePath(QStringLiteral("New.mdb"));
        }
        // QTemporaryDir cannot empty a folder it may not write to. The guard is declared after the
        // folder and therefore runs before its destructor, also when a check returns early. In the
        // rows without a locked folder the call finds nothing to change.
        const auto writable = qScopeGuard([&] {
            QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
        QStringList arguments { made };
        if (fromAccess) {
            arguments = QStringList { QStringLiteral("--from-access"), old, made };
        }
        QProcess program;
        program.start(QStringLiteral(CODEWORK_BIN_DIR "/codework-newdb"), arguments);
        QVERIFY(program.waitForFinished());
        QCOMPARE(program.exitCode(), 1);
        const QString error = QString::fromUtf8(program.readAllStandardError());
        // The whole path must appear in the message, so the user learns which folder or file is
        // meant.
        QVERIFY2(error.contains(said.arg(folder.path())), qPrintable(error));
        // The name the program writes under until the file is whole is its own affair.
        QVERIFY2(!error.contains(QStringLiteral(".partial-")), qPrintable(error));
        QVERIFY(!QFileInfo::exists(made));
        // Being refused has to leave nothing in the folder, a partial file included.
        if (arrange == u"read-only folder") {
            QVERIFY(QDir(locked).isEmpty());
        }
    }
};

// QImage and QProcess work without a window system, so a QCoreApplication is enough and the tests
// run where there is no display.
QTEST_GUILESS_MAIN(TestAccessImport)
#include "tst_accessimport.moc"
