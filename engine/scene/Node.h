#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Types.h"

namespace engine {

// Layout of a node inside its parent's rectangle, in the terms UI templates use:
// anchors and pivot are fractions of the parent's / own rectangle, positions in reference units,
// y upwards.
struct RectTransform {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100.0f, 100.0f};
    Vec2 localScale{1.0f, 1.0f};
    float rotationZ = 0.0f;  // degrees, counter-clockwise
};

// A named object of the scene tree. Owns its children (in sibling order) and its components.
class Node {
public:
    explicit Node(std::string name = "Node");
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    std::string name;
    RectTransform rect;

    // --- hierarchy -------------------------------------------------------------------------
    Node* Parent() const { return parent_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Node* Child(int index) const {
        return index < 0 || index >= ChildCount() ? nullptr : children_[static_cast<size_t>(index)].get();
    }
    const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }

    Node* AddChild(std::unique_ptr<Node> child, int index = -1);
    Node* CreateChild(const std::string& childName);
    // Moves this node under another parent, keeping it alive (the last child by default).
    void SetParent(Node* newParent, int index = -1);
    std::unique_ptr<Node> Detach();

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsLastSibling() const;

    // "a/b/c" walks child names from here; a segment "name[i]" takes the i-th child of that name.
    Node* Find(const std::string& path) const;
    // First node of that name anywhere below, depth first in sibling order.
    Node* FindDeep(const std::string& childName) const;
    // Names from the root's child down to this node, joined by "/".
    std::string Path() const;
    Node* Root();

    // --- activity ---------------------------------------------------------------------------
    bool ActiveSelf() const { return active_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool value);

    // --- destruction --------------------------------------------------------------------------
    // Marks this node for destruction; it is removed at the end of the frame (FlushDestroyed).
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }
    static void FlushDestroyed();
    // Called for every node just before it is freed (tweens and routines forget it).
    static std::vector<std::function<void(Node*)>>& DestroyHooks();

    // --- components ---------------------------------------------------------------------------
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto comp = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = comp.get();
        AttachComponent(std::move(comp));
        return raw;
    }
    Component* AttachComponent(std::unique_ptr<Component> comp);
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren() const {
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // --- geometry -------------------------------------------------------------------------
    // This node's rectangle in its own local space (before its scale and rotation).
    Rect LocalRect() const;
    // Transform from this node's local space to the root's space.
    Affine WorldTransform() const;
    // Rectangle covered on the root (axis-aligned bounds after scale and rotation).
    Rect WorldRect() const;
    // Pivot point in root space ("position"), and setting it by moving anchoredPosition.
    Vec2 GetPosition() const;
    void SetPosition(Vec2 world);
    Vec2 Size() const;
    void SetSize(Vec2 size);  // sets sizeDelta so the rect gets this size

    // Bumped whenever something that changes drawing moves; renderers may cache by it.
    static unsigned long long& ChangeCounter();

private:
    // Rectangle of the parent in the parent's local space (the reference screen for the root).
    Rect ParentRect() const;
    Affine LocalToParent() const;
    static void DestroyTree(Node* n);

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool destroyed_ = false;
};

}  // namespace engine
