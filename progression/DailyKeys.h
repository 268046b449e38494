#pragma once

// Save keys of the daily tasks and the sign-in.
namespace DailyKeys {
// Slot keys, followed by the slot number 0..11.
inline constexpr const char* taskId = "dailyTaskId_";
inline constexpr const char* taskMolecule = "dailyTaskMolecule_";
inline constexpr const char* taskDenominator = "dailyTaskDenominator_";
inline constexpr const char* taskComplete = "dailyTaskComplete_";
inline constexpr const char* isInitDailyTask = "isInitDailyTask";
// The day the task set belongs to (short day form).
inline constexpr const char* taskDay = "dailyTaskDay";

inline constexpr const char* noonSignIn = "noonSignIn";
inline constexpr const char* nightSignIn = "nightSignIn";
// The day the two sign-in flags belong to.
inline constexpr const char* signInDay = "signInDay";
}  // namespace DailyKeys

class Model;

// The daily tasks' and the sign-in's part of a new save (app/NewSave.cpp).
void WriteDailyTaskFirstRun(const Model& model);
