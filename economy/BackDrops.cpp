/*
 * Animates the scenery behind the rows; a kind number decides which parts a scene has and how its
 * character moves. RegisterBackDrops installs one factory per kind, and Begin runs after the node
 * tree is built, finds the parts and starts the motion. Walking is a chain of callbacks: WalkTo
 * and Pause each take the method to run next, and that method picks the following leg. The belt
 * and the claw are moved step by step in FixedUpdate instead. Legs and steps read the speed factor
 * as they start, while ChangeAccelerate passes a new factor on to tweens already running.
 */
#include "economy/BackDrops.h"

#include <cmath>
#include <random>

#include <fmt/format.h>

#include "economy/EconomyEvents.h"
#include "engine/anim/AnimSpeed.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/time/Routines.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace {
constexpr const char* kPipeIdle = "pipeline_1";
constexpr const char* kPipePouring = "pipeline_2";
constexpr const char* kClawOpen = "claw_open";
constexpr const char* kClawClosed = "claw_closed";

// The scenes draw from their own generator: a walker's mood never shifts the game's own draws
// (rewards, the driver's --seed runs).
std::mt19937& SceneRandom() {
    // One generator serves all the scenes and starts from a fixed seed, so the order in which
    // scenes draw decides what each one gets.
    static std::mt19937 gen(20270104u);
    return gen;
}
// Both ends are included: DrawInt(3) gives 0, 1 or 2.
int DrawInt(int below) { return std::uniform_int_distribution<int>(0, below - 1)(SceneRandom()); }
float DrawFloat(float below) { return std::uniform_real_distribution<float>(0.0f, below)(SceneRandom()); }

// Whole part of k / s, at least 1 so that counters always turn over.
int StepsAt(float k, float s) { return std::max(1, static_cast<int>(std::floor(k / s))); }
}  // namespace

BackDrop::BackDrop(int kind) : kind_(kind), typeName_(fmt::format("BackDrop_{}", kind)) {}

// A missing part stops the build here with its path, because the stepping code later uses most of
// these nodes without a null check.
engine::Node* BackDrop::Need(const std::string& path) const {
    engine::Node* n = node->Find(path);
    if (n == nullptr) throw engine::TemplateError(typeName_ + ": the scene has no \"" + path + "\"");
    return n;
}

// Finds the two flip-books on one node. A FrameAnimStanding is itself a FrameAnim, so the loop
// rules it out with a second cast; otherwise the standing one could be taken for the walking one.
BackDrop::Pair BackDrop::PairOn(engine::Node* n) const {
    Pair p{n->GetComponent<engine::FrameAnimStanding>(), nullptr};
    for (const auto& c : n->Components()) {
        auto* anim = dynamic_cast<engine::FrameAnim*>(c.get());
        if (anim != nullptr && dynamic_cast<engine::FrameAnimStanding*>(anim) == nullptr) p.move = anim;
    }
    if (p.standing == nullptr || p.move == nullptr)
        throw engine::TemplateError(typeName_ + ": \"" + n->name + "\" needs a FrameAnimStanding and a FrameAnim");
    return p;
}

// Drops finished tweens before adding one. Each walking leg adds a tween, so the list would
// otherwise grow for as long as the scene lives.
void BackDrop::Track(const engine::Tween& t) {
    std::erase_if(tweenrList, [](const engine::Tween& old) { return !old.IsActive(); });
    tweenrList.push_back(t);
}

// Both copies travel the same distance, minus the sum of their start positions, so their spacing
// holds. With copy 0 at 0 and copy 1 at 600, the first goes to -600 and the second to 0, where the
// first began, so the restart does not show. Copies placed at -300 and 300 would not move at all.
void BackDrop::Scroll(const std::string& pattern, float seconds, bool vertical) {
    engine::Node* a = Need(fmt::format(fmt::runtime(pattern), 0));
    engine::Node* b = Need(fmt::format(fmt::runtime(pattern), 1));
    // Two copies of a strip side by side: each moves to where the other mirrors it, again and
    // again, so the strip seems to move without end.
    const engine::Vec2 pa = a->rect.anchoredPosition;
    const engine::Vec2 pb = b->rect.anchoredPosition;
    if (vertical) {
        Track(engine::Tweens::AnchorPosY(a, -pb.y, seconds).SetEase(engine::Ease::Linear).SetLoops(-1).SetTarget(a));
        Track(engine::Tweens::AnchorPosY(b, -pa.y, seconds).SetEase(engine::Ease::Linear).SetLoops(-1).SetTarget(b));
    } else {
        Track(engine::Tweens::AnchorPosX(a, -pb.x, seconds).SetEase(engine::Ease::Linear).SetLoops(-1).SetTarget(a));
        Track(engine::Tweens::AnchorPosX(b, -pa.x, seconds).SetEase(engine::Ease::Linear).SetLoops(-1).SetTarget(b));
    }
}

// Trades the heights of two nodes back and forth: with y scales of 0.5 and 1, one grows to 1 while
// the other shrinks to 0.5, and then both return. Each keeps its own x scale.
void BackDrop::Stretch(const std::string& pattern, float seconds) {
    engine::Node* a = Need(fmt::format(fmt::runtime(pattern), 0));
    engine::Node* b = Need(fmt::format(fmt::runtime(pattern), 1));
    const engine::Vec2 sa = a->rect.localScale;
    const engine::Vec2 sb = b->rect.localScale;
    Track(engine::Tweens::Scale(a, engine::Vec2{sa.x, sb.y}, seconds)
              .SetEase(engine::Ease::Linear)
              .SetLoops(-1, engine::LoopType::Yoyo)
              .SetTarget(a));
    Track(engine::Tweens::Scale(b, engine::Vec2{sb.x, sa.y}, seconds)
              .SetEase(engine::Ease::Linear)
              .SetLoops(-1, engine::LoopType::Yoyo)
              .SetTarget(b));
}

void BackDrop::SetWalking(bool walking) {
    standing_ = !walking;
    for (const Pair& p : pairs_) {
        // Disable first, so the one enabled puts its picture last.
        if (walking) {
            p.standing->SetEnabled(false);
            p.move->SetEnabled(true);
        } else {
            p.move->SetEnabled(false);
            p.standing->SetEnabled(true);
        }
    }
    // The public pointers follow the first pair, which is the body when the dress has a pair too.
    if (!pairs_.empty()) {
        animStanding = pairs_.front().standing;
        animMove = pairs_.front().move;
    }
}

// Turns a node round by changing the sign of its x scale. The y scale is set to 1, so a node drawn
// at another height would lose it. The rect is written directly here, so the change counter is
// raised by hand.
void BackDrop::Mirror(engine::Node* n) {
    n->rect.localScale = {-n->rect.localScale.x, 1.0f};
    ++engine::Node::ChangeCounter();
}

void BackDrop::WalkTo(float x, float seconds, void (BackDrop::*then)()) {
    // A leg still under way is killed first, so that two tweens never pull people at once.
    if (walk_.IsActive()) walk_.Kill();
    SetWalking(true);
    walk_ = engine::Tweens::AnchorPosX(people, x, seconds)
                .SetEase(engine::Ease::Linear)
                .SetTarget(people)
                .SetTimeScale(engine::AnimSpeed::Factor())
                .OnComplete([this, then] { (this->*then)(); });
    // Tracked so that a speed change in the middle of the walk reaches this tween too.
    Track(walk_);
}

void BackDrop::Pause(float seconds, void (BackDrop::*then)()) {
    SetWalking(false);
    if (pauseNeedsActive_ && !node->ActiveInHierarchy()) {
        // Stands until the scene shows again, then carries on.
        resumeWhenActive_ = then;
        return;
    }
    // The wait is fixed when it begins: 3 seconds at factor 2 lasts 1.5 seconds, even if the
    // factor changes meanwhile.
    pause_ = engine::Routines::After(seconds / engine::AnimSpeed::Factor(), [this, then] { (this->*then)(); }, node);
}

// Pauses when the draw is below pauseBelow_: a value of 2 pauses two times in three, a value of 1
// one time in three. A pause leads back here to a new draw, so several can follow one another
// before the next walk.
void BackDrop::WalkLoop() {
    r = static_cast<float>(DrawInt(3));
    if (r < static_cast<float>(pauseBelow_)) {
        Pause(pauseTime_, &BackDrop::WalkLoop);
        return;
    }
    // The goal mirrors the present place: from -300 the character walks to 300, and on the next
    // leg back to -300.
    WalkTo(-people->rect.anchoredPosition.x, peopleMoveTime, &BackDrop::WalkLoopTurn);
}

void BackDrop::WalkLoopTurn() {
    Mirror(people);
    WalkLoop();
}

// Turns, walks across and names itself as the next step, so the character goes back and forth with
// no draw in between.
void BackDrop::WalkOn() {
    Mirror(people);
    WalkTo(-people->rect.anchoredPosition.x, peopleMoveTime, &BackDrop::WalkOn);
}

// Mirrors body_ rather than people: in kind 3 the heart sits beside the body under people, so it
// is not flipped along with it.
void BackDrop::WalkToMiddle() {
    Mirror(body_);
    WalkTo(0.0f, peopleMoveTime * 0.5f, &BackDrop::AtMiddle);
}

// Decides what happens at the centre. Kind 3 stands while the heart fades in about one time in
// three, then moves on. The other kinds that come here pause one time in three and draw again
// afterwards, so they may stand through several pauses in a row.
void BackDrop::AtMiddle() {
    if (kind_ == 3) {
        r = DrawFloat(3.0f);
        if (r < 1.0f && heart_ != nullptr) {
            SetWalking(false);
            engine::Color c{1.0f, 1.0f, 1.0f, 0.0f};
            heart_->color = c;
            heartFade_ = engine::Tweens::ColorTo(heart_, engine::Color{1.0f, 1.0f, 1.0f, 1.0f}, 1.25f)
                             .SetEase(engine::Ease::Linear)
                             .SetTarget(heart_->node)
                             .SetTimeScale(engine::AnimSpeed::Factor())
                             .OnComplete([this] { GoOn(); });
            Track(heartFade_);
            return;
        }
        GoOn();
        return;
    }
    r = static_cast<float>(DrawInt(3));
    if (r < 1.0f) {
        Pause(pauseTime_, &BackDrop::AtMiddle);
        return;
    }
    GoOn();
}

// Walks the second half and flips the far goal for the next crossing. For a start at -300, Begin
// sets lastX to 300; the first call heads for 300 and stores -300, and the next one heads for
// -300.
void BackDrop::GoOn() {
    if (heart_ != nullptr) heart_->color = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
    const float to = lastX;
    lastX = -lastX;
    WalkTo(to, peopleMoveTime * 0.5f, &BackDrop::WalkToMiddle);
}

void BackDrop::Begin() {
    // A second call would start another set of tweens and add the parts to the lists again.
    if (started_) return;
    started_ = true;
    lineImg = Need("lineImg");
    lineAnim = lineImg->GetComponent<engine::FrameAnimStanding>();
    if (lineAnim == nullptr) throw engine::TemplateError(typeName_ + ": \"lineImg\" needs a FrameAnimStanding");
    lineImg->SetActive(false);
    lineAnim->SetEnabled(false);
    peopleMoveTime = 5.0f;

    // Kind 0 is scenery alone, so people stays null and no walk is started for it.
    if (kind_ != 0) {
        people = Need("people");
        if (kind_ == 3) {
            body_ = Need("people/body");
            pairs_.push_back(PairOn(body_));
            pairs_.push_back(PairOn(Need("people/body/dress")));
            heart_ = Need("people/heart")->GetComponent<engine::Image>();
            if (heart_ == nullptr) throw engine::TemplateError(typeName_ + ": \"people/heart\" needs an Image");
            heart_->color = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
        } else {
            body_ = people;
            pairs_.push_back(PairOn(people));
        }
        SetWalking(true);
    }

    switch (kind_) {
        case 0:
            Scroll("build_{0}", 3.0f);
            Scroll("tree_{0}", 3.0f);
            Scroll("cloud_{0}", 10.0f);
            Scroll("line_{0}", 10.0f);
            break;
        case 1:
            Scroll("scrollView/mask_{0}", 5.0f);
            Stretch("green_{0}", 0.25f);
            pauseBelow_ = 2, pauseTime_ = 3.0f;
            break;
        case 2:
            Scroll("bottle_{0}", 5.0f);
            for (int i = 0; i < 3; ++i) {
                engine::Node* paper = Need(fmt::format("belt/paper_{}", i));
                papers_.push_back({paper, Need(fmt::format("belt/paper_{}/powder", i))});
            }
            pipe_ = Need("belt/pipe");
            pipePowder_ = Need("belt/pipe/powder");
            pauseBelow_ = 2, pauseTime_ = 3.0f;
            break;
        case 4:
            Scroll("cloud_{0}", 20.0f);
            break;
        case 5:
            Scroll("phoneView/phone_{0}", 5.0f);
            claw_ = Need("belt/claw");
            // Kept before FixedUpdate moves the claw, because each cycle ends by putting it back
            // here.
            clawStart_ = claw_->rect.anchoredPosition;
            for (int i = 0; i < 4; ++i) cubes_.push_back({Need(fmt::format("belt/cube_{}", i)), 0});
            pauseBelow_ = 2, pauseTime_ = 2.0f, pauseNeedsActive_ = true;
            break;
        case 7:
            pauseTime_ = 3.0f, pauseNeedsActive_ = true;
            break;
        case 8:
            Scroll("board/text_{0}", 1.0f, true);
            pauseTime_ = 2.0f, pauseNeedsActive_ = true;
            break;
        case 9:
            pauseBelow_ = 1, pauseTime_ = 3.0f, pauseNeedsActive_ = true;
            break;
        default:
            break;
    }

    // A scene built while a boost runs starts at its pace.
    ChangeAccelerate();
    switch (kind_) {
        case 1: case 2: case 5: case 9:
            WalkLoop();
            break;
        case 4: case 6:
            Mirror(people);  // so that the first walk keeps the drawn facing
            WalkOn();
            break;
        case 3: case 7: case 8:
            // WalkToMiddle mirrors again straight away, so the two cancel out and the first walk
            // keeps the drawn facing.
            Mirror(body_);
            lastX = -people->rect.anchoredPosition.x;
            WalkToMiddle();
            break;
        default:
            break;
    }
    subscriptions_.Listen<Events::ChangeAccelerate>(this, &BackDrop::ChangeAccelerate);
}

void BackDrop::ChangeAccelerate() {
    const float factor = engine::AnimSpeed::Factor();
    std::erase_if(tweenrList, [](const engine::Tween& t) { return !t.IsActive(); });
    for (engine::Tween& t : tweenrList) t.SetTimeScale(factor);
    if (lineImg == nullptr || lineAnim == nullptr) return;
    // The match is exact: a factor of 4 or 10 shows no lines.
    const bool lines = factor == 5.0f;
    lineImg->SetActive(lines);
    lineAnim->SetEnabled(lines);
}

void BackDrop::Update(float) {
    if (resumeWhenActive_ != nullptr && node->ActiveInHierarchy()) {
        // Copied and cleared before the call, because the step it runs may pause again and set the
        // field anew. Clearing it afterwards would lose that request and leave the character
        // standing.
        auto then = resumeWhenActive_;
        resumeWhenActive_ = nullptr;
        (this->*then)();
    }
}

void BackDrop::FixedUpdate(float) {
    if (!started_) return;
    const float s = engine::AnimSpeed::Factor();
    if (kind_ == 2) StepPowderBelt();
    if (kind_ == 5) StepClaw(s);
}

// Each paper runs from -256 to 224, which is 480 units at 2 per step, or 240 steps at factor 1.
// The pipe's cycle of 80 steps moves a paper 160 units, a third of that path, so three evenly
// spaced papers meet one pour each.
void BackDrop::StepPowderBelt() {
    const float s = engine::AnimSpeed::Factor();
    for (Paper& p : papers_) {
        float& x = p.node->rect.anchoredPosition.x;
        x += 2.0f * s;
        // The powder is hidden for the jump back to the start and shows again once the paper
        // reaches -53.
        if (x >= 224.0f) {
            p.powder->SetActive(false);
            x = -256.0f;
        } else if (x >= -53.0f && !p.powder->ActiveSelf()) {
            p.powder->SetActive(true);
        }
    }
    ++pipeT_;
    // At factor 1 the pipe pours from step 70 to step 80, at factor 2 from 35 to 40. Testing the
    // remainder rather than equality also covers a factor that jumps during a cycle: at count 60 a
    // change to 5 shortens the cycle to 16 steps, and count 64 ends it.
    if (pipeT_ % StepsAt(70.0f, s) == 0) {
        if (auto* img = pipe_->GetComponent<engine::Image>()) img->SetSprite(kPipePouring);
        pipePowder_->SetActive(true);
    }
    // Tested after the pouring, so at a high factor, where both fall on the same step, the pipe
    // ends up idle.
    if (pipeT_ % StepsAt(80.0f, s) == 0) {
        if (auto* img = pipe_->GetComponent<engine::Image>()) img->SetSprite(kPipeIdle);
        pipePowder_->SetActive(false);
        pipeT_ = 0;
    }
    ++engine::Node::ChangeCounter();
}

// Moves the cubes and the claw in parallel. At factor 1 the claw goes right for 37 steps, about
// 126 units, then down for 33 steps, about 39 units, stays closed for 10 and is reset on step 81.
// A cube starting from -194 has the same 126 units to cover to reach -68 at the same pace, so the
// two arrive together.
void BackDrop::StepClaw(float s) {
    for (Cube& c : cubes_) {
        engine::Vec2& p = c.node->rect.anchoredPosition;
        // States 0, 1 and 2 move a cube right, down and right again. State 9 parks it at the start
        // until the claw's reset releases it.
        switch (c.state) {
            case 0:
                p.x += s * 3.4054055f;
                if (p.x >= -68.0f) c.state = 1;
                break;
            case 1:
                p.y -= s * 1.1818181f;
                if (p.y <= -50.0f) c.state = 2;
                break;
            case 2:
                p.x += s * 1.5f;
                if (p.x >= 189.0f) {
                    p = {-194.0f, -20.0f};
                    c.state = 9;
                }
                break;
            default:
                break;
        }
    }
    ++clawT_;
    engine::Vec2& cp = claw_->rect.anchoredPosition;
    auto* img = claw_->GetComponent<engine::Image>();
    // The limits follow the present factor: at factor 2 the three phases end at steps 18, 35 and
    // 40.
    if (clawT_ <= StepsAt(37.0f, s)) {
        cp.x += s * 3.4054055f;
    } else if (clawT_ <= StepsAt(70.0f, s)) {
        // Down at the scene's speed too, so a fast claw still reaches the belt.
        cp.y -= s * 1.1818181f;
    } else if (clawT_ <= StepsAt(80.0f, s)) {
        if (img != nullptr) img->SetSprite(kClawClosed);
    } else {
        cp = clawStart_;
        if (img != nullptr) img->SetSprite(kClawOpen);
        clawT_ = 0;
        // Releases at most one parked cube per cycle, so that cubes waiting at the same spot do
        // not set off together.
        for (Cube& c : cubes_) {
            if (c.state == 9) {
                c.state = 0;
                break;
            }
        }
    }
    ++engine::Node::ChangeCounter();
}

// A waiting pause or a later event would call into this object after its end, so both are cut off
// here.
void BackDrop::OnDestroy() {
    subscriptions_.Clear();
    pause_.Stop();
    resumeWhenActive_ = nullptr;
}

// Reaches all the scenes at once, since they share the generator; legs and pauses already chosen
// are not changed.
void SeedBackDrops(uint32_t seed) { SceneRandom().seed(seed); }

void RegisterBackDrops() {
    for (int kind = 0; kind < 10; ++kind) {
        const std::string type = fmt::format("BackDrop_{}", kind);
        if (engine::Templates::HasComponent(type)) continue;
        // kind and type are captured by value because the factory is called after this loop has
        // ended.
        engine::Templates::RegisterComponent(type, [kind, type](const nlohmann::json& spec, engine::Node&) {
            if (!spec.is_object() || spec.size() != 1)
                throw engine::TemplateError(type + ": takes no fields (the scene is found by name)");
            auto drop = std::make_unique<BackDrop>(kind);
            BackDrop* raw = drop.get();
            // Begin looks up child nodes, so it has to wait for the whole tree. It goes through a
            // raw pointer because ownership of drop passes on with the return.
            engine::Templates::AfterBuild([raw] { raw->Begin(); });
            return drop;
        });
    }
}
