#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "app/NewSave.h"
#include "core/EventCenter.h"
#include "core/LocalData.h"
#include "core/Model.h"
#include "core/Tool.h"
#include "economy/Companies.h"
#include "economy/GamePanel.h"
#include "economy/ProfitItem.h"
#include "economy/Wallet.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/Routines.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiComponents.h"
#include "platform/Analytics.h"

namespace economytest {

// A fresh save in memory, the real data tables, and the main screen built from its template
// under a screen root (without the panel manager, so the screens stand alone).
class EconomyFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterUiComponents();
        engine::PrefStore::DeleteAll();
        EventCenter::Clear();
        engine::DeviceClock::Fix(engine::DeviceClock::FromLocal(engine::DateTime{2026, 3, 10, 12, 0, 0}));
        Model::SetLanguageOverride("Chinese");
        root = std::make_unique<engine::Node>("root");
        root->rect.anchorMin = {0, 0};
        root->rect.anchorMax = {1, 1};
        root->rect.sizeDelta = {0, 0};
        model = std::make_unique<Model>(root.get(), &WriteNewSave);
        wallet = std::make_unique<Wallet>();
        companies = std::make_unique<Companies>(*model);
        tool = std::make_unique<Tool>();
        Analytics::TakeEvents();
    }

    void TearDown() override {
        if (panel) panel->Destroy();
        panel.reset();
        engine::Tweens::KillAll();
        engine::Routines::StopAll();
        engine::Node::FlushDestroyed();  // nodes marked for destruction still belong to the tree
        root.reset();
        tool.reset();
        companies.reset();
        wallet.reset();
        model.reset();
        EventCenter::Clear();
        engine::PrefStore::DeleteAll();
        engine::DeviceClock::Unfix();
        Model::SetLanguageOverride("");
    }

    // Builds the screen and runs its start step (companies built from the saved state).
    GamePanel& Build() {
        engine::Node* node = engine::Templates::Instantiate("Prefabs/gamePanel", root.get());
        panel = std::make_unique<GamePanel>(node);
        panel->Start();
        return *panel;
    }

    // One frame in the frame loop's order: timers, tweens, widgets (layouts, scrolling), the
    // screen's step, the end of the frame.
    void Frame(float dt) {
        engine::Routines::Tick(dt);
        engine::Tweens::Tick(dt, dt);
        UpdateComponents(root.get(), dt);
        panel->Update(dt);
        engine::Routines::RunEndOfFrame();
        engine::Node::FlushDestroyed();
    }

    static void UpdateComponents(engine::Node* node, float dt) {
        if (!node->ActiveSelf() || node->IsDestroyed()) return;
        for (size_t i = 0; i < node->Components().size(); ++i) {
            engine::Component* c = node->Components()[i].get();
            if (c->enabled) c->Update(dt);
        }
        for (int i = 0; i < node->ChildCount(); ++i) UpdateComponents(node->Child(i), dt);
    }

    static Big Stored(const std::string& key) { return BigNum::FromArray(LocalData::GetFloatArray(key)); }

    std::unique_ptr<engine::Node> root;
    std::unique_ptr<Model> model;
    std::unique_ptr<Wallet> wallet;
    std::unique_ptr<Companies> companies;
    std::unique_ptr<Tool> tool;
    std::unique_ptr<GamePanel> panel;
};

}  // namespace economytest
