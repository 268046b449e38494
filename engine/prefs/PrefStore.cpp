#include "engine/prefs/PrefStore.h"

#include <sqlite3.h>

#include <bit>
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

bool Exec(sqlite3* db, const char* sql, std::string& why) {
    char* msg = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &msg) == SQLITE_OK) return true;
    why = std::string(sql) + ": " + (msg ? msg : sqlite3_errmsg(db));
    sqlite3_free(msg);
    return false;
}

// Runs a statement that yields one integer.
bool QueryInt(sqlite3* db, const char* sql, int64_t& out, std::string& why) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
        why = Why(db, sql);
        return false;
    }
    const int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) out = sqlite3_column_int64(st, 0);
    if (rc != SQLITE_ROW) why = Why(db, sql);
    sqlite3_finalize(st);
    return rc == SQLITE_ROW;
}

// Reads and checks the whole store into `out`. `fresh` is set for a database with nothing in it
// yet (a new or zero-length file), which may be made into a store.
bool ReadStore(sqlite3* db, std::map<std::string, Value, std::less<>>& out, bool& fresh, std::string& why) {
    fresh = false;
    int64_t appId = 0, objects = 0;
    if (!QueryInt(db, "PRAGMA application_id", appId, why)) return false;
    if (!QueryInt(db, "SELECT count(*) FROM sqlite_master", objects, why)) return false;
    if (appId == 0 && objects == 0) {
        fresh = true;
        return true;
    }
    if (appId != kApplicationId) {
        why = "the file is a database of another kind, not a save";
        return false;
    }
    {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr) != SQLITE_OK) {
            why = Why(db, "PRAGMA quick_check");
            return false;
        }
        const int rc = sqlite3_step(st);
        const unsigned char* text = rc == SQLITE_ROW ? sqlite3_column_text(st, 0) : nullptr;
        const std::string verdict = text ? reinterpret_cast<const char*>(text) : "";
        if (rc != SQLITE_ROW) why = Why(db, "PRAGMA quick_check");
        sqlite3_finalize(st);
        if (rc != SQLITE_ROW) return false;
        if (verdict != "ok") {
            // The report can run to many lines; its first finding is enough to say why.
            std::string first = verdict.substr(0, verdict.find('\n'));
            if (first.rfind("***", 0) == 0 && first.size() < verdict.size()) {
                const size_t from = first.size() + 1;
                first = verdict.substr(from, verdict.find('\n', from) - from);
            }
            why = "the file is damaged (" + first.substr(0, 200) + ")";
            return false;
        }
    }
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name, kind, value FROM prefs", -1, &st, nullptr) != SQLITE_OK) {
        why = Why(db, "the save has no entry table");
        return false;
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
            why = "the entry \"" + key + "\" is not an int, float or string";
            sqlite3_finalize(st);
            return false;
        }
    }
    if (rc != SQLITE_DONE) why = Why(db, "reading the entries");
    sqlite3_finalize(st);
    return rc == SQLITE_DONE;
}

void CloseDb() {
    Store& s = S();
    for (sqlite3_stmt* st : {s.begin, s.commit, s.rollback, s.upsert, s.remove}) sqlite3_finalize(st);
    s.begin = s.commit = s.rollback = s.upsert = s.remove = nullptr;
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

PrefStore::OpenResult Fail(const std::string& path, const std::string& why) {
    return {false, "The save " + path + " cannot be read: " + why};
}

}  // namespace

std::string PrefStore::FilePath(const std::string& folder) {
    return (fs::path(folder) / fileName).string();
}

bool PrefStore::IsOpen() {
    return S().db != nullptr;
}

PrefStore::OpenResult PrefStore::Open(const std::string& folder) {
    Close();
    Store& s = S();
    const std::string path = FilePath(folder);
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return {false, "The save folder " + folder + " cannot be created: " + ec.message()};

    // A save that exists is read and checked over a read-only connection first: nothing is ever
    // written to a file before we know it is ours and whole.
    std::map<std::string, Value, std::less<>> loaded;
    bool fresh = true;
    if (fs::exists(fs::symlink_status(path, ec))) {
        sqlite3* ro = nullptr;
        std::string why;
        bool ok = sqlite3_open_v2(path.c_str(), &ro, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
        if (!ok) why = Why(ro, "cannot open");
        if (ok) ok = ReadStore(ro, loaded, fresh, why);
        sqlite3_close(ro);
        if (!ok) return Fail(path, why);
    }

    std::string why;
    if (sqlite3_open_v2(path.c_str(), &s.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        why = Why(s.db, "cannot open");
        CloseDb();
        return Fail(path, why);
    }
    // WAL: a commit appends to the log, so a frame's commit is cheap and a torn write is dropped
    // on the next open. synchronous=NORMAL: in WAL mode every commit survives the process being
    // killed (the OS has the bytes); only an OS crash or power cut may lose the last few commits,
    // and even then the file stays consistent. FULL would add an fsync to every frame's commit,
    // which costs milliseconds a frame on phone storage.
    bool ok = Exec(s.db, "PRAGMA journal_mode=WAL", why) && Exec(s.db, "PRAGMA synchronous=NORMAL", why);
    if (ok && fresh) {
        // Table and mark in one transaction: a file is either a whole empty store or still blank.
        ok = Exec(s.db,
                  "BEGIN IMMEDIATE;"
                  "CREATE TABLE IF NOT EXISTS prefs(name TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL,"
                  " value NOT NULL) WITHOUT ROWID;"
                  "PRAGMA application_id=1414680663;"
                  "COMMIT;",
                  why);
        static_assert(kApplicationId == 1414680663);
    }
    ok = ok && Prepare(s.db, "BEGIN IMMEDIATE", s.begin, why) && Prepare(s.db, "COMMIT", s.commit, why) &&
         Prepare(s.db, "ROLLBACK", s.rollback, why) &&
         Prepare(s.db, "INSERT OR REPLACE INTO prefs(name, kind, value) VALUES(?1, ?2, ?3)", s.upsert, why) &&
         Prepare(s.db, "DELETE FROM prefs WHERE name = ?1", s.remove, why);
    if (!ok) {
        CloseDb();
        return Fail(path, why);
    }
    s.values = std::move(loaded);
    s.ClearUndo();
    return {true, ""};
}

PrefStore::FreshResult PrefStore::MoveAsideAndStartFresh(const std::string& folder) {
    Close();
    const std::string path = FilePath(folder);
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
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const fs::path from = path + suffix;
        if (!fs::exists(fs::symlink_status(from, ec))) continue;
        fs::rename(from, target.string() + suffix, ec);
        if (ec)
            return {false, "",
                    "The damaged save " + from.string() + " cannot be moved aside: " + ec.message()};
    }
    const OpenResult opened = Open(folder);
    if (!opened.ok) return {false, target.string(), opened.error};
    return {true, target.string(), ""};
}

void PrefStore::Close() {
    Store& s = S();
    if (s.db) CommitFrame();
    CloseDb();
    s.values.clear();
    s.ClearUndo();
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

bool PrefStore::CommitFrame() {
    Store& s = S();
    if (s.pending.empty()) return true;
    auto markClean = [&s] {
        for (auto* u : s.pending) u->second.pending = false;
        s.pending.clear();
    };
    if (!s.db) {
        markClean();
        return true;
    }
    bool ok = Step(s.begin);
    for (auto p = s.pending.begin(); ok && p != s.pending.end(); ++p) {
        const std::string& key = (*p)->first;
        auto it = s.values.find(key);
        sqlite3_stmt* st = it == s.values.end() ? s.remove : s.upsert;
        sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (it != s.values.end()) {
            const Value& v = it->second;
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
        ok = Step(st);
        sqlite3_clear_bindings(st);
    }
    if (ok) ok = Step(s.commit);
    if (!ok) {
        Log::Error(Why(s.db, "PrefStore: saving the frame failed, will retry"));
        if (!sqlite3_get_autocommit(s.db)) Step(s.rollback);
        return false;
    }
    markClean();
    return true;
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
