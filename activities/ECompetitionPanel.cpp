/*
 * Drives the e-sports contest on screen: the ranking rows, the prize window and the panel that
 * owns the contest state. Start builds the rows and begins a one-second tick, which passes the
 * clock and the player's level to the state and reacts to the change it reports. Rows keep no
 * ranking of their own; they read the panel's state at their index, so after a move they need
 * RushItem to show it. OpenPanel chooses between sign-up, result and ranking from the state's
 * flags. Start has to run before the ranking is shown, since the constructor creates no rows.
 */
#include "activities/ECompetitionPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "progression/RenownEvents.h"
#include "activities/ECompetitionOverPanel.h"
#include "activities/ECompetitionSignUpPanel.h"
#include "core/Command.h"
#include "core/FormatText.h"
#include "core/LocalData.h"
#include "core/Model.h"
#include "core/Tr.h"
#include "economy/Companies.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/Random.h"
#include "engine/time/Routines.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "platform/Analytics.h"
#include "progression/ProgressionKeys.h"
#include "screens/Music.h"
#include "screens/Require.h"
#include "screens/View.h"

namespace {
int64_t Now() {
    return static_cast<int64_t>(std::floor(engine::DeviceClock::NowUnix()));
}

std::vector<int> NameIds() {
    std::vector<int> ids;
    for (const auto& [id, name] : Model::instance->ECRandomNameDic) ids.push_back(id);
    return ids;
}

// The texts write two-digit places as "{1:D2}".
std::string WithTwoDigits(std::string pattern) {
    // Turns "{1:D2}" into "{1:02}", the zero-padded form. Both pieces are four characters long,
    // and a replaced piece no longer matches, so the loop ends.
    for (size_t at = pattern.find(":D2}"); at != std::string::npos; at = pattern.find(":D2}", at))
        pattern.replace(at, 4, ":02}");
    return pattern;
}

constexpr float rowPitch = 160.0f;  // a row and the gap below it
}  // namespace

void ShowECompetitionPanel() {
    if (View::instance != nullptr && View::instance->eCompetitionPanel != nullptr)
        View::instance->eCompetitionPanel->OpenPanel();
}

// --- a row ------------------------------------------------------------------------------------

ECompetitionItem::ECompetitionItem(engine::Node* transform, int index, ECompetitionPanel* panel)
    : transform(transform), index_(index), panel_(panel) {
    bg_ = RequireComponent<engine::Image>(transform, "bg");
    medal_ = RequireNode(transform, "medal");
    head_ = RequireComponent<engine::Image>(transform, "head");
    rankText_ = RequireComponent<engine::Text>(transform, "rankText");
    nameText_ = RequireComponent<engine::Text>(transform, "nameText");
    levelText_ = RequireComponent<engine::Text>(transform, "levelText");
}

// A row stands for a place, not for a rival: when the player moves, the nodes stay put and their
// contents are redrawn.
void ECompetitionItem::RushItem() {
    const ecompetition::Ranking& r = panel_->state.ranking;
    // Before the rivals are drawn the lists may be shorter than the rows, and the row then keeps
    // its old contents. Only names is measured, so levels must have the same length.
    if (index_ >= static_cast<int>(r.names.size())) return;
    rankText_->SetText(std::to_string(index_ + 1));
    const bool medal = index_ < 3;
    medal_->SetActive(medal);
    // The top three places show a medal, medal_0 to medal_2, instead of the number.
    rankText_->node->SetActive(!medal);
    if (medal) RequireComponent<engine::Image>(transform, "medal")->SetSprite(fmt::format("medal_{}", index_));
    const bool me = index_ == r.playerRank;
    // The player's colour is tested first, so it wins over the medal colour in the top three.
    bg_->color = me ? engine::Color{150 / 255.0f, 229 / 255.0f, 236 / 255.0f, 1}
                    : medal ? engine::Color{253 / 255.0f, 223 / 255.0f, 133 / 255.0f, 1}
                            : engine::Color{210 / 255.0f, 194 / 255.0f, 168 / 255.0f, 1};
    if (me) {
        // The player's level is read live, since the entry in the ranking is only renewed by
        // Compare.
        level = ECompetitionPanel::PlayerLevel();
        const std::string name = LocalData::GetString(ProgressionKeys::playerName);
        nameText_->SetText(name.empty() ? Tr("我") : name);
        const std::string head = LocalData::GetString(ProgressionKeys::playerHead);
        head_->SetSprite(head.empty() ? "avatar_man" : head);
    } else {
        level = r.levels[static_cast<size_t>(index_)];
        const auto& names = Model::instance->ECRandomNameDic;
        auto it = names.find(r.names[static_cast<size_t>(index_)]);
        // An id absent from the table, such as the -1 of an empty name pool, leaves the name
        // blank.
        nameText_->SetText(it != names.end() ? it->second.name : "");
        // The last digit of the id picks the portrait, so a rival keeps the same one: 37 gives
        // head_7. Adding 10 before the second remainder keeps a negative id in 0..9, so -1 gives
        // head_9.
        head_->SetSprite(fmt::format("head_{}", (r.names[static_cast<size_t>(index_)] % 10 + 10) % 10));
    }
    levelText_->SetText(FormatText(Tr("{0}级"), level));
}

// --- the prize window -------------------------------------------------------------------------

ECompetitionRewardWindow::ECompetitionRewardWindow(engine::Node* transform) : transform(transform) {
    RequireComponent<engine::Button>(transform, "card/okBtn")->AddListener([this] { ClosePanel(); });
    RequireComponent<engine::Button>(transform, "card/closeBtn")->AddListener([this] { ClosePanel(); });
    transform->SetActive(false);
}

// Each call adds a full set of rows, so it is meant to run once, from Start.
void ECompetitionRewardWindow::InsExpress() {
    engine::Node* content = RequireNode(transform, "card/scrollView/viewport/content");
    int row = 0;
    for (const auto& [id, prize] : Model::instance->ECRewardDic) {
        // A record without both bounds gets no row and does not advance the picture number.
        if (prize.rank.size() < 2) continue;
        engine::Node* item = engine::Templates::Instantiate("Prefabs/NX/eCompetitionRewardItem", content);
        // Bounds count from 0 and are shown from 1, so {3, 9} reads 4~10. The first row names only
        // its lower bound; a later row does so when both bounds are equal.
        const std::string places = row == 0 ? FormatText(Tr("第{0}名"), prize.rank[0] + 1)
                                            : FormatText(Tr("第{0}~{1}名"), prize.rank[0] + 1, prize.rank[1] + 1);
        if (prize.rank[0] == prize.rank[1] && row > 0)
            RequireComponent<engine::Text>(item, "rankText")->SetText(FormatText(Tr("第{0}名"), prize.rank[0] + 1));
        else
            RequireComponent<engine::Text>(item, "rankText")->SetText(places);
        RequireComponent<engine::Text>(item, "cashText")->SetText(fmt::format("x{}", prize.awardCash));
        RequireComponent<engine::Text>(item, "brickText")->SetText(fmt::format("x{}", prize.awardGold));
        RequireComponent<engine::Image>(item, "pic")->SetSprite(fmt::format("esports_award_{}", std::min(row, 3)));
        ++row;
    }
}

void ECompetitionRewardWindow::OpenPanel() {
    SendCommand(Notifier(Command::OpenPanel, transform));
}

void ECompetitionRewardWindow::ClosePanel() {
    SendCommand(Notifier(Command::ClosePanel, transform));
}

// --- the ranking ------------------------------------------------------------------------------

ECompetitionPanel::ECompetitionPanel(engine::Node* transform, engine::Node* rewardNode)
    : nameRandomArr(NameIds()), transform(transform) {
    rewardWindow = std::make_unique<ECompetitionRewardWindow>(rewardNode);
    timeText_ = RequireComponent<engine::Text>(transform, "card/timeText");
    scroll_ = RequireComponent<engine::ScrollView>(transform, "card/scrollView");
    RequireComponent<engine::Button>(transform, "card/myRankBtn")->AddListener([this] { OnMyRank(); });
    RequireComponent<engine::Button>(transform, "card/rewardBtn")->AddListener([this] { OnRewards(); });
    RequireComponent<engine::Button>(transform, "card/closeBtn")->AddListener([this] { ClosePanel(); });
    // The model must be loaded by now. The configured number of places becomes maxCount here,
    // before Start creates that many rows.
    state.Load(ecompetition::Config::FromModel(*Model::instance));
    maxCount = state.config.places;
    transform->SetActive(false);
}

ECompetitionPanel::~ECompetitionPanel() {
    // The pending routine holds a pointer to this panel and must not fire after it is gone.
    tick_.Stop();
}

int ECompetitionPanel::PlayerLevel() {
    // Without companies the level is 0, below the minimum for taking part.
    return Companies::instance != nullptr ? Companies::instance->Level(ecompetition::companyId) : 0;
}

void ECompetitionPanel::Start() {
    rewardWindow->InsExpress();
    InsRankItem();
    state.FollowStart(Now());
    if (!state.signedUp && showRed) showRed();
    if (state.over && showRed) showRed();
    // Stops an earlier chain first, so a second Start does not leave two ticks running.
    tick_.Stop();
    tick_ = engine::Routines::After(1.0f, [this] { Tick(); }, transform);
    // The first tick comes a second later, so the countdown is drawn once now.
    RushTime();
}

void ECompetitionPanel::Destroy() {
    tick_.Stop();
}

bool ECompetitionPanel::IsOpen() const {
    return transform->ActiveSelf();
}

void ECompetitionPanel::Tick() {
    // Each routine fires once, so the tick arms the next one before doing its work.
    tick_ = engine::Routines::After(1.0f, [this] { Tick(); }, transform);
    const int64_t now = Now();
    const int level = PlayerLevel();
    state.FollowStart(now);
    if (state.begun && !state.over && state.rankInit && level >= ecompetition::minLevel) {
        // Compare stands on the left so that it runs on every such tick, even with the panel
        // closed. Rows are redrawn when the place changed, or on each tick while the panel is
        // open.
        if (state.Compare(level) || IsOpen())
            for (auto& item : eCompetitionItemList) item->RushItem();
    }
    switch (state.Tick(now, level)) {
        case ECompetitionState::Change::Began:
            // The ranking replaces an open sign-up panel; with that panel closed, nothing pops up.
            if (signUpPanel != nullptr && signUpPanel->IsOpen()) {
                signUpPanel->ClosePanel();
                OpenPanel();
            }
            break;
        case ECompetitionState::Change::Ended: {
            // The final place, measured at the level of the last second (drawn now when the
            // ranking was never opened during the contest).
            DrawRivals(level);
            // The place is settled before the rows, the event and the result panel read it.
            state.Compare(level);
            for (auto& item : eCompetitionItemList) item->RushItem();
            // The event counts places from 1, so playerRank 26 is sent as 27.
            Emit<Events::WinGame>(state.ranking.playerRank + 1);
            if (showRed) showRed();
            if (IsOpen()) ClosePanel();
            if (signUpPanel != nullptr && signUpPanel->IsOpen()) signUpPanel->ClosePanel();
            if (overPanel != nullptr && View::instance != nullptr) {
                // The node is handed over directly instead of through OpenPanel, so the result's
                // texts must be refreshed first.
                overPanel->ChangeCount();
                View::instance->ShieldFullPanel(overPanel->transform);
            }
            break;
        }
        case ECompetitionState::Change::Missed:
            if (showRed) showRed();
            break;
        case ECompetitionState::Change::None: break;
    }
    RushTime();
    if (signUpPanel != nullptr && signUpPanel->IsOpen()) signUpPanel->Refresh();
}

void ECompetitionPanel::RushTime() {
    const int64_t left = std::max<int64_t>(0, state.overTime - Now());
    // Held between 0 and 100,000,000 seconds, so a passed end shows zero and a far one fits an
    // int. For example, 93784 seconds are shown as 1 day 02:03:04.
    diffTime = static_cast<int>(std::min<int64_t>(left, 100000000));
    const int t = diffTime;
    timeText_->SetText(FormatText(WithTwoDigits(Tr(" 本届大赛将于{0}天{1:D2}:{2:D2}:{3:D2}后结束")), t / 86400, t % 86400 / 3600,
                                   t % 3600 / 60, t % 60));
}

void ECompetitionPanel::OpenPanel() {
    // The start is tested before the end, so a contest that has not begun leads to the sign-up
    // panel whatever the over flag says.
    if (!state.signedUp || !state.begun) {
        if (signUpPanel != nullptr) signUpPanel->OpenPanel();
        return;
    }
    if (state.over) {
        if (overPanel != nullptr) overPanel->OpenPanel();
        return;
    }
    // The rivals must exist before the player can be placed among them.
    InitRank();
    CompareRank();
    RushTime();
    SendCommand(Notifier(Command::OpenPanel, transform));
}

// OpenPanel would lead back to the result once the contest is over, so the result panel uses this
// way in.
void ECompetitionPanel::ShowRanking() {
    for (auto& item : eCompetitionItemList) item->RushItem();
    RushTime();
    SendCommand(Notifier(Command::OpenPanel, transform));
}

void ECompetitionPanel::ClosePanel() {
    SendCommand(Notifier(Command::ClosePanel, transform));
}

// The rivals take one draw of the game's random stream, only when they are drawn, so the other
// screens' draws stay as they were.
void ECompetitionPanel::DrawRivals(int level) {
    // Rivals already drawn are kept, so reopening the panel does not change them.
    if (state.rankInit) return;
    random.seed(static_cast<uint32_t>(engine::Random::Engine()()));
    state.EnsureRanking(level, nameRandomArr, random);
}

void ECompetitionPanel::InitRank() {
    DrawRivals(PlayerLevel());
    for (auto& item : eCompetitionItemList) item->RushItem();
}

void ECompetitionPanel::InsRankItem() {
    // The rows are reused by later contests; only their contents change.
    if (!eCompetitionItemList.empty()) return;
    engine::Node* content = RequireNode(transform, "card/scrollView/viewport/content");
    for (int i = 0; i < maxCount; ++i) {
        engine::Node* row = engine::Templates::Instantiate("Prefabs/NX/eCompetitionItem", content);
        row->name = "eCompetitionItem" + std::to_string(i);
        eCompetitionItemList.push_back(std::make_unique<ECompetitionItem>(row, i, this));
    }
}

void ECompetitionPanel::CompareRank() {
    const int before = state.ranking.playerRank;
    // lastRank changes only on a real move and then holds the place before it.
    if (state.Compare(PlayerLevel())) lastRank = before;
    for (auto& item : eCompetitionItemList) item->RushItem();
}

void ECompetitionPanel::OnMyRank() {
    if (Music::instance != nullptr) Music::instance->PlaySound(SoundType::button);
    const int rank = state.ranking.playerRank;
    const float viewport = RequireNode(transform, "card/scrollView")->Size().y;
    const float content = rowPitch * static_cast<float>(maxCount) + 32.0f;
    const float range = content - viewport;
    // When all rows fit there is nothing to scroll, and the division below would have no valid
    // divisor.
    if (range <= 0) return;
    // The top three places scroll to the start, and the offset stops at the end of the list. With
    // 30 places the content is 4832 high; in a viewport of 1000 the range is 3832, so rank 10
    // gives an offset of 1600 and a position of about 0.58.
    const float y = rank >= 3 ? std::min(rank * rowPitch, range) : 0.0f;
    scroll_->SetVerticalNormalizedPosition(1.0f - y / range);
}

void ECompetitionPanel::OnRewards() {
    rewardWindow->OpenPanel();
}
