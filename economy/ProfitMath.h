#pragma once

#include <string>
#include <vector>

#include "core/BigNum.h"

// The price and income rules of the companies as plain functions, so they can be checked
// without a screen. Every amount is a big number; the price ratio r of one level over the one
// before it is the company's `levelUp`.
class ProfitMath {
public:
    // Most levels one Max tap may buy (also what an overflowing gold amount buys).
    static constexpr int maxLerpLimit = 5000;

    // Price of the next n levels. A company not bought yet (curLv 0) costs its unlock price,
    // whatever n is. Otherwise levelCost x (r + r^2 + ... + r^n) with levelCost the price of the
    // last level bought.
    static Big UpLvPrice(int curLv, const Big& unlock, const Big& levelCost, float r, int n);
    // The relative sum r + r^2 + ... + r^n in double precision (r - 1 in single precision, as
    // the prices have always been worked out).
    static double LevelSum(float r, int n);

    // Price of the last level after buying n more: levelCost x r^n, or the unlock price for the
    // first purchase (when levelCost is still zero).
    static Big NextLevelCost(const Big& levelCost, const Big& unlock, float r, int n);

    // How many levels the gold pays for, at most maxLerpLimit; 0 for a company not bought.
    static int MaxLerpLv(bool isOpen, const Big& gold, const Big& levelCost, float r);

    // Levels one tap buys in each upgrade mode (modes as UpLvType: 0 One, 1 Ten, 2 Next, 3 Max).
    // Never fewer than one: a target already reached must not make the Next step zero or less.
    static int LerpLv(int mode, int tenStep, int targetLv, int curLv, int maxLerpLv);

    // Output per cycle: (outputUp x level) x ((extra x temp) x invest), in this grouping.
    static Big CurProduct(const Big& outputUp, int curLv, const Big& extraProduct, const Big& tempProduct,
                          const Big& investProduct);
    // Cycle length in seconds.
    static float CurProductTime(int initialSpeed, float extraProduceAccel);
    static Big IncomePerSec(const Big& curProduct, float curProductTime);
    // Sum of incomes per second over a number of seconds ([0, 0] for an empty list).
    static Big Income(const std::vector<Big>& incomePerSec, int second);

    // An investment discount applied to the price of the last level bought.
    struct Sale {
        Big levelCost;  // the new price of the last level
        Big taken;      // what the discount took off it
    };
    // New price = levelCost x discount, never below 1. A company not bought yet has no price to
    // discount (its unlock price is fixed) and is left as it is.
    static Sale OnSale(const Big& levelCost, float discount);

    // The output bar's fill for a temporary factor: 0 normal ([1, 0]), 1 boosted (1 < m < 10 at
    // exponent 0), 2 strongly boosted (anything else).
    static int BarFill(const Big& tempProduct);

    // Time left in a cycle as shown: "HH:MM:SS" of whole hours, minutes and seconds.
    static std::string CycleClock(float timer);
};
