#pragma once

#include <functional>
#include <string>

#include "core/BigNum.h"

// Paying to end a wait early: the caller names the currency and the price; the rule says
// whether the balance pays it and what is left.
class TimeReduction {
public:
    enum class Currency { gold = 0, money = 1, brick = 2 };

    struct Balances {
        Big gold{0, 0};
        int money = 0;
        int bricks = 0;
    };

    // The refusal notice when the balance is short ("金币不足！", "钞票不足！", "金条不足！"), or
    // empty when it pays; on success `balances` holds what is left. A negative price is free.
    static std::string Pay(Currency currency, const Big& goldPrice, int price, Balances& balances);

    // Sprite of the currency: "gold", "money", "brick".
    static const char* Icon(Currency currency);
};

// Opens the speed-up window (economy/ReduceTimePanel): `price` is the gold price for gold,
// `count` the money or bricks; `callBack` runs once, after the price is paid.
void ShowReduceTimePanel(TimeReduction::Currency currency, const Big& price, int count,
                         std::function<void()> callBack);
