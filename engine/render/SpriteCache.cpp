#include "engine/render/SpriteCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/Log.h"
#include "engine/assets/Resources.h"

namespace engine {

namespace {

constexpr int kMaxSide = 4096;
constexpr size_t kSizesPerSprite = 8;
constexpr unsigned long long kUnusedFrames = 600;

struct Attribute {
    std::string name;
    std::string value;
};

float LeadingNumber(const std::string& text) {
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    return end == text.c_str() ? 0.0f : v;
}

bool EndsWith(const std::string& s, const char* suffix) {
    const size_t n = std::char_traits<char>::length(suffix);
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

}  // namespace

std::string SpriteCache::ResizedSvg(const std::string& svg, int w, int h, Vec2* natural) {
    // Find the root element, skipping the XML declaration, comments and doctype.
    size_t open = 0;
    while ((open = svg.find("<svg", open)) != std::string::npos) {
        const char next = open + 4 < svg.size() ? svg[open + 4] : '\0';
        if (next == ' ' || next == '\t' || next == '\n' || next == '\r' || next == '>') break;
        open += 4;
    }
    if (open == std::string::npos) return svg;
    std::vector<Attribute> attrs;
    size_t i = open + 4;
    size_t close = std::string::npos;
    while (i < svg.size()) {
        while (i < svg.size() && std::isspace(static_cast<unsigned char>(svg[i]))) ++i;
        if (i >= svg.size()) break;
        if (svg[i] == '>' || svg[i] == '/') {
            close = i;
            break;
        }
        size_t nameEnd = i;
        while (nameEnd < svg.size() && svg[nameEnd] != '=' &&
               !std::isspace(static_cast<unsigned char>(svg[nameEnd])) && svg[nameEnd] != '>')
            ++nameEnd;
        Attribute a{svg.substr(i, nameEnd - i), {}};
        i = nameEnd;
        while (i < svg.size() && std::isspace(static_cast<unsigned char>(svg[i]))) ++i;
        if (i < svg.size() && svg[i] == '=') {
            ++i;
            while (i < svg.size() && std::isspace(static_cast<unsigned char>(svg[i]))) ++i;
            if (i < svg.size() && (svg[i] == '"' || svg[i] == '\'')) {
                const char quote = svg[i];
                const size_t end = svg.find(quote, i + 1);
                if (end == std::string::npos) return svg;
                a.value = svg.substr(i + 1, end - i - 1);
                i = end + 1;
            }
        }
        attrs.push_back(std::move(a));
    }
    if (close == std::string::npos) return svg;

    float width = 0, height = 0;
    std::string viewBox;
    std::string kept;
    for (const Attribute& a : attrs) {
        if (a.name == "width") {
            width = LeadingNumber(a.value);
        } else if (a.name == "height") {
            height = LeadingNumber(a.value);
        } else if (a.name == "viewBox") {
            viewBox = a.value;
        } else if (a.name != "preserveAspectRatio") {
            kept += ' ' + a.name + "=\"" + a.value + '"';
        }
    }
    if (!viewBox.empty() && (width <= 0 || height <= 0)) {
        float vx = 0, vy = 0, vw = 0, vh = 0;
        if (std::sscanf(viewBox.c_str(), "%f%*[ ,]%f%*[ ,]%f%*[ ,]%f", &vx, &vy, &vw, &vh) == 4) {
            if (width <= 0) width = vw;
            if (height <= 0) height = vh;
        }
    }
    if (width <= 0 || height <= 0) return svg;
    if (natural) *natural = {width, height};
    if (viewBox.empty()) viewBox = "0 0 " + std::to_string(width) + ' ' + std::to_string(height);
    std::string out = svg.substr(0, open + 4);
    out += kept;
    out += " width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) + "\" viewBox=\"" + viewBox +
           "\" preserveAspectRatio=\"none\"";
    out += svg.substr(close);
    return out;
}

SpriteCache::SpriteCache(SDL_Renderer* renderer) : renderer_(renderer) {}

SpriteCache::~SpriteCache() {
    Clear();
}

void SpriteCache::Clear() {
    for (auto& [name, e] : entries_) {
        for (Sized& s : e.sizes) SDL_DestroyTexture(s.texture);
        if (e.bitmap) SDL_FreeSurface(e.bitmap);
    }
    entries_.clear();
}

SpriteCache::Entry& SpriteCache::Load(const std::string& sprite) {
    auto it = entries_.find(sprite);
    if (it != entries_.end()) return it->second;
    Entry& e = entries_[sprite];
    e.pending.reserve(4);
    e.sizes.reserve(kSizesPerSprite);
    const std::string resource = sprite.find('/') != std::string::npos ? sprite : "Sprite/" + sprite;
    const std::string path = Resources::ResolvePath(resource);
    if (path.empty()) {
        Log::Error("sprite " + resource + " not found; drawn as nothing");
        e.missing = true;
        return e;
    }
    if (EndsWith(path, ".svg")) {
        auto text = Resources::ReadFile(path);
        Vec2 natural;
        if (text) ResizedSvg(*text, 1, 1, &natural);
        if (!text || natural.x <= 0) {
            Log::Error("sprite " + resource + " (" + path + ") has no readable size; drawn as nothing");
            e.missing = true;
            return e;
        }
        e.svg = true;
        e.svgText = std::move(*text);
        e.natural = natural;
        return e;
    }
    SDL_Surface* loaded = IMG_Load(path.c_str());
    SDL_Surface* converted = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    if (!converted) {
        Log::Error("sprite " + resource + " (" + path + ") cannot be read: " + IMG_GetError() +
                   "; drawn as nothing");
        e.missing = true;
        return e;
    }
    e.bitmap = converted;
    e.natural = {static_cast<float>(converted->w), static_cast<float>(converted->h)};
    return e;
}

std::optional<Vec2> SpriteCache::NaturalSize(const std::string& sprite) {
    const Entry& e = Load(sprite);
    if (e.missing) return std::nullopt;
    return e.natural;
}

SDL_Surface* SpriteCache::Rasterise(Entry& e, int w, int h) {
    if (e.svg) {
        const std::string sized = ResizedSvg(e.svgText, w, h);
        SDL_RWops* rw = SDL_RWFromConstMem(sized.data(), static_cast<int>(sized.size()));
        SDL_Surface* raw = rw ? IMG_LoadSVG_RW(rw) : nullptr;
        if (rw) SDL_RWclose(rw);
        if (!raw) return nullptr;
        SDL_Surface* out = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(raw);
        return out;
    }
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    if (w == e.bitmap->w && h == e.bitmap->h) {
        SDL_SetSurfaceBlendMode(e.bitmap, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(e.bitmap, nullptr, out, nullptr);
    } else if (SDL_SoftStretchLinear(e.bitmap, nullptr, out, nullptr) != 0) {
        SDL_SoftStretch(e.bitmap, nullptr, out, nullptr);
    }
    return out;
}

const SpriteCache::Sized* SpriteCache::Get(const std::string& sprite, int w, int h,
                                           unsigned long long frame) {
    if (sprite.empty() || w <= 0 || h <= 0) return nullptr;
    w = std::min(w, kMaxSide);
    h = std::min(h, kMaxSide);
    Entry& e = Load(sprite);
    if (e.missing) return nullptr;

    Sized* nearest = nullptr;
    long bestDiff = 0;
    for (Sized& s : e.sizes) {
        if (s.w == w && s.h == h) {
            s.lastUsed = frame;
            return &s;
        }
        const long diff = std::labs(static_cast<long>(s.w) - w) + std::labs(static_cast<long>(s.h) - h);
        if (!nearest || diff < bestDiff) {
            nearest = &s;
            bestDiff = diff;
        }
    }
    if (nearest) {
        // Make a new size only once it has been asked for on two frames in a row.
        Pending* slot = nullptr;
        for (Pending& p : e.pending)
            if (p.w == w && p.h == h) slot = &p;
        bool settled = false;
        if (slot) {
            settled = slot->frame + 1 == frame;
            if (!settled) slot->frame = frame;
        }
        if (!settled) {
            if (!slot) {
                if (e.pending.size() < 4) {
                    e.pending.push_back({w, h, frame});
                } else {
                    auto oldest = std::min_element(
                        e.pending.begin(), e.pending.end(),
                        [](const Pending& a, const Pending& b) { return a.frame < b.frame; });
                    *oldest = {w, h, frame};
                }
            }
            nearest->lastUsed = frame;
            return nearest;
        }
    }

    SDL_Surface* surface = Rasterise(e, w, h);
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
    if (surface) SDL_FreeSurface(surface);
    if (!texture) {
        Log::Error("sprite " + sprite + " cannot be drawn at " + std::to_string(w) + "x" + std::to_string(h) +
                   ": " + SDL_GetError());
        e.missing = true;
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    ++rasterised_;
    if (e.sizes.size() >= kSizesPerSprite) {
        auto lru = std::min_element(e.sizes.begin(), e.sizes.end(),
                                    [](const Sized& a, const Sized& b) { return a.lastUsed < b.lastUsed; });
        SDL_DestroyTexture(lru->texture);
        e.sizes.erase(lru);
    }
    e.sizes.push_back({w, h, texture, frame});
    return &e.sizes.back();
}

void SpriteCache::Sweep(unsigned long long frame) {
    for (auto& [name, e] : entries_) {
        for (size_t i = 0; i < e.sizes.size();) {
            if (e.sizes[i].lastUsed + kUnusedFrames < frame) {
                SDL_DestroyTexture(e.sizes[i].texture);
                e.sizes.erase(e.sizes.begin() + static_cast<long>(i));
            } else {
                ++i;
            }
        }
    }
}

}  // namespace engine
