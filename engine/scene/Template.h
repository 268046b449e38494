#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/Node.h"

namespace engine {

// A template that cannot be read or built. The message names the file (and line, when known).
class TemplateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// UI templates: one JSON file per template, one JSON object per node:
//
//   { "name": "closeBtn", "active": true,
//     "rect": { "anchor": "topRight", "anchorMin": [x,y], "anchorMax": [x,y], "pivot": [x,y],
//               "pos": [x,y], "size": [w,h], "scale": [x,y], "rot": degrees },
//     "components": [ { "type": "Image", ... }, { "type": "Button", ... } ],
//     "children": [ ...nodes..., { "template": "Prefabs/other", "name": "optionalRename" } ] }
//
// "anchor" presets: center, stretch, top, bottom, left, right, topLeft, topRight, bottomLeft,
// bottomRight, topStretch, bottomStretch, leftStretch, rightStretch, middleStretch, centerStretch
// (stretched axes default to size 0). Component fields are read by the factory registered for
// the component's "type".
class Templates {
public:
    using Factory = std::function<std::unique_ptr<Component>(const nlohmann::json& spec, Node& node)>;

    static void RegisterComponent(const std::string& type, Factory factory);
    static bool HasComponent(const std::string& type);

    // Builds the template "Prefabs/..." ; the new root is named after the template + "(Clone)".
    static std::unique_ptr<Node> Instantiate(const std::string& resourceName);
    // Same, added as the last child of parent.
    static Node* Instantiate(const std::string& resourceName, Node* parent);
    // Builds a node tree from JSON; `source` names it in error messages.
    static std::unique_ptr<Node> Build(const nlohmann::json& spec, const std::string& source);
    // The parsed JSON of a template (cached), throwing TemplateError when missing or malformed.
    static const nlohmann::json& Load(const std::string& resourceName);
    static void ClearCache();

    // Reads a node's "rect" object into a RectTransform.
    static void ReadRect(const nlohmann::json& spec, RectTransform& rect, const std::string& source);

    // For component factories whose fields name other nodes of the template: runs `step` once
    // the whole tree being built is complete (end of the outermost Build). A TemplateError it
    // throws is reported with the file and node of the component that asked for it.
    static void AfterBuild(std::function<void()> step);

private:
    static std::unique_ptr<Node> BuildNode(const nlohmann::json& spec, const std::string& source);
};

}  // namespace engine
