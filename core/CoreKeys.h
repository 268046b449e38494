#pragma once

// What the core saves. Every save key of a subsystem is declared once, in its <Name>Keys.h,
// and read and written only through these names: the stored strings never change.
namespace CoreKeys {
// Stored under its bare name, without the project prefix; present once the first-run state of
// every subsystem has been written.
constexpr const char* firstGame = "firstGame";
constexpr const char* offlineTime = "offlineTime";  // the moment the app last went to the background
constexpr const char* nowDay = "nowDay";            // day of the month the game last started on
}  // namespace CoreKeys

class Model;

// The core's part of a new save.
void WriteCoreFirstRun(const Model& model);
