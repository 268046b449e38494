#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {

class Text;

// The frame-time line of the debug overlay: every `showTime` seconds it shows the average
// milliseconds per frame and frames per second since the last showing ("16.7ms(60f/s)"), in
// red, size 50, in a 100 x 100 box at the top middle of the screen.
class ShowFps : public Component {
public:
    const char* TypeName() const override { return "ShowFps"; }

    float showTime = 1.0f;

    void OnAttach() override;
    void Update(float dt) override;

    static std::string Format(float msPerFrame, float framesPerSecond);
    const std::string& Shown() const { return shown_; }

private:
    Text* text_ = nullptr;
    int frames_ = 0;
    float time_ = 0.0f;
    std::string shown_;
};

}  // namespace engine
