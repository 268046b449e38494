#pragma once

#include <functional>

#include "engine/time/Routine.h"
#include "engine/time/RoutineHandle.h"

namespace engine {

class Node;

// The scheduler of routines: callbacks after a wait in game time, at the end of the frame, or
// every so many seconds. The frame loop ticks it; a paused app is simply not ticked, so waits
// stand still while the app is in the background.
//
// A routine may be owned by a node; it is stopped when that node is destroyed. Callbacks may
// start and stop routines (their own included) at any time: a routine started from a callback
// first runs on a later tick, and a stopped one never runs again.
//
// A wait's excess time (a frame overshooting the wait) counts towards the next wait of the same
// routine, so repeating routines keep their rhythm; still every wait lasts at least one tick.
class Routines {
public:
    // Runs the action once, the given seconds of game time from now.
    static RoutineHandle After(float seconds, std::function<void()> action, Node* owner = nullptr);
    // Runs the action at the end of the current frame (of the next frame when started from an
    // end-of-frame callback).
    static RoutineHandle EndOfFrame(std::function<void()> action, Node* owner = nullptr);
    // Runs the action every interval seconds of game time, until stopped. A tick longer than the
    // interval runs it once, not once per interval missed.
    static RoutineHandle Every(float interval, std::function<void()> action, Node* owner = nullptr);
    // Starts a routine of steps; actions before its first wait run before this returns.
    static RoutineHandle Start(Routine routine, Node* owner = nullptr);

    static void StopAll();
    // Stops every routine owned by the node.
    static void StopAllOn(const Node* owner);
    // Routines started and not yet ended or stopped.
    static int RunningCount();

    // Advances game-time waits by dt seconds of game time: the frame time already multiplied by
    // timeScale (the frame loop does it, as it also hands the scaled time to the game).
    static void Tick(float dt);
    // Resumes the routines waiting for the end of the frame, in the order they began to wait.
    static void RunEndOfFrame();

    // Global game-time scale, read by the frame loop.
    static float timeScale;
    // While set, neither Tick nor RunEndOfFrame does anything.
    static bool paused;
};

}  // namespace engine
