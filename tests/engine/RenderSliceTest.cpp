#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Sprites.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiComponents.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

constexpr Rgb kBackdrop{128, 128, 128};
constexpr Rgb kBorder{255, 0, 0};
constexpr Rgb kBody{0, 0, 255};

// A 240x240 rounded card: red outer shape (corner radius 32), blue body inset by 8 (radius 24),
// transparent outside the corners. Sliced with 40 on every side, like the game's panels.
const char* kCardSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="240" height="240" viewBox="0 0 240 240">)"
    R"(<rect x="0" y="0" width="240" height="240" rx="32" fill="#FF0000"/>)"
    R"(<rect x="8" y="8" width="224" height="224" rx="24" fill="#0000FF"/></svg>)";

// Draws sliced cards offscreen over a grey backdrop and reads pixels back in screen pixels
// (x right, y down from the top of the 1080x1920 surface).
class RenderSliceTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("render_slice_" + std::to_string(getpid()));
        fs::create_directories(dir_ / "assets" / "Sprite");
        std::ofstream(dir_ / "assets" / "Sprite" / "slice_card.svg") << kCardSvg;
        oldRoot_ = Resources::Root();
        Resources::SetRoot(dir_.string());
        Log::SetSink([this](const std::string& level, const std::string& line) {
            if (level != "Info") errors.push_back(line);
        });
        renderer = Renderer::Offscreen();
        ResetRoot();
    }
    void TearDown() override {
        renderer.reset();
        Log::SetSink(nullptr);
        Resources::SetRoot(oldRoot_);
        fs::remove_all(dir_);
    }

    void ResetRoot() {
        root = std::make_unique<Node>("root");
        root->rect.anchorMin = {0, 0};
        root->rect.anchorMax = {1, 1};
        root->rect.sizeDelta = {0, 0};
        Node* back = root->CreateChild("backdrop");
        back->rect.anchorMin = {0, 0};
        back->rect.anchorMax = {1, 1};
        back->rect.sizeDelta = {0, 0};
        back->AddComponent<Image>()->color = {128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1};
    }
    // A card whose top-left corner is at screen pixel (left, top), w x h reference units.
    Image* Card(Node* parent, int left, int top, int w, int h) {
        Node* n = parent->CreateChild("card");
        n->rect.anchorMin = n->rect.anchorMax = {0, 0};
        n->rect.sizeDelta = {static_cast<float>(w), static_cast<float>(h)};
        const Vec2 p = parent->GetPosition();
        const Rect pr = parent->LocalRect();
        n->rect.anchoredPosition = {left + w * 0.5f - p.x - pr.x,
                                    kReferenceHeight - top - h * 0.5f - p.y - pr.y};
        auto* img = n->AddComponent<Image>();
        img->sprite = "slice_card";
        img->SetSliced(40);
        return img;
    }

    Rgb Px(int x, int y) const {
        SDL_Surface* s = renderer->Target();
        const Uint32 v = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
        Uint8 r, g, b;
        SDL_GetRGB(v, s->format, &r, &g, &b);
        return {r, g, b};
    }
    static bool Near(Rgb a, Rgb b, int tolerance = 6) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
               std::abs(a.b - b.b) <= tolerance;
    }
    // The pixel `in` pixels in from the card's side and `down` pixels in from its top or bottom,
    // at one of its four corners (0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right).
    Rgb FromCorner(int left, int top, int w, int h, int corner, int in, int down) const {
        const int x = (corner % 2 == 0) ? left + in : left + w - 1 - in;
        const int y = (corner < 2) ? top + down : top + h - 1 - down;
        return Px(x, y);
    }

    // Runs `check` on the two ways a sliced image is drawn: in pieces on the frame it reaches its
    // size (each card was a little wider on the frame before), then put together into one
    // texture once it holds still.
    template <class Check>
    void DrawBothWays(Check check) {
        std::vector<Node*> cards;
        Collect(root.get(), cards);
        for (Node* n : cards) n->rect.sizeDelta.x += 10;
        renderer->Draw(root.get());
        for (Node* n : cards) n->rect.sizeDelta.x -= 10;
        for (const char* way : {"in pieces", "put together"}) {
            SCOPED_TRACE(way);
            renderer->Draw(root.get());
            check();
        }
    }
    static void Collect(Node* n, std::vector<Node*>& out) {
        if (auto* img = n->GetComponent<Image>(); img && img->type == ImageType::Sliced) out.push_back(n);
        for (const auto& child : n->Children()) Collect(child.get(), out);
    }

    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<Node> root;
    std::vector<std::string> errors;

private:
    fs::path dir_;
    std::string oldRoot_;
};

struct Probe {
    int in, down;
    Rgb expected;
};
// Where the card's corners and edges are, in pixels from its sides at scale 1.
const Probe kCornerProbes[] = {
    {3, 3, kBackdrop},  // outside the rounded corner
    {11, 11, kBorder},  // on the border where it curves
    {20, 20, kBody},    // inside
    {3, 60, kBorder},   // the side's border is 8 wide...
    {13, 60, kBody},    // ...and no wider
    {60, 3, kBorder},   // the same along the top and bottom
    {60, 13, kBody},
};

TEST_F(RenderSliceTest, CornersAndBordersKeepTheirSizeWhateverTheRect) {
    struct Size {
        int left, top, w, h;
    };
    const Size sizes[] = {{100, 100, 240, 240}, {90, 500, 900, 1200}, {300, 400, 400, 100}};
    std::vector<Rgb> natural;  // the corners at the sprite's own size
    for (const Size& z : sizes) {
        SCOPED_TRACE(std::to_string(z.w) + "x" + std::to_string(z.h));
        ResetRoot();
        Card(root.get(), z.left, z.top, z.w, z.h);
        DrawBothWays([&] {
            for (int corner = 0; corner < 4; ++corner) {
                for (const Probe& p : kCornerProbes) {
                    if (p.in >= z.w / 2 || p.down >= z.h / 2) continue;  // past the middle of a small card
                    EXPECT_TRUE(Near(FromCorner(z.left, z.top, z.w, z.h, corner, p.in, p.down), p.expected))
                        << "corner " << corner << " at " << p.in << "," << p.down;
                }
            }
            // Nothing outside the card, the middle filled.
            EXPECT_TRUE(Near(Px(z.left - 1, z.top + z.h / 2), kBackdrop));
            EXPECT_TRUE(Near(Px(z.left + z.w, z.top + z.h / 2), kBackdrop));
            EXPECT_TRUE(Near(Px(z.left + z.w / 2, z.top - 1), kBackdrop));
            EXPECT_TRUE(Near(Px(z.left + z.w / 2, z.top + z.h), kBackdrop));
            EXPECT_TRUE(Near(Px(z.left + z.w / 2, z.top + z.h / 2), kBody));
            // The corner pieces are copied unscaled: the same pixels at every size.
            std::vector<Rgb> block;
            for (int corner = 0; corner < 4; ++corner)
                for (int y = 0; y < 40; ++y)
                    for (int x = 0; x < 40; ++x)
                        block.push_back(FromCorner(z.left, z.top, z.w, z.h, corner, x, y));
            if (natural.empty()) natural = block;
            EXPECT_TRUE(block == natural);
        });
    }
    // Holding still costs no new pictures.
    const int made = renderer->SpritesRasterised();
    for (int i = 0; i < 3; ++i) renderer->Draw(root.get());
    EXPECT_EQ(renderer->SpritesRasterised(), made);
    EXPECT_TRUE(errors.empty());
}

TEST_F(RenderSliceTest, BordersShrinkTogetherInARectSmallerThanThem) {
    // 40 wide with 40 + 40 of border: both sides are halved, so the 8 px border is 4 px.
    Card(root.get(), 500, 500, 40, 400);
    DrawBothWays([&] {
        EXPECT_TRUE(Near(Px(501, 700), kBorder));
        EXPECT_TRUE(Near(Px(538, 700), kBorder));
        EXPECT_TRUE(Near(Px(507, 700), kBody));
        EXPECT_TRUE(Near(Px(520, 700), kBody));  // the two halves meet without a gap
        EXPECT_TRUE(Near(Px(532, 700), kBody));
        EXPECT_TRUE(Near(Px(499, 700), kBackdrop));
        EXPECT_TRUE(Near(Px(540, 700), kBackdrop));
        // Vertically there is room: the top border keeps its 8 px.
        EXPECT_TRUE(Near(Px(520, 503), kBorder));
        EXPECT_TRUE(Near(Px(520, 513), kBody));
        EXPECT_TRUE(Near(Px(500, 500), kBackdrop));  // the corner is still cut
    });
}

TEST_F(RenderSliceTest, ScaleGrowsTheBordersAndRotationTurnsThem) {
    // At scale 2 the borders are twice as wide: at once from the texture at hand while the scale
    // moves, then from a picture rasterised at twice the size once it holds still.
    Image* card = Card(root.get(), 300, 300, 200, 300);
    DrawBothWays([] {});  // leaves the sprite's texture at scale 1 at hand
    const int made = renderer->SpritesRasterised();
    card->node->rect.localScale = {2, 2};
    for (int frame = 0; frame < 3; ++frame) {
        renderer->Draw(root.get());
        EXPECT_EQ(renderer->SpritesRasterised(), made + (frame > 0 ? 1 : 0));
        // Scaled about its centre: the 400x600 card on screen has its top-left at (200, 150).
        for (const Probe& p : kCornerProbes)
            EXPECT_TRUE(Near(FromCorner(200, 150, 400, 600, 0, p.in * 2, p.down * 2), p.expected, 12))
                << "frame " << frame << " at " << p.in << "," << p.down;
    }

    // Turned a quarter: a 600x200 card stands 200 wide and 600 tall, and its thin border still
    // runs along every side with the corners cut.
    ResetRoot();
    card = Card(root.get(), 240, 860, 600, 200);
    card->node->rect.rotationZ = 90;
    DrawBothWays([&] {
        for (int corner = 0; corner < 4; ++corner)
            for (const Probe& p : kCornerProbes)
                EXPECT_TRUE(Near(FromCorner(440, 660, 200, 600, corner, p.in, p.down), p.expected, 40))
                    << "corner " << corner << " at " << p.in << "," << p.down;
    });
}

TEST_F(RenderSliceTest, TintAlphaGroupsClipsAndAnEmptyCentre) {
    Node* group = root->CreateChild("group");
    group->rect.anchorMin = {0, 0};
    group->rect.anchorMax = {1, 1};
    group->rect.sizeDelta = {0, 0};
    group->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Image* tinted = Card(group, 100, 100, 600, 300);
    tinted->color = {0, 1, 1, 1};  // red x cyan is black, blue x cyan stays blue
    // A frame: border only, the backdrop shows through the middle.
    Image* frame = Card(root.get(), 100, 600, 600, 300);
    frame->fillCenter = false;
    // Clipped by a viewport that shows its left half only.
    Node* viewport = root->CreateChild("viewport");
    viewport->rect.anchorMin = viewport->rect.anchorMax = {0, 0};
    viewport->rect.anchoredPosition = {250, kReferenceHeight - 1300};
    viewport->rect.sizeDelta = {300, 400};
    viewport->AddComponent<RectMask>();
    Card(viewport, 100, 1100, 600, 300);
    DrawBothWays([&] {
        EXPECT_TRUE(Near(Px(400, 250), {64, 64, 191}, 3));  // blue at half alpha over grey
        EXPECT_TRUE(Near(Px(103, 250), {64, 64, 64}, 3));   // its border: black at half alpha
        EXPECT_TRUE(Near(Px(101, 101), kBackdrop));         // the cut corner draws nothing

        EXPECT_TRUE(Near(Px(103, 750), kBorder));
        EXPECT_TRUE(Near(Px(120, 750), kBody));  // the border pieces are drawn whole
        EXPECT_TRUE(Near(Px(400, 750), kBackdrop));
        EXPECT_TRUE(Near(Px(400, 603), kBorder));

        EXPECT_TRUE(Near(Px(103, 1250), kBorder));
        EXPECT_TRUE(Near(Px(390, 1250), kBody));
        EXPECT_TRUE(Near(Px(410, 1250), kBackdrop));  // past the viewport
        EXPECT_TRUE(Near(Px(696, 1250), kBackdrop));  // where the right border would be
    });
}

TEST_F(RenderSliceTest, MissingSpriteDrawsNothingAndAnEmptyOneIsAPlainRect) {
    Image* ghost = Card(root.get(), 100, 100, 300, 300);
    ghost->sprite = "no_such_card";
    Image* plain = Card(root.get(), 500, 100, 300, 300);
    plain->sprite.clear();
    plain->color = {0, 1, 0, 1};
    renderer->Draw(root.get());
    renderer->Draw(root.get());
    EXPECT_TRUE(Near(Px(250, 250), kBackdrop));
    EXPECT_TRUE(Near(Px(500, 100), {0, 255, 0}));  // a colour rect has no corners to keep
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no_such_card"), std::string::npos);
}

// --- the template field ---------------------------------------------------------------------

class SliceTemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterUiComponents();
        Log::SetSink([](const std::string&, const std::string&) {});
    }
    void TearDown() override { Log::SetSink(nullptr); }

    static json Panel(const std::string& image) {
        return {
            {"name", "root"},
            {"children", json::array({{{"name", "bg"}, {"components", json::array({json::parse(image)})}}})}};
    }
};

TEST_F(SliceTemplateTest, SliceFieldIsRead) {
    struct Case {
        const char* image;
        float border[4];
        bool fillCenter;
    };
    const Case cases[] = {
        {R"({"type": "Image", "sprite": "panel_bg", "slice": 40})", {40, 40, 40, 40}, true},
        {R"({"type": "Image", "sprite": "btn_green", "slice": [60, 0, 60.5, 0]})", {60, 0, 60.5f, 0}, true},
        {R"({"type": "Image", "sprite": "panel_bg", "slice": [1, 2, 3, 4], "fillCenter": false})",
         {1, 2, 3, 4},
         false},
    };
    for (const Case& c : cases) {
        auto panel = Templates::Build(Panel(c.image), "assets/Prefabs/slicePanel.json");
        const auto* image = panel->Find("bg")->GetComponent<Image>();
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->type, ImageType::Sliced) << c.image;
        for (int i = 0; i < 4; ++i)
            EXPECT_FLOAT_EQ(image->sliceBorder[i], c.border[i]) << c.image << " " << i;
        EXPECT_EQ(image->fillCenter, c.fillCenter) << c.image;
    }
    auto plain = Templates::Build(Panel(R"({"type": "Image", "sprite": "panel_bg"})"), "plain.json");
    EXPECT_EQ(plain->Find("bg")->GetComponent<Image>()->type, ImageType::Simple);
}

TEST_F(SliceTemplateTest, MalformedSliceIsRefusedNamingFileNodeAndField) {
    struct Case {
        const char* image;
        const char* expected;
    };
    const Case cases[] = {
        {R"({"type": "Image", "slice": -1})", "\"slice\" must be"},
        {R"({"type": "Image", "slice": "40"})", "\"slice\" must be"},
        {R"({"type": "Image", "slice": [40, 40, 40]})", "\"slice\" must be"},
        {R"({"type": "Image", "slice": [40, 40, 40, -1]})", "\"slice\" must be"},
        {R"({"type": "Image", "slice": [40, 40, "40", 40]})", "\"slice\" must be"},
        {R"({"type": "Image", "slice": {"left": 40}})", "\"slice\" must be"},
        {R"({"type": "Image", "slice": 40, "fill": {"amount": 0.5}})", "\"fill\" and \"slice\""},
        {R"({"type": "Image", "fillCenter": false})", "\"fillCenter\" needs \"slice\""},
        {R"({"type": "Image", "slice": 40, "fillCenter": "no"})", "\"fillCenter\" must be true or false"},
    };
    const std::string source = "assets/Prefabs/brokenSlice.json";
    for (const Case& c : cases) {
        try {
            Templates::Build(Panel(c.image), source);
            ADD_FAILURE() << "accepted " << c.image;
        } catch (const TemplateError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(source), std::string::npos) << what;
            EXPECT_NE(what.find("bg"), std::string::npos) << what;
            EXPECT_NE(what.find(c.expected), std::string::npos) << what;
        }
    }
}

// Sliced images in the game's own templates: borders that fit inside their sprite.
void CollectSliced(const json& j, const std::string& file, std::vector<std::string>& problems, int& seen) {
    if (j.is_object()) {
        if (j.contains("type") && j["type"] == "Image" && j.contains("slice") && j.contains("sprite")) {
            ++seen;
            const std::string name = j["sprite"].get<std::string>();
            const auto size =
                Sprites::NaturalSize(name.find('/') != std::string::npos ? name : "Sprite/" + name);
            const json& s = j["slice"];
            const float l = s.is_array() ? s[0].get<float>() : s.get<float>();
            const float b = s.is_array() ? s[1].get<float>() : l;
            const float r = s.is_array() ? s[2].get<float>() : l;
            const float t = s.is_array() ? s[3].get<float>() : l;
            if (!size)
                problems.push_back(file + ": sliced sprite \"" + name + "\" has no size");
            else if (l + r > size->x || b + t > size->y)
                problems.push_back(file + ": borders of \"" + name + "\" " + s.dump() + " do not fit its " +
                                   std::to_string(static_cast<int>(size->x)) + "x" +
                                   std::to_string(static_cast<int>(size->y)));
        }
        for (const auto& item : j.items()) CollectSliced(item.value(), file, problems, seen);
    } else if (j.is_array()) {
        for (const auto& item : j) CollectSliced(item, file, problems, seen);
    }
}

TEST(SliceAssetsTest, TemplateBordersFitTheirSprites) {
    const fs::path prefabs = fs::path(Resources::Root()) / "assets" / "Prefabs";
    ASSERT_TRUE(fs::is_directory(prefabs)) << prefabs;
    std::vector<std::string> problems;
    int seen = 0;
    for (const auto& entry : fs::recursive_directory_iterator(prefabs)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const json parsed = json::parse(text.str(), nullptr, false);
        if (parsed.is_discarded()) continue;  // reported by the template sprite check
        CollectSliced(parsed, fs::relative(entry.path(), prefabs).string(), problems, seen);
    }
    EXPECT_GT(seen, 0) << "no sliced image under " << prefabs;
    std::string report;
    for (const auto& p : problems) report += p + "\n";
    EXPECT_TRUE(problems.empty()) << report;
}

}  // namespace
}  // namespace engine
