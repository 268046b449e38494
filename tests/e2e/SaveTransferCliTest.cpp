// --export-save and --import-save through the real binary: a played save goes out as a file,
// every damaged copy of it is refused with its reason and leaves the save as it was, and the
// untouched file brings back every entry, into a new folder and over the save itself (which is
// kept as a backup first).
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/SaveTransfer.h"

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {
// A status of -1 means the process did not exit by itself, which no expected status in these tests
// equals.
struct GameRun {
    int status = -1;
    std::string out, err;
};

// Binary mode keeps the bytes as written, since exports are compared byte for byte. A file that
// cannot be opened reads as an empty string.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The temporary stream is closed at the end of the statement, so the text is on disk before a
// following game run reads it.
void WriteAll(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// Runs the binary to its end on one save folder. The two capture files lie beside that folder, not
// in it, so they stay out of the listings of saved files made below. The arguments go to the shell
// as they are, so callers quote their own paths.
GameRun Game(const fs::path& saveDir, const std::string& args) {
    const fs::path out = saveDir.string() + ".out", err = saveDir.string() + ".err";
    const std::string cmd = std::string("SDL_AUDIODRIVER=dummy '") + TYCOON_BINARY + "' --headless --save-dir '" +
                            saveDir.string() + "' " + args + " >'" + out.string() + "' 2>'" + err.string() + "' </dev/null";
    const int raw = std::system(cmd.c_str());
    // The value from std::system is a wait status, not an exit code, and has to be unpacked first.
    // Both captures are read here, before they are removed.
    GameRun r{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadAll(out), ReadAll(err)};
    fs::remove(out);
    fs::remove(err);
    return r;
}

class SaveTransferCli : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's
        // folders; what an earlier process with the same id left is cleared first.
        root_ = fs::temp_directory_path() / ("tycoon_transfer_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
        // A save with a company bought and some time played.
        WriteAll(root_ / "play.script", "setpref cutscenesIndex int 4\nsetpref guide int 25\nwait 2\ntap //profitItemLock(Clone)/btn\nwait 3\nquit\n");
        const GameRun played = Game(root_ / "a", "--clock '2026-12-23 10:00:00' --seed 7 --script '" +
                                                 (root_ / "play.script").string() + "'");
        // A fatal failure here keeps the test body from running, so no test works on a save that
        // was not made.
        ASSERT_EQ(played.status, 0) << played.err;
    }
    void TearDown() override { fs::remove_all(root_); }

    // The status check is EXPECT because ASSERT cannot be used in a function that returns a value.
    // After a failed export the caller still gets whatever the file holds, or an empty string.
    std::string Export(const std::string& folder, const std::string& name) {
        const GameRun r = Game(root_ / folder, "--export-save '" + (root_ / name).string() + "'");
        EXPECT_EQ(r.status, 0) << r.err;
        return ReadAll(root_ / name);
    }
    // The status is left to the caller, as some tests want the import refused and others want it
    // to succeed.
    GameRun Import(const std::string& folder, const std::string& name) {
        return Game(root_ / folder, "--import-save '" + (root_ / name).string() + "'");
    }

    fs::path root_;
};

// The exported file with its entries edited and its checksum made right, so only the edit is wrong.
std::string Edited(const std::string& file, const std::function<void(json&)>& edit) {
    json j = json::parse(file);
    edit(j["entries"]);
    // The sum is taken over the compact dump of the entries alone, and after the edit. The
    // indentation chosen for the whole file therefore has no part in it.
    j["checksum"] = SaveTransfer::Checksum(j["entries"].dump());
    return j.dump(2);
}

// Gives a reference into the document, so assigning to it changes the file being built. An unknown
// name throws, which fails the test instead of leaving the copy undamaged.
json& Named(json& entries, const std::string& name) {
    for (auto& e : entries)
        if (e["name"] == name) return e;
    throw std::out_of_range(name);
}
}  // namespace

TEST_F(SaveTransferCli, DamagedFilesAreRefusedWithTheirReasonAndTheSaveStaysAsItWas) {
    const std::string exported = Export("a", "a.json");
    // Proves that the scripted tap bought the company, and that the entry edited below is there.
    ASSERT_NE(exported.find("{\"int\":1,\"name\":\"Project_xprofitItemLv_0\"}"), std::string::npos) << exported;
    json future = json::parse(exported);
    // The version lies outside the checksummed entries, so the sum stays right and only the
    // version can be the reason for refusal.
    future["version"] = SaveTransfer::formatVersion + 1;
    std::string wrongSum = exported;
    // The prefix is 8 characters long, so this is the first digit of the sum. A 0 becomes 1 and
    // anything else becomes 0, so the digit always changes.
    char& digit = wrongSum[wrongSum.find("fnv1a64:") + 8];
    digit = digit == '0' ? '1' : '0';
    const struct {
        const char* what;
        std::string text;
        const char* reason;
    } damaged[] = {
        {"truncated", exported.substr(0, exported.size() * 2 / 3), "not readable JSON"},
        {"wrong checksum", wrongSum, "checksum does not match"},
        {"a key of the wrong type", Edited(exported, [](json& e) {
             Named(e, "Project_xprofitItemLv_0") = {{"name", "Project_xprofitItemLv_0"}, {"text", "1"}};
         }), "\"Project_xprofitItemLv_0\" should be an int (as the save holds it), the file has a text"},
        {"a huge array length", Edited(exported, [](json& e) { Named(e, "Project_xgoldFloatArray")["int"] = 2147483647; }),
         "\"Project_xgoldFloatArray\" is an array length out of range"},
        {"a future version", future.dump(1), "written by a newer game"},
    };
    for (const auto& d : damaged) {
        WriteAll(root_ / "damaged.json", d.text);
        const GameRun r = Import("a", "damaged.json");
        EXPECT_EQ(r.status, 1) << d.what;
        EXPECT_NE(r.err.find(d.reason), std::string::npos) << d.what << ": " << r.err;
        EXPECT_NE(r.err.find("the save was not changed"), std::string::npos) << d.what << ": " << r.err;
        // Exporting again after each refusal ties a changed save to the damaged copy that caused
        // it.
        EXPECT_EQ(Export("a", "again.json"), exported) << d.what << " changed the save";
    }
    for (const auto& e : fs::directory_iterator(root_ / "a"))
        EXPECT_EQ(e.path().filename().string().rfind("prefs.backup-", 0), std::string::npos)
            << "a refused file left a backup: " << e.path();
}

TEST_F(SaveTransferCli, TheUntouchedFileBringsBackEveryEntryAndKeepsTheReplacedSave) {
    const std::string exported = Export("a", "a.json");
    // Into a folder with no save yet: the same entries come out again.
    const GameRun fresh = Import("b", "a.json");
    ASSERT_EQ(fresh.status, 0) << fresh.err;
    EXPECT_EQ(Export("b", "b.json"), exported);

    // Over a save that moved on: the save before is kept as an importable backup.
    WriteAll(root_ / "more.script", "wait 2\ntap //profitItem(Clone)[0]/upLvBtn\nwait 2\nquit\n");
    ASSERT_EQ(Game(root_ / "a", "--script '" + (root_ / "more.script").string() + "'").status, 0);
    const std::string movedOn = Export("a", "moved.json");
    // Without a difference here, getting the first export back would not show that the import
    // replaced anything.
    ASSERT_NE(movedOn, exported);
    const GameRun over = Import("a", "a.json");
    ASSERT_EQ(over.status, 0) << over.err;
    EXPECT_EQ(Export("a", "back.json"), exported);
    int backups = 0;
    for (const auto& e : fs::directory_iterator(root_ / "a")) {
        if (e.path().filename().string().rfind("prefs.backup-", 0) != 0) continue;
        ++backups;
        // The backup has the same bytes as an export made just before the import, which is what
        // makes it importable.
        EXPECT_EQ(ReadAll(e.path()), movedOn) << "the backup is not the replaced save";
        EXPECT_NE(over.out.find(e.path().string()), std::string::npos) << "the message does not say where: " << over.out;
    }
    EXPECT_EQ(backups, 1);
    // And the game plays on the imported save.
    WriteAll(root_ / "read.script", "wait 1\npref profitItemLv_0\nquit\n");
    const GameRun read = Game(root_ / "a", "--script '" + (root_ / "read.script").string() + "'");
    EXPECT_EQ(read.status, 0) << read.err;
    EXPECT_NE(read.out.find("\"Project_xprofitItemLv_0\":1"), std::string::npos) << read.out;
}

// The folder has had no game played in it. A refused export must not leave a file behind, and a
// failed import must name the file it could not find.
TEST_F(SaveTransferCli, NothingToExportAndNoFileToImportAreSaid) {
    const GameRun none = Game(root_ / "empty", "--export-save '" + (root_ / "x.json").string() + "'");
    EXPECT_EQ(none.status, 1);
    EXPECT_NE(none.err.find("no saved game"), std::string::npos) << none.err;
    EXPECT_FALSE(fs::exists(root_ / "x.json"));
    const GameRun missing = Import("a", "no-such.json");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("no-such.json"), std::string::npos) << missing.err;
}
