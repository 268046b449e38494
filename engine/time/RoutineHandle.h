#pragma once

#include <memory>

namespace engine {

struct RoutineRun;

// Refers to a started routine. Copies refer to the same routine; a default handle refers to none.
// Stopping a routine that has ended, or through an empty handle, does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run_(std::move(run)) {}

    void Stop();
    bool IsRunning() const;

private:
    std::weak_ptr<RoutineRun> run_;
};

}  // namespace engine
