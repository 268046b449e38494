/*
 * Drives the main screen: it finds the scene's widgets, builds the company rows and keeps gold,
 * money, income, name, title and rank on show. The constructor wires widgets and events, Start
 * fills in the present values, and after that events and the per-frame Update keep them current.
 * Gold and money live in the wallet and the panel only passes them on, so the wallet must exist
 * before Start. The panel also holds the list of animation speeds, whose front entry is the one in
 * force.
 */
#include "economy/GamePanel.h"

#include "engine/anim/AnimSpeed.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/Command.h"
#include "core/DateText.h"
#include "core/LocalData.h"
#include "core/Model.h"
#include "core/SavedValues.h"
#include "screens/Music.h"
#include "core/Tool.h"
#include "core/Tr.h"
#include "economy/EconomyEvents.h"
#include "economy/DailyKeys.h"
#include "economy/EconomyKeys.h"
#include "economy/EarningPanel.h"
#include "economy/HourlyEarnings.h"
#include "economy/MainScreenParts.h"
#include "economy/ProfitItem.h"
#include "economy/ProfitMath.h"
#include "economy/Wallet.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/Routines.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "platform/Analytics.h"
#include "progression/ProgressionKeys.h"
#include "screens/CurrencyAnim.h"
#include "screens/Require.h"
#include "screens/ScreenButtons.h"
#include "screens/View.h"

namespace {

// The player's place on the rich list: 1 to one past the last rival (a new player is last).
int SavedRank() {
    // With 99 records in billboardDic, last is 100, so places run from 1 to 100.
    const int last = static_cast<int>(Model::instance->billboardDic.size()) + 1;
    return SavedValues::ReadSavedInt(ProgressionKeys::playerRank, last, 1, last);
}

void PlayButtonSound() {
    if (Music::instance != nullptr) Music::instance->PlaySound(SoundType::button);
}

// Each use of the wallet in this panel goes through here, so a wrong building order ends in a
// clear exception instead of a null access.
Wallet& Purse() {
    if (Wallet::instance == nullptr) throw std::logic_error("GamePanel: the wallet is not built");
    return *Wallet::instance;
}


}  // namespace

GamePanel::GamePanel(engine::Node* root) : transform(root) {
    if (transform == nullptr) throw std::invalid_argument("GamePanel: no scene object");
    profitList.clear();
    // The list starts with normal speed, so boosts come on top of it and the speed falls back to 1
    // when they are removed. SortSpeed keeps the largest value in front, where the source below
    // reads it.
    AnimSpeed = {1.0f};
    // The company scenes read their speed from this list alone.
    engine::AnimSpeed::SetSource([this] { return AnimSpeed.empty() ? 1.0f : AnimSpeed.front(); });

    engine::Node* top = RequireNode(transform, "top");
    engine::Node* side = RequireNode(transform, "side");
    engine::Node* bottom = RequireNode(transform, "bottom");
    scrollView = RequireComponent<engine::ScrollView>(transform, "scrollView");
    // The scroll view's own content node is preferred; the fixed path is searched only when it has
    // none.
    content = scrollView->content != nullptr ? scrollView->content
                                             : RequireNode(transform, "scrollView/viewport/content");

    nameText = RequireComponent<engine::Text>(top, "nameText");
    goldText = RequireComponent<engine::Text>(top, "gold/goldText");
    incomeText = RequireComponent<engine::Text>(top, "gold/incomeText");
    moneyText = RequireComponent<engine::Text>(top, "money/moneyText");
    headImage = RequireComponent<engine::Image>(top, "headBtn/headIcon");
    titleText = RequireComponent<engine::Text>(top, "titleBtn/titleText");
    rankText = RequireComponent<engine::Text>(top, "billboardBtn/rankText");
    headBtn = RequireComponent<engine::Button>(top, "headBtn");
    titleBtn = RequireComponent<engine::Button>(top, "titleBtn");
    billboardBtn = RequireComponent<engine::Button>(top, "billboardBtn");
    billboardRed = RequireNode(top, "billboardBtn/red");

    inviteBtn = RequireComponent<engine::Button>(side, "inviteBtn");
    taskBtn = RequireComponent<engine::Button>(side, "taskBtn");
    signBtn = RequireComponent<engine::Button>(side, "signBtn");
    earningBtn = RequireComponent<engine::Button>(side, "earningBtn");
    finalAnimBtn = RequireComponent<engine::Button>(side, "finalAnimBtn");
    accelBtn = RequireComponent<engine::Button>(side, "accelBtn");
    tradeWarBtn = RequireComponent<engine::Button>(side, "tradeWarBtn");
    expressBtn = RequireComponent<engine::Button>(side, "expressBtn");
    taskRed = RequireNode(side, "taskBtn/red");
    signRed = RequireNode(side, "signBtn/red");
    earningRed = RequireNode(side, "earningBtn/red");
    finalAnimRed = RequireNode(side, "finalAnimBtn/red");
    accelRed = RequireNode(side, "accelBtn/red");
    tradeWarRed = RequireNode(side, "tradeWarBtn/red");
    accelTimeText = RequireComponent<engine::Text>(side, "accelBtn/timeText");
    accelImg = RequireComponent<engine::Image>(side, "accelBtn/icon");

    investBtn = RequireComponent<engine::Button>(bottom, "investBtn");
    targetBtn = RequireComponent<engine::Button>(bottom, "targetBtn");
    partyBtn = RequireComponent<engine::Button>(bottom, "partyBtn");
    achievementBtn = RequireComponent<engine::Button>(bottom, "achievementBtn");
    extraBtn = RequireComponent<engine::Button>(bottom, "extraBtn");
    investRed = RequireNode(bottom, "investBtn/red");
    partyRed = RequireNode(bottom, "partyBtn/red");
    achievementRed = RequireNode(bottom, "achievementBtn/red");
    extraRed = RequireNode(bottom, "extraBtn/red");
    // What the other screens show or move on the main screen (after the bottom bar is found:
    // the banquet and investment dots live there).
    MainScreenParts::Set(MainScreenPart::taskRed, taskRed);
    MainScreenParts::Set(MainScreenPart::signRed, signRed);
    MainScreenParts::Set(MainScreenPart::earningRed, earningRed);
    // This entry is the whole button, not a red dot as with its neighbours, because the button
    // itself is what gets shown or hidden.
    MainScreenParts::Set(MainScreenPart::expressBtn, expressBtn->node);
    MainScreenParts::Set(MainScreenPart::tradeWarRed, tradeWarRed);
    MainScreenParts::Set(MainScreenPart::investRed, investRed);
    MainScreenParts::Set(MainScreenPart::partyRed, partyRed);
    // Other screens change the speed through these two functions without knowing the panel. A
    // speed has to be removed with exactly the value it was added with, as the removal looks for
    // an equal float.
    MainScreenParts::SetAnimSpeedHandlers([this](float s) { AnimSpeedAdd(s); }, [this](float s) { AnimSpeedRemove(s); });
    MainScreenParts::Set(MainScreenPart::finalAimRed, finalAnimRed);

    upLvTypeBtn = RequireComponent<engine::Button>(transform, "upLvTypeBtn");
    upLvTypeText = RequireComponent<engine::Text>(transform, "upLvTypeBtn/text");
    upLvTypeText->SetText(UpLvTypeLabel(UpLvType::One));
    // This button is optional: it is looked up with Find, and testBtn stays null when the scene
    // has none, hence the check before its listener is added.
    if (engine::Node* test = transform->Find("testBtn")) testBtn = test->GetComponent<engine::Button>();

    // Labels of the buttons.
    const auto label = [](engine::Node* bar, const char* button, const std::string& text) {
        RequireNode(bar, std::string(button) + "/label")->GetComponent<engine::Text>()->SetText(text);
    };
    label(side, "inviteBtn", Tr("招聘"));
    label(side, "taskBtn", Tr("任务"));
    label(bottom, "targetBtn", Tr("目标"));
    label(side, "earningBtn", Tr("收益"));
    label(bottom, "partyBtn", Tr("晚宴"));
    label(bottom, "achievementBtn", Tr("成就"));
    label(side, "signBtn", Tr("签到"));
    label(side, "accelBtn", Tr("加速"));
    label(side, "tradeWarBtn", Tr("商战"));
    label(bottom, "extraBtn", Tr("扩张"));
    label(bottom, "investBtn", Tr("投资"));
    label(side, "finalAnimBtn", Tr("首富目标"));
    label(side, "expressBtn", Tr("快递"));

    // The buttons that lead to other screens are connected by the shell (app/Screens.cpp).
    upLvTypeBtn->AddListener([this] { OnUpLvTypeClick(); });
    if (testBtn != nullptr) {
        testBtn->AddListener([this] {
            // Mantissa 100 with exponent 50 means 100 times 1000 to the 50th power, which is 10 to
            // the 152nd.
            Purse().AddGold(Big{100, 50});
            Purse().AddMoney(1000);
            // Bricks belong to the street, which is not part of the game yet.
            if (View::instance != nullptr && View::instance->goldAnim != nullptr) {
                View::instance->goldAnim->PlayCurrencyAnim(engine::Vec2{0, 0});
            }
        });
    }

    subscriptions_.Listen<Events::UpdatePlayerName>(this, &GamePanel::UpdatePlayerNameHandler);
    subscriptions_.Listen<Events::UpdatePlayerHead>(this, &GamePanel::UpdatePlayerHeadHandler);
    subscriptions_.Listen<Events::PartySuccess>(this, &GamePanel::PartySuccessHandler);
    subscriptions_.Listen<Events::UnlockCompany>(this, &GamePanel::UnlockCompanyHandler);
    subscriptions_.Listen<Events::UpdatePlayerRank>(this, &GamePanel::UpdatePlayerRankHandler);
    subscriptions_.Listen<Events::UpdatePlayerTitle>(this, &GamePanel::UpdatePlayerTitleHandler);
    subscriptions_.Listen<Events::GoldChanged>(this, &GamePanel::UpdateGoldShow);
    subscriptions_.Listen<Events::MoneyChanged>(this, &GamePanel::UpdateMoneyShow);
    // The income line follows every level bought at once, and factor changes within the frame.
    subscriptions_.Listen<Events::UpLv>(this, &GamePanel::UpLvHandler);
    subscriptions_.Listen<Events::CompanyChanged>(this, &GamePanel::CompanyChangedHandler);
}

GamePanel::~GamePanel() {
    // The speed source reads this panel's list, so it is withdrawn before the list is destroyed.
    engine::AnimSpeed::ClearSource();
    Destroy();
    MainScreenParts::Clear();
}

// --- start, frame, destroy -------------------------------------------------------------------------

void GamePanel::Start() {
    // Makes one row for each record. profitItems_ owns the rows, while profitList holds plain
    // pointers to the same objects for the loops in Update and Destroy. Its size is also the
    // number of companies that UnlockCompanyHandler compares against.
    for (const auto& [id, record] : Model::instance->itemLvDic) {
        engine::Node* row = engine::Templates::Instantiate("Prefabs/profitItem", content);
        profitItems_.push_back(std::make_unique<ProfitItem>(row, record, this));
        profitList.push_back(profitItems_.back().get());
    }
    // The events report changes only, so the present values are pushed through the same handlers
    // once here.
    UpdateGoldShow(Gold());
    UpdateMoneyShow(Money());
    ShowIncome();
    nameText->SetText(LocalData::GetString(ProgressionKeys::playerName));
    UpdatePlayerHeadHandler(LocalData::GetString(ProgressionKeys::playerHead));
    UnlockCompanyHandler();
    UpdatePlayerRankHandler();
    const auto title = Model::instance->titleDic.find(LocalData::GetInt(ProgressionKeys::titleLevel));
    // The title needs both its record and its text in the language table. If either is missing,
    // the label keeps what it already shows.
    if (title != Model::instance->titleDic.end()) {
        const auto text = Model::instance->lanDic.find(title->second.name);
        if (text != Model::instance->lanDic.end()) titleText->SetText(text->second);
    }
    if (Tool::instance != nullptr) Tool::instance->Rotate(finalAnimRed, 5.0f, true);
}

void GamePanel::Update(float dt) {
    // The rows are updated before the scroll check, so they keep running in frames where that
    // check returns early.
    for (ProfitItem* item : profitList) item->Update(dt);
    // Factors changed this frame, and once a second whatever else moves the rate (speed targets).
    incomeRefresh_ -= dt;
    // ShowIncome sets the timer back to one second and clears the flag, so a refresh for either
    // reason also puts off the next timed one.
    if (incomeDirty_ || incomeRefresh_ <= 0.0f) ShowIncome();

    const float posy = content->rect.anchoredPosition.y;
    // A frame value of 0 means that a new reference position is due. The distance is measured from
    // that stored position, not from the previous frame, so slow scrolling adds up: at 10 units a
    // frame from 0, the tenth frame stands at 100 and passes, and the eleventh at 110 triggers the
    // hold.
    if (frame == 0) {
        lastPosy = posy;
        frame = 1;
    } else {
        ++frame;
        if (std::fabs(posy - lastPosy) > 100.0f) {
            // The list is being scrolled: hold gold broadcasts so scrolling stays smooth.
            frame = 0;
            // This frame skips the wallet's Tick. The next one stores a new position and does
            // tick, so even fast scrolling holds the wallet back for only one frame at a time.
            Purse().HoldGoldNotice();
            return;
        }
    }
    Purse().Tick(dt);
}

void GamePanel::Destroy() {
    // Events are cut off first, so no handler can run while the rows are being taken down.
    subscriptions_.Clear();
    for (ProfitItem* item : profitList) item->Destroy();
    // The waiting check uses this panel and its button, so it must not fire after this point.
    unlockRoutine_.Stop();
}

// --- currencies ------------------------------------------------------------------------------------

const Big& GamePanel::Gold() const {
    return Purse().Gold();
}

void GamePanel::SetGold(const Big& value) {
    Purse().SetGold(value);
}

int GamePanel::Money() const {
    return Purse().Money();
}

void GamePanel::SetMoney(int value) {
    Purse().SetMoney(value);
}

void GamePanel::UpdateGoldShow(const Big& value) {
    goldText->SetText(BigNum::Show(value));
}

void GamePanel::UpdateMoneyShow(int value) {
    moneyText->SetText(std::to_string(value));
}

void GamePanel::ShowIncome() {
    // Both are reset before the text is built, whoever called, so Update does not repeat the work
    // in the same second unless a company changes again.
    incomeRefresh_ = 1.0f;
    incomeDirty_ = false;
    const Big perSecond = Income(1);
    // Nothing earns yet: no "+0/s" under the counter.
    incomeText->SetText(BigNum::CompareTo(perSecond, 0.0f) > 0 ? fmt::format("+{}/s", BigNum::Show(perSecond))
                                                               : std::string());
}

void GamePanel::UpLvHandler(int /*id*/, int /*lv*/) {
    ShowIncome();
}

void GamePanel::CompanyChangedHandler(int /*id*/) {
    // A boost changes every company at once: one refresh at the end of the frame's step.
    incomeDirty_ = true;
}

Big GamePanel::Income(int second) const {
    // Before the companies exist the income is zero, which ShowIncome turns into an empty line.
    if (Companies::instance == nullptr) return Big{0, 0};
    return Companies::instance->Income(second);
}

// --- daily cash --------------------------------------------------------------------------------------

void GamePanel::ShowMoneyBtn(int lv) {
    // An existing button is never doubled, and below the level set by expressOpen nothing appears.
    // With expressOpen at 5, a call with level 4 returns here and one with level 5 goes on.
    if (getMoneyBtn != nullptr || lv < Model::instance->GetGlobal("expressOpen").AsInt()) return;
    // The cash taken today comes back the day after tomorrow; never for a day ahead of the clock.
    if (!DailyCash::ButtonDue(LocalData::GetString(EconomyDailyKeys::dailyMoney))) return;
    // The button hangs on the first row, so it scrolls with the list; with no rows there is
    // nowhere to put it and the call does nothing.
    if (content->ChildCount() == 0) return;
    engine::Node* firstRow = content->Child(0);
    engine::Node* btnNode = engine::Templates::Instantiate("Prefabs/getMoneyBtn", firstRow);
    getMoneyBtn = btnNode->GetComponent<engine::Button>();
    if (getMoneyBtn == nullptr) throw std::logic_error("getMoneyBtn template lacks its button");
    if (Tool::instance != nullptr) Tool::instance->Shake2D(btnNode, 15.0f, 4.0f);
    getMoneyBtn->AddListener([this] { OnGetMoneyBtnClick(); });
}

void GamePanel::OnGetMoneyBtnClick() {
    PlayButtonSound();
    // The panel is built on the first tap and used again on later ones until it has paid. It is
    // placed beside this screen, under the same parent.
    if (moneyPanel == nullptr) {
        moneyPanelNode = engine::Templates::Instantiate("Prefabs/moneyPanel", transform->Parent());
        moneyPanel_ = std::make_unique<MoneyPanel>(moneyPanelNode);
        moneyPanel = moneyPanel_.get();
        // Paid: the button and the panel go until the gift is due again.
        moneyPanel->onPaid = [this] {
            if (getMoneyBtn != nullptr) getMoneyBtn->node->Destroy();
            // The pointers are cleared along with their nodes. A null getMoneyBtn lets
            // ShowMoneyBtn make a new button, and a null moneyPanel makes the next tap build a new
            // panel.
            getMoneyBtn = nullptr;
            moneyPanelNode->Destroy();
            moneyPanelNode = nullptr;
            moneyPanel = nullptr;
            // This callback is stored in the panel object it is about to free. Freeing it at once
            // would destroy the function while it is still running, so that waits until the frame
            // is over.
            engine::Routines::EndOfFrame([this] { moneyPanel_.reset(); }, transform);
        };
    }
    moneyPanel->OpenPanel();
}

// --- animation speed ---------------------------------------------------------------------------------

void GamePanel::AnimSpeedAdd(float speed) {
    // Equal speeds may stand in the list more than once, one entry for each boost that asked for
    // them.
    AnimSpeed.push_back(speed);
    SortSpeed();
}

void GamePanel::AnimSpeedRemove(float speed) {
    const auto it = std::find(AnimSpeed.begin(), AnimSpeed.end(), speed);
    // Removes one entry only, so when two boosts of 2 overlap, the end of the first leaves the
    // speed at 2. A speed that is not in the list is ignored.
    if (it != AnimSpeed.end()) AnimSpeed.erase(it);
    SortSpeed();
}

void GamePanel::SortSpeed() {
    // One pass brings the largest value to the front and leaves the rest in no special order: {1,
    // 2, 3} becomes {2, 1, 3} and then {3, 1, 2}. That is enough, since only the front is read.
    for (size_t i = 1; i < AnimSpeed.size(); ++i) {
        if (AnimSpeed[0] < AnimSpeed[i]) std::swap(AnimSpeed[0], AnimSpeed[i]);
    }
    // Sent after the pass, so a listener that asks for the speed gets the new one. It is sent even
    // when the front value has not changed.
    Emit<Events::ChangeAccelerate>();
}

// --- upgrade mode ------------------------------------------------------------------------------------

std::string GamePanel::UpLvTypeLabel(UpLvType type) {
    // Two short lines fit the narrow button in both languages: "升级" over the step.
    switch (type) {
        case UpLvType::Ten: {
            // The step shown comes from the configuration, with 10 as the fallback when the record
            // is missing.
            const auto it = Model::instance->globalDic.find("upgradeType");
            const std::string step = it != Model::instance->globalDic.end() ? it->second.param1 : "10";
            return fmt::format("{0}\nx{1}", Tr("升级"), step);
        }
        case UpLvType::Next:
            return fmt::format("{0}\n{1}", Tr("升级"), Tr("下一目标"));
        case UpLvType::Max:
            return fmt::format("{0}\n{1}", Tr("升级"), Tr("最大"));
        case UpLvType::One:
            // Leaves the switch for the x1 label below, which also serves any value without a case
            // of its own.
            break;
    }
    return fmt::format("{0}\nx1", Tr("升级"));
}

void GamePanel::OnUpLvTypeClick() {
    PlayButtonSound();
    // Steps through the modes in enum order and wraps, so 3 is followed by 0. This relies on the
    // four modes having the values 0 to 3; adding a mode means changing the 4 as well.
    upLvType = static_cast<UpLvType>((static_cast<int>(upLvType) + 1) % 4);
    upLvTypeText->SetText(UpLvTypeLabel(upLvType));
    Emit<Events::ChangeLerpLv>(upLvType);
}

// --- listeners --------------------------------------------------------------------------------------------

void GamePanel::UpdatePlayerNameHandler(const std::string& name) {
    nameText->SetText(name);
}

void GamePanel::UpdatePlayerHeadHandler(const std::string& head) {
    // The sprite is set before the size, because the native size is taken from the sprite in
    // place.
    headImage->SetSprite(head);
    headImage->SetNativeSize();
}

void GamePanel::PartySuccessHandler() {
    // A successful party takes the whole gold balance, whatever its size; money is left alone.
    Purse().SetGold(Big{0, 0});
}

void GamePanel::UnlockCompanyHandler() {
    // The unlock counter is raised by another listener of the same event: look at it once the
    // frame is over.
    unlockRoutine_.Stop();
    // The earlier wait was stopped above, so several unlocks in one frame lead to a single check.
    unlockRoutine_ = engine::Routines::EndOfFrame(
        [this] {
            // The express button shows only when the saved count equals the number of rows
            // exactly: with 10 rows, 9 hides it and 10 shows it.
            const bool all = LocalData::GetInt(EconomyKeys::unlockProfit) == static_cast<int>(profitList.size());
            expressBtn->node->SetActive(all);
        },
        transform);
}

void GamePanel::UpdatePlayerRankHandler() {
    // The place is read from the save, not from the event, so it has to be saved before the event
    // is sent.
    rankText->SetText(
        fmt::format("{0}: <color=red>{1}</color>", Tr("我的排名"), SavedRank()));
}

void GamePanel::UpdatePlayerTitleHandler(const std::string& title) {
    // The event brings the finished text, so unlike in Start no table lookup is needed.
    titleText->SetText(title);
}
