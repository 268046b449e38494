/*
 * Drives one street building from three saved values: its level, the bricks in the level under way
 * and the moment of its last reward. Bricks enter through Building, which saves the result and
 * redraws picture and bar. Rewards run in a cycle: CheckTime compares the saved moment with the
 * clock and raises a bubble, a tap goes through OnClick to Reward, and Reward saves a new moment
 * that starts the next wait. The bubble node's active flag marks a reward as shown and unpaid.
 */
#include "street/BuildItem.h"

#include <fmt/format.h>

#include "activities/Rewards.h"
#include "core/DateText.h"
#include "core/LocalData.h"
#include "core/Tr.h"
#include "economy/Companies.h"
#include "engine/scene/Node.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/Analytics.h"
#include "progression/DailyTaskEvents.h"
#include "screens/Require.h"
#include "street/StreetEvents.h"
#include "street/StreetKeys.h"
#include "street/StreetPanel.h"

namespace {
constexpr float kRockAngle = 25.0f;
}

// The order of the last steps counts: the bubble is hidden first because CheckTime returns early
// while it is active, and UpdateShow sets currencyPos, which CheckTime may need at once. CheckTime
// also calls into the street panel, so that object must be able to answer while its items are
// built.
BuildItem::BuildItem(engine::Node* transform, const Street& record, StreetPanel& street)
    : transform(transform),
      street(record),
      lvKey_(StreetKeys::BuildLv(record.id)),
      costKey_(StreetKeys::BuildCost(record.id)),
      timeKey_(StreetKeys::BuildTime(record.id)),
      street_(street) {
    build = RequireComponent<engine::Image>(transform, "build");
    currency = RequireComponent<engine::Image>(transform, "currency");
    slider = RequireComponent<engine::Slider>(transform, "slider");
    sliderText = RequireComponent<engine::Text>(transform, "slider/sliderText");
    anim = RequireNode(transform, "anim");
    currency->node->SetActive(false);
    RequireComponent<engine::Button>(transform, "")->AddListener([this] { OnClick(); });
    UpdateShow();
    UpdateSlider();
    CheckTime();
}

// Read from the save at each call and passed through Sanitize rather than used raw; the 0 fills
// the place of the bricks, which are not wanted here.
int BuildItem::Lv() const {
    return street::Sanitize(street, {LocalData::GetInt(lvKey_), 0}).lv;
}

void BuildItem::SetLv(int value) {
    LocalData::SetInt(lvKey_, value);
}

int BuildItem::Cost() const {
    return street::Sanitize(street, {LocalData::GetInt(lvKey_), LocalData::GetInt(costKey_)}).cost;
}

void BuildItem::SetCost(int value) {
    LocalData::SetInt(costKey_, value);
}

void BuildItem::UpdateShow() {
    const int lv = Lv();
    const int levels = street::Levels(street);
    // With no levels the clamp below would get an upper bound of -1, under its lower bound 0.
    // Otherwise level 3 of 5 shows pic[2] and level 0 shows pic[0].
    if (levels == 0) return;
    // The finished level's picture; while the first is under construction, the first picture.
    const int index = std::clamp(lv - 1, 0, levels - 1);
    build->SetSprite("SpriteDynamic/" + street.pic[index]);
    build->SetNativeSize();
    // Measured after SetNativeSize, since it follows the new picture's height: 200 units high puts
    // the bubble at y 190.
    currencyPos = {0.0f, build->node->Size().y - 10.0f};
}

void BuildItem::UpdateSlider() {
    const int lv = Lv();
    const int cost = Cost();
    const int price = street::LevelCost(street, lv);
    // Bricks already laid mean a level is under way: 30 of 120 put the bar at 0.25 and end the
    // text in (30/120). The price test also keeps the division from a zero price.
    if (cost != 0 && price > 0) {
        build->color = engine::Color{1.0f, 1.0f, 1.0f, 120.0f / 255.0f};
        anim->SetActive(true);
        if (!engine::Tweens::IsTweening(anim)) BuildingTween();
        slider->node->SetActive(true);
        slider->SetValue(static_cast<float>(cost) / static_cast<float>(price));
        sliderText->SetText(fmt::format("{0} ({1}/{2})", lv > 0 ? Tr("升级中") : Tr("建造中"), cost, price));
    } else {
        build->color = engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
        ClearAnim();
        anim->SetActive(false);
        slider->node->SetActive(false);
    }
}

// One round takes 1.2 seconds, 0.4 to the far side and 0.8 back to the starting tilt, so the
// endless loop joins without a jump. SetTarget ties it to the node that IsTweening and Kill are
// asked about.
void BuildItem::BuildingTween() {
    engine::Tweens::Kill(anim);
    anim->rect.rotationZ = kRockAngle;
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::Rotate(anim, -kRockAngle, 0.4f).SetEase(engine::Ease::OutCubic))
        .Append(engine::Tweens::Rotate(anim, kRockAngle, 0.8f).SetEase(engine::Ease::Linear))
        .SetLoops(-1)
        .SetTarget(anim);
}

void BuildItem::ClearAnim() {
    engine::Tweens::Kill(anim);
    anim->rect.rotationZ = 0.0f;
}

void BuildItem::Building(int price) {
    const street::BuildStep step = street::AddBricks(street, {LocalData::GetInt(lvKey_), Cost()}, price);
    SetCost(step.after.cost);
    if (step.finished) {
        slider->node->SetActive(false);
        street_.SetPeople(street_.People() + step.people);
        // Saved before UpdateShow and CheckTime, which read the level back through Lv(); CheckTime
        // would return at once on a saved level of 0.
        SetLv(step.after.lv);
        UpdateShow();
        Emit<Events::BuildingFinished>(street.id, step.after.lv);
        street_.NextBuild();
        if (step.after.lv == 1) {
            // The first reward is due at once: the last one counts as the day of a cool-down ago.
            const engine::DateTime first =
                street::FirstRewardMoment(engine::DeviceClock::NowLocal(), street_.CoolDown());
            LocalData::SetString(timeKey_, DateText::FormatMoment(first));
            CheckTime();
        }
    } else {
        SetLv(step.after.lv);
        const int levels = street::Levels(street);
        if (levels > 0 && step.after.lv < levels) {
            // The picture of the level being built.
            build->SetSprite("SpriteDynamic/" + street.pic[step.after.lv]);
            build->SetNativeSize();
            currencyPos = {0.0f, build->node->Size().y - 10.0f};
        }
    }
    UpdateSlider();
    street_.ViewMove(street.id);
}

bool BuildItem::BubbleShown() const {
    return currency->node->ActiveSelf();
}

// With a cool-down of 600, 450 seconds since the last reward make timer -150 and nothing is due;
// 700 seconds make it 100 and the reward is due. While a bubble is up nothing is recomputed, so
// its kind stays as chosen.
void BuildItem::CheckTime() {
    if (Lv() <= 0 || BubbleShown()) return;
    const engine::DateTime now = engine::DeviceClock::NowLocal();
    std::optional<int64_t> t = street::RewardTimer(LocalData::GetString(timeKey_), now, street_.CoolDown());
    if (!t) {
        // Unreadable, or in the future (the clock went back): wait one cool-down from now.
        LocalData::SetString(timeKey_, DateText::FormatMoment(now));
        t = -static_cast<int64_t>(street_.CoolDown());
    }
    timer = *t;
    if (timer < 0) return;
    street_.ShowStreetRed();
    // With the street closed no bubble is raised, so a later call with the street open gets this
    // far again and shows it.
    if (!street_.IsOpen()) return;
    ShowBubble(street::ChooseBubble(street_.Lv(), street.id, street_.CurrentOffers(now)));
}

void BuildItem::ShowBubble(street::Bubble kind) {
    bubble_ = kind;
    engine::Node* n = currency->node;
    currency->SetSprite(street::BubbleSprite(kind));
    currency->SetNativeSize();
    // The float loops endlessly, so the old one is ended before the position is reset and a new
    // one starts.
    engine::Tweens::Kill(n);
    n->rect.anchoredPosition = currencyPos;
    engine::Tweens::AnchorPosY(n, currencyPos.y + 30.0f, 2.0f)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo);
    n->SetActive(true);
}

void BuildItem::OnClick() {
    if (timer >= 0 && Lv() > 0 && BubbleShown()) {
        Reward();
        CheckTime();
        Analytics::Track("BuildReward");
    }
}

void BuildItem::Reward() {
    engine::Node* n = currency->node;
    if (!n->ActiveSelf()) return;  // paid already
    const engine::Vec2 from = n->GetPosition();
    engine::Tweens::Kill(n);
    n->SetActive(false);
    const engine::DateTime now = engine::DeviceClock::NowLocal();
    const std::string later =
        DateText::FormatMoment(engine::DeviceClock::AddSeconds(now, street_.CoolDown()));
    switch (bubble_) {
        case street::Bubble::money: {
            const street::IntRange range = street_.CashRange();
            const rewards::Amount amount = rewards::Amount::Money(engine::Random::Range(range.min, range.max + 1));
            PayReward(amount, from);
            ShowDoubleReward(amount);
            LocalData::SetInt(StreetKeys::getMoneyBuild, street_.RandomID());
            LocalData::SetString(StreetKeys::nextMoneyShow, later);
            break;
        }
        case street::Bubble::brick: {
            const street::IntRange range = street_.BrickRange();
            const rewards::Amount amount = rewards::Amount::Bricks(engine::Random::Range(range.min, range.max + 1));
            PayReward(amount, from);
            ShowDoubleReward(amount);
            LocalData::SetInt(StreetKeys::getBrickBuild, street_.RandomID());
            LocalData::SetString(StreetKeys::nextBrickShow, later);
            break;
        }
        case street::Bubble::gold: {
            const int lv = Lv();
            // Level 2 reads award[1]; a level outside the list or a negative entry gives 0. An
            // award of 60 pays 60 times Income(1).
            const int award = lv >= 1 && lv <= street::Levels(street) ? std::max(street.award[lv - 1], 0) : 0;
            const Big income = Companies::instance != nullptr ? Companies::instance->Income(1) : Big{0, 0};
            PayReward(rewards::Amount::Gold(BigNum::Multiply(income, static_cast<float>(award))), from);
            Emit<Events::TaskRewardCityGold>(1);
            break;
        }
    }
    LocalData::SetString(timeKey_, DateText::FormatMoment(now));
    timer = -static_cast<int64_t>(street_.CoolDown());
}
