#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "core/EventType.h"

// A listener or broadcast of the wrong signature: a programming error, never a game condition.
class EventCenterError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace event_center_detail {

std::string DemangledName(const char* mangledName);

// The name of an argument type as the bus's messages show it.
template <typename T>
std::string ArgName() {
    if constexpr (std::is_same_v<T, int>)
        return "int";
    else if constexpr (std::is_same_v<T, float>)
        return "float";
    else if constexpr (std::is_same_v<T, double>)
        return "double";
    else if constexpr (std::is_same_v<T, bool>)
        return "bool";
    else if constexpr (std::is_same_v<T, std::string>)
        return "string";
    else if constexpr (std::is_same_v<T, std::array<float, 2>>)
        return "Big";
    else
        return DemangledName(typeid(T).name());
}

// Broadcasting a string literal reaches the listeners of std::string.
template <typename A>
using BroadcastArg =
    std::conditional_t<std::is_same_v<std::decay_t<A>, const char*> || std::is_same_v<std::decay_t<A>, char*>,
                       std::string, std::decay_t<A>>;

}  // namespace event_center_detail

// A listener of the bus: a method bound to its target object (or a plain function). Two values
// built separately from the same object and method are equal, so a screen can remove the
// listener it added without keeping it.
template <typename... Args>
class CallBack {
    static_assert(sizeof...(Args) <= 5, "a listener takes at most five arguments");
    static_assert((std::is_same_v<Args, std::decay_t<Args>> && ...),
                  "listener argument types are plain value types; the listener may take them by const&");

public:
    template <typename T, typename C, typename... P>
    requires std::is_base_of_v<C, T> &&(sizeof...(P) == sizeof...(Args)) &&
        std::is_invocable_v<void (C::*)(P...), C*, const Args&...> CallBack(T* target,
                                                                            void (C::*method)(P...)) {
        Bind<C, void (C::*)(P...)>(static_cast<C*>(target), method);
    }
    template <typename T, typename C, typename... P>
    requires std::is_base_of_v<C, T> &&(sizeof...(P) == sizeof...(Args)) &&
        std::is_invocable_v<void (C::*)(P...) const, const C*, const Args&...> CallBack(
            const T* target, void (C::*method)(P...) const) {
        Bind<const C, void (C::*)(P...) const>(static_cast<const C*>(target), method);
    }
    // A free or static function (a captureless lambda converts to one).
    CallBack(void (*function)(Args...)) { Bind<void, void (*)(Args...)>(nullptr, function); }
    template <typename... P>
    requires(sizeof...(P) == sizeof...(Args)) && std::is_invocable_v<void (*)(P...), const Args&...> CallBack(
                                                     void (*function)(P...)) {
        Bind<void, void (*)(P...)>(nullptr, function);
    }

    void operator()(const Args&... args) const { invoke_(*this, args...); }

    bool operator==(const CallBack& other) const {
        return target_ == other.target_ && invoke_ == other.invoke_ &&
               std::memcmp(method_, other.method_, sizeof(method_)) == 0;
    }

    // The signature's name in the bus's messages: "CallBack", "CallBack<int, int>".
    static std::string Name() {
        if constexpr (sizeof...(Args) == 0) {
            return "CallBack";
        } else {
            std::string name = "CallBack<";
            bool first = true;
            ((name += (first ? "" : ", ") + event_center_detail::ArgName<Args>(), first = false), ...);
            return name + ">";
        }
    }

private:
    // Large enough for any member-function pointer of a class without virtual bases.
    struct Probe {
        void Method();
    };
    static constexpr size_t kMethodSize = sizeof(void(Probe::*)()) > sizeof(void (*)())
                                              ? sizeof(void (Probe::*)())
                                              : sizeof(void (*)());
    using Invoker = void (*)(const CallBack&, const Args&...);

    template <typename C, typename M>
    void Bind(C* target, M method) {
        static_assert(sizeof(M) <= kMethodSize, "member-function pointer too large");
        target_ = target;
        std::memcpy(method_, &method, sizeof(M));
        invoke_ = &Invoke<C, M>;
    }

    // One invoker per (class, method type): together with the target and the method's bytes it
    // identifies the listener.
    template <typename C, typename M>
    static void Invoke(const CallBack& self, const Args&... args) {
        M method;
        std::memcpy(&method, self.method_, sizeof(M));
        if constexpr (std::is_void_v<C>) {
            method(args...);
        } else {
            (static_cast<C*>(const_cast<void*>(self.target_))->*method)(args...);
        }
    }

    const void* target_ = nullptr;
    unsigned char method_[kMethodSize] = {};
    Invoker invoke_ = nullptr;
};

template <typename T, typename C, typename... P>
CallBack(T*, void (C::*)(P...)) -> CallBack<std::remove_cvref_t<P>...>;
template <typename T, typename C, typename... P>
CallBack(const T*, void (C::*)(P...) const) -> CallBack<std::remove_cvref_t<P>...>;
template <typename... P>
CallBack(void (*)(P...)) -> CallBack<std::remove_cvref_t<P>...>;

// The process-wide publish/subscribe hub. Each event has one chain of listeners, all of one
// signature, called in the order they were added (repeats allowed). A broadcast runs the chain as
// it stood when the broadcast began, so listeners may add or remove listeners, or broadcast
// again, while being called. Main thread only.
class EventCenter {
public:
    template <typename... Args>
    static void AddListener(EventType eventType, const CallBack<Args...>& callBack) {
        Chain<Args...>& chain = OnListenerAdding<Args...>(eventType);
        chain.Writable().push_back(callBack);
    }

    template <typename... Args>
    static void RemoveListener(EventType eventType, const CallBack<Args...>& callBack) {
        Chain<Args...>* chain = OnListenerRemoving<Args...>(eventType);
        if (chain == nullptr) return;
        const std::vector<CallBack<Args...>>& listeners = *chain->listeners;
        for (size_t i = listeners.size(); i-- > 0;) {
            if (listeners[i] == callBack) {
                std::vector<CallBack<Args...>>& writable = chain->Writable();
                writable.erase(writable.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        }
        OnListenerRemoved(eventType);
    }

    // Removes the listener when it is there; silent when the chain is gone (EventCenter::Clear
    // ran first) or never held it. Used by Subscriptions, whose owners may outlive a Clear.
    template <typename... Args>
    static void RemoveListenerIfPresent(EventType eventType, const CallBack<Args...>& callBack) {
        auto it = m_EventTable.find(eventType);
        if (it == m_EventTable.end()) return;
        auto* chain = dynamic_cast<Chain<Args...>*>(it->second.get());
        if (chain == nullptr) return;
        const std::vector<CallBack<Args...>>& listeners = *chain->listeners;
        for (size_t i = listeners.size(); i-- > 0;) {
            if (listeners[i] == callBack) {
                std::vector<CallBack<Args...>>& writable = chain->Writable();
                writable.erase(writable.begin() + static_cast<std::ptrdiff_t>(i));
                OnListenerRemoved(eventType);
                return;
            }
        }
    }

    // The argument types pick the chain: Broadcast(EventType::UpLv, id, lv) reaches
    // CallBack<int, int> listeners; a string literal reaches CallBack<std::string>.
    template <typename... A>
    static void Broadcast(EventType eventType, A&&... args) {
        BroadcastChain<event_center_detail::BroadcastArg<A>...>(eventType, args...);
    }

    static bool HasEvent(EventType eventType) { return m_EventTable.count(eventType) != 0; }
    static size_t ListenerCount(EventType eventType);
    // Drops every listener (a fresh start of the game in the same process, and tests).
    static void Clear() { m_EventTable.clear(); }

private:
    struct ChainBase {
        virtual ~ChainBase() = default;
        virtual std::string Signature() const = 0;
        virtual size_t Size() const = 0;
    };

    template <typename... Args>
    struct Chain final : ChainBase {
        // Shared with the broadcasts in flight; changed in place only when none holds it.
        std::shared_ptr<std::vector<CallBack<Args...>>> listeners =
            std::make_shared<std::vector<CallBack<Args...>>>();

        std::vector<CallBack<Args...>>& Writable() {
            if (listeners.use_count() > 1) {
                listeners = std::make_shared<std::vector<CallBack<Args...>>>(*listeners);
            }
            return *listeners;
        }
        std::string Signature() const override { return CallBack<Args...>::Name(); }
        size_t Size() const override { return listeners->size(); }
    };

    template <typename... Args>
    static Chain<Args...>& OnListenerAdding(EventType eventType) {
        auto it = m_EventTable.find(eventType);
        if (it == m_EventTable.end()) {
            it = m_EventTable.emplace(eventType, std::make_unique<Chain<Args...>>()).first;
        }
        auto* chain = dynamic_cast<Chain<Args...>*>(it->second.get());
        if (chain != nullptr) return *chain;
        if (it->second->Size() != 0) {
            ThrowAddError(eventType, it->second->Signature(), CallBack<Args...>::Name());
        }
        // An empty chain has no signature yet: it takes the new listener's.
        auto fresh = std::make_unique<Chain<Args...>>();
        chain = fresh.get();
        it->second = std::move(fresh);
        return *chain;
    }

    // The chain to remove from, or nullptr when there is nothing to remove (logged).
    template <typename... Args>
    static Chain<Args...>* OnListenerRemoving(EventType eventType) {
        auto it = m_EventTable.find(eventType);
        if (it == m_EventTable.end()) {
            LogNoEvent(eventType);
            return nullptr;
        }
        if (it->second->Size() == 0) {
            LogNoListener(eventType);
            return nullptr;
        }
        auto* chain = dynamic_cast<Chain<Args...>*>(it->second.get());
        if (chain == nullptr) ThrowRemoveError(eventType, it->second->Signature(), CallBack<Args...>::Name());
        return chain;
    }

    static void OnListenerRemoved(EventType eventType);

    template <typename... Args>
    static void BroadcastChain(EventType eventType, const Args&... args) {
        auto it = m_EventTable.find(eventType);
        if (it == m_EventTable.end()) return;
        auto* chain = dynamic_cast<Chain<Args...>*>(it->second.get());
        if (chain == nullptr) ThrowBroadcastError(eventType);
        // The snapshot keeps this broadcast's chain alive and unchanged whatever the listeners do.
        const std::shared_ptr<std::vector<CallBack<Args...>>> snapshot = chain->listeners;
        for (const CallBack<Args...>& callBack : *snapshot) callBack(args...);
    }

    [[noreturn]] static void ThrowAddError(EventType eventType, const std::string& current,
                                           const std::string& adding);
    [[noreturn]] static void ThrowRemoveError(EventType eventType, const std::string& current,
                                              const std::string& removing);
    [[noreturn]] static void ThrowBroadcastError(EventType eventType);
    static void LogNoEvent(EventType eventType);
    static void LogNoListener(EventType eventType);

    static std::map<EventType, std::unique_ptr<ChainBase>> m_EventTable;
};
