/*
 * Registers an SQLite file layer that wraps the default one. Install copies the system's layer and
 * replaces its xOpen; Open then gives SQLite a File whose methods forward to the real file stored
 * behind it. Read, Write, Truncate and Sync look at the static fault codes on each call, so a code
 * set in mid-test acts on files already open, while readOnly matters at opening. Install must run
 * before the connections it is to affect are opened.
 */
#include "tests/engine/FaultVfs.h"

#include <sqlite3.h>

#include <cstring>

int FaultVfs::writeError = 0;
int FaultVfs::readError = 0;
int FaultVfs::syncError = 0;
bool FaultVfs::readOnly = false;

namespace {

sqlite3_vfs* gReal = nullptr;
sqlite3_vfs gVfs;

// SQLite allocates this and hands it back as sqlite3_file*, so base must stay the first member for
// the casts to hold.
struct File {
    sqlite3_file base;
    sqlite3_file* real;  // the system's file, right after this struct
};

sqlite3_file* R(sqlite3_file* f) {
    return reinterpret_cast<File*>(f)->real;
}

int Close(sqlite3_file* f) {
    sqlite3_file* r = R(f);
    return r->pMethods ? r->pMethods->xClose(r) : SQLITE_OK;
}
int Read(sqlite3_file* f, void* buf, int n, sqlite3_int64 at) {
    if (FaultVfs::readError) return FaultVfs::readError;
    return R(f)->pMethods->xRead(R(f), buf, n, at);
}
int Write(sqlite3_file* f, const void* buf, int n, sqlite3_int64 at) {
    if (FaultVfs::writeError) return FaultVfs::writeError;
    return R(f)->pMethods->xWrite(R(f), buf, n, at);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    if (FaultVfs::writeError) return FaultVfs::writeError;
    return R(f)->pMethods->xTruncate(R(f), size);
}
int Sync(sqlite3_file* f, int flags) {
    if (FaultVfs::syncError) return FaultVfs::syncError;
    return R(f)->pMethods->xSync(R(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
    return R(f)->pMethods->xFileSize(R(f), size);
}
int Lock(sqlite3_file* f, int level) {
    return R(f)->pMethods->xLock(R(f), level);
}
int Unlock(sqlite3_file* f, int level) {
    return R(f)->pMethods->xUnlock(R(f), level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
    return R(f)->pMethods->xCheckReservedLock(R(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
    return R(f)->pMethods->xFileControl(R(f), op, arg);
}
int SectorSize(sqlite3_file* f) {
    return R(f)->pMethods->xSectorSize(R(f));
}
int DeviceCharacteristics(sqlite3_file* f) {
    return R(f)->pMethods->xDeviceCharacteristics(R(f));
}
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    return R(f)->pMethods->xShmMap(R(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return R(f)->pMethods->xShmLock(R(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) {
    R(f)->pMethods->xShmBarrier(R(f));
}
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
    return R(f)->pMethods->xShmUnmap(R(f), deleteFlag);
}
// No memory-mapped reads: every read goes through Read, where faults are made.
int Fetch(sqlite3_file*, sqlite3_int64, int, void** out) {
    *out = nullptr;
    // A null pointer with SQLITE_OK makes SQLite fall back to xRead; an error code here would fail
    // the read instead.
    return SQLITE_OK;
}
int Unfetch(sqlite3_file*, sqlite3_int64, void*) {
    return SQLITE_OK;
}

// Version 3 tells SQLite that the shared-memory and fetch entries are present. The entries must
// keep the order of sqlite3_io_methods.
const sqlite3_io_methods kMethods = {3,        Close,   Read,        Write,      Truncate, Sync,     FileSize, Lock,
                                     Unlock,   CheckReservedLock,   FileControl, SectorSize, DeviceCharacteristics,
                                     ShmMap,   ShmLock, ShmBarrier,  ShmUnmap,   Fetch,    Unfetch};

int Open(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    File* file = reinterpret_cast<File*>(f);
    // SQLite calls xClose even after a failed open if pMethods is set, so it stays null until the
    // real layer has set its own.
    file->base.pMethods = nullptr;
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    // Matches main databases alone, so opening a journal or a temporary file is left unchanged.
    if (FaultVfs::readOnly && (flags & SQLITE_OPEN_MAIN_DB) && (flags & SQLITE_OPEN_READWRITE)) {
        // A file that exists is opened read-only, as the system's layer does for one it may not
        // write; a new one cannot be made.
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    const int rc = gReal->xOpen(gReal, name, file->real, flags, outFlags);
    if (file->real->pMethods) file->base.pMethods = &kMethods;
    return rc;
}

}  // namespace

void FaultVfs::Install() {
    // gReal doubles as the installed mark. A second pass would find the wrapper as the default
    // layer and make it wrap itself.
    if (gReal) return;
    gReal = sqlite3_vfs_find(nullptr);
    gVfs = *gReal;
    gVfs.zName = "fault";
    // SQLite reserves szOsFile bytes per open file: room for File and, right behind it, the real
    // layer's own structure.
    gVfs.szOsFile = static_cast<int>(sizeof(File)) + gReal->szOsFile;
    gVfs.xOpen = Open;
    gVfs.pNext = nullptr;
    sqlite3_vfs_register(&gVfs, 1);
}
