/*
 * Shows a running or finished race and offers the videos that raise its rate. What it draws of the
 * race comes from the hub's state: ChangePanel redraws the whole, while NewsBroke, RefreshTime and
 * AdReward redraw just the parts that moved. The hub's tick drives those updates, and AdReward is
 * where a watched video enters the state. The news rows exist only after Start, so earlier redraws
 * pass over them. The report window belongs to this panel and opens from the look button once the
 * race is over.
 */
#include "activities/TradeWarPKPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "activities/TradeWarEnd.h"
#include "activities/TradeWarPanel.h"
#include "core/Command.h"
#include "core/LocalData.h"
#include "core/Model.h"
#include "core/Tr.h"
#include "progression/ProgressionKeys.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/Music.h"
#include "screens/Require.h"
#include "screens/View.h"

namespace {

// The bar: 800 wide, the player's part grows from the left with the rate.
constexpr float barHalf = 400.0f;
// Shift of the fire at a rate of 1, which is 87.5 less than the 400 the fill gains over its middle
// position.
constexpr float fireReach = 312.5f;

void SetText(engine::Node* root, const std::string& path, const std::string& text) {
    RequireComponent<engine::Text>(root, path)->SetText(text);
}

std::string Percent(float rate) {
    return fmt::format("{:.2f}%", rate * 100.0f);
}

// Points into the model's own table and is null for an id without a record, which callers must
// test.
const TradeWar* Project(int id) {
    const auto& dic = Model::instance->tradeWarDic;
    auto it = dic.find(id);
    return it != dic.end() ? &it->second : nullptr;
}

}  // namespace

TradeWarPKPanel::TradeWarPKPanel(engine::Node* transform, TradeWarPanel* hub) : transform(transform), hub(hub) {
    SetText(transform, "card/ribbon/title", Tr("商战"));
    SetText(transform, "card/report/reportTitle", Tr("项目报告"));
    SetText(transform, "card/adBox/videoBtn/adText", Tr("增加收益率"));
    SetText(transform, "card/adBox/lookBtn/text", Tr("查看结果"));
    // The template is translated at run time, so fmt cannot check it while compiling and needs it
    // marked as runtime. The number 20 fills its placeholder.
    SetText(transform, "card/adBox/adHint",
            fmt::format(fmt::runtime(Tr("看一小段视频，当前收益 <color=#DA0304>+{0}%</color>")), 20));
    totalText_ = RequireComponent<engine::Text>(transform, "card/race/totalText");
    totalCaption_ = RequireComponent<engine::Text>(transform, "card/race/totalCaption");
    timeText_ = RequireComponent<engine::Text>(transform, "card/race/timeText");
    timeCaption_ = RequireComponent<engine::Text>(transform, "card/race/timeCaption");
    adCountText_ = RequireComponent<engine::Text>(transform, "card/adBox/adCountText");
    fill_ = RequireNode(transform, "card/race/track/fill");
    fire_ = RequireNode(transform, "card/race/track/fire");
    videoBtn_ = RequireComponent<engine::Button>(transform, "card/adBox/videoBtn");
    lookBtn_ = RequireComponent<engine::Button>(transform, "card/adBox/lookBtn");
    videoBtn_->AddListener([this] { OnVideo(); });
    // The member is named through this because the constructor's parameter has the same name and
    // is not captured.
    lookBtn_->AddListener([this] {
        if (this->hub->state.over) tradeWarEnd->OpenPanel();
    });
    RequireComponent<engine::Button>(transform, "card/closeBtn")->AddListener([this] { ClosePanel(); });
    tradeWarEnd = std::make_unique<TradeWarEnd>(RequireNode(transform, "tradeWarEnd"), hub);
    transform->SetActive(false);
}

// Defined here, where TradeWarEnd is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete it.
TradeWarPKPanel::~TradeWarPKPanel() = default;

// Builds the news rows 90 apart going down, so row 2 stands at -180. They must exist before
// ChangePanel, which fills them.
void TradeWarPKPanel::Start() {
    engine::Node* list = RequireNode(transform, "card/report/list");
    for (int i = 0; i < raceNewsCount; ++i) {
        engine::Node* row = engine::Templates::Instantiate("Prefabs/NX/tradeWarPKItem", list);
        row->rect.anchoredPosition = {0, -90.0f * i};
        newsTexts_[i] = RequireComponent<engine::Text>(row, "newsText");
    }
    Move();
    ChangePanel();
}

// The stripes' tweens from Move loop without end, so they are ended here. A missing mask or stripe
// is passed over.
void TradeWarPKPanel::Destroy() {
    if (engine::Node* mask = transform->Find("card/race/track/stripeMask")) {
        for (engine::Node* stripe : {mask->Find("stripe0"), mask->Find("stripe1")})
            if (stripe) engine::Tweens::Kill(stripe);
    }
}

// Called by the hub once the state holds the new race and before OpenPanel, so the panel is filled
// when it appears.
void TradeWarPKPanel::BeginPK() {
    ChangePanel();
    ShowTip();
}

void TradeWarPKPanel::OpenPanel() {
    SendCommand(Notifier(Command::OpenPanel, transform));
    // The report is hidden at each opening: a finished race that is still unclaimed comes back as
    // the race view, and the look button leads to the report.
    tradeWarEnd->ClosePanel();
    PlayAnim();
    ChangePanel();
}

void TradeWarPKPanel::ClosePanel() {
    tradeWarEnd->ClosePanel();
    SendCommand(Notifier(Command::ClosePanel, transform));
}

void TradeWarPKPanel::ChangePanel() {
    const TradeWarState& s = hub->state;
    const Model& m = *Model::instance;
    const std::string head = LocalData::GetString(ProgressionKeys::playerHead);
    // A saved head without a sprite of that name falls back to the default avatar.
    RequireComponent<engine::Image>(transform, "card/vsBox/playerPic/img")
        ->SetSprite(m.spriteDic.count(head) ? head : "avatar_man");
    const std::string name = LocalData::GetString(ProgressionKeys::playerName);
    SetText(transform, "card/vsBox/playerName", name.empty() ? Tr("我") : name);
    if (auto it = m.billboardDic.find(s.bet.enemy); it != m.billboardDic.end()) {
        RequireComponent<engine::Image>(transform, "card/vsBox/rivalPic/img")->SetSprite(it->second.logo);
        SetText(transform, "card/vsBox/rivalName", m.GetText(it->second.name));
    }
    if (const TradeWar* p = Project(s.bet.project)) {
        // The rival gets the branch the player left: with branch 1 the player shows pic1 and name1
        // and the rival pic2 and name2.
        const bool one = s.bet.branch == 1;
        RequireComponent<engine::Image>(transform, "card/vsBox/playerProject/pic")->SetSprite(one ? p->pic1 : p->pic2);
        SetText(transform, "card/vsBox/playerProject/name", m.GetText(one ? p->name1 : p->name2));
        RequireComponent<engine::Image>(transform, "card/vsBox/rivalProject/pic")->SetSprite(one ? p->pic2 : p->pic1);
        SetText(transform, "card/vsBox/rivalProject/name", m.GetText(one ? p->name2 : p->name1));
        totalCaption_->SetText(fmt::format(fmt::runtime(Tr("{0}盈利率")), m.GetText(one ? p->name1 : p->name2)));
    }
    // Videos count until the claim, also once the time is up.
    lookBtn_->node->SetActive(s.over);
    RefreshTime();
    adCountText_->SetText(fmt::format("{}/{}", s.adCount, raceMaxVideos));
    RushTradeWarItem();
    ChangeTotalRevenueNum();
}

void TradeWarPKPanel::RefreshTime() {
    const TradeWarState& s = hub->state;
    // The clock means something only between the start and the end of the race; outside that both
    // texts are cleared.
    const bool running = s.begun && !s.over;
    timeCaption_->SetText(running ? Tr("剩余时间:") : "");
    timeText_->SetText(running ? ClockText(s.remaining) : "");
}

void TradeWarPKPanel::NewsBroke(int count) {
    RushTradeWarItem();
    ChangeTotalRevenueNum();
    // Several items in one tick, say 3, were caught up rather than fresh, so they refresh the list
    // without a tip.
    if (count == 1) ShowTip();
}

void TradeWarPKPanel::ShowTip() {
    // Slot 0 holds the newest item. While it is still empty there is nothing to scroll.
    const auto slots = NewestFirst(hub->state.Race().news);
    if (slots[0].kind != emptyNewsKind && View::instance) View::instance->ShowHorseRaceLampTip(NewsText(slots[0], false), 0.2f);
}

// The size of the kind picks the template and the sign of the change picks rise or fall. Kind 2
// with a change of -0.05 takes downDesc2 and prints 5.00%, as the wording already tells the
// direction.
std::string TradeWarPKPanel::NewsText(const TradeWarNews& news, bool newest) const {
    const TradeWar* p = Project(hub->state.bet.project);
    if (!p || news.kind == emptyNewsKind) return "";
    // Keeps k - 1 inside the three templates: kind -3 gives 3, and 0 or anything beyond 3 is
    // pulled to the nearest end.
    const int k = std::clamp(std::abs(news.kind), 1, 3);
    const int up[] = {p->upDesc1, p->upDesc2, p->upDesc3};
    const int down[] = {p->downDesc1, p->downDesc2, p->downDesc3};
    const Model& m = *Model::instance;
    const std::string branch = m.GetText(hub->state.bet.branch == 1 ? p->name1 : p->name2);
    auto it = m.lanDic.find(news.change > 0 ? up[k - 1] : down[k - 1]);
    // The template's first placeholder takes the player's branch, the second the percentage. An id
    // without a text leaves the body empty.
    const std::string body =
        it == m.lanDic.end() ? "" : fmt::format(fmt::runtime(it->second), branch, Percent(std::fabs(news.change)));
    return fmt::format("<color=#D45B2D>{0}</color>{1}", newest ? Tr("最新消息:") : "", body);
}

void TradeWarPKPanel::RushTradeWarItem() {
    // The hub can ask for a redraw before Start has built the rows.
    if (newsTexts_[0] == nullptr) return;
    const auto slots = NewestFirst(hub->state.Race().news);
    for (int i = 0; i < raceNewsCount; ++i) {
        // An empty slot hides its whole row, the text's parent, and not just the words.
        engine::Node* row = newsTexts_[i]->node->Parent();
        row->SetActive(slots[i].kind != emptyNewsKind);
        newsTexts_[i]->SetText(NewsText(slots[i], i == 0));
    }
}

void TradeWarPKPanel::ChangeTotalRevenueNum() {
    // Two figures of the race are used: total is written as text, while rate moves the bar and is
    // kept in totalRevenueNum.
    const TradeWarRaceResult race = hub->state.Race();
    const std::string shown = Percent(race.total);
    totalText_->SetText(race.total > 0 ? fmt::format("<color=#D70002>+{0}</color>", shown)
                                       : fmt::format("<color=#01A11D>{0}</color>", shown));
    totalRevenueNum = race.rate;
    // A rate of 0 fills half of the 800, 0.5 gives 600, -1 nothing and 1 the whole bar. The fill
    // stays inside the track only for rates from -1 to 1.
    fill_->rect.sizeDelta = {(totalRevenueNum + 1.0f) * barHalf, 48.0f};
    fire_->rect.anchoredPosition = {totalRevenueNum * fireReach, 15.0f};
    engine::Node* label = totalText_->node;
    // An update can arrive in the middle of the last pulse. Ending it and resetting the scale
    // keeps the label from starting at a size in between.
    engine::Tweens::Kill(label);
    label->rect.localScale = {1, 1};
    engine::Tweens::Scale(label, 1.25f, 0.25f).OnComplete([label] { engine::Tweens::Scale(label, 1.0f, 0.25f); });
}

void TradeWarPKPanel::PlayAnim() {
    engine::Node* player = RequireNode(transform, "card/vsBox/playerPic");
    engine::Node* rival = RequireNode(transform, "card/vsBox/rivalPic");
    engine::Node* vs = RequireNode(transform, "card/vsBox/vsPic");
    // Tweens left from an earlier opening would pull against the new positions, so they end before
    // the nodes are put back to their starts.
    for (engine::Node* n : {player, rival, vs}) engine::Tweens::Kill(n);
    player->rect.anchoredPosition = {-520, 50};
    rival->rect.anchoredPosition = {520, 50};
    vs->rect.anchoredPosition = {200, 265};
    engine::Tweens::AnchorPosX(player, -260, 0.4f);
    // The middle picture waits for the rival to arrive, then flies in and settles: 0.4, 0.4 and
    // 0.15 seconds, 0.95 in all. The lambdas copy the pointer because the local is gone by then.
    engine::Tweens::AnchorPosX(rival, 260, 0.4f).OnComplete([vs] {
        engine::Tweens::AnchorPos(vs, {-25, 0}, 0.4f).OnComplete([vs] { engine::Tweens::AnchorPos(vs, {-6, 25}, 0.15f); });
    });
}

void TradeWarPKPanel::Move() {
    // Two stripes end to end, each sliding one width to the left and starting again.
    engine::Node* mask = RequireNode(transform, "card/race/track/stripeMask");
    for (engine::Node* stripe : {RequireNode(mask, "stripe0"), RequireNode(mask, "stripe1")}) {
        // Each stripe moves relative to its own place. Stripes at 0 and 800 end at -800 and 0,
        // where one covers what the other covered at the start, so the jump back does not show.
        // Linear easing keeps the speed even across it.
        const float from = stripe->rect.anchoredPosition.x;
        engine::Tweens::AnchorPosX(stripe, from - 800.0f, 3.0f).SetEase(engine::Ease::Linear).SetLoops(-1);
    }
}

void TradeWarPKPanel::OnVideo() {
    if (Music::instance != nullptr) Music::instance->PlaySound(SoundType::button);
    // No video is played that could not count.
    if (!hub->state.CanWatchVideo()) {
        if (View::instance) View::instance->ShowWordWarn(Tr("次数已满"), 0.2f);
        return;
    }
    // The reward hangs on the callback, whose answer tells the player whether the video counted.
    video_.Play(AdsController::AdPos::TradeWar, [this] { return AdReward(); });
}

bool TradeWarPKPanel::AdReward() {
    // The check in OnVideo was made before the video ran, so the state decides again here. On a
    // refusal neither the count nor the bar is redrawn.
    if (!hub->state.AddVideo()) {
        if (View::instance) View::instance->ShowWordWarn(Tr("次数已满"), 0.2f);
        return false;
    }
    adCountText_->SetText(fmt::format("{}/{}", hub->state.adCount, raceMaxVideos));
    ChangeTotalRevenueNum();
    return true;
}
