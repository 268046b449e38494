#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/assets/Resources.h"
#include "engine/render/Demo.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Window.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScreenMask.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

// Draws real frames with the software renderer on the 1080x1920 reference surface and reads
// its pixels back. Pixel coordinates below are reference units, y up, like the scene's.
class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        renderer = Renderer::Offscreen();
        ResetRoot();
        Log::SetSink([this](const std::string& level, const std::string& line) {
            if (level != "Info") errors.push_back(line);
        });
    }
    void TearDown() override { Log::SetSink(nullptr); }

    void ResetRoot() {
        root = std::make_unique<Node>("root");
        root->rect.anchorMin = {0, 0};
        root->rect.anchorMax = {1, 1};
        root->rect.sizeDelta = {0, 0};
    }
    // A node of a given size centred at (x, y) on the screen.
    Node* Place(Node* parent, const std::string& name, float x, float y, float w, float h) {
        Node* n = parent->CreateChild(name);
        n->rect.anchorMin = n->rect.anchorMax = {0, 0};
        n->rect.anchoredPosition = {x, y};
        n->rect.sizeDelta = {w, h};
        if (parent != root.get()) {
            // Children are placed in screen terms too: undo the parent's position.
            const Vec2 p = parent->GetPosition();
            const Rect pr = parent->LocalRect();
            n->rect.anchoredPosition = {x - p.x - pr.x, y - p.y - pr.y};
        }
        return n;
    }
    Image* ColourRect(Node* parent, const std::string& name, float x, float y, float w, float h, Color c) {
        Image* img = Place(parent, name, x, y, w, h)->AddComponent<Image>();
        img->color = c;
        return img;
    }

    void Draw() { renderer->Draw(root.get()); }

    Rgb At(float x, float y) const {
        SDL_Surface* s = renderer->Target();
        const int px = static_cast<int>(x), py = static_cast<int>(kReferenceHeight - y);
        const Uint32 v = static_cast<const Uint32*>(s->pixels)[py * (s->pitch / 4) + px];
        Uint8 r, g, b;
        SDL_GetRGB(v, s->format, &r, &g, &b);
        return {r, g, b};
    }
    static bool Near(Rgb a, Rgb b, int tolerance = 3) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
               std::abs(a.b - b.b) <= tolerance;
    }
    // Pixels inside a screen rect (reference units, y up) that pass a test.
    template <class Pred>
    int Count(float x, float y, float w, float h, Pred pred) const {
        int n = 0;
        for (int py = static_cast<int>(y); py < static_cast<int>(y + h); ++py)
            for (int px = static_cast<int>(x); px < static_cast<int>(x + w); ++px)
                if (pred(At(px + 0.5f, py + 0.5f))) ++n;
        return n;
    }
    int NonBlack(float x, float y, float w, float h) const {
        return Count(x, y, w, h, [](Rgb c) { return c.r + c.g + c.b > 30; });
    }

    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<Node> root;
    std::vector<std::string> errors;
};

TEST_F(RenderTest, ImagesLandOnTheirRectAndNowhereElse) {
    ColourRect(root.get(), "red", 300, 500, 200, 100, {1, 0, 0, 1});
    Image* sprite = ColourRect(root.get(), "tinted", 800, 1500, 128, 128, {0, 1, 0, 1});
    sprite->sprite = "demo_white";
    Draw();
    EXPECT_TRUE(Near(At(300, 500), {255, 0, 0}));
    EXPECT_TRUE(Near(At(205, 455), {255, 0, 0}));
    EXPECT_TRUE(Near(At(195, 500), {0, 0, 0}));     // just left of the rect
    EXPECT_TRUE(Near(At(300, 555), {0, 0, 0}));     // just above it
    EXPECT_TRUE(Near(At(800, 1500), {0, 255, 0}));  // white sprite tinted green
    EXPECT_TRUE(Near(At(730, 1500), {0, 0, 0}));
    // Nothing anywhere else on the screen.
    EXPECT_EQ(NonBlack(0, 0, 1080, 400), 0);
    EXPECT_EQ(NonBlack(0, 1600, 1080, 320), 0);
}

TEST_F(RenderTest, InactiveNodesAndLaterSiblingsFollowHierarchyOrder) {
    ColourRect(root.get(), "under", 500, 500, 200, 200, {1, 0, 0, 1});
    ColourRect(root.get(), "over", 550, 500, 200, 200, {0, 0, 1, 1});
    Node* hidden = Place(root.get(), "hidden", 200, 1200, 200, 200);
    hidden->AddComponent<Image>()->color = {1, 1, 1, 1};
    ColourRect(hidden, "child", 200, 1200, 50, 50, {0, 1, 0, 1});
    hidden->SetActive(false);
    Draw();
    EXPECT_TRUE(Near(At(430, 500), {255, 0, 0}));
    EXPECT_TRUE(Near(At(520, 500), {0, 0, 255}));  // the later sibling draws on top
    EXPECT_EQ(NonBlack(100, 1100, 200, 200), 0);
}

TEST_F(RenderTest, SpriteIsRasterisedOncePerSizeAndScaledWhileTheSizeMoves) {
    Image* img = ColourRect(root.get(), "coin", 540, 960, 128, 128, {1, 1, 1, 1});
    img->sprite = "demo_coin";
    for (int i = 0; i < 3; ++i) Draw();
    EXPECT_EQ(renderer->SpritesRasterised(), 1);
    EXPECT_FALSE(Near(At(540, 960), {0, 0, 0}));
    // A size asked for on one frame only is drawn from the texture at hand.
    img->node->rect.localScale = {1.5f, 1.5f};
    Draw();
    EXPECT_EQ(renderer->SpritesRasterised(), 1);
    EXPECT_GT(NonBlack(540 - 96, 960 - 96, 20, 192), 0);  // drawn at the larger size already
    Draw();
    EXPECT_EQ(renderer->SpritesRasterised(), 2);  // held still: rasterised at its new size
    Draw();
    EXPECT_EQ(renderer->SpritesRasterised(), 2);
}

TEST_F(RenderTest, PngSpritesAreStretchedToTheirRect) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("render_png_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir / "assets" / "Sprite");
    SDL_Surface* png = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(png, nullptr, 0xFF0000FFu);  // blue
    const SDL_Rect left{0, 0, 2, 2};
    SDL_FillRect(png, &left, 0xFFFF0000u);  // red left half
    ASSERT_EQ(IMG_SavePNG(png, (dir / "assets" / "Sprite" / "two_tone.png").c_str()), 0);
    SDL_FreeSurface(png);
    const std::string oldRoot = Resources::Root();
    Resources::SetRoot(dir.string());
    Image* img = ColourRect(root.get(), "png", 540, 960, 400, 100, {1, 1, 1, 1});
    img->sprite = "two_tone";
    Draw();
    Resources::SetRoot(oldRoot);
    std::filesystem::remove_all(dir);
    EXPECT_TRUE(Near(At(360, 960), {255, 0, 0}, 8));
    EXPECT_TRUE(Near(At(720, 960), {0, 0, 255}, 8));
    EXPECT_TRUE(Near(At(745, 960), {0, 0, 0}));
    EXPECT_TRUE(errors.empty());
}

TEST_F(RenderTest, MissingSpriteDrawsNothingAndLogsOnce) {
    Image* img = ColourRect(root.get(), "ghost", 540, 960, 300, 300, {1, 1, 1, 1});
    img->sprite = "no_such_sprite_anywhere";
    Draw();
    Draw();
    EXPECT_EQ(NonBlack(0, 0, 1080, 1920), 0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Sprite/no_such_sprite_anywhere"), std::string::npos);
}

TEST_F(RenderTest, FillsDrawTheirShareOfTheRect) {
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        Vec2 filled;  // offsets from the centre, in units of the 200x200 rect
        Vec2 empty;
    };
    const Case cases[] = {
        {FillMethod::Horizontal, 0, 0.5f, {-50, 0}, {50, 0}},
        {FillMethod::Horizontal, 1, 0.25f, {80, 0}, {20, 0}},
        {FillMethod::Vertical, 0, 0.3f, {0, -80}, {0, 0}},
        {FillMethod::Vertical, 1, 0.3f, {0, 80}, {0, 0}},
        // Radial from the top, clockwise: a quarter covers the top right only.
        {FillMethod::Radial360, 0, 0.25f, {50, 50}, {-50, 50}},
        {FillMethod::Radial360, 0, 0.25f, {50, 50}, {50, -50}},
        {FillMethod::Radial360, 0, 0.75f, {-50, -50}, {-50, 50}},
        {FillMethod::Radial360, 0, 0.6f, {20, -80}, {-60, 10}},
    };
    for (bool useSprite : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(static_cast<int>(c.method)) + " origin " + std::to_string(c.origin) +
                         " amount " + std::to_string(c.amount) + (useSprite ? " sprite" : " colour"));
            ResetRoot();
            Image* img = ColourRect(root.get(), "bar", 540, 960, 200, 200, {0, 1, 0, 1});
            if (useSprite) img->sprite = "demo_white";
            img->type = ImageType::Filled;
            img->fillMethod = c.method;
            img->fillOrigin = c.origin;
            img->fillAmount = c.amount;
            Draw();
            EXPECT_TRUE(Near(At(540 + c.filled.x, 960 + c.filled.y), {0, 255, 0}));
            EXPECT_TRUE(Near(At(540 + c.empty.x, 960 + c.empty.y), {0, 0, 0}));
            EXPECT_EQ(NonBlack(0, 0, 1080, 850), 0);  // never outside the rect
        }
    }
}

TEST_F(RenderTest, RadialFillCoversItsShareOfTheArea) {
    Image* img = ColourRect(root.get(), "clock", 540, 960, 200, 200, {1, 1, 1, 1});
    img->type = ImageType::Filled;
    img->fillMethod = FillMethod::Radial360;
    for (float amount : {0.125f, 0.5f, 0.8f}) {
        img->fillAmount = amount;
        Draw();
        const int ink = NonBlack(440, 860, 200, 200);
        EXPECT_NEAR(ink, amount * 200 * 200, 200 * 200 * 0.02) << amount;
    }
}

TEST_F(RenderTest, RotationAndScaleComeFromTheWorldTransform) {
    Image* bar = ColourRect(root.get(), "bar", 540, 960, 400, 40, {1, 1, 0, 1});
    bar->node->rect.rotationZ = 90;
    Draw();
    EXPECT_TRUE(Near(At(540, 1140), {255, 255, 0}));  // now tall
    EXPECT_TRUE(Near(At(720, 960), {0, 0, 0}));       // no longer wide
    bar->sprite = "demo_white";
    bar->node->rect.rotationZ = 0;
    bar->node->rect.localScale = {0.5f, 2.0f};
    Draw();
    Draw();
    EXPECT_TRUE(Near(At(540, 990), {255, 255, 0}));
    EXPECT_TRUE(Near(At(540, 1010), {0, 0, 0}));
    EXPECT_TRUE(Near(At(720, 960), {0, 0, 0}));
    bar->node->rect.rotationZ = 45;
    Draw();
    EXPECT_TRUE(Near(At(540 + 50, 960 + 50), {255, 255, 0}));
    EXPECT_TRUE(Near(At(540 + 50, 960 - 50), {0, 0, 0}));
}

TEST_F(RenderTest, CanvasGroupsFadeTheirWholeSubtree) {
    Node* group = Place(root.get(), "group", 540, 960, 600, 600);
    group->AddComponent<CanvasGroup>()->alpha = 0.5f;
    ColourRect(group, "white", 400, 960, 200, 200, {1, 1, 1, 1});
    Node* inner = Place(group, "inner", 700, 960, 200, 200);
    inner->AddComponent<CanvasGroup>()->alpha = 0.5f;
    ColourRect(inner, "deeper", 700, 960, 100, 100, {1, 1, 1, 1});
    ColourRect(root.get(), "outside", 540, 200, 100, 100, {1, 1, 1, 1});
    Draw();
    EXPECT_TRUE(Near(At(400, 960), {128, 128, 128}, 2));
    EXPECT_TRUE(Near(At(700, 960), {64, 64, 64}, 2));  // nested groups multiply
    EXPECT_TRUE(Near(At(540, 200), {255, 255, 255}));
    group->GetComponent<CanvasGroup>()->alpha = 0.0f;
    Draw();
    EXPECT_EQ(NonBlack(200, 600, 700, 700), 0);
}

TEST_F(RenderTest, ScrollViewportClipsItsList) {
    Node* viewport = Place(root.get(), "viewport", 540, 960, 600, 400);
    viewport->AddComponent<RectMask>();
    // A list much taller than the viewport, partly scrolled out of it.
    for (int i = 0; i < 8; ++i)
        ColourRect(viewport, "row" + std::to_string(i), 540, 1300 - i * 120, 800, 100, {1, 1, 1, 1});
    Draw();
    EXPECT_GT(NonBlack(240, 760, 600, 400), 600 * 400 / 2);
    EXPECT_EQ(NonBlack(0, 1160, 1080, 760), 0);  // above the viewport
    EXPECT_EQ(NonBlack(0, 0, 1080, 760), 0);     // below
    EXPECT_EQ(NonBlack(100, 760, 140, 400), 0);  // rows are wider than the viewport: left side
    EXPECT_EQ(NonBlack(840, 760, 140, 400), 0);

    // A clip inside a clip shows only where both agree.
    Node* inner = Place(viewport, "inner", 740, 960, 400, 100);
    inner->AddComponent<RectMask>();
    ColourRect(inner, "wide", 740, 960, 1000, 100, {1, 0, 0, 1});
    Draw();
    EXPECT_TRUE(Near(At(800, 960), {255, 0, 0}));
    EXPECT_TRUE(Near(At(600, 960), {255, 0, 0}));
    EXPECT_EQ(Count(841, 900, 200, 100, [](Rgb c) { return c.r > 100 && c.g < 50; }), 0);
    EXPECT_EQ(Count(300, 900, 230, 100, [](Rgb c) { return c.r > 100 && c.g < 50; }), 0);
}

TEST_F(RenderTest, ScreenMaskDimsAllButTheHole) {
    ColourRect(root.get(), "backdrop", 540, 960, 1080, 1920, {1, 1, 1, 1});
    Node* maskNode = Place(root.get(), "mask", 540, 960, 1080, 1920);
    auto* mask = maskNode->AddComponent<ScreenMask>();
    mask->SetFloat("_MaskType", 0);
    mask->SetVector("_Center", 100, 200);  // local units: from the node's centre
    mask->SetFloat("_Silder", 150);
    Draw();
    const Rgb dim{102, 102, 102};  // white under black at 60 %
    EXPECT_TRUE(Near(At(640, 1160), {255, 255, 255}));
    EXPECT_TRUE(Near(At(640 + 100, 1160 + 100), {255, 255, 255}));
    EXPECT_TRUE(Near(At(640 + 120, 1160 + 120), dim, 2));  // in the hole's box, outside the circle
    EXPECT_TRUE(Near(At(640, 1160 + 160), dim, 2));
    EXPECT_TRUE(Near(At(10, 10), dim, 2));
    EXPECT_TRUE(Near(At(1070, 1910), dim, 2));
    // Every dimmed pixel is dimmed once: nothing between plain dim and full white.
    EXPECT_EQ(Count(440, 960, 400, 400, [](Rgb c) { return c.r < 100 || (c.r > 104 && c.r < 250); }), 0);

    mask->SetFloat("_MaskType", 1);
    mask->SetFloat("_SliderX", 200);
    mask->SetFloat("_SliderY", 50);
    Draw();
    EXPECT_TRUE(Near(At(640 + 190, 1160 + 40), {255, 255, 255}));
    EXPECT_TRUE(Near(At(640 + 210, 1160), dim, 2));
    EXPECT_TRUE(Near(At(640, 1160 + 60), dim, 2));

    mask->SetFloat("_MaskType", 2);
    Draw();
    EXPECT_TRUE(Near(At(640, 1160), dim, 2));

    // An Image on the mask node gives the mask its colour and is not drawn itself.
    mask->SetFloat("_MaskType", 0);
    maskNode->AddComponent<Image>()->color = {0, 0, 1, 0.5f};
    Draw();
    EXPECT_TRUE(Near(At(10, 10), {128, 128, 255}, 2));
    EXPECT_TRUE(Near(At(640, 1160), {255, 255, 255}));
}

TEST_F(RenderTest, HeldButtonPushesItsFaceDown) {
    Node* btn = Place(root.get(), "btn", 540, 960, 300, 120);
    auto* button = btn->AddComponent<Button>();
    button->pressDepth = 20;
    ColourRect(btn, "face", 540, 960, 300, 120, {1, 0, 0, 1});
    Draw();
    EXPECT_TRUE(Near(At(540, 1015), {255, 0, 0}));
    EXPECT_TRUE(Near(At(540, 895), {0, 0, 0}));
    button->pressed = true;
    Draw();
    EXPECT_TRUE(Near(At(540, 1015), {0, 0, 0}));
    EXPECT_TRUE(Near(At(540, 895), {255, 0, 0}));
}

class RenderTextTest : public RenderTest {
protected:
    Text* Label(const std::string& s, float x, float y, float w, float h, Color c = {1, 1, 0, 1}) {
        Text* text = Place(root.get(), "label", x, y, w, h)->AddComponent<Text>();
        text->SetText(s);
        text->color = c;
        text->fontSize = 40;
        return text;
    }
    int Yellow(float x, float y, float w, float h) const {
        return Count(x, y, w, h, [](Rgb c) { return c.r > 128 && c.g > 128 && c.b < 60; });
    }
};

TEST_F(RenderTextTest, ChineseAndLatinTextInkGrowsWithTheString) {
    ASSERT_TRUE(renderer->FontAvailable());
    struct Case {
        std::string shorter, longer;
    };
    for (const Case& c : {Case{"金币", "金币不足！金币不足"}, Case{"Gold", "Gold and more gold"}}) {
        SCOPED_TRACE(c.shorter);
        ResetRoot();
        Label(c.shorter, 540, 1500, 900, 100);
        Label(c.longer, 540, 500, 900, 100);
        Draw();
        const int a = Yellow(90, 1450, 900, 100), b = Yellow(90, 450, 900, 100);
        EXPECT_GT(a, 200);
        EXPECT_GT(b, a * 2);
        // No ink outside the two labels.
        EXPECT_EQ(Yellow(0, 600, 1080, 800), 0);
    }
}

TEST_F(RenderTextTest, AlignmentPlacesTheBlockInsideTheRect) {
    struct Case {
        TextAnchor anchor;
        Vec2 inkAt;  // quadrant of the 800x400 rect holding the ink
    };
    const Case cases[] = {{TextAnchor::UpperLeft, {-1, 1}},
                          {TextAnchor::UpperRight, {1, 1}},
                          {TextAnchor::LowerLeft, {-1, -1}},
                          {TextAnchor::LowerRight, {1, -1}},
                          {TextAnchor::MiddleCenter, {0, 0}}};
    for (const Case& c : cases) {
        ResetRoot();
        Label("金币", 540, 960, 800, 400)->alignment = c.anchor;
        Draw();
        // A 200x120 window where the ink should be, and the same window mirrored.
        const float x = 540 + c.inkAt.x * 300 - 100, y = 960 + c.inkAt.y * 140 - 60;
        EXPECT_GT(Yellow(x, y, 200, 120), 100) << static_cast<int>(c.anchor);
        if (c.inkAt.x != 0) {
            EXPECT_EQ(Yellow(540 - c.inkAt.x * 300 - 100, y, 200, 120), 0) << static_cast<int>(c.anchor);
        }
    }
}

TEST_F(RenderTextTest, LongTextWrapsAtTheRectWidth) {
    Text* cjk = Label("每一级都让公司的产出更多一点点，直到成为首富", 300, 960, 300, 600);
    Draw();
    // Wrapped: ink on several rows inside the narrow rect, none to its sides.
    int rowsWithInk = 0;
    for (float y = 660; y < 1260; y += 20)
        if (Yellow(150, y, 300, 20) > 0) ++rowsWithInk;
    EXPECT_GE(rowsWithInk, 6);
    EXPECT_EQ(Yellow(452, 600, 600, 700), 0);
    cjk->wrap = false;
    Draw();
    EXPECT_GT(Yellow(452, 930, 600, 60), 0);  // one long line runs past the rect
}

TEST_F(RenderTextTest, RichTextColoursItsRunsAndOutlinesShow) {
    Text* t = Label("<color=#FF0000>红色</color>黄色", 540, 960, 800, 100);
    Draw();
    const auto red = [](Rgb c) { return c.r > 150 && c.g < 60 && c.b < 60; };
    EXPECT_GT(Count(140, 910, 400, 100, red), 100);  // the red run comes first
    EXPECT_GT(Yellow(540, 910, 400, 100), 100);      // then the yellow one
    EXPECT_EQ(Count(548, 910, 400, 100, red), 0);
    t->SetText("描边");
    t->outlineColor = {0, 0, 1, 1};
    Draw();
    EXPECT_GT(Count(140, 910, 800, 100, [](Rgb c) { return c.b > 150 && c.r < 60; }), 50);
}

TEST_F(RenderTextTest, ShrinkToFitKeepsTheTextInsideItsRect) {
    const std::string longText = "升级之后公司收入更多更多";
    Text* t = Label(longText, 540, 960, 400, 60);
    t->fontSize = 56;
    t->wrap = false;
    Draw();
    EXPECT_GT(Yellow(0, 900, 330, 120) + Yellow(750, 900, 330, 120), 0);  // overflows sideways
    t->shrinkToFit = true;
    Draw();
    EXPECT_EQ(Yellow(0, 880, 335, 160) + Yellow(745, 880, 335, 160), 0);
    EXPECT_GT(Yellow(340, 930, 400, 60), 300);
}

TEST_F(RenderTextTest, TextIsRasterisedOncePerChange) {
    Text* t = Label("金币 123", 540, 960, 800, 100);
    for (int i = 0; i < 5; ++i) Draw();
    EXPECT_EQ(renderer->TextsRasterised(), 1);
    t->SetText("金币 456");
    Draw();
    Draw();
    EXPECT_EQ(renderer->TextsRasterised(), 2);
    t->color = {1, 0, 0, 1};  // colour change without a new text
    Draw();
    EXPECT_EQ(renderer->TextsRasterised(), 3);
    EXPECT_EQ(Yellow(140, 910, 800, 100), 0);
    t->color = {1, 0, 0, 0.5f};  // fading is done when drawing, not rasterising
    Draw();
    EXPECT_EQ(renderer->TextsRasterised(), 3);
}

TEST_F(RenderTextTest, FontSizeFollowsTheWorldScale) {
    Text* t = Label("金", 540, 960, 400, 400);
    Draw();
    const int small = Yellow(340, 760, 400, 400);
    t->node->rect.localScale = {2, 2};
    Draw();
    const int big = Yellow(140, 560, 800, 800);
    EXPECT_NEAR(big, small * 4, small * 0.8);
}

TEST_F(RenderTest, MissingFontFallsBackWithOneErrorLine) {
    Renderer::Options options;
    options.fontPattern = ":lang=zz";  // no font covers this language
    renderer = Renderer::Offscreen(1080, 1920, options);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("font"), std::string::npos);
    EXPECT_TRUE(renderer->FontAvailable());
    Text* t = Place(root.get(), "label", 540, 960, 800, 100)->AddComponent<Text>();
    t->SetText("Gold");
    Draw();
    EXPECT_GT(NonBlack(140, 910, 800, 100), 50);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(RenderTest, ScreenshotWritesTheFrameAsPng) {
    ColourRect(root.get(), "red", 100, 100, 100, 100, {1, 0, 0, 1});
    Draw();
    const std::string path =
        (std::filesystem::temp_directory_path() / ("render_shot_" + std::to_string(getpid()) + ".png"))
            .string();
    std::string why;
    ASSERT_TRUE(renderer->Screenshot(path, &why)) << why;
    SDL_Surface* back = IMG_Load(path.c_str());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->w, 1080);
    EXPECT_EQ(back->h, 1920);
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(back, SDL_PIXELFORMAT_ARGB8888, 0);
    const Uint32 px = static_cast<Uint32*>(argb->pixels)[(1920 - 100) * (argb->pitch / 4) + 100];
    EXPECT_EQ(px, 0xFFFF0000u);
    SDL_FreeSurface(argb);
    SDL_FreeSurface(back);
    std::filesystem::remove(path);
    EXPECT_FALSE(renderer->Screenshot("/nonexistent-dir/x.png", &why));
    EXPECT_FALSE(why.empty());
}

TEST(RenderDemoTest, WidgetDemoBuildsAndDrawsHeadless) {
    const std::string path =
        (std::filesystem::temp_directory_path() / ("render_demo_" + std::to_string(getpid()) + ".png"))
            .string();
    DemoOptions options;
    options.headless = true;
    options.frames = 3;
    options.screenshot = path;
    ASSERT_EQ(RunDemoWindow(options), 0);
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    const auto at = [&](int x, int y) {
        const Uint32 v = static_cast<Uint32*>(shot->pixels)[(1920 - y) * (shot->pitch / 4) + x];
        return Rgb{static_cast<int>((v >> 16) & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                   static_cast<int>(v & 0xFF)};
    };
    // The cream backdrop is dimmed by the mask; the button shows through its hole in full gold.
    const Rgb backdrop = at(1070, 500);
    EXPECT_NEAR(backdrop.r, 0xFF * 0.4, 3);
    EXPECT_NEAR(backdrop.b, 0xDC * 0.4, 3);
    const Rgb button = at(700, 650);
    EXPECT_GT(button.r, 200);
    EXPECT_GT(button.g, 150);
    EXPECT_LT(button.b, 80);
    SDL_FreeSurface(shot);
    SDL_FreeSurface(loaded);
    std::filesystem::remove(path);
}

TEST(RenderViewportTest, LetterboxKeepsNineBySixteen) {
    struct Case {
        int w, h;
        float scale, x, y;
    };
    const Case cases[] = {
        {1080, 1920, 1, 0, 0}, {540, 960, 0.5f, 0, 0}, {1000, 960, 0.5f, 230, 0}, {540, 1200, 0.5f, 0, 120}};
    for (const Case& c : cases) {
        const Viewport v = Viewport::Fit(c.w, c.h);
        EXPECT_FLOAT_EQ(v.scale, c.scale);
        EXPECT_FLOAT_EQ(v.x, c.x);
        EXPECT_FLOAT_EQ(v.y, c.y);
        // Corners of the reference screen map to the picture's corners, y flipped.
        EXPECT_FLOAT_EQ(v.ToPixels({0, 0}).y, c.y + 1920 * c.scale);
        EXPECT_FLOAT_EQ(v.ToPixels({1080, 1920}).x, c.x + 1080 * c.scale);
        const Vec2 back = v.ToReference(v.ToPixels({123, 456}));
        EXPECT_NEAR(back.x, 123, 1e-3);
        EXPECT_NEAR(back.y, 456, 1e-3);
    }
}

TEST(RenderViewportTest, FirstWindowSizeFitsTheDesktop) {
    int w = 0, h = 0;
    Window::InitialSize(1920, 1040, 0.85f, w, h);
    EXPECT_EQ(h, 884);
    EXPECT_EQ(w, 497);
    Window::InitialSize(400, 1600, 0.85f, w, h);  // a narrow desktop limits the width
    EXPECT_EQ(w, 400);
    EXPECT_EQ(h, 711);
}

TEST(RenderWindowTest, HeadlessOpensNothingAndReportsNoEvents) {
    Window window(Window::Options{true});
    EXPECT_FALSE(window.IsOpen());
    EXPECT_FALSE(window.PumpEvents().quitRequested);
    EXPECT_TRUE(window.Events().pointer.empty());
    EXPECT_EQ(Renderer::ForWindow(window), nullptr);
}

TEST(RenderWindowTest, WindowDrawsLetterboxedAtItsPixelSize) {
    // The offscreen video driver gives a real window without a display.
    const char* old = std::getenv("SDL_VIDEODRIVER");
    const std::string saved = old ? old : "";
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // No GL under the offscreen driver: the window renderer falls back to software, which keeps
    // GPU driver libraries (and their leaks) out of the sanitizer runs.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    {
        Window window(Window::Options{});
        if (!window.IsOpen()) GTEST_SKIP() << "no video driver";
        SDL_SetWindowSize(window.Handle(), 800, 900);
        auto renderer = Renderer::ForWindow(window);
        ASSERT_NE(renderer, nullptr);
        Node root("root");
        Node* full = root.CreateChild("full");
        full->rect.anchorMin = {0, 0};
        full->rect.anchorMax = {1, 1};
        full->rect.sizeDelta = {0, 0};
        full->AddComponent<Image>()->color = {1, 0, 0, 1};
        renderer->Draw(&root);
        const Viewport& v = renderer->CurrentViewport();
        int w = 0, h = 0;
        window.DrawableSize(w, h);
        EXPECT_EQ(v.surfaceW, w);
        EXPECT_FLOAT_EQ(v.scale, h / 1920.0f);
        Uint32 px[2] = {0, 0};
        const SDL_Rect bar{2, h / 2, 1, 1};
        const SDL_Rect game{w / 2, h / 2, 1, 1};
        SDL_RenderReadPixels(renderer->Sdl(), &bar, SDL_PIXELFORMAT_ARGB8888, &px[0], 4);
        SDL_RenderReadPixels(renderer->Sdl(), &game, SDL_PIXELFORMAT_ARGB8888, &px[1], 4);
        EXPECT_EQ(px[0] & 0xFFFFFF, 0x1E2A44u);  // navy letterbox
        EXPECT_EQ(px[1] & 0xFFFFFF, 0xFF0000u);
        // A click at the picture's centre lands at the centre of the reference screen.
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window.Handle(), &ww, &wh);
        const Vec2 ref = window.WindowToReference(ww / 2.0f, wh / 2.0f);
        EXPECT_NEAR(ref.x, 540, 3);
        EXPECT_NEAR(ref.y, 960, 3);
        renderer->Present();

        // Events arrive in reference units. A window that loses the focus keeps playing; only
        // minimising it is a pause, and restoring it a resume.
        const auto push = [&](Uint32 type, int x, int y) {
            SDL_Event e{};
            e.type = type;
            e.button.windowID = SDL_GetWindowID(window.Handle());
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
            SDL_PushEvent(&e);
        };
        const auto windowEvent = [&](Uint8 what) {
            SDL_Event e{};
            e.type = SDL_WINDOWEVENT;
            e.window.windowID = SDL_GetWindowID(window.Handle());
            e.window.event = what;
            SDL_PushEvent(&e);
        };
        window.PumpEvents();
        push(SDL_MOUSEBUTTONDOWN, ww / 2, wh / 2);
        push(SDL_MOUSEBUTTONUP, ww / 2, 0);
        windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
        const WindowEvents& ev = window.PumpEvents();
        ASSERT_EQ(ev.pointer.size(), 2u);
        EXPECT_EQ(ev.pointer[0].kind, PointerEvent::Down);
        EXPECT_NEAR(ev.pointer[0].position.y, 960, 3);
        EXPECT_EQ(ev.pointer[1].kind, PointerEvent::Up);
        EXPECT_NEAR(ev.pointer[1].position.y, 1920, 3);  // the window's top edge is the screen's top
        EXPECT_FALSE(ev.pause);
        EXPECT_FALSE(window.Suspended());
        windowEvent(SDL_WINDOWEVENT_MINIMIZED);
        EXPECT_TRUE(window.PumpEvents().pause);
        EXPECT_TRUE(window.Suspended());
        windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);  // focus alone does not bring a minimised game back
        EXPECT_FALSE(window.PumpEvents().resume);
        EXPECT_TRUE(window.Suspended());
        windowEvent(SDL_WINDOWEVENT_RESTORED);
        EXPECT_TRUE(window.PumpEvents().resume);
        EXPECT_FALSE(window.Suspended());
        windowEvent(SDL_WINDOWEVENT_MINIMIZED);
        windowEvent(SDL_WINDOWEVENT_RESTORED);
        EXPECT_FALSE(window.PumpEvents().pause);  // minimised and back within a frame is no pause
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        EXPECT_TRUE(window.PumpEvents().quitRequested);
    }
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    if (saved.empty())
        unsetenv("SDL_VIDEODRIVER");
    else
        setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
}

// --- line breaking ---------------------------------------------------------------------------

// Every code point is 10 px wide, so line widths read as character counts.
std::vector<std::string> Lines(const std::string& text, int maxChars) {
    std::vector<TextRun> runs{{text, {}, false}};
    const auto lines = TextLayout::Break(runs, maxChars * 10, [](std::string_view s, int) {
        int n = 0;
        for (size_t i = 0; i < s.size();) {
            TextLayout::NextCodePoint(s, i);
            ++n;
        }
        return n * 10;
    });
    std::vector<std::string> out;
    for (const auto& line : lines) {
        std::string s;
        for (const auto& p : line.pieces) s += runs[p.run].text.substr(p.begin, p.end - p.begin);
        out.push_back(s);
    }
    return out;
}

TEST(TextLayoutTest, BreaksChineseAnywhereAndLatinAtSpaces) {
    struct Case {
        std::string text;
        int width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"金币不足请稍后", 3, {"金币不", "足请稍", "后"}},
        {"gold and money", 9, {"gold and", "money"}},
        {"gold and money", 100, {"gold and money"}},
        {"一二\n三", 10, {"一二", "三"}},
        {"a\n\nb", 10, {"a", "", "b"}},
        // Closing punctuation stays with the character before it.
        {"一二三。四", 3, {"一二", "三。四"}},
        // Opening punctuation stays with the character after it.
        {"一二《三》", 3, {"一二", "《三》"}},
        // Latin inside Chinese breaks around the word, not inside it.
        {"赚了gold币", 4, {"赚了", "gold", "币"}},
        // A word too long for any line is split by letters.
        {"abcdefgh", 3, {"abc", "def", "gh"}},
        {"金", 0, {"金"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Lines(c.text, c.width), c.lines) << c.text;
}

TEST(TextLayoutTest, KeepsAWordWholeAcrossStyleRuns) {
    std::vector<TextRun> runs{{"see Go", {}, false}, {"ld now", {}, true}};
    const auto lines =
        TextLayout::Break(runs, 60, [](std::string_view s, int) { return static_cast<int>(s.size()) * 10; });
    ASSERT_EQ(lines.size(), 3u);
    ASSERT_EQ(lines[1].pieces.size(), 2u);
    EXPECT_EQ(runs[lines[1].pieces[0].run].text.substr(lines[1].pieces[0].begin), "Go");
    EXPECT_EQ(lines[1].pieces[1].x, 20);  // the bold run starts after "Go"
}

// A font draws a whole stretch of text a little wider than its words measured one by one (kerning
// and rounding): here every character past the first of a measured piece adds one pixel. Lines
// are judged by their width as drawn, so none reaches past the frame, in either language.
TEST(TextLayoutTest, WrappedLinesFitAsTheyAreDrawn) {
    const auto measure = [](std::string_view s, int) {
        int n = 0;
        for (size_t i = 0; i < s.size();) {
            TextLayout::NextCodePoint(s, i);
            ++n;
        }
        return n * 10 + (n > 1 ? n - 1 : 0);
    };
    const std::string texts[] = {
        "Gold, money, bricks, companies, titles and everything else in the game are virtual: they "
        "cannot be exchanged for cash or goods. Please do not edit or delete the save files.",
        "游戏中的金币、钞票、砖块、公司、头衔以及其他一切都是虚拟的，不能兑换成现金或物品。请不要修改或删除存档文件。",
        "unbreakablewordlongerthanthelineitself",
    };
    for (const std::string& text : texts) {
        for (int width : {95, 200, 333, 480}) {
            std::vector<TextRun> runs{{text, {}, false}};
            const auto lines = TextLayout::Break(runs, width, measure);
            std::string joined;
            for (const LayoutLine& line : lines) {
                int drawn = 0;
                for (const LayoutPiece& p : line.pieces) {
                    const std::string_view piece = std::string_view(text).substr(p.begin, p.end - p.begin);
                    drawn += measure(piece, p.run);
                    joined += piece;
                }
                EXPECT_LE(drawn, width) << text << " at " << width;
            }
            // Nothing is lost but the spaces where lines break.
            std::string squeezed;
            for (char c : text) if (c != ' ') squeezed += c;
            joined.erase(std::remove(joined.begin(), joined.end(), ' '), joined.end());
            EXPECT_EQ(joined, squeezed);
        }
    }
}

TEST(SpriteSvgTest, ResizingStretchesTheRootToTheDrawnSize) {
    const std::string svg = R"(<?xml version="1.0"?><svg xmlns="http://www.w3.org/2000/svg" width="100" )"
                            R"(height="50px" stroke-width="3"><rect width="100" height="50"/></svg>)";
    Vec2 natural;
    const std::string out = SpriteCache::ResizedSvg(svg, 300, 20, &natural);
    EXPECT_EQ(natural, (Vec2{100, 50}));
    EXPECT_NE(out.find("width=\"300\" height=\"20\" viewBox=\"0 0 100"), std::string::npos);
    EXPECT_NE(out.find("preserveAspectRatio=\"none\""), std::string::npos);
    EXPECT_NE(out.find("stroke-width=\"3\""), std::string::npos);
    EXPECT_NE(out.find("<rect width=\"100\" height=\"50\"/>"), std::string::npos);
    natural = {};
    SpriteCache::ResizedSvg(R"(<svg viewBox="0 0 64 32"></svg>)", 10, 10, &natural);
    EXPECT_EQ(natural, (Vec2{64, 32}));
}

}  // namespace
}  // namespace engine
