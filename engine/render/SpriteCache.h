#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/Types.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

// Sprite textures rasterised at the pixel size they are drawn at (SVG) or stretched once to it
// (PNG), so drawing is a plain copy. A size that keeps changing (a scale animation) is served by
// the nearest texture already made until it holds still for two frames.
class SpriteCache {
public:
    struct Sized {
        int w = 0;
        int h = 0;
        SDL_Texture* texture = nullptr;
        unsigned long long lastUsed = 0;
    };

    explicit SpriteCache(SDL_Renderer* renderer);
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // A texture of the sprite (an Image's sprite name) for drawing at w x h pixels; it may be of
    // another size while the size moves. Nothing for a missing or unreadable sprite (logged once).
    const Sized* Get(const std::string& sprite, int w, int h, unsigned long long frame);
    // The sprite's natural size in its own units; nothing when missing.
    std::optional<Vec2> NaturalSize(const std::string& sprite);

    // Where a sliced sprite is cut and where its nine pieces land: column and row edges in texels
    // of a texW x texH texture of it, and in pixels from the top-left of a dstW x dstH rect, rows
    // top down. Borders are in the sprite's own units (left, bottom, right, top) and are drawn as
    // on a wantW x wantH picture of the whole sprite (one texel a pixel when the texture is of
    // that size); two that do not fit the rect are shrunk together.
    struct SliceGrid {
        int u[4] = {};
        int v[4] = {};
        float x[4] = {};
        float y[4] = {};
    };
    static SliceGrid Slice(const float border[4], Vec2 natural, int texW, int texH, int wantW, int wantH,
                           float dstW, float dstH);
    // A texture of the sprite sliced into exactly w x h pixels from a srcW x srcH picture of it,
    // so a sliced image that holds still is one plain copy. Nothing while that size keeps moving
    // (or cannot be made): draw the nine pieces from Get(sprite, srcW, srcH) meanwhile.
    const Sized* GetSliced(const std::string& sprite, int w, int h, int srcW, int srcH, const float border[4],
                           bool fillCenter, unsigned long long frame);
    // Frees textures not drawn for a while.
    void Sweep(unsigned long long frame);
    void Clear();

    int RasterisedCount() const { return rasterised_; }

    // The SVG text with its root element sized to w x h and stretched to fill it.
    static std::string ResizedSvg(const std::string& svg, int w, int h, Vec2* natural = nullptr);

private:
    struct Pending {
        int w = 0;
        int h = 0;
        unsigned long long frame = 0;
    };
    struct SlicedSize {
        Sized sized;
        int srcW = 0;
        int srcH = 0;
        float border[4] = {};
        bool fillCenter = true;
    };
    struct Entry {
        bool missing = false;
        bool svg = false;
        std::string svgText;
        SDL_Surface* bitmap = nullptr;  // PNG source, ARGB8888
        Vec2 natural;
        std::vector<Sized> sizes;
        std::vector<Pending> pending;
        std::vector<SlicedSize> sliced;
        std::vector<Pending> slicedPending;
        // The last picture sliced from, kept while sizes are being made from it.
        SDL_Surface* sliceSource = nullptr;
        unsigned long long sliceSourceUsed = 0;
    };

    Entry& Load(const std::string& sprite);
    SDL_Surface* Rasterise(Entry& entry, int w, int h);
    SDL_Surface* SliceSource(Entry& entry, int w, int h, unsigned long long frame);
    // Whether a size asked for now was also asked for on the frame before (and notes it, in one
    // of `slots` places).
    static bool Settled(std::vector<Pending>& pending, size_t slots, int w, int h, unsigned long long frame);

    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Entry> entries_;
    int rasterised_ = 0;
};

}  // namespace engine
