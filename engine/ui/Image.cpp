/*
 * Changes an image's sprite, slicing and node size, counting a scene change when the sprite or
 * slicing is set.
 */
#include "engine/ui/Image.h"

#include "engine/assets/Sprites.h"
#include "engine/scene/Node.h"

namespace engine {

void Image::SetSprite(const std::string& name) {
    if (sprite == name) return;
    sprite = name;
    ++Node::ChangeCounter();
}

void Image::SetSliced(float border) {
    type = ImageType::Sliced;
    for (float& b : sliceBorder) b = border;
    ++Node::ChangeCounter();
}

std::string Image::ResourceName() const {
    if (sprite.empty()) return {};
    // A slash marks a name that already has its folder, so no prefix is added.
    if (sprite.find('/') != std::string::npos) return sprite;
    return "Sprite/" + sprite;
}

void Image::SetNativeSize() {
    if (!node || sprite.empty()) return;
    if (auto size = Sprites::NaturalSize(ResourceName())) node->SetSize(*size);
}

}  // namespace engine
