#pragma once

#include <string>
#include <vector>

namespace engine {

// The key/value preference store: a flat map from text keys to one int, float or string each.
//
// Reads and writes go to memory. Entries written (or deleted) since the last commit are written
// to `prefs.sqlite3` in the save folder in ONE transaction by CommitFrame(), which the frame loop
// calls at the end of every frame, on pause and on quit. A crash therefore loses at most the
// frame in flight and never leaves part of a frame on disk. With no folder open (unit tests) the
// store lives in memory only and CommitFrame just forgets what was pending.
//
// Only a file that is damaged (SQLite finds it corrupt or not a database, it is empty, or it is
// not a whole save of ours) is ever refused as damaged, and only such a file may be moved aside
// by MoveAsideAndStartFresh(). A save that is busy, locked, read-only, on a full or failing disk
// is the player's progress: Open() retries, then fails with `damaged` false and a text that says
// what is wrong and that the save is intact. A journal left by a killed writer is rolled back as
// SQLite does. A new save is built under a temporary name and renamed into place.
//
// A commit the disk refuses keeps everything in memory; from then on every frame tries to write
// the whole state until one works (WriteFailing() says so meanwhile, for the game to show).
//
// Main thread only.
class PrefStore {
public:
    enum class Kind { None = 0, Int = 1, Float = 2, String = 3 };

    struct Entry {
        std::string name;
        Kind kind = Kind::None;
        int intValue = 0;
        float floatValue = 0.0f;
        std::string stringValue;
    };

    struct OpenResult {
        bool ok = false;
        bool damaged = false;  // the file itself is damaged: moving it aside is the only way on
        int code = 0;          // SQLite's extended result code behind the failure (0: our own check)
        std::string error;     // why the save could not be used; empty when ok
    };

    // How often Open() tries a save that is busy or on a failing disk, and the wait between.
    struct Retry {
        int attempts = 5;
        int delayMs = 200;
    };
    static Retry retry;

    // Whether a failure with this SQLite result code means the file itself is damaged.
    static bool IsDamageCode(int sqliteCode);

    struct FreshResult {
        bool ok = false;
        std::string movedTo;  // full path of the damaged file under its new name; empty: not moved
        std::string error;
    };

    static constexpr const char* fileName = "prefs.sqlite3";

    // Opens (or creates) the store in `folder`, creating the folder if needed, and loads every
    // entry into memory. An open store is closed first (its pending entries committed).
    static OpenResult Open(const std::string& folder);
    // Renames the damaged save (and its journal, -wal and -shm) in `folder` to
    // prefs.damaged-<YYYYMMDD-HHMMSS>.sqlite3 and opens a fresh, empty store there. A save that is
    // not damaged is left alone (ok false, movedTo empty; or ok true when it opens after all).
    static FreshResult MoveAsideAndStartFresh(const std::string& folder);
    // Commits what is pending, closes the file and empties memory; the store is then in-memory.
    static void Close();
    static bool IsOpen();
    static std::string FilePath(const std::string& folder);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    // Removes every entry (committed with the next frame); for tests and a "new game" reset.
    static void DeleteAll();
    static Kind KindOf(const std::string& key);

    // Writing a kind over another kind replaces the entry. Getters give 0 / 0 / "" when the key
    // is missing or holds another kind.
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key);

    // Every entry whose name starts with `prefix`, sorted by name.
    static std::vector<Entry> EntriesWithPrefix(const std::string& prefix);
    static size_t Count();

    // Writes every entry changed since the last commit in one transaction. Returns false when
    // the disk refused it; the changes then stay pending and are tried again next time.
    static bool CommitFrame();
    // Since a commit failed and until one works again; and SQLite's text for the last failure.
    static bool WriteFailing();
    static std::string WriteError();
    // Forgets the changes since the last commit, as a crash would (memory goes back to what is on
    // disk, or to the last commit when in memory only).
    static void DiscardUncommitted();
    static size_t PendingCount();
};

}  // namespace engine
