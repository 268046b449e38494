/*
 * Holds the arithmetic behind the investments. A big number is a pair, a value and a power of
 * 1000. Every discount on a company shrinks its price in OnSale and is folded into one rate per
 * company; FirstCost applies that rate when a company opens later, and GiveBack divides it out
 * again. A rate outside (0, 1] means the product is not known, and the callers then work with
 * recorded amounts.
 */
#include "street/InvestRules.h"

#include <fmt/format.h>

#include <cmath>

#include "core/LocalData.h"
#include "core/SavedValues.h"
#include "core/Tr.h"
#include "street/StreetKeys.h"
#include "economy/ProfitMath.h"

std::vector<Invest> InvestRules::Checked(const std::vector<Invest>& table, std::vector<std::string>* dropped) {
    std::vector<Invest> kept;
    for (const Invest& r : table) {
        // Type 2 turns its strength into the price factor 1 - parm, so 0.1 gives 0.9; a strength
        // of 1 would give a price of 0, which reads as a company not bought yet.
        const bool parmOk = std::isfinite(r.parm) && r.parm > 0 && (r.type != 2 || r.parm < 1);
        const bool priceOk = std::isfinite(r.amount[0]) && std::isfinite(r.amount[1]) && r.amount[0] > 0 &&
                             r.amount[1] >= 0;
        if (r.type < 1 || r.type > 3 || !parmOk || !priceOk) {
            if (dropped) dropped->push_back(fmt::format("investment {} left out", r.id));
            continue;
        }
        kept.push_back(r);
    }
    return kept;
}

std::vector<int> InvestRules::Shown(const std::vector<Invest>& table, const std::function<bool(int id)>& bought) {
    std::vector<int> shown;
    for (size_t i = 0; i < table.size() && shown.size() < slots; ++i)
        if (!bought(table[i].id)) shown.push_back(static_cast<int>(i));
    return shown;
}

int InvestRules::OneKeyCount(const std::vector<Big>& prices, const Big& gold) {
    Big total{0, 0};
    int count = 0;
    // Prices 5, 8 and 3 with 10 gold give 1: 5 fits, 13 does not, and the 3 behind it is not
    // tried.
    for (const Big& price : prices) {
        const Big next = BigNum::Add(total, price);
        if (BigNum::CompareTo(next, gold) > 0) break;
        total = next;
        ++count;
    }
    return count;
}

InvestRules::Sale InvestRules::OnSale(const Big& levelCost, float discount, float rate) {
    if (!ValidRate(rate)) rate = 1.0f;
    // A zero price cannot be the divisor below, so the factor goes into the rate unmeasured: 0.9
    // and a further 0.9 give 0.81.
    if (levelCost[0] == 0.0f) return {levelCost, Big{0, 0}, rate * discount};
    const ProfitMath::Sale sale = ProfitMath::OnSale(levelCost, discount);
    // What the price really became (the floor of 1 can take less than the discount).
    const Big ratio = BigNum::Divide(sale.levelCost, levelCost);
    // Turns the pair into a plain factor: {900, -1} is 900 / 1000 = 0.9. A price that stayed at 1
    // gives 1 and leaves the rate alone.
    const float taken = ratio[0] * static_cast<float>(std::pow(1000.0, ratio[1]));
    return {sale.levelCost, sale.taken, rate * taken};
}

Big InvestRules::FirstCost(const Big& unlock, float rate) {
    if (!ValidRate(rate) || rate == 1.0f) return unlock;
    Big cost = BigNum::Multiply(unlock, rate);
    // Keeps a small unlock price from falling below 1 through the discounts.
    if (cost[0] < 1.0f && cost[1] == 0.0f) cost[0] = 1.0f;
    return cost;
}

Big InvestRules::GiveBack(const Big& levelCost, float rate, const Big& discountTaken) {
    if (levelCost[0] == 0.0f) return levelCost;
    // A price of 180 at rate 0.9 goes back to 200.
    if (ValidRate(rate)) return rate == 1.0f ? levelCost : BigNum::Divide(levelCost, rate);
    return BigNum::Add(levelCost, discountTaken);
}

std::string InvestRules::Line(const Invest& invest, const std::string& companyName) {
    // Whole formats per kind, so each language can order its words.
    switch (invest.type) {
        case 1:
            return fmt::format(fmt::runtime(Tr("{0}收益x{1}")), companyName, invest.parm);
        case 2:
            // Rounding hides float noise, so 0.1 prints as 10.
            return fmt::format(fmt::runtime(Tr("{0}升级费用减少{1}%")), companyName, std::round(invest.parm * 100.0f));
        default:
            return fmt::format(fmt::runtime(Tr("知名度增加{0}%")), std::round(invest.parm * 100.0f));
    }
}

float InvestRules::SavedRate(int id) {
    // The fallback 0 fails ValidRate, which is how callers recognise a save without the product.
    return SavedValues::ReadSavedFloat(StreetKeys::InvestDiscountRate(id), 0.0f, 0.0f, 1.0f);
}

void InvestRules::SaveRate(int id, float rate) {
    LocalData::SetFloat(StreetKeys::InvestDiscountRate(id), rate);
}
