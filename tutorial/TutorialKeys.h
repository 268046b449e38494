#pragma once

// What the tutorial saves.
namespace TutorialKeys {
constexpr const char* guide = "guide";                  // the tutorial step reached
constexpr const char* cutscenesIndex = "cutscenesIndex";  // intro comic pages seen
constexpr const char* newBieReward = "NewBieReward";
}  // namespace TutorialKeys

class Model;

void WriteTutorialFirstRun(const Model& model);
