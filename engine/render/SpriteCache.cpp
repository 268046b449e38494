/*
 * Turns sprite names into SDL textures at the pixel size asked for, from SVG text or a bitmap, and
 * keeps them per sprite. Load fills an entry once, then Get makes whole pictures and GetSliced
 * puts together stretched ones with fixed borders, both through Rasterise. The caller's frame
 * number drives everything that ages: whether a size has held still, which picture is evicted, and
 * what Sweep drops. A pointer handed out stays good only until the next call for that sprite,
 * Sweep or Clear, because erasing shifts the vectors it points into.
 */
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

// Longest side of a texture in pixels. Get clamps to it, so 5000 becomes 4096, while GetSliced
// refuses the request, since a clamped size would move its borders.
constexpr int kMaxSide = 4096;
constexpr size_t kSizesPerSprite = 8;
// In frames: about ten seconds at 60 frames a second.
constexpr unsigned long long kUnusedFrames = 600;
// Sliced looks are per drawn size (many buttons of one sprite at different widths), so more
// of them are kept than plain sizes.
constexpr size_t kSlicedPerSprite = 16;
// Shorter than for textures, as the surface only serves to build sliced pictures and can be
// rasterised again.
constexpr unsigned long long kSourceFrames = 60;

struct Attribute {
    std::string name;
    std::string value;
};

// The unit is ignored: "24px" gives 24. Text that starts with no number, such as "auto", gives 0,
// which ResizedSvg takes as not given.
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

// Rewrites only the root tag, so that the drawing fills exactly w by h pixels. When the tag cannot
// be parsed or no size can be worked out, the text comes back unchanged and natural is not
// written; Load relies on that to tell a failure.
std::string SpriteCache::ResizedSvg(const std::string& svg, int w, int h, Vec2* natural) {
    // Find the root element, skipping the XML declaration, comments and doctype.
    size_t open = 0;
    while ((open = svg.find("<svg", open)) != std::string::npos) {
        // The name must end right after "<svg", so a longer tag that merely begins with these
        // letters is passed over.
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
        // Stopping at the slash as well keeps a self-closing root intact, because everything from
        // here on is copied to the output as it stands.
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
            // Quoted values are skipped whole, so a '>' inside one does not end the tag.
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
    // The four attributes that set size and scaling are held back, since they are written anew
    // below and a repeated attribute would make the XML invalid. The rest, such as namespaces, are
    // carried over.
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
    // A missing side comes from the viewBox: with "0 0 24 16" and no width or height the natural
    // size is 24 by 16. A side that was given keeps its own value.
    if (!viewBox.empty() && (width <= 0 || height <= 0)) {
        float vx = 0, vy = 0, vw = 0, vh = 0;
        if (std::sscanf(viewBox.c_str(), "%f%*[ ,]%f%*[ ,]%f%*[ ,]%f", &vx, &vy, &vw, &vh) == 4) {
            if (width <= 0) width = vw;
            if (height <= 0) height = vh;
        }
    }
    if (width <= 0 || height <= 0) return svg;
    if (natural) *natural = {width, height};
    // Without a viewBox the drawing would keep its old scale and be cropped or leave a margin. A
    // 48 by 24 drawing gets a box of 48 by 24, which is then scaled to w by h.
    if (viewBox.empty()) viewBox = "0 0 " + std::to_string(width) + ' ' + std::to_string(height);
    std::string out = svg.substr(0, open + 4);
    out += kept;
    // With "none" the two axes scale independently; the default would keep the proportions and
    // leave empty bands.
    out += " width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) + "\" viewBox=\"" + viewBox +
           "\" preserveAspectRatio=\"none\"";
    out += svg.substr(close);
    return out;
}

SpriteCache::SpriteCache(SDL_Renderer* renderer) : renderer_(renderer) {}

// SDL frees a renderer's textures along with it, so the cache has to go before the renderer does.
SpriteCache::~SpriteCache() {
    Clear();
}

// Also forgets which sprites were missing, so they are looked up again on the next request.
void SpriteCache::Clear() {
    for (auto& [name, e] : entries_) {
        for (Sized& s : e.sizes) SDL_DestroyTexture(s.texture);
        for (SlicedSize& s : e.sliced) SDL_DestroyTexture(s.sized.texture);
        if (e.sliceSource) SDL_FreeSurface(e.sliceSource);
        if (e.bitmap) SDL_FreeSurface(e.bitmap);
    }
    entries_.clear();
}

// The entry is added before anything is read, so a failure is remembered too: a missing sprite is
// logged once and not searched for on every frame.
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
        // Run only for the natural size; the resized text is thrown away. The original text is
        // kept instead, so each later size is drawn from the vectors.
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
    // One 32-bit format for all surfaces, because the SDL stretch functions need source and target
    // to match.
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

// The caller owns the surface returned, and null means failure. The entry must be loaded and not
// missing, as the bitmap branch reads e.bitmap unchecked.
SDL_Surface* SpriteCache::Rasterise(Entry& e, int w, int h) {
    if (e.svg) {
        const std::string sized = ResizedSvg(e.svgText, w, h);
        // The stream reads straight from the string without a copy, so the string has to outlive
        // it.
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
        // Pixels are copied with their alpha. Blending onto the empty surface would multiply the
        // colour by alpha and darken soft edges.
        SDL_SetSurfaceBlendMode(e.bitmap, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(e.bitmap, nullptr, out, nullptr);
    } else if (SDL_SoftStretchLinear(e.bitmap, nullptr, out, nullptr) != 0) {
        SDL_SoftStretch(e.bitmap, nullptr, out, nullptr);
    }
    return out;
}

// Returns the exact size if it is cached, otherwise possibly the nearest one, so the caller must
// scale the texture to its own rectangle. Null means there is nothing to draw.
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
        // For 120x60, a cached 100x50 differs by 30 and a 200x100 by 120, so the first is taken.
        const long diff = std::labs(static_cast<long>(s.w) - w) + std::labs(static_cast<long>(s.h) - h);
        if (!nearest || diff < bestDiff) {
            nearest = &s;
            bestDiff = diff;
        }
    }
    // Make a new size only once it has been asked for on two frames in a row.
    if (nearest && !Settled(e.pending, 4, w, h, frame)) {
        // Counts as a use, so the picture shown during a size animation is not swept away
        // meanwhile.
        nearest->lastUsed = frame;
        return nearest;
    }

    SDL_Surface* surface = Rasterise(e, w, h);
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
    if (surface && texture && !e.sliced.empty()) {
        // A sliced sprite drawn in pieces at this size is soon put together from it: keep it.
        if (e.sliceSource) SDL_FreeSurface(e.sliceSource);
        e.sliceSource = surface;
        e.sliceSourceUsed = frame;
        SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
    } else if (surface) {
        SDL_FreeSurface(surface);
    }
    if (!texture) {
        Log::Error("sprite " + sprite + " cannot be drawn at " + std::to_string(w) + "x" + std::to_string(h) +
                   ": " + SDL_GetError());
        e.missing = true;
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    ++rasterised_;
    // Evicting before the push keeps the vector within the capacity reserved in Load, so it does
    // not reallocate.
    if (e.sizes.size() >= kSizesPerSprite) {
        auto lru = std::min_element(e.sizes.begin(), e.sizes.end(),
                                    [](const Sized& a, const Sized& b) { return a.lastUsed < b.lastUsed; });
        SDL_DestroyTexture(lru->texture);
        e.sizes.erase(lru);
    }
    e.sizes.push_back({w, h, texture, frame});
    return &e.sizes.back();
}

// True when the same size was also asked for on the previous frame. A first request at frame 10 is
// noted and refused, and one at frame 11 passes; after a gap the count starts over. A size that
// changes every frame never passes. When the slots are full, the oldest request gives way.
bool SpriteCache::Settled(std::vector<Pending>& pending, size_t slots, int w, int h,
                          unsigned long long frame) {
    for (Pending& p : pending) {
        if (p.w != w || p.h != h) continue;
        if (p.frame + 1 == frame) return true;
        p.frame = frame;
        return false;
    }
    if (pending.size() < slots) {
        pending.push_back({w, h, frame});
    } else {
        auto oldest = std::min_element(pending.begin(), pending.end(),
                                       [](const Pending& a, const Pending& b) { return a.frame < b.frame; });
        *oldest = {w, h, frame};
    }
    return false;
}

// Cuts texture and target into three columns and three rows: u and v are texture pixels, x and y
// target positions, with rows running from the top. Borders come as left, bottom, right, top in
// natural units. Example: natural width 100, texture 200 and borders of 10 give u edges 20, 180
// and 200.
SpriteCache::SliceGrid SpriteCache::Slice(const float border[4], Vec2 natural, int texW, int texH, int wantW,
                                          int wantH, float dstW, float dstH) {
    // Two borders along one axis never overlap: shrunk together, in proportion.
    const auto fit = [](float& a, float& b, float room) {
        if (a + b > room && a + b > 0.0f) {
            const float f = room / (a + b);
            a *= f;
            b *= f;
        }
    };
    SliceGrid g;
    if (natural.x <= 0.0f || natural.y <= 0.0f || texW <= 0 || texH <= 0) return g;
    const float tw = static_cast<float>(texW), th = static_cast<float>(texH);
    float sl = std::max(0.0f, border[0]) * tw / natural.x, sb = std::max(0.0f, border[1]) * th / natural.y;
    float sr = std::max(0.0f, border[2]) * tw / natural.x, st = std::max(0.0f, border[3]) * th / natural.y;
    fit(sl, sr, tw);
    fit(sb, st, th);
    // Rounded to whole texture pixels, and the far edge is kept from crossing the near one, so no
    // cell has a negative width.
    const int u1 = static_cast<int>(std::lround(sl)), v1 = static_cast<int>(std::lround(st));
    const int u2 = std::max(u1, texW - static_cast<int>(std::lround(sr)));
    const int v2 = std::max(v1, texH - static_cast<int>(std::lround(sb)));
    g.u[1] = u1;
    g.u[2] = u2;
    g.u[3] = texW;
    g.v[1] = v1;
    g.v[2] = v2;
    g.v[3] = texH;
    // Borders are measured at the scale of the wanted size, not of the target. With texture and
    // wanted width both 200, borders of 20 stay 20 on a target 500 wide; on one 30 wide they
    // shrink to 15 each and the middle vanishes.
    const float toX = static_cast<float>(wantW) / tw, toY = static_cast<float>(wantH) / th;
    float dl = static_cast<float>(u1) * toX, dr = static_cast<float>(texW - u2) * toX;
    float dt = static_cast<float>(v1) * toY, db = static_cast<float>(texH - v2) * toY;
    fit(dl, dr, dstW);
    fit(dt, db, dstH);
    g.x[1] = dl;
    g.x[2] = std::max(dl, dstW - dr);
    g.x[3] = dstW;
    g.y[1] = dt;
    g.y[2] = std::max(dt, dstH - db);
    g.y[3] = dstH;
    return g;
}

// Keeps one surface per sprite, for the last size used. The entry owns it, so callers must not
// free it.
SDL_Surface* SpriteCache::SliceSource(Entry& e, int w, int h, unsigned long long frame) {
    if (e.sliceSource && e.sliceSource->w == w && e.sliceSource->h == h) {
        e.sliceSourceUsed = frame;
        return e.sliceSource;
    }
    if (e.sliceSource) SDL_FreeSurface(e.sliceSource);
    e.sliceSource = Rasterise(e, w, h);
    if (!e.sliceSource) return nullptr;
    ++rasterised_;
    SDL_SetSurfaceBlendMode(e.sliceSource, SDL_BLENDMODE_NONE);
    e.sliceSourceUsed = frame;
    return e.sliceSource;
}

// Null here means that the caller should draw the pieces itself, not that the sprite is missing.
// srcW and srcH give the scale of the whole sprite, which sets the border thickness; w and h are
// the size of the finished picture.
const SpriteCache::Sized* SpriteCache::GetSliced(const std::string& sprite, int w, int h, int srcW, int srcH,
                                                 const float border[4], bool fillCenter,
                                                 unsigned long long frame) {
    if (sprite.empty() || w <= 0 || h <= 0 || srcW <= 0 || srcH <= 0) return nullptr;
    if (w > kMaxSide || h > kMaxSide || srcW > kMaxSide || srcH > kMaxSide) return nullptr;
    Entry& e = Load(sprite);
    if (e.missing) return nullptr;
    if (e.sliced.capacity() == 0) {
        e.sliced.reserve(kSlicedPerSprite);
        e.slicedPending.reserve(kSlicedPerSprite);
    }
    bool lookSeen = false;
    for (SlicedSize& s : e.sliced) {
        if (s.fillCenter != fillCenter || !std::equal(border, border + 4, s.border)) continue;
        if (s.sized.w == w && s.sized.h == h && s.srcW == srcW && s.srcH == srcH) {
            s.sized.lastUsed = frame;
            return &s.sized;
        }
        // Same borders and centre, but another size or scale.
        lookSeen = true;
    }
    // A look not made yet is made at once; other sizes or scales of one already made only once
    // they hold still, so a size or scale animation costs no new picture a frame.
    if (lookSeen && !Settled(e.slicedPending, kSlicedPerSprite, w, h, frame)) return nullptr;
    if (e.sliced.size() >= kSlicedPerSprite) {
        auto lru = std::min_element(
            e.sliced.begin(), e.sliced.end(),
            [](const SlicedSize& a, const SlicedSize& b) { return a.sized.lastUsed < b.sized.lastUsed; });
        if (lru->sized.lastUsed == frame) return nullptr;  // all on screen: draw pieces, do not thrash
        SDL_DestroyTexture(lru->sized.texture);
        e.sliced.erase(lru);
    }
    SDL_Surface* source = SliceSource(e, srcW, srcH, frame);
    if (!source) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    const SliceGrid g =
        Slice(border, e.natural, srcW, srcH, srcW, srcH, static_cast<float>(w), static_cast<float>(h));
    // The wanted size equals the source size, so borders that fit keep their pixels one to one and
    // the corners are plainly copied. Source 200 with borders of 20, drawn 500 wide, stretches
    // only the middle, from 160 to 460.
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // The new surface starts out fully transparent, so a skipped centre stays a hole.
            if (row == 1 && col == 1 && !fillCenter) continue;
            SDL_Rect src{g.u[col], g.v[row], g.u[col + 1] - g.u[col], g.v[row + 1] - g.v[row]};
            // Edges are rounded, not widths, so neighbouring cells share the same edge and leave
            // no gap or overlap.
            const int x0 = static_cast<int>(std::lround(g.x[col])),
                      x1 = static_cast<int>(std::lround(g.x[col + 1]));
            const int y0 = static_cast<int>(std::lround(g.y[row])),
                      y1 = static_cast<int>(std::lround(g.y[row + 1]));
            SDL_Rect dst{x0, y0, x1 - x0, y1 - y0};
            if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) continue;
            if (src.w == dst.w && src.h == dst.h) {
                SDL_BlitSurface(source, &src, out, &dst);
            } else if (SDL_SoftStretchLinear(source, &src, out, &dst) != 0) {
                SDL_SoftStretch(source, &src, out, &dst);
            }
        }
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, out);
    SDL_FreeSurface(out);
    if (!texture) return nullptr;  // drawn in pieces instead
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SlicedSize made;
    made.sized = {w, h, texture, frame};
    made.srcW = srcW;
    made.srcH = srcH;
    std::copy(border, border + 4, made.border);
    made.fillCenter = fillCenter;
    e.sliced.push_back(made);
    return &e.sliced.back().sized;
}

// Textures go once they are unused for more than the limit: last used at frame 100, one survives
// frame 700 and goes at 701. The SVG text or bitmap stays, so a swept size can be made again
// without reading the file.
void SpriteCache::Sweep(unsigned long long frame) {
    for (auto& [name, e] : entries_) {
        for (size_t i = 0; i < e.sliced.size();) {
            // Adding to lastUsed, rather than subtracting from frame, avoids unsigned wrap-around
            // in the first frames.
            if (e.sliced[i].sized.lastUsed + kUnusedFrames < frame) {
                SDL_DestroyTexture(e.sliced[i].sized.texture);
                e.sliced.erase(e.sliced.begin() + static_cast<long>(i));
            } else {
                ++i;
            }
        }
        if (e.sliceSource && e.sliceSourceUsed + kSourceFrames < frame) {
            SDL_FreeSurface(e.sliceSource);
            e.sliceSource = nullptr;
        }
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
