#pragma once

// Saved choices of the settings window.
namespace SettingsKeys {
inline constexpr const char* musicVolume = "musicVolume";    // float 0..1
inline constexpr const char* soundVolume = "soundVolume";    // float 0..1
inline constexpr const char* language = "language";          // "Chinese" or "English"; none: the desktop's
inline constexpr const char* numberStyle = "numberStyle";    // 0 unit marks, 1 scientific
}  // namespace SettingsKeys
