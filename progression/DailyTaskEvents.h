#pragma once

#include "core/Events.h"
#include "economy/EconomyEvents.h"

// The actions the daily tasks count (see core/Events.h). Each carries how many (1 but for the
// company levels, TaskCompanyLevelUp in economy/EconomyEvents.h). Senders include this header.
namespace Events {
struct TaskOpenExpress : Event<EventType::TaskOpenExpress, int> {};        // the delivery video button
struct TaskFinishTarget : Event<EventType::TaskFinishTarget, int> {};      // a target completed
struct TaskFinishInvest : Event<EventType::TaskFinishInvest, int> {};      // an investment made
struct TaskFinishIncome : Event<EventType::TaskFinishIncome, int> {};      // hourly earnings by video
struct TaskRewardCityGold : Event<EventType::TaskRewardCityGold, int> {};  // a street building paid
struct TaskRewardRandom : Event<EventType::TaskRewardRandom, int> {};      // a random reward claimed
struct TaskPartySuccess : Event<EventType::TaskPartySuccess, int> {};      // a party succeeded
struct TaskSignIn : Event<EventType::TaskSignIn, int> {};                  // a log-in reward taken
}  // namespace Events
