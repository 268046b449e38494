#pragma once

#include <string>
#include <vector>

#include "engine/scene/Types.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

// Where the 1080x1920 reference screen lands inside a drawing surface: a uniform scale and the
// top-left corner of the picture, in the surface's pixels. The rest is letterbox.
struct Viewport {
    float scale = 1.0f;
    float x = 0.0f;
    float y = 0.0f;
    int surfaceW = static_cast<int>(kReferenceWidth);
    int surfaceH = static_cast<int>(kReferenceHeight);

    // The largest 9:16 picture that fits a surface, centred.
    static Viewport Fit(int surfaceW, int surfaceH);
    // Reference units (y up, origin bottom left) to surface pixels (y down) and back.
    Vec2 ToPixels(Vec2 ref) const { return {x + ref.x * scale, y + (kReferenceHeight - ref.y) * scale}; }
    Vec2 ToReference(Vec2 px) const { return {(px.x - x) / scale, kReferenceHeight - (px.y - y) / scale}; }
    float Width() const { return kReferenceWidth * scale; }
    float Height() const { return kReferenceHeight * scale; }
};

// One pointer event in reference units.
struct PointerEvent {
    enum Kind { Down, Move, Up };
    Kind kind = Move;
    Vec2 position;
};

// What happened since the last pump; the frame loop reads it, the next pump clears it.
struct WindowEvents {
    bool quitRequested = false;
    // The app went to the background (minimised, or sent away by the system) / came back; a
    // window that only lost the focus keeps playing. At most one of the two
    // is set per pump: the state it ends in, and only when it changed.
    bool pause = false;
    bool resume = false;
    std::vector<PointerEvent> pointer;  // in arrival order
    float wheel = 0.0f;                 // notches, positive = wheel up
    Vec2 wheelPosition;                 // pointer position when the wheel turned
    std::vector<int> keys;              // SDL keycodes pressed (repeats included)
    bool resized = false;

    void Clear();
};

// Where the window stands on the desktop, kept between runs (beside the save). Sizes and
// positions are in window coordinates; `fullscreen` is the desktop-sized full screen.
struct WindowPlacement {
    int x = 0, y = 0, w = 0, h = 0;
    bool fullscreen = false;
    bool Usable() const { return w >= 180 && h >= 320 && w <= 16384 && h <= 16384; }
};

// The game's window: portrait, resizable, sharp on HiDPI screens. Headless, it opens nothing and
// reports no events, so the same frame loop runs without a display.
class Window {
public:
    struct Options {
        bool headless = false;
        std::string title = "Tycoon Row";
        // Fraction of the usable desktop height the window first takes.
        float heightFraction = 0.85f;
        // The place of the last run; used when it is usable and still lies on a display.
        WindowPlacement placement{};
    };

    explicit Window(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // False when headless or when the window could not be opened (the reason is logged).
    bool IsOpen() const { return window_ != nullptr; }
    bool Headless() const { return headless_; }
    SDL_Window* Handle() const { return window_; }

    // Drains SDL's queue into Events(). Call once per frame before the game's step.
    const WindowEvents& PumpEvents();
    const WindowEvents& Events() const { return events_; }
    // Full screen on the desktop's own size (F11), and back to the window it was.
    void SetFullscreen(bool on);
    void ToggleFullscreen() { SetFullscreen(!Fullscreen()); }
    bool Fullscreen() const;
    // The window's place now: the windowed size and position (also while full screen).
    WindowPlacement Placement() const;
    // Whether the app is in the background right now.
    bool Suspended() const { return suspended_; }

    // Size in drawable pixels (HiDPI aware), and where the reference screen sits in it.
    void DrawableSize(int& w, int& h) const;
    Viewport CurrentViewport() const;
    // Window coordinates (as mouse events report them) to reference units.
    Vec2 WindowToReference(float wx, float wy) const;

    // The initial window size for a usable desktop area: ~85 % of its height at 9:16, never wider
    // than the area. Exposed for tests.
    static void InitialSize(int usableW, int usableH, float heightFraction, int& w, int& h);

private:
    void HandleEvent(const SDL_Event& e);
    void SetSuspended(bool value);

    SDL_Window* window_ = nullptr;
    bool headless_ = false;
    bool ownsVideo_ = false;
    bool minimized_ = false;
    bool suspended_ = false;
    bool wasSuspendedAtPumpStart_ = false;
    WindowPlacement windowed_;  // the last windowed place, kept while full screen
    WindowEvents events_;
};

}  // namespace engine
