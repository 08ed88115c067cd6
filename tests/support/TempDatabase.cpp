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
    data::Statement statement(database->connection()->handle(), sql);
    return statement.step() ? statement.column(0) : QVariant();
}

void TempDatabase::installTemplates() const
{
    const QDir templates(QStringLiteral(CODEWORK_BIN_DIR));
    for (const QString &name : templates.entryList({QStringLiteral("*.ott")}, QDir::Files)) {
        QFile::copy(templates.filePath(name), QDir(folder()).filePath(name));
    }
}

QByteArray TempDatabase::digest() const
{
    QFile data(file());
    if (!data.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QCryptographicHash::hash(data.readAll(), QCryptographicHash::Sha256);
}
