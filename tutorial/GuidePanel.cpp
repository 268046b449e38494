/*
 * Runs a numbered tutorial from a table of records, one step at a time. `Step` raises `index_`,
 * saves it, sets out the bars and the dialog, and then its switch usually calls `Focus` to aim the
 * mask's hole at a control. From there a tap, the continue button or a timer leads back to `Step`.
 * Some steps hide the panel instead, and listeners on other screens' buttons bring it back through
 * `ShowGuide`. Because `Step` adds one before it plays, code that wants step n must leave `index_`
 * at n - 1 first.
 */
#include "tutorial/GuidePanel.h"

#include <algorithm>
#include <cmath>

#include "activities/ActivitiesKeys.h"
#include "activities/Rewards.h"
#include "core/Command.h"
#include "core/LocalData.h"
#include "core/Model.h"
#include "core/SavedValues.h"
#include "core/Tr.h"
#include "economy/Companies.h"
#include "engine/Log.h"
#include "engine/driver/Driver.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/time/Routines.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScreenMask.h"
#include "engine/ui/Text.h"
#include "platform/Analytics.h"
#include "screens/Require.h"
#include "screens/View.h"
#include "tutorial/TutorialKeys.h"

using engine::Node;

namespace {
constexpr float kPanelWait = 0.25f;  // a panel's opening before the step inside it
constexpr int kMaxRepeats = 8;       // open-and-repeat rounds before a panel counts as unreachable
constexpr float kSmoothTime = 0.2f;

Node* Root() { return View::instance != nullptr ? View::instance->transform : nullptr; }

// A destroyed node counts as missing, so callers have one null check for both cases. Finders run
// this again at each use, so the panel does not hold on to a control that a screen may rebuild.
Node* At(const std::string& path) {
    Node* root = Root();
    if (root == nullptr) return nullptr;
    Node* n = engine::Driver::Resolve(root, path);
    return n != nullptr && !n->IsDestroyed() ? n : nullptr;
}

bool Shown(const char* path) {
    Node* n = At(path);
    return n != nullptr && n->ActiveInHierarchy();
}

std::string CompanyPath(int id, const std::string& part) {
    return "//gamePanel/scrollView/viewport/content/profitItem(Clone)[" + std::to_string(id) + "]/" + part;
}

// Without a `Companies` instance the level is 0, which the steps read as "still locked".
int CompanyLevel(int id) { return Companies::instance != nullptr ? Companies::instance->Level(id) : 0; }

// A missing node or button means no listener at all, with no error. A trigger that returns false
// leaves the listener armed for the next press.
void Listen(const std::string& path, const std::shared_ptr<bool>& alive, std::function<bool()> trigger) {
    Node* n = At(path);
    auto* button = n != nullptr ? n->GetComponent<engine::Button>() : nullptr;
    if (button == nullptr) return;
    // Fires once: the listener stays on the button but does nothing after its first success.
    auto done = std::make_shared<bool>(false);
    // The guard is the pointer's expiry, not the bool it points to: `alive_` dies with the panel,
    // and the check must come before `trigger`, which uses the panel.
    std::weak_ptr<bool> weak = alive;
    button->AddListener([weak, done, trigger] {
        if (*done || weak.expired()) return;
        if (trigger()) *done = true;
    });
}

// Critically damped smoothing towards a goal (the hole's ease).
float SmoothDamp(float current, float goal, float& velocity, float dt) {
    // With 0.2 s omega is 10. At dt = 1/60, a value 100 above its goal and at rest moves to about
    // 98.8 above it, and velocity becomes about -141. The caller must keep velocity between frames
    // for the motion to build up.
    const float omega = 2.0f / kSmoothTime;
    const float x = omega * dt;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - goal;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    return goal + (change + temp) * e;
}
}  // namespace

GuidePanel::GuidePanel(Node* node, std::function<void()> onEnd)
    : transform(node), onEnd_(std::move(onEnd)), alive_(std::make_shared<bool>(true)) {
    // Steps of 0 or less are dropped, and of two records with the same step the later one wins.
    ForEachRecord("Data/guide", [this](const nlohmann::json& j) {
        const GuideForm g = GuideForm::FromJson(j);
        if (g.step > 0) guideDic_[g.step] = g;
    });
    const int stored = SavedValues::ReadSavedInt(TutorialKeys::guide, 1, 0, 1000);
    // One below the stored step, so that the first `Step` plays the stored one again: stored 7
    // gives 6, then 7. Stored 0 and 1 both start at step 1.
    index_ = stored > 0 ? stored - 1 : 0;

    body_ = RequireNode(transform, "body");
    mask_ = RequireNode(transform, "body/mask");
    material_ = RequireComponent<engine::ScreenMask>(transform, "body/mask");
    dialogBg_ = RequireNode(transform, "body/dialogBg");
    text_ = RequireComponent<engine::Text>(transform, "body/dialogBg/des");
    finger_ = RequireNode(transform, "body/finger");
    tip_ = RequireNode(transform, "body/tip");
    tipText_ = RequireComponent<engine::Text>(transform, "body/tip/Text");
    nullImg_ = RequireNode(transform, "body/nullImg");
    continue_ = RequireNode(transform, "body/dialogBg/continue");
    RequireComponent<engine::Text>(transform, "body/dialogBg/continue/Text")->SetText(Tr("继续"));
    RequireComponent<engine::Text>(transform, "body/dialogBg/name/Text")->SetText(Tr("小秘书"));
    std::string skip = Tr("{0} >> ");
    const auto at = skip.find("{0}");
    // The translated text decides where the word goes. If it has no placeholder it is shown as it
    // is.
    if (at != std::string::npos) skip.replace(at, 3, Tr("跳过"));
    RequireComponent<engine::Text>(transform, "body/jump/Text")->SetText(skip);
    RequireComponent<engine::Button>(transform, "body/jump")->AddListener([this] {
        Analytics::Track("Guide", {{"step", "jump"}});
        GuideEnd();
    });
    // Calls `Step` directly and not through `action_`, so it also works on step 10, which has no
    // action.
    RequireComponent<engine::Button>(transform, "body/dialogBg/continue")->AddListener([this] { Step(); });
    RequireComponent<engine::Button>(transform, "body/catcher")->AddListener([this] { OnOverlayClick(); });

    // Must be read before the first `Bars` call, which switches these buttons off; `Bars` later
    // restores from this map.
    for (const char* bar : {"//gamePanel/bottom", "//gamePanel/side"})
        if (Node* b = At(bar))
            for (const auto& child : b->Children()) barChildren_[child.get()] = child->ActiveSelf();
    SubscribeTriggers();
}

GuidePanel::~GuidePanel() {
    *alive_ = false;
    frame_.Stop();
    for (auto& w : waits_) w.Stop();
}

// Called from the constructor, where `index_` is still one below the stored step. Triggers for
// steps already passed are not attached.
void GuidePanel::SubscribeTriggers() {
    auto show = [this] { ShowGuide(); };
    if (index_ <= 9)
        Listen("//billboardPanel/card/closeBtn", alive_, [this, show] {
            // The listener sits on the button for good, so it checks that the tutorial is really
            // waiting at this step. Closing the rich list at another time returns false and leaves
            // it armed.
            if (index_ != 9) return false;
            engine::Routines::After(0.0f, show, transform);
            return true;
        });
    if (index_ <= 11)
        Listen(CompanyPath(2, "profitItemLock(Clone)/btn"), alive_, [this, show] {
            // A press that did not open the company leaves the level at 0, so the tutorial stays
            // hidden and waits for the next press.
            if (index_ != 11 || CompanyLevel(2) <= 0) return false;
            engine::Routines::After(0.0f, show, transform);
            return true;
        });
    if (index_ <= 23) {
        // Either button can end the wait. Each has its own fired-once flag, so it is the check of
        // `index_` that stops the second one once step 24 has begun.
        for (const char* close : {"//partyPanel/card/closeBtn", "//partyPanel/successPanel/card/closeBtn"})
            Listen(close, alive_, [this, show] {
                if (index_ != 23 || SavedValues::ReadSavedInt(ActivitiesKeys::partyCount, 0, 0, 1 << 30) < 1)
                    return false;
                engine::Routines::After(0.0f, show, transform);
                return true;
            });
    }
}

void GuidePanel::Start() {
    FillScreen();
    finger_->SetActive(true);
    // Started before `Step`, because `Step` may end the tutorial at once and `GuideEnd` can only
    // stop a handle that is already stored.
    frame_ = engine::Routines::Every(1.0f / 60.0f, [this] { Frame(1.0f / 60.0f); }, transform);
    Step();
}

bool GuidePanel::Hidden() const { return !transform->ActiveSelf(); }

// From step 23 on, both bars return to their recorded state. Up to 21 they are emptied and one
// button is put back: accelBtn at 13 and 14, investBtn from 15. Step 22 hides nothing more than
// expressBtn and makes sure investBtn is shown.
void GuidePanel::Bars() {
    Node* bottom = At("//gamePanel/bottom");
    Node* side = At("//gamePanel/side");
    auto restore = [this](Node* bar) {
        if (bar == nullptr) return;
        bar->SetActive(true);
        for (const auto& child : bar->Children()) {
            auto it = barChildren_.find(child.get());
            // A child added after the snapshot has no entry and is shown.
            child->SetActive(it == barChildren_.end() || it->second);
        }
    };
    auto hideAll = [](Node* bar) {
        if (bar == nullptr) return;
        bar->SetActive(false);
        for (const auto& child : bar->Children()) child->SetActive(false);
    };
    auto showOne = [](Node* bar, const char* name) {
        if (bar == nullptr) return;
        bar->SetActive(true);
        if (Node* n = bar->Find(name)) n->SetActive(true);
    };
    if (index_ >= 23) {
        restore(bottom);
        restore(side);
        return;
    }
    if (index_ <= 21) {
        hideAll(bottom);
        hideAll(side);
        if (index_ == 13 || index_ == 14) showOne(side, "accelBtn");
        if (index_ >= 15) showOne(bottom, "investBtn");
    } else {
        showOne(bottom, "investBtn");
    }
    if (side != nullptr)
        if (Node* express = side->Find("expressBtn")) express->SetActive(false);
}

void GuidePanel::Step() {
    if (ended_) return;
    // A timer left from the last step would call `Step` a second time and skip a step.
    for (auto& w : waits_) w.Stop();
    waits_.clear();
    index_ += 1;
    // The map is sorted, so its last key is the highest step. A gap in the numbering does not end
    // the tutorial; that step still goes through the switch, with the previous text.
    if (guideDic_.empty() || index_ > guideDic_.rbegin()->first) {
        GuideEnd();
        return;
    }
    Bars();
    // Saved before the step is played, so quitting halfway through repeats it. `ShowGuide` also
    // reads this value to find the step after a hidden one.
    LocalData::SetInt(TutorialKeys::guide, index_);
    transform->SetAsLastSibling();
    // With no target, taps on the overlay are swallowed until `Focus` sets a new one.
    target_ = nullptr;
    action_ = nullptr;

    auto rec = guideDic_.find(index_);
    if (rec != guideDic_.end()) {
        const GuideForm& g = rec->second;
        // A record with desc 0 keeps the text already showing.
        if (g.desc != 0) {
            text_->SetText(Model::instance->GetText(g.desc));
            tipText_->SetText(Model::instance->GetText(g.desc));
        }
        if (g.type == 1) {
            dialogBg_->SetActive(true);
            tip_->SetActive(false);
            finger_->SetActive(false);
        } else if (g.type == 2) {
            dialogBg_->SetActive(false);
            tip_->SetActive(true);
            finger_->SetActive(true);
        }
        dialogBg_->rect.anchoredPosition = {static_cast<float>(g.posx), static_cast<float>(g.posy)};
        tip_->rect.anchoredPosition = {static_cast<float>(g.posx), static_cast<float>(g.posy)};
    }
    // These steps can come back through `OpenAndRepeat`, which passes through here each round.
    // Resetting the count for them would keep it from ever reaching its limit.
    if (index_ != 14 && index_ != 17 && index_ != 18 && index_ != 25) repeats_ = 0;

    const auto step = [this] { Step(); };
    const auto later = [this] { Wait(kPanelWait); };
    // Runs after the tapped button has done its work, so the level shows whether the purchase went
    // through.
    const auto unlocked = [this](int id) {
        return [this, id] {
            if (CompanyLevel(id) > 0) {
                Step();
            } else {  // not enough gold yet: the same step again
                index_ -= 1;
                Step();
            }
        };
    };
    switch (index_) {
        case 2:
            // Happens when a saved game resumes here after the purchase: there is nothing left to
            // unlock.
            if (CompanyLevel(0) > 0) return SkipUnreachable("company 0 is already open");
            Focus([] { return At(CompanyPath(0, "profitItemLock(Clone)/btn")); }, Shape::Circle, unlocked(0),
                  "company 0's unlock button");
            break;
        case 4:
            // Level 5 ends the loop of taps. `index_` may be put back to 3 by the tap action, but
            // `Step` has just made it 4 again, so the nested call plays step 5.
            if (CompanyLevel(0) >= 5) {
                index_ = 4;
                Step();
                continue_->SetActive(true);
                return;
            }
            Focus([] { return At(CompanyPath(0, "upLvBtn")); }, Shape::Circle,
                  [this] {
                      index_ = 3;
                      Step();
                  },
                  "company 0's level button");
            Analytics::Track("Guide", {{"step", 3}});
            index_ = 3;  // every tap on the button repeats step 4; "guide" stays 4
            return;
        case 6:
            if (CompanyLevel(1) > 0) return SkipUnreachable("company 1 is already open");
            Focus([] { return At(CompanyPath(1, "profitItemLock(Clone)/btn")); }, Shape::Circle, unlocked(1),
                  "company 1's unlock button");
            break;
        case 8:
            Focus([] { return At("//gamePanel/top/billboardBtn"); }, Shape::Circle, later, "the rich list button");
            break;
        case 9:
            // The overlay is out of the way while the player looks at the rich list. Its close
            // button brings the tutorial back at step 10.
            Hide();
            break;
        case 10:
            // Has no action, so a tap on the overlay does nothing and the continue button is the
            // way on.
            Focus([this] { return nullImg_; }, Shape::Null, nullptr, "the dialog");
            continue_->SetActive(true);
            break;
        case 11:
            Hide();
            // If the company is already open, the player has no unlock button to press and the
            // trigger would not come.
            if (CompanyLevel(2) > 0) engine::Routines::After(0.0f, [this] { ShowGuide(); }, transform);
            break;
        case 13:
            Focus([] { return At("//gamePanel/side/accelBtn"); }, Shape::Circle, later, "the double-speed button");
            break;
        case 14:
            // Returns before the finger and the analytics below, so the step is reported once the
            // panel is really showing and not on each round.
            if (!Shown("//accelPanel/card")) return OpenAndRepeat("//accelPanel");
            Focus([] { return At("//accelPanel/card/videoBtn"); }, Shape::Circle, step, "the free boost button");
            break;
        case 16:
        case 24:
            Focus([] { return At("//gamePanel/bottom/investBtn"); }, Shape::Circle, later, "the invest button");
            break;
        case 17:
            if (!Shown("//investPanel/card")) return OpenAndRepeat("//investPanel");
            Focus([] { return At("//investPanel/card/frame/scrollView/viewport/content/investItem(Clone)/btn"); },
                  Shape::Circle, later, "the first investment");
            break;
        case 18:
            if (!Shown("//investPanel/card")) return OpenAndRepeat("//investPanel");
            Focus([] { return At("//investPanel/card/closeBtn"); }, Shape::Circle, step, "the investments' close button");
            break;
        case 22:
            Focus([] { return At(CompanyPath(0, "upLvBtn")); }, Shape::Circle, step, "company 0's level button");
            break;
        case 23:
            // The flag is set before the panel is shown, so a game resumed at step 23 does not
            // offer the reward again.
            if (!LocalData::GetBool(TutorialKeys::newBieReward)) {
                LocalData::SetBool(TutorialKeys::newBieReward, true);
                ShowOverPanel();
            }
            Hide();
            // A save that has already held its first banquet goes on at once.
            if (SavedValues::ReadSavedInt(ActivitiesKeys::partyCount, 0, 0, 1 << 30) >= 1)
                engine::Routines::After(0.0f, [this] { ShowGuide(); }, transform);
            break;
        case 25:
            if (!Shown("//investPanel/card")) return OpenAndRepeat("//investPanel");
            Focus([] { return At("//investPanel/card/btn"); }, Shape::Circle, step, "the one-tap invest button");
            break;
        default:
            // Serves the steps with no case of their own that have a record: 1, 3, 5, 7, 12, 15,
            // 19, 20 and 21.
            if (rec != guideDic_.end() && (index_ <= 25)) InfoStep();
            break;
    }
    // Skipped after `Hide` or the end of the tutorial. When `Focus` found no control, the null
    // target just stops the finger's old motion.
    if (!ended_ && !Hidden()) FingerTween(target_ ? target_() : nullptr);
    Analytics::Track("Guide", {{"step", index_}});
}

void GuidePanel::InfoStep() {
    Focus([this] { return nullImg_; }, Shape::Null, [this] { Step(); }, "the dialog");
    continue_->SetActive(true);
}

void GuidePanel::SkipUnreachable(const char* what) {
    engine::Log::Info("tutorial: step " + std::to_string(index_) + " moves on: " + what);
    Analytics::Track("Guide", {{"step", index_}});
    // Queued and not called directly: `Focus` returns into the switch in `Step`, which still reads
    // `index_` afterwards and would see the next step's number.
    waits_.push_back(engine::Routines::After(0.0f, [this] { Step(); }, transform));
}

void GuidePanel::Focus(const Finder& target, Shape shape, std::function<void()> action, const char* what) {
    Node* t = target ? target() : nullptr;
    // `Null` steps point at a placeholder, so its visibility does not matter.
    if (shape != Shape::Null && (t == nullptr || !t->ActiveInHierarchy())) {
        target_ = nullptr;
        return SkipUnreachable(what);
    }
    shape_ = shape;
    target_ = target;
    action_ = std::move(action);
    // Steps that want the continue button must switch it on after calling `Focus`, as `InfoStep`
    // does.
    continue_->SetActive(false);
    material_->SetFloat("_MaskType", static_cast<float>(shape));
    PlaceHole(true);
}

void GuidePanel::FillScreen() {
    // A circle of size 0 leaves no hole, so the screen is fully dark. The property name is spelled
    // "_Silder" here and in `Frame`; the two must match.
    material_->SetFloat("_MaskType", 0.0f);
    material_->SetFloat("_Silder", 0.0f);
}

// Goal sizes and centre of the hole from the target's corners; `jump` starts the ease (a circle
// from the whole screen, a rectangle from its last size).
void GuidePanel::PlaceHole(bool jump) {
    Node* t = target_ ? target_() : nullptr;
    if (t == nullptr) return;
    // The hole is measured in the mask's own space, so the target's world corners are converted
    // first and the screen's scale drops out.
    const engine::Affine toMask = mask_->WorldTransform().Inverse();
    const engine::Rect r = t->WorldRect();
    const engine::Vec2 c0 = toMask.Apply({r.x, r.y}), c1 = toMask.Apply({r.x, r.y + r.h});
    const engine::Vec2 c2 = toMask.Apply({r.x + r.w, r.y + r.h}), c3 = toMask.Apply({r.x + r.w, r.y});
    const auto dist = [](engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); };
    const engine::Vec2 centre{(c0.x + c2.x) * 0.5f, (c0.y + c2.y) * 0.5f};
    material_->SetVector("_Center", centre.x, centre.y);
    if (shape_ == Shape::Circle) {
        // Half the diagonal, so despite its name this is a radius, and the circle passes through
        // the corners. A 60 by 80 target has a diagonal of 100 and gives 50; the other branch
        // would give 30 and 40.
        diameter_ = dist(c0, c2) * 0.5f;
    } else {
        offsetX_ = dist(c0, c3) * 0.5f;
        offsetY_ = dist(c0, c1) * 0.5f;
    }
    if (!jump) return;
    if (shape_ == Shape::Circle) {
        FillScreen();
        material_->SetFloat("_MaskType", 0.0f);
        const engine::Rect m = mask_->LocalRect();
        // The distance to the farthest corner is the smallest circle that uncovers the whole mask.
        // With a mask from (-500, -300) to (500, 300) and the centre at (100, 150), the corner
        // (-500, -300) is 600 and 450 away, so the circle starts at 750.
        float far = 0.0f;
        for (engine::Vec2 corner : {engine::Vec2{m.x, m.y}, engine::Vec2{m.x + m.w, m.y},
                                    engine::Vec2{m.x, m.y + m.h}, engine::Vec2{m.x + m.w, m.y + m.h}})
            far = std::max(far, dist(corner, centre));
        current_ = far;
        velocity_ = 0.0f;
    } else {
        current_ = 0.0f;
        material_->SetFloat("_SliderX", currentX_);
        material_->SetFloat("_SliderY", currentY_);
    }
}

// Another window over the screen (a new company's envelopes, a reward) takes the taps until it
// closes; the panels a step works inside do not.
bool GuidePanel::StepAside() const {
    // Any visible open panel makes the tutorial step aside, unless it is the one the current step
    // works inside. A new step that works in a panel needs its own exception here.
    if (View::instance == nullptr) return false;
    for (Node* panel : View::instance->openPanelList) {
        if (panel == nullptr || panel->IsDestroyed() || !panel->ActiveInHierarchy()) continue;
        const std::string& name = panel->name;
        if (name == "accelPanel" && index_ == 14) continue;
        if (name == "investPanel" && (index_ == 17 || index_ == 18 || index_ == 25)) continue;
        return true;
    }
    return false;
}

void GuidePanel::Frame(float dt) {
    if (ended_ || Hidden()) return;
    const bool aside = StepAside();
    // True when the body's state is the wrong one. The body holds the tap catcher, so hiding it
    // lets taps reach the other window. `transform` itself stays active; otherwise `Hidden` would
    // stop this routine and the body could not return.
    if (body_->ActiveSelf() == aside) {
        body_->SetActive(!aside);
        if (!aside) transform->SetAsLastSibling();
    }
    if (aside || !target_) return;
    PlaceHole(false);  // the control may move (a list settling, a panel opening)
    auto write = [this](const char* name, float value) {
        // Changes of 0.01 or less are not written, so a settled hole stops touching the material.
        if (std::fabs(material_->GetFloat(name) - value) > 0.01f) material_->SetFloat(name, value);
    };
    if (shape_ == Shape::Circle) {
        current_ = SmoothDamp(current_, diameter_, velocity_, dt);
        write("_Silder", current_);
    } else if (shape_ == Shape::Rect) {
        currentX_ = SmoothDamp(currentX_, offsetX_, xVelocity_, dt);
        currentY_ = SmoothDamp(currentY_, offsetY_, yVelocity_, dt);
        write("_SliderX", currentX_);
        write("_SliderY", currentY_);
    }
}

void GuidePanel::OnOverlayClick() {
    if (ended_ || !target_) return;  // between steps every tap is swallowed
    if (shape_ == Shape::Null) {
        if (!action_) return;  // a step that waits for its continue button
        // Moved to a local because the action usually runs `Step`, which clears `action_` and
        // would destroy the function while it is running.
        auto action = std::move(action_);
        target_ = nullptr;
        action();
        return;
    }
    const engine::Vec2 point = engine::Input::PointerPosition();
    Node* target = target_();
    if (target == nullptr || !material_->InHole(point)) return;
    // The first object under the tap below the overlay must be the focused control (or a part
    // of it): a window that has come over it keeps the tap.
    for (const engine::RaycastHit& hit : engine::Input::Raycast(point)) {
        Node* n = hit.node;
        bool ours = false;
        for (Node* p = n; p != nullptr; p = p->Parent())
            if (p == transform) ours = true;
        // The overlay's own parts lie on top of the hits and are passed over. The first other
        // object decides the tap, and the loop does not go further down.
        if (ours) continue;
        bool inTarget = false;
        for (Node* p = n; p != nullptr; p = p->Parent())
            if (p == target) inTarget = true;
        if (!inTarget) return;
        auto action = std::move(action_);
        // Cleared before the click is delivered, so a second tap during the wait for the next step
        // is swallowed.
        target_ = nullptr;
        std::weak_ptr<bool> alive = alive_;
        const bool taken = engine::Input::DeliverClick(n);
        // The control's own handler has run by now and may have ended the tutorial or destroyed
        // this panel. Expiry is tested first, because `ended_` is a member and cannot be read once
        // the panel is gone.
        if (alive.expired() || ended_) return;
        if (!taken) {  // the control did not take it (not interactable): the step stays
            index_ -= 1;
            Step();
            return;
        }
        if (action) action();
        return;
    }
}

void GuidePanel::FingerTween(Node* target) {
    // The loops below run without end, so the old ones must be stopped or they would keep pulling
    // the finger to the last target.
    engine::Tweens::Kill(finger_);
    if (target == nullptr) return;
    const engine::Vec2 at = target->GetPosition();
    // Starts 25 to the right of the target and 25 below it, then swings to its position and back,
    // 0.75 s each way.
    finger_->SetPosition({at.x + 25.0f, at.y - 25.0f});
    finger_->rect.localScale = {1.0f, 1.0f};
    engine::Tweens::Scale(finger_, 1.1f, 1.1f).SetLoops(-1, engine::LoopType::Yoyo);
    engine::Tweens::Move(finger_, {at.x, at.y}, 0.75f).SetLoops(-1, engine::LoopType::Yoyo);
}

void GuidePanel::Wait(float seconds) {
    waits_.push_back(engine::Routines::After(
        seconds,
        [this] {
            // Dialog steps switch the finger off, and a record of a type other than 1 or 2 does
            // not switch it back on.
            if (!finger_->ActiveSelf()) finger_->SetActive(true);
            Step();
        },
        transform));
}

void GuidePanel::OpenAndRepeat(const char* panel) {
    Node* p = At(panel);
    // A missing panel gives up at once. Otherwise the panel is opened up to 8 times, about 2
    // seconds in all, and the ninth try moves on.
    if (p == nullptr || ++repeats_ > kMaxRepeats) {
        repeats_ = 0;
        return SkipUnreachable(panel);
    }
    SendCommand(Notifier(Command::OpenPanel, p));
    waits_.push_back(engine::Routines::After(
        kPanelWait,
        [this] {
            index_ -= 1;
            Step();
        },
        transform));
}

// `index_` is left alone, because the listeners compare it to know which hidden step is waiting.
void GuidePanel::Hide() {
    target_ = nullptr;
    action_ = nullptr;
    engine::Tweens::Kill(finger_);
    transform->SetActive(false);
}

void GuidePanel::ShowGuide() {
    // The end can leave `index_` at 23, which the banquet listeners still accept, and by then
    // `transform` is destroyed.
    if (ended_) return;
    transform->SetActive(true);
    // Unlike the constructor this does not subtract one: hidden step 9 was saved as 9, and `Step`
    // goes on to 10.
    index_ = SavedValues::ReadSavedInt(TutorialKeys::guide, 1, 0, 1000);
    Step();
}

void GuidePanel::ShowOverPanel() {
    View* view = View::instance;
    if (view == nullptr) return;
    Node* panel = view->Create("Prefabs/NX/guideOverPanel");
    const int amount = Model::instance->GetGlobal("guideFinished").AsInt();
    RequireComponent<engine::Text>(panel, "card/ribbon/title")->SetText(Tr("获得奖励"));
    RequireComponent<engine::Text>(panel, "card/desc")->SetText(Tr("恭喜你完成新手教学   你将来必定是个商业奇才。"));
    RequireComponent<engine::Text>(panel, "card/amount")->SetText("+" + std::to_string(amount));
    RequireComponent<engine::Text>(panel, "card/videoImg/Text")->SetText(Tr("领取"));
    // Shared, so that copies of the listener see the same flag and a second tap does not pay
    // again. The listener does not capture the tutorial, so the reward can still be claimed after
    // the tutorial is gone.
    auto paid = std::make_shared<bool>(false);
    RequireComponent<engine::Button>(panel, "card/videoImg")->AddListener([panel, amount, paid] {
        if (*paid) return;
        *paid = true;
        PayReward(rewards::Amount::Money(amount), engine::Input::CenterOf(panel->Find("card/icon")));
        SendCommand(Notifier(Command::ClosePanel, panel));
    });
    SendCommand(Notifier(Command::OpenPanel, panel));
}

void GuidePanel::GuideEnd() {
    if (ended_) return;
    ended_ = true;
    // The bars come back as they were, the skip included.
    index_ = std::max(index_, 23);
    // With `index_` at 23 or more this takes the restoring branch, even when the player skips at
    // step 3.
    Bars();
    frame_.Stop();
    for (auto& w : waits_) w.Stop();
    engine::Tweens::Kill(finger_);
    transform->Destroy();
    if (onEnd_) {
        // The callback lets the owner drop this panel, so it is moved out and run later, when no
        // method of the panel is still on the stack. This routine is given no owner node, since
        // `transform` has just been destroyed.
        auto end = std::move(onEnd_);
        engine::Routines::After(0.0f, end);
    }
}
