#pragma once

#include "data/Dialect.h"

namespace data {

// SQLite's dialect: the catalogue is `sqlite_master` with `PRAGMA table_info`, a row is named
// by its rowid, Clng is a function registered on every connection, dates are ISO texts that
// date() reads, and the schema version is the file header's user version
// (`PRAGMA user_version`), which needs no table and is written in the same transaction as the
// changes it counts.
class SqliteDialect final : public Dialect
{
public:
    QString quoteIdentifier(const QString &name) const override;
    QString columnDefinition(const FieldInfo &field) const override;
    QStringList tableNames(const Connection &connection) const override;
    bool hasTable(const Connection &connection, const QString &table) const override;
    bool isSystemTable(const QString &table) const override;
    std::optional<QList<FieldInfo>> tableFields(const Connection &connection,
                                                const QString &table) const override;
    QString rowIdentity() const override;
    qint64 lastInsertId(const Connection &connection) const override;
    QString wholeNumber(const QString &expression) const override;
    QString dayOf(const QString &expression) const override;
    QString addDays(const QString &dateExpression, const QString &days) const override;
    QString beginWriting() const override;
    int schemaVersion(const Connection &connection) const override;
    void setSchemaVersion(Connection &connection, int version) const override;
};

// The one SQLite dialect every SQLite connection shares.
const Dialect &sqliteDialect();

} // namespace data
