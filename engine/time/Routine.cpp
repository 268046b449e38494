/*
 * Builds a routine as a list of steps that the scheduler later reads through Steps() and
 * Repeats(). Each builder call appends one step and returns the same object, so calls chain and
 * their order is the running order. No step runs here.
 */
#include "engine/time/Routine.h"

#include <stdexcept>

namespace engine {

Routine& Routine::Wait(float seconds) {
    Step step;
    step.kind = StepKind::Wait;
    step.seconds = seconds;
    steps_.push_back(std::move(step));
    return *this;
}

Routine& Routine::WaitEndOfFrame() {
    Step step;
    step.kind = StepKind::WaitEndOfFrame;
    steps_.push_back(std::move(step));
    return *this;
}

Routine& Routine::WaitNextFrame() {
    Step step;
    step.kind = StepKind::WaitNextFrame;
    steps_.push_back(std::move(step));
    return *this;
}

Routine& Routine::WaitUntil(std::function<bool()> condition) {
    // An empty function is rejected while the routine is being built, rather than failing in a
    // later tick when the step is reached.
    if (!condition) throw std::invalid_argument("Routine::WaitUntil: empty condition");
    Step step;
    step.kind = StepKind::WaitUntil;
    step.condition = std::move(condition);
    steps_.push_back(std::move(step));
    return *this;
}

Routine& Routine::Do(std::function<void()> action) {
    if (!action) throw std::invalid_argument("Routine::Do: empty action");
    Step step;
    step.kind = StepKind::Do;
    step.action = std::move(action);
    steps_.push_back(std::move(step));
    return *this;
}

Routine& Routine::Repeat() {
    repeat_ = true;
    return *this;
}

}  // namespace engine
