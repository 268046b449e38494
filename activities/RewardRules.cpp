/*
 * Holds the reward rules without touching wallet or screen: it builds amounts, lists the records a
 * draw may use and tracks which red envelopes are still shut. Callers pay whatever is returned.
 */
#include "activities/RewardRules.h"

namespace rewards {

Amount Amount::Money(int count) {
    Amount a;
    a.currency = Currency::money;
    a.count = count;
    return a;
}

Amount Amount::Bricks(int count) {
    Amount a;
    a.currency = Currency::brick;
    a.count = count;
    return a;
}

Amount Amount::Gold(const Big& gold) {
    Amount a;
    a.currency = Currency::gold;
    a.gold = gold;
    return a;
}

bool Amount::Empty() const {
    // Written as "not greater than zero" so that a NaN comparison would also count as empty.
    if (currency == Currency::gold) return !(BigNum::CompareTo(gold, 0.0f) > 0.0f);
    return count <= 0;
}

std::vector<int> DrawableRandomRewards(const std::map<int, RandomReward>& records,
                                       const std::function<int(int)>& companyLevel) {
    std::vector<int> ids;
    // Fewer than three records leave nothing between first and last, and an empty map has no
    // begin() to read. Ids 1, 2, 3 and 4 leave 2 and 3 to be checked.
    if (records.size() < 3) return ids;
    const int first = records.begin()->first;
    const int last = records.rbegin()->first;
    for (const auto& [id, r] : records) {
        if (id == first || id == last) continue;
        if (r.type == 1 && !(r.parm > 0 && companyLevel(r.compId) > 0)) continue;
        if (r.type == 2 && r.parm <= 0) continue;
        if (r.type != 1 && r.type != 2) continue;
        ids.push_back(id);
    }
    return ids;
}

void RedEnvelopes::Prepare(const Big& gift) {
    gift_ = gift;
    free_ = true;
    video_ = true;
    ++serial_;
}

std::optional<Big> RedEnvelopes::OpenFree() {
    if (!free_) return std::nullopt;
    free_ = false;
    return gift_;
}

std::optional<Big> RedEnvelopes::OpenVideo() {
    if (!video_) return std::nullopt;
    video_ = false;
    // The stored gift stays unchanged, so the envelopes can be opened in either order: a gift of 5
    // gives 5 free and 50 by video.
    return BigNum::Multiply(gift_, videoFactor);
}

void RedEnvelopes::Discard() {
    free_ = false;
    video_ = false;
    // The new number lets a caller that kept the old Serial see that its envelopes are gone.
    ++serial_;
}

}  // namespace rewards
