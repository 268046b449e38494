#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "core/BigNum.h"
#include "app/Controller.h"
#include "app/GameStatics.h"
#include "core/EventCenter.h"
#include "core/LocalData.h"
#include "core/Model.h"
#include "core/Singleton.h"
#include "core/Tr.h"
#include "economy/AccelPanel.h"
#include "economy/GamePanel.h"
#include "economy/OfflinePanel.h"
#include "economy/ProfitItem.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Template.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "platform/AdsController.h"
#include "platform/Analytics.h"
#include "platform/StandInAdSdk.h"
#include "screens/View.h"

namespace boosttest {

// The whole game running on a save in memory, frame by frame at 60 frames a second, with the
// device clock moving with the frames, as the automation driver runs it.
class RunningGame : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        engine::RegisterUiComponents();
        engine::Log::SetQuiet(true);
        engine::PrefStore::DeleteAll();
        ClearStatics();
        engine::DeviceClock::Fix(engine::DeviceClock::FromLocal(engine::DateTime{2026, 12, 23, 10, 0, 0}));
        engine::FrameLoop::Get().clockFollowsFrames = true;
        Model::SetLanguageOverride("Chinese");
        TrUseLanguage("Chinese");
        StandInAdSdk::SetMode("instant");
        Analytics::TakeEvents();
    }

    void TearDown() override {
        engine::FrameLoop::Get().Quit();
        ClearStatics();
        engine::FrameLoop::Get().clockFollowsFrames = false;
        engine::PrefStore::DeleteAll();
        engine::DeviceClock::Unfix();
        Model::SetLanguageOverride("");
        StandInAdSdk::SetMode("video");
        Analytics::TakeEvents();
        engine::Log::SetQuiet(false);
    }

    static void ClearStatics() { ResetGameStatics(); }

    // A new save, then the given tutorial step, companies 0 and 1 bought and double-speed time,
    // and a start on that save (every screen starts from what is saved).
    void StartGame(int guide = 30, float doubleIncomeTime = 0.0f) {
        engine::FrameLoop::Get().Start(std::make_unique<Controller>());
        Frames(1);
        LocalData::SetInt("guide", guide);
        LocalData::SetInt("cutscenesIndex", 4);  // the intro comic seen
        LocalData::SetInt("profitItemLv_0", 10);
        LocalData::SetInt("profitItemLv_1", 5);
        LocalData::SetFloat("doubleIncomeTime", doubleIncomeTime);
        Restart();
    }

    void Restart() {
        engine::FrameLoop::Get().Quit();
        ClearStatics();
        engine::FrameLoop::Get().Start(std::make_unique<Controller>());
        Frames(1);
    }

    // The game dropped at once, as a kill does (the frame in flight is not saved), and started
    // again on what was saved.
    void Crash() {
        engine::FrameLoop::Get().Crash();
        ClearStatics();
        engine::FrameLoop::Get().Start(std::make_unique<Controller>());
        Frames(1);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::FrameLoop::Get().Frame(kFrame);
    }
    void Seconds(float s) { Frames(static_cast<int>(std::lround(s * 60.0f))); }

    // The app in the background for that long, then one frame back in the foreground.
    void Away(double seconds) {
        engine::FrameLoop::Get().Pause();
        engine::DeviceClock::Advance(seconds);
        engine::FrameLoop::Get().Resume();
        Frames(1);
    }

    static GamePanel& Game() { return *View::instance->gamePanel; }
    static AccelPanel& Accel() { return *View::instance->accelPanel; }
    static OfflinePanel* Offline() { return View::instance->offlinePanel; }
    static int Global(const char* key) { return Model::instance->GetGlobal(key).AsInt(); }
    // The income of all companies in that many seconds at today's base rates (no boost).
    static Big BaseIncome(int seconds) {
        Big sum{0, 0};
        for (ProfitItem* item : Game().profitList) {
            sum = BigNum::Add(sum, BigNum::Divide(item->IncomePerSec(), item->TempProduct()));
        }
        return BigNum::Multiply(sum, static_cast<float>(seconds));
    }
    static bool SameBig(const Big& a, const Big& b) { return BigNum::CompareTo(a, b) == 0; }
    // Whether a word notice with that text is on the screen (a notice shows a frame after it is asked for).
    static bool WordWarnShown(const std::string& text) {
        engine::Node* root = View::instance->transform;
        for (int i = 0; i < root->ChildCount(); ++i) {
            engine::Node* n = root->Child(i);
            if (n->name != "wordWarn" || !n->ActiveInHierarchy()) continue;
            const engine::Node* des = n->Find("des");
            const auto* t = des != nullptr ? des->GetComponent<engine::Text>() : nullptr;
            if (t != nullptr && t->text() == text) return true;
        }
        return false;
    }
    static int CountEvents(const std::string& name) {
        int n = 0;
        for (const auto& e : Analytics::TakeEvents())
            if (e["name"] == name) ++n;
        return n;
    }
};

}  // namespace boosttest
