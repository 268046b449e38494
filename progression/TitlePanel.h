#pragma once

#include <memory>
#include <vector>

#include "engine/time/RoutineHandle.h"
#include "progression/TitleLadder.h"

namespace engine {
class Node;
}

class TitleItem;
class TitleWindow;

// The titles: every 10 s the total gold is checked against the ladder; a rise waits until no
// panel is open, then is stored, announced (UpdatePlayerTitle) and shown with the good news.
class TitlePanel {
public:
    explicit TitlePanel(engine::Node* transform);  // the "Prefabs/NX/titlePanel" clone
    ~TitlePanel();
    TitlePanel(const TitlePanel&) = delete;
    TitlePanel& operator=(const TitlePanel&) = delete;

    TitleWindow* window = nullptr;  // the good-news window (set by the shell)

    engine::Node* transform = nullptr;
    std::vector<TitleItem*> titleItemsList;
    int titleLevel = 1;
    int totalLevel = 1;
    bool isUp = false;

    void Start();
    void Destroy();
    // The periodic check.
    void Update();
    void OpenPanel();
    void ClosePanel();
    const TitleLadder& Ladder() const { return ladder_; }

    static constexpr float checkSeconds = 10.0f;

private:
    TitleLadder ladder_;
    std::vector<std::unique_ptr<TitleItem>> rows_;
    engine::RoutineHandle check_;
};

void ShowTitlePanel();
