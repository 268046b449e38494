#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/FontLibrary.h"
#include "engine/ui/Text.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Text labels rasterised into textures: once per change of the label, its size on screen or its
// rectangle, never per frame.
class TextCache {
public:
    // The laid-out label: a texture of the text block and where its top-left corner sits inside
    // the label's rectangle (pixels from the rectangle's top-left, y down).
    struct Block {
        SDL_Texture* texture = nullptr;
        int w = 0;
        int h = 0;
        float offsetX = 0.0f;
        float offsetY = 0.0f;
    };

    TextCache(SDL_Renderer* renderer, const std::string& fontPattern);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // rectW x rectH: the label's rectangle in pixels; pixelScale: pixels per reference unit there.
    // Nothing when there is nothing to draw (empty text, no font).
    const Block* Get(const Text& text, int rectW, int rectH, float pixelScale, unsigned long long frame);
    // Forgets labels not drawn for a while (and labels that were destroyed).
    void Sweep(unsigned long long frame);
    void Clear();

    // Width of a text on one line at a font size in reference units (no font: an estimate).
    float MeasureWidth(const std::string& text, int fontSize, bool bold);
    bool FontAvailable() const { return fonts_.Available(); }
    int RasterisedCount() const { return rasterised_; }

private:
    struct Entry {
        unsigned long long version = 0;
        std::string text;
        int rectW = 0, rectH = 0, fontSize = 0;
        float pixelScale = 0.0f;
        Color color, outline;
        bool bold = false, wrap = false, richText = false, shrink = false;
        TextAnchor alignment = TextAnchor::MiddleCenter;
        float lineSpacing = 1.0f;
        Block block;
        unsigned long long lastUsed = 0;
    };

    bool Matches(const Entry& e, const Text& t, int rectW, int rectH, float pixelScale) const;
    void Rasterise(Entry& e, const Text& t);

    SDL_Renderer* renderer_;
    FontLibrary fonts_;
    std::unordered_map<const Text*, Entry> entries_;
    int rasterised_ = 0;
};

}  // namespace engine
