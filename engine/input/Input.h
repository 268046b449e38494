#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Types.h"

namespace engine {

class ScrollView;

// One object under a point: the node and the graphic of it that was hit.
struct RaycastHit {
    Node* node = nullptr;
    Graphic* graphic = nullptr;
};

// The one pointer (mouse or touch) over the UI, in reference units: y up, origin at the bottom
// left of the 1080 x 1920 screen. The window code maps its pixels to these units and calls the
// Pointer* entry points; the automation driver uses Tap, ClickAt and Drag, which go through the
// same raycast and delivery, so an overlay above a control swallows a scripted tap too.
//
// Delivery: on release, the click goes to the nearest Button/Toggle at or above the topmost
// raycast hit, when press and release found the same one and the pointer never moved further
// than dragThreshold. A hit object without such an ancestor still swallows the click. Moving
// further starts a drag of the nearest ScrollView at or above the pressed hit (or an
// interactable Slider, which follows the pointer from the press on) and cancels the click.
class Input {
public:
    // Movement (reference units) after which a press becomes a drag.
    static float dragThreshold;

    // The screen root the pointer works on. The overloads taking a root set it.
    static void SetRoot(Node* root);
    static Node* Root();

    static void PointerDown(Vec2 point);
    static void PointerMove(Vec2 point);
    // Returns whether a click reached a Button/Toggle that took it.
    static bool PointerUp(Vec2 point);
    // Mouse wheel over a point; positive notches = wheel up (towards the top of a list).
    static void Wheel(Vec2 point, float notches);
    // Page Up (+1) / Page Down (-1) on the scrolling list under the pointer's last position;
    // false when no list is there.
    static bool Page(float pages);
    static void PointerDown(Node* root, Vec2 point);
    static void PointerMove(Node* root, Vec2 point);
    static bool PointerUp(Node* root, Vec2 point);
    static void Wheel(Node* root, Vec2 point, float notches);

    // Every UI object under a point, topmost first (later siblings and children draw above).
    // Counts active nodes with an enabled Graphic whose raycastTarget is set (even at alpha 0),
    // skips subtrees of a CanvasGroup that does not block raycasts, children of a RectMask
    // outside its rectangle, and the graphics of a ScreenMask node inside its hole.
    static std::vector<RaycastHit> Raycast(Node* root, Vec2 point);
    static std::vector<RaycastHit> Raycast(Vec2 point) { return Raycast(Root(), point); }

    // Nearest node at or above `hit` with an enabled Button or Toggle, or nullptr.
    static Node* ClickHandler(Node* hit);
    // Delivers a click to the handler of `target` (as the tutorial passes a click on). Returns
    // whether a Button/Toggle took it.
    static bool DeliverClick(Node* target);

    // A press and release at a point. Returns whether a Button/Toggle took the click.
    static bool ClickAt(Vec2 point);
    static bool ClickAt(Node* root, Vec2 point);
    // A real click at the centre of the node's rectangle (whatever lies on top there gets it).
    // Returns whether it reached a Button/Toggle that took it.
    static bool Tap(Node* node);
    static bool Tap(Node* root, Node* node);
    // Presses at the node's centre now; the next frames' StepScripted move the pointer by
    // (dx, dy) in `seconds` and release it at the end.
    static void Drag(Node* node, float dx, float dy, float seconds);
    static void Drag(Node* root, Node* node, float dx, float dy, float seconds);
    // Advances a scripted drag by one frame; call before the frame's updates.
    static void StepScripted(float dt);
    static bool ScriptedDragActive();

    // Centre of a node's rectangle in root space.
    static Vec2 CenterOf(const Node* node);

    static bool IsPointerDown();
    static Vec2 PointerPosition();
    // The scroll view being dragged now, or nullptr.
    static ScrollView* DraggedScrollView();
    // Forgets the pointer, any press, drag or script (tests, restarts).
    static void Reset();
};

}  // namespace engine
