/*
 * Keeps the scene tree and works out its layout. Parents own children through unique_ptr, so
 * moving a node means detaching that pointer and adding it elsewhere, while parent_ is only a back
 * link. Rectangles and transforms are computed on demand by walking up to the root. Destroy only
 * marks a node in a process-wide list, and FlushDestroyed later frees the marked subtrees.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {
std::vector<Node*>& PendingDestroy() {
    static auto* pending = new std::vector<Node*>();
    return *pending;
}

// Splits "name[3]" into "name" and 3; a plain name gives index -1.
void SplitSegment(const std::string& seg, std::string& name, int& index) {
    index = -1;
    name = seg;
    if (seg.size() >= 3 && seg.back() == ']') {
        size_t open = seg.rfind('[');
        // Needs at least one character between the brackets. For "item[3]" open is 4 and digits is
        // "3"; "item[]" stays a plain name, brackets included.
        if (open != std::string::npos && open + 1 < seg.size() - 1) {
            const std::string digits = seg.substr(open + 1, seg.size() - open - 2);
            // Ten digits or more is no child index (and would not fit an int).
            if (digits.size() < 10 &&
                std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
                name = seg.substr(0, open);
                index = std::stoi(digits);
            }
        }
    }
}
}  // namespace

Node::Node(std::string nodeName) : name(std::move(nodeName)) {}

Node::~Node() {
    // Freed with its parent before the end of the frame: it must not be freed again there.
    if (destroyed_) {
        auto& pending = PendingDestroy();
        pending.erase(std::remove(pending.begin(), pending.end(), this), pending.end());
    }
    // Hooks and OnDestroy run while components and children still exist, because members are freed
    // after this body. A parent is therefore reported before its descendants. A hook must not add
    // hooks, as that could invalidate this loop.
    for (auto& hook : DestroyHooks()) hook(this);
    for (auto& c : components_) c->OnDestroy();
    ++ChangeCounter();
}

std::vector<std::function<void(Node*)>>& Node::DestroyHooks() {
    static auto* hooks = new std::vector<std::function<void(Node*)>>();
    return *hooks;
}

unsigned long long& Node::ChangeCounter() {
    static unsigned long long counter = 0;
    return counter;
}

Node* Node::AddChild(std::unique_ptr<Node> child, int index) {
    if (!child) throw std::invalid_argument("Node::AddChild: null child");
    child->parent_ = this;
    Node* raw = child.get();
    if (index < 0 || index >= ChildCount())
        children_.push_back(std::move(child));
    else
        children_.insert(children_.begin() + index, std::move(child));
    ++ChangeCounter();
    return raw;
}

Node* Node::CreateChild(const std::string& childName) { return AddChild(std::make_unique<Node>(childName)); }

std::unique_ptr<Node> Node::Detach() {
    if (!parent_) return nullptr;
    auto& siblings = parent_->children_;
    for (auto it = siblings.begin(); it != siblings.end(); ++it) {
        if (it->get() == this) {
            std::unique_ptr<Node> self = std::move(*it);
            siblings.erase(it);
            parent_ = nullptr;
            ++ChangeCounter();
            return self;
        }
    }
    return nullptr;
}

// A null parent is ignored rather than detaching the node. Under the same parent this only
// reorders.
void Node::SetParent(Node* newParent, int index) {
    if (!newParent || newParent == parent_) {
        if (newParent == parent_ && newParent) SetSiblingIndex(index < 0 ? parent_->ChildCount() - 1 : index);
        return;
    }
    // Checked before Detach, so a refused move leaves the tree as it was.
    for (Node* p = newParent; p; p = p->parent_)
        if (p == this) throw std::invalid_argument("Node::SetParent: would make a cycle");
    std::unique_ptr<Node> self = Detach();
    if (!self) throw std::logic_error("Node::SetParent: node has no owner to move from");
    newParent->AddChild(std::move(self), index);
}

int Node::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& s = parent_->children_;
    for (size_t i = 0; i < s.size(); ++i)
        if (s[i].get() == this) return static_cast<int>(i);
    return -1;
}

void Node::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    int from = GetSiblingIndex();
    // index is the position after the move. With A, B, C, D, moving A to 2 first leaves B, C, D
    // and then gives B, C, A, D.
    int to = std::clamp(index, 0, static_cast<int>(s.size()) - 1);
    if (from == to || from < 0) return;
    std::unique_ptr<Node> self = std::move(s[from]);
    s.erase(s.begin() + from);
    s.insert(s.begin() + to, std::move(self));
    ++ChangeCounter();
}

void Node::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->ChildCount() - 1);
}
void Node::SetAsFirstSibling() { SetSiblingIndex(0); }
bool Node::IsLastSibling() const { return !parent_ || parent_->children_.back().get() == this; }

Node* Node::Find(const std::string& path) const {
    const Node* cur = this;
    size_t start = 0;
    while (cur && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string seg = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        // Empty segments are skipped, so "" returns this node and "a//b/" equals "a/b".
        if (!seg.empty()) {
            std::string segName;
            int index;
            SplitSegment(seg, segName, index);
            const Node* next = nullptr;
            int seen = 0;
            // The index counts only children of the same name: among slot, icon, slot, "slot[1]"
            // is the third child. A plain name takes the first match. No match makes cur null,
            // which ends the walk.
            for (const auto& ch : cur->children_) {
                if (ch->name != segName) continue;
                if (index < 0 || seen == index) {
                    next = ch.get();
                    break;
                }
                ++seen;
            }
            cur = next;
        }
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Node*>(cur);
}

Node* Node::FindDeep(const std::string& childName) const {
    for (const auto& ch : children_) {
        if (ch->name == childName) return ch.get();
        if (Node* found = ch->FindDeep(childName)) return found;
    }
    return nullptr;
}

std::string Node::Path() const {
    if (!parent_) return "";
    std::string up = parent_->Path();
    return up.empty() ? name : up + "/" + name;
}

Node* Node::Root() {
    Node* n = this;
    while (n->parent_) n = n->parent_;
    return n;
}

bool Node::ActiveInHierarchy() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->active_) return false;
    return true;
}

void Node::SetActive(bool value) {
    if (active_ == value) return;
    active_ = value;
    ++ChangeCounter();
}

// The node stays in the tree and its pointer stays valid until it is freed. The flag keeps a
// second call from listing it twice.
void Node::Destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    PendingDestroy().push_back(this);
}

void Node::FlushDestroyed() {
    auto& pending = PendingDestroy();
    // OnDestroy and hooks may mark more nodes while a batch is freed. Those land in the emptied
    // list and are handled by another pass.
    while (!pending.empty()) {
        std::vector<Node*> batch;
        batch.swap(pending);
        // Free only the topmost marked nodes: their subtrees go with them.
        std::vector<Node*> tops;
        for (Node* n : batch) {
            bool ancestorMarked = false;
            for (Node* p = n->parent_; p; p = p->parent_)
                if (p->destroyed_) ancestorMarked = true;
            if (!ancestorMarked && std::find(tops.begin(), tops.end(), n) == tops.end()) tops.push_back(n);
        }
        // Freeing starts only after the ancestor walks are over, since freeing one top also
        // deletes marked descendants that batch still points to.
        for (Node* n : tops) {
            std::unique_ptr<Node> owned = n->Detach();
            owned.reset();  // a node without a parent is owned by whoever holds it
        }
    }
}

Component* Node::AttachComponent(std::unique_ptr<Component> comp) {
    comp->node = this;
    Component* raw = comp.get();
    components_.push_back(std::move(comp));
    // Runs with node set and the component already listed, so OnAttach can find it through
    // GetComponent. raw stays valid even if OnAttach adds more components.
    raw->OnAttach();
    ++ChangeCounter();
    return raw;
}

Rect Node::ParentRect() const {
    if (parent_) return parent_->LocalRect();
    return {0.0f, 0.0f, kReferenceWidth, kReferenceHeight};
}

// The origin is the pivot. With the default anchors, pivot and sizeDelta the result is (-50, -50,
// 100, 100); with anchors 0 to 1 across a width of 1080, a sizeDelta.x of -80 gives 1000.
Rect Node::LocalRect() const {
    Rect pr = ParentRect();
    Vec2 size{pr.w * (rect.anchorMax.x - rect.anchorMin.x) + rect.sizeDelta.x,
              pr.h * (rect.anchorMax.y - rect.anchorMin.y) + rect.sizeDelta.y};
    return {-size.x * rect.pivot.x, -size.y * rect.pivot.y, size.x, size.y};
}

Affine Node::LocalToParent() const {
    Rect pr = ParentRect();
    Vec2 refMin{pr.x + pr.w * rect.anchorMin.x, pr.y + pr.h * rect.anchorMin.y};
    Vec2 refMax{pr.x + pr.w * rect.anchorMax.x, pr.y + pr.h * rect.anchorMax.y};
    // The pivot sits at its own fraction of the anchor box, then shifts by anchoredPosition. In a
    // 1080 by 1920 parent with a centred pivot, both anchors at (1, 1) give (540, 960), and an
    // offset of (-20, -20) moves it to (520, 940).
    Vec2 pivotPos{refMin.x + (refMax.x - refMin.x) * rect.pivot.x + rect.anchoredPosition.x,
                  refMin.y + (refMax.y - refMin.y) * rect.pivot.y + rect.anchoredPosition.y};
    Affine m = Affine::Translate(pivotPos);
    // The product applies right to left: scale, then rotation, then translation, so both act
    // around the pivot.
    if (rect.rotationZ != 0.0f) m = m * Affine::Rotate(rect.rotationZ);
    if (rect.localScale.x != 1.0f || rect.localScale.y != 1.0f) m = m * Affine::Scale(rect.localScale);
    return m;
}

Affine Node::WorldTransform() const {
    Affine m = LocalToParent();
    for (const Node* p = parent_; p; p = p->parent_) m = p->LocalToParent() * m;
    return m;
}

Rect Node::WorldRect() const {
    Rect r = LocalRect();
    Affine m = WorldTransform();
    // Rotation can make any corner the extreme one, so all four are tested. A 100 by 100 square
    // turned 45 degrees covers about 141 by 141.
    Vec2 corners[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x, r.y + r.h}),
                       m.Apply({r.x + r.w, r.y + r.h})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

Vec2 Node::GetPosition() const { return WorldTransform().Apply({0.0f, 0.0f}); }

void Node::SetPosition(Vec2 world) {
    Affine parentWorld = parent_ ? parent_->WorldTransform() : Affine{};
    // anchoredPosition is added in parent space, so the target is brought there and only the
    // difference applied. The node's own scale and rotation leave its origin in place and do not
    // matter.
    Vec2 wanted = parentWorld.Inverse().Apply(world);
    Vec2 current = LocalToParent().Apply({0.0f, 0.0f});
    rect.anchoredPosition = rect.anchoredPosition + (wanted - current);
    ++ChangeCounter();
}

Vec2 Node::Size() const {
    Rect r = LocalRect();
    return {r.w, r.h};
}

void Node::SetSize(Vec2 size) {
    Rect pr = ParentRect();
    // Solves LocalRect for sizeDelta: a width of 1000 under a 1080 parent with anchors 0 to 1
    // stores -80.
    rect.sizeDelta = {size.x - pr.w * (rect.anchorMax.x - rect.anchorMin.x),
                      size.y - pr.h * (rect.anchorMax.y - rect.anchorMin.y)};
    ++ChangeCounter();
}

}  // namespace engine
