/*
 * Checks the UI widgets directly, mostly on small node trees built in code: rich text, sprite
 * sizes, buttons, toggles, sliders, grids, scroll views and screen masks. World coordinates run
 * upwards from the bottom left of a 1080 by 1920 screen, and a Rect's x and y are its lower left
 * corner, so a top edge is y + h. Time and deferred work move only when a test asks: grids are
 * placed by Apply, scrolling advances through Update, and destroyed nodes go away at
 * Node::FlushDestroyed. Sprite tests swap the global resource root and log sink, and put the root
 * back afterwards.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/fixtures/UiTestScreen.h"

using namespace engine;
using uitest::MakeScreen;
using uitest::Place;

namespace {
// Opaque white. It serves as the base colour handed to the parser and also as the expected result
// of a "white" colour tag.
const Color kBase{1, 1, 1, 1};
const Color kRed{1, 0, 0, 1};
}  // namespace

// ---------------------------------------------------------------------------------------------
// Text

struct RichCase {
    // One markup string and the runs it must split into. A run lists text, colour, bold and size,
    // where size 0 means that no size tag applied. An empty list means the markup holds no text at
    // all.
    const char* input;
    std::vector<TextRun> runs;
};

// Covers nesting as well as single tags: a closing tag must bring back the style around it. In
// "<b>x<color=red>y</color>z</b>w", z returns to the base colour but stays bold, and only w loses
// the bold.
TEST(UiText, RichTextRuns) {
    const Color orange = Color::Parse("#D45B2D");
    const Color translucent = Color::Parse("#11223344");
    const std::vector<RichCase> cases = {
        {"plain", {{"plain", kBase, false, 0}}},
        {"a<color=red>b</color>c", {{"a", kBase, false, 0}, {"b", kRed, false, 0}, {"c", kBase, false, 0}}},
        {"<color=#D45B2D>+5</color>", {{"+5", orange, false, 0}}},
        {"x<color=#11223344>never closed", {{"x", kBase, false, 0}, {"never closed", translucent, false, 0}}},
        {"<b>x<color=red>y</color>z</b>w",
         {{"x", kBase, true, 0}, {"y", kRed, true, 0}, {"z", kBase, true, 0}, {"w", kBase, false, 0}}},
        {"{0} <b><color=red>{1}</color></b>", {{"{0} ", kBase, false, 0}, {"{1}", kRed, true, 0}}},
        {"第<size=60><color=red> 3 </color></size>位",
         {{"第", kBase, false, 0}, {" 3 ", kRed, false, 60}, {"位", kBase, false, 0}}},
        // Tags it does not know, bad values and stray closings stay as they are.
        {"<i>x</i>", {{"<i>x</i>", kBase, false, 0}}},
        {"<color=nocolour>x</color>", {{"<color=nocolour>x</color>", kBase, false, 0}}},
        {"a</b>b", {{"a</b>b", kBase, false, 0}}},
        {"1 < 2 <b>3</b>", {{"1 < 2 ", kBase, false, 0}, {"3", kBase, true, 0}}},
        {"<b></b>", {}},
    };
    // The input is streamed into the message because all cases share this one assertion.
    for (const auto& c : cases) EXPECT_EQ(Text::ParseRichText(c.input, kBase, false), c.runs) << c.input;
}

TEST(UiText, LabelStyleRichOffAndLines) {
    Node n("label");
    Text* t = n.AddComponent<Text>();
    t->color = kRed;
    t->bold = true;
    // The version is compared rather than matched to a number: it must rise when the text changes
    // and stay put when the same text is set again.
    const auto version = t->Version();
    t->SetText("<color=white>a</color>\nb\n\nc");
    EXPECT_GT(t->Version(), version);
    const auto after = t->Version();
    t->SetText("<color=white>a</color>\nb\n\nc");
    EXPECT_EQ(t->Version(), after) << "same text, same version";

    // The tag splits the text in two: "a" in the tag's colour, and the remainder with its line
    // breaks in the label's own style.
    const auto runs = t->Runs();
    ASSERT_EQ(runs.size(), 2u);
    // The tag's white beats the label's red, while bold still comes from the label.
    EXPECT_EQ(runs[0], (TextRun{"a", kBase, true, 0}));
    // Lines break inside a run, not just between runs. The second run starts with a line break,
    // which ends the line holding "a", and the doubled break yields an empty third line.
    const auto lines = Text::SplitLines(runs);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0][0].text, "a");
    EXPECT_EQ(lines[1][0].text, "b");
    EXPECT_TRUE(lines[2].empty());
    EXPECT_EQ(lines[3][0].text, "c");

    // With rich text off, the tags are ordinary characters and the whole string comes back as a
    // single run.
    t->richText = false;
    ASSERT_EQ(t->Runs().size(), 1u);
    EXPECT_EQ(t->Runs()[0].text, "<color=white>a</color>\nb\n\nc");
}

// ---------------------------------------------------------------------------------------------
// Sprites and images

TEST(UiSprites, SizeFromSvgAndPngHeaders) {
    // The length is given because the bytes contain zeros, and building the string from the bare
    // literal would stop at the first of them.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01\x2c\0\0\0\x40\x08\x06\0\0\0", 29);
    // Explicit width and height win over the viewBox. A percentage falls back to the viewBox, and
    // a lone width takes its height from the viewBox ratio: 50 * 100 / 200 = 25. The svgfoo case
    // guards against matching a tag by prefix or taking stroke-width for width.
    struct Case {
        std::string bytes;
        bool found;
        Vec2 size;
    } cases[] = {
        {R"(<?xml version="1.0"?><svg xmlns="http://www.w3.org/2000/svg" width="128" height="96"></svg>)",
         true,
         {128, 96}},
        {"<svg width='160px' height=\"80px\" viewBox=\"0 0 16 8\">", true, {160, 80}},
        {R"(<svg viewBox="0 0 200 100" xmlns="http://www.w3.org/2000/svg">)", true, {200, 100}},
        {R"(<svg width="100%" height="100%" viewBox="0,0,64,32">)", true, {64, 32}},
        {R"(<svg width="50" viewBox="0 0 200 100">)", true, {50, 25}},
        {R"(<svgfoo width="1" height="1"><svg stroke-width="3" width="7" height="9">)", true, {7, 9}},
        {png, true, {300, 64}},
        {"<svg>", false, {}},
        {"not an image", false, {}},
    };
    for (const auto& c : cases) {
        auto size = Sprites::SizeFromBytes(c.bytes);
        // Stops at a mismatch, because the size is dereferenced below whenever one is expected.
        ASSERT_EQ(size.has_value(), c.found) << c.bytes;
        if (c.found) {
            EXPECT_EQ(*size, c.size) << c.bytes;
        }
    }
}

// A game root in a temporary folder holding a few sprites, restored afterwards.
class UiSpriteRoot : public ::testing::Test {
protected:
    // The process id in the folder name keeps test processes running side by side apart. The cache
    // is cleared after the root changes, so no size remembered from another root can answer for
    // this one.
    void SetUp() override {
        oldRoot_ = Resources::Root();
        dir_ = std::filesystem::temp_directory_path() / ("ui_sprites_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_ / "assets" / "Sprite");
        std::filesystem::create_directories(dir_ / "assets" / "SpriteDynamic");
        // The stream is a temporary, so the file is flushed and closed at the end of the
        // statement, before any test reads it.
        std::ofstream(dir_ / "assets" / "Sprite" / "badge.svg") << R"(<svg width="120" height="60"/>)";
        std::ofstream(dir_ / "assets" / "SpriteDynamic" / "pic.svg") << R"(<svg viewBox="0 0 30 40"/>)";
        Resources::SetRoot(dir_.string());
        Sprites::ClearCache();
        // The sink captures this object, so it must be replaced before the object dies; TearDown
        // does that first. Only lines at level "Error" are kept.
        Log::SetSink([this](const std::string& level, const std::string& line) {
            if (level == "Error") errors_.push_back(line);
        });
    }
    // The cache is cleared again so that sizes read from the temporary folder don't leak into
    // later tests.
    void TearDown() override {
        Log::SetSink(nullptr);
        Resources::SetRoot(oldRoot_);
        Sprites::ClearCache();
        std::filesystem::remove_all(dir_);
    }
    std::string oldRoot_;
    std::filesystem::path dir_;
    // Error lines in the order logged; tests count them to tell a repeated report from a single
    // one.
    std::vector<std::string> errors_;
};

TEST_F(UiSpriteRoot, NaturalSizeIsCachedAndMissingLogsOnce) {
    EXPECT_EQ(Sprites::NaturalSize("Sprite/badge"), (Vec2{120, 60}));
    // Cached: the file may go away without changing the answer.
    std::filesystem::remove(dir_ / "assets" / "Sprite" / "badge.svg");
    EXPECT_EQ(Sprites::NaturalSize("Sprite/badge"), (Vec2{120, 60}));
    EXPECT_FALSE(Sprites::NaturalSize("Sprite/none").has_value());
    // The second miss must again give no size but add no line to the log, so the count below is
    // exactly one.
    EXPECT_FALSE(Sprites::NaturalSize("Sprite/none").has_value());
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("Sprite/none"), std::string::npos);
}

TEST_F(UiSpriteRoot, ImageNativeSizeTakesTheSpriteSize) {
    auto root = MakeScreen();
    Node* n = Place(root.get(), "icon", 0, 0, 10, 10);
    Image* img = n->AddComponent<Image>();
    // A bare name is looked up under "Sprite/", whereas the name below that already starts with
    // "SpriteDynamic/" is kept as it is.
    img->SetSprite("badge");
    EXPECT_EQ(img->ResourceName(), "Sprite/badge");
    img->SetNativeSize();
    EXPECT_EQ(n->Size(), (Vec2{120, 60}));
    img->SetSprite("SpriteDynamic/pic");
    EXPECT_EQ(img->ResourceName(), "SpriteDynamic/pic");
    img->SetNativeSize();
    EXPECT_EQ(n->Size(), (Vec2{30, 40}));
    img->SetSprite("missing");
    img->SetNativeSize();
    // The size left by the previous sprite, 30 by 40, must survive.
    EXPECT_EQ(n->Size(), (Vec2{30, 40})) << "a missing sprite keeps the size";
    EXPECT_EQ(errors_.size(), 1u);
}

// ---------------------------------------------------------------------------------------------
// Button

TEST(UiButton, ClickRunsListenersOnlyWhenItCanBeUsed) {
    // Tries each way a button can be blocked: its own flag, an inactive ancestor, and a canvas
    // group on an ancestor.
    auto root = MakeScreen();
    Node* panel = Place(root.get(), "panel", 0, 0, 500, 500);
    Node* n = Place(panel, "btn", 0, 0, 100, 100);
    Button* b = n->AddComponent<Button>();
    std::vector<int> order;
    b->AddListener([&] { order.push_back(1); });
    b->AddListener([&] { order.push_back(2); });
    EXPECT_TRUE(b->Click());
    EXPECT_EQ(order, (std::vector<int>{1, 2}));

    // Cleared once, ahead of three refused clicks and one accepted click. The final {1, 2}
    // therefore also proves that the refused clicks ran no listener.
    order.clear();
    b->interactable = false;
    EXPECT_FALSE(b->Click());
    b->interactable = true;
    panel->SetActive(false);
    EXPECT_FALSE(b->Click());
    panel->SetActive(true);
    CanvasGroup* group = panel->AddComponent<CanvasGroup>();
    group->interactable = false;
    EXPECT_FALSE(b->Click());
    // A disabled group no longer blocks the button, even though its interactable flag is still
    // false.
    group->enabled = false;
    EXPECT_TRUE(b->Click());
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

// The first listener clears the list it is being called from, adds a new listener and destroys its
// own node. Click has to cope with all three: runs goes to 1, then the second original listener
// makes it 2. Had the new listener run as well, the total would be over 100.
TEST(UiButton, ListenersMayRemoveListenersAndDestroyTheNode) {
    auto root = MakeScreen();
    Node* n = Place(root.get(), "btn", 0, 0, 100, 100);
    Button* b = n->AddComponent<Button>();
    int runs = 0;
    b->AddListener([&] {
        ++runs;
        b->RemoveAllListeners();
        b->AddListener([&] { runs += 100; });  // not part of this click
        n->Destroy();
    });
    b->AddListener([&] { ++runs; });
    EXPECT_TRUE(b->Click());
    EXPECT_EQ(runs, 2) << "the click runs the listeners it started with";
    // The one left is the listener added during the click. Destroy only marks the node, so the
    // button can still be asked here, but not after the flush below.
    EXPECT_EQ(b->ListenerCount(), 1);
    EXPECT_FALSE(b->Click()) << "a node waiting for destruction takes no click";
    Node::FlushDestroyed();
    EXPECT_EQ(root->ChildCount(), 0);
}

// ---------------------------------------------------------------------------------------------
// Toggle

TEST(UiToggle, GroupKeepsOneOnAndGraphicFollows) {
    // Three tabs share one group, and each listener writes its index with + or - to a common log.
    // That lets the test check the order of notifications as well as the final states.
    auto root = MakeScreen();
    Node* bar = Place(root.get(), "bar", 0, 0, 300, 100);
    ToggleGroup* group = bar->AddComponent<ToggleGroup>();
    Toggle* t[3];
    std::vector<std::string> heard;
    for (int i = 0; i < 3; ++i) {
        Node* n = Place(bar, "tab" + std::to_string(i), i * 100.0f, 0, 100, 100);
        t[i] = n->AddComponent<Toggle>();
        t[i]->graphic = n->CreateChild("tick");
        // The tick is attached by plain assignment after the toggle exists, so the visuals are
        // refreshed by hand to hide it.
        t[i]->UpdateVisuals();
        t[i]->SetGroup(group);
        // The index is captured by value because the loop variable is gone by the time a listener
        // runs.
        t[i]->AddListener([&heard, i](bool on) { heard.push_back(std::to_string(i) + (on ? "+" : "-")); });
    }
    EXPECT_FALSE(t[0]->graphic->ActiveSelf()) << "the tick is hidden while off";

    t[0]->SetIsOn(true);
    EXPECT_TRUE(t[0]->graphic->ActiveSelf());
    EXPECT_TRUE(t[1]->Click());
    EXPECT_FALSE(t[0]->isOn());
    EXPECT_FALSE(t[0]->graphic->ActiveSelf());
    EXPECT_TRUE(t[1]->graphic->ActiveSelf());
    EXPECT_EQ(group->ActiveToggle(), t[1]);
    // The toggle that loses its place reports before the newly chosen one: "0-" comes ahead of
    // "1+".
    EXPECT_EQ(heard, (std::vector<std::string>{"0+", "0-", "1+"}));

    heard.clear();
    t[1]->Click();  // an on toggle in a group stays on
    EXPECT_TRUE(t[1]->isOn());
    group->allowSwitchOff = true;
    t[1]->Click();
    EXPECT_FALSE(t[1]->isOn());
    // A single entry shows that the earlier click, which changed nothing, notified nobody.
    EXPECT_EQ(heard, (std::vector<std::string>{"1-"}));

    heard.clear();
    t[2]->SetIsOn(true, true);
    EXPECT_TRUE(heard.empty()) << "silent set runs no listener";

    // A destroyed toggle leaves its group; a destroyed group leaves no dangling member pointer.
    bar->Child(2)->Destroy();
    // The destroyed toggle was the one switched on, so the group must end up with two members and
    // no active toggle. t[2] dangles from here on.
    Node::FlushDestroyed();
    EXPECT_EQ(group->toggles.size(), 2u);
    EXPECT_EQ(group->ActiveToggle(), nullptr);
    // This toggle joins the group but lives outside the bar, so it survives when the bar and its
    // group are destroyed, and its group pointer has to be reset to null.
    Toggle* loose = Place(root.get(), "loose", 0, 0, 1, 1)->AddComponent<Toggle>();
    loose->SetGroup(group);
    bar->Destroy();
    Node::FlushDestroyed();
    EXPECT_EQ(loose->group, nullptr);
    loose->SetIsOn(true);  // must not reach the freed group
    EXPECT_TRUE(loose->isOn());
}

// Without a group, a click turns the toggle off as readily as on. A refused click must return
// false and leave the state alone.
TEST(UiToggle, PlainToggleFlips) {
    Node n("t");
    Toggle* t = n.AddComponent<Toggle>();
    EXPECT_TRUE(t->Click());
    EXPECT_TRUE(t->isOn());
    EXPECT_TRUE(t->Click());
    EXPECT_FALSE(t->isOn());
    t->interactable = false;
    EXPECT_FALSE(t->Click());
    EXPECT_FALSE(t->isOn());
}

// ---------------------------------------------------------------------------------------------
// Slider

TEST(UiSlider, ValueClampedAndFillStretchedFromTheLeft) {
    // The fill area stretches over the whole bar, so the track runs from x = 100 to 500.
    auto root = MakeScreen();
    Node* bar = Place(root.get(), "bar", 100, 100, 400, 40);
    Node* area = bar->CreateChild("fillArea");
    area->rect.anchorMin = {0, 0};
    area->rect.anchorMax = {1, 1};
    area->rect.sizeDelta = {0, 0};
    Node* fill = area->CreateChild("fill");
    // Both anchors start at 0.3, which makes the later check for a left anchor of 0 prove that the
    // slider writes it.
    fill->rect.anchorMin = {0.3f, 0};
    fill->rect.anchorMax = {0.3f, 1};
    fill->rect.sizeDelta = {0, 0};
    Slider* s = bar->AddComponent<Slider>();
    s->minValue = 10;
    s->maxValue = 20;
    s->fill = fill;
    std::vector<float> heard;
    s->AddListener([&](float v) { heard.push_back(v); });

    // A value to set, the value after clamping to 10..20, and its share of the range. For 12.5
    // that is (12.5 - 10) / (20 - 10) = 0.25.
    struct Case {
        float set, value, fraction;
    } cases[] = {{15, 15, 0.5f}, {25, 20, 1.0f}, {-3, 10, 0.0f}, {12.5f, 12.5f, 0.25f}};
    for (const auto& c : cases) {
        s->SetValue(c.set);
        EXPECT_FLOAT_EQ(s->value(), c.value) << c.set;
        EXPECT_FLOAT_EQ(s->NormalizedValue(), c.fraction) << c.set;
        EXPECT_FLOAT_EQ(fill->rect.anchorMin.x, 0.0f);
        EXPECT_FLOAT_EQ(fill->rect.anchorMax.x, c.fraction);
        const Rect r = fill->WorldRect();
        EXPECT_FLOAT_EQ(r.x, 100.0f);
        // Anchors and world rectangle are both checked, so the share must also show as real width:
        // 0.25 of 400 is 100.
        EXPECT_FLOAT_EQ(r.w, 400.0f * c.fraction);
    }
    // Listeners receive the clamped value, hence 20 and 10 where 25 and -3 were set.
    EXPECT_EQ(heard, (std::vector<float>{15, 20, 10, 12.5f}));
    s->SetValue(12.5f);
    EXPECT_EQ(heard.size(), 4u) << "no listener when the value stays";
    // The current 12.5 lies outside the new range and is pulled down to 10, which fills the bar.
    s->SetRange(0, 10);
    EXPECT_FLOAT_EQ(s->value(), 10.0f);
    EXPECT_FLOAT_EQ(fill->rect.anchorMax.x, 1.0f);

    // Pointer positions are in world units: (200 - 100) / 400 = 0.25, and a quarter of 0..10 is
    // 2.5.
    s->SetFromPointer({200, 120});  // a quarter of the track
    EXPECT_FLOAT_EQ(s->value(), 2.5f);
}

// ---------------------------------------------------------------------------------------------
// Grid layout

TEST(UiGridLayout, CellsFromTheTopLeftWithCentredRows) {
    // The cells start as 1 by 1 nodes in one spot, so the positions and sizes checked below must
    // come from Apply.
    auto root = MakeScreen();
    Node* grid = Place(root.get(), "grid", 0, 1000, 400, 500);  // top edge at 1500
    GridLayout* g = grid->AddComponent<GridLayout>();
    g->cellSize = {100, 50};
    g->spacing = {20, 10};
    g->columns = 3;
    g->paddingTop = 5;
    g->paddingLeft = 10;
    g->paddingRight = 10;
    std::vector<Node*> cells;
    for (int i = 0; i < 6; ++i) cells.push_back(Place(grid, "c" + std::to_string(i), 0, 0, 1, 1));
    cells[4]->SetActive(false);  // inactive children take no cell
    // One cell gets a centred pivot to check that placement allows for it; its world rectangle
    // must still line up with its row.
    cells[5]->rect.pivot = {0.5f, 0.5f};
    g->Apply();
    // Row of three: 3*100 + 2*20 = 340 wide, centred in 380 -> starts at 10 + 20.
    const float rowLeft = 30, top = 1500 - 5;
    // Expected lower left corner of a cell. The second row lies one cell and one gap further down:
    // 50 + 10 + 50 = 110 below the padded top.
    struct Case {
        int cell;
        float x, y;
    } cases[] = {{0, rowLeft, top - 50},
                 {1, rowLeft + 120, top - 50},
                 {2, rowLeft + 240, top - 50},
                 // Second row holds two cells (c3, c5): 220 wide, centred -> starts at 10 + 80.
                 {3, 90, top - 110},
                 {5, 210, top - 110}};
    for (const auto& c : cases) {
        const Rect r = cells[c.cell]->WorldRect();
        EXPECT_FLOAT_EQ(r.x, c.x) << c.cell;
        EXPECT_FLOAT_EQ(r.y, c.y) << c.cell;
        EXPECT_FLOAT_EQ(r.w, 100.0f);
        EXPECT_FLOAT_EQ(r.h, 50.0f);
    }

    // Without centring, rows start at the left padding: the short row at 10, and the third cell at
    // 10 + 2 * 120 = 250.
    g->centerRows = false;
    g->Apply();
    EXPECT_FLOAT_EQ(cells[3]->WorldRect().x, 10.0f);
    EXPECT_FLOAT_EQ(cells[2]->WorldRect().x, 250.0f);
}

// Growing a node normally spreads it around its pivot, so Apply must also move it to hold the top
// edge. The test repeats this for a pivot at the top, middle and bottom.
TEST(UiGridLayout, FitContentGrowsDownKeepingTheTopEdge) {
    auto root = MakeScreen();
    for (float pivotY : {1.0f, 0.5f, 0.0f}) {
        Node* list = root->CreateChild("list");
        list->rect.anchorMin = list->rect.anchorMax = {0.5f, 1};
        list->rect.pivot = {0.5f, pivotY};
        list->rect.sizeDelta = {600, 100};
        // The offset cancels the pivot's effect. With a pivot of 0.5 it is -250, which puts the
        // pivot at 1920 - 250 = 1670 and the top edge 50 higher, at 1720.
        list->rect.anchoredPosition = {0, -200 - 100 * (1 - pivotY)};  // top edge at 1720
        GridLayout* g = list->AddComponent<GridLayout>();
        g->cellSize = {600, 160};
        g->spacing = {0, 20};
        g->paddingTop = 10;
        g->paddingBottom = 30;
        g->fitContent = true;
        for (int i = 0; i < 4; ++i) list->CreateChild("row");
        g->Apply();
        const Rect r = list->WorldRect();
        // Padding, four rows and three gaps add up to 10 + 640 + 60 + 30 = 740.
        EXPECT_FLOAT_EQ(r.h, 10 + 4 * 160 + 3 * 20 + 30) << pivotY;
        EXPECT_FLOAT_EQ(r.y + r.h, 1720) << pivotY;
        EXPECT_FLOAT_EQ(list->Child(3)->WorldRect().y, 1720 - 10 - 4 * 160 - 3 * 20) << pivotY;
        // Hiding a row must shrink the list too: one row and one gap fewer leave 560, with the top
        // edge still in place.
        list->Child(0)->SetActive(false);
        g->Apply();
        EXPECT_FLOAT_EQ(list->WorldRect().h, 10 + 3 * 160 + 2 * 20 + 30) << pivotY;
        EXPECT_FLOAT_EQ(list->WorldRect().y + list->WorldRect().h, 1720) << pivotY;
    }
}

// ---------------------------------------------------------------------------------------------
// Scroll view

// A 1000-high viewport at y 400..1400 holding a list of `height`.
struct ScrollFixture {
    // Owns the tree; the raw pointers below point into it and are valid only as long as the
    // fixture.
    std::unique_ptr<Node> root = MakeScreen();
    Node* view = nullptr;
    Node* content = nullptr;
    ScrollView* sv = nullptr;

    // The content hangs from the top edge of the viewport by its anchors and pivot, so its top
    // starts at 1400 whatever its height. Its travel is the height minus 1000.
    explicit ScrollFixture(float height) {
        view = Place(root.get(), "scrollView", 0, 400, 1080, 1000);
        view->AddComponent<RectMask>();
        content = view->CreateChild("content");
        content->rect.anchorMin = {0, 1};
        content->rect.anchorMax = {1, 1};
        content->rect.pivot = {0.5f, 1};
        content->rect.sizeDelta = {0, height};
        sv = view->AddComponent<ScrollView>();
        sv->content = content;
    }
    // World y of the content's top edge. It grows as the list scrolls towards its end, from 1400
    // up to 1400 plus the travel.
    float Top() const { return content->WorldRect().y + content->WorldRect().h; }
    // Advances the scroll view by n steps of fixed length, so that the timing doesn't depend on
    // the machine.
    void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) sv->Update(dt);
    }
};

TEST(UiScrollView, DragMovesContentAndInertiaDecelerates) {
    ScrollFixture f(3000);
    EXPECT_FLOAT_EQ(f.Top(), 1400);
    EXPECT_FLOAT_EQ(f.sv->VerticalNormalizedPosition(), 1.0f);
    f.sv->OnBeginDrag({500, 600});
    for (int i = 1; i <= 10; ++i) {
        // Each drag is followed by one frame, since speed needs elapsed time: 20 units in a
        // sixtieth of a second.
        f.sv->OnDrag({500, 600 + 20.0f * i});  // 1200 units a second upwards
        f.Frames(1);
    }
    EXPECT_FLOAT_EQ(f.Top(), 1600);
    EXPECT_TRUE(f.sv->IsMoving());
    f.sv->OnEndDrag({500, 800});
    const float v0 = f.sv->velocity.y;
    // Only bounds are checked: the release speed may lag behind the pointer's 1200 but must not
    // exceed it.
    EXPECT_GT(v0, 700.0f);
    EXPECT_LT(v0, 1200.0f);
    EXPECT_FLOAT_EQ(f.sv->velocity.x, 0.0f);

    float last = f.Top();
    f.Frames(60);
    // Sixty frames make one second, after which 0.135 of the release speed should be left, give or
    // take one percent of that speed.
    EXPECT_NEAR(f.sv->velocity.y, v0 * 0.135f, v0 * 0.01f) << "deceleration rate is per second";
    EXPECT_GT(f.Top(), last);
    // Ten more seconds are ample for the movement to stop completely instead of creeping on.
    f.Frames(600);
    EXPECT_FALSE(f.sv->IsMoving());
    last = f.Top();
    f.Frames(10);
    EXPECT_FLOAT_EQ(f.Top(), last);
}

TEST(UiScrollView, InertiaStopsDeadAtTheEnd) {
    ScrollFixture f(1500);  // 500 of travel
    f.sv->OnBeginDrag({500, 600});
    for (int i = 1; i <= 10; ++i) {
        f.sv->OnDrag({500, 600 + 40.0f * i});
        f.Frames(1);
    }
    // The drag used 400 of the 500 units of travel, leaving 100 for inertia to run into the end.
    EXPECT_FLOAT_EQ(f.Top(), 1800);
    f.sv->OnEndDrag({500, 1000});
    float maxTop = 0;
    for (int i = 0; i < 120; ++i) {
        f.Frames(1);
        // The peak is taken after every frame, so a brief overshoot that corrects itself would be
        // caught as well.
        maxTop = std::max(maxTop, f.Top());
    }
    EXPECT_FLOAT_EQ(maxTop, 1900) << "never past the bottom end";
    EXPECT_FLOAT_EQ(f.content->WorldRect().y, 400);
    EXPECT_FALSE(f.sv->IsMoving());
    EXPECT_FLOAT_EQ(f.sv->VerticalNormalizedPosition(), 0.0f);

    // A drag beyond the top end is held at it.
    f.sv->OnBeginDrag({500, 1000});
    // A pull of 1000 downwards is twice the travel, so the content must stop at the top position.
    f.sv->OnDrag({500, 0});
    EXPECT_FLOAT_EQ(f.Top(), 1400);
    f.sv->OnEndDrag({500, 0});
}

TEST(UiScrollView, ElasticPullsPastTheEndAndSpringsBack) {
    ScrollFixture f(3000);
    f.sv->movementType = ScrollView::MovementType::Elastic;
    f.sv->OnBeginDrag({500, 1000});
    f.sv->OnDrag({500, 600});  // pull the top end down by 400
    // Positive when the content's top edge has been pulled below the viewport's top edge.
    const float pulled = 1400 - f.Top();
    EXPECT_GT(pulled, 0.0f);
    EXPECT_LT(pulled, 400.0f) << "the pull meets resistance";
    f.Frames(1);
    f.sv->OnEndDrag({500, 600});
    f.Frames(30);  // half a second
    EXPECT_NEAR(f.Top(), 1400, 0.5f);
    float highest = f.Top();
    for (int i = 0; i < 60; ++i) {
        f.Frames(1);
        // Keeps the smallest Top seen, which is the furthest the content sinks below its resting
        // place after springing back.
        highest = std::min(highest, f.Top());
    }
    EXPECT_FLOAT_EQ(f.Top(), 1400);
    EXPECT_GE(highest, 1400 - 0.5f) << "no bounce past the end";
    EXPECT_FALSE(f.sv->IsMoving());
}

TEST(UiScrollView, WheelShortContentAndNormalizedPosition) {
    ScrollFixture f(3000);
    // Two notches move the content 240, or 120 a notch. Ten notches the other way would far
    // overshoot, which tests the clamp.
    f.sv->OnScroll(-2);  // wheel down: the content moves up
    EXPECT_FLOAT_EQ(f.Top(), 1400 + 240);
    f.sv->OnScroll(10);
    EXPECT_FLOAT_EQ(f.Top(), 1400) << "clamped at the top";
    // The position runs from 1 at the top to 0 at the bottom. Half of the 2000 units of travel is
    // 1000.
    f.sv->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(f.Top(), 1400 + 1000);
    EXPECT_FLOAT_EQ(f.sv->VerticalNormalizedPosition(), 0.5f);
    f.sv->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(f.content->WorldRect().y, 400);

    // At 600 high the content leaves the view partly empty, so there is no travel. The position
    // reads 1 instead of dividing by a zero or negative range.
    ScrollFixture shortList(600);
    shortList.sv->OnBeginDrag({500, 600});
    shortList.sv->OnDrag({500, 900});
    EXPECT_FLOAT_EQ(shortList.Top(), 1400) << "content shorter than the view stays at its top";
    EXPECT_FLOAT_EQ(shortList.sv->VerticalNormalizedPosition(), 1.0f);
}

// ---------------------------------------------------------------------------------------------
// Screen mask

TEST(UiScreenMask, HoleShapesInLocalCoordinates) {
    auto root = MakeScreen();
    Node* overlay = root->CreateChild("mask");
    overlay->rect.anchorMin = {0, 0};
    overlay->rect.anchorMax = {1, 1};
    overlay->rect.sizeDelta = {0, 0};  // local origin at the screen centre (540, 960)
    ScreenMask* m = overlay->AddComponent<ScreenMask>();
    // The centre is relative to the overlay's own middle, so the hole sits at (540 + 100, 960 +
    // 200) = (640, 1160) on screen.
    m->SetVector("_Center", 100, 200, 0, 0);
    m->SetFloat("_Silder", 50);
    m->SetFloat("_SliderX", 80);
    m->SetFloat("_SliderY", 20);
    // Type 0 is a circle of radius 50: the point 40 across and 40 up is about 56.6 away and falls
    // outside, though a square would hold it. Type 1 is a rectangle reaching 80 sideways and 20 up
    // and down from the centre. Type 2 has no hole, even at the centre.
    struct Case {
        float type;
        Vec2 point;
        bool inHole;
    } cases[] = {
        {0, {640, 1160}, true},           {0, {640 + 49, 1160}, true},  {0, {640 + 40, 1160 + 40}, false},
        {1, {640 + 79, 1160 + 19}, true}, {1, {640, 1160 + 21}, false}, {1, {640 + 81, 1160}, false},
        {2, {640, 1160}, false},
    };
    for (const auto& c : cases) {
        m->SetFloat("_MaskType", c.type);
        EXPECT_EQ(m->InHole(c.point), c.inHole) << c.type << " " << c.point.x << "," << c.point.y;
    }
    m->SetFloat("_MaskType", 0);
    // With a radius of 0 not even the centre point counts as inside the hole.
    m->SetFloat("_Silder", 0);  // the whole screen dark
    EXPECT_FALSE(m->InHole({640, 1160}));
    // Reading a property that was never set gives 0.
    EXPECT_FLOAT_EQ(m->GetFloat("_Unknown"), 0.0f);
}
