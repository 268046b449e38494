#pragma once

// A file layer for SQLite that passes everything to the system's and fails on demand with the
// codes a real disk gives: a full disk (SQLITE_FULL), a failing one (SQLITE_IOERR_*), a file
// that opens read-only. Some of these cannot be made for real here (the tests run as root, who
// may write any file), so this is how the save's handling of them is tested. Installed as the
// default for the whole test program; with no fault set it changes nothing.
struct FaultVfs {
    static void Install();
    // 0 for none; otherwise the code returned by every write (and truncate) / read / sync.
    static int writeError;
    static int readError;
    static int syncError;
    // Databases opened for writing from now on open read-only, as a read-only file does (its
    // folder stays writable).
    static bool readOnly;
    static void Reset() { writeError = readError = syncError = 0, readOnly = false; }
};
