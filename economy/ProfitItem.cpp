/*
 * Runs one company's row: counts down a production cycle, pays its output into the wallet and
 * sells levels for gold. Level, cost and income factors are read from and written to Companies by
 * id, while timer, noteTotalTime and curUpLvPrice live in the row. A tap passes a gold check and
 * reaches OnUpLvClick, which moves the cost, the gold and the level in that order and then
 * redraws. UpdateLerpLv picks the step, UpLvPrice turns it into curUpLvPrice, and both the grey
 * cover and the charge use that stored price. Companies and the wallet must exist before a row is
 * built.
 */
#include "economy/ProfitItem.h"

#include "economy/BackDrops.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "core/LocalData.h"
#include "core/SavedValues.h"
#include "core/Model.h"
#include "screens/Music.h"
#include "core/Tool.h"
#include "core/Tr.h"
#include "economy/Companies.h"
#include "economy/EconomyEvents.h"
#include "economy/GamePanel.h"
#include "economy/ProfitItemLock.h"
#include "economy/ProfitMath.h"
#include "street/InvestRules.h"
#include "economy/Wallet.h"
#include "engine/scene/Node.h"
#include "progression/ProgressionKeys.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Analytics.h"
#include "screens/CurrencyAnim.h"
#include "screens/Require.h"
#include "screens/View.h"

namespace {

// Prices under the grey cover stay readable: a dimmed navy instead of white on grey.
const engine::Color kDimmedPrice = engine::Color::Parse("#34476E");

}  // namespace

ProfitItem::ProfitItem(engine::Node* row, const ItemLv& record, GamePanel* panel)
    : transform(row), gamePanel(panel), itemLv(record) {
    lerpLv = 1;
    nameText = RequireComponent<engine::Text>(transform, "nameText");
    lvText = RequireComponent<engine::Text>(transform, "lvText");
    lvBar = RequireComponent<engine::Image>(transform, "lvBar/fill");
    timeText = RequireComponent<engine::Text>(transform, "timeText");
    outputText = RequireComponent<engine::Text>(transform, "outputBar/outputText");
    outputFills[0] = RequireComponent<engine::Image>(transform, "outputBar/fill0");
    outputFills[1] = RequireComponent<engine::Image>(transform, "outputBar/fill1");
    outputFills[2] = RequireComponent<engine::Image>(transform, "outputBar/fill2");
    full = RequireNode(transform, "outputBar/full");
    stripe1 = RequireNode(transform, "outputBar/full/stripe1");
    stripe2 = RequireNode(transform, "outputBar/full/stripe2");
    upLvBtn = RequireComponent<engine::Button>(transform, "upLvBtn");
    priceText = RequireComponent<engine::Text>(transform, "upLvBtn/priceText");
    stepText = RequireComponent<engine::Text>(transform, "upLvBtn/stepText");
    grey = RequireNode(transform, "upLvBtn/grey");
    // The template colours are read before RefreshRow below, because SetGrey overwrites them when
    // the gold is short.
    priceColor_ = priceText->color;
    stepColor_ = stepText->color;
    full->SetActive(false);
    upLvBtn->AddListener([this] { OnUpLvBtnClick(); });

    nameText->SetText(Model::instance->GetText(itemLv.name));
    RequireComponent<engine::Image>(transform, "head")->SetSprite(itemLv.head);

    // The backdrop scene sits behind everything else of the row, 73 units above its pivot.
    RegisterBackDrops();
    std::unique_ptr<engine::Node> scene =
        engine::Templates::Instantiate("Prefabs/ProfitBg/" + itemLv.backdrop);
    scene->rect.anchorMin = scene->rect.anchorMax = transform->rect.pivot;
    scene->rect.anchoredPosition = {0.0f, 73.0f};
    // The row's node takes ownership of the scene; backdrop is a plain pointer to it.
    backdrop = transform->AddChild(std::move(scene), 0);

    isOpen = CurLv() > 0;
    // fillIndex_ has to be set before SetOutputBar, which uses it to choose the image to fill.
    fillIndex_ = ProfitMath::BarFill(TempProduct());
    shownAccel_ = ExtraProduceAccel();
    SetOutputBar(0.0f);
    RefreshRow();

    if (!isOpen) {
        engine::Node* lockNode = engine::Templates::Instantiate("Prefabs/profitItemLock", transform);
        // The lock gets the price text and curUpLvPrice that RefreshRow has just worked out. At
        // level 0 that is the unlock price, so the lock can keep it as a fixed value.
        lockItem_ = std::make_unique<ProfitItemLock>(lockNode, gamePanel, nameText->text(), priceText->text(),
                                                     curUpLvPrice, itemLv.head, [this] { OnUpLvClick(); });
        lockItem = lockItem_.get();
    }
    if (itemLv.id == 0) gamePanel->ShowMoneyBtn(CurLv());

    // Listening starts last, so a handler finds the widgets, the price and the lock in place.
    subscriptions_.Listen<Events::ChangeLerpLv>(this, &ProfitItem::ChangeLerpLvHandler);
    subscriptions_.Listen<Events::UpdateGold>(this, &ProfitItem::UpdateGoldHandler);
    // The covers follow every change of the gold at once, not the throttled UpdateGold.
    subscriptions_.Listen<Events::GoldChanged>(this, &ProfitItem::GoldChangedHandler);
    subscriptions_.Listen<Events::CompanyChanged>(this, &ProfitItem::CompanyChangedHandler);
}

ProfitItem::~ProfitItem() {
    Destroy();
}

// --- saved values, through the companies' state ---------------------------------------------------

Companies& ProfitItem::Company() const {
    // Looked up on each call instead of being kept; a row used before the companies exist throws,
    // even from its constructor.
    if (Companies::instance == nullptr) throw std::logic_error("ProfitItem: the companies are not built");
    return *Companies::instance;
}

int ProfitItem::CurLv() const {
    return Company().Level(itemLv.id);
}

void ProfitItem::SetCurLv(int value) {
    Company().SetLevel(itemLv.id, value);
    // The refresh reads the level back from the company, so the store has to come first.
    RefreshRow();
}

Big ProfitItem::LevelCost() const {
    return Company().LevelCost(itemLv.id);
}
void ProfitItem::SetLevelCost(const Big& value) {
    Company().SetLevelCost(itemLv.id, value);
}
Big ProfitItem::InvestDiscount() const {
    return Company().InvestDiscount(itemLv.id);
}
void ProfitItem::SetInvestDiscount(const Big& value) {
    Company().SetInvestDiscount(itemLv.id, value);
}

Big ProfitItem::ExtraProduct() const {
    return Company().ExtraProduct(itemLv.id);
}
void ProfitItem::SetExtraProduct(const Big& value) {
    Company().SetExtraProduct(itemLv.id, value);
}
Big ProfitItem::InvestProduct() const {
    return Company().InvestProduct(itemLv.id);
}
void ProfitItem::SetInvestProduct(const Big& value) {
    Company().SetInvestProduct(itemLv.id, value);
}
const Big& ProfitItem::TempProduct() const {
    return Company().TempProduct(itemLv.id);
}
void ProfitItem::SetTempProduct(const Big& value) {
    Company().SetTempProduct(itemLv.id, value);
}
float ProfitItem::ExtraProduceAccel() const {
    return Company().ExtraProduceAccel(itemLv.id);
}
void ProfitItem::SetExtraProduceAccel(float value) {
    Company().SetExtraProduceAccel(itemLv.id, value);
}

void ProfitItem::CompanyChangedHandler(int id) {
    if (id != itemLv.id) return;
    // A faster speed (a speed target) also cuts the running cycle short at once.
    const float accel = ExtraProduceAccel();
    if (isOpen && shownAccel_ > 0.0f && accel > shownAccel_) Accel(accel / shownAccel_);
    shownAccel_ = accel;
    // A discount bought or given back moves the price; a target completed moves the level bar.
    UpdatePriceShow();
    ShowLevel();
    // The output bar's fill follows the temporary factor; the amount shown stays.
    const float amount = outputFills[fillIndex_]->fillAmount;
    fillIndex_ = ProfitMath::BarFill(TempProduct());
    SetOutputBar(amount);
    ShowOutput();
}

Big ProfitItem::CurProduct() const {
    return Company().CurProduct(itemLv.id);
}
float ProfitItem::CurProductTime() const {
    return Company().CurProductTime(itemLv.id);
}
Big ProfitItem::IncomePerSec() const {
    return Company().IncomePerSec(itemLv.id);
}

// --- prices -----------------------------------------------------------------------------------------

Big ProfitItem::UpLvPrice(int n) {
    // At level 0 the result is the unlock price for any n. Otherwise, with a level cost of 100, a
    // ratio of 2 and n = 2, it is 200 + 400 = 600. The result is stored because OnUpLvClick
    // charges curUpLvPrice without working it out again.
    curUpLvPrice = ProfitMath::UpLvPrice(CurLv(), itemLv.unlock, LevelCost(), itemLv.levelUp, n);
    SetGrey(BigNum::CompareTo(Wallet::instance->Gold(), curUpLvPrice) < 0);
    return curUpLvPrice;
}

void ProfitItem::UpdatePriceShow() {
    priceText->SetText(BigNum::Show(UpLvPrice(lerpLv)));
    stepText->SetText(fmt::format("x{}", lerpLv));
}

void ProfitItem::OnSale(float discount) {
    // With a level cost of 100 and a discount of 0.8 the new cost is 80 and 20 is added to the
    // running total of discounts. Both come from the same old cost, so it is read once, before
    // either is stored.
    const ProfitMath::Sale sale = ProfitMath::OnSale(LevelCost(), discount);
    SetInvestDiscount(BigNum::Add(InvestDiscount(), sale.taken));
    SetLevelCost(sale.levelCost);
    UpdatePriceShow();
}

void ProfitItem::UpdateTargetLv() {
    // The first target of this company's ladder not yet completed, and the one before it.
    targetLv = 0;
    // Both stay zero when the company has no ladder or its targets are all completed; ShowLevel
    // takes a zero targetLv as a full bar.
    lastTargetLv = 0;
    const auto it = Model::instance->targetDic.find(itemLv.id);
    if (it == Model::instance->targetDic.end()) return;
    const std::vector<std::vector<int>>& ladder = it->second;
    for (size_t i = 0; i < ladder.size(); ++i) {
        // The saved flag decides, not the level. With targets 10, 25 and 50 and just the first one
        // flagged, targetLv becomes 25 and lastTargetLv 10.
        if (LocalData::GetBool(ProgressionKeys::TargetDone(itemLv.id, static_cast<int>(i)))) continue;
        targetLv = ladder[i].empty() ? 0 : ladder[i][0];
        lastTargetLv = (i == 0 || ladder[i - 1].empty()) ? 0 : ladder[i - 1][0];
        return;
    }
}

void ProfitItem::UpdateLerpLv() {
    // The mode is read from the panel and targetLv from the last UpdateTargetLv, so a new level
    // must go through ShowLevel before the Next step is counted. The affordable count is worked
    // out for Max alone. The step is at least one, so with too little gold the button still shows
    // the price of one level under its cover.
    const UpLvType mode = gamePanel->upLvType;
    const int tenStep = Model::instance->GetGlobal("upgradeType").AsInt();
    const int maxLerp = mode == UpLvType::Max
                            ? ProfitMath::MaxLerpLv(isOpen, Wallet::instance->Gold(), LevelCost(), itemLv.levelUp)
                            : 0;
    lerpLv = ProfitMath::LerpLv(static_cast<int>(mode), tenStep, targetLv, CurLv(), maxLerp);
    UpdatePriceShow();
}

bool ProfitItem::IsGrey() const {
    return grey->ActiveSelf();
}
void ProfitItem::SetGrey(bool value) {
    grey->SetActive(value);
    priceText->color = value ? kDimmedPrice : priceColor_;
    stepText->color = value ? kDimmedPrice : stepColor_;
}

void ProfitItem::GoldChangedHandler(const Big& /*gold*/) {
    RefreshGrey();
}

void ProfitItem::RefreshGrey() {
    const Big& gold = Wallet::instance->Gold();
    // Until the company is open, the lock's buy button is the one to cover, and the row's own
    // upgrade button is left alone.
    if (!isOpen) {
        if (lockItem_ != nullptr && !lockItem_->IsBought()) lockItem_->UpdateGoldHandler(gold);
        return;
    }
    // Compares with the stored price and leaves the step as it is; recounting Next and Max is the
    // work of UpdateGoldHandler.
    SetGrey(BigNum::CompareTo(gold, curUpLvPrice) < 0);
}

// --- display -----------------------------------------------------------------------------------------

void ProfitItem::RefreshRow() {
    ShowLevel();
    ShowOutput();
    UpdatePriceShow();
}

void ProfitItem::ShowLevel() {
    // The targets are looked up first because the bar runs between them. With lastTargetLv 10,
    // targetLv 25 and level 16 it shows 6 / 15 = 0.4. A span of zero or less gives an empty bar
    // instead of a division by zero.
    UpdateTargetLv();
    const int lv = CurLv();
    lvText->SetText(fmt::format("{}:{}", Tr("等级"), lv));
    float bar = 1.0f;
    if (targetLv != 0) {
        const int span = targetLv - lastTargetLv;
        bar = span > 0 ? static_cast<float>(lv - lastTargetLv) / static_cast<float>(span) : 0.0f;
        if (bar == 1.0f) bar = 0.0f;  // the target just reached: the next one starts empty
        bar = std::clamp(bar, 0.0f, 1.0f);
    }
    lvBar->fillAmount = bar;
}

void ProfitItem::ShowOutput() {
    // Long cycles show what one cycle pays, short ones the income per second. Update uses the same
    // limit to switch on the full overlay.
    if (CurProductTime() > Model::limitTime) {
        outputText->SetText(BigNum::Show(CurProduct()));
    } else {
        outputText->SetText(fmt::format("{}/s", BigNum::Show(IncomePerSec())));
    }
}

void ProfitItem::SetOutputBar(float value) {
    for (int i = 0; i < 3; ++i) outputFills[i]->fillAmount = i == fillIndex_ ? value : 0.0f;
}

void ProfitItem::StartFullStripes() {
    // The stripes start one width apart and travel one width in the same time, so they keep that
    // distance through each loop. With a width of 200, stripe1 goes from -200 to 0 and stripe2
    // from 0 to 200.
    const float width = full->Size().x;
    stripe1->rect.anchoredPosition.x = -width;
    stripe2->rect.anchoredPosition.x = 0.0f;
    // The target is read from stripe1's start position, so this tween is set up before the one
    // that moves stripe1.
    engine::Tweens::AnchorPosX(stripe2, -stripe1->rect.anchoredPosition.x, 2.0f)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart);
    engine::Tweens::AnchorPosX(stripe1, 0.0f, 2.0f)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart);
}

// --- production ---------------------------------------------------------------------------------------

void ProfitItem::Accel(float parm) {
    // With a 10 second cycle and parm 2, 8 seconds left become 3. With 4 left the timer falls to
    // -1, and the next Update pays. parm must not be zero.
    timer -= noteTotalTime / parm;
}

void ProfitItem::Update(float dt) {
    if (!isOpen) return;
    // A timer still at zero counts as a finished cycle, so an open row whose timer has not been
    // set pays on its first Update.
    if (timer <= 0.0f) {
        Wallet::instance->AddGold(CurProduct());
        // The timer is set anew, not added to, so time below zero is not carried over and one call
        // pays at most once. The length is read again here, which is how a changed speed reaches
        // the next cycle.
        noteTotalTime = timer = CurProductTime();
        if (CurProductTime() <= Model::limitTime && !fullShown) {
            fullShown = true;
            full->SetActive(true);
            SetOutputBar(1.0f);
            StartFullStripes();
        }
        return;
    }
    timer -= dt;
    // The full overlay keeps the bar at 1, so the countdown must not move it. Otherwise 2.5
    // seconds left of 10 fill it to 0.75.
    if (!full->ActiveSelf()) SetOutputBar(noteTotalTime > 0.0f ? 1.0f - timer / noteTotalTime : 1.0f);
    if (noteTotalTime > 1.0f) {
        // The subtraction above can take the timer below zero, which would print negative parts.
        // Fractions are cut off: 3725.9 seconds show as 01:02:05.
        const float left = std::max(timer, 0.0f);
        hour = static_cast<int>(left / 3600.0f);
        min = static_cast<int>(left / 60.0f) % 60;
        sec = static_cast<int>(left) % 60;
        timeText->SetText(fmt::format("{:02}:{:02}:{:02}", hour, min, sec));
    } else if (!timeText->text().empty()) {
        timeText->SetText("");
    }
}

// --- taps -------------------------------------------------------------------------------------------------

void ProfitItem::OnUpLvBtnClick() {
    // Judged on the gold at the moment of the tap, not on the cover: in the Max mode the levels
    // the gold pays for are counted again first.
    if (gamePanel->upLvType == UpLvType::Max) UpdateLerpLv();
    RefreshGrey();
    // Nothing has been spent or changed yet, so a tap with too little gold ends here with just the
    // step, price and cover refreshed.
    if (BigNum::CompareTo(Wallet::instance->Gold(), curUpLvPrice) < 0) return;
    if (View::instance != nullptr && View::instance->goldAnim != nullptr) {
        View::instance->goldAnim->CostCurrencyAnim(upLvBtn->node->GetPosition());
    }
    OnUpLvClick();
}

void ProfitItem::OnUpLvClick() {
    if (Music::instance != nullptr) Music::instance->PlaySound(SoundType::button);
    // Copied because the refreshes below can change lerpLv, while the cost, the level and the task
    // event must agree on the levels bought. There is no gold check in this method: OnUpLvBtnClick
    // and ProfitItemLock::OnBuyClick make it before they get here.
    int n = lerpLv;
    if (!isOpen) {
        isOpen = true;
        const int before = itemLv.id - 1;
        if (before >= 0 && before < static_cast<int>(gamePanel->profitList.size())) {
            // A new company takes over the time left in the row before it, so its first payout
            // falls in step with that row unless one of them is cut short. Without such a row it
            // starts a whole cycle.
            timer = gamePanel->profitList[before]->timer;
        } else {
            timer = CurProductTime();
        }
        noteTotalTime = CurProductTime();
        Analytics::Track("CompanyUnlock", {{"id", itemLv.id}});
        // The first purchase costs the unlock price whatever the step is, so it brings one level
        // even in the Ten or Max mode.
        n = 1;
    }
    // A zero cost marks the first purchase. It has to be tested before the next line replaces it.
    const bool first = LevelCost()[0] == 0.0f;
    SetLevelCost(ProfitMath::NextLevelCost(LevelCost(), itemLv.unlock, itemLv.levelUp, n));
    // Upgrade discounts bought before the company opened apply to its first level's cost.
    if (first) SetLevelCost(InvestRules::FirstCost(LevelCost(), InvestRules::SavedRate(itemLv.id)));
    // Charged before SetCurLv, whose refresh overwrites curUpLvPrice with the price of the next
    // purchase.
    Wallet::instance->SetGold(BigNum::Subtract(Wallet::instance->Gold(), curUpLvPrice));
    SetCurLv(SavedValues::SaturatingAdd(CurLv(), n));
    // Counts the Next or Max step again from the new level, target and balance. SetCurLv alone
    // would keep the old step.
    UpdateGoldHandler(Wallet::instance->Gold());
    if (Tool::instance != nullptr) Tool::instance->ScaleWarn(lvText->node, 1.3f, 0.15f);
    if (itemLv.id == 0) gamePanel->ShowMoneyBtn(CurLv());
    Emit<Events::TaskCompanyLevelUp>(itemLv.id, n);
    Analytics::Track(fmt::format("CompanyUpLv_{}", UpLvTypeName(gamePanel->upLvType)), {{"id", itemLv.id}});
}

// --- listeners
// ----------------------------------------------------------------------------------------------

void ProfitItem::ChangeLerpLvHandler(UpLvType /*type*/) {
    // The mode sent with the event is ignored and the panel's own is read, so the panel must hold
    // the new mode before it broadcasts.
    UpdateLerpLv();
}

void ProfitItem::UpdateGoldHandler(const Big& gold) {
    // Price refreshes wait while a panel covers the list.
    if (View::instance != nullptr && !View::instance->openPanelList.empty()) return;
    const UpLvType mode = gamePanel->upLvType;
    // One and Ten do not depend on the gold or the target, so for them a change of gold moves just
    // the cover.
    if (mode == UpLvType::Next || mode == UpLvType::Max) UpdateLerpLv();
    SetGrey(BigNum::CompareTo(gold, curUpLvPrice) < 0);
}

void ProfitItem::Destroy() {
    // The lock has its own subscription, so it is stopped along with the row. The destructor runs
    // this again after an earlier call.
    if (lockItem_ != nullptr) lockItem_->Destroy();
    subscriptions_.Clear();
}
