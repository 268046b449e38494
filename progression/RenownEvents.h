#pragma once

#include "core/Events.h"
#include "progression/TargetEvents.h"  // FinishTarget
#include "street/InvestEvents.h"        // Invest

// The events the achievements count that no other header declares yet (see core/Events.h).
namespace Events {
struct ClickCompany : Event<EventType::ClickCompany, int> {};  // a tap on a company's picture (company id)
struct BuyCompany : Event<EventType::BuyCompany, int> {};      // a rich-list rival bought (rival id)
// An e-sports contest ended with the player at this place (1 = first). Sent by the contest.
struct WinGame : Event<EventType::WinGame, int> {};
}  // namespace Events
