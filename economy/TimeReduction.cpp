/*
 * Decides whether a balance covers the price of a speed-up and picks the sprite name for a
 * currency; it keeps no state and changes only the Balances passed in.
 */
#include "economy/TimeReduction.h"

#include "core/Tr.h"

std::string TimeReduction::Pay(Currency currency, const Big& goldPrice, int price, Balances& balances) {
    if (price < 0) price = 0;
    switch (currency) {
        case Currency::brick:
            // The test is strict, so a balance equal to the price pays: 5 bricks at price 5 leave
            // 0.
            if (balances.bricks < price) return Tr("金条不足！");
            balances.bricks -= price;
            return {};
        case Currency::money:
            if (balances.money < price) return Tr("钞票不足！");
            balances.money -= price;
            return {};
        case Currency::gold:
        default: {
            // The sign is read from the first element; a negative price costs nothing, as with the
            // other currencies.
            const Big cost = goldPrice[0] < 0 ? Big{0, 0} : goldPrice;
            if (BigNum::CompareTo(balances.gold, cost) < 0) return Tr("金币不足！");
            balances.gold = BigNum::Subtract(balances.gold, cost);
            return {};
        }
    }
}

const char* TimeReduction::Icon(Currency currency) {
    switch (currency) {
        case Currency::money:
            return "money";
        case Currency::brick:
            return "brick";
        default:
            return "gold";
    }
}
