/*
 * Builds and rearranges the tree of nodes, in which a parent owns its children and a scene owns
 * its roots. Create and SetParent put a node in place through AdoptChild or the scene's root list;
 * RefreshActive then works out whether it is active and passes the result down the subtree. Links
 * and lists are updated before any enable or disable hook runs, so hooks see the tree in its new
 * shape. Two counters shared by all nodes record tag and structure changes, so that kept look-ups
 * can tell when they are stale.
 */
#include "engine/core/Node.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace vel {

Node::Node(std::string name) : name_(std::move(name)), transform_(*this) {}

// The explicit clears set the order: children first, then this node's components. Left to the
// members' own destruction, which runs in reverse order of declaration, the components would go
// before the children.
Node::~Node() {
    // Children and components go with the node; their hooks already ran on Destroy.
    children_.clear();
    componentCache_.clear();
    components_.clear();
}

Node* Node::Create(std::string name, Node* parent) {
    Engine& engine = Engine::Get();
    std::unique_ptr<Node> owned(new Node(std::move(name)));
    Node* node = owned.get();
    engine.NodeCreated(*node);
    if (parent) {
        // The layer is copied once, at creation; a later SetLayer on the parent does not reach
        // this node.
        node->layer_ = parent->layer_;
        parent->AdoptChild(std::move(owned), -1);
    } else {
        Scene& scene = engine.scenes().SceneForNewRoots();
        node->scene_ = &scene;
        scene.roots_.push_back(std::move(owned));
        StructureChanged();
        node->RefreshActive(scene.isLoaded());
    }
    return node;
}

namespace {
unsigned long long g_tagGeneration = 0;
unsigned long long g_structureGeneration = 0;
}  // namespace

unsigned long long Node::StructureGeneration() { return g_structureGeneration; }
void Node::StructureChanged() { ++g_structureGeneration; }

void Node::SetTag(std::string tag) {
    if (tag == tag_) return;
    tag_ = std::move(tag);
    ++g_tagGeneration;
}

unsigned long long Node::TagGeneration() { return g_tagGeneration; }

void Node::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("Node::SetLayer: layer index out of range for " + name_);
        return;
    }
    layer_ = layer;
}

void Node::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (auto& c : children_) c->SetLayerRecursively(layer);
}

void Node::SetActive(bool active) {
    if (destroyed_ || activeSelf_ == active) return;
    activeSelf_ = active;
    // A root takes its scene's loaded state in place of a parent's. Under an inactive parent only
    // the flag is stored: RefreshActive finds no change and runs no hooks, and the flag counts
    // once the parent becomes active.
    const bool parentActive = parent_ ? parent_->activeInHierarchy_ : (scene_ && scene_->isLoaded());
    RefreshActive(parentActive);
}

void Node::RefreshActive(bool parentActive) {
    const bool now = parentActive && activeSelf_ && !destroyed_;
    // Ancestors affect the children only through this node's state, so if it stays the same the
    // whole subtree can be left alone.
    if (now == activeInHierarchy_) return;
    // Set before the hooks run, so that a hook calling back into this node works from the new
    // state.
    activeInHierarchy_ = now;
    StructureChanged();
    Engine& engine = Engine::Get();
    if (now) {
        engine.ActivateComponents(*this);
    } else {
        engine.DeactivateComponents(*this);
    }
    // Snapshot: hooks may reparent or destroy children.
    std::vector<Ref<Node>> kids;
    kids.reserve(children_.size());
    for (auto& c : children_) kids.emplace_back(c.get());
    // A child destroyed by a hook reads empty here, and one moved elsewhere fails the parent test.
    // The member is passed rather than `now`, because a hook may have switched this node again in
    // the meantime.
    for (auto& k : kids)
        if (Node* n = k.Get(); n && n->parent_ == this) n->RefreshActive(activeInHierarchy_);
}

std::vector<Node*> Node::children() const {
    std::vector<Node*> out;
    out.reserve(children_.size());
    for (auto& c : children_) out.push_back(c.get());
    return out;
}

namespace {
template <class Vec>
int IndexIn(const Vec& v, const Node* n) {
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i].get() == n) return static_cast<int>(i);
    return -1;
}
template <class Vec>
void MoveWithin(Vec& v, int from, int to) {
    if (from < 0) return;
    Node::StructureChanged();
    // `to` is the final position, counted after the item is taken out: moving 0 to 2 in [A, B, C,
    // D] leaves [B, C, D] and then gives [B, C, A, D]. The largest value, size - 1, is therefore
    // the end of the shortened list.
    to = std::clamp(to, 0, static_cast<int>(v.size()) - 1);
    auto item = std::move(v[static_cast<size_t>(from)]);
    v.erase(v.begin() + from);
    v.insert(v.begin() + to, std::move(item));
}
}  // namespace

int Node::siblingIndex() const {
    if (parent_) return IndexIn(parent_->children_, this);
    if (scene_) return IndexIn(scene_->roots_, this);
    return 0;
}

void Node::SetSiblingIndex(int index) {
    if (parent_) {
        MoveWithin(parent_->children_, siblingIndex(), index);
    } else if (scene_) {
        MoveWithin(scene_->roots_, siblingIndex(), index);
    }
}

// Relies on MoveWithin clamping an index past the end to the last place.
void Node::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

bool Node::IsChildOf(const Node* ancestor) const {
    for (const Node* n = parent_; n; n = n->parent_)
        if (n == ancestor) return true;
    return false;
}

// Takes the node out of its owner's list and hands over ownership; the result is null if it was
// not listed. parent_ and scene_ still hold the old values, so the caller must set them, and
// dropping the result frees the node.
std::unique_ptr<Node> Node::DetachFromOwner() {
    std::unique_ptr<Node> owned;
    auto take = [&](auto& vec) {
        int i = IndexIn(vec, this);
        if (i < 0) return;
        owned = std::move(vec[static_cast<size_t>(i)]);
        vec.erase(vec.begin() + i);
        StructureChanged();
    };
    if (parent_) {
        take(parent_->children_);
    } else if (scene_) {
        take(scene_->roots_);
    }
    return owned;
}

void Node::AdoptChild(std::unique_ptr<Node> child, int index) {
    Node* c = child.get();
    c->parent_ = this;
    StructureChanged();
    // The whole subtree follows, since each descendant keeps its own scene pointer.
    c->SetSceneRecursive(scene_);
    if (index < 0 || index >= static_cast<int>(children_.size())) {
        children_.push_back(std::move(child));
    } else {
        children_.insert(children_.begin() + index, std::move(child));
    }
    c->transform_.MarkDirty();
    c->RefreshActive(activeInHierarchy_);
}

void Node::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_) c->SetSceneRecursive(scene);
}

void Node::SetParent(Node* parent, bool keepWorld) {
    if (destroyed_ || parent == parent_) return;
    if (parent == this || (parent && parent->IsChildOf(this))) {
        Log::Error("Node::SetParent: cannot move " + name_ + " under itself or its own descendant");
        return;
    }
    // Read while the node still hangs under its old parent, because the world values depend on it.
    const Vec3 worldPos = transform_.position();
    const float worldRot = transform_.rotation();
    const Vec3 worldScale = transform_.lossyScale();
    Scene* scene = scene_;
    std::unique_ptr<Node> owned = DetachFromOwner();
    if (!owned) return;
    parent_ = nullptr;
    if (parent) {
        parent->AdoptChild(std::move(owned), -1);
    } else {
        Scene& target = scene ? *scene : Engine::Get().scenes().SceneForNewRoots();
        SetSceneRecursive(&target);
        target.roots_.push_back(std::move(owned));
        StructureChanged();
        transform_.MarkDirty();
        RefreshActive(target.isLoaded());
    }
    if (keepWorld) {
        transform_.SetPosition(worldPos);
        transform_.SetRotation(worldRot);
        Vec3 ps = parent ? parent->transform().lossyScale() : Vec3::One();
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        // Local scale is the world scale divided by the new parent's: 6 under a parent of 2
        // becomes 3. On an axis where the parent's scale is 0 the world value is used undivided.
        transform_.SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
    }
}

Node* Node::Find(std::string_view name) const {
    if (auto slash = name.find('/'); slash != std::string_view::npos) {
        const std::string_view head = name.substr(0, slash);
        // Follows only the first child that matches: for "a/b" with two children named "a", the
        // second is not tried even if the first has no "b".
        for (auto& c : children_)
            if (c->name_ == head) return c->Find(name.substr(slash + 1));
        return nullptr;
    }
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

// A match deep under an earlier child wins over a later direct child.
Node* Node::FindInDescendants(std::string_view name) const {
    for (auto& c : children_) {
        if (c->name_ == name) return c.get();
        if (Node* n = c->FindInDescendants(name)) return n;
    }
    return nullptr;
}

void Node::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->node_ = this;
    // The first driver attached keeps the role; further ones do not replace it.
    if (auto* driver = dynamic_cast<PositionDriver*>(c); driver && !transform_.driver_) transform_.driver_ = driver;
    components_.push_back(std::move(component));
    // Answers of "none" are remembered too, and would otherwise hide the new component from
    // GetComponent.
    componentCache_.clear();
    StructureChanged();
    Engine::Get().ComponentAttached(*c);
}

void Node::DestroyComponent(Component* component) {
    if (component && &component->node() == this) Engine::Get().DestroyComponent(*component);
}

void Node::Destroy() { Engine::Get().DestroyNode(*this); }

void Destroy(Node* node) {
    if (node) node->Destroy();
}
void Destroy(Component* component) {
    if (component) component->node().DestroyComponent(component);
}

}  // namespace vel
