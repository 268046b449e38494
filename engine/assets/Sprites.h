#pragma once

#include <optional>
#include <string>

#include "engine/scene/Types.h"

namespace engine {

// What the engine knows about sprite files without decoding them: their natural size, the size
// the art was drawn at (reference units), which native-size images take.
class Sprites {
public:
    // Natural size of "Sprite/gold" (or "SpriteDynamic/..."): an SVG's root width/height (or its
    // viewBox), a PNG's header. Cached; a sprite that is missing or unreadable gives nothing and
    // logs one error line per name.
    static std::optional<Vec2> NaturalSize(const std::string& resourceName);
    // Size from the bytes of an SVG or PNG file; nothing when neither can be read.
    static std::optional<Vec2> SizeFromBytes(const std::string& bytes);
    static void ClearCache();
};

}  // namespace engine
