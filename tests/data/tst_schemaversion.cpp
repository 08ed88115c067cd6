#include "MdiFixture.h"
#include "TempDatabase.h"

#include "app/DailyBackup.h"
#include "data/BankAccount.h"
#include "data/BilledHours.h"
#include "data/Database.h"
#include "data/EngineError.h"
#include "data/ExtraFields.h"
#include "data/Recordset.h"
#include "data/SchemaVersion.h"
#include "data/Statement.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace data;

// The schema's version and its numbered steps: a file of every earlier version is brought up
// to date with its rows as they were, a file of a newer version or of another program is
// refused and left as it was, and a step that fails takes every step of its run back with it.
class TestSchemaVersion : public QObject
{
    Q_OBJECT
private slots:
    void earlierVersionIsBroughtUpWithItsRows_data();
    void earlierVersionIsBroughtUpWithItsRows();
    void mainWindowBringsTheFileUpAfterTheDaysBackup();
    void newerVersionIsRefusedAndLeftUnchanged();
    void fileOfAnotherProgramIsRefusedAndLeftUnchanged();
    void failingStepLeavesTheFileAsItWas();
    void companyAccountAndCurrencyMoveIntoTheirFields_data();
    void companyAccountAndCurrencyMoveIntoTheirFields();
};

namespace {

// The version of a dump's file, from its name: "version-1.sql" holds a file of version 1.
int versionOfDump(const QString &dumpName)
{
    return QStringView(dumpName).sliced(8).chopped(4).toInt();
}

// Writes a database file from a dump of an earlier version, leaving out the named tables (as
// a file made before they existed lacks them). The shell's dump leaves out the version in the
// file's header; it is written as the dump's name gives it.
void writeFromDump(const QString &file, const QString &dumpName, const QStringList &without = {})
{
    QFile dump(QStringLiteral(CODEWORK_TEST_DATA "/schema/") + dumpName);
    QVERIFY2(dump.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(dump.fileName()));
    auto database = Database::CreateDatabase(file);
    // The shell's dump writes one statement a line; texts carry their line breaks as char(10).
    const QStringList lines = QString::fromUtf8(dump.readAll()).split(u'\n', Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        bool left = false;
        for (const QString &table : without) {
            const QRegularExpression names(
                QStringLiteral("^(CREATE TABLE IF NOT EXISTS \"%1\"|INSERT INTO \"?%1\"? )")
                    .arg(table));
            left = left || names.match(line).hasMatch();
        }
        if (!left) {
            database->execute(line);
        }
    }
    database->dialect().setSchemaVersion(*database->connection(), versionOfDump(dumpName));
}

int versionOf(const QString &file)
{
    auto database = Database::OpenDatabase(file, Database::Mode::ReadOnly);
    return database->dialect().schemaVersion(*database->connection());
}

// The columns of every table of the file.
using Columns = QHash<QString, QStringList>;
Columns columnsOf(const QString &file)
{
    auto database = Database::OpenDatabase(file, Database::Mode::ReadOnly);
    Columns columns;
    for (const QString &table : database->tableNames()) {
        for (const FieldInfo &field : database->fieldsOf(table)) {
            columns[table].append(database->dialect().quoteIdentifier(field.name));
        }
    }
    return columns;
}

// Every row of the tables, in the given columns, as text, to show that nothing the file held
// changed but its version (a step adds tables and columns; what was there stays as it was).
QStringList contents(const QString &file, const Columns &columns)
{
    auto database = Database::OpenDatabase(file, Database::Mode::ReadOnly);
    QStringList rows;
    for (auto table = columns.cbegin(); table != columns.cend(); ++table) {
        // The company's account is read in whichever of its fields the file has.
        QStringList read = table.value();
        if (table.key() == u"User") {
            for (const FieldInfo &field : database->fieldsOf(table.key())) {
                const QString quoted = database->dialect().quoteIdentifier(field.name);
                if ((field.name == u"CompanyIBAN" || field.name == u"CompanyBIC")
                    && !read.contains(quoted)) {
                    read.append(quoted);
                }
            }
        }
        Statement statement(*database->connection(),
                            QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
                                .arg(read.join(u','),
                                     database->dialect().quoteIdentifier(table.key())));
        while (statement.step()) {
            QStringList values { table.key() };
            QHash<QString, QString> account; // the company's bank account, by column
            for (int column = 0; column < statement.columnCount(); ++column) {
                const QVariant value = statement.column(column);
                // The company's account, in one field before version 4 and in IBAN and BIC
                // after it, is the same account either way.
                const QString name = read.value(column).remove(u'"');
                if (table.key() == u"User"
                    && (name == u"CompanyBankAcount" || name == u"CompanyIBAN"
                        || name == u"CompanyBIC")) {
                    account.insert(name, value.toString());
                    continue;
                }
                // An hour row's billing marks, added in version 6, are empty in every row a
                // file had before.
                if (table.key() == u"ProjectTime" && value.isNull()
                    && (name == QLatin1String(billed::invoiceColumn)
                        || name == QLatin1String(billed::lineColumn))) {
                    continue;
                }
                // A quantity, a whole number before version 2, keeps its value as a number
                // with decimals.
                const bool quantity = table.key() == u"InvoiceLine" && name == u"Quantity"
                    && value.metaType().id() == QMetaType::LongLong;
                const QVariant kept = quantity ? QVariant(value.toDouble()) : value;
                values.append(kept.isNull() ? QStringLiteral("<null>")
                                            : QString::fromLatin1(kept.metaType().name()) + u':'
                                      + kept.toString());
            }
            if (table.key() == u"User") {
                const SplitAccount split = splitBankAccount(account.value("CompanyBankAcount"));
                values.append(split.iban.isEmpty() ? account.value("CompanyIBAN") + u'/'
                                      + account.value("CompanyBIC") + u'/'
                                      + account.value("CompanyBankAcount")
                                                   : split.iban + u'/' + split.bic + u'/');
            }
            // Before version 4 the e-invoice kept its own currency code, the company's
            // currency since then (the test of that step shows the move).
            if (table.key() == u"ExtraField" && values.value(1).endsWith(u":User")
                && values.value(3).endsWith(u":CurrencyCode")) {
                continue;
            }
            rows.append(values.join(u'|'));
        }
    }
    rows.sort();
    return rows;
}

QByteArray digestOf(const QString &file)
{
    QFile data(file);
    return data.open(QIODevice::ReadOnly)
        ? QCryptographicHash::hash(data.readAll(), QCryptographicHash::Sha256)
        : QByteArray();
}

} // namespace

void TestSchemaVersion::earlierVersionIsBroughtUpWithItsRows_data()
{
    QTest::addColumn<QString>("dump");
    QTest::addColumn<QStringList>("without");
    // Every earlier version's demo database, as its dump lies in the test data.
    const QStringList dumps = QDir(QStringLiteral(CODEWORK_TEST_DATA "/schema"))
                                  .entryList({ QStringLiteral("version-*.sql") }, QDir::Files);
    QCOMPARE(dumps.size(), currentSchemaVersion());
    for (const QString &dump : dumps) {
        QTest::newRow(qPrintable(dump)) << dump << QStringList();
    }
    QTest::newRow("version 0, before the notebook's key and the extra fields")
        << "version-0.sql" << QStringList { "NotebookKey", "ExtraField" };
}

void TestSchemaVersion::earlierVersionIsBroughtUpWithItsRows()
{
    QFETCH(QString, dump);
    QFETCH(QStringList, without);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Codework.mdb"));
    writeFromDump(file, dump, without);
    const Columns earlier = columnsOf(file);
    const QStringList before = contents(file, earlier);
    QVERIFY(before.size() > 50);
    QCOMPARE(versionOf(file), versionOfDump(dump));

    {
        auto database = Database::OpenDatabase(file);
        upgradeSchema(*database);
        QCOMPARE(database->dialect().schemaVersion(*database->connection()),
                 currentSchemaVersion());
    }
    QCOMPARE(versionOf(file), currentSchemaVersion());
    QCOMPARE(contents(file, earlier), before);
    // A current file is not written again.
    const QByteArray current = digestOf(file);
    upgradeSchema(*Database::OpenDatabase(file));
    QCOMPARE(digestOf(file), current);

    // A line's quantity keeps its decimals through the engine layer, in the column where the
    // lines grid looks for it, and the lines of an invoice are still found by their index.
    {
        auto database = Database::OpenDatabase(file);
        const QList<FieldInfo> lineFields = database->fieldsOf(QStringLiteral("InvoiceLine"));
        // (After it only the row version, which the recordset keeps to itself.)
        QCOMPARE(lineFields.size(), 8);
        QCOMPARE(lineFields.at(6).name, QStringLiteral("Quantity"));
        QCOMPARE(lineFields.at(7).name, QString::fromLatin1(rowVersionColumn));
        QCOMPARE(lineFields.at(6).type, FieldType::Double);
        database->execute(QStringLiteral("SELECT * FROM InvoiceLine INDEXED BY "
                                         "InvoiceLineByInvoice WHERE InvoiceNo = 1001"));
        auto lines = database->OpenRecordset(QStringLiteral("InvoiceLine"));
        QVERIFY(lines->RecordCount() > 0);
        lines->Edit();
        lines->setValue(6, 1.5);
        lines->Update();
        QCOMPARE(database->OpenRecordset(QStringLiteral("InvoiceLine"))->value(6).toDouble(), 1.5);
    }

    // Every language the file has texts in is given the English texts of the credit note and
    // the reminder, as a language added in the grid starts from them.
    {
        const auto database = Database::OpenDatabase(file, Database::Mode::ReadOnly);
        Statement texts(*database->connection(),
                        QStringLiteral("SELECT count(*) || '/' || count(CreditNote) || '/' || "
                                       "count(ReminderMailText) || '/' || "
                                       "coalesce(min(ReminderHeading3), '') FROM InvoiceText"));
        QVERIFY(texts.step());
        const QStringList counts = texts.columnText(0).split(u'/');
        QVERIFY(counts.value(0).toInt() > 0);
        QCOMPARE(counts.value(1), counts.value(0));
        QCOMPARE(counts.value(2), counts.value(0));
        QCOMPARE(counts.value(3), QStringLiteral("FINAL REMINDER"));
    }

    // A new file is made at the current version, with nothing left for a step to do; the
    // steps made the brought-up file's tables, columns and indexes as a new file has them
    // (the tables made when first needed aside).
    TempDatabase made;
    QCOMPARE(versionOf(made.file()), currentSchemaVersion());
    const auto tables = [&](const QString &of) {
        QStringList definitions;
        for (const auto &[table, columns] : columnsOf(of).asKeyValueRange()) {
            if (!without.contains(table)) {
                definitions.append(table + u':' + columns.join(u','));
            }
        }
        const auto database = Database::OpenDatabase(of, Database::Mode::ReadOnly);
        Statement indexes(*database->connection(),
                          QStringLiteral("SELECT name || ' ' || sql FROM sqlite_master WHERE "
                                         "type = 'index' AND sql IS NOT NULL"));
        while (indexes.step()) {
            definitions.append(indexes.columnText(0));
        }
        definitions.sort();
        return definitions;
    };
    QCOMPARE(tables(file), tables(made.file()));
}

void TestSchemaVersion::mainWindowBringsTheFileUpAfterTheDaysBackup()
{
    MdiFixture f;
    QVERIFY(QFile::remove(f.database.file()));
    writeFromDump(f.database.file(), QStringLiteral("version-0.sql"));
    DailyBackup backup(f.services);
    QVERIFY(f.load());
    QCOMPARE(f.services.messages.size(), 0);
    QCOMPARE(versionOf(f.database.file()), currentSchemaVersion());
    // The day's copy holds the file as it was before its schema changed.
    const QString copy
        = QDir(f.database.folder()).filePath(QStringLiteral("backups/Codework-2026-12-22.mdb"));
    QVERIFY(QFileInfo::exists(copy));
    QCOMPARE(versionOf(copy), 0);
    QCOMPARE(contents(copy, columnsOf(copy)), contents(f.database.file(), columnsOf(copy)));
}

void TestSchemaVersion::newerVersionIsRefusedAndLeftUnchanged()
{
    MdiFixture f;
    f.database.exec(QStringLiteral("PRAGMA user_version = %1").arg(currentSchemaVersion() + 1));
    const QByteArray before = f.database.digest();
    DailyBackup backup(f.services);
    QVERIFY(!f.load());
    QCOMPARE(f.services.messageTitles(), QStringList { QStringLiteral("LoadForm") });
    const QString text = f.services.messages.constFirst().text;
    QVERIFY2(text.contains(QStringLiteral("newer Codework")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("version %1").arg(currentSchemaVersion() + 1)),
             qPrintable(text));
    QCOMPARE(f.database.digest(), before);
    QVERIFY(!QFileInfo::exists(QDir(f.database.folder()).filePath(QStringLiteral("backups"))));

    // The steps refuse it themselves, whoever calls them.
    auto database = Database::OpenDatabase(f.database.file());
    QVERIFY_THROWS_EXCEPTION(EngineError, upgradeSchema(*database));
    database.reset();
    QCOMPARE(f.database.digest(), before);
}

void TestSchemaVersion::fileOfAnotherProgramIsRefusedAndLeftUnchanged()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Other.db"));
    Database::CreateDatabase(file)->execute(
        QStringLiteral("CREATE TABLE Projects (Name TEXT, Budget REAL)"));
    const QByteArray before = digestOf(file);
    try {
        upgradeSchema(*Database::OpenDatabase(file));
        QFAIL("a file without the program's tables was taken");
    } catch (const EngineError &error) {
        QVERIFY2(error.description().contains(QStringLiteral("no Codework database")),
                 qPrintable(error.description()));
        QVERIFY2(error.description().contains(QStringLiteral("User, ProjectTime, WishList")),
                 qPrintable(error.description()));
    }
    QCOMPARE(digestOf(file), before);
}

void TestSchemaVersion::failingStepLeavesTheFileAsItWas()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Codework.mdb"));
    writeFromDump(file, QStringLiteral("version-0.sql"));
    const QByteArray before = digestOf(file);
    // Steps that change the schema and the rows before the last of them fails.
    const QList<SchemaStep> steps = {
        schemaSteps().constFirst(),
        { 2, QStringLiteral("a column and a table"),
          [](Database &database) {
              database.execute(QStringLiteral("ALTER TABLE InvoiceLine ADD COLUMN Unit TEXT"));
              database.execute(QStringLiteral("CREATE TABLE Payments (Amount INTEGER)"));
              database.execute(QStringLiteral("UPDATE InvoiceLine SET Unit = 'hours'"));
          } },
        { 3, QStringLiteral("a refused row"),
          [](Database &database) {
              // The step reads the changed table, then fails.
              QVERIFY(database.fieldsOf(QStringLiteral("InvoiceLine")).size() == 8);
              database.execute(QStringLiteral("INSERT INTO Projects (ProjectID) VALUES (NULL)"));
          } },
    };
    auto database = Database::OpenDatabase(file);
    try {
        upgradeSchema(*database, steps);
        QFAIL("the failing step went unnoticed");
    } catch (const EngineError &error) {
        QVERIFY2(error.description().contains(QStringLiteral("step 3, a refused row, failed")),
                 qPrintable(error.description()));
        QVERIFY2(error.description().contains(QStringLiteral("ProjectID must not be empty")),
                 qPrintable(error.description()));
    }
    // The connection sees the file as it was, as do others.
    QCOMPARE(database->fieldsOf(QStringLiteral("InvoiceLine")).size(), 7);
    QCOMPARE(database->dialect().schemaVersion(*database->connection()), 0);
    database.reset();
    QCOMPARE(digestOf(file), before);
}

void TestSchemaVersion::companyAccountAndCurrencyMoveIntoTheirFields_data()
{
    QTest::addColumn<QVariant>("field");
    QTest::addColumn<QVariant>("iban");
    QTest::addColumn<QVariant>("bic");
    QTest::addColumn<QVariant>("left"); // what the single field holds afterwards
    const QVariant none;
    const QVariant danish("DK5000400440116243");
    const QVariant german("DE89370400440532013000");
    QTest::newRow("IBAN / BIC") << QVariant("DK50 0040 0440 1162 43 / DABADKKK") << danish
                                << QVariant("DABADKKK") << none;
    QTest::newRow("IBAN, BIC …") << QVariant("DE89 3704 0044 0532 0130 00, BIC COBADEFFXXX")
                                 << german << QVariant("COBADEFFXXX") << none;
    QTest::newRow("labelled") << QVariant("IBAN: DE89 3704 0044 0532 0130 00 BIC: COBADEFFXXX")
                              << german << QVariant("COBADEFFXXX") << none;
    QTest::newRow("a blank between, lower case") << QVariant("de89370400440532013000 cobadeffxxx")
                                                 << german << QVariant("COBADEFFXXX") << none;
    QTest::newRow("IBAN alone") << QVariant("DK50 0040 0440 1162 43") << danish << none << none;
    QTest::newRow("no IBAN stays") << QVariant("Reg. 1234 account 5678901") << none << none
                                   << QVariant("Reg. 1234 account 5678901");
    QTest::newRow("wrong check digits stay")
        << QVariant("DK50 0040 0440 1162 44 / DABADKKK") << none << none
        << QVariant("DK50 0040 0440 1162 44 / DABADKKK");
    QTest::newRow("more than a BIC stays")
        << QVariant("DK50 0040 0440 1162 43 / Danske Bank") << none << none
        << QVariant("DK50 0040 0440 1162 43 / Danske Bank");
    QTest::newRow("none") << none << none << none << none;
}

void TestSchemaVersion::companyAccountAndCurrencyMoveIntoTheirFields()
{
    QFETCH(QVariant, field);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Codework.mdb"));
    writeFromDump(file, QStringLiteral("version-3.sql"));
    {
        auto database = Database::OpenDatabase(file);
        database->execute(QStringLiteral("UPDATE User SET CompanyBankAcount = ?"), { field });
        // The e-invoice's own currency code, set apart from the print's currency until now.
        database->execute(QStringLiteral("UPDATE ExtraField SET Value = 'dkk' WHERE Owner = "
                                         "'User' AND Field = 'CurrencyCode'"));
        upgradeSchema(*database);
    }
    const auto stored = [&](const char *column) {
        auto database = Database::OpenDatabase(file, Database::Mode::ReadOnly);
        return database->OpenRecordset(QStringLiteral("User"))->value(QString::fromLatin1(column));
    };
    QTEST(stored("CompanyIBAN"), "iban");
    QTEST(stored("CompanyBIC"), "bic");
    QTEST(stored("CompanyBankAcount"), "left");
    // The print, the payment code and the e-invoice take one currency: the e-invoice's code.
    QCOMPARE(stored("CompanyCurrency"), QVariant("DKK"));
    auto database = Database::OpenDatabase(file, Database::Mode::ReadOnly);
    QCOMPARE(extraField(*database, extra::company, QString(), QStringLiteral("CurrencyCode")),
             QString());
}

QTEST_MAIN(TestSchemaVersion)
#include "tst_schemaversion.moc"
