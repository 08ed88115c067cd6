// Writes a new Codework database file with the schema and the reference rows a new business
// needs to start; with --demo also sample data for every window. Never overwrites a file.

#include "DemoFlags.h"
#include "data/EngineError.h"
#include "data/Schema.h"

#include <QCoreApplication>
#include <QDate>
#include <QTextStream>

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
    try {
        data::writeNewDatabase(arguments.first(), demo, QDate::currentDate());
        if (demo) {
            addCustomerDemoRows(arguments.first());
        }
    } catch (const data::EngineError &error) {
        err << "codework-newdb: " << error.description() << '\n';
        return 1;
    }
    return 0;
}
