// The preference store on a real file: the cost of a setter, of the end-of-frame commit of a
// typical frame, and of opening a full save at start-up.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/LocalData.h"
#include "engine/prefs/PrefStore.h"

using engine::PrefStore;
namespace fs = std::filesystem;

namespace {

constexpr int kSaveEntries = 1000;  // about the size of a late-game save

std::string Folder() {
    return (fs::temp_directory_path() / ("bench-prefs-" + std::to_string(::getpid()))).string();
}

std::vector<std::string> Keys(const char* stem, int n) {
    std::vector<std::string> keys;
    for (int i = 0; i < n; ++i) keys.push_back(std::string("Project_x") + stem + std::to_string(i));
    return keys;
}

// A fresh save folder holding a full save.
void OpenFullSave() {
    PrefStore::Close();
    fs::remove_all(Folder());
    if (!PrefStore::Open(Folder()).ok) throw std::runtime_error("cannot open the bench save");
    const auto keys = Keys("entry", kSaveEntries);
    for (int i = 0; i < kSaveEntries; ++i) {
        if (i % 3 == 0) PrefStore::SetInt(keys[i], i);
        if (i % 3 == 1) PrefStore::SetFloat(keys[i], i * 0.5f);
        if (i % 3 == 2) PrefStore::SetString(keys[i], "2026/12/23 5:03:07");
    }
    PrefStore::CommitFrame();
}

void CloseSave() {
    PrefStore::Close();
    fs::remove_all(Folder());
}

void BM_SetInt(benchmark::State& state) {
    OpenFullSave();
    const auto keys = Keys("entry", kSaveEntries);
    int value = 0;
    size_t i = 0;
    for (auto _ : state) {
        PrefStore::SetInt(keys[i], ++value);
        if (++i == keys.size()) {
            i = 0;
            state.PauseTiming();
            PrefStore::CommitFrame();
            state.ResumeTiming();
        }
    }
    CloseSave();
}
BENCHMARK(BM_SetInt);

void BM_SetBigNumber(benchmark::State& state) {
    OpenFullSave();
    float mantissa = 1.0f;
    int n = 0;
    for (auto _ : state) {
        mantissa += 0.25f;
        LocalData::SetFloatArray("gold", std::array<float, 2>{mantissa, 3.0f});
        if (++n == 1000) {
            n = 0;
            state.PauseTiming();
            PrefStore::CommitFrame();
            state.ResumeTiming();
        }
    }
    CloseSave();
}
BENCHMARK(BM_SetBigNumber);

// One frame of play: gold and total gold (big numbers), a few ints and floats, a moment text.
void BM_CommitTypicalFrame(benchmark::State& state) {
    OpenFullSave();
    const auto ints = Keys("profitItemLv_", 8);
    const auto floats = Keys("doubleIncomeTime", 4);
    float f = 0.0f;
    int v = 0;
    for (auto _ : state) {
        ++v;
        f += 0.5f;
        LocalData::SetFloatArray("gold", std::array<float, 2>{f, 2.0f});       // 3 entries
        LocalData::SetFloatArray("totalGold", std::array<float, 2>{f, 3.0f});  // 3 entries
        for (const auto& k : ints) PrefStore::SetInt(k, v);                    // 8 entries
        for (const auto& k : floats) PrefStore::SetFloat(k, f);                // 4 entries
        LocalData::SetString("offlineTime", "2026/12/23 5:03:" + std::to_string(v % 60));
        LocalData::SetBool("AdFlyBox", v % 2 == 0);  // 20 entries in all
        if (!PrefStore::CommitFrame()) state.SkipWithError("commit failed");
    }
    state.counters["entries"] = 20;
    CloseSave();
}
BENCHMARK(BM_CommitTypicalFrame)->Unit(benchmark::kMicrosecond);

void BM_OpenFullSave(benchmark::State& state) {
    OpenFullSave();
    for (auto _ : state) {
        PrefStore::Close();
        if (!PrefStore::Open(Folder()).ok) state.SkipWithError("open failed");
    }
    CloseSave();
}
BENCHMARK(BM_OpenFullSave)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
