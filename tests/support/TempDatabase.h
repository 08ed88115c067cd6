#pragma once

#include <QString>
#include <QTemporaryDir>

// A temporary program folder holding a new Codework.mdb (reference rows, and demo rows when
// asked). The folder and everything in it go away with the object.
//
// With CODEWORK_TEST_SERVER set in the environment (ctest runs the stores' tests so a second
// time), the new database is made on the test's own PostgreSQL server instead, and file() is
// its connection URI: the same tests then hold the program to the same behaviour there.
class TempDatabase
{
public:
    // Where the database is made: as the environment asks (above), or on the test's server
    // whatever it asks, for a test that holds both engines side by side.
    enum class Engine { AsAsked, Server };

    explicit TempDatabase(bool demo = false, Engine engine = Engine::AsAsked);
    bool isValid() const { return m_folder.isValid(); }
    QString folder() const { return m_folder.path(); }
    QString file() const
    {
        return m_server.isEmpty() ? m_folder.filePath(QStringLiteral("Codework.mdb")) : m_server;
    }
    // Whether the database is on the test's server (see above).
    bool onServer() const { return !m_server.isEmpty(); }
    static bool testsOnServer();
    // Runs SQL directly on the file (for arranging and checking, outside the program's code).
    void exec(const QString &sql) const;
    QVariant scalar(const QString &sql) const;
    // A table's or column's name quoted as the database's engine quotes it, and the column that
    // names a row there, for arranging and checking SQL that runs on either engine.
    QString name(const QString &identifier) const;
    QString rowIdentity() const;
    // The row identity (bookmark) of the table's one row the condition picks.
    qint64 rowWhere(const QString &table, const QString &condition) const;
    // Bytes as an SQL literal of the database's engine, for arranging rows with exec.
    QString bytesLiteral(const QByteArray &bytes) const;
    // SQL that joins the column's texts of every row the query reads, in the query's order, with
    // the separator between them.
    QString joinedSql(const QString &column, const QString &separator, const QString &query) const;
    // Makes the engine refuse, with the message, each `event` ("UPDATE", "DELETE") of a row of
    // the table for which the condition (SQL on the row as `old`) holds, as a failing disk or
    // another program's rule would.
    void refuseRows(const QString &table, const QString &event, const QString &condition,
                    const QString &message) const;
    // A text as an SQL literal, its quotes doubled, for arranging rows with exec.
    static QString literal(const QString &text);
    // Copies the shipped document templates into the program folder, as the set-up does.
    void installTemplates() const;
    // Damages the file as a failing disk might: an index added for the purpose is overwritten
    // on disk. The file still opens and reads; the engine's integrity check finds the damage.
    void damageAnIndex() const;
    // A digest of the file's bytes, to show that a failure changed nothing.
    QByteArray digest() const;

private:
    QTemporaryDir m_folder;
    QString m_server;
};
