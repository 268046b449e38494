#pragma once

#include "core/Events.h"

// The party's events (PartySuccess itself is one of the first events, core/Events.h).
namespace Events {
struct TaskPartySuccess : Event<EventType::TaskPartySuccess, int> {};  // 1 per party, for the day's tasks
}  // namespace Events
