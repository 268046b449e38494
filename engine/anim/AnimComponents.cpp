/*
 * Builds components from the JSON objects of templates. RegisterAnimComponents ties each type name
 * to a factory; a factory first rejects unknown fields through CheckFields, then copies in each
 * optional field after checking its type and range. Absent fields keep the component's own
 * defaults, and a bad value throws TemplateError, so a component with a refused field is never
 * returned.
 */
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/anim/FrameAnim.h"
#include "engine/scene/Template.h"
#include "engine/ui/ShowFps.h"
#include "engine/ui/UnderLine.h"

namespace engine {

namespace {
using json = nlohmann::json;

// Unknown names are refused instead of ignored, so a misspelling such as "frameRate" for
// "framerate" raises an error. This must run before the factories read "enabled", because value()
// would throw json's own error on a non-object or a wrongly typed field.
void CheckFields(const json& spec, const char* type, std::initializer_list<const char*> known) {
    if (!spec.is_object()) throw TemplateError(std::string(type) + ": the component must be a JSON object");
    for (const auto& item : spec.items()) {
        bool ok = item.key() == "type" || item.key() == "enabled";
        for (const char* k : known) ok = ok || item.key() == k;
        if (!ok) throw TemplateError(std::string(type) + ": unknown field \"" + item.key() + "\"");
    }
    if (spec.contains("enabled") && !spec["enabled"].is_boolean())
        throw TemplateError(std::string(type) + ": \"enabled\" must be true or false");
}

template <class T>
std::unique_ptr<Component> MakeFlipBook(const json& spec, Node&) {
    auto anim = std::make_unique<T>();
    // The virtual name keeps error texts right for both classes this template serves.
    const char* type = anim->TypeName();
    CheckFields(spec, type, {"frames", "framerate", "canAccelerate"});
    anim->enabled = spec.value("enabled", true);
    if (auto f = spec.find("frames"); f != spec.end()) {
        if (!f->is_array()) throw TemplateError(std::string(type) + ": \"frames\" must be a list of sprite names");
        for (const auto& name : *f) {
            if (!name.is_string() || name.get<std::string>().empty())
                throw TemplateError(std::string(type) + ": every frame must be a sprite name");
            anim->frames.push_back(name.get<std::string>());
        }
    }
    if (auto r = spec.find("framerate"); r != spec.end()) {
        // The negated comparison refuses NaN as well as zero and negatives. A rate of 240 passes
        // and 241 is refused; zero has to stay out because the flip-book's interval is 1 /
        // framerate.
        if (!r->is_number() || !(r->get<float>() > 0.0f) || r->get<float>() > 240.0f)
            throw TemplateError(std::string(type) + ": \"framerate\" must be a number above 0 and at most 240");
        anim->framerate = r->get<float>();
    }
    if (auto a = spec.find("canAccelerate"); a != spec.end()) {
        if (!a->is_boolean()) throw TemplateError(std::string(type) + ": \"canAccelerate\" must be true or false");
        anim->canAccelerate = a->get<bool>();
    }
    return anim;
}

std::unique_ptr<Component> MakeUnderLine(const json& spec, Node&) {
    CheckFields(spec, "UnderLine", {"lineType"});
    auto line = std::make_unique<UnderLine>();
    line->enabled = spec.value("enabled", true);
    if (auto t = spec.find("lineType"); t != spec.end()) {
        if (!t->is_number_integer() || (t->get<int>() != 0 && t->get<int>() != 1))
            throw TemplateError("UnderLine: \"lineType\" must be 0 (underscores) or 1 (an image)");
        line->type = t->get<int>();
    }
    // The raw pointer stays valid when the unique_ptr is handed on, because moving it does not
    // move the object; the component must still exist when the callback runs.
    UnderLine* raw = line.get();
    Templates::AfterBuild([raw] { raw->Refit(); });
    return line;
}

std::unique_ptr<Component> MakeShowFps(const json& spec, Node&) {
    CheckFields(spec, "ShowFps", {"showTime"});
    auto fps = std::make_unique<ShowFps>();
    fps->enabled = spec.value("enabled", true);
    if (auto s = spec.find("showTime"); s != spec.end()) {
        // Accepts values above 0, up to and including 3600.
        if (!s->is_number() || !(s->get<float>() > 0.0f) || s->get<float>() > 3600.0f)
            throw TemplateError("ShowFps: \"showTime\" must be a number of seconds above 0");
        fps->showTime = s->get<float>();
    }
    return fps;
}
}  // namespace

void RegisterAnimComponents() {
    Templates::RegisterComponent("FrameAnim", MakeFlipBook<FrameAnim>);
    Templates::RegisterComponent("FrameAnimStanding", MakeFlipBook<FrameAnimStanding>);
    Templates::RegisterComponent("UnderLine", MakeUnderLine);
    Templates::RegisterComponent("ShowFps", MakeShowFps);
}

}  // namespace engine
