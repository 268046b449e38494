#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

// Plays tweens and callbacks laid out on one timeline. The tweens keep their own delay, easing
// and loops; the sequence's own easing and loops apply to the timeline as a whole.
// A sequence without a target of its own takes the target of its first tween that has one, so
// that killing an object's tweens also stops the sequences that animate it.
class SequenceCore : public TweenCore {
public:
    SequenceCore();

    // Lays a tween from `at` seconds on (it must be new: not started, not in another sequence).
    void Insert(double at, const std::shared_ptr<TweenCore>& tween);
    void InsertCallback(double at, std::function<void()> callback);
    // Lengthens the timeline to at least this.
    void ExtendTo(double end);

    double End() const { return duration; }
    // Start of the item laid last, for joining the next one to it.
    double LastStart() const { return lastStart_; }

    bool ForgetNode(const Node* node) override;

protected:
    void Startup() override;
    void Apply(float easedFraction, int loop) override;
    void OnRewound() override;

private:
    struct Item {
        double start = 0.0;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
        bool fired = false;
    };

    // Moves the timeline to `goal`, updating the tweens and firing the callbacks on the way.
    void MoveTo(double goal);
    void AddItem(Item item);

    std::vector<Item> items_;  // by start time, then in the order laid
    double position_ = 0.0;    // on the timeline
    double lastStart_ = 0.0;
    int lastLoop_ = 0;
    bool explicitTarget_ = false;
};

}  // namespace engine
