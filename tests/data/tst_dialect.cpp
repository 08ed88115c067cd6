#include "TempDatabase.h"
#include "TempServer.h"

#include "data/Database.h"
#include "data/Dialect.h"
#include "data/EngineError.h"
#include "data/Statement.h"

#include <QTest>

using namespace data;

// The SQL that differs between engines comes from the connection's dialect; what it writes must
// compute what the program's queries expect of it, and the statement must hand values through
// unchanged whichever way they are bound.
class TestDialect : public QObject
{
    Q_OBJECT
private slots:
    void fragmentsComputeWhatQueriesExpect_data();
    void fragmentsComputeWhatQueriesExpect();
    void valuesTravelUnchangedWhicheverWayTheyAreBound();
    void catalogueIdentityAndQuotingOfAwkwardNames();
};

namespace {

QVariant evaluated(Connection &connection, const QString &expression, const QVariant &argument)
{
    Statement statement(connection, QStringLiteral("SELECT ") + expression);
    statement.bind(1, argument);
    return statement.step() ? statement.column(0) : QVariant();
}

} // namespace

void TestDialect::fragmentsComputeWhatQueriesExpect_data()
{
    QTest::addColumn<bool>("onServer");
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<QVariant>("argument");
    QTest::addColumn<QVariant>("expected");
    struct Case
    {
        const char *name;
        const char *fragment;
        QVariant argument;
        QVariant expected;
    };
    const QList<Case> cases = {
        { "whole number, half to even down", "wholeNumber", 2.5, qint64(2) },
        { "whole number, half to even up", "wholeNumber", 3.5, qint64(4) },
        { "whole number of a numeric text", "wholeNumber", "1002", qint64(1002) },
        { "whole number of a word", "wholeNumber", "x", QVariant() },
        { "whole number beyond 32 bits", "wholeNumber", qint64(1) << 40, QVariant() },
        { "day of a date and time", "dayOf", "2026-03-04 10:11:12", "2026-03-04" },
        { "day of a date", "dayOf", "2026-03-04", "2026-03-04" },
        { "day of no date", "dayOf", "04.03.2026", QVariant() },
        { "days later, into a leap day", "addDays+", "2028-02-27", "2028-02-29" },
        { "days earlier, across a year", "addDays-", "2027-01-01 08:00:00", "2026-12-30" },
    };
    // The same on a file and on a PostgreSQL server.
    for (const bool onServer : { false, true }) {
        for (const Case &row : cases) {
            QTest::addRow("%s: %s", onServer ? "server" : "file", row.name)
                << onServer << QString::fromLatin1(row.fragment) << row.argument << row.expected;
        }
    }
}

void TestDialect::fragmentsComputeWhatQueriesExpect()
{
    QFETCH(bool, onServer);
    QFETCH(QString, fragment);
    QFETCH(QVariant, argument);
    QFETCH(QVariant, expected);
    TempDatabase db;
    if (onServer) {
        QVERIFY2(TempServer::shared().isRunning(), qPrintable(TempServer::shared().error()));
    }
    auto database
        = Database::OpenDatabase(onServer ? TempServer::shared().newDatabase() : db.file());
    if (onServer) {
        database->dialect().prepareDatabase(*database->connection());
    }
    Connection &connection = *database->connection();
    const Dialect &dialect = connection.dialect();
    const QString parameter = QStringLiteral("?");
    QString expression;
    if (fragment == u"wholeNumber") {
        expression = dialect.wholeNumber(parameter);
    } else if (fragment == u"dayOf") {
        expression = dialect.dayOf(parameter);
    } else if (fragment == u"addDays+") {
        expression = dialect.addDays(parameter, QStringLiteral("1 + 1"));
    } else {
        expression = dialect.addDays(parameter, QStringLiteral("-2"));
    }
    QCOMPARE(evaluated(connection, expression, argument), expected);
}

void TestDialect::valuesTravelUnchangedWhicheverWayTheyAreBound()
{
    TempDatabase db;
    auto database = Database::OpenDatabase(db.file());
    Connection &connection = *database->connection();
    database->execute(QStringLiteral("CREATE TABLE Kinds (Whole INTEGER, Real DOUBLE, Words "
                                     "TEXT, Bytes BLOB, Absent TEXT)"));
    const QString text = QStringLiteral("Grüße, \"quoted\"; 'single' \u20ac");
    const QByteArray bytes("\0\x01\xff zero", 8);
    {
        Statement insert(connection,
                         QStringLiteral("INSERT INTO Kinds VALUES (:whole, :real, :words, "
                                        ":bytes, :absent), (?6, ?7, ?8, ?9, ?10)"));
        insert.bind(QStringLiteral(":whole"), qint64(-9007199254740993));
        insert.bind(QStringLiteral(":real"), 0.1);
        insert.bind(QStringLiteral(":words"), text);
        insert.bind(QStringLiteral(":bytes"), bytes);
        insert.bind(QStringLiteral(":absent"), QVariant());
        insert.bindInt64(6, -9007199254740993);
        insert.bindDouble(7, 0.1);
        insert.bindText(8, text);
        insert.bindBlob(9, QByteArray());
        insert.bindNull(10);
        QVERIFY(!insert.step());
        QVERIFY_THROWS_EXCEPTION(EngineError, insert.bind(QStringLiteral(":none"), 1));
    }
    Statement rows(connection,
                   QStringLiteral("SELECT Whole, Real, Words, Bytes, Absent, typeof(Bytes) FROM "
                                  "Kinds ORDER BY rowid"));
    QVERIFY(rows.step());
    QCOMPARE(rows.column(0), QVariant(qint64(-9007199254740993)));
    QCOMPARE(rows.column(1), QVariant(0.1));
    QCOMPARE(rows.column(2), QVariant(text));
    QCOMPARE(rows.column(3), QVariant(bytes));
    QVERIFY(rows.isNull(4));
    const ColumnValue words = rows.columnValue(2);
    QCOMPARE(words.kind, ColumnKind::Text);
    QCOMPARE(QString::fromUtf8(words.bytes), text);
    QCOMPARE(rows.columnValue(3).kind, ColumnKind::Blob);
    QCOMPARE(rows.columnValue(4).kind, ColumnKind::Null);
    QVERIFY(rows.step());
    QCOMPARE(rows.columnInt64(0), qint64(-9007199254740993));
    QCOMPARE(rows.columnDouble(1), 0.1);
    QCOMPARE(rows.columnText(2), text);
    // An empty blob stays a blob: it is not a missing value.
    QCOMPARE(rows.columnText(5), QStringLiteral("blob"));
    QCOMPARE(rows.columnValue(3).kind, ColumnKind::Blob);
    QVERIFY(rows.isNull(4));
    QVERIFY(!rows.step());
}

void TestDialect::catalogueIdentityAndQuotingOfAwkwardNames()
{
    TempDatabase db;
    auto database = Database::OpenDatabase(db.file());
    Connection &connection = *database->connection();
    const Dialect &dialect = connection.dialect();
    const QString table = QStringLiteral("Odd \"Name\"; DROP TABLE Projects");
    FieldInfo counter;
    counter.name = QStringLiteral("Counter");
    counter.type = FieldType::Long;
    counter.primaryKey = true;
    counter.attributes = AutoIncrementField;
    FieldInfo label;
    label.name = QStringLiteral("Label \"x\"");
    label.type = FieldType::Text;
    label.size = 20;
    label.notNull = true;
    database->execute(QStringLiteral("CREATE TABLE %1 (%2, %3)")
                          .arg(dialect.quoteIdentifier(table), dialect.columnDefinition(counter),
                               dialect.columnDefinition(label)));
    QVERIFY(dialect.hasTable(connection, table));
    QVERIFY(dialect.hasTable(connection, QStringLiteral("Projects")));
    QVERIFY(!dialect.hasTable(connection, QStringLiteral("Odd")));
    QCOMPARE(dialect.tableNames(connection).last(), table);
    QVERIFY(!dialect.tableFields(connection, QStringLiteral("Missing")));
    const QList<FieldInfo> fields = dialect.tableFields(connection, table).value();
    QCOMPARE(fields.size(), 2);
    QVERIFY(fields[0].attributes & AutoIncrementField);
    QCOMPARE(fields[1].name, label.name);
    QCOMPARE(fields[1].type, FieldType::Text);
    QCOMPARE(fields[1].size, 20);
    QVERIFY(fields[1].notNull);

    for (int row = 1; row <= 2; ++row) {
        database->execute(
            QStringLiteral("INSERT INTO %1 (%2) VALUES (?)")
                .arg(dialect.quoteIdentifier(table), dialect.quoteIdentifier(label.name)),
            { QStringLiteral("row %1").arg(row) });
    }
    const qint64 last = dialect.lastInsertId(connection);
    Statement identity(connection,
                       QStringLiteral("SELECT %1, Counter FROM %2 WHERE %3 = ?")
                           .arg(dialect.rowIdentity(), dialect.quoteIdentifier(table),
                                dialect.quoteIdentifier(label.name)));
    identity.bind(1, QStringLiteral("row 2"));
    QVERIFY(identity.step());
    QCOMPARE(identity.columnInt64(0), last);
    QCOMPARE(identity.columnInt64(1), last);
}

QTEST_GUILESS_MAIN(TestDialect)
#include "tst_dialect.moc"
