#pragma once

#include "core/Events.h"
#include "engine/scene/Node.h"

namespace engine {
class Slider;
class Image;
class Text;
}  // namespace engine

// The loading screen: covers every screen until loading is reported, its entry animation has
// ended and the player has accepted the user agreement.
class LoadingPanel {
public:
    // The creation steps: ad provider, description block, links, version line, the LoadingFinish
    // listener and the entry animation.
    explicit LoadingPanel(engine::Node* transform);
    ~LoadingPanel();

    engine::Node* transform;
    engine::Slider* slider = nullptr;
    bool userAgree = false;
    engine::Node* protocolBtn = nullptr;
    engine::Node* privacyBtn = nullptr;
    engine::Node* clickBtn = nullptr;
    engine::Node* rightImage = nullptr;
    engine::Node* tipText = nullptr;
    bool loadingSuccess = false;
    bool animEnd = false;

    void Start();
    // One frame; true once the screen has destroyed itself (the caller forgets it then).
    bool Update(float dt);
    void LoadingFinish();
    void OnClickAgree();

private:
    void PlayEntryAnimation();
    void OnDestroy();
    bool destroyed_ = false;
    Subscriptions subscriptions_;
};
