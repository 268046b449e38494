// The real binary against a save folder in trouble: a second copy, a busy or empty save, a
// stop signal in the middle of a script, and start-up arguments it must refuse.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The status is the exit code, or -1 when the process was ended by a signal instead of exiting.
struct Outcome {
    int status = -1;
    std::string err;
};

// A file that cannot be opened gives an empty string, so a message that was never written shows up
// as a failed search and not as an exception.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class SaveFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep tests that run side by side out of each other's
        // saves; a folder left by an earlier process with the same id is cleared first.
        dir = fs::temp_directory_path() / ("tycoon_savefolder_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "save");
    }
    void TearDown() override { fs::remove_all(dir); }

    // Starts the game on `script`; returns its pid. Standard error goes to dir/err.
    pid_t Start(const std::string& script, std::vector<std::string> extra = {}) {
        std::ofstream(dir / "script") << script;
        // The child turns into the game while the parent returns at once. The pid has to go to
        // Wait, which reaps the process and only then reads what it wrote.
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::setenv("SDL_AUDIODRIVER", "dummy", 1);
            std::vector<std::string> args = {TYCOON_BINARY, "--headless", "--save-dir", (dir / "save").string()};
            // A default is left out when the test passes the same option itself, so the game gets
            // each of these options once.
            const auto given = [&](const char* option) {
                return std::find(extra.begin(), extra.end(), option) != extra.end();
            };
            if (!given("--script")) args.insert(args.end(), {"--script", (dir / "script").string()});
            // A fixed start time keeps the runs independent of the machine's date.
            if (!given("--clock")) args.insert(args.end(), {"--clock", "2026-12-23 10:00:00"});
            args.insert(args.end(), extra.begin(), extra.end());
            std::vector<char*> argv;
            // These pointers lead into the strings of args, so args must not change from here on;
            // the null after them ends the list for execv.
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            // Mode "w" empties dir/err, so it holds the errors of the latest Start only. Two games
            // started this way at once would write over each other's text.
            freopen((dir / "err").c_str(), "w", stderr);
            freopen("/dev/null", "w", stdout);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        return pid;
    }
    Outcome Wait(pid_t pid) {
        int raw = 0;
        ::waitpid(pid, &raw, 0);
        // A game killed outright gives -1, so a status of 128 plus the signal number can only come
        // from a game that caught the signal and exited by itself.
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadAll(dir / "err")};
    }
    Outcome RunScript(const std::string& script, std::vector<std::string> extra = {}) {
        return Wait(Start(script, std::move(extra)));
    }
    int DamagedFiles() {
        int n = 0;
        // Finding the prefix at position 0 counts just the names that begin with it, whatever
        // follows the dash.
        for (const auto& e : fs::directory_iterator(dir / "save"))
            if (e.path().filename().string().rfind("prefs.damaged-", 0) == 0) ++n;
        return n;
    }
    // Waits until the running game has written its save (it has started).
    void WaitForSave() {
        for (int i = 0; i < 200 && !fs::exists(dir / "save" / "prefs.sqlite3"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    // Waits (up to a minute: sanitizer builds on a busy machine start slowly) until the running
    // game has committed the int entry `name`.
    void WaitForEntry(const std::string& name) {
        // 2400 rounds of 25 ms make the minute. Running out of rounds is not reported here, so the
        // caller's later checks have to notice it.
        for (int i = 0; i < 2400; ++i) {
            sqlite3* db = nullptr;
            bool found = false;
            // Opening read-only never creates the file, so a poll that comes before the game has
            // made its save simply fails and is tried again.
            if (sqlite3_open_v2((dir / "save" / "prefs.sqlite3").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) ==
                SQLITE_OK) {
                sqlite3_stmt* st = nullptr;
                // Entries are stored under the prefix Project_x: the name probe is looked up as
                // Project_xprobe.
                const std::string sql = "SELECT value FROM prefs WHERE name = 'Project_x" + name + "'";
                if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK)
                    found = sqlite3_step(st) == SQLITE_ROW;
                sqlite3_finalize(st);
            }
            // SQLite usually hands out a connection even when opening fails, so it is closed on
            // both paths.
            sqlite3_close(db);
            if (found) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
    }
    fs::path dir;
};

}  // namespace

// A stop signal ends a long scripted run between two frames, and the game saves on its way out;
// a second copy is refused the whole time, whatever is deleted from the folder.
TEST_F(SaveFolderTest, ASignalStopsAScriptedRunAndASecondCopyIsRefused) {
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        fs::remove_all(dir / "save");
        fs::create_directories(dir / "save");
        // The long waits after setpref keep the script running, so it is the signal that ends the
        // game and not the end of the script.
        const pid_t first = Start("wait 1\nsetpref probe int 42\nwait 86400\nwait 86400\n");
        // Once the entry is committed, the first copy surely has the save in use; starting the
        // second one earlier would leave open which of them is refused.
        WaitForEntry("probe");
        // The refusal must not depend on the lock file still being in the folder, so it is deleted
        // while the first copy runs.
        for (const auto& e : fs::directory_iterator(dir / "save"))
            if (e.path().extension() == ".lock") fs::remove(e.path());
        std::ofstream(dir / "script2") << "quit\n";
        // This copy is started by hand because Start would overwrite dir/script and dir/err, which
        // belong to the first copy.
        const pid_t second = ::fork();
        if (second == 0) {
            freopen((dir / "err2").c_str(), "w", stderr);
            ::execl(TYCOON_BINARY, TYCOON_BINARY, "--headless", "--save-dir", (dir / "save").c_str(), "--script",
                    (dir / "script2").c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        int raw = 0;
        ::waitpid(second, &raw, 0);
        EXPECT_EQ(WEXITSTATUS(raw), 1);
        EXPECT_NE(ReadAll(dir / "err2").find("another copy of the game is already using the save"), std::string::npos)
            << ReadAll(dir / "err2");

        ::kill(first, signal);
        const Outcome r = Wait(first);
        // SIGTERM is 15 and SIGINT is 2, so the expected codes are 143 and 130.
        EXPECT_EQ(r.status, 128 + signal) << r.err;
        EXPECT_NE(r.err.find("the game was saved"), std::string::npos) << r.err;
        sqlite3* db = nullptr;
        sqlite3_open_v2((dir / "save" / "prefs.sqlite3").c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* st = nullptr;
        // The probe was on disk before the signal; finding 42 here shows that the save is still
        // readable after the stop and has kept it.
        sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE name = 'Project_xprobe'", -1, &st, nullptr);
        EXPECT_EQ(sqlite3_step(st), SQLITE_ROW);
        EXPECT_EQ(sqlite3_column_int(st, 0), 42);
        sqlite3_finalize(st);
        sqlite3_close(db);
    }
}

TEST_F(SaveFolderTest, ABusySaveStopsTheGameAndStaysWhereItIs) {
    // This run creates the save and its prefs table, which the DELETE below needs.
    ASSERT_EQ(RunScript("wait 1\nquit\n").status, 0);
    const fs::path file = dir / "save" / "prefs.sqlite3";
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // The transaction stays open, so the lock is held all the while the game tries to start. WHERE
    // 0 matches no row, so nothing is deleted.
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; DELETE FROM prefs WHERE 0;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    const Outcome r = RunScript("quit\n");
    // The lock has to go before the last run of this test, which expects to open the same save
    // normally.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("another program is using the file"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("intact"), std::string::npos) << r.err;
    // A busy save is not a damaged one: no new game may be announced and no file set aside.
    EXPECT_EQ(r.err.find("new game"), std::string::npos) << r.err;
    EXPECT_EQ(DamagedFiles(), 0);
    EXPECT_EQ(RunScript("quit\n").status, 0);
}

TEST_F(SaveFolderTest, AnEmptySaveIsKeptAsideAndThePlayerTold) {
    // Opening and closing the stream leaves a file of zero bytes. SQLite takes such a file for a
    // valid new database, so opening it raises no error that would tell the game the save was
    // lost.
    std::ofstream(dir / "save" / "prefs.sqlite3").close();
    const Outcome r = RunScript("quit\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("the file is empty"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("a new game was started"), std::string::npos) << r.err;
    EXPECT_EQ(DamagedFiles(), 1);
}

// Refused arguments end with status 2, apart from the 1 of a save that cannot be used.
TEST_F(SaveFolderTest, ImpossibleStartArgumentsAreRefused) {
    // The args take the place of Start's defaults, and says is a part of the expected error text.
    struct Case {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"--clock", "2026-02-31 10:00:00"}, "--clock: no such date"},
        {{"--clock", "0-01-01 10:00:00"}, "--clock: no such date"},
        {{"--clock", "-5-01-01 10:00:00"}, "--clock: no such date"},
        {{"--clock", "10000-01-01 10:00:00"}, "--clock: no such date"},
        {{"--clock", "2026-01-01 24:00:00"}, "--clock: no such date"},
        {{"--script", "/tmp"}, "is a folder"},
    };
    for (const Case& c : cases) {
        const Outcome r = RunScript("quit\n", c.args);
        EXPECT_EQ(r.status, 2) << c.args[1];
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args[1] << ": " << r.err;
    }
    // The counterpart to the refusals: 2024 is a leap year, so 29 February exists, and 23:59:59 is
    // the last second of a day.
    EXPECT_EQ(RunScript("quit\n", {"--clock", "2024-02-29 23:59:59"}).status, 0);
}
