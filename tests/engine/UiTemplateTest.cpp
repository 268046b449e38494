/*
 * Builds node trees from JSON templates and checks two things: that widget fields reach the built
 * components, and that a bad field stops the build with a message saying where it is. The first
 * test reads a JSON fixture from the source tree, then follows paths from the root node to compare
 * the widgets with expected values. The second makes small broken templates in memory and searches
 * the text of the TemplateError. Both need the UI component types registered and the log sink
 * replaced first, which the shared test class does around each test.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiComponents.h"

using namespace engine;
using nlohmann::json;

namespace {
const std::string kFixture = std::string(TYCOON_SOURCE_ROOT) + "/tests/engine/fixtures/uiWidgets.json";

// Throws when the file can't be read, because gtest's ASSERT macros only work in functions
// returning void and this one returns the tree. The caller owns the root, so raw node pointers
// taken from it must not be used after it is gone.
std::unique_ptr<Node> BuildFixture() {
    auto text = Resources::ReadFile(kFixture);
    if (!text) throw std::runtime_error("missing fixture " + kFixture);
    return Templates::Build(json::parse(*text), kFixture);
}

class UiTemplate : public ::testing::Test {
protected:
    // Runs before each test, so registration is repeated when both tests share one process.
    void SetUp() override {
        RegisterUiComponents();
        Log::SetSink([](const std::string&, const std::string&) {});  // the fixture's sprite is missing
    }
    // The sink is set through a static call and would outlive the test object, so it is reset here
    // for whatever runs next.
    void TearDown() override { Log::SetSink(nullptr); }
};
}  // namespace

TEST_F(UiTemplate, WidgetFieldsAreRead) {
    auto panel = BuildFixture();

    auto* group = panel->GetComponent<CanvasGroup>();
    // ASSERT leaves the test when the group is absent, since the next lines dereference the
    // pointer.
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);
    EXPECT_TRUE(group->interactable);
    EXPECT_FALSE(group->blocksRaycasts);

    auto* icon = panel->Find("icon")->GetComponent<Image>();
    EXPECT_EQ(icon->sprite, "SpriteDynamic/none_for_test");
    EXPECT_EQ(icon->color, Color::Parse("#D45B2D80"));
    EXPECT_EQ(icon->type, ImageType::Filled);
    EXPECT_EQ(icon->fillMethod, FillMethod::Radial360);
    EXPECT_FLOAT_EQ(icon->fillAmount, 0.25f);
    EXPECT_FALSE(icon->raycastTarget);

    auto* title = panel->Find("title")->GetComponent<Text>();
    EXPECT_EQ(title->text(), "<b>成就</b>");
    EXPECT_EQ(title->fontSize, 56);
    EXPECT_TRUE(title->bold);
    EXPECT_EQ(title->alignment, TextAnchor::UpperLeft);
    EXPECT_FALSE(title->wrap);
    EXPECT_TRUE(title->shrinkToFit);
    EXPECT_EQ(title->outlineColor, Color::Parse("#FFFFFF"));
    EXPECT_EQ(title->color, Color::Parse("#1E2A44"));

    auto* close = panel->Find("closeBtn")->GetComponent<Button>();
    EXPECT_FLOAT_EQ(close->pressDepth, 6.0f);
    EXPECT_FALSE(close->interactable);

    // Toggles joined the group above them; paths found their tick marks.
    auto* tabs = panel->Find("tabs")->GetComponent<ToggleGroup>();
    auto* t1 = panel->Find("tabs/btn_1")->GetComponent<Toggle>();
    auto* t2 = panel->Find("tabs/btn_2")->GetComponent<Toggle>();
    EXPECT_EQ(tabs->toggles, (std::vector<Toggle*>{t1, t2}));
    EXPECT_EQ(t1->graphic, panel->Find("tabs/btn_1/mark/tick"));
    EXPECT_TRUE(t1->isOn());
    EXPECT_TRUE(t1->graphic->ActiveSelf());
    EXPECT_FALSE(t2->isOn());
    EXPECT_FALSE(t2->graphic->ActiveSelf());
    // Clicking the second tab must switch the first one off, which shows that the group acts on
    // its members and doesn't just list them.
    t2->Click();
    EXPECT_FALSE(t1->isOn());

    auto* slider = panel->Find("slider")->GetComponent<Slider>();
    EXPECT_FLOAT_EQ(slider->value(), 3.0f);
    EXPECT_FLOAT_EQ(slider->maxValue, 4.0f);
    EXPECT_FALSE(slider->interactable);
    ASSERT_EQ(slider->fill, panel->Find("slider/fillArea/fill"));
    // The fill's right anchor is the value's share of the range: 3 on a scale of 0 to 4 gives
    // 0.75.
    EXPECT_FLOAT_EQ(slider->fill->rect.anchorMax.x, 0.75f);

    auto* sv = panel->Find("scrollView")->GetComponent<ScrollView>();
    EXPECT_EQ(sv->content, panel->Find("scrollView/viewport/content"));
    EXPECT_EQ(sv->viewport, panel->Find("scrollView/viewport"));
    EXPECT_FALSE(sv->inertia);
    EXPECT_EQ(sv->movementType, ScrollView::MovementType::Elastic);
    EXPECT_FLOAT_EQ(sv->decelerationRate, 0.5f);
    EXPECT_FLOAT_EQ(sv->wheelStep, 60.0f);
    EXPECT_NE(panel->Find("scrollView")->GetComponent<RectMask>(), nullptr);

    // The grid was laid out once the tree was complete: two rows, fitted height.
    Node* content = sv->content;
    auto* grid = content->GetComponent<GridLayout>();
    EXPECT_EQ(grid->columns, 4);
    EXPECT_FALSE(grid->centerRows);
    EXPECT_FLOAT_EQ(grid->paddingTop, 30.0f);
    EXPECT_FLOAT_EQ(content->Size().y, 30 + 2 * 100 + 20);
    // Down from the top edge: 30 of padding, one row step of 120 (a 100 cell plus a 20 gap), then
    // 50 to the middle of the cell, so y is -200.
    EXPECT_EQ(content->Find("e")->rect.anchoredPosition, (Vec2{5 + 100, -(30 + 120 + 50)}));

    auto* mask = panel->Find("guide")->GetComponent<ScreenMask>();
    EXPECT_EQ(mask->MaskType(), ScreenMask::Rectangle);
    EXPECT_EQ(mask->GetVector2("_Center"), (Vec2{10, -20}));
    EXPECT_FLOAT_EQ(mask->GetFloat("_SliderX"), 50.0f);
    EXPECT_FLOAT_EQ(mask->GetFloat("_SliderY"), 40.0f);
    // 0x99 is 153, so the expected alpha is 153 / 255 = 0.6.
    EXPECT_FLOAT_EQ(mask->color.a, 0x99 / 255.0f);
}

TEST_F(UiTemplate, BadFieldsAreRefusedNamingFileNodeAndField) {
    // Pairs one faulty component with a piece of the message it must produce. The last two cases
    // fail on a reference to another node rather than on the form of a value.
    struct Case {
        const char* component;
        const char* expected;  // part of the message
    } cases[] = {
        {R"({"type": "Text", "align": "middle"})", "\"align\" must be one of"},
        {R"({"type": "Text", "size": "big"})", "\"size\""},
        {R"({"type": "Text", "colour": "#FFFFFF"})", "unknown field \"colour\""},
        {R"({"type": "Image", "color": "#12345"})", "\"color\" must be a colour"},
        {R"({"type": "Image", "fill": {"method": "diagonal"}})", "\"method\""},
        {R"({"type": "Image", "fill": {"amount": 2}})", "\"amount\""},
        {R"({"type": "Button", "interactable": "yes"})", "\"interactable\" must be true or false"},
        {R"({"type": "GridLayout", "columns": 0})", "\"columns\""},
        {R"({"type": "CanvasGroup", "alpha": 1.5})", "\"alpha\""},
        {R"({"type": "ScrollView", "movement": "bouncy"})", "\"movement\""},
        {R"({"type": "ScreenMask", "shape": "star"})", "\"shape\""},
        {R"({"type": "Slider", "min": 2, "max": 1})", "\"min\""},
        {R"({"type": "Slider", "fill": "nowhere"})", "\"fill\" path \"nowhere\" finds no node"},
        {R"({"type": "Toggle", "group": true})", "finds no ToggleGroup"},
    };
    const std::string source = "assets/Prefabs/brokenPanel.json";
    for (const auto& c : cases) {
        // The bad component sits on a child, so finding "badNode" in the message shows that the
        // node at fault is named and not just the root. json::array is spelled out because
        // nlohmann reads a braced list of pairs that start with strings as an object.
        json spec = {
            {"name", "root"},
            {"children",
             json::array({{{"name", "badNode"}, {"components", json::array({json::parse(c.component)})}}})}};
        try {
            Templates::Build(spec, source);
            // ADD_FAILURE records the failure and carries on, so one wrongly accepted case doesn't
            // hide the rest.
            ADD_FAILURE() << "accepted " << c.component;
        } catch (const TemplateError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(source), std::string::npos) << what;
            EXPECT_NE(what.find("badNode"), std::string::npos) << what;
            EXPECT_NE(what.find(c.expected), std::string::npos) << what;
        }
    }
    // A refused template leaves nothing queued behind for the next build.
    auto ok =
        Templates::Build(json::parse(R"({"name": "fine", "components": [{"type": "Slider"}]})"), source);
    EXPECT_NE(ok->GetComponent<Slider>(), nullptr);
}
