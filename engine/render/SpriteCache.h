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
    struct Entry {
        bool missing = false;
        bool svg = false;
        std::string svgText;
        SDL_Surface* bitmap = nullptr;  // PNG source, ARGB8888
        Vec2 natural;
        std::vector<Sized> sizes;
        std::vector<Pending> pending;
    };

    Entry& Load(const std::string& sprite);
    SDL_Surface* Rasterise(Entry& entry, int w, int h);

    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Entry> entries_;
    int rasterised_ = 0;
};

}  // namespace engine
