#include "TempDatabase.h"

#include "data/Database.h"
#include "data/Schema.h"
#include "data/Statement.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTest>

TempDatabase::TempDatabase(bool demo)
{
    data::writeNewDatabase(file(), demo, QDate(2026, 12, 22));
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
    return statement.step() ? statement.column(0) : QVariant();
}

void TempDatabase::installTemplates() const
{
    const QDir templates(QStringLiteral(CODEWORK_BIN_DIR));
    for (const QString &name : templates.entryList({ QStringLiteral("*.ott") }, QDir::Files)) {
        QFile::copy(templates.filePath(name), QDir(folder()).filePath(name));
    }
}

QString TempDatabase::literal(const QString &text)
{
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
    QVERIFY(data.seek((rootPage - 1) * pageSize));
    data.write(QByteArray(int(pageSize), '\xff'));
}
