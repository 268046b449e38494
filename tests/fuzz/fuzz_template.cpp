// A UI template's text built into a node tree: any input builds or is refused with
// TemplateError (or a JSON syntax error), never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/Template.h"
#include "engine/ui/UiComponents.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool registered = [] {
        engine::RegisterUiComponents();
        return true;
    }();
    (void)registered;
    nlohmann::json spec;
    try {
        spec = nlohmann::json::parse(reinterpret_cast<const char*>(data), reinterpret_cast<const char*>(data) + size);
    } catch (const nlohmann::json::exception&) {
        return 0;
    }
    try {
        std::unique_ptr<engine::Node> root = engine::Templates::Build(spec, "Prefabs/fuzz");
    } catch (const engine::TemplateError&) {
    }
    engine::Node::FlushDestroyed();
    return 0;
}
