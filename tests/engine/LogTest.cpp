/*
 * Captures stderr around logging calls to check which levels get through with the verbose switch
 * off and on.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"

namespace {

// Takes a plain function pointer, so the lambdas passed in cannot capture anything.
std::string StderrOf(void (*body)()) {
    testing::internal::CaptureStderr();
    body();
    return testing::internal::GetCapturedStderr();
}

}  // namespace

// A player's terminal stays quiet: info lines only with --verbose, errors always.
TEST(LogTest, InfoLinesReachTheTerminalOnlyWhenVerbose) {
    const std::string quiet = StderrOf([] {
        engine::Log::Info("ads: managers ready");
        engine::Log::Error("save: cannot write");
    });
    EXPECT_EQ(quiet.find("managers ready"), std::string::npos);
    EXPECT_NE(quiet.find("[Error] save: cannot write"), std::string::npos);

    const std::string verbose = StderrOf([] {
        engine::Log::SetVerbose(true);
        engine::Log::Info("ads: managers ready");
        // Switching off again shows the flag acts on the next line, and leaves later tests quiet.
        engine::Log::SetVerbose(false);
        engine::Log::Info("not shown");
    });
    EXPECT_NE(verbose.find("[Info] ads: managers ready"), std::string::npos);
    EXPECT_EQ(verbose.find("not shown"), std::string::npos);
}
