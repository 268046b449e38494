/*
 * Keeps one table of node pointers indexed by part and two speed callbacks, so callers can reach
 * the main screen without knowing it. Before they are set, and again after Clear, Show and the
 * speed calls do nothing.
 */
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
    // count is the table's size, so used as an index it would write one past the end.
    if (part != MainScreenPart::count) Parts()[static_cast<size_t>(part)] = node;
}

engine::Node* MainScreenParts::Get(MainScreenPart part) {
    return part != MainScreenPart::count ? Parts()[static_cast<size_t>(part)] : nullptr;
}

void MainScreenParts::Show(MainScreenPart part, bool shown) {
    if (engine::Node* node = Get(part)) node->SetActive(shown);
}

namespace {
std::function<void(float)>& AddHandler() {
    static std::function<void(float)> add;
    return add;
}
std::function<void(float)>& RemoveHandler() {
    static std::function<void(float)> remove;
    return remove;
}
}  // namespace

void MainScreenParts::Clear() {
    // The table does not own the nodes; unless it is emptied when they go, Get would hand out
    // dangling pointers.
    Parts().fill(nullptr);
    AddHandler() = nullptr;
    RemoveHandler() = nullptr;
}

void MainScreenParts::SetAnimSpeedHandlers(std::function<void(float)> add, std::function<void(float)> remove) {
    AddHandler() = std::move(add);
    RemoveHandler() = std::move(remove);
}

void MainScreenParts::AnimSpeedAdd(float speed) {
    if (AddHandler()) AddHandler()(speed);
}

void MainScreenParts::AnimSpeedRemove(float speed) {
    if (RemoveHandler()) RemoveHandler()(speed);
}
