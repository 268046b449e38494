#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/BigNum.h"
#include "core/ConfigRecords.h"

// The investments as plain rules: which ones are on show, what the one-key button buys, and the
// upgrade discount with its exact give-back at a party.
class InvestRules {
public:
    static constexpr int slots = 10;

    // The table without the records that could harm a company: a type other than 1-3, a
    // non-positive or non-finite strength, a discount of 100 % or more, or a price that is not a
    // positive number. Dropped records are named in `dropped`.
    static std::vector<Invest> Checked(const std::vector<Invest>& table, std::vector<std::string>* dropped = nullptr);

    // Indexes into `table` of the investments on show: the first `slots` not bought, in order.
    static std::vector<int> Shown(const std::vector<Invest>& table, const std::function<bool(int id)>& bought);

    // How many of the shown prices, from the first on, the gold pays for together; it stops at
    // the first it cannot pay (a total equal to the gold is paid).
    static int OneKeyCount(const std::vector<Big>& prices, const Big& gold);

    // True when `compId` names every company (no company has that id).
    static bool AllCompanies(int compId, int companyCount) { return compId < 0 || compId >= companyCount; }

    // An upgrade discount on a company. `rate` is the product of the factors the discounts have
    // taken off its price so far (1 with none), so a party can give back exactly what they took.
    struct Sale {
        Big levelCost;  // the new price of the last level bought
        Big taken;      // what this discount took off
        float rate;     // the new product
    };
    // A company not bought yet keeps its price; the discount waits in `rate` and applies to the
    // first level's cost when the company opens (FirstCost).
    static Sale OnSale(const Big& levelCost, float discount, float rate);
    // The cost of the first level bought: the unlock price with the discounts already owned.
    static Big FirstCost(const Big& unlock, float rate);
    // The price of the last level bought with every discount given back: levelCost / rate. A save
    // from before the product was kept (rate outside (0, 1]) adds the recorded amounts back.
    static Big GiveBack(const Big& levelCost, float rate, const Big& discountTaken);
    static bool ValidRate(float rate) { return rate > 0.0f && rate <= 1.0f; }
    // The saved product of company `id` (0 when the save has none: an old save).
    static float SavedRate(int id);
    static void SaveRate(int id, float rate);

    // The slot's line: "面包房收益x2", "全体公司升级费用减少10%", "知名度增加10%".
    static std::string Line(const Invest& invest, const std::string& companyName);
};
