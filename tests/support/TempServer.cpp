/*
 * Sets up a private PostgreSQL server in a temporary folder, reached through a socket there, and
 * makes databases on it. The constructor finds the programs, creates the data folder and starts
 * the server; the first step that fails leaves its reason in m_error and m_running false, so
 * isRunning() is to be checked before newDatabase(). run() carries out the commands, under the
 * user postgres when the test runs as root. The destructor stops the server, and a detached shell
 * does so if the process dies without it.
 */
#include "TempServer.h"

#include "data/Database.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <pwd.h>
#include <unistd.h>

namespace {

// The folder of Debian's server programs: the newest /usr/lib/postgresql/<version>/bin, else
// the one of an initdb on the PATH.
QString serverBinaries()
{
    QDir versions(QStringLiteral("/usr/lib/postgresql"));
    QStringList found = versions.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCollator numeric;
    // Compares digits as numbers, so that 16 counts as newer than 9; as plain text "9" would come
    // first.
    numeric.setNumericMode(true);
    std::sort(found.begin(), found.end(),
              [&](const QString &a, const QString &b) { return numeric.compare(a, b) > 0; });
    for (const QString &version : found) {
        const QString bin = versions.filePath(version + QStringLiteral("/bin"));
        // A version's folder may hold client programs only, so both server programs are looked for
        // before it is chosen.
        if (QFileInfo(bin + QStringLiteral("/initdb")).isExecutable()
            && QFileInfo(bin + QStringLiteral("/pg_ctl")).isExecutable()) {
            return bin;
        }
    }
    const QString initdb = QStandardPaths::findExecutable(QStringLiteral("initdb"));
    if (!initdb.isEmpty() && !QStandardPaths::findExecutable(QStringLiteral("pg_ctl")).isEmpty()) {
        return QFileInfo(initdb).absolutePath();
    }
    return QString();
}

} // namespace

TempServer::TempServer()
    : m_folder(QDir::tempPath() + QStringLiteral("/codework-pg-XXXXXX"))
{
    m_binaries = serverBinaries();
    if (m_binaries.isEmpty()) {
        m_error = QStringLiteral("The PostgreSQL server programs initdb and pg_ctl were not found "
                                 "(Debian's postgresql package; scripts/setup installs it).");
        return;
    }
    if (!m_folder.isValid()) {
        m_error
            = QStringLiteral("No temporary folder for the server: %1").arg(m_folder.errorString());
        return;
    }
    // PostgreSQL refuses to run as root, so run() then goes through runuser.
    m_asPostgres = geteuid() == 0;
    if (m_asPostgres) {
        const passwd *postgres = getpwnam("postgres");
        if (!postgres) {
            m_error = QStringLiteral("Running as root, the server must run as the user "
                                     "'postgres', which does not exist.");
            return;
        }
        // QTemporaryDir gives access to the owner alone, so postgres could not enter the folder
        // without this; root still can.
        if (chown(QFile::encodeName(m_folder.path()).constData(), postgres->pw_uid,
                  postgres->pw_gid)
            != 0) {
            m_error = QStringLiteral("The server's folder could not be given to 'postgres'.");
            return;
        }
    }
    m_user = QStringLiteral("codework");
    const QString data = m_folder.filePath(QStringLiteral("data"));
    // initdb makes m_user the superuser, and "trust" asks for no password, so the URI carries
    // none. The C locale keeps the sort order the same on every machine. Nothing is flushed to
    // disk, as the data is thrown away anyway.
    if (!run(serverProgram(QStringLiteral("initdb")),
             { QStringLiteral("-D"), data, QStringLiteral("-U"), m_user, QStringLiteral("-A"),
               QStringLiteral("trust"), QStringLiteral("-E"), QStringLiteral("UTF8"),
               QStringLiteral("--locale=C"), QStringLiteral("--no-sync") })) {
        return;
    }
    // No TCP port at all: the socket in the folder is the only way in.
    const QString options = QStringLiteral("-k %1 -c listen_addresses='' -c fsync=off "
                                           "-c max_connections=40")
                                .arg(m_folder.path());
    // -w returns only once the server accepts connections, so no polling is needed afterwards.
    if (!run(serverProgram(QStringLiteral("pg_ctl")),
             { QStringLiteral("-D"), data, QStringLiteral("-o"), options, QStringLiteral("-l"),
               m_folder.filePath(QStringLiteral("server.log")), QStringLiteral("-w"),
               QStringLiteral("start") })) {
        // pg_ctl itself says little about why a start failed; the reason is in the server's log,
        // which goes away with the folder.
        QFile log(m_folder.filePath(QStringLiteral("server.log")));
        if (log.open(QIODevice::ReadOnly)) {
            m_error += QStringLiteral("\n") + QString::fromUtf8(log.readAll());
        }
        return;
    }
    // Set only after a successful start, so the destructor does not try to stop a server that
    // never ran.
    m_running = true;
    // Should the test end without its destructors (a crash), a watcher of its own stops the
    // server and removes the folder once the test process is gone.
    const QString stop = QStringLiteral("%1 -D %2 -m immediate -w stop")
                             .arg(serverProgram(QStringLiteral("pg_ctl")), data);
    // kill -0 sends no signal, it only asks whether the process exists. postmaster.pid is there
    // while the server runs, so after a normal stop the watcher finds none and leaves without
    // doing anything. The first arg() fills %1, the second fills %2 to %4.
    QProcess::startDetached(
        QStringLiteral("sh"),
        { QStringLiteral("-c"),
          QStringLiteral("while kill -0 %1 2>/dev/null; do sleep 1; done; "
                         "if [ -f %2/postmaster.pid ]; then %3 >/dev/null 2>&1; rm -rf %4; fi")
              .arg(QCoreApplication::applicationPid())
              .arg(data, m_asPostgres ? QStringLiteral("runuser -u postgres -- ") + stop : stop,
                   m_folder.path()) });
}

TempServer::~TempServer()
{
    if (m_running) {
        // "immediate" skips the orderly shutdown, since no data is to be kept. -w waits for the
        // end, so the server no longer writes when m_folder is removed.
        run(serverProgram(QStringLiteral("pg_ctl")),
            { QStringLiteral("-D"), m_folder.filePath(QStringLiteral("data")), QStringLiteral("-m"),
              QStringLiteral("immediate"), QStringLiteral("-w"), QStringLiteral("stop") });
    }
}

QString TempServer::serverProgram(const QString &name) const
{
    return m_binaries + u'/' + name;
}

bool TempServer::run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // The user postgres may have no access to the directory the test was started in, but does own
    // this one.
    process.setWorkingDirectory(m_folder.path());
    if (m_asPostgres) {
        // "--" ends runuser's own options, so that -D and the rest reach the program.
        process.start(QStringLiteral("runuser"),
                      QStringList { QStringLiteral("-u"), QStringLiteral("postgres"),
                                    QStringLiteral("--"), program }
                          + arguments);
    } else {
        process.start(program, arguments);
    }
    // A program that could not be started also ends up here, as waitForFinished() then returns
    // false. The limit is two minutes.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        m_error = QStringLiteral("%1 failed: %2 %3")
                      .arg(QFileInfo(program).fileName(), process.errorString(),
                           QString::fromLocal8Bit(process.readAll()));
        return false;
    }
    return true;
}

QString TempServer::uri(const QString &database) const
{
    return QStringLiteral("postgresql://%1@/%2?host=%3").arg(m_user, database, m_folder.path());
}

QString TempServer::newDatabase()
{
    const QString name = QStringLiteral("test%1").arg(++m_databases);
    // A database can only be created over a connection to an existing one; initdb always makes
    // "postgres".
    auto maintenance = data::Database::OpenDatabase(uri(QStringLiteral("postgres")));
    // The databases are not dropped one by one; they go with the server's folder.
    maintenance->execute(QStringLiteral("CREATE DATABASE %1").arg(name));
    return uri(name);
}

TempServer &TempServer::shared()
{
    // Started at the first call, so tests that never ask for it do not wait for a server, and
    // stopped at the normal end of the process. A failed start is not tried again.
    static TempServer server;
    return server;
}
