#pragma once

#include <string>

namespace engine {

struct DemoOptions {
    // Draw offscreen instead of opening a window.
    bool headless = false;
    // Frames to run; 0 runs until the window is closed (one frame when headless).
    int frames = 0;
    // When set, a PNG of the last frame is written there.
    std::string screenshot;
    std::string templateName = "Prefabs/Demo/widgetDemo";
};

// Opens the window and shows every widget of the UI kit from one template, live: the button
// counts clicks, the toggle switches the dimming mask, the slider drives the bars and the clock,
// the list scrolls. Returns the process exit status (0, or 1 when it cannot run).
int RunDemoWindow(const DemoOptions& options);

}  // namespace engine
