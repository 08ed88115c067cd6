// Writes a new Codework database file with the schema and the reference rows a new business
// needs to start; with --demo also sample data for every window; with --from-access the rows of
// an old Access file instead, with a report of what came across. Never overwrites a file. With
// --to-postgresql it copies a database file into an empty database on a PostgreSQL server.

#include "DemoFlags.h"
#include "data/AccessImport.h"
#include "data/Database.h"
#include "data/EngineError.h"
#include "data/NewFile.h"
#include "data/Schema.h"
#include "data/ServerCopy.h"
#include "data/ServerEngine.h"
#include "pictures/PngPicture.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <csignal>
#include <unistd.h>

namespace {

// The file being written and its journal, for the signal handler: an interrupted run removes
// them (only async-signal-safe calls there).
QByteArray partialFile;
QByteArray partialJournal;

// Ends the process by the same signal that interrupted it, after the clean-up. An empty name means
// that watchSignals has not run yet, so there is nothing to delete.
extern "C" void removePartialAndExit(int signalNumber)
{
    if (!partialFile.isEmpty()) {
        ::unlink(partialFile.constData());
        ::unlink(partialJournal.constData());
    }
    // With the default action back in place, the raised signal kills the process, and a calling
    // shell sees a death by signal instead of an ordinary exit code. With this handler still
    // installed, the raise would only lead back here.
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
}

// Has to run before the first byte is written under that name, or an early interrupt would leave
// the file behind. The names are encoded here because building them allocates memory, which a
// signal handler must not do.
void watchSignals(const QString &file)
{
    // Both names are set before the handlers are installed, so the first signal caught finds them
    // complete: "/tmp/a.db" goes with "/tmp/a.db-journal".
    partialFile = QFile::encodeName(file);
    partialJournal = partialFile + "-journal";
    for (const int signalNumber : { SIGINT, SIGTERM, SIGHUP }) {
        std::signal(signalNumber, removePartialAndExit);
    }
}

// Makes messages independent of the working directory: "new.db" given in /home/u is shown as
// "/home/u/new.db".
QString shown(const QString &file)
{
    return QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath());
}

// Returns the exit code: 0 when the import succeeded, 1 when it threw an EngineError. Notices,
// progress and errors go to stderr and the report to stdout, so the report can be redirected to a
// file without progress lines in it.
int importFromAccess(const QString &accessFile, const QString &file)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    // Said before the import, which may take a while: an Access file of another program is
    // brought across all the same, but the user should know that this is what happens.
    if (data::isAccessFile(accessFile) && data::programTablesIn(accessFile).isEmpty()) {
        err << "codework-newdb: '" << shown(accessFile)
            << "' is an Access database, but not one of the older program: none of its tables "
               "is one of Codework's. Its tables are brought across as they are, beside the "
               "tables of a new database.\n";
        // The stream buffers its text, so without the flush the notice could stay unseen until the
        // import is well under way.
        err.flush();
    }
    try {
        // watchSignals is handed over as a callback, so the name to delete on a signal comes from
        // the import and is not worked out here.
        const data::ImportReport report = data::importAccessDatabase(
            accessFile, file, pictures::pictureAsPng,
            [&](int done, int total, const QString &table) {
                // A call without a table name prints nothing. The count starts at 0, so done 0 of
                // 12 is shown as "table 1 of 12".
                if (!table.isEmpty()) {
                    err << "codework-newdb: table " << done + 1 << " of " << total << ": " << table
                        << '\n';
                    err.flush();
                }
            },
            watchSignals);
        out << report.text() << '\n';
        // The last line, where a reader of a long run looks.
        out << "Written: '" << shown(file) << "': " << report.summary() << '\n';
    } catch (const data::EngineError &error) {
        err << "codework-newdb: " << error.description() << '\n';
        return 1;
    }
    return 0;
}

// Returns 2 for a URI that is refused, 1 for a copy that failed and 0 for success. It does not
// call watchSignals, as the local file is the source here and must survive an interrupt.
int copyToServer(const QString &uri, const QString &file)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (!data::namesServer(uri)) {
        err << "codework-newdb: '" << uri
            << "' is no PostgreSQL connection URI (postgresql://user@host/dbname).\n";
        return 2;
    }
    try {
        const data::ImportReport report
            = data::copyToServer(file, uri, [&](int done, int total, const QString &table) {
                  if (!table.isEmpty()) {
                      err << "codework-newdb: table " << done + 1 << " of " << total << ": "
                          << table << '\n';
                      err.flush();
                  }
              });
        out << report.text() << '\n';
        out << "Copied: '" << shown(file) << "' to '" << data::shownServerName(uri)
            << "': " << report.summary() << '\n';
    } catch (const data::EngineError &error) {
        err << "codework-newdb: " << error.description() << '\n';
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QStringList arguments = application.arguments().mid(1);
    // Compares the whole list, so help is shown only when the option stands alone; "--demo --help"
    // ends in the usage error below.
    if (arguments == QStringList { QStringLiteral("--help") }
        || arguments == QStringList { QStringLiteral("-h") }) {
        QTextStream(stdout)
            << "Usage: codework-newdb [--demo] FILE\n"
               "       codework-newdb --from-access OLD.mdb FILE\n"
               "       codework-newdb --to-postgresql URI FILE\n"
               "Writes a new Codework database file; it never writes over an existing file.\n\n"
               "Options:\n"
               "  --demo                 adds sample data for every window\n"
               "  --from-access OLD.mdb  brings the tables of an old Access database across\n"
               "                         into FILE and reports the rows of each (OLD.mdb is\n"
               "                         only read)\n"
               "  --to-postgresql URI    copies the database FILE into the empty database on\n"
               "                         a PostgreSQL server that the connection URI names\n"
               "                         (postgresql://user@host/dbname; the password from\n"
               "                         ~/.pgpass), in one transaction, and reports the rows\n"
               "                         of each table (FILE is only read)\n"
               "  -h, --help             shows this help\n"
               "  -v, --version          shows the version\n";
        return 0;
    }
    if (arguments == QStringList { QStringLiteral("--version") }
        || arguments == QStringList { QStringLiteral("-v") }) {
        QTextStream(stdout) << "codework-newdb " CODEWORK_VERSION "\n";
        return 0;
    }
    // Taken out before the arguments are counted, so "--demo FILE" and "FILE --demo" both leave
    // just the file name.
    const bool demo = arguments.removeAll(QStringLiteral("--demo")) > 0;
    QTextStream err(stderr);
    // Combined with --demo this branch is skipped, and the three remaining arguments then fail the
    // size check below with exit code 2.
    if (arguments.size() == 3 && arguments.first() == QStringLiteral("--from-access") && !demo) {
        return importFromAccess(arguments.at(1), arguments.at(2));
    }
    if (arguments.size() == 3 && arguments.first() == QStringLiteral("--to-postgresql") && !demo) {
        return copyToServer(arguments.at(1), arguments.at(2));
    }
    // The dash check keeps a mistyped option from becoming a file name; a file that really starts
    // with a dash can be given as "./-name".
    if (arguments.size() != 1 || arguments.first().startsWith(u'-')) {
        err << "usage: codework-newdb [--demo] FILE\n"
               "       codework-newdb --from-access OLD.mdb FILE\n"
               "       codework-newdb --to-postgresql URI FILE\n";
        return 2;
    }
    const QString file = arguments.first();
    // Computed once and given to both the signal handler and the writer, so that an interrupt
    // deletes the very file being written.
    const QString partial = data::partialNameFor(file);
    watchSignals(partial);
    try {
        data::writeNewDatabase(file, demo, QDate::currentDate(), partial);
        // Sample data comes from three places: writeNewDatabase, which gets the flag too, and the
        // two calls here, which work on the file under its final name.
        if (demo) {
            addCustomerDemoRows(file);
            const auto database = data::Database::OpenDatabase(file);
            database->transaction(
                [&] { data::insertDemoHistory(*database, QDate::currentDate()); });
        }
    } catch (const data::EngineError &error) {
        err << "codework-newdb: " << error.description() << '\n';
        return 1;
    }
    QTextStream(stdout) << "Written: '" << shown(file) << "': a new database"
                        << (demo ? " with sample data" : "") << ".\n";
    return 0;
}
