/*
 * Connects the rules in DailyTasks with the screen and the wallet. Task events only change the
 * counters in tasks; a routine that books itself again every second carries those counters to the
 * rows, the finished mark and the main screen's dot. A click on a row goes to the panel's Claim,
 * which lets tasks decide, pays the wallet and refills the row. Start must follow construction,
 * since it builds the rows and begins listening; Destroy ends the listening and the routine.
 */
#include "progression/DailyTaskPanel.h"

#include <fmt/format.h>

#include "progression/DailyTaskEvents.h"
#include "core/Model.h"
#include "core/Tr.h"
#include "core/Command.h"
#include "core/FormatText.h"
#include "economy/Companies.h"
#include "economy/Wallet.h"
#include "screens/Music.h"
#include "economy/MainScreenParts.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/time/Routines.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/Analytics.h"
#include "screens/CurrencyAnim.h"
#include "screens/Require.h"
#include "screens/View.h"

namespace {

}  // namespace

// --- the row ----------------------------------------------------------------------------------

DailyTaskItem::DailyTaskItem(engine::Node* transform, int index, DailyTaskPanel* panel)
    : transform(transform), index(index), panel_(panel) {
    productSlider = RequireComponent<engine::Slider>(transform, "product");
    productText = RequireComponent<engine::Text>(transform, "product/productText");
    sprite = RequireComponent<engine::Image>(transform, "type/Image");
    info = RequireComponent<engine::Text>(transform, "info");
    moneyText = RequireComponent<engine::Text>(transform, "money/Text");
    brickText = RequireComponent<engine::Text>(transform, "brick/Text");
    gray = RequireNode(transform, "btn/gray");
    RequireComponent<engine::Button>(transform, "btn")->AddListener([this] { OnClaim(); });
}

void DailyTaskItem::ChangeItem() {
    const DailyTasks::Slot& slot = panel_->tasks.At(index);
    const DailyTask& task = panel_->tasks.Task(index);
    id = slot.id;
    count = task.awardMoney;
    brickCount = task.awardBrick;
    moneyText->SetText(std::to_string(count));
    brickText->SetText(std::to_string(brickCount));
    sprite->SetSprite(task.pic);
    const auto text = Model::instance->lanDic.find(task.desc);
    // A description key that lanDic lacks leaves the line empty; otherwise the slot's target is
    // put into the text.
    info->SetText(text != Model::instance->lanDic.end() ? FormatText(text->second, slot.denominator) : "");
    // Shown first, because a claim from the previous set may have hidden the row. RushItem then
    // hides it again if the slot is already claimed.
    transform->SetActive(true);
    RushItem();
}

void DailyTaskItem::RushItem() {
    const DailyTasks::Slot& slot = panel_->tasks.At(index);
    productText->SetText(fmt::format("{}/{}", slot.molecule, slot.denominator));
    // The denominator is at least 1 after Load or Draw, so the division is defined. The molecule
    // is not capped at the target: 3 of 4 gives 0.75, while 6 of 4 reads "6/4" and hands the
    // slider 1.5.
    productSlider->SetValue(static_cast<float>(slot.molecule) / static_cast<float>(slot.denominator));
    const bool reached = panel_->tasks.Reached(index);
    gray->SetActive(!reached);
    if (reached && slot.complete) transform->SetActive(false);
}

// Nothing is checked here: a click on a row that has not reached its target gets as far as
// DailyTasks::Claim, which refuses it.
void DailyTaskItem::OnClaim() {
    panel_->Claim(*this);
}

// --- the panel --------------------------------------------------------------------------------

void ShowDailyTaskPanel() {
    if (View::instance != nullptr && View::instance->dailyTaskPanel != nullptr) View::instance->dailyTaskPanel->OpenPanel();
}

DailyTaskPanel::DailyTaskPanel(engine::Node* transform) : tasks(Model::instance->dailyTaskDic), transform(transform) {
    xiaoMS = RequireNode(transform, "card/xiaoMS");
    RequireComponent<engine::Button>(transform, "card/closeBtn")->AddListener([this] { ClosePanel(); });
    // Restores the saved set or draws a new one, so the slots hold valid task ids before Start
    // fills the rows from them.
    tasks.Load();
    transform->SetActive(false);
}

// The routine captures this, so it is stopped here even if Destroy was not called.
DailyTaskPanel::~DailyTaskPanel() {
    tick_.Stop();
}

void DailyTaskPanel::Start() {
    xiaoMS->SetActive(false);
    engine::Node* content = RequireNode(transform, "card/scrollView/viewport/content");
    DailyTaskItemsList.clear();
    for (int k = 0; k < DailyTasks::kSlots; ++k) {
        engine::Node* row = engine::Templates::Instantiate("Prefabs/NX/dailyTaskItem", content);
        // The row's index is its slot number in tasks; the row and the panel find the slot by it.
        DailyTaskItemsList.push_back(std::make_unique<DailyTaskItem>(row, k, this));
        DailyTaskItemsList.back()->ChangeItem();
    }
    Subscribe(true);
    RushDailyTask();
    // Ends an earlier chain of ticks, so that two never run side by side.
    tick_.Stop();
    tick_ = engine::Routines::After(1.0f, [this] { Tick(); }, transform);
}

void DailyTaskPanel::Destroy() {
    tick_.Stop();
    Subscribe(false);
}

void DailyTaskPanel::Subscribe(bool on) {
    // Clearing first means that a repeated Subscribe(true) cannot count one action twice.
    subscriptions_.Clear();
    if (!on) return;
    subscriptions_.Listen<Events::TaskOpenExpress>(this, &DailyTaskPanel::OnOpenExpress);
    subscriptions_.Listen<Events::TaskFinishTarget>(this, &DailyTaskPanel::OnFinishTarget);
    subscriptions_.Listen<Events::TaskFinishInvest>(this, &DailyTaskPanel::OnFinishInvest);
    subscriptions_.Listen<Events::TaskFinishIncome>(this, &DailyTaskPanel::OnFinishIncome);
    subscriptions_.Listen<Events::TaskRewardCityGold>(this, &DailyTaskPanel::OnRewardCityGold);
    subscriptions_.Listen<Events::TaskCompanyLevelUp>(this, &DailyTaskPanel::OnCompanyLevelUp);
    subscriptions_.Listen<Events::TaskRewardRandom>(this, &DailyTaskPanel::OnRewardRandom);
    subscriptions_.Listen<Events::TaskActivationDoubleSpeed>(this, &DailyTaskPanel::OnActivationDoubleSpeed);
    subscriptions_.Listen<Events::TaskPartySuccess>(this, &DailyTaskPanel::OnPartySuccess);
    subscriptions_.Listen<Events::TaskSignIn>(this, &DailyTaskPanel::OnSignIn);
}

// The numeric value of the event type doubles as the task type. DailyTasks::Count compares it with
// the type in the task table, so renumbering EventType would stop tasks from counting.
void DailyTaskPanel::OnOpenExpress(int n) { ChangeDailyTaskData(static_cast<int>(EventType::TaskOpenExpress), n); }
void DailyTaskPanel::OnFinishTarget(int n) { ChangeDailyTaskData(static_cast<int>(EventType::TaskFinishTarget), n); }
void DailyTaskPanel::OnFinishInvest(int n) { ChangeDailyTaskData(static_cast<int>(EventType::TaskFinishInvest), n); }
void DailyTaskPanel::OnFinishIncome(int n) { ChangeDailyTaskData(static_cast<int>(EventType::TaskFinishIncome), n); }
void DailyTaskPanel::OnRewardCityGold(int n) {
    ChangeDailyTaskData(static_cast<int>(EventType::TaskRewardCityGold), n);
}
// Levels take their own path because a task can ask for the levels of one particular company,
// which Count has no way to tell.
void DailyTaskPanel::OnCompanyLevelUp(int companyId, int levels) { tasks.CountLevels(companyId, levels); }
void DailyTaskPanel::OnRewardRandom(int n) { ChangeDailyTaskData(static_cast<int>(EventType::TaskRewardRandom), n); }
void DailyTaskPanel::OnActivationDoubleSpeed(int n) {
    ChangeDailyTaskData(static_cast<int>(EventType::TaskActivationDoubleSpeed), n);
}
void DailyTaskPanel::OnPartySuccess(int n) { ChangeDailyTaskData(static_cast<int>(EventType::TaskPartySuccess), n); }
void DailyTaskPanel::OnSignIn(int n) { ChangeDailyTaskData(static_cast<int>(EventType::TaskSignIn), n); }

// After runs its callback once, so each tick books the next. InitTask comes before RushDailyTask
// so that at a change of day the rows already show the new set when progress is drawn.
void DailyTaskPanel::Tick() {
    tick_ = engine::Routines::After(1.0f, [this] { Tick(); }, transform);
    InitTask();
    RushDailyTask();
}

void DailyTaskPanel::OpenPanel() {
    SendCommand(Notifier(Command::OpenPanel, transform));
    // The dot goes out on opening even if a reward is still waiting; once the list is closed, the
    // next tick lights it again.
    SetTaskRed(false);
    InitTask();
    RushDailyTask();
}

void DailyTaskPanel::ClosePanel() {
    SendCommand(Notifier(Command::ClosePanel, transform));
}

// RollDay is true only when a new set was drawn, so on other calls this costs one date check. The
// finished mark has to be hidden here, since RushDailyTask can only show it, and ChangeItem brings
// back the rows hidden by earlier claims.
void DailyTaskPanel::InitTask() {
    if (!tasks.RollDay()) return;
    xiaoMS->SetActive(false);
    for (auto& item : DailyTaskItemsList) item->ChangeItem();
}

void DailyTaskPanel::ChangeDailyTaskData(int type, int number) {
    tasks.Count(type, number);
}

void DailyTaskPanel::RushDailyTask() {
    finishCount = 0;
    for (auto& item : DailyTaskItemsList) {
        item->RushItem();
        // Claimed slots count, not those merely reached: with eleven of twelve claimed and one
        // waiting, the finished mark stays hidden.
        if (tasks.At(item->index).complete) ++finishCount;
    }
    if (finishCount == static_cast<int>(DailyTaskItemsList.size()) && !xiaoMS->ActiveSelf()) xiaoMS->SetActive(true);
    // The dot stays hidden while the list is in front of the player.
    if (!transform->ActiveSelf() && tasks.AnyClaimable()) SetTaskRed(true);
}

void DailyTaskPanel::Claim(DailyTaskItem& item) {
    const int slot = item.index;
    const int taskId = tasks.At(slot).id;
    const std::optional<DailyTasks::Reward> reward = tasks.Claim(slot);
    // Empty when the target is not reached or the slot was claimed before, so a second click pays
    // nothing. Otherwise the slot is already marked as claimed by the time the wallet is paid.
    if (!reward) return;
    if (Music::instance != nullptr) Music::instance->PlaySound(SoundType::button);
    Analytics::Track("DailyTaskReward", {{"id", taskId}});
    Wallet::instance->AddMoney(reward->money);
    Wallet::instance->AddBrick(reward->brick);
    if (View* view = View::instance) {
        view->ShowRewardWarn(RewardWarn::Currency::money, std::to_string(reward->money), Tr("恭喜获得:"), 0.1f);
        if (reward->brick > 0)
            view->ShowRewardWarn(RewardWarn::Currency::brick, std::to_string(reward->brick), Tr("恭喜获得:"), 0.5f);
        const engine::Vec2 at = item.transform->GetPosition();
        if (view->moneyAnim != nullptr) view->moneyAnim->PlayCurrencyAnim(at);
        if (view->brickAnim != nullptr && reward->brick > 0) view->brickAnim->PlayCurrencyAnim(at);
    }
    SetTaskRed(tasks.AnyClaimable());
    // The slot is complete now, so this refill ends with the row hiding itself.
    item.ChangeItem();
}

void DailyTaskPanel::SetTaskRed(bool shown) {
    MainScreenParts::Show(MainScreenPart::taskRed, shown);
}
