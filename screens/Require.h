#pragma once

#include <stdexcept>
#include <string>

#include "engine/scene/Node.h"

// Screens find the parts their code drives by path in their template; a part the template lacks
// is a programming error, reported with the path so the template can be fixed.
inline engine::Node* RequireNode(const engine::Node* root, const std::string& path) {
    if (!root) throw std::invalid_argument("no object to look for \"" + path + "\" in");
    engine::Node* node = path.empty() ? const_cast<engine::Node*>(root) : root->Find(path);
    if (!node) throw std::runtime_error(root->name + " has no \"" + path + "\"");
    return node;
}

template <class T>
T* RequireComponent(const engine::Node* root, const std::string& path) {
    engine::Node* node = RequireNode(root, path);
    T* component = node->GetComponent<T>();
    if (!component) throw std::runtime_error(root->name + "/" + path + " lacks the widget the code needs");
    return component;
}
