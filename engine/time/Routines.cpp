#include "engine/time/Routines.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/time/RoutineRun.h"

namespace engine {

float Routines::timeScale = 1.0f;
bool Routines::paused = false;

namespace {
// A wait counts as over when less than this is left: sums of float frame times drift by a few
// ulps, and a one-second wait at 60 frames a second must end on the 60th frame.
constexpr float kWaitEpsilon = 1e-5f;

struct Scheduler {
    std::vector<std::shared_ptr<RoutineRun>> runs;
    int depth = 0;  // > 0 while routine code runs: removal from runs is deferred
    bool ticking = false;
    unsigned long long waitSerial = 0;  // orders the waits for the end of the frame
};

Scheduler& State() {
    // Never freed: nodes may still be destroyed during static destruction.
    static Scheduler* scheduler = [] {
        auto* s = new Scheduler();
        Node::DestroyHooks().push_back([](Node* node) { Routines::StopAllOn(node); });
        return s;
    }();
    return *scheduler;
}

// Hooked into node destruction at start-up, ahead of any hooks other code adds and removes.
const bool kHookInstalled = (State(), true);

void Sweep() {
    Scheduler& s = State();
    if (s.depth > 0) return;
    std::erase_if(s.runs, [](const std::shared_ptr<RoutineRun>& r) { return r->stopped || r->done; });
}

struct DepthGuard {
    DepthGuard() { ++State().depth; }
    ~DepthGuard() {
        --State().depth;
        Sweep();
    }
};

// Runs steps from run.step until one waits or the routine ends. carry: time by which the wait
// just finished was overshot.
void Continue(RoutineRun& run, float carry) {
    const auto& steps = run.routine.Steps();
    run.waiting = false;
    while (!run.stopped) {
        if (run.step >= steps.size()) {
            if (!run.routine.Repeats()) {
                run.done = true;
                return;
            }
            run.step = 0;
        }
        const Routine::Step& step = steps[run.step];
        switch (step.kind) {
            case Routine::StepKind::Do:
                ++run.step;
                step.action();
                break;
            case Routine::StepKind::Wait:
                run.remaining = std::max(step.seconds - carry, 0.0f);
                run.waiting = true;
                return;
            case Routine::StepKind::WaitEndOfFrame:
                run.waiting = true;
                run.endOfFrameSerial = ++State().waitSerial;
                return;
            case Routine::StepKind::WaitNextFrame:
            case Routine::StepKind::WaitUntil:
                run.waiting = true;
                return;
        }
    }
}

// Moves past the wait run is parked on and runs on.
void Resume(const std::shared_ptr<RoutineRun>& run, float carry) {
    ++run->step;
    Continue(*run, carry);
}
}  // namespace

RoutineHandle Routines::Start(Routine routine, Node* owner) {
    const auto& steps = routine.Steps();
    if (routine.Repeats()) {
        const bool waits = std::any_of(steps.begin(), steps.end(), [](const Routine::Step& s) {
            return s.kind != Routine::StepKind::Do;
        });
        if (!waits) throw std::logic_error("Routines::Start: a repeating routine needs a wait step");
    }
    auto run = std::make_shared<RoutineRun>();
    run->routine = std::move(routine);
    run->owner = owner;
    Scheduler& s = State();
    s.runs.push_back(run);
    {
        DepthGuard guard;
        Continue(*run, 0.0f);
    }
    return RoutineHandle(run);
}

RoutineHandle Routines::After(float seconds, std::function<void()> action, Node* owner) {
    return Start(Routine().Wait(seconds).Do(std::move(action)), owner);
}

RoutineHandle Routines::EndOfFrame(std::function<void()> action, Node* owner) {
    return Start(Routine().WaitEndOfFrame().Do(std::move(action)), owner);
}

RoutineHandle Routines::Every(float interval, std::function<void()> action, Node* owner) {
    return Start(Routine().Wait(interval).Do(std::move(action)).Repeat(), owner);
}

void Routines::StopAll() {
    Scheduler& s = State();
    for (auto& run : s.runs) run->stopped = true;
    Sweep();
}

void Routines::StopAllOn(const Node* owner) {
    if (!owner) return;
    Scheduler& s = State();
    for (auto& run : s.runs) {
        if (run->owner == owner) {
            run->stopped = true;
            run->owner = nullptr;  // the node is going away; never compare against it again
        }
    }
    Sweep();
}

int Routines::RunningCount() {
    int count = 0;
    for (auto& run : State().runs)
        if (!run->stopped && !run->done) ++count;
    return count;
}

void Routines::Tick(float dt) {
    if (paused) return;
    Scheduler& s = State();
    if (s.ticking) throw std::logic_error("Routines::Tick called from inside a routine");
    s.ticking = true;
    struct TickingReset {
        ~TickingReset() { State().ticking = false; }
    } reset;
    DepthGuard guard;
    // Routines started from callbacks land past this count and first run on the next tick.
    const size_t count = s.runs.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<RoutineRun> run = s.runs[i];  // keeps it alive while its code runs
        if (run->stopped || run->done || !run->waiting) continue;
        const Routine::Step& step = run->routine.Steps()[run->step];
        switch (step.kind) {
            case Routine::StepKind::Wait:
                run->remaining -= dt;
                if (run->remaining <= kWaitEpsilon) Resume(run, std::max(-run->remaining, 0.0f));
                break;
            case Routine::StepKind::WaitNextFrame:
                Resume(run, 0.0f);
                break;
            case Routine::StepKind::WaitUntil:
                if (step.condition()) Resume(run, 0.0f);
                break;
            default:
                break;
        }
    }
}

void Routines::RunEndOfFrame() {
    if (paused) return;
    Scheduler& s = State();
    DepthGuard guard;
    // Only those waiting now; a routine that waits for the end of frame from here on waits for
    // the next frame's.
    std::vector<std::shared_ptr<RoutineRun>> due;
    for (const auto& run : s.runs)
        if (run->waiting && !run->stopped && !run->done &&
            run->routine.Steps()[run->step].kind == Routine::StepKind::WaitEndOfFrame)
            due.push_back(run);
    std::sort(due.begin(), due.end(),
              [](const auto& a, const auto& b) { return a->endOfFrameSerial < b->endOfFrameSerial; });
    for (const auto& run : due) {
        if (run->stopped || run->done || !run->waiting) continue;
        if (run->routine.Steps()[run->step].kind != Routine::StepKind::WaitEndOfFrame) continue;
        Resume(run, 0.0f);
    }
}

}  // namespace engine
