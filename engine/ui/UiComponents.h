#pragma once

#include <functional>
#include <string>

namespace engine {

// Registers a template factory for every UI widget, so templates can say
//   "components": [ { "type": "Image", "sprite": "gold" }, { "type": "Button" } ]
// Every component takes "enabled" (bool, default true). A field that is not listed for its type,
// or a value of the wrong kind or outside its choices, is refused with a TemplateError naming
// the template file and node. Colours are "#RRGGBB", "#RRGGBBAA" or a name ("red", "white").
// Paths name descendants of the component's node ("fillArea/fill") and are resolved once the
// whole template is built; a path that finds nothing is refused.
//
//   Image        "sprite": "gold" (Sprite/gold; "SpriteDynamic/x" as it stands),
//                "color", "raycast": bool (default true), "preserveAspect": bool,
//                "native": true to take the sprite's natural size,
//                "fill": {"method": "horizontal|vertical|radial", "origin": 0|1 (radial: 0),
//                         "amount": 0..1} makes it a filled image,
//                "slice": border (all sides) or [left, bottom, right, top], each >= 0 in the
//                sprite's own units, makes it a sliced image (not with "fill"; "preserveAspect"
//                is ignored), "fillCenter": bool (default true; false leaves the middle empty).
//   Text         "text", "size": int >= 1 (default 40), "bold": bool, "color",
//                "align": "center|left|right|top|bottom|topLeft|topRight|bottomLeft|bottomRight"
//                (left/right/center are the middle row), "wrap": bool (default true),
//                "shrink": bool (shrink to fit), "outline": colour, "rich": bool (default
//                true), "lineSpacing": number, "raycast": bool (default true).
//   Button       "pressDepth": number (default 8), "interactable": bool.
//   Toggle       "graphic": path of the tick node (shown while on), "on": bool,
//                "interactable": bool, "group": true to join the nearest ToggleGroup at or
//                above the node.
//   ToggleGroup  "allowSwitchOff": bool.
//   InputField   "label": path of its Text (default the node's own), "placeholder": text,
//                "limit": int >= 0 characters kept (0 = no limit).
//   Slider       "fill": path, "handle": path, "value", "min" (default 0), "max" (default 1),
//                "interactable": bool (default false).
//   ScrollView   "content", "viewport": paths (viewport defaults to the node itself),
//                "horizontal": bool (default false), "vertical": bool (default true),
//                "inertia": bool (default true), "deceleration": 0..1 (velocity kept per
//                second, default 0.135), "movement": "clamped|elastic", "elasticity": seconds,
//                "wheelStep": units per wheel notch.
//   GridLayout   "cell": [w, h], "spacing": [x, y], "columns": int >= 1,
//                "padding": number (all sides) or {"top", "left", "bottom", "right"},
//                "fit": bool (grow the height to the content, top edge kept),
//                "center": bool (centre each row, default true).
//   CanvasGroup  "alpha": 0..1, "interactable": bool, "blocksRaycasts": bool.
//   RectMask     no fields.
//   ScreenMask   "color" (default black at 60 %), "shape": "circle|rect|none" (default none),
//                "center": [x, y] in the node's local units, "radius": number,
//                "halfSize": [x, y], "raycast": bool (default true).
void RegisterUiComponents();

// Texts written in templates go through this on the way in, so the game can show them in the
// player's language (the game sets it; unset, texts stay as written).
std::function<std::string(const std::string&)>& TemplateTextTranslator();
std::string TranslateTemplateText(const std::string& text);

}  // namespace engine
