/*
 * Checks that the sprites named in the JSON templates under assets/Prefabs exist as resources.
 * CollectSprites walks a parsed template and gathers names, SpriteResource turns a name into a
 * resource path, and MissingSprites looks it up and words the problems. One test runs this over
 * the real template files and reports the problems together; the other runs it over a small inline
 * fixture to prove that the check can fail.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Every "sprite" field anywhere in a template, with where it was found.
void CollectSprites(const nlohmann::json& j, const std::string& where, std::vector<std::string>& names,
                    std::vector<std::string>& places) {
    // Walks depth first. The two lists stay parallel, one place per name, and the place is passed
    // down unchanged, so it tells the file but not the position inside it. Scalars other than a
    // "sprite" string end the walk.
    if (j.is_object()) {
        for (const auto& [key, value] : j.items()) {
            if (key == "sprite" && value.is_string()) {
                names.push_back(value.get<std::string>());
                places.push_back(where);
            } else {
                CollectSprites(value, where, names, places);
            }
        }
    } else if (j.is_array()) {
        for (const auto& item : j) CollectSprites(item, where, names, places);
    }
}

// A sprite name is "Sprite/<name>", or taken as it stands when it names a folder.
std::string SpriteResource(const std::string& name) {
    return name.find('/') != std::string::npos ? name : "Sprite/" + name;
}

// Problems with the sprites a template names; counts the sprite fields seen.
std::vector<std::string> MissingSprites(const nlohmann::json& parsed, const std::string& file, int& checked) {
    std::vector<std::string> names, places, problems;
    CollectSprites(parsed, file, names, places);
    for (size_t i = 0; i < names.size(); ++i) {
        // Counted before the empty check, so plain-colour images also show that sprite fields were
        // found.
        ++checked;
        if (names[i].empty()) continue;  // an empty sprite is a plain colour
        if (!Resources::Exists(SpriteResource(names[i])))
            problems.push_back(places[i] + ": sprite \"" + names[i] + "\" (" + SpriteResource(names[i]) +
                               ") does not exist");
    }
    return problems;
}

TEST(TemplateSpritesTest, EveryTemplateNamesOnlySpritesThatExist) {
    const fs::path prefabs = fs::path(Resources::Root()) / "assets" / "Prefabs";
    // Must stop the test here, since the directory iterator throws on a missing folder.
    ASSERT_TRUE(fs::is_directory(prefabs)) << prefabs;
    int checked = 0;
    std::vector<std::string> problems;
    for (const auto& entry : fs::recursive_directory_iterator(prefabs)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        const std::string file = fs::relative(entry.path(), prefabs).string();
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        nlohmann::json parsed;
        try {
            parsed = nlohmann::json::parse(text.str());
        } catch (const nlohmann::json::parse_error& e) {
            // A broken file becomes one more problem, so the remaining templates are still
            // checked.
            problems.push_back(file + ": not JSON (" + e.what() + ")");
            continue;
        }
        for (auto& p : MissingSprites(parsed, file, checked)) problems.push_back(std::move(p));
    }
    // Guards against an empty success: with no sprite fields found, the problem list would be
    // empty too.
    EXPECT_GT(checked, 0) << "no sprite field found under " << prefabs;
    std::string report;
    for (const auto& p : problems) report += p + "\n";
    EXPECT_TRUE(problems.empty()) << report;
}

TEST(TemplateSpritesTest, FindsAMissingSpriteDeepInATemplate) {
    const auto fixture = nlohmann::json::parse(R"({
        "name": "panel", "components": [{"type": "Image", "sprite": "demo_panel"}],
        "children": [
            {"name": "plain", "components": [{"type": "Image", "sprite": ""}]},
            {"name": "row", "children": [
                {"name": "icon", "components": [{"type": "Image", "sprite": "demo_no_such_icon"}]},
                {"name": "pic", "components": [{"type": "Image", "sprite": "SpriteDynamic/demo_nothing"}]}]}]})");
    int checked = 0;
    const auto problems = MissingSprites(fixture, "fixture.json", checked);
    // The four fields are the panel's sprite, the empty one, the icon and the picture. The empty
    // one is skipped and "Sprite/demo_panel" has to exist in the resources, which leaves two
    // problems.
    EXPECT_EQ(checked, 4);
    ASSERT_EQ(problems.size(), 2u);
    // Problems follow the order of the "children" array, so the icon comes before the picture.
    EXPECT_NE(problems[0].find("Sprite/demo_no_such_icon"), std::string::npos);
    EXPECT_NE(problems[1].find("SpriteDynamic/demo_nothing"), std::string::npos);
}

}  // namespace
}  // namespace engine
