#pragma once

#include "core/BigNum.h"
#include "core/Events.h"
#include "economy/Companies.h"

// The events of the economy (see core/Events.h). New ones take ids from EventIds::economy on.
namespace Events {
struct UpLv : Event<EventType::UpLv, int, int> {};                  // company id, its new level
struct ChangeLerpLv : Event<EventType::ChangeLerpLv, UpLvType> {};  // the upgrade mode changed
struct UnlockCompany : Event<EventType::UnlockCompany> {};
// Every fifth of a second at most (the wallet's throttle): the gold, for the price covers.
struct UpdateGold : Event<EventType::UpdateGold, Big> {};
struct ChangeAccelerate : Event<EventType::ChangeAccelerate> {};           // the animation speed changed
struct TaskCompanyLevelUp : Event<EventType::TaskCompanyLevelUp, int, int> {};  // company id, levels bought
struct TaskActivationDoubleSpeed : Event<EventType::TaskActivationDoubleSpeed, int> {};

// Every change of the wallet, at once (the counters on screen).
struct GoldChanged : Event<EventId(EventIds::economy, 0), Big> {};
struct MoneyChanged : Event<EventId(EventIds::economy, 1), int> {};
struct BrickChanged : Event<EventId(EventIds::economy, 2), int> {};
// A company's income factors changed (company id).
struct CompanyChanged : Event<EventId(EventIds::economy, 3), int> {};
}  // namespace Events
