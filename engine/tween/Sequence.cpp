/*
 * Fluent front end that turns appends and joins into absolute times on a shared SequenceCore,
 * which holds the items and checks them. Layout calls go through Timeline, which throws when there
 * is no sequence to edit.
 */
#include "engine/tween/Sequence.h"

#include <stdexcept>

#include "engine/tween/SequenceCore.h"

namespace engine {

namespace {
std::shared_ptr<TweenCore> Child(const Tween& tween) {
    auto core = tween.Core();
    // A killed tween is refused as well as a missing one, since the timeline would skip it when
    // playing.
    if (!core || core->killed) throw std::invalid_argument("Sequence: the tween is gone");
    return core;
}
}  // namespace

Sequence::Sequence(const std::shared_ptr<SequenceCore>& core) : Tween(core) {}

std::shared_ptr<SequenceCore> Sequence::Timeline() const {
    auto core = std::dynamic_pointer_cast<SequenceCore>(Editable());
    if (!core) throw std::logic_error("Sequence: the sequence is gone");
    return core;
}

Sequence& Sequence::Append(const Tween& tween) {
    auto timeline = Timeline();
    timeline->Insert(timeline->End(), Child(tween));
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    auto timeline = Timeline();
    // The joined item takes the same start, so several joins in a row all line up.
    timeline->Insert(timeline->LastStart(), Child(tween));
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
    Timeline()->Insert(at, Child(tween));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    auto timeline = Timeline();
    // Negative or NaN seconds add nothing.
    timeline->ExtendTo(timeline->End() + (seconds > 0.0f ? seconds : 0.0f));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    auto timeline = Timeline();
    timeline->InsertCallback(timeline->End(), std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    Timeline()->InsertCallback(at, std::move(callback));
    return *this;
}

double Sequence::End() const {
    // Unlike the layout calls, this query answers 0 when there is no sequence instead of throwing.
    auto core = std::dynamic_pointer_cast<SequenceCore>(Core());
    return core ? core->End() : 0.0;
}

}  // namespace engine
