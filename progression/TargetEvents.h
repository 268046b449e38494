#pragma once

#include "core/Events.h"

// The targets' events (see core/Events.h).
namespace Events {
struct FinishTarget : Event<EventType::FinishTarget> {};                // one per target completed
struct TaskFinishTarget : Event<EventType::TaskFinishTarget, int> {};  // 1 per target, for the day's tasks
}  // namespace Events
