#pragma once

#include "core/Events.h"
#include "economy/EconomyEvents.h"
#include "activities/PartyEvents.h"    // TaskPartySuccess
#include "progression/TargetEvents.h"  // TaskFinishTarget
#include "street/InvestEvents.h"        // TaskFinishInvest

// The actions the daily tasks count (see core/Events.h). Each carries how many (1 but for the
// company levels, TaskCompanyLevelUp in economy/EconomyEvents.h). Senders include this header.
namespace Events {
struct TaskOpenExpress : Event<EventType::TaskOpenExpress, int> {};        // the delivery video button
struct TaskFinishIncome : Event<EventType::TaskFinishIncome, int> {};      // hourly earnings by video
struct TaskRewardCityGold : Event<EventType::TaskRewardCityGold, int> {};  // a street building paid
struct TaskRewardRandom : Event<EventType::TaskRewardRandom, int> {};      // a random reward claimed
struct TaskSignIn : Event<EventType::TaskSignIn, int> {};                  // a log-in reward taken
}  // namespace Events
