/*
 * Turns pointer events into clicks, list scrolling and slider moves, with one static PointerState
 * shared by every entry point. PointerDown raycasts once and remembers the click handler and the
 * drag target under the press; PointerMove decides whether the press becomes a drag; PointerUp
 * ends the drag or delivers the click. Scripted drags run through the same three calls, fed by
 * StepScripted, so real and scripted input share one path. A root has to be set first, since
 * without one a raycast finds nothing. A hook on node destruction clears the remembered pointers,
 * which are not owned here.
 */
#include "engine/input/Input.h"

#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScreenMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace engine {

float Input::dragThreshold = 16.0f;

namespace {
// Between presses both node pointers are null and both press flags false, which ClearPress
// restores. The script fields have meaning only while scripted is set.
struct PointerState {
    Node* root = nullptr;
    bool down = false;
    Vec2 downPos;
    Vec2 pos;
    Node* pressHandler = nullptr;  // click handler found under the press
    Node* dragTarget = nullptr;    // node whose ScrollView or Slider a drag would move
    bool dragging = false;
    bool clickEligible = false;
    bool hookInstalled = false;

    bool scripted = false;
    Vec2 scriptFrom;
    Vec2 scriptDelta;
    float scriptDuration = 0.0f;
    float scriptElapsed = 0.0f;
};

PointerState& State() {
    static PointerState state;
    return state;
}

void ClearPress(PointerState& s) {
    s.down = false;
    s.pressHandler = nullptr;
    s.dragTarget = nullptr;
    s.dragging = false;
    s.clickEligible = false;
}

// Nodes are freed at the end of a frame (or with their owner); never keep pointing at one.
void EnsureDestroyHook() {
    PointerState& s = State();
    if (s.hookInstalled) return;
    s.hookInstalled = true;
    Node::DestroyHooks().push_back([](Node* n) {
        PointerState& st = State();
        // Losing the root ends the press and the script together. Losing only the handler or the
        // drag target leaves the pointer down, so a press on a destroyed button can still scroll
        // the list around it. After a drag has begun clickEligible is already false, so losing its
        // target cannot turn the release into a click.
        if (n == st.root) {
            st.root = nullptr;
            ClearPress(st);
            st.scripted = false;
            return;
        }
        if (n == st.pressHandler) {
            st.pressHandler = nullptr;
            st.clickEligible = false;
        }
        if (n == st.dragTarget) {
            st.dragTarget = nullptr;
            st.dragging = false;
        }
    });
}

template <class T>
T* EnabledComponent(const Node* n) {
    for (const auto& c : n->Components())
        if (auto* t = dynamic_cast<T*>(c.get()); t && t->enabled) return t;
    return nullptr;
}

// Appends hits parent first, then children in order, which is the drawing order Raycast reverses.
// A child may lie outside its parent's rectangle, so a miss on the parent still descends unless an
// enabled RectMask clips there.
void Collect(Node* n, Vec2 point, std::vector<RaycastHit>& out) {
    if (!n->ActiveSelf() || n->IsDestroyed()) return;
    for (const auto& c : n->Components())
        if (auto* g = dynamic_cast<CanvasGroup*>(c.get()); g && g->enabled && !g->blocksRaycasts) return;
    const Vec2 local = n->WorldTransform().Inverse().Apply(point);
    const bool inside = n->LocalRect().Contains(local);
    if (inside) {
        const ScreenMask* mask = EnabledComponent<ScreenMask>(n);
        if (!mask || !mask->InHoleLocal(local)) {
            for (const auto& c : n->Components())
                if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled && g->raycastTarget)
                    out.push_back({n, g});
        }
    }
    if (!inside && EnabledComponent<RectMask>(n)) return;  // children are clipped away here
    for (const auto& child : n->Children()) Collect(child.get(), point, out);
}

void SetPressed(Node* handler, bool value) {
    if (!handler) return;
    for (const auto& c : handler->Components())
        if (auto* b = dynamic_cast<Button*>(c.get()); b && b->enabled)
            b->pressed = value && b->IsInteractable();
}

// Looks at the topmost hit alone: an overlay without a handler gives nullptr instead of letting
// the control beneath it match.
Node* TopHandler(Node* root, Vec2 point) {
    const auto hits = Input::Raycast(root, point);
    return hits.empty() ? nullptr : Input::ClickHandler(hits.front().node);
}

// Nearest ScrollView (or interactable Slider) at or above the hit.
Node* DragTargetFor(Node* hit) {
    for (Node* n = hit; n; n = n->Parent()) {
        if (EnabledComponent<ScrollView>(n)) return n;
        if (auto* s = EnabledComponent<Slider>(n); s && s->IsInteractable()) return n;
    }
    return nullptr;
}

void BeginDrag(PointerState& s) {
    s.dragging = true;
    s.clickEligible = false;
    SetPressed(s.pressHandler, false);
    if (!s.dragTarget) return;
    // Start from the press so the content follows the finger exactly, threshold included.
    if (auto* sv = EnabledComponent<ScrollView>(s.dragTarget)) sv->OnBeginDrag(s.downPos);
}
}  // namespace

void Input::SetRoot(Node* root) {
    EnsureDestroyHook();
    PointerState& s = State();
    // The overloads taking a root come through here on every event, so an unchanged root must
    // leave the press alone, or no press would live until its release.
    if (s.root != root) {
        ClearPress(s);
        s.scripted = false;
    }
    s.root = root;
}

Node* Input::Root() {
    return State().root;
}

std::vector<RaycastHit> Input::Raycast(Node* root, Vec2 point) {
    std::vector<RaycastHit> hits;
    if (!root) return hits;
    Collect(root, point, hits);
    // Collected in drawing order; the last drawn is on top.
    return {hits.rbegin(), hits.rend()};
}

Node* Input::ClickHandler(Node* hit) {
    for (Node* n = hit; n; n = n->Parent())
        if (EnabledComponent<Button>(n) || EnabledComponent<Toggle>(n)) return n;
    return nullptr;
}

bool Input::DeliverClick(Node* target) {
    Node* handler = ClickHandler(target);
    if (!handler) return false;
    // Collect first: a listener may change the node's components' state.
    std::vector<Button*> buttons;
    std::vector<Toggle*> toggles;
    for (const auto& c : handler->Components()) {
        if (!c->enabled) continue;
        if (auto* b = dynamic_cast<Button*>(c.get())) buttons.push_back(b);
        if (auto* t = dynamic_cast<Toggle*>(c.get())) toggles.push_back(t);
    }
    bool taken = false;
    // Click() stands left of || so that it runs for each collected component even after an earlier
    // one took the click.
    for (Button* b : buttons) taken = b->Click() || taken;
    for (Toggle* t : toggles) taken = t->Click() || taken;
    return taken;
}

void Input::PointerDown(Vec2 point) {
    EnsureDestroyHook();
    PointerState& s = State();
    if (s.down) PointerUp(s.pos);  // a second press without release: end the first one
    s.down = true;
    s.downPos = point;
    s.pos = point;
    s.dragging = false;
    s.clickEligible = true;
    const auto hits = Raycast(s.root, point);
    Node* top = hits.empty() ? nullptr : hits.front().node;
    s.pressHandler = top ? ClickHandler(top) : nullptr;
    // Handler and drag target are looked up independently from the same hit. A button in a list
    // yields both, and the distance moved later decides which one gets the gesture.
    s.dragTarget = top ? DragTargetFor(top) : nullptr;
    SetPressed(s.pressHandler, true);
    if (s.dragTarget) {
        // A touch stops a fling; a slider follows the pointer from the press on.
        if (auto* sv = EnabledComponent<ScrollView>(s.dragTarget)) sv->StopMovement();
        if (auto* slider = EnabledComponent<Slider>(s.dragTarget)) slider->SetFromPointer(point);
    }
}

void Input::PointerMove(Vec2 point) {
    PointerState& s = State();
    // Recorded even with no press, because Page scrolls whatever list lies under this position.
    s.pos = point;
    if (!s.down) return;
    const Vec2 moved = point - s.downPos;
    // Distance is measured straight from the press point and must exceed the threshold. At 16, a
    // move of (10, 10) is about 14.1 and stays a press, while (12, 12) is about 17 and starts a
    // drag. OnDrag then follows in the same call.
    if (!s.dragging && std::hypot(moved.x, moved.y) > dragThreshold) BeginDrag(s);
    if (s.dragging) {
        if (!s.dragTarget) return;
        if (auto* sv = EnabledComponent<ScrollView>(s.dragTarget)) sv->OnDrag(point);
        if (auto* slider = EnabledComponent<Slider>(s.dragTarget); slider && slider->IsInteractable())
            slider->SetFromPointer(point);
        return;
    }
    // Sliding off the handler only removes the pressed look; clickEligible stays set, so sliding
    // back and releasing still clicks.
    if (s.pressHandler) SetPressed(s.pressHandler, TopHandler(s.root, point) == s.pressHandler);
}

bool Input::PointerUp(Vec2 point) {
    PointerState& s = State();
    if (!s.down) return false;
    // The release point counts as a last move. A press at (100, 100) released at (100, 120) with
    // no move between is 20 units away, so it becomes a drag and not a click. Drag with zero
    // seconds relies on this.
    PointerMove(point);
    bool taken = false;
    if (s.dragging) {
        if (s.dragTarget)
            if (auto* sv = EnabledComponent<ScrollView>(s.dragTarget)) sv->OnEndDrag(point);
    } else {
        SetPressed(s.pressHandler, false);
        Node* handler = s.pressHandler;
        const bool eligible = s.clickEligible && handler && TopHandler(s.root, point) == handler;
        ClearPress(s);  // listeners may press again (or tap from code)
        if (eligible) taken = DeliverClick(handler);
    }
    ClearPress(s);
    return taken;
}

void Input::Wheel(Vec2 point, float notches) {
    PointerState& s = State();
    s.pos = point;
    const auto hits = Raycast(s.root, point);
    if (hits.empty()) return;
    for (Node* n = hits.front().node; n; n = n->Parent()) {
        if (auto* sv = EnabledComponent<ScrollView>(n)) {
            sv->OnScroll(notches);
            return;
        }
    }
}

bool Input::Page(float pages) {
    PointerState& s = State();
    const auto hits = Raycast(s.root, s.pos);
    if (hits.empty()) return false;
    for (Node* n = hits.front().node; n; n = n->Parent())
        if (auto* sv = EnabledComponent<ScrollView>(n)) {
            // The nearest list ends the search, and true means that one was found, not that it had
            // room to scroll.
            sv->OnPage(pages);
            return true;
        }
    return false;
}

void Input::PointerDown(Node* root, Vec2 point) {
    SetRoot(root);
    PointerDown(point);
}
void Input::PointerMove(Node* root, Vec2 point) {
    SetRoot(root);
    PointerMove(point);
}
bool Input::PointerUp(Node* root, Vec2 point) {
    SetRoot(root);
    return PointerUp(point);
}
void Input::Wheel(Node* root, Vec2 point, float notches) {
    SetRoot(root);
    Wheel(point, notches);
}

bool Input::ClickAt(Vec2 point) {
    PointerState& s = State();
    // A running scripted drag is released where it stands. If its flag stayed set, StepScripted
    // would go on moving the pointer after this click.
    if (s.scripted) {
        s.scripted = false;
        PointerUp(s.pos);
    }
    PointerDown(point);
    return PointerUp(point);
}

bool Input::ClickAt(Node* root, Vec2 point) {
    SetRoot(root);
    return ClickAt(point);
}

Vec2 Input::CenterOf(const Node* node) {
    return node->WorldTransform().Apply(node->LocalRect().Center());
}

bool Input::Tap(Node* node) {
    return Tap(node->Root(), node);
}

bool Input::Tap(Node* root, Node* node) {
    SetRoot(root);
    return ClickAt(CenterOf(node));
}

void Input::Drag(Node* node, float dx, float dy, float seconds) {
    Drag(node->Root(), node, dx, dy, seconds);
}

void Input::Drag(Node* root, Node* node, float dx, float dy, float seconds) {
    SetRoot(root);
    PointerState& s = State();
    if (s.scripted) {
        s.scripted = false;
        PointerUp(s.pos);
    }
    // Measured after the old drag has been released, since that release may scroll a list or run
    // listeners that move the node.
    const Vec2 from = CenterOf(node);
    PointerDown(from);
    // Besides finishing at once, this return keeps scriptDuration above zero for the division in
    // StepScripted.
    if (seconds <= 0.0f) {
        PointerUp(from + Vec2{dx, dy});
        return;
    }
    s.scripted = true;
    s.scriptFrom = from;
    s.scriptDelta = {dx, dy};
    s.scriptDuration = seconds;
    s.scriptElapsed = 0.0f;
}

void Input::StepScripted(float dt) {
    PointerState& s = State();
    if (!s.scripted) return;
    s.scriptElapsed += dt;
    // Capped at 1 so a long frame cannot overshoot. With 0.5 seconds and steps of 0.2, f goes 0.4,
    // 0.8, 1, and the third step releases exactly at the start plus the full delta.
    const float f = std::min(1.0f, s.scriptElapsed / s.scriptDuration);
    const Vec2 at = s.scriptFrom + s.scriptDelta * f;
    if (f < 1.0f) {
        PointerMove(at);
        return;
    }
    // Cleared before the release, so a drag started by a click listener is not cancelled by the
    // one just ending.
    s.scripted = false;
    PointerUp(at);
}

bool Input::ScriptedDragActive() {
    return State().scripted;
}
bool Input::IsPointerDown() {
    return State().down;
}
Vec2 Input::PointerPosition() {
    return State().pos;
}

ScrollView* Input::DraggedScrollView() {
    const PointerState& s = State();
    // A press still within the threshold gives nullptr, and so does a slider drag unless its node
    // also has a ScrollView.
    if (!s.down || !s.dragging || !s.dragTarget) return nullptr;
    return EnabledComponent<ScrollView>(s.dragTarget);
}

// The root and the destroy hook stay in place, so the next press works without another SetRoot.
void Input::Reset() {
    PointerState& s = State();
    ClearPress(s);
    s.scripted = false;
    s.pos = {};
    s.downPos = {};
}

}  // namespace engine
