/*
 * Tests loading node templates from JSON files and turning them into node trees. The fixture
 * points the resource root at a temporary folder, tests write templates there with Write, and
 * Templates::Instantiate reads them back. Malformed, missing or unknown input has to raise
 * TemplateError with a message that helps find the cause.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"

namespace fs = std::filesystem;
using engine::Templates;
using engine::TemplateError;

namespace {
class TemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The root is global, so it is kept here and put back in TearDown for tests that use the
        // real assets.
        previous_ = engine::Resources::Root();
        // The process id keeps test processes running at the same time out of each other's folder.
        dir_ = fs::temp_directory_path() / ("tycoon_tpl_" + std::to_string(::getpid()));
        // The folders must exist first, because opening an output file does not create them.
        fs::create_directories(dir_ / "assets" / "Prefabs" / "NX");
        engine::Resources::SetRoot(dir_.string());
        // A template cached under another root could otherwise stand in for the file a test
        // writes.
        Templates::ClearCache();
    }
    void TearDown() override {
        Templates::ClearCache();
        engine::Resources::SetRoot(previous_);
        fs::remove_all(dir_);
    }
    void Write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // a template is loaded.
        std::ofstream(dir_ / "assets" / (name + ".json")) << text;
    }
    fs::path dir_;
    std::string previous_;
};
}  // namespace

TEST_F(TemplateTest, InstantiatedRootIsNamedWithCloneAndBuildsItsTree) {
    Write("Prefabs/NX/panel",
          R"({"name": "panel", "rect": {"anchor": "stretch"},
              "children": [{"name": "top", "children": [{"name": "closeBtn", "active": false}]},
                           {"template": "Prefabs/row", "name": "row0"}]})");
    Write("Prefabs/row", R"({"name": "row", "rect": {"size": [980, 300]}, "children": [{"name": "btn"}]})");
    auto panel = Templates::Instantiate("Prefabs/NX/panel");
    EXPECT_EQ(panel->name, "panel(Clone)");
    ASSERT_NE(panel->Find("top/closeBtn"), nullptr);
    EXPECT_FALSE(panel->Find("top/closeBtn")->ActiveSelf());
    ASSERT_NE(panel->Find("row0/btn"), nullptr);  // an included template, renamed
    EXPECT_FLOAT_EQ(panel->Find("row0")->Size().x, 980);
}

TEST_F(TemplateTest, SyntaxErrorIsRefusedNamingTheFileAndLine) {
    // The trailing comma after "a" sits on the fourth line of the text, hence the 4 in both
    // checks.
    Write("Prefabs/broken", "{\n  \"name\": \"broken\",\n  \"children\": [\n    {\"name\": \"a\",}\n  ]\n}\n");
    try {
        Templates::Instantiate("Prefabs/broken");
        FAIL() << "a malformed template must be refused";
    } catch (const TemplateError& e) {
        const std::string msg = e.what();
        EXPECT_NE(msg.find("broken.json:4"), std::string::npos) << msg;
        EXPECT_NE(msg.find("line 4"), std::string::npos) << msg;
    }
}

TEST_F(TemplateTest, MissingTemplatesAndUnknownComponentsAreRefused) {
    EXPECT_THROW(Templates::Instantiate("Prefabs/none"), TemplateError);
    Write("Prefabs/odd", R"({"name": "odd", "components": [{"type": "Hologram"}]})");
    // Caught by hand instead of with EXPECT_THROW, so that the message can be checked for the
    // component's name.
    try {
        Templates::Instantiate("Prefabs/odd");
        FAIL();
    } catch (const TemplateError& e) {
        EXPECT_NE(std::string(e.what()).find("Hologram"), std::string::npos) << e.what();
    }
}
