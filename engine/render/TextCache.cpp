/*
 * Turns a text label into one ready texture and keeps it until something that shapes the picture
 * changes or the label goes undrawn for a while. Get finds the entry by the Text's address,
 * compares the stored fields and calls Rasterise when they differ. Rasterise breaks the runs into
 * lines, draws them on a software surface, uploads it and records where the block sits in the
 * label's rectangle. The entries own their textures, which belong to the SDL renderer, so the
 * cache has to be cleared or destroyed before that renderer is.
 */
#include "engine/render/TextCache.h"

#include "engine/ui/UnderLine.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/render/TextLayout.h"

namespace engine {

namespace {

constexpr unsigned long long kUnusedFrames = 300;
constexpr int kMaxTextureSide = 4096;
// Measured in the label's own font units, before pixelScale, so the limit is the same at every
// window size.
constexpr float kMinShrinkSize = 28.0f;  // nothing is shrunk below the smallest readable size

// Out-of-range values are clamped before the cast, which would otherwise wrap; 0.5 gives 127.5 and
// rounds to 128.
Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

int HorizontalAlign(TextAnchor a) {  // 0 left, 1 centre, 2 right
    switch (a) {
        case TextAnchor::UpperLeft:
        case TextAnchor::MiddleLeft:
        case TextAnchor::LowerLeft:
            return 0;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return 2;
        default:
            return 1;
    }
}

int VerticalAlign(TextAnchor a) {  // 0 top, 1 middle, 2 bottom
    switch (a) {
        case TextAnchor::UpperLeft:
        case TextAnchor::UpperCenter:
        case TextAnchor::UpperRight:
            return 0;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight:
            return 2;
        default:
            return 1;
    }
}

// Alpha is left out on purpose: fading a label must not make a new texture.
bool SameRgb(const Color& a, const Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, const std::string& fontPattern)
    : renderer_(renderer), fonts_(fontPattern) {}

TextCache::~TextCache() {
    Clear();
}

void TextCache::Clear() {
    for (auto& [text, e] : entries_)
        if (e.block.texture) SDL_DestroyTexture(e.block.texture);
    entries_.clear();
}

// Floats are compared exactly, so any change of pixelScale makes a new picture. The outline colour
// is compared whole, because its alpha is drawn into the texture.
bool TextCache::Matches(const Entry& e, const Text& t, int rectW, int rectH, float pixelScale) const {
    // The text's own fields are public; compare the ones that shape the picture, not only its version.
    return e.version == t.Version() && e.rectW == rectW && e.rectH == rectH && e.pixelScale == pixelScale &&
           e.fontSize == t.fontSize && SameRgb(e.color, t.color) && e.outline == t.outlineColor &&
           e.bold == t.bold && e.wrap == t.wrap && e.richText == t.richText && e.shrink == t.shrinkToFit &&
           e.alignment == t.alignment && e.lineSpacing == t.lineSpacing && e.text == t.text();
}

// The returned block belongs to the entry and holds until the label is rasterised again, swept or
// cleared. An emptied label returns before its entry is touched, so its old texture ages out
// through Sweep.
const TextCache::Block* TextCache::Get(const Text& text, int rectW, int rectH, float pixelScale,
                                       unsigned long long frame) {
    if (!fonts_.Available() || text.text().empty() || pixelScale <= 0.0f) return nullptr;
    auto it = entries_.find(&text);
    if (it == entries_.end()) it = entries_.emplace(&text, Entry{}).first;
    Entry& e = it->second;
    e.lastUsed = frame;
    // The key is stored before rasterising, so a label that yields no texture is not tried again
    // on every frame, just when one of these fields changes. The same comparison catches a
    // different Text that has come to live at a freed one's address.
    if (!Matches(e, text, rectW, rectH, pixelScale)) {
        e.version = text.Version();
        e.text = text.text();
        e.rectW = rectW;
        e.rectH = rectH;
        e.pixelScale = pixelScale;
        e.fontSize = text.fontSize;
        e.color = text.color;
        e.outline = text.outlineColor;
        e.bold = text.bold;
        e.wrap = text.wrap;
        e.richText = text.richText;
        e.shrink = text.shrinkToFit;
        e.alignment = text.alignment;
        e.lineSpacing = text.lineSpacing;
        Rasterise(e, text);
    }
    return e.block.texture ? &e.block : nullptr;
}

// Measures at fontSize itself, without a pixel scale, and falls back to an estimate when the font
// or the measuring fails.
float TextCache::MeasureWidth(const std::string& text, int fontSize, bool bold) {
    TTF_Font* font = fonts_.Get(std::max(2, fontSize), bold, 0);
    if (!font) return TextWidth::Estimate(text, fontSize);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return TextWidth::Estimate(text, fontSize);
    return static_cast<float>(w);
}

void TextCache::Rasterise(Entry& e, const Text& t) {
    if (e.block.texture) SDL_DestroyTexture(e.block.texture);
    // Emptied before the early returns below, so a failure leaves a null texture rather than a
    // destroyed one that Clear or Sweep would free again.
    e.block = Block{};
    const std::vector<TextRun> runs = t.Runs();
    if (runs.empty()) return;

    // Six percent of the unshrunk pixel size, at least one pixel: size 40 at scale 1 gives 2.4, so
    // 2. A fully transparent outline colour turns the outline off.
    const int outline = t.outlineColor.a > 0.0f
                            ? std::max(1, static_cast<int>(std::lround(t.fontSize * e.pixelScale * 0.06f)))
                            : 0;
    const float baseAlpha = t.color.a;
    float factor = 1.0f;  // shrink-to-fit scale on every run's size
    std::string buffer;

    // Reads factor by reference, so each shrink step changes what measuring and drawing use. Size
    // 30 at scale 1.5 and factor 0.92 gives 41.4, so 41 pixels.
    const auto runPixels = [&](int run) {
        const int size = runs[run].size > 0 ? runs[run].size : t.fontSize;
        return std::max(2, static_cast<int>(std::lround(size * e.pixelScale * factor)));
    };
    const TextLayout::Measure measure = [&](std::string_view s, int run) {
        TTF_Font* font = fonts_.Get(runPixels(run), runs[run].bold, 0);
        if (!font) return 0;
        // SDL_ttf needs a terminated string and a string_view need not be one, hence the copy into
        // the shared buffer.
        buffer.assign(s);
        int w = 0, h = 0;
        TTF_SizeUTF8(font, buffer.c_str(), &w, &h);
        return w;
    };

    std::vector<LayoutLine> lines;
    std::vector<int> lineHeights, lineAscents;
    int blockW = 0, blockH = 0;
    // Each attempt breaks the lines afresh, since smaller letters may wrap differently.
    for (int attempt = 0; attempt < 40; ++attempt) {
        const int maxWidth = t.wrap ? std::max(1, e.rectW - 2 * outline) : 0;
        lines = TextLayout::Break(runs, maxWidth, measure);
        lineHeights.assign(lines.size(), 0);
        lineAscents.assign(lines.size(), 0);
        blockW = 0;
        blockH = 0;
        const int basePixels = std::max(2, static_cast<int>(std::lround(t.fontSize * e.pixelScale * factor)));
        for (size_t i = 0; i < lines.size(); ++i) {
            int skip = 0, ascent = 0;
            const auto consider = [&](TTF_Font* font) {
                if (!font) return;
                skip = std::max(skip, TTF_FontLineSkip(font));
                ascent = std::max(ascent, TTF_FontAscent(font));
            };
            // A line without pieces still takes the height of the label's own font, so blank lines
            // keep their space.
            if (lines[i].pieces.empty()) consider(fonts_.Get(basePixels, t.bold, 0));
            for (const LayoutPiece& p : lines[i].pieces)
                consider(fonts_.Get(runPixels(p.run), runs[p.run].bold, 0));
            lineHeights[i] = static_cast<int>(std::lround(skip * t.lineSpacing));
            lineAscents[i] = ascent;
            blockW = std::max(blockW, lines[i].width);
            // Line spacing applies between lines, not below the last: three lines of skip 40 at
            // spacing 1.5 take 60 + 60 + 40 = 160.
            blockH += i + 1 < lines.size() ? lineHeights[i] : skip;
        }
        const bool fits = blockH <= e.rectH && (t.wrap || blockW <= e.rectW);
        // For size 56 the floor is 28 / 56 = 0.5, reached on the ninth step (0.513, then 0.472
        // raised to 0.5). Labels of size 28 or less have a floor of 1 and are not shrunk.
        const float minFactor = t.fontSize > 0 ? std::min(1.0f, kMinShrinkSize / t.fontSize) : 1.0f;
        // Leaves before factor changes, so the drawing below uses the sizes these lines were
        // broken with.
        if (!t.shrinkToFit || fits || factor <= minFactor) break;
        factor = std::max(minFactor, factor * 0.92f);
    }
    // Pieces are placed by their own rendered widths: a long piece renders a few pixels wider
    // than the sum of its words measured one by one.
    blockW = 0;
    for (LayoutLine& line : lines) {
        int x = 0;
        for (LayoutPiece& p : line.pieces) {
            buffer.assign(runs[p.run].text, p.begin, p.end - p.begin);
            int w = 0, h = 0;
            if (TTF_Font* font = fonts_.Get(runPixels(p.run), runs[p.run].bold, 0))
                TTF_SizeUTF8(font, buffer.c_str(), &w, &h);
            p.x = x;
            p.width = w;
            x += w;
        }
        line.width = x;
        blockW = std::max(blockW, x);
    }
    if (blockW <= 0 || blockH <= 0) return;
    blockW = std::min(blockW + 2 * outline, kMaxTextureSide);
    blockH = std::min(blockH + 2 * outline, kMaxTextureSide);
    // Room for the last glyph's overhang (bold, italic shapes reach past their advance).
    const int slack = std::max(2, static_cast<int>(std::lround(t.fontSize * e.pixelScale * 0.15f)));
    // The slack widens the surface on the right but not blockW, so alignment is worked out as if
    // it were not there.
    const int surfaceW = std::min(blockW + slack, kMaxTextureSide);

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, surfaceW, blockH, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return;
    SDL_FillRect(surface, nullptr, 0);
    const int align = HorizontalAlign(t.alignment);
    // Pass 0 draws the outlines of every line, pass 1 the letters over them.
    for (int pass = outline > 0 ? 0 : 1; pass < 2; ++pass) {
        int y = outline;
        for (size_t i = 0; i < lines.size(); ++i) {
            const LayoutLine& line = lines[i];
            const int lineX = outline + (align == 0   ? 0
                                         : align == 1 ? (blockW - 2 * outline - line.width) / 2
                                                      : blockW - 2 * outline - line.width);
            for (const LayoutPiece& p : line.pieces) {
                const TextRun& run = runs[p.run];
                TTF_Font* font = fonts_.Get(runPixels(p.run), run.bold, pass == 0 ? outline : 0);
                if (!font) continue;
                buffer.assign(run.text, p.begin, p.end - p.begin);
                // Drawn opaque here; the label's own alpha is applied when the texture is drawn.
                const Color c = pass == 0 ? t.outlineColor : run.color;
                // Run alpha is divided by the label's, which would otherwise count twice: a run at
                // 0.5 in a label at 0.5 is drawn at 1.
                const float relAlpha = pass == 0 ? c.a : (baseAlpha > 0.0f ? c.a / baseAlpha : 1.0f);
                const SDL_Color sc{Channel(c.r), Channel(c.g), Channel(c.b), Channel(relAlpha)};
                SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, buffer.c_str(), sc);
                if (!glyphs) continue;
                // Smaller runs sit on the line's baseline.
                SDL_Rect dst{lineX + p.x - (pass == 0 ? outline : 0),
                             y + lineAscents[i] - TTF_FontAscent(fonts_.Get(runPixels(p.run), run.bold, 0)) -
                                 (pass == 0 ? outline : 0),
                             glyphs->w, glyphs->h};
                // Plain letters are copied (blending onto the clear block would darken their edges);
                // outlines overlap their neighbours and the letters go over the outlines.
                SDL_SetSurfaceBlendMode(glyphs, outline > 0 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
                SDL_BlitSurface(glyphs, nullptr, surface, &dst);
                SDL_FreeSurface(glyphs);
            }
            y += lineHeights[i];
        }
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (!texture) return;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    ++rasterised_;
    e.block.texture = texture;
    e.block.w = surfaceW;
    e.block.h = blockH;
    const int valign = VerticalAlign(t.alignment);
    // The outline hangs outside the rectangle so that the letters meet its edge. With rectW 200,
    // blockW 104 and outline 2, right alignment gives 98, and the letters end at 98 + 102 = 200.
    e.block.offsetX = align == 0   ? -outline
                      : align == 1 ? (e.rectW - blockW) * 0.5f
                                   : e.rectW - blockW + outline;
    e.block.offsetY = valign == 0   ? -outline
                      : valign == 1 ? (e.rectH - blockH) * 0.5f
                                    : e.rectH - blockH + outline;
}

void TextCache::Sweep(unsigned long long frame) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // Added to lastUsed rather than subtracted from frame, which is unsigned and would wrap if
        // it were smaller. A label last drawn on frame 100 is kept through 400 and freed at 401.
        if (it->second.lastUsed + kUnusedFrames < frame) {
            if (it->second.block.texture) SDL_DestroyTexture(it->second.block.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
