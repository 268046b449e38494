#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "core/BigNum.h"
#include "core/ConfigRecords.h"

// The rules of the one-off reward windows, apart from their screens: what the random reward may
// draw, and offers that pay exactly once.
namespace rewards {

// The currencies a reward pays in; the same numbering as the floating notices (0 gold, 1 money,
// 2 bricks).
enum class Currency { gold = 0, money = 1, brick = 2 };

// One amount of one currency: money and bricks are whole numbers, gold a big number.
struct Amount {
    Currency currency = Currency::gold;
    int count = 0;  // money or bricks
    Big gold{0, 0};

    static Amount Money(int count);
    static Amount Bricks(int count);
    static Amount Gold(const Big& gold);
    // Nothing to pay: a count of 0 or less, or no gold.
    bool Empty() const;
};

// Ids the random reward may draw: every record but the first and the last (those stay in the
// table as plain gold rewards), a level reward only when its company is open (level above 0).
// `companyLevel` answers a company's level (0 for a company that does not exist).
std::vector<int> DrawableRandomRewards(const std::map<int, RandomReward>& records,
                                       const std::function<int(int)>& companyLevel);

// A reward offered once: Take answers it the first time and nothing after, until the next Offer.
template <class T>
class Offer {
public:
    void Set(T value) {
        value_ = std::move(value);
        ++serial_;
    }
    void Clear() { value_.reset(); }
    bool Open() const { return value_.has_value(); }
    const std::optional<T>& Peek() const { return value_; }
    // Which offer this is: a video started for one offer must not pay a later one.
    int Serial() const { return serial_; }
    std::optional<T> Take() {
        std::optional<T> out = std::move(value_);
        value_.reset();
        return out;
    }
    // Takes it only while it is still the offer numbered `serial`.
    std::optional<T> TakeIf(int serial) {
        if (serial != serial_) return std::nullopt;
        return Take();
    }

private:
    std::optional<T> value_;
    int serial_ = 0;
};

// The two envelopes of a newly opened company: one free with its gift, one by video with ten
// times the gift. Each opens once.
class RedEnvelopes {
public:
    static constexpr float videoFactor = 10.0f;

    void Prepare(const Big& gift);
    std::optional<Big> OpenFree();
    std::optional<Big> OpenVideo();
    // The window closed: whatever is still shut is lost, and a video still playing pays nothing.
    void Discard();
    bool canReceive_1() const { return free_; }
    bool canReceive_10() const { return video_; }
    bool BothOpen() const { return !free_ && !video_; }
    const Big& count() const { return gift_; }
    int Serial() const { return serial_; }

private:
    Big gift_{0, 0};
    bool free_ = false;
    bool video_ = false;
    int serial_ = 0;
};

}  // namespace rewards
