#pragma once

#include <QString>

// An SQLite VFS over the default one that fails as a full disk or a read-only folder would,
// for tests of what a failed write leaves behind. Files opened through it are written through
// the default VFS until the fault strikes.
namespace FaultyVfs {

enum class Fault {
    None,
    DiskFull, // writes fail with SQLITE_FULL once the bytes written pass the limit
    ReadOnlyFolder, // new files cannot be created
    Killed, // the process is killed (SIGKILL) once the bytes written pass the limit
};

// The VFS's name for a "?vfs=" URI parameter; registers it on first use.
QString name();
void setFault(Fault fault, qint64 bytesBeforeFull = 0);
// Makes the VFS the default one, for every file opened afterwards (in a child process that is
// to be killed midway, whose writes go through the engine's default VFS).
void makeDefault();

} // namespace FaultyVfs
