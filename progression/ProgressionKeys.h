#pragma once

#include <string>

// What the player's progress saves: targets, titles, the rich list and the profile (daily tasks
// and sign-in keep theirs in DailyKeys.h).
namespace ProgressionKeys {
// Target `index` of company `ladder`'s ladder completed.
inline std::string TargetDone(int ladder, int index) {
    return "target_" + std::to_string(ladder) + "_" + std::to_string(index);
}
constexpr const char* finishTargets = "finishTargets";
constexpr const char* titleLevel = "titleLevel";
inline std::string Rank(int id) { return "rank_" + std::to_string(id); }              // a rival's assets
inline std::string BuyCompany(int id) { return "buyCompany_" + std::to_string(id); }  // a rival bought
constexpr const char* playerRank = "playerRank";
constexpr const char* playerBestRank = "playerBestRank";
constexpr const char* playerName = "playerName";
constexpr const char* playerHead = "playerHead";
constexpr const char* gender = "gender";
}  // namespace ProgressionKeys

class Model;

void WriteProgressionFirstRun(const Model& model);
