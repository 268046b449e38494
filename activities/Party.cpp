/*
 * Keeps the party's progress in the save: the getters read the stored values at each call, so
 * there are no copies to keep in step. MakePreview works out the honor and income rate from
 * lifetime gold, and Hold later applies the preview it is handed instead of computing a new one.
 * Hold also stamps the moment from which CoolingLeft counts, and sends its events last, after the
 * new state is written.
 */
#include "activities/Party.h"

#include <limits>

#include "activities/ActivitiesKeys.h"
#include "activities/PartyEvents.h"
#include "core/DateText.h"
#include "core/LocalData.h"
#include "core/Model.h"
#include "core/SavedValues.h"
#include "economy/Companies.h"
#include "economy/Wallet.h"
#include "engine/time/DeviceClock.h"

Party* Party::instance = nullptr;

Party::Party(const Model& model) : config_(PartyConfig::FromGlobals(model.globalDic)) {
    instance = this;
}

// A newer Party may have taken over instance; its pointer is then left alone.
Party::~Party() {
    if (instance == this) instance = nullptr;
}

Big Party::Honor() const {
    return SavedValues::ReadSavedBig(ActivitiesKeys::honor, Big{0, 0});
}

void Party::SetHonor(const Big& value) {
    LocalData::SetFloatArray(ActivitiesKeys::honor, value);
}

int Party::PartyCount() const {
    return SavedValues::ReadSavedInt(ActivitiesKeys::partyCount, 0, 0, std::numeric_limits<int>::max());
}

// Until a party has saved a threshold, the configured first one applies.
Big Party::PartyGold() const {
    return SavedValues::ReadSavedBig(ActivitiesKeys::partyGold, config_.firstGold);
}

Big Party::PartyTotalRate() const {
    return SavedValues::ReadSavedBig(ActivitiesKeys::partyTotalRate, Big{1, 0});
}

// Without a wallet the threshold counts as not reached.
bool Party::Reached() const {
    return Wallet::instance && BigNum::CompareTo(Wallet::instance->TotalGold(), PartyGold()) >= 0;
}

Party::Preview Party::MakePreview() const {
    const Big total = Wallet::instance ? Wallet::instance->TotalGold() : Big{0, 0};
    const int count = PartyCount();
    Preview p;
    p.getHonor = PartyRules::GetHonor(total, count);
    p.incomeRate = PartyRules::IncomeRate(p.getHonor, Honor(), count);
    return p;
}

Big Party::Hold(int type, const Preview& preview) {
    // The preview was taken before this increase, so its numbers still belong to the party being
    // held.
    LocalData::SetInt(ActivitiesKeys::partyCount, SavedValues::SaturatingAdd(PartyCount(), 1));
    const Big f = PartyRules::Factor(preview.incomeRate, type, config_.luxuryFactor);
    if (Companies* c = Companies::instance)
        for (int id = 0; id < c->Count(); ++id) c->SetExtraProduct(id, BigNum::Multiply(c->ExtraProduct(id), f));
    LocalData::SetFloatArray(ActivitiesKeys::partyTotalRate, BigNum::Add(PartyTotalRate(), f));
    SetHonor(BigNum::Add(Honor(), preview.getHonor));
    // Read before the events go out, since their listeners reset gold.
    const Big total = Wallet::instance ? Wallet::instance->TotalGold() : Big{0, 0};
    LocalData::SetFloatArray(ActivitiesKeys::partyGold, PartyRules::NextPartyGold(total, config_.goldRatio));
    LocalData::SetString(ActivitiesKeys::partyTime, DateText::FormatMoment(engine::DeviceClock::NowLocal()));
    Emit<Events::PartySuccess>();
    Emit<Events::TaskPartySuccess>(1);
    return f;
}

int Party::CoolingLeft() {
    if (PartyCount() <= 0) return 0;
    const engine::DateTime now = engine::DeviceClock::NowLocal();
    const auto at = DateText::ParseMoment(LocalData::GetString(ActivitiesKeys::partyTime));
    // An unreadable moment becomes -1 and so takes the same branch as one in the future.
    const int64_t elapsed = at ? engine::DeviceClock::SecondsBetween(*at, now) : -1;
    // A moment in the future (the clock was moved back) or one that cannot be read counts from
    // now: the party is locked for one cool-down at most, not until the clock catches up.
    if (elapsed < 0) LocalData::SetString(ActivitiesKeys::partyTime, DateText::FormatMoment(now));
    return PartyRules::CoolingLeft(elapsed, config_.coolDown);
}

void Party::RemoveCooling() {
    // Counted from now, not from the saved moment: a moment in the future (the clock moved back)
    // would otherwise still lock the party after the skip.
    const engine::DateTime before = engine::DeviceClock::AddSeconds(engine::DeviceClock::NowLocal(), -config_.coolDown);
    // With a cool-down of 600, the saved moment lies 600 seconds back, so CoolingLeft finds the
    // whole wait elapsed.
    LocalData::SetString(ActivitiesKeys::partyTime, DateText::FormatMoment(before));
}

// Compares day texts, not elapsed time: a skip used late in the evening is available again after
// midnight.
bool Party::AdSkipFree() const {
    return LocalData::GetString(ActivitiesKeys::partyAdAccelTime) != DateText::TodayText();
}

void Party::MarkAdSkip() {
    LocalData::SetString(ActivitiesKeys::partyAdAccelTime, DateText::TodayText());
}
