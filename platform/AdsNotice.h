#pragma once

#include <functional>
#include <string>

// What the video service has to tell the player: no video is ready, or a video was closed before
// its end. The game shows it as a short notice once its screens are up; before that (and in tests
// without screens) it goes to the debug log.
class AdsNotice {
public:
    using Handler = std::function<void(const std::string& text)>;
    // nullptr: back to the log.
    static void SetHandler(Handler handler);
    static void Show(const std::string& text);
};
