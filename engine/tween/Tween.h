#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Types.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class Node;

// Refers to a tween made by Tweens (or a sequence). Copies refer to the same tween. Once the
// tween is killed (or was never made) every call does nothing and the queries answer false, so
// a screen may keep handles to tweens long gone.
//
// Settings are meant to be chained right after the tween is made, before its first tick:
//   Tweens::Scale(icon, 1.2f, 0.3f).SetEase(Ease::OutQuad).SetLoops(2, LoopType::Yoyo);
class Tween {
public:
    Tween() = default;
    explicit Tween(const std::shared_ptr<TweenCore>& core) : core_(core) {}

    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    // count passes (-1 endless; 0 counts as 1).
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // The given end value is a change from the start value.
    Tween& SetRelative(bool relative = true);
    Tween& SetTimeScale(float scale);
    // Runs on unscaled frame time, ignoring the game's time scale.
    Tween& SetUpdate(bool unscaled);
    // The node this tween belongs to: killed with it and found by Tweens::Kill(node).
    Tween& SetTarget(Node* node);
    // Whether it is killed once complete (default). One kept can be rewound and restarted.
    Tween& SetAutoKill(bool autoKill);
    // Plays from the given end value to the current value (the start value shows at once).
    Tween& From(bool relative = false);
    // Starts from this value instead of the current one (shown at once).
    Tween& SetFrom(float value);
    Tween& SetFrom(Vec2 value);
    Tween& SetFrom(Color value);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);

    void Pause();
    void Play();
    // Back to the start values, paused.
    void Rewind();
    void Restart();
    // Jumps to the end values and fires the completion callback (not for endless tweens).
    void Complete();
    void Kill(bool complete = false);

    bool IsActive() const;   // made and not killed
    bool IsPlaying() const;  // active, not paused, not complete
    bool IsComplete() const;
    double Elapsed() const;  // seconds since it began, the delay included
    double Duration(bool includeLoops = true) const;
    float TimeScale() const;
    Node* Target() const;

    // The tween itself, or null once it is gone.
    std::shared_ptr<TweenCore> Core() const { return core_.lock(); }

protected:
    // The tween when it may still be changed; throws when it plays inside a sequence.
    std::shared_ptr<TweenCore> Editable() const;

    std::weak_ptr<TweenCore> core_;
};

}  // namespace engine
