#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Window.h"
#include "engine/scene/Node.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
struct SDL_Vertex;

namespace engine {

class Image;
class Text;
class ScreenMask;
class SpriteCache;
class TextCache;

// Draws a node tree: a node, then its children in sibling order, only what is active. One code
// path for two targets: a window (accelerated when the system has it, drawn at the window's
// pixel size and letterboxed) and an offscreen software surface that needs no video device.
class Renderer {
public:
    struct Options {
        std::string fontPattern = ":lang=zh-cn";  // fontconfig pattern of the UI face
    };

    // Nothing when the window is not open or no renderer can be made for it (logged).
    static std::unique_ptr<Renderer> ForWindow(Window& window, const Options& options);
    static std::unique_ptr<Renderer> ForWindow(Window& window) { return ForWindow(window, Options{}); }
    // A software surface of that size (the reference 1080x1920 by default).
    static std::unique_ptr<Renderer> Offscreen(int width, int height, const Options& options);
    static std::unique_ptr<Renderer> Offscreen() {
        return Offscreen(static_cast<int>(kReferenceWidth), static_cast<int>(kReferenceHeight), Options{});
    }
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears the frame and draws the tree (nothing but the background for a null root).
    void Draw(const Node* root);
    // Shows the frame in the window, holding to 60 frames a second when there is no vsync.
    // Offscreen, it does nothing.
    void Present();
    // Writes the picture of the current frame (the reference screen, without letterbox) as PNG.
    // In a window, call it between Draw and Present.
    bool Screenshot(const std::string& path, std::string* why = nullptr);

    bool IsOffscreen() const { return target_ != nullptr; }
    bool VSync() const { return vsync_; }
    SDL_Renderer* Sdl() const { return renderer_; }
    // The offscreen surface (ARGB8888); null for a window.
    SDL_Surface* Target() const { return target_; }
    const Viewport& CurrentViewport() const { return viewport_; }
    bool FontAvailable() const;
    int SpritesRasterised() const;
    int TextsRasterised() const;
    unsigned long long FrameNumber() const { return frame_; }

    Color clearColor{0.0f, 0.0f, 0.0f, 1.0f};
    Color letterboxColor{30 / 255.0f, 42 / 255.0f, 68 / 255.0f, 1.0f};  // navy #1E2A44

private:
    struct State {
        float alpha = 1.0f;
        int clipX = 0, clipY = 0, clipW = 0, clipH = 0;
        float offsetY = 0.0f;  // pixels the subtree is pushed down (a held button's face)
    };
    // A node's rectangle placed on the target: centre and size in pixels, rotation, mirroring.
    struct Quad {
        float cx = 0, cy = 0, w = 0, h = 0;
        double angle = 0;  // degrees clockwise on screen
        bool flipV = false;
        bool axisAligned = true;
    };

    Renderer(SDL_Renderer* renderer, SDL_Surface* target, SDL_Window* window, const Options& options);

    void DrawNode(const Node& node, State state);
    void DrawImage(const Image& image, const Affine& t, const Rect& local, const State& s);
    void DrawSliced(const Image& image, const Affine& t, const Rect& local, const State& s, Color c);
    void DrawText(const Text& text, const Affine& t, const Rect& local, const State& s);
    void DrawMask(const ScreenMask& mask, const Image* image, const Affine& t, const State& s);
    void DrawRadial(SDL_Texture* texture, const Affine& t, const Rect& local, const State& s, Color c,
                    int origin, float amount);
    void FillQuad(const Affine& t, const Rect& local, const State& s, Color c);

    Quad MakeQuad(const Affine& t, const Rect& local, const State& s) const;
    Vec2 ToPixel(const Affine& t, Vec2 local, const State& s) const;
    // Pixel bounds of a local rectangle; false when it misses the clip.
    bool Visible(const Affine& t, const Rect& local, const State& s, float margin = 0.0f) const;
    // Pixel bounds of a local rectangle drawn under t (its four corners, axis-aligned).
    void PixelBounds(const Affine& t, const Rect& local, const State& s, float& minX, float& minY, float& maxX,
                     float& maxY) const;
    void SetClip(const State& s);
    void PushVertex(Vec2 pixel, Color c, float u, float v);

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* target_ = nullptr;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<SpriteCache> sprites_;
    std::unique_ptr<TextCache> texts_;
    Viewport viewport_;
    unsigned long long frame_ = 0;
    bool vsync_ = false;
    unsigned long long lastPresent_ = 0;
    int appliedClip_[4] = {-1, -1, -1, -1};
    std::vector<SDL_Vertex> vertices_;
};

}  // namespace engine
