/*
 * Draws the target ladders and turns level changes into completed targets, notices and progress.
 * Start wires the tabs and listens for level-ups; each one goes through UpLvHandler to
 * Targets::LevelChanged, and the returned grants drive the notices and the bar. The rows are a
 * fixed pool that UpdateTargetShow refills for the ladder in curID, so changing tabs creates no
 * nodes. Start looks up names and icons through Companies, with fallbacks when a company is not
 * found.
 */
#include "progression/TargetPanel.h"

#include <fmt/format.h>

#include "core/Command.h"
#include "core/Model.h"
#include "core/Tr.h"
#include "economy/Companies.h"
#include "economy/EconomyEvents.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "screens/DropWarn.h"
#include "screens/Music.h"
#include "screens/Require.h"
#include "screens/View.h"

namespace {
// Rows built once by the constructor; a ladder shows at most this many targets at a time.
constexpr int kRows = 10;
const engine::Color kDone{254 / 255.0f, 216 / 255.0f, 109 / 255.0f, 1.0f};
const engine::Color kOpen{208 / 255.0f, 194 / 255.0f, 165 / 255.0f, 1.0f};
}  // namespace

void ShowTargetPanel() {
    if (View::instance != nullptr && View::instance->targetPanel != nullptr) View::instance->targetPanel->OpenPanel();
}

std::string TargetPanel::LadderName(int id) {
    if (Companies::instance && Companies::instance->Has(id) && Model::instance) {
        // The company's record holds a key into the language table, not the name to show. An id or
        // key that is not found falls through to the all-companies name.
        const auto it = Model::instance->lanDic.find(Companies::instance->Record(id).name);
        if (it != Model::instance->lanDic.end()) return it->second;
    }
    return Tr("全体公司");
}

std::string TargetPanel::LadderIcon(int id) {
    if (Companies::instance && Companies::instance->Has(id)) return Companies::instance->Record(id).head;
    return "head_10";
}

TargetListItem::TargetListItem(engine::Node* row) : go(row) {
    bg = RequireComponent<engine::Image>(row, "");
    icon = RequireComponent<engine::Image>(row, "head/icon");
    finish = RequireNode(row, "finish");
    lv = RequireComponent<engine::Text>(row, "lv");
    des = RequireComponent<engine::Text>(row, "des");
}

void TargetListItem::UpdateShow(int id, const TargetDef& target, const std::vector<int>& levels) {
    lv->SetText(fmt::format("Lv.{}", target.level));
    icon->SetSprite(TargetPanel::LadderIcon(id));
    // On a company's ladder the factor goes to the company the target names.
    const int company = id == TargetRules::allLadder ? id : target.company;
    // The ladder id picks the icon, but the text names whoever receives the factor, so the two can
    // differ on a company's ladder.
    des->SetText(TargetRules::Line(TargetPanel::LadderName(company), target));
    // Worked out afresh from the levels passed in, and both branches of the colour are set,
    // because a row is reused for other targets.
    const bool completed = TargetRules::RowCompleted(id, target, levels);
    finish->SetActive(completed);
    bg->color = completed ? kDone : kOpen;
}

TargetPanel::TargetPanel(engine::Node* root, const Model& model) : transform(root), targets(model) {
    RequireComponent<engine::Text>(transform, "card/ribbon/title")->SetText(Tr("目标"));
    RequireComponent<engine::Text>(transform, "card/bubble/dialog")->SetText(Tr("给自己定个小目标"));
    name = RequireComponent<engine::Text>(transform, "card/name");
    sliderText = RequireComponent<engine::Text>(transform, "card/sliderText");
    slider = RequireComponent<engine::Slider>(transform, "card/slider");
    RequireComponent<engine::Button>(transform, "card/closeBtn")->AddListener([this] { ClosePanel(); });
    engine::Node* content = RequireNode(transform, "card/scrollView/viewport/content");
    for (int r = 0; r < kRows; ++r)
        targetList.push_back(
            std::make_unique<TargetListItem>(engine::Templates::Instantiate("Prefabs/targetListItem", content)));
    name->SetText(LadderName(0));
    transform->SetActive(false);
}

TargetPanel::~TargetPanel() = default;

void TargetPanel::Start() {
    auto* group = RequireComponent<engine::ToggleGroup>(transform, "card/targetBtn");
    // The bound is inclusive: the last tab is the all-companies ladder, which comes after the
    // companies.
    for (int k = 0; k <= TargetRules::allLadder; ++k) {
        engine::Node* tab = RequireNode(transform, fmt::format("card/targetBtn/content/tab{}", k));
        RequireComponent<engine::Image>(tab, "icon")->SetSprite(LadderIcon(k));
        auto* toggle = RequireComponent<engine::Toggle>(tab, "");
        toggle->SetGroup(group);
        // The first tab is switched on before its listener is attached, so building the screen
        // neither plays the click nor fills the rows. OpenPanel fills them.
        if (k == 0) toggle->SetIsOn(true, true);
        toggle->AddListener([this, k](bool on) {
            // Changing tabs also reports the tab being switched off; only the one switched on may
            // repaint.
            if (!on) return;
            if (Music::instance != nullptr) Music::instance->PlaySound(SoundType::button);
            name->SetText(LadderName(k));
            UpdateTargetShow(k);
        });
    }
    UpdateTargetProgress(targets.FinishTargets());
    subscriptions_.Listen<Events::UpLv>(this, &TargetPanel::UpLvHandler);
}

void TargetPanel::OpenPanel() {
    // Opens on the ladder last shown, refilled because the rows are not repainted while the screen
    // is closed.
    UpdateTargetShow(curID);
    UpdateTargetProgress(targets.FinishTargets());
    SendCommand(Notifier(Command::OpenPanel, transform));
}

void TargetPanel::ClosePanel() {
    SendCommand(Notifier(Command::ClosePanel, transform));
}

void TargetPanel::UpdateTargetProgress(int finishCount) {
    const int total = targets.Total();
    // An empty set of targets gives 0 instead of a division by zero; 30 finished out of 120 gives
    // 0.25.
    slider->SetValue(total > 0 ? static_cast<float>(finishCount) / static_cast<float>(total) : 0.0f);
    sliderText->SetText(fmt::format("{}/{}", finishCount, total));
}

void TargetPanel::UpdateTargetShow(int id) {
    curID = id;
    const auto& ladders = targets.Ladders();
    // An id without a ladder leaves the rows as they were, and keeps the index below in range.
    if (id < 0 || id >= static_cast<int>(ladders.size())) return;
    const auto& ladder = ladders[id];
    const int s = TargetRules::StartOffset(ladder, id, targets.DoneFn());
    // Fetched once and shared by the rows, so they are all judged on the same levels.
    const std::vector<int> levels = targets.Levels();
    int r = 0;
    // Fills rows until the pool or the ladder runs out. With 25 targets and a start offset of 20,
    // rows 0 to 4 show targets 20 to 24, and the loop below hides rows 5 to 9.
    for (; r < kRows && r + s < static_cast<int>(ladder.size()); ++r) {
        targetList[r]->go->SetActive(true);
        targetList[r]->UpdateShow(id, ladder[r + s], levels);
    }
    // Goes on from where r stopped, hiding rows that may still hold targets of a longer ladder.
    for (; r < kRows; ++r) targetList[r]->go->SetActive(false);
}

void TargetPanel::UpLvHandler(int id, int curLv) {
    // Runs whether or not the screen is open. One level change can complete several targets, and
    // each grant gets its own notice.
    const std::vector<TargetGrant> granted = targets.LevelChanged(id, curLv);
    if (granted.empty()) return;
    for (const TargetGrant& g : granted) {
        const bool all = g.ladder == TargetRules::allLadder;
        // A grant on the all-companies ladder is named after that ladder, any other after the
        // company its target names.
        const std::string who = LadderName(all ? g.ladder : g.target.company);
        if (View::instance != nullptr && View::instance->dropWarn != nullptr)
            View::instance->dropWarn->Show(LadderIcon(g.ladder), TargetRules::Notice(who, g.target));
    }
    UpdateTargetProgress(targets.FinishTargets());
    // The rows are refilled only while visible; OpenPanel catches up otherwise.
    if (transform->ActiveSelf()) UpdateTargetShow(curID);
}
