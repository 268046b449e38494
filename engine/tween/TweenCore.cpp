/*
 * Turns elapsed seconds into a pass number and an eased fraction, and keeps the state of play.
 * Advance adds a tick to the position and GoTo maps it: Startup runs once, at the first position
 * not inside the delay, and Apply then shows the value. Reaching the end leads to Finish. Killing
 * only sets a flag; nothing is freed here.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

double TweenCore::FullDuration() const {
    if (Endless()) return std::numeric_limits<double>::infinity();
    return static_cast<double>(delay) + static_cast<double>(duration) * std::max(loops, 1);
}

void TweenCore::GoTo(double position, bool callbacks) {
    position = std::clamp(position, 0.0, FullDuration());
    elapsed = position;
    firing_ = callbacks;
    if (position < delay) {
        // Only reached going backwards once started: show the start values again.
        if (started) Apply(ApplyEase(ease, 0.0f), 0);
        return;
    }
    if (!started) {
        started = true;
        Startup();
    }
    const double t = position - delay;
    const int passes = std::max(loops, 1);
    int loop = 0;
    double fraction = 1.0;
    if (duration <= 0.0f) {
        loop = Endless() ? 0 : passes - 1;
    } else if (!Endless() && t >= static_cast<double>(duration) * passes) {
        // At the exact end the floor below would give one pass too many at fraction 0, so the last
        // pass is held at fraction 1.
        loop = passes - 1;
    } else {
        // With duration 2, t = 3.5 is pass 1 at fraction 0.75; Yoyo turns that into 0.25 before
        // easing.
        loop = static_cast<int>(std::floor(t / duration));
        fraction = (t - static_cast<double>(loop) * duration) / duration;
    }
    float f = static_cast<float>(fraction);
    if (loopType == LoopType::Yoyo && loop % 2 == 1) f = 1.0f - f;
    Apply(ApplyEase(ease, f), loop);
    if (callbacks && onUpdate && !killed) {
        auto update = onUpdate;  // the callback may replace itself
        update();
    }
}

void TweenCore::Advance(double dt) {
    if (killed || paused || complete) return;
    GoTo(elapsed + std::max(dt, 0.0), true);
    // The update callback may have completed or killed the tween, and Finish must not run twice.
    if (killed || complete) return;
    if (!Endless() && elapsed >= FullDuration()) Finish();
}

void TweenCore::Finish() {
    complete = true;
    if (onComplete) {
        auto done = onComplete;  // the callback may replace itself or restart this tween
        done();
    }
    // Tested again because the callback may have restarted the tween, which clears `complete`.
    if (complete && autoKill && !nested) killed = true;
}

void TweenCore::Rewind() {
    if (killed || nested) return;
    // A tween not yet started has no captured values to show, and going to 0 without a delay would
    // capture them.
    if (started) GoTo(0.0, false);
    elapsed = 0.0;
    complete = false;
    paused = true;
    OnRewound();
}

void TweenCore::Restart() {
    if (killed || nested) return;
    Rewind();
    paused = false;
}

void TweenCore::Complete() {
    if (killed || nested || complete || Endless()) return;
    GoTo(FullDuration(), true);
    if (!killed && !complete) Finish();
}

void TweenCore::Kill(bool completeFirst) {
    if (killed) return;
    if (completeFirst) Complete();
    killed = true;
}

bool TweenCore::ForgetNode(const Node* node) {
    return target != nullptr && target == node;
}

}  // namespace engine
