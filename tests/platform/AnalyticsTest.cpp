/*
 * Checks the analytics log, which keeps calls as JSON events in memory and, while a folder is
 * open, also as lines in a file. Tests make calls, then compare what TakeEvents hands over with
 * the lines read back from disk. The log is static, so the fixture closes it and drains the list
 * around each test. The device clock is fixed, which makes timestamps and durations exact.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/time/DeviceClock.h"
#include "platform/Analytics.h"

namespace {

using nlohmann::json;

class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's files.
        // The folder is not created here, so the log has to make it.
        dir_ = std::filesystem::temp_directory_path() / ("tycoon_analytics_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        Analytics::Close();
        Analytics::TakeEvents();
        // 2025-03-04 05:06:07 on the local clock.
        engine::DeviceClock::Fix(engine::DeviceClock::FromLocal({2025, 3, 4, 5, 6, 7}));
    }
    void TearDown() override {
        Analytics::Close();
        Analytics::TakeEvents();
        engine::DeviceClock::Unfix();
        std::filesystem::remove_all(dir_);
    }
    // An incomplete line makes parse throw and fails the test; a missing file gives an empty list.
    // Tests call this while the log is open, so an event must be on disk once its call returns.
    static std::vector<json> ReadLines(const std::filesystem::path& path) {
        std::vector<json> lines;
        std::ifstream in(path);
        std::string line;
        while (std::getline(in, line)) lines.push_back(json::parse(line));
        return lines;
    }
    std::filesystem::path dir_;
};

TEST_F(AnalyticsTest, EveryCallIsOneLineInTheFileAndInMemory) {
    Analytics::Open(dir_.string());
    Analytics::TrackInstall();
    Analytics::Track("CompanyUpLv_Ten", {{"id", 3}});
    Analytics::Track("Guide", {{"step", "jump"}});
    Analytics::Track("NormalFlyBox");
    Analytics::SetUserProperties({{"Gold", "1.500K"}, {"Party", 2}, {"Title", "小老板"}});
    Analytics::AddUserProperty("CostMoney", 50);

    const std::vector<json> expected = {
        {{"type", "install"}, {"name", ""}, {"properties", json::object()}, {"time", "2025-03-04 05:06:07"}},
        {{"type", "track"},
         {"name", "CompanyUpLv_Ten"},
         {"properties", {{"id", 3}}},
         {"time", "2025-03-04 05:06:07"}},
        {{"type", "track"},
         {"name", "Guide"},
         {"properties", {{"step", "jump"}}},
         {"time", "2025-03-04 05:06:07"}},
        {{"type", "track"},
         {"name", "NormalFlyBox"},
         {"properties", json::object()},
         {"time", "2025-03-04 05:06:07"}},
        {{"type", "set"},
         {"name", ""},
         {"properties", {{"Gold", "1.500K"}, {"Party", 2}, {"Title", "小老板"}}},
         {"time", "2025-03-04 05:06:07"}},
        {{"type", "add"},
         {"name", "CostMoney"},
         {"properties", {{"CostMoney", 50}}},
         {"time", "2025-03-04 05:06:07"}},
    };
    EXPECT_EQ(ReadLines(dir_ / "analytics.jsonl"), expected);
    EXPECT_EQ(Analytics::TakeEvents(), expected);
    EXPECT_TRUE(Analytics::TakeEvents().empty()) << "taking clears the list";

    // Reopening appends after what is there.
    Analytics::Close();
    Analytics::Open(dir_.string());
    Analytics::Track("WatchAds");
    const std::vector<json> lines = ReadLines(dir_ / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines.back()["name"], "WatchAds");
}

TEST_F(AnalyticsTest, WithoutAFolderEventsStayInMemory) {
    Analytics::Track("Invest", {{"id", 7}});
    // Opening does not write out events kept from before, and closing does not stop the
    // collecting: three events in memory, one line on disk.
    Analytics::Open(dir_.string());
    Analytics::Track("OneKeyInvest");
    Analytics::Close();
    Analytics::Track("BuildReward");

    const std::vector<json> events = Analytics::TakeEvents();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]["properties"]["id"], 7);
    const std::vector<json> lines = ReadLines(dir_ / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["name"], "OneKeyInvest");
}

TEST_F(AnalyticsTest, TimedEventCarriesSecondsSinceOnItsNextTrackOnly) {
    // Starting the timer is itself recorded as an event. The track of another name in between gets
    // no duration and does not use the timer up.
    Analytics::TimeEvent("Time_StreetPanel");
    engine::DeviceClock::Advance(12.25);
    Analytics::Track("BuildSuccess");
    engine::DeviceClock::Advance(3);
    Analytics::Track("Time_StreetPanel", {{"id", 1}});
    Analytics::Track("Time_StreetPanel");

    const std::vector<json> events = Analytics::TakeEvents();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0]["type"], "timeEvent");
    EXPECT_EQ(events[0]["name"], "Time_StreetPanel");
    EXPECT_FALSE(events[1]["properties"].contains("duration"));
    // 12.25 + 3 = 15.25, all exact in binary, so testing for equality works. The timestamp drops
    // the fraction: 05:06:07 plus 15.25 seconds reads 05:06:22.
    EXPECT_EQ(events[2]["properties"], (json{{"id", 1}, {"duration", 15.25}}));
    EXPECT_EQ(events[2]["time"], "2025-03-04 05:06:22");
    EXPECT_FALSE(events[3]["properties"].contains("duration"));
}

TEST_F(AnalyticsTest, FileKeepsTheNewerHalfPastTheBound) {
    Analytics::Open(dir_.string());
    const std::string filler(1000, 'x');
    const std::filesystem::path current = dir_ / "analytics.jsonl";
    const std::filesystem::path older = dir_ / "analytics.1.jsonl";
    int written = 0;
    while (!std::filesystem::exists(older)) {
        Analytics::Track("Fill", {{"n", written++}, {"filler", filler}});
        ASSERT_LT(written, 2000) << "the file never rotated";
    }
    // The line that crossed the bound went into the older file; the new one starts empty.
    EXPECT_GT(std::filesystem::file_size(older), Analytics::kMaxFileBytes);
    // The file is moved aside after the line that crosses the bound, so it is too long by less
    // than one line, which with 1000 filler bytes stays under 2000.
    EXPECT_LT(std::filesystem::file_size(older), Analytics::kMaxFileBytes + 2000);
    EXPECT_EQ(ReadLines(older).back()["properties"]["n"], written - 1);

    // A second round replaces the older file: never more than two files' worth on disk.
    for (int i = 0; i < 3 * written; ++i) Analytics::Track("Fill", {{"n", written + i}, {"filler", filler}});
    // Numbering goes on from the first round. If written is 10, the first round used 0 to 9 and
    // the second 10 to 39, and 4 * 10 - 1 = 39.
    const int last = 4 * written - 1;
    const std::vector<json> newer = ReadLines(current);
    const std::vector<json> old = ReadLines(older);
    ASSERT_FALSE(newer.empty());
    EXPECT_EQ(newer.back()["properties"]["n"], last);
    // The newer file must start at the number after the older file's last one, so no event is lost
    // at the switch.
    EXPECT_EQ(old.back()["properties"]["n"].get<int>() + 1, newer.front()["properties"]["n"].get<int>());
    EXPECT_LE(std::filesystem::file_size(current) + std::filesystem::file_size(older),
              2 * Analytics::kMaxFileBytes + 2000);
}

TEST_F(AnalyticsTest, ExistingFileCountsTowardsTheBound) {
    std::filesystem::create_directories(dir_);
    // The spaces and the newline end 9 bytes below the bound, so the first event pushes the file
    // over it. The temporary stream closes at the end of this statement, before Open runs.
    std::ofstream(dir_ / "analytics.jsonl") << std::string(Analytics::kMaxFileBytes - 10, ' ') << "\n";
    Analytics::Open(dir_.string());
    Analytics::Track("WatchAds");
    EXPECT_TRUE(std::filesystem::exists(dir_ / "analytics.1.jsonl"));
    Analytics::Track("FirstAds", {{"pos", "DoubleSpeed"}});
    const std::vector<json> lines = ReadLines(dir_ / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["name"], "FirstAds");
}

TEST_F(AnalyticsTest, WriteFailuresAndBadTextNeverReachTheGame) {
    // The save folder is a file: nothing can be written, the events still reach the driver.
    std::ofstream(dir_.string() + ".file") << "not a folder";
    Analytics::Open(dir_.string() + ".file");
    EXPECT_NO_THROW(Analytics::Track("ChangeName"));
    // \xff and \xfe never occur in UTF-8, and \xc3 is a lead byte without its second byte. The
    // JSON library's dump throws on such text by default, so the log must clean it before keeping
    // the event.
    EXPECT_NO_THROW(Analytics::Track(std::string("Bad\xff\xfe", 5), {{"name", std::string("\xc3", 1)}}));
    // This file lies beside dir_, not in it, so TearDown would leave it behind.
    std::filesystem::remove(dir_.string() + ".file");

    const std::vector<json> events = Analytics::TakeEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_NO_THROW(events[1].dump()) << "kept events are valid text";
}

TEST_F(AnalyticsTest, MemoryListDropsTheOldestWhenNobodyTakesIt) {
    for (size_t i = 0; i < Analytics::kMaxKeptEvents + 5; ++i)
        Analytics::Track("Tick", {{"n", static_cast<int>(i)}});
    const std::vector<json> events = Analytics::TakeEvents();
    ASSERT_EQ(events.size(), Analytics::kMaxKeptEvents);
    // The numbers run from 0 to kMaxKeptEvents + 4, five more than fit, so 0 to 4 are gone and 5
    // comes first.
    EXPECT_EQ(events.front()["properties"]["n"], 5);
    EXPECT_EQ(events.back()["properties"]["n"], static_cast<int>(Analytics::kMaxKeptEvents + 4));
}

}  // namespace
