/*
 * Forwards the calls on a handle to the tween core it refers to, through a weak pointer, so a
 * handle never keeps a tween alive. Settings that shape playback go through Editable, which
 * refuses a tween already laid in a sequence; callbacks, target, time scale, playback controls and
 * queries go through Alive. Both answer null for a tween that is gone or killed, and the caller
 * then skips its work. Setters return the handle itself for chaining.
 */
#include "engine/tween/Tween.h"

#include <stdexcept>

#include "engine/tween/ValueTweener.h"

namespace engine {

namespace {
// A killed core can still be locked until the manager sweeps it out, so the flag is tested as well
// as the pointer.
std::shared_ptr<TweenCore> Alive(const std::weak_ptr<TweenCore>& weak) {
    auto core = weak.lock();
    if (core && core->killed) return nullptr;
    return core;
}

// The bare pointer is good only while the caller holds `core`.
ValueTweener* AsValue(const std::shared_ptr<TweenCore>& core) {
    auto* value = dynamic_cast<ValueTweener*>(core.get());
    if (!value) throw std::logic_error("Tween: from-values apply to value tweens only");
    return value;
}
}  // namespace

std::shared_ptr<TweenCore> Tween::Editable() const {
    auto core = Alive(core_);
    if (core && core->nested)
        throw std::logic_error("Tween: a tween in a sequence is set before it is added");
    return core;
}

Tween& Tween::SetDelay(float seconds) {
    // A negative or NaN delay fails the comparison and becomes 0.
    if (auto core = Editable()) core->delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto core = Editable()) core->ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (auto core = Editable()) {
        // Any negative count becomes -1 and 0 becomes 1, so -3 is endless and 0 plays one pass.
        core->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
        core->loopType = type;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    // A value tween reads this when its delay is over, so setting it later has no effect on the
    // end value.
    if (auto core = Editable()) core->relative = relative;
    return *this;
}

Tween& Tween::SetTimeScale(float scale) {
    // Allowed in sequences too: it just has no effect there.
    if (auto core = Alive(core_)) core->timeScale = scale;
    return *this;
}

Tween& Tween::SetUpdate(bool unscaled) {
    if (auto core = Editable()) core->unscaled = unscaled;
    return *this;
}

Tween& Tween::SetTarget(Node* node) {
    if (auto core = Alive(core_)) core->target = node;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (auto core = Editable()) core->autoKill = autoKill;
    return *this;
}

Tween& Tween::From(bool relative) {
    if (auto core = Editable()) AsValue(core)->FromCurrent(relative);
    return *this;
}

Tween& Tween::SetFrom(float value) {
    if (auto core = Editable()) {
        TweenValue v;
        v.v[0] = value;
        // The count of 1 makes a point or colour tween take the value in every component.
        AsValue(core)->SetFrom(v, 1);
    }
    return *this;
}

Tween& Tween::SetFrom(Vec2 value) {
    if (auto core = Editable()) {
        TweenValue v;
        v.v[0] = value.x;
        v.v[1] = value.y;
        AsValue(core)->SetFrom(v, 2);
    }
    return *this;
}

Tween& Tween::SetFrom(Color value) {
    if (auto core = Editable()) {
        TweenValue v;
        v.v[0] = value.r;
        v.v[1] = value.g;
        v.v[2] = value.b;
        v.v[3] = value.a;
        AsValue(core)->SetFrom(v, 4);
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto core = Alive(core_)) core->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (auto core = Alive(core_)) core->onUpdate = std::move(callback);
    return *this;
}

void Tween::Pause() {
    if (auto core = Alive(core_)) core->paused = true;
}

void Tween::Play() {
    if (auto core = Alive(core_)) core->paused = false;
}

void Tween::Rewind() {
    if (auto core = Alive(core_)) core->Rewind();
}

void Tween::Restart() {
    if (auto core = Alive(core_)) core->Restart();
}

void Tween::Complete() {
    if (auto core = Alive(core_)) core->Complete();
}

void Tween::Kill(bool complete) {
    if (auto core = Alive(core_)) core->Kill(complete);
}

bool Tween::IsActive() const {
    return Alive(core_) != nullptr;
}

bool Tween::IsPlaying() const {
    auto core = Alive(core_);
    // Also true while the delay runs, since only pausing and completion are tested.
    return core && !core->paused && !core->complete;
}

bool Tween::IsComplete() const {
    auto core = Alive(core_);
    return core && core->complete;
}

double Tween::Elapsed() const {
    auto core = Alive(core_);
    return core ? core->elapsed : 0.0;
}

double Tween::Duration(bool includeLoops) const {
    auto core = Alive(core_);
    if (!core) return 0.0;
    // With delay 1, duration 2 and 3 loops this gives 7 with loops and 2 without: the delay counts
    // only in the first.
    return includeLoops ? core->FullDuration() : core->duration;
}

float Tween::TimeScale() const {
    auto core = Alive(core_);
    return core ? core->timeScale : 0.0f;
}

Node* Tween::Target() const {
    auto core = Alive(core_);
    return core ? core->target : nullptr;
}

}  // namespace engine
