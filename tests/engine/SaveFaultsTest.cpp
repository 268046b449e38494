// The save under faults of the disk, the OS and other programs: only a damaged file is ever
// moved aside; everything else leaves the player's save exactly as it was.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/prefs/FolderLock.h"
#include "engine/prefs/PrefStore.h"
#include "tests/engine/FaultVfs.h"

using engine::PrefStore;
namespace fs = std::filesystem;

namespace {

// A file that does not exist gives an empty string rather than an error, because the failed stream
// has nothing to copy.
std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Entries in the file as another reader sees them (what a crash right now would leave).
std::vector<std::string> NamesOnDisk(const fs::path& file) {
    sqlite3* db = nullptr;
    std::vector<std::string> names;
    // A second, read-only connection sees what has been committed to the file, not changes that
    // the store still holds in memory, and it cannot create the file if it is missing.
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    // If the table cannot be read, the statement stays null, which sqlite3_finalize accepts, and
    // the list comes back empty. The caller then sees a mismatch with the names it expects.
    if (sqlite3_prepare_v2(db, "SELECT name FROM prefs ORDER BY name", -1, &st, nullptr) == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW) names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    // The statement has to go first: sqlite3_close refuses with SQLITE_BUSY and keeps the
    // connection open while a statement is alive.
    sqlite3_finalize(st);
    sqlite3_close(db);
    return names;
}

int DamagedFiles(const fs::path& dir) {
    int n = 0;
    // rfind with position 0 can match only at the start of the name, so this is a prefix test and
    // not a search through the whole name.
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind("prefs.damaged-", 0) == 0) ++n;
    return n;
}

// Gives each test an empty folder of its own, a closed store and no faults. The store, its retry
// setting, the fault switches and the log sink are static and outlive a test, so what is changed
// here has to be put back in TearDown.
class SaveFaultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        FaultVfs::Install();
        FaultVfs::Reset();
        PrefStore::Close();
        savedRetry = PrefStore::retry;
        PrefStore::retry = {2, 1};
        // The process id keeps test processes running side by side apart, and the test name
        // separates tests within one process.
        dir = fs::temp_directory_path() / ("savefaults-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        // Faults are lifted before Close, so that whatever Close still does meets a working disk.
        FaultVfs::Reset();
        PrefStore::Close();
        PrefStore::retry = savedRetry;
        engine::Log::SetSink(nullptr);
        fs::remove_all(dir);
    }
    fs::path File() const { return dir / PrefStore::fileName; }
    // A save holding gold and level, closed.
    void MakeSave() {
        ASSERT_TRUE(PrefStore::Open(dir.string()).ok);
        // Later tests count on exactly these two entries: Count() of 2, level 7, and gold as the
        // one to delete.
        PrefStore::SetInt("level", 7);
        PrefStore::SetString("gold", "12345");
        PrefStore::Close();
    }
    // Checks a refusal that is not damage. The bytes in before must be taken before the Open under
    // test, and the fault must still be active when this is called, since the request to move the
    // file aside has to be refused under the same conditions.
    void ExpectIntact(const PrefStore::OpenResult& r, const std::string& before, const char* reason) {
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.damaged) << r.error;
        EXPECT_NE(r.error.find("intact"), std::string::npos) << r.error;
        EXPECT_NE(r.error.find(reason), std::string::npos) << r.error;
        EXPECT_EQ(r.error.find("cannot be read"), std::string::npos) << r.error;
        // Asked to move it aside anyway, the store refuses.
        const PrefStore::FreshResult fresh = PrefStore::MoveAsideAndStartFresh(dir.string());
        EXPECT_FALSE(fresh.ok);
        EXPECT_TRUE(fresh.movedTo.empty());
        EXPECT_EQ(DamagedFiles(dir), 0);
        // Comparing whole contents also catches a change that keeps the entries readable, such as
        // a rewritten header.
        EXPECT_EQ(ReadBytes(File()), before);
    }
    PrefStore::Retry savedRetry;
    fs::path dir;
};

}  // namespace

// Covers extended codes as well as primary ones. SQLITE_CORRUPT_INDEX is 11 + 3 * 256 = 779, and
// its low byte 11 is SQLITE_CORRUPT, so it must count as damage although the number differs.
TEST(SaveFaultCodes, OnlyCorruptAndNotADatabaseMeanDamaged) {
    struct Case {
        int code;
        bool damaged;
    };
    const Case cases[] = {
        {SQLITE_CORRUPT, true},         {SQLITE_CORRUPT_INDEX, true},   {SQLITE_NOTADB, true},
        {SQLITE_BUSY, false},           {SQLITE_BUSY_RECOVERY, false},  {SQLITE_BUSY_SNAPSHOT, false},
        {SQLITE_LOCKED, false},         {SQLITE_READONLY, false},       {SQLITE_READONLY_ROLLBACK, false},
        {SQLITE_READONLY_RECOVERY, false}, {SQLITE_READONLY_DBMOVED, false}, {SQLITE_IOERR, false},
        {SQLITE_IOERR_READ, false},     {SQLITE_IOERR_SHORT_READ, false}, {SQLITE_IOERR_WRITE, false},
        {SQLITE_IOERR_FSYNC, false},    {SQLITE_FULL, false},           {SQLITE_CANTOPEN, false},
        {SQLITE_PERM, false},           {SQLITE_NOMEM, false},          {SQLITE_PROTOCOL, false},
    };
    for (const Case& c : cases) EXPECT_EQ(PrefStore::IsDamageCode(c.code), c.damaged) << sqlite3_errstr(c.code);
}

TEST_F(SaveFaultsTest, ASaveHeldByAnotherProgramIsNeverMovedAside) {
    MakeSave();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
    // The insert is left uncommitted, so the other connection is a writer in the middle of its
    // work and holds the lock for the whole of the Open below.
    ASSERT_EQ(sqlite3_exec(other,
                           "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;"
                           "INSERT OR REPLACE INTO prefs VALUES('other', 1, 1);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Read after the other connection has begun, so that anything its start did to the file is
    // part of the baseline and is not blamed on the store.
    const std::string before = ReadBytes(File());
    const PrefStore::OpenResult r = PrefStore::Open(dir.string());
    // The mask drops the extended part, so a variant such as SQLITE_BUSY_RECOVERY, 5 + 256 = 261,
    // still counts as 5, SQLITE_BUSY.
    EXPECT_EQ(r.code & 0xff, SQLITE_BUSY);
    ExpectIntact(r, before, "another program");
    // Both steps are needed: in exclusive locking mode the end of a transaction does not give up
    // the file lock, closing the connection does.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    ASSERT_TRUE(PrefStore::Open(dir.string()).ok);
    EXPECT_EQ(PrefStore::GetInt("level"), 7);
}

// Disk faults at start, with a save and on a first run: refused, retried, nothing moved and no
// half-made file left to be taken for a new game next time.
TEST_F(SaveFaultsTest, DiskFaultsAtStartLeaveTheSaveAsItWas) {
    struct Case {
        const char* what;
        bool withSave;
        int writeError, readError;
        bool readOnly;
        const char* reason;
    };
    const Case cases[] = {
        {"failing disk reading a save", true, 0, SQLITE_IOERR_READ, false, "error reading or writing"},
        {"read-only save", true, 0, 0, true, "read-only"},
        {"full disk on a first run", false, SQLITE_FULL, 0, false, "disk is full"},
        {"failing disk on a first run", false, SQLITE_IOERR_WRITE, 0, false, "error reading or writing"},
        {"read-only folder on a first run", false, 0, 0, true, "cannot be opened"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp runs once per test and not once per case, so each case has to empty the folder
        // itself.
        fs::remove_all(dir);
        fs::create_directories(dir);
        // The save is written before the faults are switched on; otherwise the setup itself would
        // fail.
        if (c.withSave) MakeSave();
        const std::string before = ReadBytes(File());
        FaultVfs::writeError = c.writeError;
        FaultVfs::readError = c.readError;
        FaultVfs::readOnly = c.readOnly;
        const PrefStore::OpenResult r = PrefStore::Open(dir.string());
        EXPECT_FALSE(PrefStore::IsOpen());
        if (c.withSave) {
            ExpectIntact(r, before, c.reason);
        } else {
            EXPECT_FALSE(r.ok);
            EXPECT_FALSE(r.damaged) << r.error;
            EXPECT_NE(r.error.find(c.reason), std::string::npos) << r.error;
            EXPECT_FALSE(fs::exists(File()));
            EXPECT_FALSE(fs::exists(dir / "prefs.sqlite3.new"));
        }
        // The same folder must open once the fault is gone, with no repair in between. Level is 7
        // from the save, or 0 on a first run where the key does not exist.
        FaultVfs::Reset();
        ASSERT_TRUE(PrefStore::Open(dir.string()).ok);
        EXPECT_EQ(PrefStore::GetInt("level"), c.withSave ? 7 : 0);
        EXPECT_EQ(DamagedFiles(dir), 0);
        PrefStore::Close();
    }
}

// A writer killed in the middle of a transaction in rollback-journal mode (a first start killed
// while the new file was being set up; or an older save) leaves a hot journal: it is rolled back
// and the game starts on what the file held before.
TEST_F(SaveFaultsTest, AHotJournalIsRolledBackAndTheGameStarts) {
    for (const bool withEntries : {false, true}) {
        SCOPED_TRACE(withEntries ? "a save with entries" : "a first start");
        fs::remove_all(dir);
        fs::create_directories(dir);
        if (withEntries) {
            MakeSave();
            sqlite3* db = nullptr;
            sqlite3_open(File().c_str(), &db);
            // A rollback journal exists only outside WAL mode. The file remembers leaving WAL, so
            // the child's connection below works with a journal too.
            ASSERT_EQ(sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(db);
        }
        // No SQLite connection may be carried across a fork, so the store is closed at this point
        // and the child opens its own.
        const pid_t child = ::fork();
        if (child == 0) {
            sqlite3* db = nullptr;
            sqlite3_open(File().c_str(), &db);
            // With room for two pages, SQLite must spill changed pages into the file before any
            // commit, and it has to write the journal first. With a larger cache everything could
            // stay in memory and the kill would leave nothing to roll back.
            std::string sql = "PRAGMA cache_size=2; BEGIN;";
            if (!withEntries)
                sql += "CREATE TABLE prefs(name TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL)"
                       " WITHOUT ROWID; PRAGMA application_id=1414680663;";
            // Moves level from 7 to 8 inside the doomed transaction, so reading 7 later proves the
            // rollback. On a first start it matches no row.
            sql += "UPDATE prefs SET value = 8 WHERE name = 'level';";
            // Each value is 400 random bytes as 800 hex digits, so 300 rows make about 240,000
            // bytes, more than two pages of even the largest page size.
            for (int i = 0; i < 300; ++i)
                sql += "INSERT INTO prefs VALUES('filler" + std::to_string(i) + "', 3, hex(randomblob(400)));";
            sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
            ::_exit(0);  // killed: no commit, no rollback, the journal stays
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        // Guards the setup: without a journal that has content, the checks below would pass
        // without any recovery having taken place.
        ASSERT_TRUE(fs::exists(dir / "prefs.sqlite3-journal"));
        ASSERT_GT(fs::file_size(dir / "prefs.sqlite3-journal"), 0u);

        const PrefStore::OpenResult r = PrefStore::Open(dir.string());
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(DamagedFiles(dir), 0);
        // Level and gold make 2; had the fillers survived it would be 302. On a first start the
        // table itself was part of the transaction, so the store has to cope with a database that
        // lacks it.
        EXPECT_EQ(PrefStore::Count(), withEntries ? 2u : 0u);
        EXPECT_EQ(PrefStore::GetInt("level"), withEntries ? 7 : 0);
        // Recovery must also leave a store that can be written, so a new entry has to survive a
        // close and reopen.
        PrefStore::SetInt("afterwards", 1);
        PrefStore::Close();
        ASSERT_TRUE(PrefStore::Open(dir.string()).ok);
        EXPECT_EQ(PrefStore::GetInt("afterwards"), 1);
        PrefStore::Close();
    }
}

TEST_F(SaveFaultsTest, AnEmptySaveIsDamagedAndSaidSo) {
    // SQLite takes a file of zero bytes for a valid new database and reports no error, so the
    // store has to notice the emptiness itself, or a lost save would pass for a new game.
    std::ofstream(File()).close();
    const PrefStore::OpenResult r = PrefStore::Open(dir.string());
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.damaged);
    EXPECT_NE(r.error.find("empty"), std::string::npos) << r.error;
    const PrefStore::FreshResult fresh = PrefStore::MoveAsideAndStartFresh(dir.string());
    ASSERT_TRUE(fresh.ok) << fresh.error;
    EXPECT_FALSE(fresh.movedTo.empty());
    EXPECT_EQ(fs::file_size(fresh.movedTo), 0u);
    EXPECT_EQ(DamagedFiles(dir), 1);
}

TEST_F(SaveFaultsTest, WhatAKilledBuildLeftIsNotASave) {
    // There is no save under the real name, so this Open is a first run, and the leftovers must
    // neither block it nor be taken over as its content.
    std::ofstream(dir / "prefs.sqlite3.new") << "half a new save";
    std::ofstream(dir / "prefs.sqlite3.new-journal") << "its journal";
    ASSERT_TRUE(PrefStore::Open(dir.string()).ok);
    EXPECT_FALSE(fs::exists(dir / "prefs.sqlite3.new"));
    EXPECT_FALSE(fs::exists(dir / "prefs.sqlite3.new-journal"));
    EXPECT_EQ(PrefStore::Count(), 0u);
}

// Commits refused by the disk: said once, tried every frame, and the whole game written as soon
// as the disk takes it again, deletions included.
TEST_F(SaveFaultsTest, RefusedCommitsAreRetriedAndTheWholeStateWrittenOnceWritingWorks) {
    struct Case {
        const char* what;
        int writeError, syncError;
    };
    const Case cases[] = {
        {"full disk", SQLITE_FULL, 0},
        {"failing writes", SQLITE_IOERR_WRITE, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directories(dir);
        MakeSave();
        ASSERT_TRUE(PrefStore::Open(dir.string()).ok);
        PrefStore::SetInt("keep", 1);
        // Committed while the disk still works, so gold, keep and level are the known state on
        // disk before the faults begin.
        ASSERT_TRUE(PrefStore::CommitFrame());

        std::vector<std::string> errors;
        engine::Log::SetSink([&](const std::string& level, const std::string& line) {
            if (level == "ERROR" || level == "Error" || level[0] == 'E') errors.push_back(line);
        });
        FaultVfs::writeError = c.writeError;
        FaultVfs::syncError = c.syncError;
        PrefStore::SetInt("level", 8);
        PrefStore::DeleteKey("gold");
        EXPECT_FALSE(PrefStore::CommitFrame());
        EXPECT_TRUE(PrefStore::WriteFailing());
        // With the refusal above this makes 121 failed commits, yet one error line is expected in
        // the log.
        for (int frame = 0; frame < 120; ++frame) {
            PrefStore::SetInt("frame", frame);
            EXPECT_FALSE(PrefStore::CommitFrame());
        }
        EXPECT_EQ(errors.size(), 1u);
        EXPECT_NE(PrefStore::WriteError().find("failed"), std::string::npos);
        // Gold is still there and frame is missing: the refused commits left neither a deletion
        // nor a new entry half done.
        EXPECT_EQ(NamesOnDisk(File()), (std::vector<std::string>{"gold", "keep", "level"}));

        FaultVfs::Reset();
        // The next frame writes, with nothing new of its own.
        EXPECT_TRUE(PrefStore::CommitFrame());
        EXPECT_FALSE(PrefStore::WriteFailing());
        EXPECT_EQ(NamesOnDisk(File()), (std::vector<std::string>{"frame", "keep", "level"}));
        // The sink holds a reference to errors, which ends with this pass of the loop, so it must
        // be removed first.
        engine::Log::SetSink(nullptr);
        PrefStore::Close();
        // Reopening shows that the values come from the file and not from memory. Frame is 119,
        // the last of 0 to 119, so the latest value was written.
        ASSERT_TRUE(PrefStore::Open(dir.string()).ok);
        EXPECT_EQ(PrefStore::GetInt("level"), 8);
        EXPECT_EQ(PrefStore::GetInt("frame"), 119);
        EXPECT_FALSE(PrefStore::HasKey("gold"));
        PrefStore::Close();
    }
}

TEST_F(SaveFaultsTest, TheFolderLockHoldsWhateverIsDeleted) {
    engine::FolderLock first, second;
    std::string why;
    ASSERT_TRUE(first.Acquire(dir.string(), why)) << why;
    // Both locks live in one process, so a lock that the system counts per process would let the
    // second one in here.
    EXPECT_FALSE(second.Acquire(dir.string(), why));
    EXPECT_NE(why.find("another copy"), std::string::npos) << why;
    // Removes whatever the lock may keep in the folder. The second must still be refused, so the
    // lock cannot rest on a file that someone can delete and create again.
    for (const auto& e : fs::directory_iterator(dir)) fs::remove_all(e.path());
    EXPECT_FALSE(second.Acquire(dir.string(), why));
    first.Release();
    EXPECT_TRUE(second.Acquire(dir.string(), why)) << why;
    engine::FolderLock missing;
    EXPECT_FALSE(missing.Acquire((dir / "nowhere").string(), why));
    EXPECT_NE(why.find("cannot be opened"), std::string::npos) << why;
}

// A damaged save moved aside on a disk that then refuses the new one: the answer says where the
// old file went, so the player is never told "nothing was changed".
TEST_F(SaveFaultsTest, AMoveAsideThatCannotStartAfreshSaysWhereTheFileWent) {
    // The text does not begin with SQLite's file header, so the file counts as damaged and may be
    // moved.
    std::ofstream(File()) << "not a database at all, only text " << std::string(3000, 'x');
    const std::string before = ReadBytes(File());
    // The fault hits database writes, not the rename, so the move succeeds and the new save then
    // fails.
    FaultVfs::writeError = SQLITE_FULL;
    const PrefStore::FreshResult fresh = PrefStore::MoveAsideAndStartFresh(dir.string());
    EXPECT_FALSE(fresh.ok);
    ASSERT_FALSE(fresh.movedTo.empty());
    EXPECT_EQ(ReadBytes(fresh.movedTo), before);
    EXPECT_NE(fresh.error.find("disk is full"), std::string::npos) << fresh.error;
    // No partly written new save may stand under the real name, where the next start would find
    // it.
    EXPECT_FALSE(fs::exists(File()));
}
