#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Events.h"
#include "engine/anim/FrameAnim.h"
#include "engine/scene/Component.h"
#include "engine/time/RoutineHandle.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

// The living scene behind each company row: scrolling scenery, a character who walks, stops and
// turns, small machines. Ten behaviours, BackDrop_0 to BackDrop_9, each named by its template
// ("Prefabs/ProfitBg/profitBg_i") and started when the template is built. Everything runs at
// the scene speed factor (engine::AnimSpeed: the largest of the main screen's animation speeds)
// and follows its changes through ChangeAccelerate; at factor 5 the speed lines show. Nothing
// here touches game state.
class BackDrop : public engine::Component {
public:
    explicit BackDrop(int kind);
    const char* TypeName() const override { return typeName_.c_str(); }

    int Kind() const { return kind_; }

    // Every running tween of the scene, so that their speed changes together.
    std::vector<engine::Tween> tweenrList;
    engine::Node* lineImg = nullptr;
    engine::FrameAnimStanding* lineAnim = nullptr;
    engine::Node* people = nullptr;
    float peopleMoveTime = 5.0f;
    engine::FrameAnimStanding* animStanding = nullptr;
    engine::FrameAnim* animMove = nullptr;
    float lastX = 0.0f;
    float r = 0.0f;

    // Finds the scene's parts and starts it (the template factory runs it once the tree is
    // built). Throws engine::TemplateError naming a missing part.
    void Begin();
    // The speed changed: every tween follows, the speed lines show at factor 5 only.
    void ChangeAccelerate();

    void Update(float dt) override;
    void FixedUpdate(float step) override;
    void OnDestroy() override;

    // Whether the character is standing (waiting) rather than walking.
    bool Standing() const { return standing_; }

private:
    struct Pair {
        engine::FrameAnimStanding* standing = nullptr;
        engine::FrameAnim* move = nullptr;
    };
    struct Paper {
        engine::Node* node = nullptr;
        engine::Node* powder = nullptr;
    };
    struct Cube {
        engine::Node* node = nullptr;
        int state = 0;
    };

    engine::Node* Need(const std::string& path) const;
    Pair PairOn(engine::Node* n) const;
    void Track(const engine::Tween& t);
    void Scroll(const std::string& pattern, float seconds, bool vertical = false);
    void Stretch(const std::string& pattern, float seconds);
    void SetWalking(bool walking);
    void Mirror(engine::Node* n);
    void WalkTo(float x, float seconds, void (BackDrop::*then)());
    // A pause of `seconds` (divided by the factor read now), then `then`; when the scene must be
    // active to pause and is not, the character stands until it is active again.
    void Pause(float seconds, void (BackDrop::*then)());

    void WalkLoop();       // walk, pause by chance
    void WalkLoopTurn();
    void WalkOn();         // walk without pauses
    void WalkToMiddle();   // middle walkers
    void AtMiddle();
    void GoOn();

    void StepPowderBelt();
    void StepClaw(float s);

    int kind_;
    std::string typeName_;
    int pauseBelow_ = 0;      // walk loop: pause when the draw 0..2 is below this
    float pauseTime_ = 0.0f;  // seconds at factor 1
    bool pauseNeedsActive_ = false;
    bool standing_ = false;
    void (BackDrop::*resumeWhenActive_)() = nullptr;
    engine::Tween walk_;
    engine::Tween heartFade_;
    engine::RoutineHandle pause_;
    std::vector<Pair> pairs_;  // the character's standing/walking flip-books (BackDrop_3: body and dress)
    engine::Node* body_ = nullptr;  // what a middle walker mirrors
    engine::Image* heart_ = nullptr;
    // BackDrop_2
    std::vector<Paper> papers_;
    engine::Node* pipe_ = nullptr;
    engine::Node* pipePowder_ = nullptr;
    int pipeT_ = 0;
    // BackDrop_5
    std::vector<Cube> cubes_;
    engine::Node* claw_ = nullptr;
    engine::Vec2 clawStart_;
    int clawT_ = 0;
    bool started_ = false;
    Subscriptions subscriptions_;
};

// The scenes' own random draws (pauses, the heart) start again from this seed (for tests).
void SeedBackDrops(uint32_t seed);

// Template factories for BackDrop_0 .. BackDrop_9 (once; later calls do nothing).
void RegisterBackDrops();
