// Writes a new Codework database file with the schema and the reference rows a new business
// needs to start; with --demo also sample data for every window. Never overwrites a file.

#include "DemoFlags.h"
#include "data/EngineError.h"
#include "data/NewFile.h"
#include "data/Schema.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QTextStream>

#include <csignal>
#include <unistd.h>

namespace {

// The file being written and its journal, for the signal handler: an interrupted run removes
// them (only async-signal-safe calls there).
QByteArray partialFile;
QByteArray partialJournal;

extern "C" void removePartialAndExit(int signalNumber)
{
    if (!partialFile.isEmpty()) {
        ::unlink(partialFile.constData());
        ::unlink(partialJournal.constData());
    }
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QStringList arguments = application.arguments().mid(1);
    const bool demo = arguments.removeAll(QStringLiteral("--demo")) > 0;
    QTextStream err(stderr);
    if (arguments.size() != 1 || arguments.first().startsWith(u'-')) {
        err << "usage: codework-newdb [--demo] FILE\n";
        return 2;
    }
    const QString file = arguments.first();
    const QString partial = data::partialNameFor(file);
    partialFile = QFile::encodeName(partial);
    partialJournal = partialFile + "-journal";
    for (const int signalNumber : { SIGINT, SIGTERM, SIGHUP }) {
        std::signal(signalNumber, removePartialAndExit);
    }
    try {
        data::writeNewDatabase(file, demo, QDate::currentDate(), partial);
        if (demo) {
            addCustomerDemoRows(file);
        }
    } catch (const data::EngineError &error) {
        err << "codework-newdb: " << error.description() << '\n';
        return 1;
    }
    return 0;
}
