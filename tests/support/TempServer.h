#pragma once

#include <QString>
#include <QTemporaryDir>

// A PostgreSQL server of the test's own: initdb and pg_ctl (Debian's postgresql package) make
// and start a cluster in a temporary folder that listens on a Unix socket in that folder alone,
// and stop it when the object goes. Run as root, as CI does, the server programs run as the
// `postgres` user (they refuse root), and the folder is given to that user.
//
// The server programs missing is a failure with its reason (error()), never a skipped test.
class TempServer
{
public:
    TempServer();
    ~TempServer();
    TempServer(const TempServer &) = delete;
    TempServer &operator=(const TempServer &) = delete;

    bool isRunning() const { return m_running; }
    // Why the server is not running.
    QString error() const { return m_error; }

    // The connection URI of a new, empty database on the server ("postgresql:///name?host=…").
    QString newDatabase();
    // The URI of the named database on the server.
    QString uri(const QString &database) const;

    // The one server of a test process, started when first asked for.
    static TempServer &shared();

private:
    bool run(const QString &program, const QStringList &arguments);
    QString serverProgram(const QString &name) const;

    QTemporaryDir m_folder;
    QString m_binaries;
    QString m_user;
    bool m_asPostgres = false;
    bool m_running = false;
    int m_databases = 0;
    QString m_error;
};
