// The game on a save the disk stops taking: the player sees the red banner at once (in either
// language), play goes on, and once the disk takes writes again the banner goes and the whole
// game is on disk. With TYCOON_SHOTS=DIR set it also draws the banner into DIR/<language>/
// (docs/screenshots/saves/make.sh).
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "core/SavedValues.h"
#include "economy/Wallet.h"
#include "engine/driver/Driver.h"
#include "engine/render/Renderer.h"
#include "tests/economy/RunningGame.h"
#include "tests/engine/FaultVfs.h"

namespace fs = std::filesystem;

namespace {

class SaveBannerTest : public boosttest::RunningGame, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        FaultVfs::Install();
        FaultVfs::Reset();
        RunningGame::SetUp();
        dir = fs::temp_directory_path() / ("tycoon_banner_" + std::to_string(::getpid()) + "_" + GetParam());
        fs::remove_all(dir);
        ASSERT_TRUE(engine::PrefStore::Open(dir.string()).ok);
        Model::SetLanguageOverride(GetParam());
        TrUseLanguage(GetParam());
        engine::Log::SetSink([](const std::string&, const std::string&) {});
    }
    void TearDown() override {
        FaultVfs::Reset();
        RunningGame::TearDown();
        engine::Log::SetSink(nullptr);
        engine::PrefStore::Close();
        TrUseLanguage("Chinese");
        fs::remove_all(dir);
    }
    static engine::Node* Banner() {
        return engine::Driver::Resolve(engine::FrameLoop::Get().Screen(), "//saveBanner");
    }
    static void Shot(const char* name) {
        const char* shots = std::getenv("TYCOON_SHOTS");
        if (shots == nullptr) return;
        auto renderer = engine::Renderer::Offscreen();
        ASSERT_NE(renderer, nullptr);
        renderer->Draw(engine::FrameLoop::Get().Screen());
        const fs::path out = fs::path(shots) / GetParam() / name;
        fs::create_directories(out.parent_path());
        EXPECT_TRUE(renderer->Screenshot(out.string()));
    }
    fs::path dir;
};

}  // namespace

TEST_P(SaveBannerTest, AFailingDiskShowsTheBannerUntilTheWholeGameIsWritten) {
    StartGame();
    Seconds(2);
    ASSERT_NE(Banner(), nullptr);
    EXPECT_FALSE(Banner()->ActiveInHierarchy());

    FaultVfs::writeError = SQLITE_FULL;
    Seconds(1);  // gold grows every second: the frame's commit is refused
    ASSERT_TRUE(engine::PrefStore::WriteFailing());
    EXPECT_TRUE(Banner()->ActiveInHierarchy());
    EXPECT_TRUE(Banner()->IsLastSibling());
    const std::string text = Banner()->Find("des")->GetComponent<engine::Text>()->text();
    EXPECT_EQ(text, std::string(GetParam()) == "English"
                        ? "The save cannot be written: progress from now on is not saved yet. The game keeps "
                          "trying; check the disk space and the save folder."
                        : "存档无法写入：之后的进度还没有保存。游戏会一直重试，请检查磁盘空间和存档文件夹。");
    // Still there a minute on, with a panel opened above the game meanwhile.
    View::instance->accelPanel->OpenPanel();
    Seconds(60);
    EXPECT_TRUE(Banner()->ActiveInHierarchy());
    EXPECT_TRUE(Banner()->IsLastSibling());
    Shot("01-save-banner.png");
    const Big gold = Wallet::instance->Gold();

    FaultVfs::Reset();
    Frames(2);
    EXPECT_FALSE(engine::PrefStore::WriteFailing());
    EXPECT_FALSE(Banner()->ActiveInHierarchy());
    // What the disk holds now is the game as played: the gold of the minute without saving.
    engine::FrameLoop::Get().Crash();
    ClearStatics();
    engine::PrefStore::Close();
    ASSERT_TRUE(engine::PrefStore::Open(dir.string()).ok);
    const Big saved = SavedValues::ReadSavedBig("gold", Big{0, 0});
    EXPECT_GE(BigNum::CompareTo(saved, gold), 0.0f) << saved[0] << "e" << saved[1];
}

INSTANTIATE_TEST_SUITE_P(Languages, SaveBannerTest, ::testing::Values("Chinese", "English"));
