/*
 * Works out level prices, affordable level counts, income and discounts purely from the arguments,
 * with no state kept between calls. A Big is read here as a pair: a mantissa in element 0 and a
 * power of 1000 in element 1, so [2, 1] is 2000. LevelSum supplies the multiplier for UpLvPrice,
 * and MaxLerpLv solves the same sum backwards for the level count. Its result is meant to be
 * passed to LerpLv as the Max step.
 */
#include "economy/ProfitMath.h"

#include <fmt/format.h>

#include <cmath>

double ProfitMath::LevelSum(float r, int n) {
    const double rd = r;
    const float step = r - 1.0f;
    // Closed form of the geometric sum, so r must differ from 1. For r = 2 and n = 3 it gives (8 -
    // 1) * 2 / 1 = 14, which is 2 + 4 + 8.
    return (std::pow(rd, n) - 1.0) * rd / static_cast<double>(step);
}

Big ProfitMath::UpLvPrice(int curLv, const Big& unlock, const Big& levelCost, float r, int n) {
    if (curLv == 0) return unlock;
    return BigNum::Multiply(levelCost, BigNum::DoubleToArr(LevelSum(r, n)));
}

Big ProfitMath::NextLevelCost(const Big& levelCost, const Big& unlock, float r, int n) {
    const Big cost = BigNum::Multiply(levelCost, BigNum::DoubleToArr(std::pow(static_cast<double>(r), n)));
    if (cost[0] == 0.0f) return unlock;
    return cost;
}

int ProfitMath::MaxLerpLv(bool isOpen, const Big& gold, const Big& levelCost, float r) {
    if (!isOpen || levelCost[0] == 0.0f) return 0;
    const Big g = BigNum::Divide(gold, levelCost);
    // Solves LevelSum for r^n: with r = 2 and gold worth 15 level costs, 15 * 0.5 + 1 = 8.5, and
    // log 8.5 / log 2 is about 3.09, so 3 levels.
    const Big x = BigNum::Add(BigNum::Multiply(g, (r - 1.0f) / r), 1.0f);
    const double v = static_cast<double>(x[0]) * std::pow(1000.0, static_cast<double>(x[1]));
    if (std::isinf(v)) return maxLerpLimit;
    const double levels = std::trunc(std::log(v) / std::log(static_cast<double>(r)));
    // The negated comparison also sends NaN to the limit, before the cast to int could see it.
    if (!(levels < maxLerpLimit)) return maxLerpLimit;
    return levels < 0 ? 0 : static_cast<int>(levels);
}

int ProfitMath::LerpLv(int mode, int tenStep, int targetLv, int curLv, int maxLerpLv) {
    int lerp = 1;
    switch (mode) {
        case 1:
            lerp = tenStep;
            break;
        case 2:
            lerp = targetLv != 0 ? targetLv - curLv : 1;
            break;
        case 3:
            lerp = maxLerpLv < 2 ? 1 : maxLerpLv;
            break;
        default:
            lerp = 1;
    }
    return lerp < 1 ? 1 : lerp;
}

Big ProfitMath::CurProduct(const Big& outputUp, int curLv, const Big& extraProduct, const Big& tempProduct,
                           const Big& investProduct) {
    const Big perLevel = BigNum::Multiply(outputUp, Big{static_cast<float>(curLv), 0.0f});
    const Big factors = BigNum::Multiply(BigNum::Multiply(extraProduct, tempProduct), investProduct);
    return BigNum::Multiply(perLevel, factors);
}

float ProfitMath::CurProductTime(int initialSpeed, float extraProduceAccel) {
    return static_cast<float>(initialSpeed) / extraProduceAccel;
}

Big ProfitMath::IncomePerSec(const Big& curProduct, float curProductTime) {
    return BigNum::Divide(curProduct, curProductTime);
}

Big ProfitMath::Income(const std::vector<Big>& incomePerSec, int second) {
    Big total{0.0f, 0.0f};
    for (const Big& income : incomePerSec) total = BigNum::Add(total, income);
    return BigNum::Multiply(total, Big{static_cast<float>(second), 0.0f});
}

ProfitMath::Sale ProfitMath::OnSale(const Big& levelCost, float discount) {
    if (levelCost[0] == 0.0f) return {levelCost, Big{0.0f, 0.0f}};
    Big cost = BigNum::Multiply(levelCost, discount);
    // A mantissa below 1 is a price below 1 only at exponent 0. A price of 1 at discount 0.5 goes
    // back up to 1, and taken is then 0.
    if (cost[0] < 1.0f && cost[1] == 0.0f) cost[0] = 1.0f;
    return {cost, BigNum::Subtract(levelCost, cost)};
}

int ProfitMath::BarFill(const Big& tempProduct) {
    if (tempProduct[0] == 1.0f && tempProduct[1] == 0.0f) return 0;
    if (tempProduct[1] == 0.0f && tempProduct[0] > 1.0f && tempProduct[0] < 10.0f) return 1;
    return 2;
}

std::string ProfitMath::CycleClock(float timer) {
    const int hours = static_cast<int>(timer / 3600.0f);
    // For 3725 seconds this takes 62.08 modulo 60, giving "01:02:05"; hours do not wrap at 24.
    const int minutes = static_cast<int>(std::fmod(timer / 60.0f, 60.0f));
    const int seconds = static_cast<int>(std::fmod(timer, 60.0f));
    return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
}
