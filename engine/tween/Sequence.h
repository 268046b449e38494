#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Tween.h"

namespace engine {

class SequenceCore;

// A timeline of tweens and callbacks, made by Tweens::NewSequence. Lay everything out before the
// sequence first ticks; a tween added to a sequence is played by it alone (its handle still
// answers queries and can kill it).
//   Tweens::NewSequence().Append(slideIn).Join(fadeIn).AppendInterval(3).Append(slideOut)
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const std::shared_ptr<SequenceCore>& core);

    // At the end of the timeline.
    Sequence& Append(const Tween& tween);
    // At the same time as the item laid last.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float at, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);

    double End() const;

private:
    std::shared_ptr<SequenceCore> Timeline() const;
};

}  // namespace engine
