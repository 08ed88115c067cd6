#pragma once

#include "data/Dialect.h"

namespace data {

// PostgreSQL's dialect. The server folds unquoted names to lower case, so the program's tables
// and columns are made there in lower case and quoted so (the program's SQL may then name them
// with or without quotes); the names as the program spells them are kept in the tables' and
// columns' comments, which the catalogue reads back. Each table has a row column of its own
// (codework_row, an identity) that names a row as SQLite's rowid does, left out of the fields
// the catalogue lists. The program's types are the server's or domains over them named after
// the program's declarations (codework_datetime, a text, holds a date as the file does: an ISO
// text), Clng is a function of the database, and the schema version is the one row of
// codework_schema.
class ServerDialect final : public Dialect
{
public:
    QString quoteIdentifier(const QString &name) const override;
    QString columnDefinition(const FieldInfo &field) const override;
    QString rowIdentityDefinition() const override;
    void describeNames(Connection &connection, const QString &table,
                       const QList<FieldInfo> &fields) const override;
    void prepareDatabase(Connection &connection) const override;
    QStringList tableNames(const Connection &connection) const override;
    bool hasTable(const Connection &connection, const QString &table) const override;
    bool isSystemTable(const QString &table) const override;
    std::optional<QList<FieldInfo>> tableFields(const Connection &connection,
                                                const QString &table) const override;
    QString rowIdentity() const override;
    int hiddenColumnCount() const override { return 1; }
    QString returningRowIdentity() const override;
    qint64 lastInsertId(const Connection &connection) const override;
    QString wholeNumber(const QString &expression) const override;
    QString dayOf(const QString &expression) const override;
    QString addDays(const QString &dateExpression, const QString &days) const override;
    QString beginWriting() const override;
    QString lockingRead() const override { return QStringLiteral(" FOR UPDATE"); }
    int schemaVersion(const Connection &connection) const override;
    void setSchemaVersion(Connection &connection, int version) const override;
};

// The one PostgreSQL dialect every server connection shares.
const Dialect &serverDialect();

// An identifier as the server keeps it unquoted: its ASCII letters in lower case.
QString serverName(const QString &name);
// A table's or a table's column's name as the program spells it, from the name the server
// gives (the program's schema's spelling; else the server's).
QString programTableName(const QString &serverSpelling);
QString programColumnName(const QString &table, const QString &serverSpelling);

} // namespace data
