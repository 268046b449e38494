#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Types.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Path.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Node;
class TweenCore;

// Makes and runs every tween. A new tween starts on the next tick: its start values are those
// the target has when its delay is over. Tweens of a node die with the node (without touching
// it or calling back). Callbacks may make and kill tweens at any time; a tween made during a
// tick first moves on the next one.
//
// Positions are root-space pivot positions (Node::GetPosition); rotations are degrees
// counter-clockwise, turned the long way when asked (0 to -360 is a full clockwise turn).
class Tweens {
public:
    static Tween Move(Node* node, Vec2 to, float seconds);
    static Tween MoveX(Node* node, float to, float seconds);
    static Tween MoveY(Node* node, float to, float seconds);
    static Tween AnchorPos(Node* node, Vec2 to, float seconds);
    static Tween AnchorPosX(Node* node, float to, float seconds);
    static Tween AnchorPosY(Node* node, float to, float seconds);
    static Tween Scale(Node* node, float to, float seconds);
    static Tween Scale(Node* node, Vec2 to, float seconds);
    static Tween Rotate(Node* node, float degrees, float seconds);
    // The colour of an image or text (all four channels).
    static Tween ColorTo(Graphic* graphic, Color to, float seconds);
    // The alpha of an image or text only.
    static Tween Fade(Graphic* graphic, float alpha, float seconds);
    static Tween Fade(CanvasGroup* group, float alpha, float seconds);
    // A float handed to a setter (bars, counters). Give it a target to bind it to a node.
    static Tween Value(float from, float to, float seconds, std::function<void(float)> setter);
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float to,
                    float seconds);
    // Through the points, from wherever the node is when the tween starts.
    static Tween Path(Node* node, std::vector<Vec2> points, float seconds, PathType type = PathType::Linear,
                      int resolution = 10);
    static Sequence NewSequence();

    // By target: every tween (and sequence) whose target is the node. Answer how many.
    static int Kill(const Node* target, bool complete = false);
    static int Complete(const Node* target);
    static int Rewind(const Node* target);
    static int Pause(const Node* target);
    static int Play(const Node* target);
    static void TimeScale(const Node* target, float scale);
    // Whether the node has a tween neither killed nor complete.
    static bool IsTweening(const Node* target);

    static void KillAll(bool complete = false);
    // Tweens alive (not killed), sequences counted once with what they hold.
    static int ActiveCount();

    // dt: game time (already scaled by the game's time scale); unscaledDt: real frame time,
    // for tweens set to ignore the time scale. Both are further multiplied by timeScale here.
    static void Tick(float dt, float unscaledDt);

    // Scale of every tween's time, on top of the game's.
    static float timeScale;
    // Easing of new tweens (sequences are linear).
    static Ease defaultEase;

private:
    static Tween Register(const std::shared_ptr<TweenCore>& core);
};

}  // namespace engine
