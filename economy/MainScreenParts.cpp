#include "economy/MainScreenParts.h"

#include <array>

#include "engine/scene/Node.h"

namespace {
std::array<engine::Node*, static_cast<size_t>(MainScreenPart::count)>& Parts() {
    static std::array<engine::Node*, static_cast<size_t>(MainScreenPart::count)> parts{};
    return parts;
}
}  // namespace

void MainScreenParts::Set(MainScreenPart part, engine::Node* node) {
    if (part != MainScreenPart::count) Parts()[static_cast<size_t>(part)] = node;
}

engine::Node* MainScreenParts::Get(MainScreenPart part) {
    return part != MainScreenPart::count ? Parts()[static_cast<size_t>(part)] : nullptr;
}

void MainScreenParts::Show(MainScreenPart part, bool shown) {
    if (engine::Node* node = Get(part)) node->SetActive(shown);
}

void MainScreenParts::Clear() {
    Parts().fill(nullptr);
}
