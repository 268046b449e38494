/*
 * Holds the listener table and the parts of the event bus that do not depend on a listener's
 * signature. The templates in the header find or create a typed chain in the table and come here
 * to count listeners, drop an emptied chain or report a misuse. A signature mismatch throws, while
 * removing from an event that has no listeners is only logged.
 */
#include "core/EventCenter.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>

#include "engine/Log.h"

// Chains of different signatures share the table through their common base. It is constructed
// during static initialisation, so a static constructor in another source file must not add
// listeners: it could run first.
std::map<EventType, std::unique_ptr<EventCenter::ChainBase>> EventCenter::m_EventTable;

// The returned pointers are string literals, so callers never free them. A new event needs a case
// here, or its messages will say "Unknown".
const char* EventTypeName(EventType eventType) {
    switch (eventType) {
        case EventType::LoadingFinish:
            return "LoadingFinish";
        case EventType::ChangeLerpLv:
            return "ChangeLerpLv";
        case EventType::UpLv:
            return "UpLv";
        case EventType::UpdatePlayerName:
            return "UpdatePlayerName";
        case EventType::UpdatePlayerHead:
            return "UpdatePlayerHead";
        case EventType::UpdatePlayerRank:
            return "UpdatePlayerRank";
        case EventType::UpdatePlayerTitle:
            return "UpdatePlayerTitle";
        case EventType::FinishAchievement:
            return "FinishAchievement";
        case EventType::UnlockCompany:
            return "UnlockCompany";
        case EventType::UpdateGold:
            return "UpdateGold";
        case EventType::FinishTarget:
            return "FinishTarget";
        case EventType::WatchedAd:
            return "WatchedAd";
        case EventType::Invest:
            return "Invest";
        case EventType::PartySuccess:
            return "PartySuccess";
        case EventType::ClickCompany:
            return "ClickCompany";
        case EventType::BuyCompany:
            return "BuyCompany";
        case EventType::WinGame:
            return "WinGame";
        case EventType::FinishDailyTask:
            return "FinishDailyTask";
        case EventType::TaskOpenExpress:
            return "TaskOpenExpress";
        case EventType::TaskFinishTarget:
            return "TaskFinishTarget";
        case EventType::TaskFinishInvest:
            return "TaskFinishInvest";
        case EventType::TaskFinishIncome:
            return "TaskFinishIncome";
        case EventType::TaskRewardCityGold:
            return "TaskRewardCityGold";
        case EventType::TaskCompanyLevelUp:
            return "TaskCompanyLevelUp";
        case EventType::TaskRewardRandom:
            return "TaskRewardRandom";
        case EventType::TaskActivationDoubleSpeed:
            return "TaskActivationDoubleSpeed";
        case EventType::TaskPartySuccess:
            return "TaskPartySuccess";
        case EventType::TaskSignIn:
            return "TaskSignIn";
        case EventType::ShowGuide:
            return "ShowGuide";
        case EventType::ChangeAccelerate:
            return "ChangeAccelerate";
    }
    // Reached by a value without an enumerator, such as 8 cast to EventType.
    return "Unknown";
}

namespace event_center_detail {

// The demangler allocates its result with malloc, hence the copy and the call to free. If it
// fails, the mangled name is returned so that a message still has something to show.
std::string DemangledName(const char* mangledName) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangledName, nullptr, nullptr, &status);
    if (status != 0 || demangled == nullptr) return mangledName;
    std::string name = demangled;
    std::free(demangled);
    return name;
}

}  // namespace event_center_detail

// A listener added twice counts twice.
size_t EventCenter::ListenerCount(EventType eventType) {
    auto it = m_EventTable.find(eventType);
    return it == m_EventTable.end() ? 0 : it->second->Size();
}

// Erasing the empty chain makes HasEvent false and lets the next listener bring another signature.
// A broadcast still running is unaffected, as it holds its own reference to the list.
void EventCenter::OnListenerRemoved(EventType eventType) {
    auto it = m_EventTable.find(eventType);
    if (it != m_EventTable.end() && it->second->Size() == 0) m_EventTable.erase(it);
}

// For example, adding a CallBack<int> to an event that holds CallBack<int, int> listeners ends
// here, with the present type named first.
void EventCenter::ThrowAddError(EventType eventType, const std::string& current, const std::string& adding) {
    throw EventCenterError(
        fmt::format("尝试为事件{0}添加不同类型的委托，当前事件所对应委托是{1}，要添加的委托类型为{2}",
                    EventTypeName(eventType), current, adding));
}

void EventCenter::ThrowRemoveError(EventType eventType, const std::string& current,
                                   const std::string& removing) {
    throw EventCenterError(
        fmt::format("移除监听错误：尝试为事件{0}移除不同类型的委托，当前委托类型为{1}，要移除的委托类型为{2}",
                    EventTypeName(eventType), current, removing));
}

// Must not return, because BroadcastChain uses the chain pointer straight after its null test.
// Argument types have to match exactly: an int and a float do not reach CallBack<int, int>.
void EventCenter::ThrowBroadcastError(EventType eventType) {
    throw EventCenterError(
        fmt::format("广播事件错误：事件{0}对应的委托有不同类型", EventTypeName(eventType)));
}

// Removals made after Clear also land here, so a late one costs a log line and not an exception.
void EventCenter::LogNoEvent(EventType eventType) {
    engine::Log::Error(fmt::format("移除监听错误：没有事件码{0}", EventTypeName(eventType)));
}

// The event has a chain in the table, but that chain is empty.
void EventCenter::LogNoListener(EventType eventType) {
    engine::Log::Error(fmt::format("移除监听错误：事件{0}没有对应的委托", EventTypeName(eventType)));
}
