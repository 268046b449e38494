#pragma once

#include "core/BigNum.h"
#include "screens/RewardedVideo.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

class TitleLadder;

// The good news of a new title: the threshold passed, the title, and a gold bonus paid only for
// a watched video (a share of the title's income drawn between the "titleReward" bounds).
class TitleWindow {
public:
    TitleWindow(engine::Node* transform, const TitleLadder& ladder);  // "Prefabs/NX/titleWindow"

    engine::Node* transform = nullptr;
    Big count{0, 0};  // the bonus on offer
    engine::Text* name = nullptr;
    engine::Text* number = nullptr;
    engine::Text* center = nullptr;
    engine::Text* reward = nullptr;

    // Draws a new bonus for the current title and fills the window.
    void ChangeView();
    void OpenPanel();
    void ClosePanel();
    // Pays the bonus (the video was watched to the end).
    bool AdReward();

private:
    const TitleLadder* ladder = nullptr;
    RewardedVideo video_;
};
