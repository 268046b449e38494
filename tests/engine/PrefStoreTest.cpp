/*
 * Checks a static key-value store that lives in memory and is saved to an SQLite file, from plain
 * reads and writes up to killed writers, damaged files and a locked database. A value that is set
 * can be read at once, waits as a pending change, and reaches an open file on CommitFrame or
 * Close, while DiscardUncommitted takes it back. The whole process shares the store, so the
 * fixture closes it around each test and uses a folder of its own. The file is also read as raw
 * bytes or through a second connection, independently of the store.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cfloat>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "engine/prefs/PrefStore.h"
#include "engine/time/DeviceClock.h"

using engine::PrefStore;
namespace fs = std::filesystem;

namespace {

// Binary mode keeps the comparison byte for byte. A file that cannot be opened gives an empty
// string.
std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Replaces the whole file. The folder must exist already, because a stream does not create it.
void WriteBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Rows in the file as another reader sees them (what a crash right now would leave).
int64_t RowsOnDisk(const fs::path& file) {
    sqlite3* db = nullptr;
    // A separate read-only connection sees committed rows only, not what the store still holds in
    // memory.
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    // Stays -1 when the file or the table cannot be read, so a failure is not mistaken for an
    // empty table.
    int64_t n = -1;
    if (sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        n = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    sqlite3_close(db);
    return n;
}

// The folder name joins the process id and the test name, so tests running side by side in several
// processes do not touch each other's files.
class PrefStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Drops whatever an earlier test left in the static store before this one starts.
        PrefStore::Close();
        dir = fs::temp_directory_path() / ("prefstore-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
    }
    void TearDown() override {
        // The store must let go of its file before the folder is removed.
        PrefStore::Close();
        fs::remove_all(dir);
    }
    fs::path File() const { return dir / PrefStore::fileName; }
    // A failed ASSERT here returns from this helper only, and the calling test goes on.
    void OpenOk() {
        const auto r = PrefStore::Open(dir.string());
        ASSERT_TRUE(r.ok) << r.error;
    }
    fs::path dir;
};

}  // namespace

// Runs without Open throughout: the store works on memory alone, and a missing key reads as the
// zero value of the getter's type.
TEST_F(PrefStoreTest, InMemoryKindsDefaultsAndReplacement) {
    EXPECT_FALSE(PrefStore::IsOpen());
    EXPECT_EQ(PrefStore::GetInt("missing"), 0);
    EXPECT_EQ(PrefStore::GetFloat("missing"), 0.0f);
    EXPECT_EQ(PrefStore::GetString("missing"), "");
    EXPECT_EQ(PrefStore::KindOf("missing"), PrefStore::Kind::None);

    PrefStore::SetInt("k", 7);
    EXPECT_EQ(PrefStore::KindOf("k"), PrefStore::Kind::Int);
    EXPECT_EQ(PrefStore::GetInt("k"), 7);
    // One kind per key: the other getters see nothing, and another kind replaces it.
    EXPECT_EQ(PrefStore::GetFloat("k"), 0.0f);
    EXPECT_EQ(PrefStore::GetString("k"), "");
    PrefStore::SetString("k", "seven");
    EXPECT_EQ(PrefStore::KindOf("k"), PrefStore::Kind::String);
    EXPECT_EQ(PrefStore::GetInt("k"), 0);
    EXPECT_EQ(PrefStore::GetString("k"), "seven");
    PrefStore::SetFloat("k", 7.5f);
    EXPECT_EQ(PrefStore::GetFloat("k"), 7.5f);
    EXPECT_EQ(PrefStore::GetString("k"), "");
    // Three kinds were written under one name, and they left one entry, not three.
    EXPECT_EQ(PrefStore::Count(), 1u);

    EXPECT_TRUE(PrefStore::HasKey("k"));
    PrefStore::DeleteKey("k");
    EXPECT_FALSE(PrefStore::HasKey("k"));
    PrefStore::DeleteKey("k");  // deleting a missing key is harmless
    EXPECT_EQ(PrefStore::Count(), 0u);
}

TEST_F(PrefStoreTest, DiscardGoesBackToTheLastCommit) {
    PrefStore::SetInt("kept", 1);
    PrefStore::SetString("changed", "old");
    PrefStore::SetInt("deleted", 3);
    PrefStore::CommitFrame();
    // Even with no file open, a commit empties the pending list and makes the current values the
    // ones a discard returns to.
    EXPECT_EQ(PrefStore::PendingCount(), 0u);

    PrefStore::SetString("changed", "new");
    PrefStore::SetInt("changed", 9);  // two writes in a frame: undo keeps the committed value
    PrefStore::DeleteKey("deleted");
    PrefStore::SetInt("added", 4);
    // Pending changes are counted by key, not by write: "changed" was written twice but counts
    // once, with "deleted" and "added" making three.
    EXPECT_EQ(PrefStore::PendingCount(), 3u);
    PrefStore::DiscardUncommitted();

    EXPECT_EQ(PrefStore::GetInt("kept"), 1);
    // The discard restores the kind along with the value: the key was an int a moment ago and is a
    // string again.
    EXPECT_EQ(PrefStore::GetString("changed"), "old");
    EXPECT_EQ(PrefStore::GetInt("deleted"), 3);
    EXPECT_FALSE(PrefStore::HasKey("added"));
}

TEST_F(PrefStoreTest, EntriesWithPrefixAreSortedAndOnlyMatch) {
    PrefStore::SetInt("Project_xgold", 1);  // an int where arrays would be: still listed
    PrefStore::SetFloat("Project_xgoldFloatArray0", 2.5f);
    PrefStore::SetInt("Project_xgoldFloatArray", 1);
    PrefStore::SetString("Project_xgolden", "g");
    PrefStore::SetInt("Project_xgol", 9);
    PrefStore::SetInt("Project_ygold", 9);

    // Four of the six keys match: "Project_xgol" is shorter than the prefix and "Project_ygold"
    // differs from it. The order is by character code, so the capital F of "FloatArray" comes
    // before the small e of "xgolden".
    const auto entries = PrefStore::EntriesWithPrefix("Project_xgold");
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].name, "Project_xgold");
    EXPECT_EQ(entries[0].kind, PrefStore::Kind::Int);
    EXPECT_EQ(entries[0].intValue, 1);
    EXPECT_EQ(entries[1].name, "Project_xgoldFloatArray");
    EXPECT_EQ(entries[2].name, "Project_xgoldFloatArray0");
    EXPECT_EQ(entries[2].kind, PrefStore::Kind::Float);
    EXPECT_EQ(entries[2].floatValue, 2.5f);
    EXPECT_EQ(entries[3].name, "Project_xgolden");
    EXPECT_EQ(entries[3].kind, PrefStore::Kind::String);
    EXPECT_EQ(entries[3].stringValue, "g");
    // An empty prefix matches every key.
    EXPECT_EQ(PrefStore::EntriesWithPrefix("").size(), 6u);
    EXPECT_TRUE(PrefStore::EntriesWithPrefix("Project_z").empty());
}

TEST_F(PrefStoreTest, ReopenKeepsEveryKindAndDeletion) {
    // Quotes, SQL and an embedded NUL must come back as they went in.
    const char raw[] = "金币 'quoted'; DROP TABLE prefs; --\0tail";
    // The explicit length keeps the text after the embedded NUL and drops only the closing
    // terminator. Built from the pointer alone, the string would end at the NUL.
    const std::string awkward(raw, sizeof raw - 1);
    OpenOk();
    // The smallest int is written as a subtraction because 2147483648 does not fit in an int
    // before the minus is applied.
    PrefStore::SetInt("int", -2147483647 - 1);
    PrefStore::SetInt("intMax", 2147483647);
    PrefStore::SetFloat("float", 3.25f);
    PrefStore::SetString("text", awkward);
    PrefStore::SetString("empty", "");
    PrefStore::SetInt("goesAway", 5);
    PrefStore::SetInt("kindChange", 5);
    // Committed first, so that the deletion and the change of kind below act on rows already in
    // the file.
    PrefStore::CommitFrame();
    PrefStore::DeleteKey("goesAway");
    PrefStore::SetString("kindChange", "now text");
    // There is no CommitFrame after the last two changes, yet they are expected after reopening:
    // Close writes what is pending.
    PrefStore::Close();
    EXPECT_EQ(PrefStore::Count(), 0u);  // closed: memory is empty again

    OpenOk();
    EXPECT_EQ(PrefStore::GetInt("int"), -2147483647 - 1);
    EXPECT_EQ(PrefStore::GetInt("intMax"), 2147483647);
    EXPECT_EQ(PrefStore::GetFloat("float"), 3.25f);
    EXPECT_EQ(PrefStore::GetString("text"), awkward);
    // HasKey is needed here, since GetString returns an empty string for a missing key too.
    EXPECT_TRUE(PrefStore::HasKey("empty"));
    EXPECT_EQ(PrefStore::KindOf("empty"), PrefStore::Kind::String);
    EXPECT_FALSE(PrefStore::HasKey("goesAway"));
    EXPECT_EQ(PrefStore::KindOf("kindChange"), PrefStore::Kind::String);
    EXPECT_EQ(PrefStore::GetString("kindChange"), "now text");
    // Seven keys were set and "goesAway" was deleted.
    EXPECT_EQ(PrefStore::Count(), 6u);
}

TEST_F(PrefStoreTest, FloatsReadBackBitForBit) {
    // Values that a conversion through text or double could change: signed zeros, denormals, the
    // limits, infinities and NaNs with payload bits. 16777217 has no exact float and is already
    // rounded to 16777216 here, which is the value that must come back.
    const float tricky[] = {0.1f,
                            -0.0f,
                            0.0f,
                            1e38f,
                            -1e38f,
                            FLT_MAX,
                            FLT_MIN,
                            std::numeric_limits<float>::denorm_min(),
                            -std::numeric_limits<float>::denorm_min(),
                            std::bit_cast<float>(0x007fffffu),  // largest denormal
                            1e-40f,
                            16777217.0f,
                            1.0f / 3.0f,
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            std::bit_cast<float>(0x7fc12345u),  // quiet NaN with a payload
                            std::bit_cast<float>(0xffa00001u)};
    OpenOk();
    for (size_t i = 0; i < std::size(tricky); ++i) PrefStore::SetFloat("f" + std::to_string(i), tricky[i]);
    ASSERT_TRUE(PrefStore::CommitFrame());
    PrefStore::Close();
    OpenOk();
    for (size_t i = 0; i < std::size(tricky); ++i) {
        const float back = PrefStore::GetFloat("f" + std::to_string(i));
        // Bits are compared because == would fail for equal NaNs and would let -0.0 pass for 0.0.
        EXPECT_EQ(std::bit_cast<uint32_t>(back), std::bit_cast<uint32_t>(tricky[i])) << "value " << i;
    }
}

TEST_F(PrefStoreTest, NothingReachesTheDiskBeforeTheFrameCommits) {
    OpenOk();
    ASSERT_TRUE(PrefStore::CommitFrame());
    // Zero, not -1, so the table exists before the first entry is written.
    EXPECT_EQ(RowsOnDisk(File()), 0);
    for (int i = 0; i < 20; ++i) PrefStore::SetInt("k" + std::to_string(i), i);
    EXPECT_EQ(PrefStore::GetInt("k19"), 19);  // memory has it at once
    EXPECT_EQ(RowsOnDisk(File()), 0);
    ASSERT_TRUE(PrefStore::CommitFrame());
    EXPECT_EQ(RowsOnDisk(File()), 20);
    PrefStore::DeleteKey("k0");
    // "k1" already holds 1 from the loop, so only the deletion of "k0" is pending.
    PrefStore::SetInt("k1", 1);  // same value: nothing to write
    EXPECT_EQ(PrefStore::PendingCount(), 1u);
    EXPECT_EQ(RowsOnDisk(File()), 20);
    ASSERT_TRUE(PrefStore::CommitFrame());
    // The 20 rows lose "k0" and nothing else.
    EXPECT_EQ(RowsOnDisk(File()), 19);
}

TEST_F(PrefStoreTest, DiscardAfterOpenGoesBackToTheFile) {
    OpenOk();
    PrefStore::SetInt("a", 1);
    PrefStore::CommitFrame();
    PrefStore::SetInt("a", 2);
    PrefStore::SetInt("b", 2);
    PrefStore::DiscardUncommitted();  // as the driver's crash does
    // Had the discard left anything pending, this commit would write it and the values read after
    // reopening would be wrong.
    PrefStore::CommitFrame();
    PrefStore::Close();
    OpenOk();
    EXPECT_EQ(PrefStore::GetInt("a"), 1);
    EXPECT_FALSE(PrefStore::HasKey("b"));
}

// Every frame writes the frame number into many keys of every kind, deletes or restores one key
// and records "lastFrame"; a torn frame would show keys disagreeing with "lastFrame".
namespace {
constexpr int kKeysPerFrame = 60;

// Body of the forked child. It leaves through _exit so that the exit handlers and output buffers
// inherited from the test process do not run twice; code 3 means the open failed and 4 that a
// commit was refused.
[[noreturn]] void WriteFramesForever(const std::string& folder, int writeFd) {
    if (!PrefStore::Open(folder).ok) ::_exit(3);
    // Carries on from the number in the file, or from 0 in a new one, so frame numbers keep
    // growing from one round to the next.
    int frame = PrefStore::GetInt("lastFrame");
    bool told = false;
    for (;;) {
        ++frame;
        for (int i = 0; i < kKeysPerFrame; ++i) {
            const std::string n = std::to_string(i);
            PrefStore::SetInt("i" + n, frame);
            PrefStore::SetFloat("f" + n, static_cast<float>(frame) + 0.5f);
            PrefStore::SetString("s" + n, "frame " + std::to_string(frame));
        }
        // "odd" comes and goes with the frame's parity, so each commit after the first mixes a
        // deletion or an insertion with the updates.
        if (frame % 2) {
            PrefStore::SetInt("odd", frame);
        } else {
            PrefStore::DeleteKey("odd");
        }
        PrefStore::SetInt("lastFrame", frame);
        if (!PrefStore::CommitFrame()) ::_exit(4);
        if (!told) {
            // One byte, sent once after the first successful commit, tells the parent that the
            // file now holds at least one whole frame.
            const char c = 1;
            (void)!::write(writeFd, &c, 1);
            told = true;
        }
    }
}

// Takes "lastFrame" as the truth and requires the other keys to agree with it. A single key from
// an earlier or later frame means that a commit was split.
void ExpectWholeFrame() {
    const int last = PrefStore::GetInt("lastFrame");
    ASSERT_GT(last, 0);
    for (int i = 0; i < kKeysPerFrame; ++i) {
        const std::string n = std::to_string(i);
        ASSERT_EQ(PrefStore::GetInt("i" + n), last) << "key i" << n;
        ASSERT_EQ(PrefStore::GetFloat("f" + n), static_cast<float>(last) + 0.5f) << "key f" << n;
        ASSERT_EQ(PrefStore::GetString("s" + n), "frame " + std::to_string(last)) << "key s" << n;
    }
    ASSERT_EQ(PrefStore::HasKey("odd"), last % 2 == 1);
    if (last % 2) {
        ASSERT_EQ(PrefStore::GetInt("odd"), last);
    }
    // 3 kinds times 60 keys plus "lastFrame" is 181, and 182 on an odd frame, which also has
    // "odd".
    ASSERT_EQ(PrefStore::Count(), 3u * kKeysPerFrame + 1 + (last % 2));
}
}  // namespace

TEST_F(PrefStoreTest, KilledWriterLeavesOnlyWholeFrames) {
    // Seeded afresh on each run, so that over many runs the kill lands at different points of a
    // frame.
    std::mt19937 rng(std::random_device{}());
    int previous = 0;
    // All rounds share one folder, so each writer also has to start from what a killed one left
    // behind.
    for (int round = 0; round < 6; ++round) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        // The store is closed at this point, in SetUp or at the end of the previous round. An
        // SQLite connection must not be carried across a fork.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            // Never returns, so the child does not fall through into the parent's checks.
            WriteFramesForever(dir.string(), fds[1]);
        }
        ::close(fds[1]);
        char c = 0;
        // The parent has closed its own write end, so if the child dies before its first commit,
        // this read returns 0 instead of waiting forever.
        ASSERT_EQ(::read(fds[0], &c, 1), 1) << "the writer never committed a frame";
        ::close(fds[0]);
        // Up to 150 ms, in which the writer goes through frames without a pause.
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 150000)(rng)));
        // SIGKILL cannot be caught, so the writer gets no chance to finish a commit or close its
        // file.
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        // Waits until the child is really gone, and its file locks with it, before the parent
        // opens the same file.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with " << status;

        OpenOk();
        ExpectWholeFrame();
        const int last = PrefStore::GetInt("lastFrame");
        // Strictly greater, because the writer started from the previous number and reported a
        // commit of at least one frame beyond it.
        EXPECT_GT(last, previous) << "a committed frame was lost";
        previous = last;
        PrefStore::Close();
    }
}

// Damaged saves: the store refuses them, leaves their bytes alone, and can move them aside.
TEST_F(PrefStoreTest, DamagedSavesAreRefusedAndNeverOverwritten) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& file)> make;
    };
    // Opening creates the file if needed, so the result is a real SQLite file made without the
    // store.
    const auto makeDb = [](const fs::path& file, const char* sql) {
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
        sqlite3_close(db);
    };
    const Case cases[] = {
        {"text, not a database",
         [](const fs::path& f) {
             WriteBytes(f, "this is not a database, it is a note\n" + std::string(5000, 'x'));
         }},
        {"another program's database",
         [&](const fs::path& f) {
             makeDb(f, "CREATE TABLE scores(a, b); INSERT INTO scores VALUES(1, 2);");
         }},
        {"our mark but no entry table",
         [&](const fs::path& f) { makeDb(f, "PRAGMA application_id=1414680663; CREATE TABLE other(x);"); }},
        {"an entry of no known kind",
         [&](const fs::path& f) {
             makeDb(
                 f,
                 "PRAGMA application_id=1414680663;"
                 "CREATE TABLE prefs(name TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL)"
                 " WITHOUT ROWID; INSERT INTO prefs VALUES('a', 9, 1);");
         }},
        {"damaged pages",
         [&](const fs::path& f) {
             makeDb(
                 f,
                 "PRAGMA application_id=1414680663;"
                 "CREATE TABLE prefs(name TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL)"
                 " WITHOUT ROWID;");
             // One transaction for the 2000 rows makes them quick to insert, and there are enough
             // of them to fill many pages.
             std::string sql = "BEGIN;";
             for (int i = 0; i < 2000; ++i)
                 sql += "INSERT INTO prefs VALUES('key" + std::to_string(i) + "', 3, 'some text value');";
             makeDb(f, (sql + "COMMIT;").c_str());
             std::string bytes = ReadBytes(f);
             // Starts after the first 4096 bytes, SQLite's usual page size, so the header and the
             // table definition stay readable and the damage is met only in later pages. In each
             // of those, 64 bytes are overwritten from offset 8.
             for (size_t i = 4096 + 8; i < bytes.size(); i += 4096)
                 bytes.replace(i, 64, std::string(64, '\x7f'));
             WriteBytes(f, bytes);
         }},
    };
    // The clock is fixed because the name of the moved file is built from the local time: 5:03:07
    // becomes 050307.
    engine::DeviceClock::Fix(engine::DeviceClock::FromLocal({2026, 12, 23, 5, 3, 7}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directories(dir);
        c.make(File());
        // Taken before the store touches the file, as the reference for the checks that it was
        // left alone.
        const std::string before = ReadBytes(File());

        const auto opened = PrefStore::Open(dir.string());
        EXPECT_FALSE(opened.ok);
        EXPECT_NE(opened.error.find("cannot be read"), std::string::npos) << opened.error;
        EXPECT_NE(opened.error.find(File().string()), std::string::npos) << opened.error;
        EXPECT_FALSE(PrefStore::IsOpen());
        EXPECT_EQ(ReadBytes(File()), before);
        // Refused twice: still nothing written.
        EXPECT_FALSE(PrefStore::Open(dir.string()).ok);
        EXPECT_EQ(ReadBytes(File()), before);

        const auto fresh = PrefStore::MoveAsideAndStartFresh(dir.string());
        ASSERT_TRUE(fresh.ok) << fresh.error;
        EXPECT_EQ(fresh.movedTo, (dir / "prefs.damaged-20261223-050307.sqlite3").string());
        // The damaged save is kept whole under its new name, not repaired or cut.
        EXPECT_EQ(ReadBytes(fresh.movedTo), before);
        EXPECT_TRUE(PrefStore::IsOpen());
        EXPECT_EQ(PrefStore::Count(), 0u);
        // The new store must be usable too: the value goes through Close and a second Open, so it
        // is read from the file.
        PrefStore::SetInt("afterwards", 1);
        PrefStore::Close();
        OpenOk();
        EXPECT_EQ(PrefStore::GetInt("afterwards"), 1);
        PrefStore::Close();
    }
    engine::DeviceClock::Unfix();
}

TEST_F(PrefStoreTest, MovingAsideTwiceInOneSecondKeepsBothFiles) {
    engine::DeviceClock::Fix(engine::DeviceClock::FromLocal({2026, 1, 2, 3, 4, 5}));
    // The store has not been opened yet, so the folder has to be made by hand before a file can be
    // written in it.
    fs::create_directories(dir);
    WriteBytes(File(), "first damaged save");
    const auto one = PrefStore::MoveAsideAndStartFresh(dir.string());
    // Lets go of the fresh file, which the next line overwrites with a second damaged save.
    PrefStore::Close();
    WriteBytes(File(), "second damaged save");
    const auto two = PrefStore::MoveAsideAndStartFresh(dir.string());
    // Released before the assertions, since a failed ASSERT leaves the test and later tests would
    // run with a fixed clock.
    engine::DeviceClock::Unfix();
    ASSERT_TRUE(one.ok && two.ok) << one.error << two.error;
    // Both moves fall in the same second, so the time alone would give the same name twice and the
    // second move has to choose another.
    EXPECT_NE(one.movedTo, two.movedTo);
    EXPECT_EQ(ReadBytes(one.movedTo), "first damaged save");
    EXPECT_EQ(ReadBytes(two.movedTo), "second damaged save");
}

TEST_F(PrefStoreTest, MovingAsideTakesTheLogAlong) {
    engine::DeviceClock::Fix(engine::DeviceClock::FromLocal({2026, 1, 2, 3, 4, 5}));
    fs::create_directories(dir);
    WriteBytes(File(), "damaged");
    // SQLite finds a write-ahead log by the name of its database. Left in place, it would lie
    // beside the fresh file.
    WriteBytes(dir / "prefs.sqlite3-wal", "log bytes");
    const auto fresh = PrefStore::MoveAsideAndStartFresh(dir.string());
    engine::DeviceClock::Unfix();
    ASSERT_TRUE(fresh.ok) << fresh.error;
    // The log takes the moved file's full name plus "-wal", so the two still belong together.
    EXPECT_EQ(ReadBytes(fresh.movedTo + "-wal"), "log bytes");
}

TEST_F(PrefStoreTest, AnUnopenableSaveIsRefused) {
    fs::create_directories(File());  // a folder where the file should be
    const auto opened = PrefStore::Open(dir.string());
    EXPECT_FALSE(opened.ok);
    EXPECT_FALSE(opened.error.empty());
    EXPECT_TRUE(fs::is_directory(File()));
}

TEST_F(PrefStoreTest, ARefusedCommitKeepsTheFrameForTheNextOne) {
    OpenOk();
    PrefStore::SetInt("a", 1);
    ASSERT_TRUE(PrefStore::CommitFrame());

    // Another writer holds the file: the commit is refused, nothing is lost, nothing half-written.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
    // Takes the write lock without changing anything. The store can still read, but its commit
    // cannot write.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    std::vector<std::string> logged;
    // The sink holds a reference to a local vector, so it is removed as soon as the refused commit
    // has been logged.
    engine::Log::SetSink([&](const std::string&, const std::string& line) { logged.push_back(line); });
    PrefStore::SetInt("a", 2);
    PrefStore::SetInt("b", 2);
    EXPECT_FALSE(PrefStore::CommitFrame());
    engine::Log::SetSink(nullptr);
    EXPECT_EQ(logged.size(), 1u);
    // Both keys stay pending and keep their new values in memory, ready for the next commit.
    EXPECT_EQ(PrefStore::PendingCount(), 2u);
    EXPECT_EQ(PrefStore::GetInt("a"), 2);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // The file still has only "a" from the first commit.
    EXPECT_EQ(RowsOnDisk(File()), 1);

    PrefStore::SetInt("c", 3);
    // This commit carries the refused changes together with "c", which gives three rows.
    ASSERT_TRUE(PrefStore::CommitFrame());
    EXPECT_EQ(RowsOnDisk(File()), 3);
    PrefStore::DiscardUncommitted();  // nothing pending any more: changes nothing
    PrefStore::Close();
    OpenOk();
    EXPECT_EQ(PrefStore::GetInt("a"), 2);
    EXPECT_EQ(PrefStore::GetInt("b"), 2);
    EXPECT_EQ(PrefStore::GetInt("c"), 3);
}
