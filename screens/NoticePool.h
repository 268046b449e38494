#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// Notices of one kind kept for reuse: Take() hands out the idle one waiting longest, or builds
// a new one; Give() puts a notice back once its animation has ended. The pool owns every notice
// it built, until it goes.
//
//     NoticePool<WordWarn> pool([&view] { return std::make_unique<WordWarn>(view.Create("Prefabs/wordWarn")); });
//     WordWarn* warn = pool.Take();
//     ... when its animation ends: pool.Give(warn);
template <class T>
class NoticePool {
public:
    using Build = std::function<std::unique_ptr<T>()>;
    explicit NoticePool(Build build) : build_(std::move(build)) {}
    NoticePool(const NoticePool&) = delete;
    NoticePool& operator=(const NoticePool&) = delete;

    T* Take() {
        if (!idle_.empty()) {
            T* notice = idle_.front();
            idle_.erase(idle_.begin());
            return notice;
        }
        made_.push_back(build_());
        return made_.back().get();
    }
    void Give(T* notice) { idle_.push_back(notice); }

    size_t Idle() const { return idle_.size(); }
    const std::vector<T*>& IdleList() const { return idle_; }
    size_t Made() const { return made_.size(); }
    void Clear() {
        idle_.clear();
        made_.clear();
    }

private:
    Build build_;
    std::vector<T*> idle_;  // oldest first
    std::vector<std::unique_ptr<T>> made_;
};
