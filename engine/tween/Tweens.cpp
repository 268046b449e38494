/*
 * Builds tweens and sequences, keeps them in one list and moves them on each tick. Register puts a
 * new core in the list and hands back a handle. Tick and the by-target actions walk the list by
 * index up to the size it had at the start, so callbacks may add tweens meanwhile. Removal happens
 * only in Sweep, which waits until no such walk is running. A hook on node destruction marks the
 * tweens bound to the node as killed, without completing them.
 */
#include "engine/tween/Tweens.h"

#include <stdexcept>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/tween/PathTweener.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/ValueTweener.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

float Tweens::timeScale = 1.0f;
// Read once as a tween is registered, so a change reaches only tweens made later.
Ease Tweens::defaultEase = Ease::OutQuad;

namespace {
struct Manager {
    // Owns the tweens, since handles hold weak pointers; one marked nested is dropped from here at
    // the next sweep.
    std::vector<std::shared_ptr<TweenCore>> tweens;
    int depth = 0;  // > 0 while tween code runs: removal from tweens is deferred
    bool ticking = false;
};

void Sweep();

// The first call builds the manager and adds the hook. The hook calls State() itself, but runs
// only later, when a node is destroyed.
Manager& State() {
    // Never freed: nodes may still be destroyed during static destruction.
    static Manager* manager = [] {
        auto* m = new Manager();
        Node::DestroyHooks().push_back([](Node* node) {
            // Sets the flag directly instead of calling Kill, so no completion callback fires and
            // no end value is written to the dying node.
            for (auto& t : State().tweens)
                if (!t->killed && !t->nested && t->ForgetNode(node)) t->killed = true;
            Sweep();
        });
        return m;
    }();
    return *manager;
}

// Hooked into node destruction at start-up, ahead of any hooks other code adds and removes.
const bool kHookInstalled = (State(), true);

void Sweep() {
    Manager& m = State();
    // Erasing now would shift the indexes of a walk in progress; the outermost DepthGuard sweeps
    // when it ends.
    if (m.depth > 0) return;
    std::erase_if(m.tweens, [](const std::shared_ptr<TweenCore>& t) { return t->killed || t->nested; });
}

// Guards nest: a callback in Tick that calls Kill(node) raises the depth to 2, and only the fall
// back to 0 sweeps.
struct DepthGuard {
    DepthGuard() { ++State().depth; }
    ~DepthGuard() {
        --State().depth;
        Sweep();
    }
};

Node* Require(Node* node, const char* what) {
    if (!node) throw std::invalid_argument(std::string("Tweens::") + what + ": no node");
    return node;
}

TweenValue Pack(float a, float b = 0.0f, float c = 0.0f, float d = 0.0f) {
    TweenValue v;
    v.v[0] = a;
    v.v[1] = b;
    v.v[2] = c;
    v.v[3] = d;
    return v;
}

// The node lambdas capture bare pointers, so `target` also bounds their life: the destroy hook
// finds the tween by it and kills it with the node.
std::shared_ptr<ValueTweener> MakeValue(int components, ValueTweener::Getter getter,
                                        ValueTweener::Setter setter, TweenValue to, float seconds,
                                        Node* target) {
    auto core = std::make_shared<ValueTweener>(components, std::move(getter), std::move(setter), to, seconds);
    core->target = target;
    return core;
}

template <class Fn>
int ForTarget(const Node* target, Fn fn) {
    if (!target) return 0;
    DepthGuard guard;
    int count = 0;
    const size_t n = State().tweens.size();
    for (size_t i = 0; i < n; ++i) {
        // Copied, not referenced: a callback may add a tween and make the vector reallocate.
        std::shared_ptr<TweenCore> t = State().tweens[i];
        if (t->killed || t->nested || t->target != target) continue;
        fn(*t);
        // Counts the tweens visited, even where fn had no effect, such as Complete on an endless
        // one.
        ++count;
    }
    return count;
}
}  // namespace

Tween Tweens::Register(const std::shared_ptr<TweenCore>& core) {
    // Overwrites the core's own default, so an easing must be set after this. A sequence gets
    // Linear so that its timeline is not eased on top of its tweens' own easing.
    core->ease = std::dynamic_pointer_cast<SequenceCore>(core) ? Ease::Linear : defaultEase;
    State().tweens.push_back(core);
    return Tween(core);
}

Tween Tweens::Move(Node* node, Vec2 to, float seconds) {
    Require(node, "Move");
    return Register(MakeValue(
        2, [node] { return Pack(node->GetPosition().x, node->GetPosition().y); },
        [node](const TweenValue& v) {
            node->SetPosition({v.v[0], v.v[1]});
        },
        Pack(to.x, to.y), seconds, node));
}

Tween Tweens::MoveX(Node* node, float to, float seconds) {
    Require(node, "MoveX");
    return Register(MakeValue(
        1, [node] { return Pack(node->GetPosition().x); },
        [node](const TweenValue& v) {
            // The other axis is read afresh at every step, so MoveX and MoveY can run together on
            // one node.
            node->SetPosition({v.v[0], node->GetPosition().y});
        },
        Pack(to), seconds, node));
}

Tween Tweens::MoveY(Node* node, float to, float seconds) {
    Require(node, "MoveY");
    return Register(MakeValue(
        1, [node] { return Pack(node->GetPosition().y); },
        [node](const TweenValue& v) {
            node->SetPosition({node->GetPosition().x, v.v[0]});
        },
        Pack(to), seconds, node));
}

Tween Tweens::AnchorPos(Node* node, Vec2 to, float seconds) {
    Require(node, "AnchorPos");
    return Register(MakeValue(
        2, [node] { return Pack(node->rect.anchoredPosition.x, node->rect.anchoredPosition.y); },
        [node](const TweenValue& v) {
            node->rect.anchoredPosition = {v.v[0], v.v[1]};
            // The field is written directly, so the counter is raised by hand here and in the
            // other setters that do the same.
            ++Node::ChangeCounter();
        },
        Pack(to.x, to.y), seconds, node));
}

Tween Tweens::AnchorPosX(Node* node, float to, float seconds) {
    Require(node, "AnchorPosX");
    return Register(MakeValue(
        1, [node] { return Pack(node->rect.anchoredPosition.x); },
        [node](const TweenValue& v) {
            node->rect.anchoredPosition.x = v.v[0];
            ++Node::ChangeCounter();
        },
        Pack(to), seconds, node));
}

Tween Tweens::AnchorPosY(Node* node, float to, float seconds) {
    Require(node, "AnchorPosY");
    return Register(MakeValue(
        1, [node] { return Pack(node->rect.anchoredPosition.y); },
        [node](const TweenValue& v) {
            node->rect.anchoredPosition.y = v.v[0];
            ++Node::ChangeCounter();
        },
        Pack(to), seconds, node));
}

Tween Tweens::Scale(Node* node, float to, float seconds) {
    // Two components are tweened even for a uniform scale, so x and y each start from their own
    // value: from {1, 2} to 3, halfway is {2, 2.5}.
    return Scale(node, Vec2{to, to}, seconds);
}

Tween Tweens::Scale(Node* node, Vec2 to, float seconds) {
    Require(node, "Scale");
    return Register(MakeValue(
        2, [node] { return Pack(node->rect.localScale.x, node->rect.localScale.y); },
        [node](const TweenValue& v) {
            node->rect.localScale = {v.v[0], v.v[1]};
            ++Node::ChangeCounter();
        },
        Pack(to.x, to.y), seconds, node));
}

Tween Tweens::Rotate(Node* node, float degrees, float seconds) {
    Require(node, "Rotate");
    // Plain interpolation with no wrapping: going from 350 to 10 passes 180 halfway instead of
    // crossing 0.
    return Register(MakeValue(
        1, [node] { return Pack(node->rect.rotationZ); },
        [node](const TweenValue& v) {
            node->rect.rotationZ = v.v[0];
            ++Node::ChangeCounter();
        },
        Pack(degrees), seconds, node));
}

Tween Tweens::ColorTo(Graphic* graphic, Color to, float seconds) {
    if (!graphic) throw std::invalid_argument("Tweens::ColorTo: no graphic");
    return Register(MakeValue(
        4, [graphic] { return Pack(graphic->color.r, graphic->color.g, graphic->color.b, graphic->color.a); },
        [graphic](const TweenValue& v) {
            graphic->color = {v.v[0], v.v[1], v.v[2], v.v[3]};
            ++Node::ChangeCounter();
        },
        Pack(to.r, to.g, to.b, to.a), seconds, graphic->node));
}

Tween Tweens::Fade(Graphic* graphic, float alpha, float seconds) {
    if (!graphic) throw std::invalid_argument("Tweens::Fade: no graphic");
    return Register(MakeValue(
        1, [graphic] { return Pack(graphic->color.a); },
        [graphic](const TweenValue& v) {
            // Leaves r, g and b alone. ColorTo on the same graphic writes alpha as well, and
            // whichever comes later in the list has the last word in a tick.
            graphic->color.a = v.v[0];
            ++Node::ChangeCounter();
        },
        Pack(alpha), seconds, graphic->node));
}

Tween Tweens::Fade(CanvasGroup* group, float alpha, float seconds) {
    if (!group) throw std::invalid_argument("Tweens::Fade: no canvas group");
    return Register(MakeValue(
        1, [group] { return Pack(group->alpha); },
        [group](const TweenValue& v) {
            group->alpha = v.v[0];
            ++Node::ChangeCounter();
        },
        Pack(alpha), seconds, group->node));
}

Tween Tweens::Value(float from, float to, float seconds, std::function<void(float)> setter) {
    if (!setter) throw std::invalid_argument("Tweens::Value: no setter");
    // The tween keeps the current value itself, so a from-value needs no getter from the caller.
    auto current = std::make_shared<float>(from);
    // Getter and setter are separate closures, so they share the float by pointer; the getter
    // gives `from` when the delay is over. With no target, calls by node miss this tween until
    // SetTarget is used.
    return Register(MakeValue(
        1, [current] { return Pack(*current); },
        [current, setter = std::move(setter)](const TweenValue& v) {
            *current = v.v[0];
            setter(v.v[0]);
        },
        Pack(to), seconds, nullptr));
}

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float to, float seconds) {
    if (!getter || !setter) throw std::invalid_argument("Tweens::To: getter and setter needed");
    return Register(MakeValue(
        1, [getter = std::move(getter)] { return Pack(getter()); },
        [setter = std::move(setter)](const TweenValue& v) { setter(v.v[0]); }, Pack(to), seconds, nullptr));
}

Tween Tweens::Path(Node* node, std::vector<Vec2> points, float seconds, PathType type, int resolution) {
    Require(node, "Path");
    return Register(std::make_shared<PathTweener>(node, std::move(points), seconds, type, resolution));
}

Sequence Tweens::NewSequence() {
    auto core = std::make_shared<SequenceCore>();
    Register(core);
    return Sequence(core);
}

int Tweens::Kill(const Node* target, bool complete) {
    return ForTarget(target, [complete](TweenCore& t) { t.Kill(complete); });
}

int Tweens::Complete(const Node* target) {
    return ForTarget(target, [](TweenCore& t) { t.Complete(); });
}

int Tweens::Rewind(const Node* target) {
    return ForTarget(target, [](TweenCore& t) { t.Rewind(); });
}

int Tweens::Pause(const Node* target) {
    return ForTarget(target, [](TweenCore& t) { t.paused = true; });
}

int Tweens::Play(const Node* target) {
    // A complete tween stays where it is, since Tick skips it whatever `paused` says.
    return ForTarget(target, [](TweenCore& t) { t.paused = false; });
}

void Tweens::TimeScale(const Node* target, float scale) {
    ForTarget(target, [scale](TweenCore& t) { t.timeScale = scale; });
}

bool Tweens::IsTweening(const Node* target) {
    if (!target) return false;
    // Paused tweens count, and so do those still in their delay.
    for (const auto& t : State().tweens)
        if (!t->killed && !t->nested && !t->complete && t->target == target) return true;
    return false;
}

void Tweens::KillAll(bool complete) {
    DepthGuard guard;
    const size_t n = State().tweens.size();
    for (size_t i = 0; i < n; ++i) {
        std::shared_ptr<TweenCore> t = State().tweens[i];
        // Nested tweens are left to their sequence. Tweens made by completion callbacks lie past n
        // and survive.
        if (!t->nested) t->Kill(complete);
    }
}

int Tweens::ActiveCount() {
    int count = 0;
    // One kept after completion still counts here, unlike in IsTweening.
    for (const auto& t : State().tweens)
        if (!t->killed && !t->nested) ++count;
    return count;
}

void Tweens::Tick(float dt, float unscaledDt) {
    Manager& m = State();
    if (m.ticking) throw std::logic_error("Tweens::Tick called from inside a tween");
    m.ticking = true;
    // Clears the flag even when a callback throws. It is declared after the check above, so a
    // refused inner call leaves the outer tick's flag set.
    struct TickingReset {
        ~TickingReset() { State().ticking = false; }
    } reset;
    DepthGuard guard;
    // Tweens made by callbacks land past this count and first move on the next tick.
    const size_t n = m.tweens.size();
    for (size_t i = 0; i < n; ++i) {
        std::shared_ptr<TweenCore> t = m.tweens[i];  // keeps it alive while its callbacks run
        if (t->killed || t->nested || t->paused || t->complete) continue;
        // With dt 0.02, a tween scale of 2 and a global scale of 0.5 the step is 0.02. Advance
        // takes a negative product as 0, so a negative scale holds a tween still instead of
        // reversing it.
        const double step = static_cast<double>(t->unscaled ? unscaledDt : dt) * t->timeScale * timeScale;
        t->Advance(step);
    }
}

}  // namespace engine
