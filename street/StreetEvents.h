#pragma once

#include "core/Events.h"

// The events of the street (see core/Events.h), ids from EventIds::street on.
namespace Events {
// A building finished a level: street id, its new level (1 = the building opened).
struct BuildingFinished : Event<EventId(EventIds::street, 0), int, int> {};
// The street's level changed (the new level).
struct StreetLevelChanged : Event<EventId(EventIds::street, 1), int> {};
}  // namespace Events
