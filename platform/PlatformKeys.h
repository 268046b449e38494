#pragma once

// What the platform layer saves.
namespace PlatformKeys {
constexpr const char* ads = "ads";  // rewarded videos watched to the end
}  // namespace PlatformKeys

class Model;

void WritePlatformFirstRun(const Model& model);
