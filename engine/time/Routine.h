#pragma once

#include <functional>
#include <vector>

namespace engine {

// A routine written as a list of steps: waits and actions, run one after another by Routines.
//   Routine().Wait(1).Do(a).WaitUntil(ready).Do(b)
// Actions before the first wait run at once when the routine is started.
class Routine {
public:
    enum class StepKind { Wait, WaitEndOfFrame, WaitNextFrame, WaitUntil, Do };
    struct Step {
        StepKind kind = StepKind::Do;
        float seconds = 0.0f;
        std::function<bool()> condition;
        std::function<void()> action;
    };

    // Waits this many seconds of game time (at least until the next tick).
    Routine& Wait(float seconds);
    // Waits until the end of the current frame (of the next one when already there).
    Routine& WaitEndOfFrame();
    // Waits for the next tick.
    Routine& WaitNextFrame();
    // Checks the condition once every tick, from the next one on, and goes on when it holds.
    Routine& WaitUntil(std::function<bool()> condition);
    Routine& Do(std::function<void()> action);
    // After the last step, starts again from the first, until stopped.
    Routine& Repeat();

    const std::vector<Step>& Steps() const { return steps_; }
    bool Repeats() const { return repeat_; }

private:
    std::vector<Step> steps_;
    bool repeat_ = false;
};

}  // namespace engine
