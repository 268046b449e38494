// The window's place kept beside the save: written and read back, a damaged or out-of-range
// file gives the default place, and a real window (SDL's offscreen driver) opens where it was
// left, goes full screen and back (F11) and reports its windowed place meanwhile.
#include <gtest/gtest.h>

#include <unistd.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/WindowState.h"
#include "engine/render/Window.h"

namespace fs = std::filesystem;

namespace {
// Creates the folder if needed; the process id keeps parallel runs apart. The caller removes it.
fs::path Folder() {
    const fs::path dir = fs::temp_directory_path() / ("tycoon_window_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir;
}
}  // namespace

TEST(WindowStateTest, KeptBesideTheSaveAndCheckedWhenRead) {
    const fs::path dir = Folder();
    WindowState::Write(dir.string(), {40, 60, 540, 960, true});
    const engine::WindowPlacement back = WindowState::Read(dir.string());
    EXPECT_EQ(back.x, 40);
    EXPECT_EQ(back.y, 60);
    EXPECT_EQ(back.w, 540);
    EXPECT_EQ(back.h, 960);
    EXPECT_TRUE(back.fullscreen);
    // An empty text, one cut short, an array in place of an object, a width too small, a height
    // too large, a fractional width and an x given as text. Each of the last four has one wrong
    // value among good ones, so that value alone must make the place unusable.
    const char* damaged[] = {"", "{\"x\":1", "[1,2]", "{\"x\":0,\"y\":0,\"w\":100,\"h\":960}",
                             "{\"x\":0,\"y\":0,\"w\":540,\"h\":99999999}", "{\"x\":0,\"y\":0,\"w\":540.5,\"h\":960}",
                             "{\"x\":\"0\",\"y\":0,\"w\":540,\"h\":960}"};
    for (const char* text : damaged) {
        // The unnamed stream closes at the end of this statement, so the text is in the file
        // before Read opens it.
        std::ofstream(dir / WindowState::fileName, std::ios::trunc) << text;
        EXPECT_FALSE(WindowState::Read(dir.string()).Usable()) << text;
    }
    fs::remove_all(dir);
    // Now the folder itself is gone, which must count as no stored place and not as an error.
    EXPECT_FALSE(WindowState::Read(dir.string()).Usable());
}

TEST(WindowStateTest, TheWindowOpensWhereItWasLeftAndTogglesFullScreen) {
    const char* old = std::getenv("SDL_VIDEODRIVER");
    // Copied because setenv may invalidate the pointer that getenv returned.
    const std::string saved = old ? old : "";
    // SDL reads this variable when video starts, so it is set before the first window is made.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    {
        engine::Window::Options options;
        options.placement = {30, 40, 450, 800, false};
        engine::Window window(options);
        if (!window.IsOpen()) GTEST_SKIP() << "no video driver";
        engine::WindowPlacement now = window.Placement();
        EXPECT_EQ(now.w, 450);
        EXPECT_EQ(now.h, 800);
        EXPECT_FALSE(window.Fullscreen());
        window.ToggleFullscreen();
        EXPECT_TRUE(window.Fullscreen());
        // Asked while full screen, the placement still gives the windowed size together with the
        // fullscreen flag.
        now = window.Placement();
        EXPECT_TRUE(now.fullscreen);
        EXPECT_EQ(now.w, 450) << "full screen keeps the windowed size to come back to";
        window.ToggleFullscreen();
        EXPECT_FALSE(window.Fullscreen());
        EXPECT_FALSE(window.Placement().fullscreen);
    }
    {
        // Far off every display: the default place instead.
        engine::Window::Options options;
        // The x asked for comes to 50000, the value that the check below must not find.
        options.placement = {100000 - 50000, 30000, 450, 800, false};
        engine::Window window(options);
        ASSERT_TRUE(window.IsOpen());
        EXPECT_NE(window.Placement().x, 50000);
    }
    // An unset variable and an empty one both end up unset.
    if (saved.empty()) unsetenv("SDL_VIDEODRIVER");
    else setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
}
