#pragma once

#include <string>

#include "engine/render/Window.h"

// The window's size, place and full screen, kept in window.json beside the save. A file that is
// missing, unreadable or out of range gives the default place (centred, sized to the desktop).
namespace WindowState {
inline constexpr const char* fileName = "window.json";
engine::WindowPlacement Read(const std::string& saveDir);
void Write(const std::string& saveDir, const engine::WindowPlacement& placement);
}  // namespace WindowState
