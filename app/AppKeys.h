#pragma once

// What the shell saves.
namespace AppKeys {
constexpr const char* userAgreeProtocol = "UserAgreeProtocol";  // the loading screen's tick box
}  // namespace AppKeys

class Model;

void WriteAppFirstRun(const Model& model);
