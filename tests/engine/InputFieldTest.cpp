/*
 * Checks how typed characters reach text fields built from JSON templates. Typing and erasing are
 * static calls that act on whichever field holds the focus, so both fields here share that one
 * state. The order of Focus, Blur and destruction therefore decides each result.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/scene/Template.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"

namespace {

std::unique_ptr<engine::Node> Field(int limit) {
    engine::RegisterUiComponents();
    const nlohmann::json spec = {
        {"name", "field"},
        {"components", {{{"type", "InputField"}, {"label", "Text"}, {"placeholder", "name"}, {"limit", limit}}}},
        {"children", {{{"name", "Text"}, {"components", {{{"type", "Text"}}}}}}}};
    return engine::Templates::Build(spec, "test");
}

TEST(InputField, TypingGoesToTheFocusedFieldUpToItsLimitInCharacters) {
    auto a = Field(4);
    auto b = Field(0);
    auto* fa = a->GetComponent<engine::InputField>();
    auto* fb = b->GetComponent<engine::InputField>();
    auto* label = a->Find("Text")->GetComponent<engine::Text>();
    EXPECT_EQ(label->text(), "name");  // placeholder while empty
    EXPECT_FALSE(engine::InputField::TypeText("x"));  // nothing focused
    fa->Focus();
    // Five characters go in and the limit of 4 drops the closing bracket, yet the call still
    // returns true.
    EXPECT_TRUE(engine::InputField::TypeText("大亨<b>"));
    EXPECT_EQ(fa->text(), "大亨<b");  // four characters, not four bytes
    EXPECT_FALSE(label->richText);   // typed markup shows as typed
    EXPECT_EQ(label->text(), "大亨<b|");
    // Each call removes a whole character: b, the bracket, then all three bytes of 亨.
    engine::InputField::Backspace();
    engine::InputField::Backspace();
    engine::InputField::Backspace();
    EXPECT_EQ(fa->text(), "大");
    fb->Focus();  // one focus at a time
    engine::InputField::TypeText("q");
    EXPECT_EQ(fa->text(), "大");
    EXPECT_EQ(fb->text(), "q");
    fb->Blur();
    EXPECT_EQ(engine::InputField::Focused(), nullptr);
    b.reset();
    // Focus is taken again so the field is destroyed while holding it.
    fa->Focus();
    a.reset();  // a destroyed field is never typed into
    EXPECT_FALSE(engine::InputField::TypeText("z"));
}

}  // namespace
