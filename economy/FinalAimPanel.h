#pragma once

#include "economy/FinalAimRules.h"
#include "engine/time/RoutineHandle.h"

namespace engine {
class Node;
class Text;
class Image;
class Slider;
}  // namespace engine

// Opens the rich goal panel (the main screen's "首富目标" button).
void ShowFinalAimPanel();

// The rich goals ("首富目标"): one goal at a time in table order, measured every second for the
// whole game (open or closed); a reached goal lights the main screen's dot and pays its money on
// the claim, and the next goal follows. After the last goal the panel says every goal is done.
class FinalAimPanel {
public:
    explicit FinalAimPanel(engine::Node* transform);
    ~FinalAimPanel();
    FinalAimPanel(const FinalAimPanel&) = delete;
    FinalAimPanel& operator=(const FinalAimPanel&) = delete;

    void Start();
    void Destroy();
    void OpenPanel();
    void ClosePanel();

    void RushValue();    // measures the current goal
    void ChangePanel();  // shows its texts and reward
    void Update();       // the one-second tick
    void OnClaim();

    // What the goals measure, from the save and the wallet.
    static finalaim::Measures Measure();
    const FinalAim* Current() const;  // null after the last goal

    engine::Node* transform;
    int index_ = 0;
    int count = 0;
    bool canReceive = false;

private:
    engine::Slider* productSlider_;
    engine::Text* productText_;
    engine::Text* sloganText_;
    engine::Text* rewardText_;
    engine::Text* infoText_;
    engine::Text* tipText_;
    engine::Text* rewardCountText_;
    engine::Image* sprite_;
    engine::Node* grayImg_;
    engine::Node* doneText_;
    engine::RoutineHandle tick_;
};
