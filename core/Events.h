#pragma once

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/BigNum.h"
#include "core/EventCenter.h"

// Typed events. Each event is declared once, with its id and its argument types:
//
//     struct UpLv : Event<EventType::UpLv, int, int> {};        // company id, new level
//
// and sent and heard only through that declaration, so a sender or a listener of other types
// does not compile:
//
//     Emit<UpLv>(id, level);
//     subscriptions.Listen<UpLv>(this, &ProfitRow::OnUpLv);     // void OnUpLv(int, int)
//
// Ids: 0-2999 are the game's first events (EventType). New events take their subsystem's block
// of 100 from 3000 on (see EventIds below) and are declared in that subsystem's <Name>Events.h.

template <typename... T>
struct EventArgs {};

namespace event_detail {
template <typename Want, typename Got>
struct SameArgs : std::false_type {};
template <typename... W, typename... G>
    requires(sizeof...(W) == sizeof...(G))
struct SameArgs<EventArgs<W...>, EventArgs<G...>> : std::bool_constant<(std::is_same_v<W, G> && ...)> {};
}  // namespace event_detail

template <EventType Id, typename... Args>
struct Event {
    static constexpr EventType id = Id;
    using Arguments = EventArgs<Args...>;
    using Listener = CallBack<Args...>;
};

// The first id of each subsystem's block of new events (each block holds 100 ids).
namespace EventIds {
constexpr int street = 3000;
constexpr int progression = 3100;   // targets, achievements, titles, the rich list
constexpr int activities = 3200;    // parties, trade war, e-sports, deliveries
constexpr int tutorial = 3300;
constexpr int economy = 3400;
constexpr int dailyPlay = 3500;     // daily tasks, sign-in
constexpr int screens = 3600;
}  // namespace EventIds

// The id `offset` of a block: EventId(EventIds::street, 1) is 3001.
constexpr EventType EventId(int block, int offset) {
    return static_cast<EventType>(block + offset);
}

// The arguments an event E can be sent with: exactly its types (a string literal counts as a
// std::string), nothing converted.
template <class E, class... A>
concept EmittableWith =
    event_detail::SameArgs<typename E::Arguments, EventArgs<event_center_detail::BroadcastArg<A>...>>::value;

// A method that can hear E: it takes exactly E's types (by value or const reference).
template <class E, class C, class... P>
concept ListenerOf = event_detail::SameArgs<typename E::Arguments, EventArgs<std::remove_cvref_t<P>...>>::value;

template <class E, class... A>
    requires EmittableWith<E, A...>
void Emit(A&&... args) {
    EventCenter::Broadcast(E::id, std::forward<A>(args)...);
}

// Listeners added and removed together: each Listen adds one, and everything added is removed
// when the owner goes (the member's destructor) or on Clear(). A screen keeps one as a member.
class Subscriptions {
public:
    Subscriptions() = default;
    ~Subscriptions() { Clear(); }
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;

    template <class E, class T, class C, class... P>
        requires std::is_base_of_v<C, T> && ListenerOf<E, C, P...>
    void Listen(T* target, void (C::*method)(P...)) {
        Add<E>(typename E::Listener(target, method));
    }
    template <class E, class... P>
        requires ListenerOf<E, void, P...>
    void Listen(void (*function)(P...)) {
        Add<E>(typename E::Listener(function));
    }

    // Removes every listener added here, newest first.
    void Clear() {
        while (!removers_.empty()) {
            std::function<void()> remove = std::move(removers_.back());
            removers_.pop_back();
            remove();
        }
    }
    size_t Count() const { return removers_.size(); }

private:
    template <class E>
    void Add(const typename E::Listener& listener) {
        EventCenter::AddListener(E::id, listener);
        removers_.push_back([listener] { EventCenter::RemoveListenerIfPresent(E::id, listener); });
    }
    std::vector<std::function<void()>> removers_;
};

// --- the events of the core and the screens --------------------------------------------------------
namespace Events {
struct LoadingFinish : Event<EventType::LoadingFinish> {};
struct UpdatePlayerName : Event<EventType::UpdatePlayerName, std::string> {};
struct UpdatePlayerHead : Event<EventType::UpdatePlayerHead, std::string> {};  // sprite name
struct UpdatePlayerRank : Event<EventType::UpdatePlayerRank> {};
struct UpdatePlayerTitle : Event<EventType::UpdatePlayerTitle, std::string> {};
struct WatchedAd : Event<EventType::WatchedAd> {};
struct PartySuccess : Event<EventType::PartySuccess> {};
}  // namespace Events
