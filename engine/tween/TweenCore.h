#pragma once

#include <functional>

#include "engine/tween/Ease.h"

namespace engine {

class Node;

enum class LoopType {
    Restart,      // every pass runs from the start values to the end values
    Yoyo,         // every other pass runs back from the end to the start
    Incremental,  // every pass goes on from where the last ended, by the same change
};

// The timing shared by every tween and sequence: delay, duration, loops, easing, the state of play,
// and the callbacks. Subclasses capture their start values when the delay is over (Startup) and
// apply a value for a point on the eased curve (Apply).
//
// Positions are seconds since the tween began, the delay included, kept in double so that
// endless tweens stay smooth over a long session.
class TweenCore {
public:
    virtual ~TweenCore() = default;

    // --- settings ---
    float delay = 0.0f;
    float duration = 0.0f;  // of one pass
    int loops = 1;          // passes; -1 endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool relative = false;  // end value = start value + the given change
    bool unscaled = false;  // runs on unscaled frame time
    bool autoKill = true;   // killed once complete
    float timeScale = 1.0f;
    Node* target = nullptr;  // killed with this node; found by kill-by-target
    std::function<void()> onComplete;
    std::function<void()> onUpdate;

    // --- state ---
    double elapsed = 0.0;
    bool started = false;  // the delay is over and start values are captured
    bool paused = false;
    bool complete = false;
    bool killed = false;
    bool nested = false;  // played by a sequence, not by the tween manager

    bool Endless() const { return loops < 0; }
    // Delay plus every pass; infinite for endless tweens.
    double FullDuration() const;

    // Moves to a position and applies the values there. With callbacks, fires the update
    // callback (and, in sequences, what lies on the way).
    void GoTo(double position, bool callbacks);
    // One tick of the manager: moves on by dt and completes at the end.
    void Advance(double dt);

    // Back to the start values (those captured once started), paused.
    void Rewind();
    void Restart();
    // To the end values, firing the completion callback. Endless tweens have no end: no effect.
    void Complete();
    void Kill(bool complete);

    // Called when a node is destroyed: whether this tween dies with it. Sequences also drop
    // their tweens of that node.
    virtual bool ForgetNode(const Node* node);

protected:
    virtual void Startup() = 0;
    virtual void Apply(float easedFraction, int loop) = 0;
    virtual void OnRewound() {}
    // Marks complete and fires the completion callback.
    void Finish();
    // Whether the GoTo in progress fires callbacks.
    bool firing_ = false;
};

}  // namespace engine
