// tycoonrow: the game in a window, or headless for tests, benchmarks and automation.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include <CLI/CLI.hpp>

#include "core/AppInfo.h"
#include "app/Controller.h"
#include "app/GameSession.h"
#include "core/SaveFiles.h"
#include "engine/Log.h"
#include "engine/driver/Driver.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/FrameLoop.h"

namespace fs = std::filesystem;

namespace {
volatile std::sig_atomic_t gStop = 0;  // the signal that asked to stop, 0 for none
// The handler only stores the number; the loops poll it between frames and do the real stopping,
// since little else is allowed inside a handler.
void OnSignal(int signal) { gStop = signal; }

// Without SA_RESTART: a script read from standard input stops waiting for its next line too.
void StopOn(int signal) {
    // The braces zero sa_flags, and that is what leaves SA_RESTART off.
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

// Only a moment on the calendar, in years 1 to 9999: every moment the game stores must read back.
bool ParseClock(const std::string& text, engine::DateTime& out, std::string& why) {
    int y, mo, d, h, mi, s;
    char tail;
    // The extra %c catches trailing text: a full match alone gives 6, "2024-01-02 03:04:05x" gives
    // 7, and a missing field gives less than 6.
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6) {
        why = "expected \"YYYY-MM-DD HH:MM:SS\"";
        return false;
    }
    out = {y, mo, d, h, mi, s};
    // The scan takes any integers, so 2023-02-30 parses and is turned down here.
    if (!out.IsValid()) {
        why = "no such date and time (years 1 to 9999, days that exist in their month, 00:00:00 to 23:59:59)";
        return false;
    }
    return true;
}

constexpr const char* kUsage =
    "usage: tycoonrow [--save-dir DIR] [--lang NAME] [--headless] [--script FILE|-]\n"
    "                 [--clock \"YYYY-MM-DD HH:MM:SS\"] [--seed N] [--ads video|instant|none] [--demo]\n"
    "                 [--export-save FILE] [--import-save FILE] [--verbose] [--version] [--help]\n";

// The languages the game can be played in, by the names --lang takes.
const char* const kLanguages[] = {"Chinese", "ChineseTraditional", "English"};

// An empty variable counts as unset. With XDG_DATA_HOME unset and HOME=/h the result is
// /h/.local/share/tycoonrow; with no HOME either, the path starts at the current folder.
std::string DefaultSaveDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return (fs::path(xdg) / "tycoonrow").string();
    const char* home = std::getenv("HOME");
    return (fs::path(home && *home ? home : ".") / ".local" / "share" / "tycoonrow").string();
}
}  // namespace

// Goes from options to one-shot jobs, then to checks, then to the game. Exit codes: 0 for success,
// 1 when a save job, the setup or the start fails, 2 for a bad command line or unreadable script,
// and 128 plus the number after a signal; otherwise a script ends with the driver's own status.
int main(int argc, char** argv) {
    CLI::App app{"Tycoon Row: an idle business-tycoon game.", "tycoonrow"};
    GameOptions opt;
    std::string clockText, scriptPath;
    long long seed = -1;
    app.add_option("--save-dir", opt.saveDir, "Folder of the save (default $XDG_DATA_HOME/tycoonrow)");
    app.add_option("--lang", opt.language, "Language: Chinese, ChineseTraditional or English")
        ->check(CLI::Validator(
            [](std::string& name) -> std::string {
                // CLI11 reads an empty string as accepted and other text as the error message.
                for (const char* known : kLanguages)
                    if (name == known) return "";
                return "unknown language \"" + name + "\"; use Chinese, ChineseTraditional or English";
            },
            "NAME"));
    app.add_flag("--headless", opt.headless, "Run without a window (nothing is drawn)");
    app.add_option("--script", scriptPath, "Run an automation script (FILE, or - for standard input)");
    app.add_option("--clock", clockText, "Start the device clock at \"YYYY-MM-DD HH:MM:SS\" (local time)");
    app.add_option("--seed", seed, "Seed of the random source");
    app.add_option("--ads", opt.adsMode, "Stand-in video ads: video, instant or none")
        ->check(CLI::IsMember({"video", "instant", "none"}));
    app.add_flag("--demo", opt.demo, "Show the widget demo instead of the game");
    app.add_flag("--version", opt.printVersion, "Print the version and exit");
    std::string exportFile, importFile;
    app.add_option("--export-save", exportFile, "Write the save to FILE (checked JSON) and exit");
    app.add_option("--import-save", importFile, "Check FILE and replace the save with it (the old one kept as a backup), then exit");
    bool verbose = false;
    app.add_flag("--verbose", verbose, "Show the engine's info lines on the terminal");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // This handler must stand before the next one: CallForHelp derives from ParseError, and
        // asking for help is no mistake, so it ends with 0.
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        // A mistyped command line says what was wrong and how to write it, and stops with 2.
        std::cerr << e.what() << "\n" << kUsage;
        return 2;
    }
    engine::Log::SetVerbose(verbose);

    if (opt.printVersion) {
        std::cout << "tycoonrow " << AppInfo::Version() << "\n";
        return 0;
    }
    if (opt.saveDir.empty()) opt.saveDir = DefaultSaveDir();
    // These jobs work on the save folder directly and end here, so no session, window or game is
    // created.
    if (!exportFile.empty() || !importFile.empty()) {
        if (!exportFile.empty() && !importFile.empty()) {
            std::cerr << "--export-save and --import-save cannot be given together\n" << kUsage;
            return 2;
        }
        const SaveFiles::Outcome done = exportFile.empty() ? SaveFiles::ImportSaveFolder(opt.saveDir, importFile)
                                                           : SaveFiles::ExportSaveFolder(opt.saveDir, exportFile);
        (done.ok ? std::cout : std::cerr) << (done.ok ? "" : "tycoonrow: ") << done.message << "\n";
        return done.ok ? 0 : 1;
    }
    const bool scripted = !scriptPath.empty();
    if (scripted && scriptPath != "-") {
        std::error_code ec;
        // Pipes and character devices pass as well as plain files, so a shell's process
        // substitution can supply the script. A folder is refused now, before the game starts.
        if (!fs::is_regular_file(scriptPath, ec) && !fs::is_fifo(scriptPath, ec) && !fs::is_character_file(scriptPath, ec)) {
            std::cerr << "--script: " << scriptPath << (fs::is_directory(scriptPath, ec) ? " is a folder, not a script file\n" : " cannot be read\n");
            return 2;
        }
    }
    if (!clockText.empty()) {
        engine::DateTime start;
        std::string why;
        if (!ParseClock(clockText, start, why)) {
            std::cerr << "--clock: " << why << ", got \"" << clockText << "\"\n";
            return 2;
        }
        engine::DeviceClock::Fix(engine::DeviceClock::FromLocal(start));
    } else if (scripted) {
        // A script without --clock is pinned to the present moment, so its time moves with the
        // frames and not with how fast it runs. An unscripted run without --clock keeps the real
        // clock.
        engine::DeviceClock::Fix(engine::DeviceClock::NowUnix());
    }
    engine::FrameLoop::Get().clockFollowsFrames = engine::DeviceClock::IsFixed();
    opt.seed = seed;

    // Installed before the session exists, so a signal during Init is remembered: RunInteractive
    // then finds it set at its first test and the run goes on to Shutdown.
    StopOn(SIGINT);
    StopOn(SIGTERM);

    GameSession session(opt);
    std::string why;
    if (!session.Init(why)) {
        std::cerr << why << "\n";
        return 1;
    }
    if (opt.demo) return session.RunDemo();
    if (!session.StartGame(why)) {
        std::cerr << why << "\n";
        return 1;
    }
    int status = 0;
    if (scripted) {
        engine::DriverHooks hooks = session.DriverHooks();
        // A signal stops the script between two frames; the game then quits and saves as below.
        hooks.stopRequested = [] { return gStop != 0; };
        engine::Driver driver(std::move(hooks), std::cout, std::cerr);
        if (scriptPath == "-") {
            status = driver.Run(std::cin);
        } else {
            std::ifstream in(scriptPath);
            // The file may have gone since the earlier check; only the status is set, so Shutdown
            // still runs.
            if (!in) {
                std::cerr << "cannot read script " << scriptPath << "\n";
                status = 2;
            } else {
                status = driver.Run(in);
            }
        }
    } else {
        status = session.RunInteractive(gStop);
    }
    session.Shutdown();
    if (gStop != 0) {
        if (scripted) std::cerr << "stopped by signal " << static_cast<int>(gStop) << "; the game was saved\n";
        // The shell convention: SIGINT is 2 and gives 130, SIGTERM is 15 and gives 143. It
        // replaces the driver's status.
        return 128 + static_cast<int>(gStop);
    }
    return status;
}
