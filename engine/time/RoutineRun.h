#pragma once

#include <cstddef>

#include "engine/time/Routine.h"

namespace engine {

class Node;

// The state of one started routine, shared by the scheduler and the handles to it.
struct RoutineRun {
    Routine routine;
    Node* owner = nullptr;
    size_t step = 0;         // the step waited on, or the next one to run
    float remaining = 0.0f;  // seconds left of a Wait step
    unsigned long long endOfFrameSerial = 0;
    bool waiting = false;  // parked on steps[step]
    bool stopped = false;
    bool done = false;
};

}  // namespace engine
