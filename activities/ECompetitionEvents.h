#pragma once

#include "core/Events.h"

namespace Events {
// A contest has ended: the player's final place, 1 the winner (the achievements of a place count it).
struct WinGame : Event<EventType::WinGame, int> {};
}  // namespace Events
