/*
 * Builds UI components from JSON specs and registers the builders under their type names. Each
 * builder wraps its spec in Fields, which refuses unknown keys at once and then reads values with
 * a type check and a fallback. Links to other nodes and steps that need the finished tree are
 * queued with Templates::AfterBuild. Builders hand ownership to the caller while queued steps keep
 * raw pointers, so a component and its node must stay alive until those steps have run.
 */
#include "engine/ui/UiComponents.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "engine/anim/FrameAnim.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScreenMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

using nlohmann::json;

namespace {
std::string Quoted(const std::string& s) {
    return "\"" + s + "\"";
}

// Typed, checked access to one component's fields; every failure names the type and field.
class Fields {
public:
    // Keeps a reference to the spec, so a Fields object must not outlive it. `type` and `enabled`
    // are accepted everywhere, nested objects included. A misspelt key such as "colour" stops the
    // build instead of being silently ignored.
    Fields(const json& spec, std::string type, std::vector<std::string> known)
        : spec_(spec), type_(std::move(type)) {
        if (!spec.is_object()) Fail("the component must be a JSON object");
        known.push_back("type");
        known.push_back("enabled");
        for (const auto& item : spec.items())
            if (std::find(known.begin(), known.end(), item.key()) == known.end())
                Fail("unknown field " + Quoted(item.key()));
    }

    [[noreturn]] void Fail(const std::string& why) const { throw TemplateError(type_ + ": " + why); }
    // The key must be present, because at() throws its own JSON error for a missing one. A fill
    // amount of 2 reads: Image fill: "amount" must lie between 0.0 and 1.0, not 2.
    [[noreturn]] void Fail(const std::string& key, const std::string& why) const {
        Fail(Quoted(key) + " " + why + ", not " + spec_.at(key).dump());
    }

    bool Has(const std::string& key) const { return spec_.contains(key); }
    const json& At(const std::string& key) const { return spec_.at(key); }

    bool Bool(const std::string& key, bool fallback) const {
        if (!Has(key)) return fallback;
        if (!At(key).is_boolean()) Fail(key, "must be true or false");
        return At(key).get<bool>();
    }
    float Number(const std::string& key, float fallback) const {
        if (!Has(key)) return fallback;
        if (!At(key).is_number()) Fail(key, "must be a number");
        return At(key).get<float>();
    }
    float NumberIn(const std::string& key, float fallback, float lo, float hi) const {
        const float v = Number(key, fallback);
        // Only a value given in the spec is checked; the fallback passes as it is.
        if (Has(key) && !(v >= lo && v <= hi))
            Fail(key, "must lie between " + json(lo).dump() + " and " + json(hi).dump());
        return v;
    }
    int Int(const std::string& key, int fallback, int lo) const {
        if (!Has(key)) return fallback;
        // The type test comes first, so 3.0 is refused: the JSON library stores it as a float, not
        // an integer.
        if (!At(key).is_number_integer() || At(key).get<long long>() < lo)
            Fail(key, "must be a whole number of at least " + std::to_string(lo));
        return At(key).get<int>();
    }
    std::string String(const std::string& key, const std::string& fallback) const {
        if (!Has(key)) return fallback;
        if (!At(key).is_string()) Fail(key, "must be a text");
        return At(key).get<std::string>();
    }
    // Index of the value among `choices`, or `fallback` when the field is absent.
    int Choice(const std::string& key, const std::vector<std::string>& choices, int fallback) const {
        if (!Has(key)) return fallback;
        const std::string v = String(key, "");
        // The position in the list is the result, and callers cast it to an enumerator or a mask
        // parameter, so the order of `choices` must match those numbers.
        for (size_t i = 0; i < choices.size(); ++i)
            if (choices[i] == v) return static_cast<int>(i);
        std::string list;
        for (const auto& c : choices) list += (list.empty() ? "" : "|") + c;
        // Fail never returns, so no return statement has to follow.
        Fail(key, "must be one of " + list);
    }
    Color ColorOf(const std::string& key, Color fallback) const {
        if (!Has(key)) return fallback;
        bool ok = false;
        const Color c = Color::Parse(String(key, ""), &ok);
        // Parse reports failure through `ok`, since the colour it returns cannot be told apart
        // from a valid one.
        if (!ok) Fail(key, "must be a colour (#RRGGBB, #RRGGBBAA or a name)");
        return c;
    }
    Vec2 Pair(const std::string& key, Vec2 fallback) const {
        if (!Has(key)) return fallback;
        const json& v = At(key);
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
            Fail(key, "must be an array of two numbers");
        return {v[0].get<float>(), v[1].get<float>()};
    }
    // A path below `from`; resolved when the template is complete.
    void Path(const std::string& key, Node& from, std::function<void(Node*)> use) const {
        if (!Has(key)) return;
        const std::string path = String(key, "");
        if (path.empty()) Fail(key, "must name a child");
        // A local copy, because naming type_ inside the lambda would capture `this`, and the
        // Fields object is gone by the time the lambda runs.
        const std::string type = type_;
        Node* origin = &from;
        // The lambda owns copies of the strings and the callback; `origin` is a plain pointer to a
        // node that must still exist when it runs.
        Templates::AfterBuild([type, key, path, origin, use = std::move(use)] {
            Node* found = origin->Find(path);
            // A path that leads back to the starting node is refused like one that finds nothing.
            if (!found || found == origin)
                throw TemplateError(type + ": " + Quoted(key) + " path " + Quoted(path) + " finds no node");
            use(found);
        });
    }
    void ReadEnabled(Component& c) const { c.enabled = Bool("enabled", true); }

private:
    const json& spec_;
    std::string type_;
};

std::unique_ptr<Component> MakeImage(const json& spec, Node& node) {
    Fields f(spec, "Image",
             {"sprite", "color", "raycast", "preserveAspect", "native", "fill", "slice", "fillCenter"});
    auto image = std::make_unique<Image>();
    f.ReadEnabled(*image);
    image->sprite = f.String("sprite", "");
    image->color = f.ColorOf("color", image->color);
    image->raycastTarget = f.Bool("raycast", true);
    image->preserveAspect = f.Bool("preserveAspect", false);
    if (f.Has("fill")) {
        // A nested Fields gives the inner object its own key list and makes its errors start with
        // "Image fill".
        Fields fill(f.At("fill"), "Image fill", {"method", "origin", "amount"});
        image->type = ImageType::Filled;
        image->fillMethod =
            static_cast<FillMethod>(fill.Choice("method", {"horizontal", "vertical", "radial"}, 0));
        // Radial fills have a single origin, so "origin": 1 is valid for the two straight methods
        // and an error for radial.
        const int maxOrigin = image->fillMethod == FillMethod::Radial360 ? 0 : 1;
        image->fillOrigin = fill.Int("origin", 0, 0);
        if (image->fillOrigin > maxOrigin)
            fill.Fail("origin", "must be 0" + std::string(maxOrigin ? " or 1" : ""));
        image->fillAmount = fill.NumberIn("amount", 1.0f, 0.0f, 1.0f);
    }
    if (f.Has("slice")) {
        // Both keys set the image's type, so with both present the later one would silently win.
        if (f.Has("fill"))
            f.Fail("an image is either filled or sliced: \"fill\" and \"slice\" do not go together");
        const json& v = f.At("slice");
        // One test serves both the single number and each of the four array entries.
        const auto border = [](const json& n) { return n.is_number() && n.get<float>() >= 0.0f; };
        // A single 12 means 12 on every side; an array is copied in the order of sliceBorder:
        // left, bottom, right, top.
        if (border(v)) {
            image->SetSliced(v.get<float>());
        } else if (v.is_array() && v.size() == 4 && std::all_of(v.begin(), v.end(), border)) {
            image->type = ImageType::Sliced;
            for (int i = 0; i < 4; ++i) image->sliceBorder[i] = v[i].get<float>();
        } else {
            f.Fail("slice",
                   "must be a border of at least 0 or an array of four ([left, bottom, right, top])");
        }
    }
    if (f.Has("fillCenter") && !f.Has("slice")) f.Fail("\"fillCenter\" needs \"slice\"");
    image->fillCenter = f.Bool("fillCenter", true);
    if (f.Bool("native", false)) {
        // Checked now rather than in the queued step, so the error can still name the component
        // through Fields.
        if (image->sprite.empty()) f.Fail("\"native\" needs a \"sprite\"");
        // After the build, when the node sits in its parent.
        Image* raw = image.get();
        // The raw pointer stays good when the unique_ptr is returned, since moving ownership does
        // not move the object.
        Templates::AfterBuild([raw] { raw->SetNativeSize(); });
    }
    return image;
}

std::unique_ptr<Component> MakeText(const json& spec, Node& node) {
    Fields f(spec, "Text",
             {"text", "size", "bold", "color", "align", "wrap", "shrink", "outline", "rich", "lineSpacing",
              "raycast"});
    auto text = std::make_unique<Text>();
    f.ReadEnabled(*text);
    // Translated once, here; text set later by code does not pass through the translator in this
    // function.
    text->SetText(TranslateTemplateText(f.String("text", "")));
    text->fontSize = f.Int("size", text->fontSize, 1);
    text->bold = f.Bool("bold", false);
    text->color = f.ColorOf("color", text->color);
    // Must stay in the order of TextAnchor: "topRight" is entry 2, which is UpperRight. Static, so
    // the list is built only once.
    static const std::vector<std::string> kAlign = {
        "topLeft", "top", "topRight", "left", "center", "right", "bottomLeft", "bottom", "bottomRight"};
    text->alignment =
        static_cast<TextAnchor>(f.Choice("align", kAlign, static_cast<int>(TextAnchor::MiddleCenter)));
    text->wrap = f.Bool("wrap", true);
    text->shrinkToFit = f.Bool("shrink", false);
    text->outlineColor = f.ColorOf("outline", text->outlineColor);
    text->richText = f.Bool("rich", true);
    text->lineSpacing = f.NumberIn("lineSpacing", 1.0f, 0.1f, 10.0f);
    text->raycastTarget = f.Bool("raycast", true);
    return text;
}

// Click handlers cannot be given in a template; code adds them with AddListener.
std::unique_ptr<Component> MakeButton(const json& spec, Node& node) {
    Fields f(spec, "Button", {"pressDepth", "interactable"});
    auto button = std::make_unique<Button>();
    f.ReadEnabled(*button);
    button->pressDepth = f.Number("pressDepth", button->pressDepth);
    button->interactable = f.Bool("interactable", true);
    return button;
}

std::unique_ptr<Component> MakeInputField(const json& spec, Node& node) {
    Fields f(spec, "InputField", {"label", "placeholder", "limit"});
    auto field = std::make_unique<InputField>();
    f.ReadEnabled(*field);
    field->placeholder = TranslateTemplateText(f.String("placeholder", ""));
    field->characterLimit = f.Int("limit", 0, 0);
    InputField* raw = field.get();
    // Without this key the field looks for a Text on its own node in OnAttach.
    if (f.Has("label")) {
        f.Path("label", node, [raw](Node* n) {
            raw->label = n->GetComponent<Text>();
            if (raw->label == nullptr) throw TemplateError("InputField: \"label\" names a node without a Text");
            // Setting the text to itself draws it, or the placeholder, on the label just found.
            // The private Refresh cannot be called from here.
            raw->SetText(raw->text());
        });
    }
    return field;
}

std::unique_ptr<Component> MakeToggle(const json& spec, Node& node) {
    Fields f(spec, "Toggle", {"graphic", "on", "interactable", "group"});
    auto toggle = std::make_unique<Toggle>();
    f.ReadEnabled(*toggle);
    toggle->interactable = f.Bool("interactable", true);
    Toggle* raw = toggle.get();
    f.Path("graphic", node, [raw](Node* n) { raw->graphic = n; });
    // Both flags are read now so that a bad value fails at once and the queued step needs neither
    // Fields nor the spec.
    const bool on = f.Bool("on", false);
    const bool joinGroup = f.Bool("group", false);
    Node* self = &node;
    // After the graphic is known and the group exists; the value is set without listeners.
    Templates::AfterBuild([raw, on, joinGroup, self] {
        if (joinGroup) {
            ToggleGroup* group = nullptr;
            // Starts at the toggle's own node and climbs, so the nearest group wins when groups
            // are nested.
            for (Node* n = self; n && !group; n = n->Parent()) group = n->GetComponent<ToggleGroup>();
            if (!group) throw TemplateError("Toggle: \"group\" finds no ToggleGroup at or above the node");
            // Joined before the value is set, so the group is already in place when SetIsOn runs.
            raw->SetGroup(group);
        }
        raw->SetIsOn(on, true);
        // Called explicitly because a new toggle is already off: with "on" false the value does
        // not change, yet the graphic still has to match it.
        raw->UpdateVisuals();
    });
    return toggle;
}

// Members are not listed here; each toggle with "group" set to true finds this component by
// walking up its parents.
std::unique_ptr<Component> MakeToggleGroup(const json& spec, Node& node) {
    Fields f(spec, "ToggleGroup", {"allowSwitchOff"});
    auto group = std::make_unique<ToggleGroup>();
    f.ReadEnabled(*group);
    group->allowSwitchOff = f.Bool("allowSwitchOff", false);
    return group;
}

std::unique_ptr<Component> MakeSlider(const json& spec, Node& node) {
    Fields f(spec, "Slider", {"fill", "handle", "value", "min", "max", "interactable"});
    auto slider = std::make_unique<Slider>();
    f.ReadEnabled(*slider);
    slider->minValue = f.Number("min", 0.0f);
    slider->maxValue = f.Number("max", 1.0f);
    // Equal ends are allowed; only a reversed range is refused.
    if (slider->minValue > slider->maxValue) f.Fail("\"min\" must not exceed \"max\"");
    slider->interactable = f.Bool("interactable", false);
    // The range is set before the value, and a missing value starts at the minimum: with "min" 10
    // and no "value", the slider is given 10.
    slider->SetValueWithoutNotify(f.Number("value", slider->minValue));
    Slider* raw = slider.get();
    // The value was set before either node was known, so each link redraws the slider when it is
    // resolved.
    f.Path("fill", node, [raw](Node* n) {
        raw->fill = n;
        raw->UpdateVisuals();
    });
    f.Path("handle", node, [raw](Node* n) {
        raw->handle = n;
        raw->UpdateVisuals();
    });
    return slider;
}

std::unique_ptr<Component> MakeScrollView(const json& spec, Node& node) {
    Fields f(spec, "ScrollView",
             {"content", "viewport", "horizontal", "vertical", "inertia", "deceleration", "movement",
              "elasticity", "wheelStep"});
    auto view = std::make_unique<ScrollView>();
    f.ReadEnabled(*view);
    view->horizontal = f.Bool("horizontal", false);
    view->vertical = f.Bool("vertical", true);
    view->inertia = f.Bool("inertia", true);
    // At 0 a fling stops on the first frame after release; at 1 it keeps its speed until it
    // reaches an end.
    view->decelerationRate = f.NumberIn("deceleration", view->decelerationRate, 0.0f, 1.0f);
    view->movementType =
        static_cast<ScrollView::MovementType>(f.Choice("movement", {"clamped", "elastic"}, 0));
    // Zero is accepted, because the spring raises its smoothing time to a tiny minimum before
    // dividing by it.
    view->elasticity = f.NumberIn("elasticity", view->elasticity, 0.0f, 10.0f);
    view->wheelStep = f.Number("wheelStep", view->wheelStep);
    ScrollView* raw = view.get();
    f.Path("content", node, [raw](Node* n) { raw->content = n; });
    // When this key is absent the pointer stays null and the view measures against its own node.
    f.Path("viewport", node, [raw](Node* n) { raw->viewport = n; });
    return view;
}

std::unique_ptr<Component> MakeGridLayout(const json& spec, Node& node) {
    Fields f(spec, "GridLayout", {"cell", "spacing", "columns", "padding", "fit", "center"});
    auto grid = std::make_unique<GridLayout>();
    f.ReadEnabled(*grid);
    grid->cellSize = f.Pair("cell", grid->cellSize);
    grid->spacing = f.Pair("spacing", grid->spacing);
    // At least one column, since a row needs a cell.
    grid->columns = f.Int("columns", 1, 1);
    if (f.Has("padding")) {
        // One number sets all four sides. Otherwise an object is expected, and the sides it leaves
        // out are 0; any other kind of value fails in the nested Fields.
        if (f.At("padding").is_number()) {
            const float p = f.Number("padding", 0.0f);
            grid->paddingTop = grid->paddingLeft = grid->paddingBottom = grid->paddingRight = p;
        } else {
            Fields pad(f.At("padding"), "GridLayout padding", {"top", "left", "bottom", "right"});
            grid->paddingTop = pad.Number("top", 0.0f);
            grid->paddingLeft = pad.Number("left", 0.0f);
            grid->paddingBottom = pad.Number("bottom", 0.0f);
            grid->paddingRight = pad.Number("right", 0.0f);
        }
    }
    grid->fitContent = f.Bool("fit", false);
    grid->centerRows = f.Bool("center", true);
    GridLayout* raw = grid.get();
    // Children are placed once the whole tree exists, without waiting for the first Update.
    Templates::AfterBuild([raw] { raw->Apply(); });
    return grid;
}

std::unique_ptr<Component> MakeCanvasGroup(const json& spec, Node& node) {
    Fields f(spec, "CanvasGroup", {"alpha", "interactable", "blocksRaycasts"});
    auto group = std::make_unique<CanvasGroup>();
    f.ReadEnabled(*group);
    // Limited to 0 to 1 here, though code may write the public field without this check.
    group->alpha = f.NumberIn("alpha", 1.0f, 0.0f, 1.0f);
    group->interactable = f.Bool("interactable", true);
    group->blocksRaycasts = f.Bool("blocksRaycasts", true);
    return group;
}

std::unique_ptr<Component> MakeRectMask(const json& spec, Node& node) {
    // The empty list leaves only the two common keys, so any setting given to a mask is an error.
    Fields f(spec, "RectMask", {});
    auto mask = std::make_unique<RectMask>();
    f.ReadEnabled(*mask);
    return mask;
}

std::unique_ptr<Component> MakeScreenMask(const json& spec, Node& node) {
    Fields f(spec, "ScreenMask", {"color", "shape", "center", "radius", "halfSize", "raycast"});
    auto mask = std::make_unique<ScreenMask>();
    f.ReadEnabled(*mask);
    mask->color = f.ColorOf("color", mask->color);
    mask->raycastTarget = f.Bool("raycast", true);
    // The choice order matches ScreenMask::Shape, so "rect" is stored as 1. Without "shape" the
    // mask gets 2 and has no hole, even if a radius is given.
    mask->SetFloat("_MaskType",
                   static_cast<float>(f.Choice("shape", {"circle", "rect", "none"}, ScreenMask::None)));
    const Vec2 center = f.Pair("center", {});
    mask->SetVector("_Center", center.x, center.y);
    // Parameters are looked up by exact name, so the spelling has to stay as ScreenMask declares
    // it.
    mask->SetFloat("_Silder", f.NumberIn("radius", 0.0f, 0.0f, 1e6f));
    const Vec2 half = f.Pair("halfSize", {});
    if (half.x < 0.0f || half.y < 0.0f) f.Fail("halfSize", "must not be negative");
    // Half sizes reach out from the centre both ways: [100, 50] opens a hole 200 wide and 100
    // high.
    mask->SetFloat("_SliderX", half.x);
    mask->SetFloat("_SliderY", half.y);
    return mask;
}
}  // namespace

std::function<std::string(const std::string&)>& TemplateTextTranslator() {
    // Created on first use and never deleted, so it can be reached during static start-up and
    // shutdown alike. Returning a reference lets the caller install a translator by assignment.
    static auto* translator = new std::function<std::string(const std::string&)>();
    return *translator;
}

std::string TranslateTemplateText(const std::string& text) {
    const auto& translate = TemplateTextTranslator();
    // An empty std::function throws when called, so without a translator the text comes back
    // unchanged. Empty text is never passed on.
    return translate && !text.empty() ? translate(text) : text;
}

void RegisterUiComponents() {
    // The names are the keys under which templates find their builders, so renaming one breaks the
    // templates that use it.
    Templates::RegisterComponent("Image", MakeImage);
    Templates::RegisterComponent("Text", MakeText);
    Templates::RegisterComponent("Button", MakeButton);
    Templates::RegisterComponent("Toggle", MakeToggle);
    Templates::RegisterComponent("InputField", MakeInputField);
    Templates::RegisterComponent("ToggleGroup", MakeToggleGroup);
    Templates::RegisterComponent("Slider", MakeSlider);
    Templates::RegisterComponent("ScrollView", MakeScrollView);
    Templates::RegisterComponent("GridLayout", MakeGridLayout);
    Templates::RegisterComponent("CanvasGroup", MakeCanvasGroup);
    Templates::RegisterComponent("RectMask", MakeRectMask);
    Templates::RegisterComponent("ScreenMask", MakeScreenMask);
    // Animation components are registered from here too, so one call covers both sets.
    RegisterAnimComponents();
}

}  // namespace engine
