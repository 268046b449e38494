// Any saved entry set to any value of its kind leaves a game that starts, plays a minute (with
// taps on every company and an absence), shows no "nan" or "inf" and keeps gold finite and not
// negative. The entries are split over shards so they run side by side.
#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "economy/Wallet.h"
#include "engine/driver/Driver.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "tests/economy/RunningGame.h"

namespace {

constexpr int kShards = 12;

using engine::PrefStore;

// The first text under `node` that shows a NaN, an infinity or a wrapped int, or "".
std::string BadText(engine::Node* node) {
    if (const auto* t = node->GetComponent<engine::Text>()) {
        std::string lower = t->text();
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos ||
            lower.find("-2147483648") != std::string::npos)
            return t->text();
    }
    for (int i = 0; i < node->ChildCount(); ++i) {
        std::string bad = BadText(node->Child(i));
        if (!bad.empty()) return bad;
    }
    return "";
}

class HostileSaveTest : public boosttest::RunningGame, public ::testing::WithParamInterface<int> {
protected:
    void Restore(const std::vector<PrefStore::Entry>& baseline) {
        PrefStore::DeleteAll();
        for (const PrefStore::Entry& e : baseline) {
            switch (e.kind) {
                case PrefStore::Kind::Int: PrefStore::SetInt(e.name, e.intValue); break;
                case PrefStore::Kind::Float: PrefStore::SetFloat(e.name, e.floatValue); break;
                default: PrefStore::SetString(e.name, e.stringValue); break;
            }
        }
    }
    // A minute of play: a tap on every company's upgrade button every ten seconds, ten minutes
    // away in the middle.
    void PlayAMinute() {
        engine::FrameLoop& loop = engine::FrameLoop::Get();
        for (int second = 0; second < 60 && loop.Running(); ++second) {
            if (second % 10 == 0) {
                for (int i = 0; i < 10; ++i) {
                    engine::Node* btn = engine::Driver::Resolve(
                        loop.Screen(), "//profitItem(Clone)[" + std::to_string(i) + "]/upLvBtn");
                    if (btn != nullptr && btn->ActiveInHierarchy()) engine::Input::Tap(loop.Screen(), btn);
                }
            }
            if (second == 30) Away(600);
            for (int f = 0; f < 2; ++f) loop.Frame(0.5f);
        }
    }
};

}  // namespace

TEST_P(HostileSaveTest, AnyEntryAtAnyValueOfItsKindLeavesAPlayableGame) {
    StartGame();
    Seconds(2);
    const std::vector<PrefStore::Entry> baseline = PrefStore::EntriesWithPrefix("");
    ASSERT_GT(baseline.size(), 50u);
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const std::vector<int> ints = {INT_MIN, -1, INT_MAX, 1 << 30};
    const std::vector<float> floats = {nan, inf, -inf, 1e38f, -1e38f};
    const std::vector<std::string> strings = {std::string(20000, '9'), "", "\xff\xfe not text", "-1e38"};
    const auto valueCount = [&](const PrefStore::Entry& e) {
        return e.kind == PrefStore::Kind::Int     ? ints.size()
               : e.kind == PrefStore::Kind::Float ? floats.size()
                                                  : strings.size();
    };
    // Writes value number v of its kind into the entry; returns it as text.
    const auto setHostile = [&](const PrefStore::Entry& e, size_t v) -> std::string {
        v %= valueCount(e);
        switch (e.kind) {
            case PrefStore::Kind::Int: PrefStore::SetInt(e.name, ints[v]); return std::to_string(ints[v]);
            case PrefStore::Kind::Float: PrefStore::SetFloat(e.name, floats[v]); return std::to_string(floats[v]);
            default: PrefStore::SetString(e.name, strings[v]); return "\"" + strings[v].substr(0, 20) + "\"";
        }
    };
    const auto playAndCheck = [&] {
        try {
            engine::FrameLoop::Get().Start(std::make_unique<Controller>());
            PlayAMinute();
        } catch (const std::exception& e) {
            ADD_FAILURE() << "the game stopped: " << e.what();
            return;
        }
        ASSERT_NE(Wallet::instance, nullptr);
        const Big gold = Wallet::instance->Gold();
        EXPECT_TRUE(std::isfinite(gold[0]) && std::isfinite(gold[1]) && gold[0] >= 0.0f)
            << "gold [" << gold[0] << ", " << gold[1] << "]";
        const std::string bad = BadText(engine::FrameLoop::Get().Screen());
        EXPECT_EQ(bad, "") << "a text shows " << bad;
    };
    const auto fresh = [&] {
        engine::FrameLoop::Get().Quit();
        ClearStatics();
        Restore(baseline);
    };
    engine::Log::SetSink([](const std::string&, const std::string&) {});
#ifdef TYCOON_SANITIZED
    // Built with the sanitizers every run is many times slower: every entry of the shard turns
    // hostile at once, once for each value of its kind. The normal build tries them one by one.
    for (size_t v = 0; v < 5; ++v) {
        fresh();
        for (size_t index = static_cast<size_t>(GetParam()); index < baseline.size(); index += kShards)
            setHostile(baseline[index], v);
        SCOPED_TRACE("every entry of the shard at hostile value " + std::to_string(v));
        playAndCheck();
    }
#else
    for (size_t index = static_cast<size_t>(GetParam()); index < baseline.size(); index += kShards) {
        const PrefStore::Entry& entry = baseline[index];
        for (size_t v = 0; v < valueCount(entry); ++v) {
            fresh();
            SCOPED_TRACE(entry.name + " = " + setHostile(entry, v));
            playAndCheck();
        }
    }
#endif
    engine::Log::SetSink(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Shards, HostileSaveTest, ::testing::Range(0, kShards));
