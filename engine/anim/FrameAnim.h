#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class Image;

// A flip-book: shows its frames one after the other on the node's Image, `framerate` frames a
// second, the first again after the last. With `canAccelerate` it runs at the scene speed factor
// (AnimSpeed). Time left over when a frame is due counts towards the next one, so 15 frames a
// second stay 15 at any frame rate of the game; a change of speed keeps the progress of the
// frame shown (half-way stays half-way). Only an enabled flip-book writes the picture, so one
// node may carry two (standing and walking) with one of them enabled.
class FrameAnim : public Component {
public:
    const char* TypeName() const override { return "FrameAnim"; }

    std::vector<std::string> frames;
    float framerate = 15.0f;
    bool canAccelerate = false;

    float interval = 1.0f / 15.0f;  // 1 / framerate, set when attached
    int currentFrameIndex = 0;
    float timer = 0.0f;  // progress towards the next frame, in seconds at speed 1

    void OnAttach() override;
    void Update(float dt) override;

    // Enables or disables it; an enabled one shows its current frame at once.
    void SetEnabled(bool on);
    // Puts the current frame on the image (when there is one and it differs).
    void ShowCurrent();
    // Frames per second it is running at now.
    float EffectiveRate() const;

private:
    Image* image_ = nullptr;
};

// The same flip-book under a second name, so one node can carry a standing and a walking one.
class FrameAnimStanding : public FrameAnim {
public:
    const char* TypeName() const override { return "FrameAnimStanding"; }
};

// Template factories for FrameAnim, FrameAnimStanding, UnderLine and ShowFps (called by
// RegisterUiComponents).
void RegisterAnimComponents();

}  // namespace engine
