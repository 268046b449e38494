// Start-up time of the real binary, from process start until its first frame has run (the
// script runs one frame and quits, so the figure also holds the clean shutdown). Each
// iteration is a fresh process on a save made by the first one, as a returning player's start.
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {
fs::path Scratch() {
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / ("tycoon_bench_startup_" + std::to_string(::getpid()));
        fs::create_directories(d);
        std::ofstream(d / "one_frame.script") << "frames 1\nquit\n";
        return d;
    }();
    return dir;
}

int RunOnce(bool headless, const fs::path& saveDir) {
    pid_t pid = ::fork();
    if (pid == 0) {
        const std::string script = (Scratch() / "one_frame.script").string();
        const std::string save = saveDir.string();
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!headless) ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::freopen("/dev/null", "w", stdout);
        ::freopen("/dev/null", "w", stderr);
        if (headless)
            ::execl(TYCOON_BINARY, TYCOON_BINARY, "--headless", "--save-dir", save.c_str(), "--script", script.c_str(),
                    static_cast<char*>(nullptr));
        else
            ::execl(TYCOON_BINARY, TYCOON_BINARY, "--save-dir", save.c_str(), "--script", script.c_str(),
                    static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void Startup(benchmark::State& state, bool headless) {
    const fs::path save = Scratch() / (headless ? "save_headless" : "save_window");
    if (RunOnce(headless, save) != 0) {  // first run writes the first-run state
        state.SkipWithError("the game did not start");
        return;
    }
    for (auto _ : state) {
        auto begin = std::chrono::steady_clock::now();
        int rc = RunOnce(headless, save);
        auto end = std::chrono::steady_clock::now();
        if (rc != 0) {
            state.SkipWithError("the game did not start");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
    }
}

void BM_StartupHeadless(benchmark::State& state) { Startup(state, true); }
void BM_StartupWindowed(benchmark::State& state) { Startup(state, false); }
}  // namespace

BENCHMARK(BM_StartupHeadless)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_StartupWindowed)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    fs::remove_all(Scratch(), ec);
    return 0;
}
