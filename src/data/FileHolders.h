#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace data {

// The process ids and names of the processes that hold the file open, this one included
// unless asked otherwise; empty when none does, or when the system does not say (the
// processes of other users are not seen).
QStringList processesHoldingOpen(const QString &file, bool thisProcess = true);

// Removes the files of the folder whose whole names match `name` and that no process holds
// open: what a writer killed midway left behind. A file that a writer has open right now is
// left alone. Returns the names removed.
QStringList removeUnheldFiles(const QString &folder, const QRegularExpression &name);

} // namespace data
