#pragma once

#include <string>

// What the economy saves: the wallet, the companies and the boosts of the main screen (the fly
// box, the hourly earnings and the daily cash keep theirs in DailyKeys.h).
namespace EconomyKeys {
// The wallet.
constexpr const char* gold = "gold";
constexpr const char* totalGold = "totalGold";  // all gold ever earned
constexpr const char* money = "money";
constexpr const char* brick = "brick";
// The companies, by company id.
inline std::string ProfitItemLv(int id) { return "profitItemLv_" + std::to_string(id); }
inline std::string ProfitItemUpLvCost(int id) { return "profitItemUpLvCost_" + std::to_string(id); }
inline std::string ProfitItemExtraProduct(int id) { return "profitItemExtraProduct_" + std::to_string(id); }
inline std::string ProfitItemExtraProductAccel(int id) {
    return "profitItemExtraProductAccel_" + std::to_string(id);
}
inline std::string InvestProduct(int id) { return "investProduct_" + std::to_string(id); }
inline std::string InvestDiscount(int id) { return "investDiscount_" + std::to_string(id); }
constexpr const char* unlockProfit = "unlockProfit";  // companies bought so far
// Boosts and extras of the main screen.
constexpr const char* doubleIncomeTime = "doubleIncomeTime";
constexpr const char* finalAimIndex = "FinalAimIndex";
}  // namespace EconomyKeys

class Model;

void WriteEconomyFirstRun(const Model& model);
