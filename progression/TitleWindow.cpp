/*
 * Shows a newly earned title and offers a gold bonus for watching a video. ChangeView draws the
 * amount into count and shows it, the video button starts playback, and AdReward pays that same
 * amount and closes the window. Closing the window by its button gives up the offer. The level
 * must already be stored when ChangeView is called.
 */
#include "progression/TitleWindow.h"

#include <fmt/format.h>

#include "core/Command.h"
#include "core/Model.h"
#include "core/Tr.h"
#include "economy/Wallet.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/AdsController.h"
#include "progression/PlayerName.h"
#include "progression/TitleItem.h"
#include "progression/TitleLadder.h"
#include "screens/CurrencyAnim.h"
#include "screens/Music.h"
#include "screens/RainWarn.h"
#include "screens/Require.h"
#include "screens/View.h"

// Only the ladder's address is kept, so the ladder must outlive the window.
TitleWindow::TitleWindow(engine::Node* root, const TitleLadder& titles) : transform(root), ladder(&titles) {
    name = RequireComponent<engine::Text>(transform, "card/name");
    number = RequireComponent<engine::Text>(transform, "card/number");
    center = RequireComponent<engine::Text>(transform, "card/center");
    reward = RequireComponent<engine::Text>(transform, "card/rewardBox/reward");
    RequireComponent<engine::Button>(transform, "card/closeBtn")->AddListener([this] {
        if (Music::instance != nullptr) Music::instance->PlaySound(SoundType::button);
        ClosePanel();  // the bonus is forfeited
    });
    RequireComponent<engine::Button>(transform, "card/videoBtn")->AddListener([this] {
        if (Music::instance != nullptr) Music::instance->PlaySound(SoundType::button);
        // A false result from Play means there is nothing to show, and the player gets a notice
        // instead. The reward runs later through the callback.
        if (!video_.Play(AdsController::AdPos::Title, [this] { return AdReward(); }) && View::instance != nullptr)
            View::instance->ShowWordWarn(Tr("暂无视频，请稍后再试"));
    });
    transform->SetActive(false);
}

void TitleWindow::ChangeView() {
    // These bounds stand when the setting is unreadable or has fewer than two numbers, so the
    // window can still open with an offer of 10 to 30 percent.
    int low = 10, high = 30;
    try {
        const std::vector<int> bounds = Model::instance->GetGlobal("titleReward").AsIntList();
        if (bounds.size() >= 2) {
            low = bounds[0];
            high = bounds[1];
        }
    } catch (const std::exception&) {
    }
    const int level = ladder->StoredLevel();
    // Drawn once and kept, so the amount on screen is the amount paid. Calling ChangeView again
    // draws a new one.
    count = ladder->Bonus(level, low, high);
    const Title* title = ladder->Find(level);
    name->SetText(fmt::format(fmt::runtime(Tr("帅气的{0}")), PlayerName::Stored()));
    // A level without a record leaves the threshold and the title blank, and Bonus gives zero for
    // it.
    number->SetText(title != nullptr ? BigNum::Show(title->income) : "");
    center->SetText(fmt::format(fmt::runtime(Tr("获得<color=red> {0} </color> 称号")),
                                title != nullptr ? TitleItem::TitleText(*title) : ""));
    reward->SetText(BigNum::Show(count));
}

void TitleWindow::OpenPanel() {
    SendCommand(Notifier(Command::OpenPanel, transform));
}

void TitleWindow::ClosePanel() {
    SendCommand(Notifier(Command::ClosePanel, transform));
}

bool TitleWindow::AdReward() {
    // A reward that arrives after the window was closed is refused and pays nothing, in line with
    // the forfeited bonus.
    if (Wallet::instance == nullptr || !transform->ActiveSelf()) return false;
    // The copy keeps the amount for the message below, since count is cleared first.
    const Big paid = count;
    Wallet::instance->AddGold(paid);
    // Cleared so that a second call cannot pay the same bonus again.
    count = {0, 0};
    ClosePanel();
    if (View* view = View::instance) {
        if (view->goldAnim != nullptr) view->goldAnim->PlayRain();
        if (view->rainWarn != nullptr)
            view->rainWarn->ShowWarn(RewardWarn::Currency::gold, BigNum::Show(paid), RewardWarn::Currency::gold, "");
    }
    return true;
}
