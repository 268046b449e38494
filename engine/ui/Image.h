#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {

enum class ImageType { Simple, Filled, Sliced };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// A sprite (or a plain coloured rectangle when `sprite` is empty) stretched over the node's rect.
// `sprite` is a sprite name: "gold" is "Sprite/gold"; a name with a folder ("SpriteDynamic/x")
// is taken as it stands.
// Sliced images keep the sprite's borders at their natural size (times the node's scale), so a
// rounded card or pill keeps its corners at any size: corners are drawn as they are, edges
// stretch along their side only and the centre stretches both ways.
class Image : public Graphic {
public:
    const char* TypeName() const override { return "Image"; }

    std::string sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Horizontal: 0 = from the left, 1 = from the right. Vertical: 0 = from the bottom, 1 = top.
    // Radial360: 0 = from the top, clockwise.
    int fillOrigin = 0;
    float fillAmount = 1.0f;
    bool preserveAspect = false;  // simple and filled images only
    // Sliced: border widths in the sprite's own units: left, bottom, right, top.
    float sliceBorder[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    bool fillCenter = true;  // false leaves a sliced image's middle empty (a frame)

    void SetSprite(const std::string& name);
    // Makes the image sliced with the same border on every side.
    void SetSliced(float border);
    // Resizes the node to the sprite's natural size (kept unchanged when the sprite is missing).
    void SetNativeSize();
    // Resource name of the sprite ("Sprite/gold").
    std::string ResourceName() const;
};

}  // namespace engine
