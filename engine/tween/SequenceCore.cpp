/*
 * Plays child tweens and callbacks from one timeline position. Items are kept sorted by start time
 * while the sequence is laid out, and adding is refused once it has started. During play, Apply
 * turns the eased fraction and loop number into positions, and MoveTo brings each item there,
 * forwards or backwards. The fired and complete flags prevent repeats within a pass and are
 * cleared when the position goes back.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

SequenceCore::SequenceCore() {
    // The eased fraction is multiplied by the duration to get the position, so a linear curve lets
    // the children play at their own pace.
    ease = Ease::Linear;
}

void SequenceCore::AddItem(Item item) {
    if (started || elapsed > 0.0)
        throw std::logic_error("Sequence: cannot add to a sequence that has started");
    if (item.start < 0.0) item.start = 0.0;
    // upper_bound places an item after those with the same start, so ties play in the order they
    // were added. MoveTo's early break relies on this sorting.
    const auto pos = std::upper_bound(items_.begin(), items_.end(), item.start,
                                      [](double at, const Item& it) { return at < it.start; });
    lastStart_ = item.start;
    items_.insert(pos, std::move(item));
}

void SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& tween) {
    if (!tween || tween->killed) throw std::invalid_argument("Sequence: no tween to add");
    if (tween.get() == this) throw std::invalid_argument("Sequence: cannot contain itself");
    if (tween->nested) throw std::logic_error("Sequence: the tween is already in a sequence");
    if (tween->started || tween->elapsed > 0.0)
        throw std::logic_error("Sequence: the tween is already playing");
    // An endless tween has no finite length to extend the duration by.
    if (tween->Endless()) throw std::logic_error("Sequence: an endless tween has no place on a timeline");
    tween->nested = true;
    // Without a target of its own, the sequence takes that of the first child that has one.
    if (!explicitTarget_ && !target && tween->target) target = tween->target;
    Item item;
    item.start = at;
    item.tween = tween;
    AddItem(std::move(item));
    // The end only ever grows: with a duration of 3, a 1.5 second tween at 2 makes it 3.5, while
    // one at 1 leaves it at 3.
    duration = static_cast<float>(std::max<double>(duration, std::max(at, 0.0) + tween->FullDuration()));
}

void SequenceCore::InsertCallback(double at, std::function<void()> callback) {
    if (!callback) throw std::invalid_argument("Sequence: empty callback");
    Item item;
    item.start = at;
    item.callback = std::move(callback);
    AddItem(std::move(item));
    duration = static_cast<float>(std::max<double>(duration, std::max(at, 0.0)));
}

void SequenceCore::ExtendTo(double end) {
    if (started || elapsed > 0.0)
        throw std::logic_error("Sequence: cannot add to a sequence that has started");
    // The start of the gap counts as the last start, although no item is stored for it.
    lastStart_ = duration;
    duration = static_cast<float>(std::max<double>(duration, end));
}

bool SequenceCore::ForgetNode(const Node* node) {
    // Only children that report they cannot go on without the node are killed; the others stay on
    // the timeline.
    for (Item& item : items_)
        if (item.tween && !item.tween->killed && item.tween->ForgetNode(node)) item.tween->killed = true;
    return TweenCore::ForgetNode(node);
}

void SequenceCore::Startup() {
    position_ = 0.0;
    lastLoop_ = 0;
}

void SequenceCore::OnRewound() {
    for (Item& item : items_) item.fired = false;
    lastLoop_ = 0;
}

void SequenceCore::Apply(float easedFraction, int loop) {
    const double goal = static_cast<double>(easedFraction) * duration;
    if (loop > lastLoop_) {
        // Finish the pass in progress, then (unless going back and forth) return to the start.
        const bool wasBackwards = loopType == LoopType::Yoyo && lastLoop_ % 2 == 1;
        MoveTo(wasBackwards ? 0.0 : duration);
        // A callback run by that move may have killed the sequence.
        if (killed) return;
        if (loopType != LoopType::Yoyo) {
            const bool keep = firing_;
            // The return to the start is silent; the saved flag then lets the new pass fire as
            // before.
            firing_ = false;
            MoveTo(0.0);
            firing_ = keep;
            for (Item& item : items_) item.fired = false;
        }
    }
    lastLoop_ = loop;
    MoveTo(goal);
}

void SequenceCore::MoveTo(double goal) {
    // An equal position counts as forward, so a callback at time 0 fires even when the first move
    // goes to 0.
    const bool forward = goal >= position_;
    const double from = position_;
    position_ = goal;
    if (forward) {
        // Indexes, not iterators: nothing is added once playing, but callbacks run in between.
        for (size_t i = 0; i < items_.size() && !killed; ++i) {
            Item& item = items_[i];
            if (item.start > goal) break;
            if (item.callback) {
                if (!item.fired && firing_) {
                    // Marked before the call, so a nested move cannot fire it twice. The local
                    // copy keeps the function alive while it runs.
                    item.fired = true;
                    auto callback = item.callback;
                    callback();
                }
                continue;
            }
            const std::shared_ptr<TweenCore> tween = item.tween;
            if (tween->killed || tween->complete) continue;
            const double local = goal - item.start;
            const double full = tween->FullDuration();
            // A child starting at 2 and lasting 1.5 gets local time 2 when the goal is 4; it is
            // sent to 1.5 and then completed below. Even a large step thus leaves it at its end
            // value.
            tween->GoTo(std::min(local, full), firing_);
            if (local >= full && !tween->killed && !tween->complete) {
                tween->complete = true;
                if (firing_ && tween->onComplete) {
                    auto done = tween->onComplete;
                    done();
                }
            }
        }
        return;
    }
    // Backwards, latest first, so the earliest start values are the ones left showing.
    for (size_t i = items_.size(); i-- > 0 && !killed;) {
        Item& item = items_[i];
        if (item.start > from) continue;  // never reached
        if (item.callback) {
            // Going back over a callback does not run it but makes it ready for the next forward
            // pass.
            if (item.start >= goal) item.fired = false;
            continue;
        }
        const std::shared_ptr<TweenCore> tween = item.tween;
        if (tween->killed || !tween->started) continue;
        const double full = tween->FullDuration();
        const double local = std::max(goal - item.start, 0.0);
        tween->GoTo(std::min(local, full), false);
        // A child stays complete only while the position is strictly past its end. One spanning 2
        // to 3.5 is reopened by a move back to 3, or to exactly 3.5, and can complete again.
        tween->complete = goal > item.start + full;
    }
}

}  // namespace engine
