#pragma once

// What the screen framework saves: the player's sound settings.
namespace ScreensKeys {
constexpr const char* bgm = "bgm";
constexpr const char* sound = "sound";
constexpr const char* vibrate = "vibrate";
}  // namespace ScreensKeys

class Model;

void WriteScreensFirstRun(const Model& model);
