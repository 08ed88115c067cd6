/*
 * Makes a new database for one test, as an SQLite file in a temporary folder or on the shared
 * PostgreSQL server, and offers helpers to arrange and inspect it with SQL. The constructor
 * settles the engine once by filling m_server or leaving it empty; file(), onServer() and the
 * helpers that write SQL for either engine follow from that. exec() and scalar() open the database
 * anew at each call. digest() and damageAnIndex() work on the bytes of the file, so they are for
 * SQLite only.
 */
#include "TempDatabase.h"

#include "TempServer.h"

#include "data/Database.h"
#include "data/Schema.h"
#include "data/ServerDialect.h"
#include "data/SqliteDialect.h"
#include "data/Statement.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTest>

TempDatabase::TempDatabase(bool demo, Engine engine)
{
    if (engine == Engine::Server || testsOnServer()) {
        TempServer &server = TempServer::shared();
        if (!server.isRunning()) {
            // Ends the whole test process, with the server's own error as the message.
            qFatal("%s", qPrintable(server.error()));
        }
        m_server = server.newDatabase();
        // A fixed date, the same day as the clock of RecordingServices, so that results do not
        // depend on when the tests run.
        data::writeNewServerDatabase(m_server, demo, QDate(2026, 12, 22));
        return;
    }
    data::writeNewDatabase(file(), demo, QDate(2026, 12, 22));
}

bool TempDatabase::testsOnServer()
{
    // Only the presence counts: a variable set to "0" or to nothing also chooses the server.
    return qEnvironmentVariableIsSet("CODEWORK_TEST_SERVER");
}

void TempDatabase::exec(const QString &sql) const
{
    auto database = data::Database::OpenDatabase(file());
    database->execute(sql);
}

QVariant TempDatabase::scalar(const QString &sql) const
{
    auto database = data::Database::OpenDatabase(file());
    data::Statement statement(*database->connection(), sql);
    // The first column of the first row. Without a row the QVariant is invalid, which toLongLong()
    // turns into 0, so rowWhere() gives 0 when nothing matches.
    return statement.step() ? statement.column(0) : QVariant();
}

void TempDatabase::installTemplates() const
{
    const QDir templates(QStringLiteral(CODEWORK_BIN_DIR));
    for (const QString &name : templates.entryList({ QStringLiteral("*.ott") }, QDir::Files)) {
        // QFile::copy does not overwrite, so a template already in the folder stays as it is.
        QFile::copy(templates.filePath(name), QDir(folder()).filePath(name));
    }
}

QString TempDatabase::name(const QString &identifier) const
{
    const data::Dialect &dialect = onServer() ? data::serverDialect() : data::sqliteDialect();
    return dialect.quoteIdentifier(identifier);
}

QString TempDatabase::rowIdentity() const
{
    return (onServer() ? data::serverDialect() : data::sqliteDialect()).rowIdentity();
}

qint64 TempDatabase::rowWhere(const QString &table, const QString &condition) const
{
    // The three values go in with one arg() call, so a "%1" inside the condition is not taken for
    // a placeholder.
    return scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                      .arg(rowIdentity(), name(table), condition))
        .toLongLong();
}

QString TempDatabase::bytesLiteral(const QByteArray &bytes) const
{
    // The bytes 01 ff become '\x01ff'::bytea on the server and x'01ff' in SQLite.
    const QString hex = QString::fromLatin1(bytes.toHex());
    return onServer() ? QStringLiteral("'\\x%1'::bytea").arg(hex)
                      : QStringLiteral("x'%1'").arg(hex);
}

QString TempDatabase::joinedSql(const QString &column, const QString &separator,
                                const QString &query) const
{
    // string_agg takes no numbers, hence the cast; group_concat converts them itself.
    if (onServer()) {
        return QStringLiteral("SELECT string_agg(CAST(%1 AS text), %2) FROM (%3) AS joined")
            .arg(column, literal(separator), query);
    }
    return QStringLiteral("SELECT group_concat(%1, %2) FROM (%3)")
        .arg(column, literal(separator), query);
}

void TempDatabase::refuseRows(const QString &table, const QString &event, const QString &condition,
                              const QString &message) const
{
    // Counts across all databases of the process, so several rules on one table get different
    // names: refuse1, refuse2. Unlike in rowWhere(), the table is used as given, so a name that
    // needs quotes must come quoted.
    static int made = 0;
    const QString name = QStringLiteral("refuse%1").arg(++made);
    if (onServer()) {
        // A PostgreSQL trigger can only call a function, so the function must exist first.
        exec(QStringLiteral("CREATE FUNCTION %1() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                            "IF %2 THEN RAISE EXCEPTION %3; END IF; RETURN old; END $$")
                 .arg(name, condition, literal(message)));
        exec(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 FOR EACH ROW EXECUTE FUNCTION %1()")
                 .arg(name, event, table));
        return;
    }
    // ABORT undoes the failing statement but leaves an open transaction open.
    exec(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 WHEN %4 BEGIN SELECT RAISE(ABORT, %5); "
                        "END")
             .arg(name, event, table, condition, literal(message)));
}

QString TempDatabase::literal(const QString &text)
{
    // O'Brien becomes 'O''Brien'.
    QString quoted = text;
    quoted.replace(u'\'', QStringLiteral("''"));
    return u'\'' + quoted + u'\'';
}

QByteArray TempDatabase::digest() const
{
    QFile data(file());
    if (!data.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QCryptographicHash::hash(data.readAll(), QCryptographicHash::Sha256);
}

void TempDatabase::damageAnIndex() const
{
    exec(QStringLiteral("CREATE TABLE Damaged (Value TEXT)"));
    exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
                        "i < 2000) INSERT INTO Damaged SELECT printf('value %05d', i) FROM n"));
    exec(QStringLiteral("CREATE INDEX DamagedValue ON Damaged (Value)"));
    const qint64 pageSize = scalar(QStringLiteral("PRAGMA page_size")).toLongLong();
    const qint64 rootPage
        = scalar(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'DamagedValue'"))
              .toLongLong();
    QFile data(file());
    QVERIFY(data.open(QIODevice::ReadWrite));
    // SQLite counts pages from 1: root page 5 with pages of 4096 bytes starts at byte 4 × 4096 =
    // 16384. Exactly one page is overwritten, so the table's own rows stay readable.
    QVERIFY(data.seek((rootPage - 1) * pageSize));
    data.write(QByteArray(int(pageSize), '\xff'));
}
