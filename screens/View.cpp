/*
 * Manages the open panels, the single mask kept behind the front one, and the floating notices.
 * Commands arrive in Execute and lead to OpenPanel, ClosePanel or the waiting list, whose first
 * panel opens once the last open one has closed. Newly opened panels join the back of
 * openPanelList, and the back one comes forward after a close. Reward and word notices are reused
 * through pools, while marquee lines are built for each call. CommandRegistry must exist before a
 * View is built, and Tool before a panel opens or a notice appears.
 */
#include "screens/View.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "core/Command.h"
#include "screens/Music.h"
#include "core/Tool.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/time/Routines.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/AdsNotice.h"
#include "platform/Analytics.h"
#include "screens/HorseRaceLampTip.h"
#include "screens/WordWarn.h"

using engine::Node;

View* View::instance = nullptr;

namespace {

constexpr float kPopInScale = 0.7f;
constexpr float kPopInSeconds = 0.15f;
constexpr float kMaskLightPeriod = 5.0f;
constexpr float kWarnRise = 300.0f;
constexpr float kWarnSeconds = 2.0f;

Tool& Tools() {
    if (!Tool::instance) throw std::logic_error("View: the motion helper is not created yet");
    return *Tool::instance;
}

void PlaySound(SoundType type) {
    if (Music::instance) Music::instance->PlaySound(type);
}

}  // namespace

View::View(Node* root)
    : rewardWarnList([this] { return std::make_unique<RewardWarn>(Create("Prefabs/rewardWarn")); }),
      wordWarnList([this] { return std::make_unique<WordWarn>(Create("Prefabs/wordWarn")); }) {
    if (!root) throw std::invalid_argument("View: no root object");
    if (!CommandRegistry::instance) throw std::logic_error("View: the root object's registry is not up");
    openPanelList.clear();
    waitOpenPanelList.clear();
    instance = this;
    transform = root;

    // Comes after transform is set, because Create puts the new node under it. This mask gets no
    // tap listener.
    AddMask(nullptr, false);
    // The video service's words to the player ("no video right now") show as word notices.
    AdsNotice::SetHandler([this](const std::string& text) { ShowWordWarn(text); });
    CommandRegistry::instance->RegisterCommand(Command::OpenPanel, this);
    CommandRegistry::instance->RegisterCommand(Command::ClosePanel, this);
}

View::~View() {
    // The handler captured this, so it must not stay registered after the view is gone.
    AdsNotice::SetHandler(nullptr);
    if (instance == this) instance = nullptr;
}

Node* View::Create(const std::string& resourceName) {
    Node* node = engine::Templates::Instantiate(resourceName, transform);
    // Panels go by their template's name in analytics ("OpenPanel_accelPanel").
    const std::string suffix = "(Clone)";
    // "accelPanel(Clone)" becomes "accelPanel". IsFullPanel compares against these shortened names
    // too.
    if (node->name.size() > suffix.size() && node->name.ends_with(suffix))
        node->name.resize(node->name.size() - suffix.size());
    return node;
}

void View::AddMask(Node* canvas, bool clickMask) {
    mask = Create("Prefabs/mask");
    if (canvas) mask->SetParent(canvas);
    mask->SetActive(false);
    maskLight = mask->Find("light");
    if (!maskLight) throw std::runtime_error("Prefabs/mask has no \"light\"");
    if (clickMask) {
        auto* button = mask->GetComponent<engine::Button>();
        if (!button) button = mask->AddComponent<engine::Button>();
        button->AddListener([this] {
            // Looked up at the moment of the tap, so it closes whichever panel is last in the list
            // then; back() on an empty list would be undefined.
            if (!openPanelList.empty())
                SendCommand(Notifier(Command::ClosePanel, openPanelList.back()));
        });
    }
}

void View::Execute(const Notifier& notifier) {
    switch (notifier.cmd) {
        case Command::WaitOpenPanel:
            AddWaitOpenPanel(notifier.body);
            break;
        case Command::ClosePanel:
            PlaySound(SoundType::button);
            ClosePanel(notifier.body);
            break;
        // The sounds belong to the command. Panels opened by a direct OpenPanel call, from
        // ClosePanel or ShieldFullPanel, add none of their own.
        case Command::OpenPanel:
            PlaySound(SoundType::button);
            PlaySound(SoundType::openPage);
            OpenPanel(notifier.body);
            break;
    }
}

void View::OpenPanel(Node* panel) {
    if (!panel) throw std::invalid_argument("View: open of no panel");
    Node* parent = panel->Parent();
    panel->SetAsLastSibling();
    // Sibling indexes only order children of the same parent, so the mask has to move there first.
    if (mask->Parent() != parent) mask->SetParent(parent);
    // Going last first makes the next line work from any starting place. With four children the
    // mask takes index 3 and the panel drops to 2; moving the mask to 2 then pushes the panel back
    // to 3, right above it. From a place below the panel, taking the panel's index directly would
    // put the mask on top.
    mask->SetAsLastSibling();
    mask->SetSiblingIndex(panel->GetSiblingIndex());
    // The light starts turning only when the mask appears, so a second panel does not start a
    // second rotation.
    if (!mask->ActiveSelf()) {
        mask->SetActive(true);
        Tools().Rotate(maskLight, kMaskLightPeriod, true);
    }
    panel->rect.localScale = {kPopInScale, kPopInScale};
    panel->SetActive(true);
    engine::Tweens::Scale(panel, 1.0f, kPopInSeconds);
    // Opening an open panel again replays the pop-in but adds no second entry, which would remain
    // after a single close. It keeps its old place in the list.
    if (std::find(openPanelList.begin(), openPanelList.end(), panel) == openPanelList.end())
        openPanelList.push_back(panel);
    Analytics::Track(fmt::format("OpenPanel_{0}", panel->name));
}

void View::ClosePanel(Node* panel) {
    if (!panel) throw std::invalid_argument("View: close of no panel");
    panel->SetActive(false);
    const auto it = std::find(openPanelList.begin(), openPanelList.end(), panel);
    // Closing a panel that is not open only hides it: the mask and both lists stay as they are.
    if (it != openPanelList.end()) {
        openPanelList.erase(it);
        if (!openPanelList.empty()) {
            Node* top = openPanelList.back();
            if (mask->Parent() != top->Parent()) mask->SetParent(top->Parent());
            // Mask last, then the panel last: this leaves the mask directly beneath the panel.
            mask->SetAsLastSibling();
            top->SetAsLastSibling();
        } else if (waitOpenPanelList.empty()) {
            mask->SetActive(false);
            engine::Tweens::Kill(maskLight);
        } else {
            // The mask stays active between the two panels, so its light keeps turning. OpenPanel
            // changes only openPanelList, so the waiting entry can be erased afterwards.
            Node* next = waitOpenPanelList.front();
            OpenPanel(next);
            waitOpenPanelList.erase(waitOpenPanelList.begin());
        }
    }
    Analytics::Track(fmt::format("ClosePanel_{0}", panel->name));
}

void View::AddWaitOpenPanel(Node* panel) {
    if (!panel) throw std::invalid_argument("View: wait of no panel");
    if (std::find(waitOpenPanelList.begin(), waitOpenPanelList.end(), panel) == waitOpenPanelList.end())
        waitOpenPanelList.push_back(panel);
}

bool View::IsFullPanel(const Node* panel) {
    static const char* const kFullPanels[] = {"invitePanel", "expressPanel", "partyPanel", "streetPanel"};
    for (const char* name : kFullPanels)
        if (panel->name == name) return true;
    return false;
}

// Only an open full panel makes the new one wait, and then until every open panel has closed. Over
// other panels it opens at once.
void View::ShieldFullPanel(Node* panel) {
    if (std::any_of(openPanelList.begin(), openPanelList.end(), IsFullPanel))
        AddWaitOpenPanel(panel);
    else
        OpenPanel(panel);
}

void View::SwitchMaskClick(bool value) {}

void View::InsGuidePanel() {
    if (guidePanel == nullptr && buildGuide) buildGuide();
}

void View::InsGuideOverPanel() {
    Node* panel = Create("Prefabs/NX/guideOverPanel");
    SendCommand(Notifier(Command::OpenPanel, panel));
}

engine::RoutineHandle View::ShowRewardWarn(RewardWarn::Currency currency, const std::string& text,
                                           const std::string& desc, float delay) {
    // The strings are captured by value because they are used after the delay. A notice is taken
    // from the pool only then, and goes back when its animation ends.
    return engine::Routines::After(
        delay,
        [this, currency, text, desc] {
            RewardWarn* warn = rewardWarnList.Take();
            warn->Set(currency, text, desc);
            warn->transform->SetAsLastSibling();
            Tools().Warning(
                warn->cg, [this, warn] { rewardWarnList.Give(warn); }, 0.0f, kWarnRise, kWarnSeconds);
        },
        transform);
}

engine::RoutineHandle View::ShowWordWarn(const std::string& text, float delay) {
    return engine::Routines::After(
        delay,
        [this, text] {
            WordWarn* warn = wordWarnList.Take();
            warn->des->SetText(text);
            warn->transform->SetAsLastSibling();
            Tools().Warning(
                warn->cg, [this, warn] { wordWarnList.Give(warn); }, 0.0f, kWarnRise, kWarnSeconds);
        },
        transform);
}

engine::RoutineHandle View::ShowHorseRaceLampTip(const std::string& text, float delay) {
    return engine::Routines::After(
        delay,
        [this, text] {
            lampTips_.push_back(
                std::make_unique<HorseRaceLampTip>(Create("Prefabs/NX/horseRaceLampWarnTip")));
            // The tip lives on the heap, so this pointer stays valid when lampTips_ grows or other
            // tips are erased.
            HorseRaceLampTip* tip = lampTips_.back().get();
            tip->Play(text, [this, tip] {
                // Destroys the tip from within its own end callback, so nothing may use it
                // afterwards. It is matched by pointer because several lines can scroll at once
                // and indexes shift.
                std::erase_if(lampTips_,
                              [tip](const std::unique_ptr<HorseRaceLampTip>& t) { return t.get() == tip; });
            });
        },
        transform);
}
