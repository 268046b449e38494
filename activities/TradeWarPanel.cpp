/*
 * Runs the trade war: it holds the state, its one second clock and the windows, and carries gold,
 * money and bricks between the wallet and that state. An offer goes from OnInvest to the choice
 * window, comes back through ChooseBranch as a race on pkPanel, and ends in Claim. The state takes
 * balances and answers with new ones or a refusal; this class writes them back and redraws. The
 * constructor loads the state, while the rows and the clock begin with Start. The race panel is
 * optional throughout and tested before use.
 */
#include "activities/TradeWarPanel.h"

#include <fmt/format.h>

#include "activities/TradeWarBuyHeartWindow.h"
#include "activities/TradeWarChoosePanel.h"
#include "activities/TradeWarItem.h"
#include "activities/TradeWarPKPanel.h"
#include "core/Command.h"
#include "core/Model.h"
#include "core/Tr.h"
#include "economy/Companies.h"
#include "economy/MainScreenParts.h"
#include "economy/Wallet.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/Random.h"
#include "engine/time/Routines.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/Analytics.h"
#include "progression/RichList.h"
#include "screens/CurrencyAnim.h"
#include "screens/RainWarn.h"
#include "screens/Music.h"
#include "screens/Require.h"
#include "screens/View.h"

namespace {

int64_t Now() {
    return static_cast<int64_t>(engine::DeviceClock::NowUnix());
}

void Notice(const std::string& text) {
    if (View::instance) View::instance->ShowWordWarn(text, 0.2f);
}

// An id without a record falls back to the first project, so the table must hold at least one.
const TradeWar& Project(int id) {
    const auto& dic = Model::instance->tradeWarDic;
    auto it = dic.find(id);
    return it != dic.end() ? it->second : dic.begin()->second;
}

}  // namespace

// Way in for code that does not hold the hub; without a view or its panel the call does nothing.
void ShowTradeWarPanel() {
    if (View::instance && View::instance->tradeWarPanel) View::instance->tradeWarPanel->OpenPanel();
}

TradeWarPanel::TradeWarPanel(engine::Node* transform) : transform(transform) {
    RequireComponent<engine::Text>(transform, "card/ribbon/title")->SetText(Tr("商战"));
    RequireComponent<engine::Text>(transform, "card/needBox/needLabel")->SetText(Tr("投资门槛"));
    RequireComponent<engine::Text>(transform, "card/hint/hintText")->SetText(Model::instance->GetText(25002));
    heartText_ = RequireComponent<engine::Text>(transform, "card/heartBox/heartText");
    timeText_ = RequireComponent<engine::Text>(transform, "card/heartBox/timeText");
    needGoldText_ = RequireComponent<engine::Text>(transform, "card/needBox/needGoldText");
    heartSlider_ = RequireComponent<engine::Slider>(transform, "card/heartBox/heartSlider");
    RequireComponent<engine::Button>(transform, "card/closeBtn")->AddListener([this] { ClosePanel(); });
    RequireComponent<engine::Button>(transform, "card/heartBox/addHeartBtn")->AddListener([this] { OnAddHeart(); });

    tradeWarChoosePanel = std::make_unique<TradeWarChoosePanel>(RequireNode(transform, "tradeWarChoosePanel"),
                                                                [this](int branch) { ChooseBranch(branch); });
    tradeWarBuyHeartWindow = std::make_unique<TradeWarBuyHeartWindow>(
        RequireNode(transform, "tradeWarBuyHeartWindow"), [this](int count) { return BuyHearts(count); });

    // Loaded here already because Start draws from the state. The present time goes in so that
    // time away can be counted.
    state.Load(ReadSetup(), Now());
    transform->SetActive(false);
}

// The pending timer calls back into this object, so it must not outlive it.
TradeWarPanel::~TradeWarPanel() {
    tick_.Stop();
}

// Gathers what the rules need from the model. It runs at load and again at each claim, as the
// ranking may have shifted between the two.
TradeWarState::Setup TradeWarPanel::ReadSetup() const {
    const Model& m = *Model::instance;
    TradeWarState::Setup s;
    s.table = TradeWarTable::FromGlobals(m.globalDic);
    s.projectCount = static_cast<int>(m.tradeWarDic.size());
    // The rivals stand in the rich list's order of worth, the player at the saved place.
    const RichList list(m.billboardDic);
    std::vector<std::pair<int, Big>> worths;
    // The player's row is left out of the worths, and his place travels separately in playerRank.
    for (const RichList::Row& row : list.Rows())
        if (row.id != RichList::playerId) worths.emplace_back(row.id, row.worth);
    s.rivalsByPlace = RivalsByPlace(worths);
    s.playerRank = list.StoredPlace();
    return s;
}

void TradeWarPanel::Start() {
    engine::Node* content = RequireNode(transform, "card/content");
    for (int i = 0; i < 3; ++i) {
        engine::Node* row = engine::Templates::Instantiate("Prefabs/NX/tradeWarItem", RequireNode(content, "row" + std::to_string(i)));
        // The row's index is also its place in the state's offers and results, so the three rows
        // must keep this order.
        DailyTaskItemsList.push_back(std::make_unique<TradeWarItem>(row, i, [this](int index) { OnInvest(index); }));
    }
    SetRows();
    ChangeNeedGold();
    RushHeart();
    // Stopping first keeps a single chain of ticks, since each tick sets up the next.
    tick_.Stop();
    tick_ = engine::Routines::After(1.0f, [this] { Tick(); }, transform);
    RushTradeWarRed();
}

void TradeWarPanel::Destroy() {
    tick_.Stop();
}

void TradeWarPanel::Resume() {
    // Catches up on the time away in one step. The race panel is then redrawn whole, without
    // NewsBroke, so old news scrolls no tip and a race that ended meanwhile shows its look button
    // at once.
    state.Tick(Now());
    RushHeart();
    if (pkPanel) pkPanel->ChangePanel();
    RushTradeWarRed();
}

void TradeWarPanel::SetRows() {
    for (auto& row : DailyTaskItemsList) row->Set(state.offers.enemy[row->index_], Project(state.offers.project[row->index_]));
}

void TradeWarPanel::Tick() {
    // The timer fires once, so each tick arms the next one. The new handle replaces the spent one,
    // which lets Destroy stop the chain at any moment.
    tick_ = engine::Routines::After(1.0f, [this] { Tick(); }, transform);
    // Read before the state moves on, so the end of the race is noticed in exactly the tick where
    // over turns true. The full redraw then brings up the look button.
    const bool wasOver = state.over;
    const int broke = state.Tick(Now());
    if (pkPanel) {
        if (broke > 0) pkPanel->NewsBroke(broke);
        pkPanel->RefreshTime();
        if (state.over && !wasOver) pkPanel->ChangePanel();
    }
    RushHeart();
    RushTradeWarRed();
}

void TradeWarPanel::RushHeart() {
    const int max = state.table().lifeMax;
    // Divided as floats because whole numbers would give 0 for 3 of 5 instead of 0.6. A maximum of
    // 0 gives an empty bar rather than a division by zero.
    heartSlider_->SetValue(max > 0 ? float(state.hearts.now) / float(max) : 0.0f);
    heartText_->SetText(fmt::format("{}/{}", state.hearts.now, max));
    // Full hearts have nothing to wait for, so the countdown is cleared.
    timeText_->SetText(state.hearts.now >= max ? "" : ClockText(state.hearts.restore));
}

void TradeWarPanel::RushTradeWarRed() {
    // The mark depends on the player's gold as well as the state, so it is refreshed after each
    // payment here and on every tick.
    if (Wallet::instance) MainScreenParts::Show(MainScreenPart::tradeWarRed, state.ShowRed(Wallet::instance->Gold()));
}

// The stake is worked out from the companies' income, or from zero while there are none. This runs
// at Start and when a series ends; opening the hub just shows the stored value.
void TradeWarPanel::ChangeNeedGold() {
    state.ChangeNeedGold(Companies::instance ? Companies::instance->Income(1) : Big{0, 0});
    needGoldText_->SetText(BigNum::Show(state.needGold));
}

void TradeWarPanel::RushAllItem() {
    for (auto& row : DailyTaskItemsList) row->RushItem(state.results[row->index_]);
}

void TradeWarPanel::OpenPanel() {
    // A race that is running or waiting for its claim takes the hub's place, so the offers stay
    // out of reach until it is claimed.
    if (state.begun || state.over) {
        if (pkPanel) pkPanel->OpenPanel();
        return;
    }
    // The offers of a new series are drawn when the player first comes to see them.
    if (state.EnsureSeries()) SetRows();
    SendCommand(Notifier(Command::OpenPanel, transform));
    // Either window may have been left open when the hub was last closed, so both are hidden
    // before the offers show.
    tradeWarChoosePanel->ClosePanel();
    tradeWarBuyHeartWindow->CloseWindow();
    needGoldText_->SetText(BigNum::Show(state.needGold));
    RushHeart();
    RushAllItem();
}

void TradeWarPanel::ClosePanel() {
    SendCommand(Notifier(Command::ClosePanel, transform));
}

void TradeWarPanel::OnInvest(int index) {
    if (Music::instance != nullptr) Music::instance->PlaySound(SoundType::button);
    // A result other than 0 means this offer has already been played.
    if (state.results[index] != 0) return;
    // Missing gold gives a notice, while missing hearts lead straight to buying some. Busy ends
    // the click without a word.
    switch (state.CanInvest(Wallet::instance->Gold())) {
        case TradeWarState::Refusal::Gold: Notice(Tr("金币不足")); return;
        case TradeWarState::Refusal::Hearts: OnAddHeart(); return;
        case TradeWarState::Refusal::Busy: return;
        case TradeWarState::Refusal::None: break;
    }
    // The choice window hands back only a branch, so the offer it belongs to is kept here for
    // ChooseBranch.
    chooseIndex = index;
    const int project = state.offers.project[index];
    tradeWarChoosePanel->OpenPanel(Project(project), state.offers.enemy[index], state.needGold, state.table().provoke);
    Analytics::Track("ClickTradeInvest", {{"id", project}});
}

void TradeWarPanel::ChooseBranch(int branch) {
    if (Music::instance != nullptr) Music::instance->PlaySound(SoundType::button);
    // The gold is checked again here: it may have moved since the offer was opened.
    const std::optional<Big> left =
        state.Begin(chooseIndex, branch, Wallet::instance->Gold(), static_cast<uint32_t>(engine::Random::Engine()()), Now());
    if (!left) {
        Notice(Tr("金币不足"));
        tradeWarChoosePanel->ClosePanel();
        return;
    }
    // The state answers with the new balance and not with the price, so it is set as a whole and
    // nothing is subtracted here.
    Wallet::instance->SetGold(*left);
    tradeWarChoosePanel->ClosePanel();
    ClosePanel();
    RushHeart();
    RushTradeWarRed();
    if (pkPanel) {
        // The new race is filled in first and its news tip started; only then is the panel opened.
        pkPanel->BeginPK();
        pkPanel->OpenPanel();
    }
    Analytics::Track("ChooseTradeInvest", {{"id", branch}});
}

void TradeWarPanel::OnAddHeart() {
    if (Music::instance != nullptr) Music::instance->PlaySound(SoundType::button);
    // Past this point at least one heart is missing, so the window opens with something to sell: 3
    // of 5 hearts offer up to 2.
    if (state.hearts.now >= state.table().lifeMax) {
        Notice(Tr("体力值已满"));
        return;
    }
    tradeWarBuyHeartWindow->OpenWindow(state.table().lifeMax - state.hearts.now, state.table().lifeCost);
}

// Answers the window's question whether the hearts were paid. On false the wallet is untouched and
// the player has been told why.
bool TradeWarPanel::BuyHearts(int count) {
    const std::optional<int> left = state.BuyHeartCount(count, Wallet::instance->Money());
    if (!left) {
        Notice(Tr("钞票不足"));
        return false;
    }
    Wallet::instance->SetMoney(*left);
    RushHeart();
    RushTradeWarRed();
    Notice(fmt::format(fmt::runtime(Tr("购买体力x{0}")), count));
    Analytics::Track("BuyHeartSuccess");
    return true;
}

void TradeWarPanel::Claim(engine::Vec2 from) {
    const TradeWarState::Setup now = ReadSetup();
    // The ranking is brought up to date before the claim, so what the state does next with the
    // rivals rests on present places.
    state.UpdateRivals(now.rivalsByPlace, now.playerRank);
    const std::optional<TradeWarState::Claim> claim = state.ClaimRace();
    // Without a race to claim the call ends here, before the wallet is touched.
    if (!claim) return;
    // The wallet is paid first and does not depend on a view; everything in the next block is
    // display. The payout is added for a loss too, while the gold rain and its warning belong to a
    // win and show the race's amount, not the payout.
    Wallet::instance->AddGold(claim->payout);
    Wallet::instance->AddBrick(claim->bricks);
    if (View* view = View::instance) {
        view->ShowRewardWarn(RewardWarn::Currency::brick, std::to_string(claim->bricks), Tr("恭喜获得:"), 0.1f);
        if (view->brickAnim) view->brickAnim->PlayCurrencyAnim(from);
        if (claim->race.won) {
            if (view->goldAnim) view->goldAnim->PlayRain();
            if (view->rainWarn) {
                view->rainWarn->ShowWarn(RewardWarn::Currency::gold, BigNum::Show(claim->race.amount),
                                         RewardWarn::Currency::gold, "");
            }
        }
    }
    // After the last race of a series the stake is worked out anew and the rows are filled again,
    // before RushAllItem sets their buttons and stamps. In the middle of a series the offers stay
    // and only the results are redrawn.
    if (claim->seriesOver) {
        ChangeNeedGold();
        SetRows();
    }
    RushAllItem();
    RushHeart();
    RushTradeWarRed();
}
