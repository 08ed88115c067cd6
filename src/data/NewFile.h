#pragma once

#include <QString>

namespace data {

// A new file is written under a name of its own in the folder of its final name and moved into
// place only when complete, so that a writer killed midway never leaves a half-written file
// under the name the program opens.

// A name in the same folder as `file` that no file has: "<file>.partial-XXXXXX".
QString partialNameFor(const QString &file);

// Gives the complete file `partial` its final name `file`, in one step and without ever
// replacing a file that took that name meanwhile (the partial file is then removed and the
// failure thrown as an EngineError).
void moveIntoPlace(const QString &partial, const QString &file);

} // namespace data
