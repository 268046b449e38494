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
}  // namespace StreetKeys

class Model;

void WriteStreetFirstRun(const Model& model);
