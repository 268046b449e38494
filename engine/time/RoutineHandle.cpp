/*
 * Works on the shared run through a weak pointer, so a handle never keeps a routine alive, and
 * stopping merely sets a flag that the scheduler checks.
 */
#include "engine/time/RoutineHandle.h"

#include "engine/time/RoutineRun.h"

namespace engine {

void RoutineHandle::Stop() {
    if (auto run = run_.lock()) run->stopped = true;
}

bool RoutineHandle::IsRunning() const {
    auto run = run_.lock();
    return run && !run->stopped && !run->done;
}

}  // namespace engine
