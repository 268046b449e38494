#pragma once

#include "core/Events.h"

// The investments' events (see core/Events.h).
namespace Events {
struct Invest : Event<EventType::Invest> {};                            // one per investment bought
struct TaskFinishInvest : Event<EventType::TaskFinishInvest, int> {};  // 1 per investment, for the day's tasks
}  // namespace Events
