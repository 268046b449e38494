/*
 * Keeps the rich list on screen in step with the player's worth and handles the buying of rivals.
 * RichList works out the order; Ranking carries it over to the rows, then updates dots, positions
 * and the player's own line. LoopRanking repeats this every minute, but Ranking does nothing while
 * the list is open, so rows do not change places in front of the player. A purchase runs from
 * OnBuyClick through the delayed BuySuccess to CloseSuccess. msgPanel has to be set before Start
 * if a pending award is to show there.
 */
#include "progression/BillboardPanel.h"

#include <cmath>

#include "core/LocalData.h"
#include "core/Model.h"
#include "core/Tr.h"
#include "economy/Wallet.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/time/Routines.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "platform/Analytics.h"
#include "progression/BillboardMsgPanel.h"
#include "progression/BuySuccessPanel.h"
#include "progression/PlayerName.h"
#include "progression/ProgressionKeys.h"
#include "progression/RankItem.h"
#include "progression/RenownEvents.h"
#include "screens/Music.h"
#include "screens/Require.h"
#include "screens/View.h"

namespace {
constexpr float kRefreshSeconds = 60.0f;
constexpr float kReportDelay = 3.5f;

Big PlayerWorth() {
    return Wallet::instance != nullptr ? Wallet::instance->TotalGold() : Big{0, 0};
}
Big PlayerGold() {
    return Wallet::instance != nullptr ? Wallet::instance->Gold() : Big{0, 0};
}
}  // namespace

void ShowBillboardPanel() {
    if (View::instance != nullptr && View::instance->billboardPanel != nullptr)
        View::instance->billboardPanel->OpenPanel();
}

BillboardPanel::BillboardPanel(engine::Node* root) : transform(root), list_(Model::instance->billboardDic) {
    content = RequireNode(transform, "card/scrollView/viewport/content");
    rankText = RequireComponent<engine::Text>(transform, "card/me/rankText");
    nameText = RequireComponent<engine::Text>(transform, "card/me/nameText");
    goldText = RequireComponent<engine::Text>(transform, "card/me/goldText");
    head = RequireComponent<engine::Image>(transform, "card/me/head");
    RequireComponent<engine::Button>(transform, "card/closeBtn")->AddListener([this] {
        if (Music::instance != nullptr) Music::instance->PlaySound(SoundType::button);
        ClosePanel();
    });

    // One row per rival in table order, then the player's; the first refresh sorts them.
    for (const auto& [id, rival] : Model::instance->billboardDic) {
        engine::Node* row = engine::Templates::Instantiate("Prefabs/rankItem", content);
        rows_.push_back(std::make_unique<RankItem>(row, &rival, this));
    }
    engine::Node* me = engine::Templates::Instantiate("Prefabs/rankItem", content);
    // The rival rows point into Model's table, so its records must stay where they are. The
    // player's row is made without a record, so IsPlayer must be asked before billboard is read.
    rows_.push_back(std::make_unique<RankItem>(me, nullptr, this));
    for (const auto& row : rows_) rankItemArr.push_back(row.get());

    subscriptions_.Listen<Events::UpdatePlayerName>(this, &BillboardPanel::UpdatePlayerNameHandler);
    subscriptions_.Listen<Events::UpdatePlayerHead>(this, &BillboardPanel::UpdatePlayerHeadHandler);
    transform->SetActive(false);
}

BillboardPanel::~BillboardPanel() {
    // Both routines capture this, so neither may fire once the panel is gone, even if Destroy was
    // not called.
    loop_.Stop();
    buyRoutine_.Stop();
}

void BillboardPanel::Start() {
    const std::vector<float> bounds = Model::instance->GetGlobal("rankGold").AsFloatList();
    // The bounds are taken only as two finite numbers; with fewer, or with a NaN or infinity,
    // shrinkLow and shrinkHigh keep their earlier values.
    if (bounds.size() >= 2 && std::isfinite(bounds[0]) && std::isfinite(bounds[1])) {
        shrinkLow = bounds[0];
        shrinkHigh = bounds[1];
    }
    LoopRanking();
    UpdatePlayerNameHandler(PlayerName::Stored());
    UpdatePlayerHeadHandler(LocalData::GetString(ProgressionKeys::playerHead));
    ShowPendingAward();
}

void BillboardPanel::Destroy() {
    loop_.Stop();
    buyRoutine_.Stop();
    subscriptions_.Clear();
}

RankItem* BillboardPanel::RowOf(int id) const {
    for (const auto& row : rows_)
        if ((row->IsPlayer() && id == RichList::playerId) || (!row->IsPlayer() && row->billboard->id == id))
            return row.get();
    return nullptr;
}

void BillboardPanel::OpenPanel() {
    CheckRedAll(false);  // the list is what the dot points to
    SendCommand(Notifier(Command::OpenPanel, transform));
}

void BillboardPanel::ClosePanel() {
    SendCommand(Notifier(Command::ClosePanel, transform));
    for (const auto& row : rows_)
        if (row->Unfolded()) row->Fold();
    // Folding changes row heights, so the positions are computed anew.
    Layout();
}

// Each run arms the next, so the loop goes on even when Ranking returned early. The old handle is
// stopped first, which leaves one timer when this is called directly.
void BillboardPanel::LoopRanking() {
    Ranking();
    loop_.Stop();
    loop_ = engine::Routines::After(kRefreshSeconds, [this] { LoopRanking(); }, transform);
}

void BillboardPanel::Ranking() {
    if (transform->ActiveInHierarchy()) return;
    const RichList::Refreshed refreshed = list_.Refresh(PlayerWorth(), shrinkLow, shrinkHigh);
    // Rows follow the list's order, on screen too.
    rankItemArr.clear();
    // RowOf finds the row for each place of the list, and the sibling index follows the place.
    // rankItemArr has to be rebuilt before CheckRedAll and Layout, which both walk it.
    const auto& order = list_.Rows();
    for (size_t p = 0; p < order.size(); ++p) {
        RankItem* row = RowOf(order[p].id);
        if (row == nullptr) continue;
        rankItemArr.push_back(row);
        row->transform->SetSiblingIndex(static_cast<int>(p));
        row->UpdateShow(static_cast<int>(p), order[p].worth);
    }
    CheckRedAll();
    Layout();
    UpdatePlayerInfo();
    Emit<Events::UpdatePlayerRank>();
    if (refreshed.passedRival >= 0) ShowPendingAward();
}

void BillboardPanel::CheckRedAll(bool mayShowMainDot) {
    const Big gold = PlayerGold();
    // The main screen's dot tells of a rival that has just come within reach: once the player has
    // looked (the button hides it), rivals still within reach do not bring it back.
    bool becamePurchasable = false;
    for (RankItem* row : rankItemArr) {
        if (row->IsPlayer()) continue;
        // Read before CheckRed changes it: only a dot going from off to on counts, so a rival
        // already red in the last round does not light the main dot.
        const bool was = row->red->ActiveSelf();
        if (row->CheckRed(list_.Purchasable(row->billboard->id, gold)) && !was) becamePurchasable = true;
    }
    if (becamePurchasable && mayShowMainDot && mainDot != nullptr && !mainDot->ActiveSelf() &&
        !transform->ActiveInHierarchy())
        mainDot->SetActive(true);
}

// Asks the list for its pending claim instead of taking a rival as argument, so it serves both
// Start after a restart and Ranking after a pass.
void BillboardPanel::ShowPendingAward() {
    const int rival = list_.PendingAward();
    if (rival < 0 || msgPanel == nullptr) return;
    msgPanel->OpenPanel(list_.StoredBestPlace(), *list_.Rival(rival));
}

// Stacks the rows downward by their own heights. Two rows of 100 land at -10 and -110, y ends at
// 210 and the content becomes 230 high.
void BillboardPanel::Layout() {
    float y = 10.0f;
    for (RankItem* row : rankItemArr) {
        row->transform->rect.anchoredPosition = {0.0f, -y};
        y += row->Height();
    }
    content->rect.sizeDelta.y = y + 20.0f;
}

// Scrolls so that the row stands 150 below the top, or 230 for the last one: a middle row at -610
// gives 460, the last at -610 gives 380. The first row needs no scrolling, and a target below 0
// becomes 0. ClampContent runs once the tween is over, since the target is not checked against the
// content's end.
void BillboardPanel::MoveView(const RankItem& row) {
    if (!rankItemArr.empty() && rankItemArr.front() == &row) return;
    const bool last = !rankItemArr.empty() && rankItemArr.back() == &row;
    const float target = std::fabs(row.transform->rect.anchoredPosition.y) - (last ? 230.0f : 150.0f);
    engine::Tweens::AnchorPosY(content, std::max(0.0f, target), 0.3f).SetEase(engine::Ease::Linear).OnComplete([this] {
        if (auto* view = RequireNode(transform, "card/scrollView")->GetComponent<engine::ScrollView>())
            view->ClampContent();
    });
}

void BillboardPanel::OnBuyClick(RankItem& row) {
    if (row.IsPlayer() || Wallet::instance == nullptr) return;
    const Billboard& rival = *row.billboard;
    // Checked again here: the gold may have fallen since the cover was last set.
    if (!list_.Purchasable(rival.id, Wallet::instance->Gold())) {
        row.CheckRed(false);
        View::instance->ShowWordWarn(Tr("金币不足！"));
        return;
    }
    // SpendGold can still refuse, so nothing is marked as bought before it succeeds.
    if (!Wallet::instance->SpendGold(rival.price)) return;
    RichList::MarkBought(rival.id);
    if (Music::instance != nullptr) Music::instance->PlaySound(SoundType::gold);
    if (playContract) playContract(transform);
    const std::string name = Model::instance->GetText(rival.name);
    const std::string build = rival.build;
    buyRoutine_.Stop();
    // The report waits 3.5 seconds after the contract hook. A further purchase within that time
    // replaces the waiting report. The texts are captured by value, so they are still there when
    // it fires.
    buyRoutine_ = engine::Routines::After(kReportDelay, [this, name, build] { BuySuccess(name, build); }, transform);
    Emit<Events::BuyCompany>(rival.id);
    Ranking();  // nothing while the list is open
    row.MarkBought();
    if (mainDot != nullptr) mainDot->SetActive(false);
    Analytics::Track("BuyRankItem", {{"id", rival.id}});
}

void BillboardPanel::BuySuccess(const std::string& companyName, const std::string& build) {
    // A report still open is closed and its node destroyed before the new one takes its place, so
    // two never stand together.
    if (successPanel) {
        SendCommand(Notifier(Command::ClosePanel, successPanel->transform));
        successPanel->transform->Destroy();
    }
    successPanel = std::make_unique<BuySuccessPanel>(engine::Templates::Instantiate("Prefabs/buySuccessPanel", transform),
                                                     this);
    successPanel->OpenPanel(companyName, build);
}

void BillboardPanel::CloseSuccess() {
    if (closeContract) closeContract();
    // The report itself goes at the end of this frame (it is the one closing).
    engine::Routines::EndOfFrame(
        [this] {
            if (successPanel) successPanel->transform->Destroy();
            successPanel.reset();
        },
        transform);
}

void BillboardPanel::UpdatePlayerInfo() {
    RankItem* me = RowOf(RichList::playerId);
    const int place = list_.PlayerPlace();
    rankText->SetText(std::to_string(place));
    goldText->SetText(BigNum::Show(PlayerWorth()));
    if (me != nullptr) me->goldText->SetText(BigNum::Show(PlayerWorth()));
}

void BillboardPanel::UpdatePlayerNameHandler(const std::string& name) {
    const std::string clean = PlayerName::Clean(name);
    nameText->SetText(clean);
    if (RankItem* me = RowOf(RichList::playerId)) me->nameText->SetText(clean);
}

void BillboardPanel::UpdatePlayerHeadHandler(const std::string& sprite) {
    // Anything but avatar_woman, an empty string included, falls back to avatar_man.
    const std::string avatar = sprite == "avatar_woman" ? sprite : "avatar_man";
    head->SetSprite(avatar);
    if (RankItem* me = RowOf(RichList::playerId)) {
        me->logo->SetSprite(avatar);
        me->logo->node->rect.localScale = {0.55f, 0.55f};
        me->logo->node->rect.sizeDelta = {200.0f, 200.0f};
    }
}
