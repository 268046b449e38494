#pragma once

#include <string>

// What the street and the investments save.
namespace StreetKeys {
constexpr const char* streetLv = "streetLv";
constexpr const char* streetPeople = "streetPeople";
constexpr const char* selectedBuildID = "selectedBuildID";
// A building of the street, by its id.
inline std::string BuildLv(int id) { return "build_" + std::to_string(id) + "_lv"; }
inline std::string BuildCost(int id) { return "build_" + std::to_string(id) + "_cost"; }
inline std::string BuildTime(int id) { return "build_" + std::to_string(id) + "_time"; }
constexpr const char* getMoneyBuild = "getMoney_build";
constexpr const char* getBrickBuild = "getBrick_build";
constexpr const char* nextMoneyShow = "nextMoneyShow";
constexpr const char* nextBrickShow = "nextBrickShow";
inline std::string InvestBought(int id) { return "invest_" + std::to_string(id); }
// The product of the upgrade discounts a company took since the last party (1 with none), so a
// party gives back exactly what they took; by company id.
inline std::string InvestDiscountRate(int id) { return "investDiscountRate_" + std::to_string(id); }
// The secretary's notices shown, 1..3.
inline std::string FuncUnlock(int n) { return "funcUnlock_" + std::to_string(n); }
}  // namespace StreetKeys

class Model;

void WriteStreetFirstRun(const Model& model);
