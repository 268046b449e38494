/*
 * Shows the result of a finished contest and pays its prize. The place and the amounts come from
 * the state kept by the contest panel, and the prize shown is looked up without claiming it. Only
 * the claim button asks the state to hand the prize over, and what is paid is what that call
 * returns. The contest panel must outlive this one, which keeps a plain pointer to it.
 */
#include "activities/ECompetitionOverPanel.h"

#include <fmt/format.h>

#include <algorithm>

#include "activities/ECompetitionPanel.h"
#include "activities/Rewards.h"
#include "core/Command.h"
#include "core/FormatText.h"
#include "core/Model.h"
#include "core/Tr.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Analytics.h"
#include "screens/Music.h"
#include "screens/Require.h"

ECompetitionOverPanel::ECompetitionOverPanel(engine::Node* transform, ECompetitionPanel* contest)
    : transform(transform), contest_(contest) {
    rankText_ = RequireComponent<engine::Text>(transform, "card/rankText");
    cashText_ = RequireComponent<engine::Text>(transform, "card/cashRow/cashText");
    brickText_ = RequireComponent<engine::Text>(transform, "card/brickRow/brickText");
    pic_ = RequireComponent<engine::Image>(transform, "card/pic");
    RequireComponent<engine::Button>(transform, "card/viewRankBtn")->AddListener([this] { OnViewRanking(); });
    RequireComponent<engine::Button>(transform, "card/claimBtn")->AddListener([this] { OnClaim(); });
    RequireComponent<engine::Button>(transform, "card/closeBtn")->AddListener([this] { ClosePanel(); });
    transform->SetActive(false);
}

bool ECompetitionOverPanel::IsOpen() const {
    return transform->ActiveSelf();
}

void ECompetitionOverPanel::OpenPanel() {
    ChangeCount();
    SendCommand(Notifier(Command::OpenPanel, transform));
}

void ECompetitionOverPanel::ClosePanel() {
    SendCommand(Notifier(Command::ClosePanel, transform));
}

// Also called directly by the contest panel's tick when a contest ends, because that path shows
// the node without going through OpenPanel.
void ECompetitionOverPanel::ChangeCount() {
    const ECompetitionState::Prize prize = contest_->state.PrizeOf(Model::instance->ECRewardDic);
    cashCount = prize.money;
    brickCount = prize.bricks;
    cashText_->SetText(fmt::format("x{}", cashCount));
    brickText_->SetText(fmt::format("x{}", brickCount));
    // Places count from 0, so place 0 is written as 1.
    rankText_->SetText(FormatText(Tr("第{0}名"), prize.place + 1));
    // The first three places have a picture each and the rest share the fourth: place 26 gives
    // esports_award_3.
    pic_->SetSprite(fmt::format("esports_award_{}", std::min(prize.place, 3)));
}

void ECompetitionOverPanel::OnViewRanking() {
    contest_->ShowRanking();
}

void ECompetitionOverPanel::OnClaim() {
    if (Music::instance != nullptr) Music::instance->PlaySound(SoundType::gold);
    // An empty result pays nothing and just closes the panel. The payment uses this value, not
    // cashCount and brickCount, which only mirror the last refresh.
    const auto prize = contest_->state.Claim(Model::instance->ECRewardDic);
    if (!prize) {
        ClosePanel();
        return;
    }
    const engine::Vec2 from = RequireNode(transform, "card/claimBtn")->GetPosition();
    if (prize->money > 0) PayReward(rewards::Amount::Money(prize->money), from);
    if (prize->bricks > 0) PayReward(rewards::Amount::Bricks(prize->bricks), from);
    Analytics::Track("CompetitionReward");
    ClosePanel();
    // The ranking may still be open from OnViewRanking, so it goes away together with the result.
    if (contest_->IsOpen()) contest_->ClosePanel();
}
