#pragma once

#include <memory>

// A lazily created process-wide object: the first read of Instance() makes one T with its default
// constructor; SetInstance replaces it (tests and restarts use Reset).
template <class T>
class Singleton {
public:
    static T& Instance() {
        if (!Holder()) Holder() = std::make_unique<T>();
        return *Holder();
    }
    static void SetInstance(std::unique_ptr<T> value) { Holder() = std::move(value); }
    static void Reset() { Holder().reset(); }

private:
    static std::unique_ptr<T>& Holder() {
        static std::unique_ptr<T> holder;
        return holder;
    }
};
