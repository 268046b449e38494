// The game's own cost per frame, headless: all ten companies bought and double speed running,
// every screen built. Also counts heap allocations per frame once warmed up, and reports the
// resident memory of the running game.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <new>
#include <string>

#include "core/BigNum.h"
#include "app/Controller.h"
#include "activities/PartyPanel.h"
#include "core/Command.h"
#include "screens/View.h"
#include "core/EventCenter.h"
#include "core/LocalData.h"
#include "core/Tr.h"
#include "engine/input/Input.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/Renderer.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/UiComponents.h"

namespace {
std::atomic<long long> gAllocations{0};
}  // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++gAllocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {
constexpr float kFrame = 1.0f / 60.0f;

double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kb = 0;
            status >> kb;
            return kb / 1024.0;
        }
        std::getline(status, key);
    }
    return 0;
}

// A save with every company bought and a long stretch of double speed left.
void StartRichGame() {
    engine::DeviceClock::Fix(engine::DeviceClock::FromLocal({2026, 12, 23, 10, 0, 0}));
    engine::FrameLoop::Get().clockFollowsFrames = true;
    engine::RegisterUiComponents();
    engine::FrameLoop::Get().Start(std::make_unique<Controller>());
    engine::FrameLoop::Get().Quit();  // the first run writes the first-run state
    EventCenter::Clear();
    for (int i = 0; i < 10; ++i) LocalData::SetInt("profitItemLv_" + std::to_string(i), 25);
    LocalData::SetFloatArray("gold", Big{500.0f, 3.0f});
    LocalData::SetFloat("doubleIncomeTime", 36000.0f);
    engine::FrameLoop::Get().Start(std::make_unique<Controller>());
    engine::Input::SetRoot(engine::FrameLoop::Get().Screen());
    for (int i = 0; i < 600; ++i) engine::FrameLoop::Get().Frame(kFrame);  // loading screen gone, caches warm
}

void BM_GameFrame(benchmark::State& state) {
    StartRichGame();
    const double rss = ResidentMegabytes();
    long long frames = 0;
    const long long before = gAllocations.load();
    for (auto _ : state) {
        engine::FrameLoop::Get().Frame(kFrame);
        ++frames;
    }
    const long long allocations = gAllocations.load() - before;
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / frames : 0.0;
    state.counters["resident_MB"] = rss;
    engine::FrameLoop::Get().Quit();
    EventCenter::Clear();
}

// The same game in a banquet's frenzy (every company x10, the gold rain, the faster backdrops)
// with every target ladder loaded; a new banquet is held, outside the timing, before the
// frenzy's minute is over.
void HoldBanquet() {
    PartyPanel* party = View::instance->partyPanel;
    LocalData::SetFloatArray("totalGold", BigNum::Multiply(party->party.PartyGold(), 2.0f));
    party->RemoveCooling();
    party->OpenPanel();
    party->PartyReward(0);
    for (engine::Node* panel : std::vector<engine::Node*>(View::instance->openPanelList))
        SendCommand(Notifier(Command::ClosePanel, panel));
    for (int i = 0; i < 30; ++i) engine::FrameLoop::Get().Frame(kFrame);  // the windows' tweens end
}

void BM_GameFrameFrenzy(benchmark::State& state) {
    StartRichGame();
    HoldBanquet();
    long long frames = 0;
    for (auto _ : state) {
        if (++frames % 3000 == 0) {
            state.PauseTiming();
            HoldBanquet();
            state.ResumeTiming();
        }
        engine::FrameLoop::Get().Frame(kFrame);
    }
    state.counters["frenzies"] = View::instance->partyPanel->FrenzyCount();
    engine::FrameLoop::Get().Quit();
    EventCenter::Clear();
}

// The same game drawn every frame on the software 1080x1920 surface: the frame with its
// drawing, and the resident memory once every texture the main screen needs is made.
void BM_GameFrameDrawn(benchmark::State& state) {
    StartRichGame();
    auto renderer = engine::Renderer::Offscreen();
    for (int i = 0; i < 120; ++i) {
        engine::FrameLoop::Get().Frame(kFrame);
        renderer->Draw(engine::FrameLoop::Get().Screen());
    }
    const double rss = ResidentMegabytes();
    for (auto _ : state) {
        engine::FrameLoop::Get().Frame(kFrame);
        renderer->Draw(engine::FrameLoop::Get().Screen());
    }
    state.counters["resident_MB"] = rss;
    renderer.reset();
    engine::FrameLoop::Get().Quit();
    EventCenter::Clear();
}
}  // namespace

BENCHMARK(BM_GameFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_GameFrameFrenzy)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_GameFrameDrawn)->Unit(benchmark::kMillisecond)->MinTime(2.0);

BENCHMARK_MAIN();
