#include "engine/prefs/PrefStore.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <system_error>
#include <unordered_map>
#include <variant>

#include "engine/Log.h"
#include "engine/time/DeviceClock.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Marks our files, so that a database of some other program is never mistaken for a save.
constexpr int kApplicationId = 0x54525057;  // "TRPW"
// How long one statement waits for another program's lock before it reports the file busy.
constexpr int kBusyWaitMs = 100;

// Floats are stored as their 32-bit pattern in an INTEGER column: SQLite turns NaN into NULL and
// REAL columns may store whole values as integers, so this is the one form that reads back every
// float (NaN payloads and -0.0 included) bit for bit.
using Value = std::variant<int, float, std::string>;

PrefStore::Kind KindOfValue(const Value& v) {
    switch (v.index()) {
        case 0:
            return PrefStore::Kind::Int;
        case 1:
            return PrefStore::Kind::Float;
        default:
            return PrefStore::Kind::String;
    }
}

bool SameValue(const Value& a, const Value& b) {
    if (a.index() != b.index()) return false;
    if (a.index() == 1)
        return std::bit_cast<uint32_t>(std::get<float>(a)) == std::bit_cast<uint32_t>(std::get<float>(b));
    return a == b;
}

struct Store {
    std::map<std::string, Value, std::less<>> values;
    // Every key changed since the store was opened, with what it held at the last commit
    // (nullopt: absent). Entries stay after a commit, only marked clean, so a game writing the
    // same keys frame after frame allocates nothing once warmed up.
    struct Undo {
        std::optional<Value> old;
        bool pending = false;
    };
    std::unordered_map<std::string, Undo> undo;
    // The entries of `undo` changed since the last commit (node pointers stay valid: entries
    // are only ever removed all at once).
    std::vector<std::pair<const std::string, Undo>*> pending;

    void ClearUndo() {
        undo.clear();
        pending.clear();
    }

    sqlite3* db = nullptr;
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_stmt* rollback = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* clear = nullptr;

    // Set from a refused commit until one works again; meanwhile every frame tries to write the
    // whole state (what the disk holds after a failure is only known to be the last commit).
    bool writeFailing = false;
    long long failedCommits = 0;
    std::string writeError;
};

Store& S() {
    static Store store;
    return store;
}

void Touch(const std::string& key) {
    Store& s = S();
    auto u = s.undo.find(key);
    if (u == s.undo.end()) u = s.undo.emplace(key, Store::Undo{}).first;
    if (u->second.pending) return;
    auto it = s.values.find(key);
    if (it == s.values.end())
        u->second.old.reset();
    else
        u->second.old = it->second;
    u->second.pending = true;
    s.pending.push_back(&*u);
}

void Put(const std::string& key, Value value) {
    Store& s = S();
    auto it = s.values.find(key);
    if (it != s.values.end() && SameValue(it->second, value)) return;
    Touch(key);
    if (it != s.values.end()) {
        it->second = std::move(value);
    } else {
        s.values.emplace(key, std::move(value));
    }
}

// --- SQLite helpers -------------------------------------------------------------------------

std::string Why(sqlite3* db, const std::string& what) {
    return what + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
}

// Why a read of the save stopped: SQLite's (extended) result code, or `damaged` for a file
// SQLite reads but that is not a whole save of ours.
struct Outcome {
    int rc = SQLITE_OK;
    bool damaged = false;
    std::string why;
    bool ok() const { return rc == SQLITE_OK && !damaged; }
};

Outcome SqlFailure(sqlite3* db, int rc, const std::string& what) {
    return {rc, PrefStore::IsDamageCode(rc), Why(db, what)};
}

Outcome Damage(const std::string& why) {
    return {SQLITE_OK, true, why};
}

// Runs a statement that yields one integer.
Outcome QueryInt(sqlite3* db, const char* sql, int64_t& out) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc != SQLITE_OK) return SqlFailure(db, rc, sql);
    rc = sqlite3_step(st);
    Outcome result;
    if (rc == SQLITE_ROW) {
        out = sqlite3_column_int64(st, 0);
    } else {
        result = SqlFailure(db, sqlite3_extended_errcode(db), sql);
    }
    sqlite3_finalize(st);
    return result;
}

// Reads and checks the whole store into `out`. `fresh` is set for a database with nothing in it
// yet (a blank file, or one whose first transaction was rolled back).
Outcome ReadStore(sqlite3* db, std::map<std::string, Value, std::less<>>& out, bool& fresh) {
    fresh = false;
    int64_t appId = 0, objects = 0;
    if (Outcome o = QueryInt(db, "PRAGMA application_id", appId); !o.ok()) return o;
    if (Outcome o = QueryInt(db, "SELECT count(*) FROM sqlite_master", objects); !o.ok()) return o;
    if (appId == 0 && objects == 0) {
        fresh = true;
        return {};
    }
    if (appId != kApplicationId) return Damage("the file is a database of another kind, not a save");
    {
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr);
        if (rc != SQLITE_OK) return SqlFailure(db, rc, "PRAGMA quick_check");
        rc = sqlite3_step(st);
        const unsigned char* text = rc == SQLITE_ROW ? sqlite3_column_text(st, 0) : nullptr;
        const std::string verdict = text ? reinterpret_cast<const char*>(text) : "";
        Outcome failed;
        if (rc != SQLITE_ROW) failed = SqlFailure(db, sqlite3_extended_errcode(db), "PRAGMA quick_check");
        sqlite3_finalize(st);
        if (!failed.ok()) return failed;
        if (verdict != "ok") {
            // The report can run to many lines; its first finding is enough to say why.
            std::string first = verdict.substr(0, verdict.find('\n'));
            if (first.rfind("***", 0) == 0 && first.size() < verdict.size()) {
                const size_t from = first.size() + 1;
                first = verdict.substr(from, verdict.find('\n', from) - from);
            }
            return Damage("the file is damaged (" + first.substr(0, 200) + ")");
        }
    }
    sqlite3_stmt* st = nullptr;
    if (int rc = sqlite3_prepare_v2(db, "SELECT name, kind, value FROM prefs", -1, &st, nullptr); rc != SQLITE_OK) {
        // A missing or different table is a file of ours gone wrong; anything else is SQLite's.
        if ((rc & 0xff) == SQLITE_ERROR) return Damage(Why(db, "the save has no entry table"));
        return SqlFailure(db, rc, "reading the entries");
    }
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const char* name = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        const std::string key(name ? name : "", sqlite3_column_bytes(st, 0));
        const int64_t kind = sqlite3_column_int64(st, 1);
        const int type = sqlite3_column_type(st, 2);
        const int64_t n = sqlite3_column_int64(st, 2);
        if (kind == static_cast<int>(PrefStore::Kind::Int) && type == SQLITE_INTEGER && n >= INT32_MIN &&
            n <= INT32_MAX) {
            out[key] = static_cast<int>(n);
        } else if (kind == static_cast<int>(PrefStore::Kind::Float) && type == SQLITE_INTEGER && n >= 0 &&
                   n <= UINT32_MAX) {
            out[key] = std::bit_cast<float>(static_cast<uint32_t>(n));
        } else if (kind == static_cast<int>(PrefStore::Kind::String) && type == SQLITE_TEXT) {
            const char* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
            out[key] = std::string(text ? text : "", sqlite3_column_bytes(st, 2));
        } else {
            sqlite3_finalize(st);
            return Damage("the entry \"" + key + "\" is not an int, float or string");
        }
    }
    Outcome result;
    if (rc != SQLITE_DONE) result = SqlFailure(db, sqlite3_extended_errcode(db), "reading the entries");
    sqlite3_finalize(st);
    return result;
}

void CloseDb() {
    Store& s = S();
    for (sqlite3_stmt* st : {s.begin, s.commit, s.rollback, s.upsert, s.remove, s.clear}) sqlite3_finalize(st);
    s.begin = s.commit = s.rollback = s.upsert = s.remove = s.clear = nullptr;
    if (s.db) sqlite3_close(s.db);
    s.db = nullptr;
}

bool Prepare(sqlite3* db, const char* sql, sqlite3_stmt*& st, std::string& why) {
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr) == SQLITE_OK) return true;
    why = Why(db, sql);
    return false;
}

bool Step(sqlite3_stmt* st) {
    const int rc = sqlite3_step(st);
    sqlite3_reset(st);
    return rc == SQLITE_DONE || rc == SQLITE_ROW;
}

// Runs one statement on a connection; the outcome carries SQLite's code.
Outcome ExecOutcome(sqlite3* db, const char* sql) {
    char* msg = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &msg);
    if (rc == SQLITE_OK) return {};
    Outcome o{sqlite3_extended_errcode(db), false, std::string(sql) + ": " + (msg ? msg : sqlite3_errmsg(db))};
    o.damaged = PrefStore::IsDamageCode(o.rc);
    sqlite3_free(msg);
    return o;
}

// What the player is told for a save that cannot be used right now but is not damaged.
std::string ReasonFor(int rc) {
    switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return "another program is using the file";
        case SQLITE_READONLY:
            return "the file or its folder is read-only";
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return "the game has no permission to use the file";
        case SQLITE_CANTOPEN:
            return "the file cannot be opened (is its folder writable?)";
        case SQLITE_FULL:
            return "the disk is full";
        case SQLITE_IOERR:
            return "the disk reported an error reading or writing the file";
        case SQLITE_NOMEM:
            return "the computer is out of memory";
        default:
            return sqlite3_errstr(rc);
    }
}

PrefStore::OpenResult Fail(const std::string& path, const Outcome& o) {
    PrefStore::OpenResult r;
    r.damaged = o.damaged;
    r.code = o.rc;
    if (o.damaged) {
        r.error = "The save " + path + " cannot be read: " + o.why;
    } else {
        r.error = "The save " + path + " cannot be used now: " + ReasonFor(o.rc) + " (" + o.why +
                  "). It was not changed or moved: the progress in it is intact.";
    }
    return r;
}

bool Exists(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

// Opens `path` read-only and reads it into `loaded`.
Outcome ReadPass(const std::string& path, std::map<std::string, Value, std::less<>>& loaded, bool& fresh) {
    sqlite3* ro = nullptr;
    Outcome o;
    const int rc = sqlite3_open_v2(path.c_str(), &ro, SQLITE_OPEN_READONLY, nullptr);
    if (rc != SQLITE_OK) {
        o = SqlFailure(ro, ro ? sqlite3_extended_errcode(ro) : rc, "cannot open");
    } else {
        sqlite3_extended_result_codes(ro, 1);
        sqlite3_busy_timeout(ro, kBusyWaitMs);
        o = ReadStore(ro, loaded, fresh);
    }
    sqlite3_close(ro);
    return o;
}

// A journal left by a writer that was killed mid-transaction ("hot") or a log that needs
// rebuilding can only be dealt with by a connection that may write: SQLite rolls the journal
// back, as it would for any later writer, and the file is as it was before that transaction.
Outcome Recover(const std::string& path) {
    sqlite3* rw = nullptr;
    Outcome o;
    const int rc = sqlite3_open_v2(path.c_str(), &rw, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        o = SqlFailure(rw, rw ? sqlite3_extended_errcode(rw) : rc, "cannot open to recover");
    } else {
        sqlite3_extended_result_codes(rw, 1);
        sqlite3_busy_timeout(rw, kBusyWaitMs);
        int64_t ignored = 0;
        o = QueryInt(rw, "SELECT count(*) FROM sqlite_master", ignored);
    }
    sqlite3_close(rw);
    return o;
}

void RemoveWithCompanions(const std::string& path) {
    std::error_code ec;
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) fs::remove(path + suffix, ec);
}

// A new save is built whole under a temporary name and only then renamed into place, so a kill
// at any moment leaves either no save or a complete empty one: never a half-made file.
Outcome BuildFresh(const std::string& folder, const std::string& path) {
    const std::string temp = path + ".new";
    RemoveWithCompanions(temp);
    sqlite3* db = nullptr;
    Outcome o;
    int rc = sqlite3_open_v2(temp.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        o = SqlFailure(db, db ? sqlite3_extended_errcode(db) : rc, "cannot create");
    } else {
        sqlite3_extended_result_codes(db, 1);
        o = ExecOutcome(db,
                        "BEGIN IMMEDIATE;"
                        "CREATE TABLE prefs(name TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL,"
                        " value NOT NULL) WITHOUT ROWID;"
                        "PRAGMA application_id=1414680663;"
                        "COMMIT;");
        static_assert(kApplicationId == 1414680663);
        if (o.ok()) o = ExecOutcome(db, "PRAGMA journal_mode=WAL");
    }
    // Closing the last connection checkpoints the log into the file and removes it.
    if (sqlite3_close(db) != SQLITE_OK && o.ok()) o = {SQLITE_IOERR, false, "closing the new save failed"};
    // Nothing about a brand-new, empty file is worth keeping: it is not a save yet.
    o.damaged = false;
    if (!o.ok()) {
        RemoveWithCompanions(temp);
        return o;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        RemoveWithCompanions(temp);
        return {err == ENOSPC ? SQLITE_FULL : SQLITE_CANTOPEN, false,
                "cannot rename the new save into place: " + std::string(std::strerror(err))};
    }
    // The rename itself reaches the disk with the folder.
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return {};
}

// One try at opening the store: every failure says whether the file is damaged.
PrefStore::OpenResult TryOpen(const std::string& folder) {
    Store& s = S();
    const std::string path = PrefStore::FilePath(folder);
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        PrefStore::OpenResult r;
        r.code = SQLITE_CANTOPEN;
        r.error = "The save folder " + folder + " cannot be created: " + ec.message();
        return r;
    }
    // What a build killed half-way left behind is not a save.
    RemoveWithCompanions(path + ".new");

    // A save that exists is read and checked over a read-only connection first: nothing is ever
    // written to a file before we know it is ours and whole.
    std::map<std::string, Value, std::less<>> loaded;
    bool fresh = true;
    if (Exists(path)) {
        // No game leaves an empty file behind (saves are built under another name), unless a
        // journal says a first transaction was cut short.
        if (fs::is_regular_file(path, ec) && fs::file_size(path, ec) == 0 && !ec && !Exists(path + "-journal"))
            return Fail(path, Damage("the file is empty"));
        Outcome o = ReadPass(path, loaded, fresh);
        if (!o.ok() && !o.damaged && (o.rc & 0xff) == SQLITE_READONLY) {
            Outcome recovered = Recover(path);
            if (!recovered.ok()) return Fail(path, recovered);
            loaded.clear();
            o = ReadPass(path, loaded, fresh);
        }
        if (!o.ok()) return Fail(path, o);
    }
    if (fresh) {
        if (Outcome o = BuildFresh(folder, path); !o.ok()) return Fail(path, o);
        loaded.clear();
    }

    Outcome o;
    int rc = sqlite3_open_v2(path.c_str(), &s.db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        o = SqlFailure(s.db, s.db ? sqlite3_extended_errcode(s.db) : rc, "cannot open");
        o.damaged = false;  // it was read whole a moment ago
        CloseDb();
        return Fail(path, o);
    }
    sqlite3_extended_result_codes(s.db, 1);
    sqlite3_busy_timeout(s.db, kBusyWaitMs);
    // A file the system lets us read but not write opens read-only without a word: play would
    // go on unsaved. Better to say so now.
    if (sqlite3_db_readonly(s.db, "main") == 1) {
        CloseDb();
        return Fail(path, {SQLITE_READONLY, false, "opened read-only"});
    }
    // WAL: a commit appends to the log, so a frame's commit is cheap and a torn write is dropped
    // on the next open. synchronous=NORMAL: in WAL mode every commit survives the process being
    // killed (the OS has the bytes); only an OS crash or power cut may lose the last few commits,
    // and even then the file stays consistent. FULL would add an fsync to every frame's commit,
    // which costs milliseconds a frame on phone storage.
    o = ExecOutcome(s.db, "PRAGMA journal_mode=WAL");
    if (o.ok()) o = ExecOutcome(s.db, "PRAGMA synchronous=NORMAL");
    std::string why;
    if (o.ok() &&
        !(Prepare(s.db, "BEGIN IMMEDIATE", s.begin, why) && Prepare(s.db, "COMMIT", s.commit, why) &&
          Prepare(s.db, "ROLLBACK", s.rollback, why) &&
          Prepare(s.db, "INSERT OR REPLACE INTO prefs(name, kind, value) VALUES(?1, ?2, ?3)", s.upsert, why) &&
          Prepare(s.db, "DELETE FROM prefs WHERE name = ?1", s.remove, why) &&
          Prepare(s.db, "DELETE FROM prefs", s.clear, why)))
        o = {sqlite3_extended_errcode(s.db), false, why};
    if (!o.ok()) {
        o.damaged = false;
        CloseDb();
        return Fail(path, o);
    }
    s.values = std::move(loaded);
    s.ClearUndo();
    s.writeFailing = false;
    s.failedCommits = 0;
    PrefStore::OpenResult r;
    r.ok = true;
    return r;
}

}  // namespace

PrefStore::Retry PrefStore::retry;

bool PrefStore::IsDamageCode(int sqliteCode) {
    const int primary = sqliteCode & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string PrefStore::FilePath(const std::string& folder) {
    return (fs::path(folder) / fileName).string();
}

bool PrefStore::IsOpen() {
    return S().db != nullptr;
}

PrefStore::OpenResult PrefStore::Open(const std::string& folder) {
    Close();
    // Busy, locked, full or failing disks pass; a damaged file does not get better by waiting.
    OpenResult r;
    for (int attempt = 1;; ++attempt) {
        r = TryOpen(folder);
        if (r.ok || r.damaged || attempt >= retry.attempts) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(retry.delayMs));
    }
    return r;
}

PrefStore::FreshResult PrefStore::MoveAsideAndStartFresh(const std::string& folder) {
    Close();
    const std::string path = FilePath(folder);
    // Only a file found damaged is ever moved: one that is merely busy or on a full disk is
    // the player's progress, and it stays where it is.
    if (Exists(path)) {
        OpenResult check = TryOpen(folder);
        if (check.ok) return {true, "", ""};
        if (!check.damaged) return {false, "", check.error};
        CloseDb();
    }
    const DateTime now = DeviceClock::NowLocal();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.year, now.month, now.day, now.hour,
                  now.minute, now.second);
    // Two moves in the same second must not overwrite the first damaged file.
    std::error_code ec;
    fs::path target;
    for (int n = 1;; ++n) {
        std::string name = std::string("prefs.damaged-") + stamp + (n > 1 ? "-" + std::to_string(n) : "");
        target = fs::path(folder) / (name + ".sqlite3");
        if (!fs::exists(fs::symlink_status(target, ec)) &&
            !fs::exists(fs::symlink_status(target.string() + "-wal", ec)))
            break;
    }
    std::string movedTo;
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        const fs::path from = path + suffix;
        if (!fs::exists(fs::symlink_status(from, ec))) continue;
        fs::rename(from, target.string() + suffix, ec);
        if (ec)
            return {false, movedTo,
                    "The damaged save " + from.string() + " cannot be moved aside: " + ec.message()};
        if (movedTo.empty()) movedTo = target.string();
    }
    const OpenResult opened = Open(folder);
    if (!opened.ok) return {false, movedTo, opened.error};
    return {true, movedTo, ""};
}

void PrefStore::Close() {
    Store& s = S();
    if (s.db && !CommitFrame()) Log::Error("PrefStore: the last changes could not be saved before closing");
    CloseDb();
    s.values.clear();
    s.ClearUndo();
    s.writeFailing = false;
    s.failedCommits = 0;
    s.writeError.clear();
}

bool PrefStore::HasKey(const std::string& key) {
    return S().values.count(key) != 0;
}

void PrefStore::DeleteKey(const std::string& key) {
    Store& s = S();
    auto it = s.values.find(key);
    if (it == s.values.end()) return;
    Touch(key);
    s.values.erase(it);
}

void PrefStore::DeleteAll() {
    Store& s = S();
    for (const auto& [key, value] : s.values) Touch(key);
    s.values.clear();
}

PrefStore::Kind PrefStore::KindOf(const std::string& key) {
    auto it = S().values.find(key);
    return it == S().values.end() ? Kind::None : KindOfValue(it->second);
}

void PrefStore::SetInt(const std::string& key, int value) {
    Put(key, value);
}
void PrefStore::SetFloat(const std::string& key, float value) {
    Put(key, value);
}
void PrefStore::SetString(const std::string& key, const std::string& value) {
    Put(key, value);
}

int PrefStore::GetInt(const std::string& key) {
    auto it = S().values.find(key);
    if (it == S().values.end()) return 0;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : 0;
}

float PrefStore::GetFloat(const std::string& key) {
    auto it = S().values.find(key);
    if (it == S().values.end()) return 0.0f;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : 0.0f;
}

std::string PrefStore::GetString(const std::string& key) {
    auto it = S().values.find(key);
    if (it == S().values.end()) return "";
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : "";
}

std::vector<PrefStore::Entry> PrefStore::EntriesWithPrefix(const std::string& prefix) {
    std::vector<Entry> out;
    const auto& values = S().values;
    for (auto it = values.lower_bound(prefix); it != values.end(); ++it) {
        if (it->first.compare(0, prefix.size(), prefix) != 0) break;
        Entry e;
        e.name = it->first;
        e.kind = KindOfValue(it->second);
        if (const int* i = std::get_if<int>(&it->second)) e.intValue = *i;
        if (const float* f = std::get_if<float>(&it->second)) e.floatValue = *f;
        if (const std::string* t = std::get_if<std::string>(&it->second)) e.stringValue = *t;
        out.push_back(std::move(e));
    }
    return out;
}

size_t PrefStore::Count() {
    return S().values.size();
}
size_t PrefStore::PendingCount() {
    return S().pending.size();
}

namespace {

void BindValue(sqlite3_stmt* st, const std::string& key, const Value& v) {
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(st, 2, static_cast<int>(KindOfValue(v)));
    if (const int* i = std::get_if<int>(&v)) {
        sqlite3_bind_int64(st, 3, *i);
    } else if (const float* f = std::get_if<float>(&v)) {
        sqlite3_bind_int64(st, 3, std::bit_cast<uint32_t>(*f));
    } else {
        const std::string& t = std::get<std::string>(v);
        sqlite3_bind_text(st, 3, t.data(), static_cast<int>(t.size()), SQLITE_STATIC);
    }
}

// The frame's changes only: the usual commit.
bool WriteChanges(Store& s) {
    bool ok = true;
    for (auto p = s.pending.begin(); ok && p != s.pending.end(); ++p) {
        const std::string& key = (*p)->first;
        auto it = s.values.find(key);
        sqlite3_stmt* st = it == s.values.end() ? s.remove : s.upsert;
        if (it == s.values.end()) {
            sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        } else {
            BindValue(st, key, it->second);
        }
        ok = Step(st);
        sqlite3_clear_bindings(st);
    }
    return ok;
}

// Everything in memory, replacing what the file holds.
bool WriteEverything(Store& s) {
    bool ok = Step(s.clear);
    for (auto it = s.values.begin(); ok && it != s.values.end(); ++it) {
        BindValue(s.upsert, it->first, it->second);
        ok = Step(s.upsert);
        sqlite3_clear_bindings(s.upsert);
    }
    return ok;
}

}  // namespace

bool PrefStore::CommitFrame() {
    Store& s = S();
    if (s.pending.empty() && !s.writeFailing) return true;
    auto markClean = [&s] {
        for (auto* u : s.pending) u->second.pending = false;
        s.pending.clear();
    };
    if (!s.db) {
        markClean();
        return true;
    }
    const bool whole = s.writeFailing;
    bool ok = Step(s.begin);
    if (ok) ok = whole ? WriteEverything(s) : WriteChanges(s);
    if (ok) ok = Step(s.commit);
    if (!ok) {
        const std::string why = Why(s.db, "saving the game failed");
        if (!sqlite3_get_autocommit(s.db)) Step(s.rollback);
        ++s.failedCommits;
        // Said once, not every frame: the game shows it for as long as it lasts.
        if (!s.writeFailing) Log::Error("PrefStore: " + why + "; trying again every frame");
        s.writeFailing = true;
        s.writeError = why;
        return false;
    }
    if (whole) {
        Log::Info("PrefStore: saving works again after " + std::to_string(s.failedCommits) +
                  " refused commits; the whole game was written");
        s.writeFailing = false;
        s.failedCommits = 0;
        s.writeError.clear();
    }
    markClean();
    return true;
}

bool PrefStore::WriteFailing() {
    return S().writeFailing;
}

std::string PrefStore::WriteError() {
    return S().writeError;
}

void PrefStore::DiscardUncommitted() {
    Store& s = S();
    for (auto* u : s.pending) {
        auto& [key, undo] = *u;
        if (undo.old) {
            s.values[key] = std::move(*undo.old);
        } else {
            s.values.erase(key);
        }
        undo.old.reset();
        undo.pending = false;
    }
    s.pending.clear();
}

}  // namespace engine
