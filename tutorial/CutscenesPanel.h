#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Types.h"
#include "engine/time/RoutineHandle.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

// The intro comic of a first run, on the "Prefabs/NX/cutscenesPanpel" clone: three pages whose
// pictures appear one after another (slides, fades, a turn), each reveal starting when the one
// before has finished. A tap shows the page whole and turns to the next one a second later. Every
// reveal saves the page being played as "cutscenesIndex" (4 once it is over), so a player who
// quits during the comic gets the tutorial at the next start; after the third page the tutorial
// starts (`startGuide`) and the comic removes itself.
class CutscenesPanel : public engine::Component {
public:
    explicit CutscenesPanel(std::function<void()> startGuide);
    ~CutscenesPanel() override;
    const char* TypeName() const override { return "CutscenesPanel"; }

    void Start();        // collects the pages, sets the start states, first reveal
    void ChangePanel();  // one reveal step
    void OnTap();

    int littleIndex = 0;  // step within the page
    int bigIndex = 1;     // page, from 1
    bool playerTouch = false;

private:
    struct Picture {
        engine::Node* node = nullptr;
        engine::Image* image = nullptr;
        engine::Vec2 finalPos;
    };
    void Reveal(int page, int index, int effect, float seconds, float delay, bool continues);
    void FinishPage(int page);
    void FrameAnimation(bool on);
    void ShowOnly(int page);
    void End();

    std::function<void()> startGuide_;
    std::vector<engine::Node*> pages_;
    std::vector<std::vector<Picture>> pictures_;  // by page - 1, by image number
    engine::RoutineHandle frameAnim_;
    std::vector<engine::RoutineHandle> waits_;
    bool ended_ = false;
};
