#pragma once

#include "core/BigNum.h"
#include "core/ConfigRecords.h"
#include "core/Events.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

class Model;

// The little secretary's three one-time notices: a new function is open, and where to find it
// on the home screen ("Prefabs/funcUnlockPanel"). Each is shown once per save.
class FuncUnlockPanel {
public:
    FuncUnlockPanel(engine::Node* transform, const Model& model);
    FuncUnlockPanel(const FuncUnlockPanel&) = delete;
    FuncUnlockPanel& operator=(const FuncUnlockPanel&) = delete;

    // All three notices shown: the panel is not needed.
    static bool AllShown();

    void Start();
    void OpenPanel(const FuncUnlock& fu);
    void UpdateGoldHandler(const Big& value);
    void LevelUpHandler(int id, int lv);
    void OnConfirm();

    engine::Node* transform;
    const Model& model;
    engine::Text* title = nullptr;
    engine::Text* des_0 = nullptr;
    engine::Text* des_1 = nullptr;
    engine::Text* iconName = nullptr;
    engine::Node* icons[3] = {nullptr, nullptr, nullptr};

private:
    Subscriptions subscriptions_;
};
