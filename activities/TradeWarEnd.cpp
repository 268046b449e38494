/*
 * Presents the result of a finished race and turns the claim click into the payout. Opening reads
 * the race from the hub's state and writes both sides' figures, the rival's being the player's
 * seen from the other side. Claiming calls the hub, which pays, and then hides this window and the
 * race panel behind it. Nothing is paid or changed in the state here.
 */
#include "activities/TradeWarEnd.h"

#include <fmt/format.h>

#include <cmath>

#include "activities/TradeWarPKPanel.h"
#include "activities/TradeWarPanel.h"
#include "core/Model.h"
#include "core/Tr.h"
#include "engine/scene/Node.h"
#include "engine/time/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/Music.h"
#include "screens/Require.h"

namespace {

void SetText(engine::Node* root, const std::string& path, const std::string& text) {
    RequireComponent<engine::Text>(root, path)->SetText(text);
}

std::string Percent(float rate) {
    return fmt::format("{:.2f}%", rate * 100.0f);
}

// The value takes the colour and the label keeps the text's own. The placeholders are numbered
// because the markup needs the colour before the value while the arguments give it last: 1 is the
// value, 2 the colour.
std::string Coloured(const std::string& label, const char* colour, const std::string& value) {
    return fmt::format("{0}<color={2}>{1}</color>", label, value, colour);
}

// Orange marks the side that gained and green the side that lost, so the two swap sides with the
// outcome.
constexpr const char* orange = "#de5504";
constexpr const char* green = "#04A41F";

}  // namespace

TradeWarEnd::TradeWarEnd(engine::Node* transform, TradeWarPanel* hub) : transform(transform), hub(hub) {
    SetText(transform, "card/newsLabel", Tr("竞争对手动态"));
    SetText(transform, "card/everyText", Tr("每次商战结束后都会获得"));
    SetText(transform, "card/claimBtn/text", Tr("领取"));
    RequireComponent<engine::Button>(transform, "card/claimBtn")->AddListener([this] { OnClaim(); });
    transform->SetActive(false);
}

void TradeWarEnd::OpenPanel() {
    const TradeWarState& s = hub->state;
    // Until the race is over there is no result to report, and the window stays as it is.
    if (!s.over) return;
    const TradeWarRaceResult race = s.Race();
    const Model& m = *Model::instance;
    tempRevenue = race.rate;
    tempGold = race.amount;
    const std::string gold = BigNum::Show(tempGold);
    if (auto it = m.tradeWarDic.find(s.bet.project); it != m.tradeWarDic.end())
        RequireComponent<engine::Image>(transform, "card/mine/pic")->SetSprite(s.bet.branch == 1 ? it->second.pic1 : it->second.pic2);
    if (auto it = m.billboardDic.find(s.bet.enemy); it != m.billboardDic.end())
        RequireComponent<engine::Image>(transform, "card/theirs/logo")->SetSprite(it->second.logo);
    SetText(transform, "card/brickRow/brickText", fmt::format("x{}", s.table().bricks));
    std::array<int, 2> words;
    if (race.won) {
        SetText(transform, "card/ribbon/title", Tr("投资成功"));
        // The plus is written into the template because Percent adds none: a rate of 0.125 comes
        // back as 12.50% and shows as +12.50%.
        SetText(transform, "card/mine/rateText", fmt::format("{0}<color={2}>+{1}</color>", Tr("收益：  "), Percent(tempRevenue), orange));
        SetText(transform, "card/mine/goldText", Coloured(Tr("盈利：  "), orange, gold));
        SetText(transform, "card/theirs/goldText", Coloured(Tr("投资损失"), green, gold));
        SetText(transform, "card/theirs/rateText", Coloured(Tr("亏损：  "), green, Percent(tempRevenue)));
        // These are the rival's words, so a win of the player draws from the fail range and a loss
        // from the victor range.
        words = s.table().fail;
    } else {
        SetText(transform, "card/ribbon/title", Tr("投资失败"));
        SetText(transform, "card/mine/rateText", Coloured(Tr("收益：  "), green, Percent(tempRevenue)));
        SetText(transform, "card/mine/goldText", Coloured(Tr("亏损：  "), green, gold));
        SetText(transform, "card/theirs/goldText", Coloured(Tr("投资获利"), orange, gold));
        // The player's loss is the rival's gain, so the sign is dropped: -0.125 reads -12.50% on
        // the player's side and 12.50% here.
        SetText(transform, "card/theirs/rateText", Coloured(Tr("收益：  "), orange, Percent(std::fabs(tempRevenue))));
        words = s.table().victor;
    }
    auto said = m.lanDic.find(engine::Random::Range(words[0], words[1]));
    SetText(transform, "card/words/wordsText", said != m.lanDic.end() ? said->second : "");
    transform->SetActive(true);
    transform->SetAsLastSibling();
}

void TradeWarEnd::ClosePanel() {
    transform->SetActive(false);
}

void TradeWarEnd::OnClaim() {
    if (Music::instance != nullptr) Music::instance->PlaySound(SoundType::gold);
    // The first claim hides the window, so a second click still plays the sound but does not reach
    // the hub.
    if (!transform->ActiveSelf()) return;
    // The button's position goes along as the starting point of the brick animation.
    hub->Claim(RequireNode(transform, "card/claimBtn")->GetPosition());
    ClosePanel();
    if (hub->pkPanel) hub->pkPanel->ClosePanel();
}
