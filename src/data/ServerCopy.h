#pragma once

#include "data/AccessImport.h"

#include <QString>

namespace data {

// Copies the program's database file `file` into the empty database on a PostgreSQL server
// that the connection URI names, in one transaction: every table with its fields, rows and
// indexes, each value as the file holds it (pictures and sealed notes byte for byte), the rows
// in the file's order, counters going on from where the file's stood, and the schema version.
// Every value is checked before anything is written: one the server's column cannot hold as it
// is (a word in a number column, a text longer than its column) stops the copy, and all such
// values are named in the failure. The file is only read. Throws EngineError, with nothing
// left on the server, when the file cannot be read or is of another schema version than this
// program's, when the server's database holds tables already, or when a write fails. The
// report lists each table's rows read from the file and found on the server afterwards.
ImportReport copyToServer(const QString &file, const QString &uri,
                          const ImportProgress &progress = {});

} // namespace data
