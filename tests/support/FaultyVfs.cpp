/*
 * Wraps SQLite's default VFS in one that passes file operations on and can be told to fail. name
 * copies the default VFS, puts in its own name, file size and open function, and registers the
 * copy. Files opened through it carry the method table below, which forwards to the real file.
 * setFault changes state that is shared by the whole process, so it also acts on files already
 * open, and they all draw on one byte budget.
 */
#include "FaultyVfs.h"

#include <sqlite3.h>

#include <atomic>
#include <csignal>
#include <cstring>

namespace {

std::atomic<int> s_fault { 0 };
std::atomic<qint64> s_bytesLeft { 0 };
// Static because SQLite keeps the pointer it is given at registration.
sqlite3_vfs s_vfs;
sqlite3_vfs *s_base = nullptr;

// A file of the faulty VFS: the default VFS's file follows it in the same allocation.
struct FaultyFile
{
    // Must stay the first member: SQLite hands back a pointer to it, which faulty casts to the
    // whole wrapper.
    sqlite3_file base;
    sqlite3_file *real() { return reinterpret_cast<sqlite3_file *>(this + 1); }
};

FaultyFile *faulty(sqlite3_file *file)
{
    return reinterpret_cast<FaultyFile *>(file);
}

int fileClose(sqlite3_file *file)
{
    return faulty(file)->real()->pMethods->xClose(faulty(file)->real());
}

int fileRead(sqlite3_file *file, void *buffer, int amount, sqlite3_int64 offset)
{
    return faulty(file)->real()->pMethods->xRead(faulty(file)->real(), buffer, amount, offset);
}

int fileWrite(sqlite3_file *file, const void *buffer, int amount, sqlite3_int64 offset)
{
    // With a budget of 4096, four writes of 1024 pass and the fifth brings it to -1024 and fails.
    // Refused writes are subtracted too, so later ones keep failing until setFault is called
    // again.
    if (s_fault == int(FaultyVfs::Fault::DiskFull) && (s_bytesLeft -= amount) < 0) {
        return SQLITE_FULL;
    }
    // The kill comes before the write is passed on, so none of the write that crosses the limit
    // reaches the file.
    if (s_fault == int(FaultyVfs::Fault::Killed) && (s_bytesLeft -= amount) < 0) {
        ::raise(SIGKILL);
    }
    return faulty(file)->real()->pMethods->xWrite(faulty(file)->real(), buffer, amount, offset);
}

#define FORWARD(name, signature, arguments)                                                        \
    int name signature                                                                             \
    {                                                                                              \
        sqlite3_file *real = faulty(file)->real();                                                 \
        return real->pMethods->name arguments;                                                     \
    }

FORWARD(xTruncate, (sqlite3_file * file, sqlite3_int64 size), (real, size))
FORWARD(xSync, (sqlite3_file * file, int flags), (real, flags))
FORWARD(xFileSize, (sqlite3_file * file, sqlite3_int64 *size), (real, size))
FORWARD(xLock, (sqlite3_file * file, int lock), (real, lock))
FORWARD(xUnlock, (sqlite3_file * file, int lock), (real, lock))
FORWARD(xCheckReservedLock, (sqlite3_file * file, int *out), (real, out))
FORWARD(xFileControl, (sqlite3_file * file, int op, void *arg), (real, op, arg))
FORWARD(xSectorSize, (sqlite3_file * file), (real))
FORWARD(xDeviceCharacteristics, (sqlite3_file * file), (real))

const sqlite3_io_methods s_methods = {
    1,
    fileClose,
    fileRead,
    fileWrite,
    xTruncate,
    xSync,
    xFileSize,
    xLock,
    xUnlock,
    xCheckReservedLock,
    xFileControl,
    xSectorSize,
    xDeviceCharacteristics,
    // Version 1: no shared memory, no memory mapping.
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

int vfsOpen(sqlite3_vfs *, sqlite3_filename name, sqlite3_file *file, int flags, int *outFlags)
{
    // Opens without the create flag still go through under this fault.
    if (s_fault == int(FaultyVfs::Fault::ReadOnlyFolder) && (flags & SQLITE_OPEN_CREATE)) {
        return SQLITE_CANTOPEN;
    }
    FaultyFile *wrapper = faulty(file);
    std::memset(wrapper, 0, sizeof(FaultyFile));
    const int rc = s_base->xOpen(s_base, name, wrapper->real(), flags, outFlags);
    // SQLite calls xClose after a failed open too if pMethods is set, so the wrapper follows the
    // real file here and not the return code.
    wrapper->base.pMethods = wrapper->real()->pMethods ? &s_methods : nullptr;
    return rc;
}

} // namespace

namespace FaultyVfs {

QString name()
{
    if (!s_base) {
        s_base = sqlite3_vfs_find(nullptr);
        s_vfs = *s_base;
        s_vfs.zName = "codework-faulty";
        // SQLite allocates this many bytes for each file, which has to hold the wrapper and the
        // default VFS's file behind it.
        s_vfs.szOsFile = int(sizeof(FaultyFile)) + s_base->szOsFile;
        s_vfs.xOpen = vfsOpen;
        s_vfs.pNext = nullptr;
        sqlite3_vfs_register(&s_vfs, 0);
    }
    return QString::fromLatin1(s_vfs.zName);
}

void makeDefault()
{
    // Must come first: it fills s_vfs and finds the base while the default is still another VFS.
    // Otherwise the wrapper could end up forwarding to itself.
    name();
    sqlite3_vfs_register(&s_vfs, 1);
}

void setFault(Fault fault, qint64 bytesBeforeFull)
{
    s_fault = int(fault);
    s_bytesLeft = bytesBeforeFull;
}

} // namespace FaultyVfs
