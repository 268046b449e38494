/*
 * Opens the game's SDL window and turns what SDL reports into one WindowEvents record per frame.
 * PumpEvents clears that record, lets HandleEvent fill it event by event, then derives pause and
 * resume by comparing the suspended state before and after. Pointer positions go from window
 * coordinates to drawable pixels and through Viewport::Fit to reference units. A null window_
 * stands for both headless and failed to open. Typed text goes straight to InputField, not through
 * the record.
 */
#include "engine/render/Window.h"

#include "engine/ui/InputField.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace engine {

Viewport Viewport::Fit(int surfaceW, int surfaceH) {
    Viewport v;
    // At least one pixel keeps scale above zero, since ToReference divides by it. A 1920x1080
    // surface gets scale 0.5625, the smaller of the two ratios, which makes the picture 607.5 wide
    // and x = 656.
    v.surfaceW = std::max(1, surfaceW);
    v.surfaceH = std::max(1, surfaceH);
    v.scale = std::min(v.surfaceW / kReferenceWidth, v.surfaceH / kReferenceHeight);
    // Whole pixels for the picture's corner keep sprite edges crisp.
    v.x = std::floor((v.surfaceW - kReferenceWidth * v.scale) * 0.5f);
    v.y = std::floor((v.surfaceH - kReferenceHeight * v.scale) * 0.5f);
    return v;
}

// wheelPosition is not reset, so it may be left over from an earlier pump. Clearing the vectors
// keeps the capacity reserved in the constructor.
void WindowEvents::Clear() {
    quitRequested = false;
    pause = false;
    resume = false;
    pointer.clear();
    wheel = 0.0f;
    keys.clear();
    resized = false;
}

void Window::InitialSize(int usableW, int usableH, float heightFraction, int& w, int& h) {
    h = static_cast<int>(std::lround(usableH * heightFraction));
    w = static_cast<int>(std::lround(h * kReferenceWidth / kReferenceHeight));
    // For a 1280x800 area at 0.85 the height is 680 and the width 382.5, rounded to 383. An area
    // too narrow for that fixes the width first and derives the height from it.
    if (w > usableW) {
        w = usableW;
        h = static_cast<int>(std::lround(w * kReferenceHeight / kReferenceWidth));
    }
    w = std::max(w, 90);
    h = std::max(h, 160);
}

Window::Window(const Options& options) : headless_(options.headless) {
    events_.pointer.reserve(64);
    events_.keys.reserve(16);
    if (headless_) return;
    // Mouse and touch are one pointer: a finger arrives as the left button (SDL's touch-to-mouse
    // events), and a mouse is never turned into touches.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Video that was already running is not this object's to shut down; ownsVideo_ tells the
    // destructor which case it was.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            Log::Error(std::string("window: cannot start the video system: ") + SDL_GetError());
            return;
        }
        ownsVideo_ = true;
    }
    SDL_Rect usable{0, 0, 1280, 800};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
    int w = 0, h = 0;
    InitialSize(usable.w, usable.h, options.heightFraction, w, h);
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    const WindowPlacement& last = options.placement;
    if (last.Usable()) {
        // Only a place whose title bar still lies on a display: a monitor unplugged since the
        // last run must not leave the window out of sight.
        const SDL_Point corner{last.x + std::min(last.w, 100) / 2, last.y + 10};
        bool onDisplay = false;
        for (int d = 0; d < SDL_GetNumVideoDisplays(); ++d) {
            SDL_Rect bounds;
            if (SDL_GetDisplayBounds(d, &bounds) == 0 && SDL_PointInRect(&corner, &bounds)) onDisplay = true;
        }
        if (onDisplay) {
            x = last.x;
            y = last.y;
            w = last.w;
            h = last.h;
        }
    }
    window_ = SDL_CreateWindow(options.title.c_str(), x, y, w, h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        Log::Error(std::string("window: cannot open the window: ") + SDL_GetError());
        return;
    }
    SDL_SetWindowMinimumSize(window_, 180, 320);
    windowed_ = Placement();
    if (last.fullscreen) SetFullscreen(true);
}

bool Window::Fullscreen() const {
    // The desktop flag is made of several bits, one of them shared with exclusive full screen, so
    // the whole mask is compared rather than tested for non-zero.
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void Window::SetFullscreen(bool on) {
    if (!window_ || on == Fullscreen()) return;
    // Must come before the switch: once full screen, Placement() answers from windowed_ instead of
    // asking SDL.
    if (on) windowed_ = Placement();
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Error(std::string("window: cannot change full screen: ") + SDL_GetError());
    events_.resized = true;
}

WindowPlacement Window::Placement() const {
    if (!window_) return {};
    if (Fullscreen()) {
        WindowPlacement p = windowed_;
        p.fullscreen = true;
        return p;
    }
    WindowPlacement p;
    SDL_GetWindowPosition(window_, &p.x, &p.y);
    SDL_GetWindowSize(window_, &p.w, &p.h);
    return p;
}

Window::~Window() {
    if (window_) SDL_DestroyWindow(window_);
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::DrawableSize(int& w, int& h) const {
    // Without a window the surface is the reference screen itself, so CurrentViewport() gives
    // scale 1 and no offset.
    w = static_cast<int>(kReferenceWidth);
    h = static_cast<int>(kReferenceHeight);
    if (!window_) return;
    SDL_GetWindowSizeInPixels(window_, &w, &h);
}

Viewport Window::CurrentViewport() const {
    int w = 0, h = 0;
    DrawableSize(w, h);
    return Viewport::Fit(w, h);
}

Vec2 Window::WindowToReference(float wx, float wy) const {
    float px = wx, py = wy;
    if (window_) {
        int ww = 0, wh = 0, dw = 0, dh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        DrawableSize(dw, dh);
        if (ww > 0 && wh > 0) {
            // On a HiDPI screen a window 400 wide may have 800 drawable pixels; wx = 100 then
            // becomes px = 200. A point in the letterbox is not clamped and lands outside the
            // reference screen.
            px = wx * dw / ww;
            py = wy * dh / wh;
        }
    }
    return CurrentViewport().ToReference({px, py});
}

void Window::SetSuspended(bool value) {
    suspended_ = value;
}

const WindowEvents& Window::PumpEvents() {
    events_.Clear();
    if (!window_) return events_;
    wasSuspendedAtPumpStart_ = suspended_;
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
    // Report only the state the pump ends in, so a quick blur and refocus is no pause.
    if (suspended_ != wasSuspendedAtPumpStart_) {
        events_.pause = suspended_;
        events_.resume = !suspended_;
    }
    return events_;
}

void Window::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            events_.quitRequested = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            SetSuspended(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            SetSuspended(false);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.windowID != SDL_GetWindowID(window_)) break;
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    events_.quitRequested = true;
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    minimized_ = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    minimized_ = false;
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    events_.resized = true;
                    break;
                default:
                    break;
            }
            // A desktop window behind another one keeps playing; only a minimised one is away.
            SetSuspended(minimized_);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT) break;
            events_.pointer.push_back(
                {e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Down : PointerEvent::Up,
                 WindowToReference(static_cast<float>(e.button.x), static_cast<float>(e.button.y))});
            break;
        case SDL_MOUSEMOTION:
            // Moves are reported whether or not a button is held, so a reader has to follow Down
            // and Up to recognise a drag.
            events_.pointer.push_back(
                {PointerEvent::Move,
                 WindowToReference(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))});
            break;
        case SDL_MOUSEWHEEL: {
            float notches = e.wheel.preciseY;
            // Undoing the flip keeps positive as wheel up. Notches can be fractions and add up
            // over the pump, so four events of 0.25 count as 1.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            events_.wheel += notches;
            int mx = 0, my = 0;
            SDL_GetMouseState(&mx, &my);
            events_.wheelPosition = WindowToReference(static_cast<float>(mx), static_cast<float>(my));
            break;
        }
        case SDL_KEYDOWN:
            events_.keys.push_back(static_cast<int>(e.key.keysym.sym));
            // Editing keys of the focused text field.
            if (e.key.keysym.sym == SDLK_BACKSPACE) InputField::Backspace();
            // The key is already in keys by now, so Enter both ends typing and reaches the frame
            // loop.
            if ((e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) && InputField::Focused())
                InputField::Focused()->Blur();
            break;
        case SDL_TEXTINPUT:
            InputField::TypeText(e.text.text);
            break;
        default:
            break;
    }
}

}  // namespace engine
