/*
 * Draws a tree of UI nodes through an SDL renderer, into a window or into an offscreen surface,
 * and can save the picture as a PNG. Draw clears the frame and walks the tree from the root,
 * handing down a State with the accumulated alpha, clip and press offset. Images, texts and masks
 * found on a node go to their own drawing routines, which map local rectangles to pixels and take
 * textures from the sprite and text caches. Those routines share one vertex buffer, the last
 * applied clip and the frame number that stamps cache use. The order within a frame is Draw, then
 * Screenshot if wanted, then Present.
 */
#include "engine/render/Renderer.h"

#include "engine/ui/UnderLine.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScreenMask.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Anything fainter than this comes out of Channel as 0 (255 / 512 is about 0.498, which rounds
// down), so skipping it changes no pixel.
constexpr float kMinAlpha = 1.0f / 512.0f;
constexpr int kMaskSegments = 96;  // a multiple of 8, so the hole's square corners are vertices
// Counted in frames: at 60 frames a second the caches are swept about every two seconds.
constexpr unsigned long long kSweepEvery = 120;

// Clamps before scaling, since a value outside 0..1 would wrap in the 8-bit result. Rounding is to
// the nearest step: 0.5 becomes 127.5 and so 128.
Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(Color c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

void SetDrawColor(SDL_Renderer* r, Color c) {
    SDL_SetRenderDrawColor(r, Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a));
}

// SDL keeps the modulation on the texture itself, and cached textures are drawn by several nodes
// in different colours. Set it before each copy, or the colour of the previous user shows through.
void Modulate(SDL_Texture* texture, Color c) {
    SDL_SetTextureColorMod(texture, Channel(c.r), Channel(c.g), Channel(c.b));
    SDL_SetTextureAlphaMod(texture, Channel(c.a));
}

}  // namespace

// Takes over `renderer` and `target`, which the destructor frees. A non-null `target` marks an
// offscreen renderer: its viewport is fitted once here, Present does nothing and Screenshot reads
// the surface directly.
Renderer::Renderer(SDL_Renderer* renderer, SDL_Surface* target, SDL_Window* window, const Options& options)
    : renderer_(renderer),
      target_(target),
      window_(window),
      sprites_(std::make_unique<SpriteCache>(renderer)),
      texts_(std::make_unique<TextCache>(renderer, options.fontPattern)) {
    // Room for the largest list built here, the ring of a circular mask: 96 segments of two
    // triangles make 576 vertices, and 640 are reserved, so drawing does not regrow the buffer.
    vertices_.reserve(kMaskSegments * 6 + 64);
    SDL_RendererInfo info;
    // Asks what SDL really granted, as a request for vsync can go unmet and the software fallback
    // does not ask for it. Present paces the frames itself when the flag is missing.
    if (SDL_GetRendererInfo(renderer_, &info) == 0) vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    if (target_) viewport_ = Viewport::Fit(target_->w, target_->h);
    // Link underlines measure their text with the fonts it is drawn with.
    TextCache* texts = texts_.get();
    // The callback holds a bare pointer into texts_, so it must not outlive this object; the
    // destructor clears it first.
    TextWidth::SetMeasure([texts](const std::string& text, int fontSize, bool bold) {
        return texts->MeasureWidth(text, fontSize, bold);
    });
}

// Gives null when the window is closed or neither kind of renderer can be made, unlike Offscreen,
// which throws. Callers have to check the result.
std::unique_ptr<Renderer> Renderer::ForWindow(Window& window, const Options& options) {
    if (!window.IsOpen()) return nullptr;
    // SDL reads this hint when a texture is created, so it has to be set before the caches make
    // any. "1" asks for linear filtering.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_Renderer* r =
        SDL_CreateRenderer(window.Handle(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r) {
        Log::Info(std::string("render: no accelerated renderer (") + SDL_GetError() +
                  "), drawing in software");
        r = SDL_CreateRenderer(window.Handle(), -1, SDL_RENDERER_SOFTWARE);
    }
    if (!r) {
        Log::Error(std::string("render: cannot draw into the window: ") + SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<Renderer>(new Renderer(r, nullptr, window.Handle(), options));
}

// Draws in software into a surface of exactly this size, with no window needed. Failure throws
// std::runtime_error, so a returned pointer is not null.
std::unique_ptr<Renderer> Renderer::Offscreen(int width, int height, const Options& options) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface)
        throw std::runtime_error(std::string("render: cannot make the offscreen surface: ") + SDL_GetError());
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    // No Renderer owns the surface yet, so it is freed here before throwing.
    if (!r) {
        SDL_FreeSurface(surface);
        throw std::runtime_error(std::string("render: cannot make the software renderer: ") + SDL_GetError());
    }
    return std::unique_ptr<Renderer>(new Renderer(r, surface, nullptr, options));
}

Renderer::~Renderer() {
    // Goes first because the measuring callback points into texts_, which is destroyed just below.
    TextWidth::ClearMeasure();
    // Textures belong to the renderer: free them before it goes.
    sprites_.reset();
    texts_.reset();
    // The software renderer draws into target_ without owning it, so the surface is freed after
    // the renderer.
    SDL_DestroyRenderer(renderer_);
    if (target_) SDL_FreeSurface(target_);
}

bool Renderer::FontAvailable() const {
    return texts_->FontAvailable();
}
int Renderer::SpritesRasterised() const {
    return sprites_->RasterisedCount();
}
int Renderer::TextsRasterised() const {
    return texts_->RasterisedCount();
}

void Renderer::Draw(const Node* root) {
    // Advanced before any lookup: the caches get this number with each request and again in Sweep,
    // which lets them tell what the current frame used.
    ++frame_;
    // A window can change size between frames, so its viewport is fitted again each time. The
    // offscreen one keeps the fit made in the constructor.
    if (!target_) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        viewport_ = Viewport::Fit(w, h);
    }
    // The clip left over from the last frame would also limit the clear. The remembered clip is
    // set to a width of -1, which no real clip has, so the first SetClip of the frame reaches SDL.
    SDL_RenderSetClipRect(renderer_, nullptr);
    appliedClip_[0] = appliedClip_[1] = appliedClip_[2] = appliedClip_[3] = -1;
    // The two background fills replace what is there, so blending is off for them. The rest of the
    // frame counts on BLEND being the current mode, and it is switched on before the walk starts.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SetDrawColor(renderer_, letterboxColor);
    SDL_RenderClear(renderer_);
    // The starting clip is the game picture, so nodes reaching into the letterbox bars are cut
    // off. Screenshot rounds the viewport in the same way, which makes its picture match this
    // area.
    State s;
    s.clipX = static_cast<int>(viewport_.x);
    s.clipY = static_cast<int>(viewport_.y);
    s.clipW = static_cast<int>(std::lround(viewport_.Width()));
    s.clipH = static_cast<int>(std::lround(viewport_.Height()));
    SetDrawColor(renderer_, clearColor);
    const SDL_Rect game{s.clipX, s.clipY, s.clipW, s.clipH};
    SDL_RenderFillRect(renderer_, &game);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // ActiveInHierarchy covers the root's ancestors, which the walk does not visit. Below the root
    // DrawNode needs to test just the node's own flag.
    if (root && root->ActiveInHierarchy()) DrawNode(*root, s);
    // Runs after the walk, when whatever this frame drew has already been stamped with the current
    // number.
    if (frame_ % kSweepEvery == 0) {
        sprites_->Sweep(frame_);
        texts_->Sweep(frame_);
    }
}

// Shows the frame in the window; an offscreen renderer has nothing to show. Without vsync this
// call also sets the pace of the loop by sleeping.
void Renderer::Present() {
    if (target_) return;
    SDL_RenderPresent(renderer_);
    if (!vsync_) {
        // No vsync: hold to 60 frames a second rather than spin.
        const Uint64 freq = SDL_GetPerformanceFrequency();
        const Uint64 frameTicks = freq / 60;
        const Uint64 now = SDL_GetPerformanceCounter();
        // The first call has no earlier time to measure from and does not wait. Example with a
        // counter of 10,000,000 ticks a second: a frame is 166,666 ticks; if 100,000 have passed,
        // 66,666 remain, which is 6 ms. The division rounds down, so the sleep asked for does not
        // exceed the time left.
        if (lastPresent_ != 0 && now - lastPresent_ < frameTicks) {
            const Uint64 waitMs = (frameTicks - (now - lastPresent_)) * 1000 / freq;
            if (waitMs > 0) SDL_Delay(static_cast<Uint32>(waitMs));
        }
        // Read again after the sleep, so the next frame is measured from when this one really
        // ended.
        lastPresent_ = SDL_GetPerformanceCounter();
    }
}

// Saves the game picture without the letterbox bars. For a window, call it after Draw and before
// Present, because SDL leaves the back buffer's contents undefined once presented. On failure it
// returns false and, if `why` is given, stores the reason there.
bool Renderer::Screenshot(const std::string& path, std::string* why) {
    const SDL_Rect area{static_cast<int>(viewport_.x), static_cast<int>(viewport_.y),
                        static_cast<int>(std::lround(viewport_.Width())),
                        static_cast<int>(std::lround(viewport_.Height()))};
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) {
        if (why) *why = std::string("cannot make the picture: ") + SDL_GetError();
        return false;
    }
    bool ok = true;
    if (target_) {
        // Copies the pixels as they are; with blending on they would be mixed with the empty
        // surface by their alpha.
        SDL_SetSurfaceBlendMode(target_, SDL_BLENDMODE_NONE);
        SDL_Rect src = area;
        ok = SDL_BlitSurface(target_, &src, shot, nullptr) == 0;
    } else {
        // This changes SDL's clip without going through SetClip, so the remembered clip is spoiled
        // as well. Otherwise a later SetClip could take its clip for already applied and skip it.
        SDL_RenderSetClipRect(renderer_, nullptr);
        appliedClip_[0] = -1;
        ok = SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
    }
    // The frame is opaque; a PNG with stray alpha would look washed out in viewers.
    if (ok) {
        SDL_LockSurface(shot);
        for (int y = 0; y < shot->h; ++y) {
            // Rows are found by pitch, as a surface may pad them beyond four bytes a pixel. In
            // ARGB8888 the alpha is the top byte of the 32-bit value.
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(shot->pixels) + y * shot->pitch);
            for (int x = 0; x < shot->w; ++x) row[x] |= 0xFF000000u;
        }
        SDL_UnlockSurface(shot);
    }
    if (ok) ok = IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok && why) *why = "cannot write " + path + ": " + SDL_GetError();
    SDL_FreeSurface(shot);
    return ok;
}

// --- geometry -----------------------------------------------------------------------------

Vec2 Renderer::ToPixel(const Affine& t, Vec2 local, const State& s) const {
    Vec2 p = viewport_.ToPixels(t.Apply(local));
    p.y += s.offsetY;
    return p;
}

// Splits the transform into centre, size, angle and mirroring, the form SDL's copy calls take; any
// skew is lost. The determinant gives the height scale its sign: a = 2, d = -3 (b = c = 0) yields
// sx 2 and sy -3, so the height is scaled by 3 and flipV is set. A sideways mirror (a = -1, d = 1)
// becomes a half turn plus a vertical flip, which is the same picture.
Renderer::Quad Renderer::MakeQuad(const Affine& t, const Rect& local, const State& s) const {
    Quad q;
    const float sx = std::hypot(t.a, t.b);
    const float det = t.a * t.d - t.b * t.c;
    const float sy = sx > 0.0f ? det / sx : 0.0f;
    const Vec2 c = ToPixel(t, local.Center(), s);
    q.cx = c.x;
    q.cy = c.y;
    q.w = local.w * sx * viewport_.scale;
    q.h = local.h * std::fabs(sy) * viewport_.scale;
    // Degrees, negated because local y points up while SDL turns clockwise with y pointing down.
    q.angle = -std::atan2(t.b, t.a) * 57.29577951;
    q.flipV = sy < 0.0f;
    // A hundredth of a degree moves the far end of a 1000-pixel edge by less than 0.2 pixel, so
    // such a quad can take the upright path with its whole-pixel edges.
    q.axisAligned = std::fabs(q.angle) < 0.01 && !q.flipV;
    return q;
}

// The upright pixel box around the rectangle. All four corners are mapped because a turn or mirror
// can make any of them the extreme one.
void Renderer::PixelBounds(const Affine& t, const Rect& local, const State& s, float& minX, float& minY,
                           float& maxX, float& maxY) const {
    const Vec2 corners[4] = {ToPixel(t, {local.x, local.y}, s), ToPixel(t, {local.x + local.w, local.y}, s),
                             ToPixel(t, {local.x, local.y + local.h}, s),
                             ToPixel(t, {local.x + local.w, local.y + local.h}, s)};
    minX = maxX = corners[0].x;
    minY = maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
}

// Tests the bounding box against the current clip, so a turned rectangle may count as visible when
// only its box touches. It errs towards drawing. `margin` is in pixels and widens the box on each
// side; merely touching an edge counts as outside.
bool Renderer::Visible(const Affine& t, const Rect& local, const State& s, float margin) const {
    float minX, minY, maxX, maxY;
    PixelBounds(t, local, s, minX, minY, maxX, maxY);
    return maxX + margin > s.clipX && minX - margin < s.clipX + s.clipW && maxY + margin > s.clipY &&
           minY - margin < s.clipY + s.clipH;
}

// Skips the SDL call when the clip is unchanged, as it often is between neighbouring nodes. This
// works only while appliedClip_ mirrors SDL's state, so code that sets the clip directly must also
// invalidate it.
void Renderer::SetClip(const State& s) {
    if (appliedClip_[0] == s.clipX && appliedClip_[1] == s.clipY && appliedClip_[2] == s.clipW &&
        appliedClip_[3] == s.clipH)
        return;
    const SDL_Rect clip{s.clipX, s.clipY, s.clipW, s.clipH};
    SDL_RenderSetClipRect(renderer_, &clip);
    appliedClip_[0] = s.clipX;
    appliedClip_[1] = s.clipY;
    appliedClip_[2] = s.clipW;
    appliedClip_[3] = s.clipH;
}

// Appends to the shared buffer. Callers clear it before building their own list, and positions are
// final pixels, not local units.
void Renderer::PushVertex(Vec2 pixel, Color c, float u, float v) {
    SDL_Vertex vert;
    vert.position = {pixel.x, pixel.y};
    vert.color = ToSdl(c);
    vert.tex_coord = {u, v};
    vertices_.push_back(vert);
}

// --- the tree -----------------------------------------------------------------------------

void Renderer::DrawNode(const Node& node, State s) {
    // `s` is a copy: what this node changes in it reaches its children but not its siblings or its
    // parent.
    if (!node.ActiveSelf()) return;
    const ScreenMask* mask = nullptr;
    const Image* image = nullptr;
    const Button* button = nullptr;
    bool clips = false;
    bool hasGraphic = false;
    // Looks through the components before drawing anything, because a group's alpha or a mask
    // counts for the whole node wherever it stands in the list. Disabled components have no
    // effect.
    for (const auto& c : node.Components()) {
        if (!c->enabled) continue;
        if (auto* g = dynamic_cast<const CanvasGroup*>(c.get())) {
            // Groups multiply down the tree: 0.5 inside 0.5 leaves 0.25.
            s.alpha *= std::clamp(g->alpha, 0.0f, 1.0f);
        } else if (auto* m = dynamic_cast<const ScreenMask*>(c.get())) {
            mask = m;
            hasGraphic = true;
        } else if (auto* i = dynamic_cast<const Image*>(c.get())) {
            // With several images on one node, the first enabled one gives its colour to the mask.
            if (!image) image = i;
            hasGraphic = true;
        } else if (dynamic_cast<const Text*>(c.get())) {
            hasGraphic = true;
        } else if (auto* b = dynamic_cast<const Button*>(c.get())) {
            button = b;
        } else if (dynamic_cast<const RectMask*>(c.get())) {
            clips = true;
        }
    }
    if (s.alpha < kMinAlpha) return;  // a faded-out group draws nothing below it

    // The world transform is worked out only for nodes that draw, clip or shift something; plain
    // containers go straight to their children.
    if (hasGraphic || clips || (button && button->pressed)) {
        const Affine t = node.WorldTransform();
        const Rect local = node.LocalRect();
        if (hasGraphic) {
            for (const auto& c : node.Components()) {
                if (!c->enabled) continue;
                if (auto* m = dynamic_cast<const ScreenMask*>(c.get())) {
                    DrawMask(*m, image, t, s);
                } else if (auto* i = dynamic_cast<const Image*>(c.get())) {
                    if (!mask) DrawImage(*i, t, local, s);  // a mask's image only lends it its colour
                } else if (auto* text = dynamic_cast<const Text*>(c.get())) {
                    DrawText(*text, t, local, s);
                }
            }
        }
        // Added after the node's own graphics are drawn, so a pressed button's background stays
        // put and its children move down. Nested presses add up. A depth of 4 at node scale 1 and
        // viewport scale 1.5 is 6 pixels.
        if (button && button->pressed) s.offsetY += button->pressDepth * t.UniformScale() * viewport_.scale;
        // Comes after the node's own graphics too, so a mask clips its children and not itself.
        // The clip is an upright box: a turned mask clips to its bounding box.
        if (clips) {
            float minX, minY, maxX, maxY;
            PixelBounds(t, local, s, minX, minY, maxX, maxY);
            // Nested clips intersect.
            const int x0 = std::max(s.clipX, static_cast<int>(std::lround(minX)));
            const int y0 = std::max(s.clipY, static_cast<int>(std::lround(minY)));
            const int x1 = std::min(s.clipX + s.clipW, static_cast<int>(std::lround(maxX)));
            const int y1 = std::min(s.clipY + s.clipH, static_cast<int>(std::lround(maxY)));
            // Nothing below could show, so the whole subtree is skipped. This also keeps clipW and
            // clipH above zero for the nodes that are drawn.
            if (x1 <= x0 || y1 <= y0) return;
            s.clipX = x0;
            s.clipY = y0;
            s.clipW = x1 - x0;
            s.clipH = y1 - y0;
        }
    }
    // Children come after their parent and in list order, so later ones land on top.
    for (const auto& child : node.Children()) DrawNode(*child, s);
}

// Fills a local rectangle with one colour. The clip must already be set. Upright rectangles snap
// to whole pixels; turned or mirrored ones go out as two triangles with exact corners.
void Renderer::FillQuad(const Affine& t, const Rect& local, const State& s, Color c) {
    const Quad q = MakeQuad(t, local, s);
    if (q.axisAligned) {
        const SDL_FRect r{std::round(q.cx - q.w * 0.5f), std::round(q.cy - q.h * 0.5f), std::round(q.w),
                          std::round(q.h)};
        SetDrawColor(renderer_, c);
        // An opaque fill needs no blending (in software that is a plain memory fill).
        const bool opaque = Channel(c.a) == 255;
        if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRectF(renderer_, &r);
        // Put back at once, since later drawing expects blending to be on.
        if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        return;
    }
    vertices_.clear();
    const Vec2 p0 = ToPixel(t, {local.x, local.y}, s), p1 = ToPixel(t, {local.x + local.w, local.y}, s),
               p2 = ToPixel(t, {local.x + local.w, local.y + local.h}, s),
               p3 = ToPixel(t, {local.x, local.y + local.h}, s);
    for (const Vec2& p : {p0, p1, p2, p0, p2, p3}) PushVertex(p, c, 0, 0);
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

void Renderer::DrawRadial(SDL_Texture* texture, const Affine& t, const Rect& local, const State& s, Color c,
                          int origin, float amount) {
    // Worked out on the unit square (u right, v up) and mapped onto the rectangle, so a wide rect
    // fills by the same angles as a square one. Angles are clockwise from the origin side.
    const auto boundary = [](float degrees) {
        const float rad = degrees * 0.01745329252f;
        const float dx = std::sin(rad), dy = std::cos(rad);
        const float k = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
        return Vec2{0.5f + dx * k, 0.5f + dy * k};
    };
    // The vertical texture coordinate is turned over because texture rows run downwards while v
    // here points up.
    const auto emit = [&](Vec2 uv) {
        PushVertex(ToPixel(t, {local.x + uv.x * local.w, local.y + uv.y * local.h}, s), c, uv.x, 1.0f - uv.y);
    };
    // Origins 0, 1, 2 and 3 start at the top, right, bottom and left. The double modulo also
    // brings negative values into range: -1 becomes 3, so 270 degrees.
    const float start = static_cast<float>(((origin % 4) + 4) % 4) * 90.0f;
    const float end = start + std::clamp(amount, 0.0f, 1.0f) * 360.0f;
    vertices_.clear();
    float a = start;
    Vec2 prev = boundary(a);
    while (a < end) {
        // The next corner of the square (at 45 + 90k degrees) or the end, whichever comes first.
        const float nextCorner = std::floor((a - 45.0f) / 90.0f + 1.0f) * 90.0f + 45.0f;
        const float next = std::min(end, nextCorner > a ? nextCorner : nextCorner + 90.0f);
        const Vec2 p = boundary(next);
        emit({0.5f, 0.5f});
        emit(prev);
        emit(p);
        prev = p;
        a = next;
    }
    if (vertices_.empty()) return;
    // The colour is already in the vertices, so the texture's own modulation is left neutral.
    if (texture) Modulate(texture, {1, 1, 1, 1});
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

// Draws one image: sliced ones go to DrawSliced, partial radial fills to DrawRadial, images
// without a sprite to FillQuad, and the rest are copied from the cached texture. Faded, empty or
// clipped-out images leave before any texture is requested.
void Renderer::DrawImage(const Image& image, const Affine& t, const Rect& localRect, const State& s) {
    Color c = image.color;
    c.a *= s.alpha;
    if (c.a < kMinAlpha || localRect.w <= 0.0f || localRect.h <= 0.0f) return;
    const bool filled = image.type == ImageType::Filled;
    // fillAmount counts only for the Filled type; other types are drawn whole whatever it holds.
    const float amount = filled ? std::clamp(image.fillAmount, 0.0f, 1.0f) : 1.0f;
    if (amount <= 0.0f) return;
    if (!Visible(t, localRect, s)) return;
    // A sliced image with no sprite carries on below and ends up as a plain coloured rectangle.
    if (image.type == ImageType::Sliced && !image.sprite.empty()) {
        DrawSliced(image, t, localRect, s, c);
        return;
    }

    Rect local = localRect;
    if (image.preserveAspect && !image.sprite.empty()) {
        if (auto natural = sprites_->NaturalSize(image.sprite); natural && natural->x > 0 && natural->y > 0) {
            // The smaller ratio makes the sprite fit inside: 100x50 in a 200x200 rectangle gives
            // min(2, 4) = 2, so 200x100, centred.
            const float k = std::min(local.w / natural->x, local.h / natural->y);
            const Vec2 centre = local.Center();
            local = {centre.x - natural->x * k * 0.5f, centre.y - natural->y * k * 0.5f, natural->x * k,
                     natural->y * k};
        }
    }
    SetClip(s);
    const Quad q = MakeQuad(t, local, s);
    // The texture is requested at its size on screen in whole pixels. A result that rounds to zero
    // in either direction has nothing to draw.
    const int pw = static_cast<int>(std::lround(q.w)), ph = static_cast<int>(std::lround(q.h));
    if (pw <= 0 || ph <= 0) return;

    SDL_Texture* texture = nullptr;
    int texW = 0, texH = 0;
    if (!image.sprite.empty()) {
        const SpriteCache::Sized* sized = sprites_->Get(image.sprite, pw, ph, frame_);
        if (!sized) return;  // a missing sprite draws nothing
        texture = sized->texture;
        texW = sized->w;
        texH = sized->h;
    }

    // A radial fill at its full amount is just the whole image and takes the ordinary copy below.
    if (filled && image.fillMethod == FillMethod::Radial360 && amount < 1.0f) {
        DrawRadial(texture, t, local, s, c, image.fillOrigin, amount);
        return;
    }
    // Horizontal and vertical fills draw the filled part of the rect from the matching part of
    // the sprite.
    Rect part = local;
    SDL_Rect src{0, 0, texW, texH};
    // Rectangle and sprite are cut by the same share, so the picture is uncovered rather than
    // squeezed. At 0.25 a 200-texel-wide texture gives 50 columns: from column 0, or from column
    // 150 with origin 1, where the part also moves to the right end. At least one texel is kept so
    // that a tiny fill still has a source.
    if (filled && amount < 1.0f) {
        if (image.fillMethod == FillMethod::Horizontal) {
            part.w = local.w * amount;
            src.w = std::max(1, static_cast<int>(std::lround(texW * amount)));
            if (image.fillOrigin == 1) {
                part.x = local.x + local.w - part.w;
                src.x = texW - src.w;
            }
        } else {
            // Local y points up and texture rows run down, so the two origins shift different
            // things: from the top the rectangle part moves up, from the bottom the source rows
            // move down.
            part.h = local.h * amount;
            src.h = std::max(1, static_cast<int>(std::lround(texH * amount)));
            if (image.fillOrigin == 1) {
                part.y = local.y + local.h - part.h;  // from the top: the top rows of the sprite
            } else {
                src.y = texH - src.h;  // from the bottom: the bottom rows
            }
        }
    }
    if (!texture) {
        FillQuad(t, part, s, c);
        return;
    }
    Modulate(texture, c);
    const Quad pq = MakeQuad(t, part, s);
    const bool whole = src.w == texW && src.h == texH;
    if (pq.axisAligned) {
        // Exact sizes keep the copy unscaled (sharp, and the fast path in software).
        const float w = whole ? static_cast<float>(pw) : std::round(pq.w);
        const float h = whole ? static_cast<float>(ph) : std::round(pq.h);
        const SDL_FRect dst{std::round(pq.cx - w * 0.5f), std::round(pq.cy - h * 0.5f), w, h};
        SDL_RenderCopyF(renderer_, texture, whole ? nullptr : &src, &dst);
    } else {
        // Left unrounded, since a turned image has no edges along the pixel grid and snapping
        // would make it jitter while turning. The null centre makes SDL turn it about the middle
        // of `dst`.
        const SDL_FRect dst{pq.cx - pq.w * 0.5f, pq.cy - pq.h * 0.5f, pq.w, pq.h};
        SDL_RenderCopyExF(renderer_, texture, whole ? nullptr : &src, &dst, pq.angle, nullptr,
                          pq.flipV ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    }
}

// Draws a sprite as nine pieces so that its borders keep their thickness when the rectangle
// stretches. DrawImage has already checked visibility and multiplied the group alpha into `c`.
void Renderer::DrawSliced(const Image& image, const Affine& t, const Rect& local, const State& s, Color c) {
    const std::optional<Vec2> natural = sprites_->NaturalSize(image.sprite);
    if (!natural || natural->x <= 0.0f || natural->y <= 0.0f) return;  // missing: logged by the cache
    // Pixels per sprite unit: the borders follow the node's scale, never the stretch of its rect.
    const float k = t.UniformScale() * viewport_.scale;
    const Quad q = MakeQuad(t, local, s);
    const int pw = static_cast<int>(std::lround(q.w)), ph = static_cast<int>(std::lround(q.h));
    if (k <= 0.0f || pw <= 0 || ph <= 0) return;
    // The size at which the sprite itself would be drawn, not that of the rectangle: a 64x64
    // sprite at k = 1.5 is requested at 96x96, however wide the image is.
    const int wantW = std::max(1, static_cast<int>(std::lround(natural->x * k)));
    const int wantH = std::max(1, static_cast<int>(std::lround(natural->y * k)));
    SetClip(s);

    // Held still, the nine pieces are put together once and drawn as one copy, like any sprite.
    if (const SpriteCache::Sized* whole = sprites_->GetSliced(image.sprite, pw, ph, wantW, wantH,
                                                              image.sliceBorder, image.fillCenter, frame_)) {
        Modulate(whole->texture, c);
        if (q.axisAligned) {
            const float w = static_cast<float>(pw), h = static_cast<float>(ph);
            const SDL_FRect dst{std::round(q.cx - w * 0.5f), std::round(q.cy - h * 0.5f), w, h};
            SDL_RenderCopyF(renderer_, whole->texture, nullptr, &dst);
        } else {
            const SDL_FRect dst{q.cx - q.w * 0.5f, q.cy - q.h * 0.5f, q.w, q.h};
            SDL_RenderCopyExF(renderer_, whole->texture, nullptr, &dst, q.angle, nullptr,
                              q.flipV ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
        }
        return;
    }

    // While the size moves: the pieces straight from the sprite's texture.
    const SpriteCache::Sized* sized = sprites_->Get(image.sprite, wantW, wantH, frame_);
    if (!sized) return;
    const SpriteCache::SliceGrid g =
        SpriteCache::Slice(image.sliceBorder, *natural, sized->w, sized->h, wantW, wantH,
                           static_cast<float>(pw), static_cast<float>(ph));
    if (q.axisAligned) {
        Modulate(sized->texture, c);
        const int x0 = static_cast<int>(std::lround(q.cx - pw * 0.5f));
        const int y0 = static_cast<int>(std::lround(q.cy - ph * 0.5f));
        int xs[4], ys[4];
        // The grid lines are rounded once and shared by the pieces on both sides, so neighbours
        // meet with neither a gap nor an overlap.
        for (int i = 0; i < 4; ++i) {
            xs[i] = x0 + static_cast<int>(std::lround(g.x[i]));
            ys[i] = y0 + static_cast<int>(std::lround(g.y[i]));
        }
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 3; ++col) {
                if (row == 1 && col == 1 && !image.fillCenter) continue;
                const SDL_Rect src{g.u[col], g.v[row], g.u[col + 1] - g.u[col], g.v[row + 1] - g.v[row]};
                const SDL_Rect dst{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
                // A border of zero leaves empty pieces, and so does a rectangle with no room for
                // the middle; these are passed over.
                if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) continue;
                SDL_RenderCopy(renderer_, sized->texture, &src, &dst);
            }
        }
        return;
    }
    // Turned or mirrored: the pieces as textured triangles on a 4x4 grid of the rect (local
    // units, y up), so the borders turn with the node.
    const float texW = static_cast<float>(sized->w), texH = static_cast<float>(sized->h);
    Vec2 grid[4][4];
    for (int row = 0; row < 4; ++row) {
        // The grid is in pixels from the top left, so it is scaled back to local units. Row 0 is
        // the top edge, local.y + local.h, because y points up.
        const float ly = local.y + local.h - g.y[row] * local.h / static_cast<float>(ph);
        for (int col = 0; col < 4; ++col)
            grid[row][col] = ToPixel(t, {local.x + g.x[col] * local.w / static_cast<float>(pw), ly}, s);
    }
    vertices_.clear();
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !image.fillCenter) continue;
            if (g.u[col + 1] <= g.u[col] || g.v[row + 1] <= g.v[row]) continue;
            // SDL_RenderGeometry takes texture coordinates from 0 to 1: a border line at texel 12
            // of 96 becomes 0.125.
            const float u0 = g.u[col] / texW, u1 = g.u[col + 1] / texW;
            const float v0 = g.v[row] / texH, v1 = g.v[row + 1] / texH;
            const Vec2 a = grid[row][col], b = grid[row][col + 1], d = grid[row + 1][col],
                       e = grid[row + 1][col + 1];
            PushVertex(a, c, u0, v0);
            PushVertex(b, c, u1, v0);
            PushVertex(e, c, u1, v1);
            PushVertex(a, c, u0, v0);
            PushVertex(e, c, u1, v1);
            PushVertex(d, c, u0, v1);
        }
    }
    if (vertices_.empty()) return;
    Modulate(sized->texture, {1, 1, 1, 1});
    SDL_RenderGeometry(renderer_, sized->texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       nullptr, 0);
}

// Draws a text as one ready-made block from the cache, laid out for the rectangle's size in
// pixels.
void Renderer::DrawText(const Text& text, const Affine& t, const Rect& local, const State& s) {
    const float alpha = text.color.a * s.alpha;
    if (alpha < kMinAlpha || text.text().empty()) return;
    const float sx = std::hypot(t.a, t.b);
    const float det = t.a * t.d - t.b * t.c;
    // The determinant's sign is dropped, and no flip is passed to SDL below.
    const float sy = sx > 0.0f ? std::fabs(det) / sx : 0.0f;
    const float kx = sx * viewport_.scale, ky = sy * viewport_.scale;
    if (kx <= 0.0f || ky <= 0.0f) return;
    // Overflowing lines may reach past the rect; keep a rect's height of slack before culling.
    if (!Visible(t, local, s, local.h * ky)) return;
    const int rectW = static_cast<int>(std::lround(local.w * kx));
    const int rectH = static_cast<int>(std::lround(local.h * ky));
    const TextCache::Block* block =
        texts_->Get(text, rectW, rectH, t.UniformScale() * viewport_.scale, frame_);
    if (!block) return;
    SetClip(s);
    // Only the alpha is applied here; the colour has to be in the block's own pixels. Group fades
    // thus change nothing but the modulation.
    Modulate(block->texture, {1, 1, 1, alpha});
    // The block's offset counts pixels from the rectangle's top left, so it is divided back into
    // local units and its middle is then mapped like any other point. With kx = 2, local.x = 0,
    // offsetX = 10 and a width of 100, the centre is at (10 + 50) / 2 = 30.
    const Vec2 centreLocal{local.x + (block->offsetX + block->w * 0.5f) / kx,
                           local.y + local.h - (block->offsetY + block->h * 0.5f) / ky};
    const Vec2 c = ToPixel(t, centreLocal, s);
    const double angle = -std::atan2(t.b, t.a) * 57.29577951;
    if (std::fabs(angle) < 0.01) {
        // Whole-pixel placement at the block's own size copies it without resampling, which keeps
        // the glyphs sharp.
        const SDL_FRect dst{std::round(c.x - block->w * 0.5f), std::round(c.y - block->h * 0.5f),
                            static_cast<float>(block->w), static_cast<float>(block->h)};
        SDL_RenderCopyF(renderer_, block->texture, nullptr, &dst);
    } else {
        const SDL_FRect dst{c.x - block->w * 0.5f, c.y - block->h * 0.5f, static_cast<float>(block->w),
                            static_cast<float>(block->h)};
        SDL_RenderCopyExF(renderer_, block->texture, nullptr, &dst, angle, nullptr, SDL_FLIP_NONE);
    }
}

// Darkens the game picture except for an optional hole, drawn as rectangles around the hole's box
// plus, for a circle, a ring that fills the box's corners. The pieces must not overlap, because a
// translucent colour would show darker there.
void Renderer::DrawMask(const ScreenMask& mask, const Image* image, const Affine& t, const State& s) {
    Color c = image ? image->color : mask.color;
    c.a *= s.alpha;
    if (c.a < kMinAlpha) return;
    // The darkening covers the whole game picture, whatever the node's own rectangle.
    State full = s;
    const int vx = static_cast<int>(viewport_.x), vy = static_cast<int>(viewport_.y);
    const int vw = static_cast<int>(std::lround(viewport_.Width())),
              vh = static_cast<int>(std::lround(viewport_.Height()));
    // Clips inherited from the parents still apply, so a mask inside a clipped area darkens that
    // area alone.
    const int x0 = std::max(s.clipX, vx), y0 = std::max(s.clipY, vy);
    const int x1 = std::min(s.clipX + s.clipW, vx + vw), y1 = std::min(s.clipY + s.clipH, vy + vh);
    if (x1 <= x0 || y1 <= y0) return;
    full.clipX = x0;
    full.clipY = y0;
    full.clipW = x1 - x0;
    full.clipH = y1 - y0;
    SetClip(full);
    SetDrawColor(renderer_, c);
    const float fx = static_cast<float>(x0), fy = static_cast<float>(y0);
    const float fw = static_cast<float>(x1 - x0), fh = static_cast<float>(y1 - y0);

    // The hole's centre is given in the node's local units and follows the node. Its size uses
    // just the uniform scale, so a rectangular hole stays upright when the node is turned.
    const Vec2 centre = ToPixel(t, mask.GetVector2("_Center"), s);
    const float k = t.UniformScale() * viewport_.scale;
    float hx = 0.0f, hy = 0.0f;
    const ScreenMask::Shape shape = mask.MaskType();
    // "_Silder" holds the circle's radius; the rectangle's two values below are half its width and
    // half its height.
    if (shape == ScreenMask::Circle) hx = hy = mask.GetFloat("_Silder") * k;
    if (shape == ScreenMask::Rectangle) {
        hx = mask.GetFloat("_SliderX") * k;
        hy = mask.GetFloat("_SliderY") * k;
    }
    // A hole with no size is a closed one: everything is darkened.
    if (shape == ScreenMask::None || hx <= 0.0f || hy <= 0.0f) {
        const SDL_FRect r{fx, fy, fw, fh};
        SDL_RenderFillRectF(renderer_, &r);
        return;
    }
    // Bands around the hole's box: above, below, left and right of it.
    // Edges on whole pixels, so the bands and the ring meet without a seam.
    const float top = std::floor(centre.y - hy), bottom = std::ceil(centre.y + hy);
    const float left = std::floor(centre.x - hx), right = std::ceil(centre.x + hx);
    SDL_FRect bands[4];
    int count = 0;
    // Drops bands without area, which occur when the hole touches or crosses the picture's edge.
    // Parts of a band reaching outside the picture are cut by the clip set above.
    const auto band = [&](float bx, float by, float bw, float bh) {
        if (bw > 0.0f && bh > 0.0f) bands[count++] = {bx, by, bw, bh};
    };
    // The side bands cover only the rows between the upper and lower ones. For a picture from 0 to
    // 600 and a hole from -20 to 80, the upper band is dropped, the side bands run from 0 to 80
    // and the lower one from 80 to 600.
    const float midTop = std::max(top, fy), midBottom = std::min(bottom, fy + fh);
    band(fx, fy, fw, top - fy);
    band(fx, bottom, fw, fy + fh - bottom);
    band(fx, midTop, left - fx, midBottom - midTop);
    band(right, midTop, fx + fw - right, midBottom - midTop);
    if (count > 0) SDL_RenderFillRectsF(renderer_, bands, count);
    if (shape == ScreenMask::Rectangle) return;

    // The ring between the circle and its box, as quads from each circle segment out to the box.
    vertices_.clear();
    const float r = hx;
    const auto onCircle = [&](int i) {
        const float a = i * 6.28318531f / kMaskSegments;
        return Vec2{centre.x + std::cos(a) * r, centre.y + std::sin(a) * r};
    };
    // Follows the same ray on to the box: the nearer of its vertical and horizontal sides is the
    // one it hits. The box was rounded outwards, so its sides lie at different distances: centre
    // 100.3 and radius 40 give left 60 and right 141, and the ray at angle 0 travels 40.7. The 1e9
    // stands for a side the ray runs parallel to and avoids dividing by almost zero.
    const auto onBox = [&](int i) {
        const float a = i * 6.28318531f / kMaskSegments;
        const float dx = std::cos(a), dy = std::sin(a);
        const float mx = std::fabs(dx) > 1e-6f ? (dx > 0 ? right - centre.x : centre.x - left) / std::fabs(dx) : 1e9f;
        const float my = std::fabs(dy) > 1e-6f ? (dy > 0 ? bottom - centre.y : centre.y - top) / std::fabs(dy) : 1e9f;
        const float m = std::min(mx, my);
        return Vec2{centre.x + dx * m, centre.y + dy * m};
    };
    // Each segment gives a quad of two triangles between circle and box. Index i + 1 reaches
    // kMaskSegments on the last round, a full turn, which closes the ring.
    for (int i = 0; i < kMaskSegments; ++i) {
        const Vec2 a = onCircle(i), b = onCircle(i + 1), pa = onBox(i), pb = onBox(i + 1);
        for (const Vec2& p : {a, pa, pb, a, pb, b}) PushVertex(p, c, 0, 0);
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

}  // namespace engine
