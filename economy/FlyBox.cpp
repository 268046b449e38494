/*
 * Runs an endless round of wait, flight and outcome for one bonus box. The end of loading starts
 * the first wait; Show then fixes the payment and sends the box along a shuffled path, and a plain
 * tap, a rewarded video or an untouched flight leads back to Play. The counters decide the length
 * of the wait and whether the box asks for a video, so they are updated before Play reads them.
 */
#include "economy/FlyBox.h"

#include <algorithm>
#include <utility>

#include "core/LocalData.h"
#include "core/Model.h"
#include "core/Command.h"
#include "core/FormatText.h"
#include "economy/Companies.h"
#include "economy/Wallet.h"
#include "screens/Music.h"
#include "engine/scene/Node.h"
#include "engine/time/Random.h"
#include "engine/time/Routines.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/AdsController.h"
#include "platform/Analytics.h"
#include "screens/CurrencyAnim.h"
#include "screens/Require.h"
#include "screens/View.h"

namespace {

constexpr int kVideoMinutes = 5;

// A missing or unreadable step counts as 0, so a saved guide value of 0 or more then no longer
// holds the box back.
bool TutorialBeforeRewards() {
    auto it = Model::instance->globalDic.find("guideAwardStep");
    int step = 0;
    try {
        if (it != Model::instance->globalDic.end()) step = it->second.AsInt();
    } catch (const std::exception&) {
        step = 0;
    }
    return LocalData::GetInt("guide") < step;
}

}  // namespace

FlyBox::FlyBox(engine::Node* transform) : transform(transform) {
    text = RequireComponent<engine::Text>(transform, "textBg/text");
    ad = RequireNode(transform, "ad");
    initPos = transform->rect.anchoredPosition;
    path = {{-400, 250}, {380, -380}, {-380, 380}, {350, 600}, {-800, 0}};
    RequireComponent<engine::Button>(transform, "")->AddListener([this] { OnClick(); });
    counters.Load();
    subscriptions_.Listen<Events::LoadingFinish>(this, &FlyBox::LoadingFinishHandler);
}

FlyBox::~FlyBox() {
    // The pending wait calls back into this object, so it must not outlive it.
    wait_.Stop();
}

void FlyBox::Destroy() {
    wait_.Stop();
    engine::Tweens::Kill(transform);
    subscriptions_.Clear();
}

void FlyBox::LoadingFinishHandler() {
    // Once: later loadings do not start a second round.
    if (subscriptions_.Count() == 0) return;
    // Clearing waits for the end of the frame, so the subscription is not removed while its own
    // handler is still running.
    engine::Routines::EndOfFrame([this] { subscriptions_.Clear(); }, transform);
    Play();
}

void FlyBox::Reset() {
    // The tween goes first, otherwise it would keep moving the box away from the rest position set
    // next.
    engine::Tweens::Kill(transform);
    transform->rect.anchoredPosition = initPos;
    flying = false;
}

void FlyBox::Play() {
    Reset();
    // Stopping the old wait leaves one pending Show at most, however often Play is called.
    wait_.Stop();
    wait_ = engine::Routines::After(static_cast<float>(counters.FlyBoxTime()), [this] { Show(); }, transform);
}

void FlyBox::Show() {
    // While the tutorial is too early the box stays at rest for another full wait, then the check
    // is made again.
    if (TutorialBeforeRewards()) {
        Play();
        return;
    }
    // What the box pays is fixed now, when it comes out.
    income = Companies::instance->Income(60);
    text->SetText(BigNum::Show(counters.AdFlyBox() ? BigNum::Multiply(income, static_cast<float>(kVideoMinutes))
                                                   : income));
    ad->SetActive(counters.AdFlyBox());
    std::vector<engine::Vec2> points = path;
    // Shuffles the early waypoints of a copy, so routes differ between flights and path keeps its
    // order.
    for (int i = 0; i < 4; ++i) std::swap(points[i], points[engine::Random::Range(i, 4)]);
    // The waypoints are places on the screen, measured from its centre.
    const engine::Vec2 origin = transform->Parent() != nullptr ? transform->Parent()->GetPosition() : engine::Vec2{};
    for (engine::Vec2& p : points) p = {origin.x + p.x, origin.y + p.y};
    flying = true;
    // Reaching the end means no tap has ended the flight. A video box that was tapped but not
    // rewarded keeps flying and also ends here. Missed comes before Play, which then waits the 120
    // seconds it has just set.
    engine::Tweens::Path(transform, points, kFlight).SetEase(engine::Ease::Linear).OnComplete([this] {
        flying = false;
        counters.Missed();
        Play();
    });
}

void FlyBox::OnClick() {
    if (!flying) return;
    if (Music::instance != nullptr) Music::instance->PlaySound(SoundType::button);
    // Follows the mark the player sees, set by Show, rather than asking the counters again.
    if (ad->ActiveSelf()) {
        counters.VideoTapped();
        // The amount is copied into the callback, so a later Show that changes income cannot alter
        // what this video pays. An income of 200 pays 1000.
        const Big paid = BigNum::Multiply(income, static_cast<float>(kVideoMinutes));
        video_.Play(AdsController::AdPos::FlyBox, [this, paid] {
            counters.VideoRewarded();
            Wallet::instance->AddGold(paid);
            Play();
            if (View* view = View::instance; view != nullptr && view->goldAnim != nullptr) {
                // Five bursts around the middle of the screen, one every 0.2 s.
                const engine::Vec2 mid = transform->Parent() != nullptr ? transform->Parent()->GetPosition()
                                                                        : engine::Vec2{};
                const engine::Vec2 step[] = {{0, 0}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
                view->goldAnim->PlayCurrencyAnim(mid);
                for (int i = 1; i < 5; ++i) {
                    const engine::Vec2 at{mid.x + 120.0f * step[i].x, mid.y + 120.0f * step[i].y};
                    // The last burst runs 0.8 s later, so the view is looked up again when each
                    // one fires.
                    engine::Routines::After(0.2f * static_cast<float>(i), [at] {
                        if (View::instance != nullptr && View::instance->goldAnim != nullptr)
                            View::instance->goldAnim->PlayCurrencyAnim(at);
                    });
                }
            }
            return true;
        });
        return;
    }
    counters.PlainTapped();
    // The burst starts at the box's present place, so it must come before Play, which puts the box
    // back at rest.
    if (View* view = View::instance; view != nullptr && view->goldAnim != nullptr)
        view->goldAnim->PlayCurrencyAnim(transform->GetPosition());
    Wallet::instance->AddGold(income);
    Play();
    Analytics::Track("NormalFlyBox");
}
