/*
 * Turns JSON descriptions into trees of Node objects. Instantiate fetches the parsed JSON through
 * Load, which caches it by name, and Build walks it: rect first, then components, then children,
 * with nested nodes and included templates going back through Build. A component's factory has to
 * be registered before a template using it is built. Steps queued with AfterBuild wait until the
 * outermost Build has its whole tree, then run in queue order. Cache, queue and depth counter are
 * process-wide and carry no lock, so builds must not overlap on different threads.
 */
#include "engine/scene/Template.h"

#include <map>
#include <unordered_map>

#include "engine/assets/Resources.h"

namespace engine {

using nlohmann::json;

namespace {
// Created on first use and never destroyed, so registering from another file's static initialiser
// works whatever the initialisation order.
std::unordered_map<std::string, Templates::Factory>& Factories() {
    static auto* map = new std::unordered_map<std::string, Templates::Factory>();
    return *map;
}
// Adding entries to an unordered_map does not move existing ones, so a reference from Load stays
// valid while nested includes load more templates. ClearCache ends that, so it must not run during
// a build.
std::unordered_map<std::string, json>& Cache() {
    static auto* cache = new std::unordered_map<std::string, json>();
    return *cache;
}

// Steps queued by factories while a tree is built, with the node they came from.
struct AfterBuildStep {
    std::string where;
    std::function<void()> step;
};
std::vector<AfterBuildStep>& PendingSteps() {
    static auto* steps = new std::vector<AfterBuildStep>();
    return *steps;
}
int& BuildDepth() {
    static int depth = 0;
    return depth;
}
// Holds the file and node whose factory is running; AfterBuild copies it into the queued step,
// because by the time the step runs the build has moved on.
std::string& CurrentWhere() {
    static auto* where = new std::string();
    return *where;
}

// Counts nested Builds; the outermost one forgets the queued steps if it does not finish.
struct BuildScope {
    BuildScope() { ++BuildDepth(); }
    // Runs on exceptions too, so steps pointing at nodes of an abandoned tree cannot leak into the
    // next build.
    ~BuildScope() {
        if (--BuildDepth() == 0) PendingSteps().clear();
    }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

int LineOfOffset(const std::string& text, size_t offset) {
    int line = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i)
        if (text[i] == '\n') ++line;
    return line;
}

Vec2 ReadVec(const json& j, const char* key, Vec2 fallback, const std::string& source) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    // Only an absent key gives the fallback. A present value of the wrong shape, null included, is
    // an error.
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
        throw TemplateError(source + ": \"" + key + "\" must be an array of two numbers");
    return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

struct Preset {
    Vec2 min, max;
};
// Equal min and max pin the node to a point; where they differ on an axis, the node stretches
// along it. As y grows upwards, the top presets have y = 1.
const std::map<std::string, Preset>& Presets() {
    static const std::map<std::string, Preset> presets = {
        {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}},      {"stretch", {{0, 0}, {1, 1}}},
        {"top", {{0.5f, 1}, {0.5f, 1}}},                {"bottom", {{0.5f, 0}, {0.5f, 0}}},
        {"left", {{0, 0.5f}, {0, 0.5f}}},               {"right", {{1, 0.5f}, {1, 0.5f}}},
        {"topLeft", {{0, 1}, {0, 1}}},                  {"topRight", {{1, 1}, {1, 1}}},
        {"bottomLeft", {{0, 0}, {0, 0}}},               {"bottomRight", {{1, 0}, {1, 0}}},
        {"topStretch", {{0, 1}, {1, 1}}},               {"bottomStretch", {{0, 0}, {1, 0}}},
        {"leftStretch", {{0, 0}, {0, 1}}},              {"rightStretch", {{1, 0}, {1, 1}}},
        {"middleStretch", {{0, 0.5f}, {1, 0.5f}}},      {"centerStretch", {{0.5f, 0}, {0.5f, 1}}},
    };
    return presets;
}
}  // namespace

void Templates::RegisterComponent(const std::string& type, Factory factory) {
    // Registering a type again replaces its earlier factory.
    Factories()[type] = std::move(factory);
}

bool Templates::HasComponent(const std::string& type) { return Factories().count(type) > 0; }

void Templates::ClearCache() { Cache().clear(); }

const json& Templates::Load(const std::string& resourceName) {
    auto& cache = Cache();
    if (auto it = cache.find(resourceName); it != cache.end()) return it->second;
    const std::string path = Resources::ResolvePath(resourceName);
    if (path.empty()) throw TemplateError("template " + resourceName + " not found");
    auto text = Resources::ReadFile(path);
    if (!text) throw TemplateError("template " + resourceName + " (" + path + ") cannot be read");
    json parsed;
    try {
        parsed = json::parse(*text);
    } catch (const json::parse_error& e) {
        // The parser reports a byte position counted from 1, hence the subtraction; the check for
        // 0 keeps the unsigned value from wrapping round.
        int line = LineOfOffset(*text, e.byte > 0 ? e.byte - 1 : 0);
        throw TemplateError(path + ":" + std::to_string(line) + ": syntax error in template " + resourceName +
                            " (line " + std::to_string(line) + "): " + e.what());
    }
    if (!parsed.is_object()) throw TemplateError(path + ": template " + resourceName + " is not a JSON object");
    // Reached only after a successful parse, so a failed load is not cached and the next call
    // reads the file again.
    return cache.emplace(resourceName, std::move(parsed)).first->second;
}

void Templates::ReadRect(const json& spec, RectTransform& rect, const std::string& source) {
    if (!spec.is_object()) throw TemplateError(source + ": \"rect\" must be an object");
    // The size used when "size" is absent: the rect's current one, except on axes a preset
    // stretches. With a current size of (100, 40), "topStretch" gives (0, 40), since only its x
    // anchors differ.
    Vec2 defaultSize = rect.sizeDelta;
    if (auto it = spec.find("anchor"); it != spec.end()) {
        auto preset = Presets().find(it->get<std::string>());
        if (preset == Presets().end())
            throw TemplateError(source + ": unknown anchor preset \"" + it->get<std::string>() + "\"");
        rect.anchorMin = preset->second.min;
        rect.anchorMax = preset->second.max;
        if (rect.anchorMin.x != rect.anchorMax.x) defaultSize.x = 0;
        if (rect.anchorMin.y != rect.anchorMax.y) defaultSize.y = 0;
    }
    // Read after the preset so that explicit anchors override it. Each absent field keeps the
    // rect's present value, which lets an include change just part of the included root's rect.
    rect.anchorMin = ReadVec(spec, "anchorMin", rect.anchorMin, source);
    rect.anchorMax = ReadVec(spec, "anchorMax", rect.anchorMax, source);
    rect.pivot = ReadVec(spec, "pivot", rect.pivot, source);
    rect.anchoredPosition = ReadVec(spec, "pos", rect.anchoredPosition, source);
    rect.sizeDelta = ReadVec(spec, "size", defaultSize, source);
    rect.localScale = ReadVec(spec, "scale", rect.localScale, source);
    if (auto it = spec.find("rot"); it != spec.end()) rect.rotationZ = it->get<float>();
}

void Templates::AfterBuild(std::function<void()> step) {
    PendingSteps().push_back({CurrentWhere(), std::move(step)});
}

std::unique_ptr<Node> Templates::Build(const json& spec, const std::string& source) {
    if (!spec.is_object()) throw TemplateError(source + ": a node must be a JSON object");
    BuildScope scope;
    auto node = BuildNode(spec, source);
    // Only the outermost call sees depth 1. Nested calls leave their steps queued, so a step can
    // look up nodes anywhere in the finished tree.
    if (BuildDepth() == 1) {
        std::vector<AfterBuildStep> steps;
        // Moving the queue into a local vector keeps this loop valid even if a running step calls
        // AfterBuild.
        steps.swap(PendingSteps());
        for (auto& s : steps) {
            try {
                s.step();
            } catch (const TemplateError& e) {
                throw TemplateError(s.where + ": " + e.what());
            }
        }
    }
    return node;
}

std::unique_ptr<Node> Templates::BuildNode(const json& spec, const std::string& source) {
    try {
        // An include takes only name, rect and active from this object; components or children
        // written beside "template" are not read.
        if (auto inc = spec.find("template"); inc != spec.end()) {
            const std::string name = inc->get<std::string>();
            // The included template's own name becomes the source, so errors inside it point to
            // that file rather than the including one.
            auto node = Build(Load(name), name);
            if (auto n = spec.find("name"); n != spec.end()) node->name = n->get<std::string>();
            if (auto r = spec.find("rect"); r != spec.end()) ReadRect(*r, node->rect, source);
            if (auto a = spec.find("active"); a != spec.end()) node->SetActive(a->get<bool>());
            return node;
        }
        auto node = std::make_unique<Node>(spec.value("name", std::string("Node")));
        const std::string where = source + " node \"" + node->name + "\"";
        if (auto r = spec.find("rect"); r != spec.end()) ReadRect(*r, node->rect, where);
        if (auto comps = spec.find("components"); comps != spec.end()) {
            for (const auto& c : *comps) {
                // A missing type becomes an empty string and is looked up like any other name.
                const std::string type = c.value("type", std::string());
                auto f = Factories().find(type);
                if (f == Factories().end())
                    throw TemplateError(where + ": unknown component type \"" + type + "\"");
                CurrentWhere() = where;
                std::unique_ptr<Component> comp;
                try {
                    // The factory sees a node with its name and rect set but no children yet, so
                    // work that needs other nodes belongs in AfterBuild.
                    comp = f->second(c, *node);
                } catch (const TemplateError& e) {
                    throw TemplateError(where + ": " + e.what());
                }
                // A factory may return null, in which case nothing is attached.
                if (comp) node->AttachComponent(std::move(comp));
            }
        }
        if (auto kids = spec.find("children"); kids != spec.end()) {
            for (const auto& k : *kids) node->AddChild(Build(k, source));
        }
        node->SetActive(spec.value("active", true));
        return node;
    } catch (const json::exception& e) {
        throw TemplateError(source + ": bad value in template: " + e.what());
    }
}

// "Prefabs/other" yields a root called "other(Clone)", whatever name the JSON gives. The rename
// follows Build, so in an outermost build the queued steps still see the JSON name.
std::unique_ptr<Node> Templates::Instantiate(const std::string& resourceName) {
    auto node = Build(Load(resourceName), resourceName);
    size_t slash = resourceName.rfind('/');
    node->name = (slash == std::string::npos ? resourceName : resourceName.substr(slash + 1)) + "(Clone)";
    return node;
}

// The parent must not be null and takes ownership; the returned pointer is only a view. If
// building throws, the parent is left unchanged.
Node* Templates::Instantiate(const std::string& resourceName, Node* parent) {
    return parent->AddChild(Instantiate(resourceName));
}

}  // namespace engine
