#pragma once
// Node: a scene object — name, tag, layer, active flag, parent, ordered
// children, ordered components and a transform.
//
// Ownership: a node owns its children and its components. Roots belong to a
// scene. `Destroy()` (or `vel::Destroy(node)`) detaches the node at once, makes
// every Ref to it and to its components read empty, runs OnDisable/OnDestroy,
// and frees the memory at the end of the frame: raw pointers held during the
// current call stay valid, none may be kept across frames.
//
// Activity: `activeSelf` is the node's own flag; `activeInHierarchy` also needs
// every ancestor active and the node's scene loaded. Every change runs the
// enable/disable hooks of the components it affects, depth first.
//
// Layers: an index 0..31 into the names registered with `Layers`.

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace vel {

class Scene;

class Node : public Object {
  public:
    ~Node() override;

    // Creates a node under `parent`, or as a root of the active scene when null.
    static Node* Create(std::string name, Node* parent = nullptr);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag);
    // Moves on every tag change of any node: lets look-ups by tag keep their answer until then.
    static unsigned long long TagGeneration();
    // Moves whenever the drawn tree can change shape: a node made, moved,
    // reordered, (de)activated or destroyed, a component added, enabled,
    // disabled or destroyed. Walks over the whole tree keep their answer until then.
    static unsigned long long StructureGeneration();
    static void StructureChanged();
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer);
    // Sets the layer of this node and every descendant.
    void SetLayerRecursively(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    // Hierarchy -----------------------------------------------------------
    Node* parent() const { return parent_; }
    Scene* scene() const { return scene_; }
    size_t childCount() const { return children_.size(); }
    Node* child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    std::vector<Node*> children() const;
    // Position among the parent's children (or the scene's roots).
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // Moves under `parent` (null: a root of this node's scene). With
    // keepWorld, the world position, rotation and scale are kept.
    void SetParent(Node* parent, bool keepWorld = true);
    bool IsChildOf(const Node* ancestor) const;
    // First descendant (depth first) with this name; "a/b" walks a path of direct children.
    Node* Find(std::string_view name) const;
    Node* FindInDescendants(std::string_view name) const;

    // Components ----------------------------------------------------------
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        raw->frameHooks_ = Component::FrameHooksOf<T>();
        Attach(std::move(owned));
        return raw;
    }
    // The answer for each type is remembered until a component is added or
    // destroyed: frames ask the same nodes for the same types over and over,
    // and a failed dynamic_cast is the dear case.
    template <class T>
    T* GetComponent() const {
        const std::type_info* key = &typeid(T);
        for (const auto& [type, found] : componentCache_)
            if (type == key) return static_cast<T*>(found);
        T* result = nullptr;
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->destroyed_) {
                result = t;
                break;
            }
        componentCache_.emplace_back(key, static_cast<void*>(result));
        return result;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        if (!GetComponent<T>()) return out;
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->destroyed_) out.push_back(t);
        return out;
    }
    // Depth first, this node first. Inactive nodes are skipped unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Node* n = this; n; n = n->parent_)
            if (auto* t = n->GetComponent<T>()) return t;
        return nullptr;
    }
    size_t componentCount() const { return components_.size(); }
    Component* component(size_t i) const { return i < components_.size() ? components_[i].get() : nullptr; }
    void DestroyComponent(Component* component);

    void Destroy();
    bool destroyed() const { return destroyed_; }

  private:
    friend class Engine;
    friend class Scene;
    friend class SceneManager;
    friend class Component;
    explicit Node(std::string name);

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->destroyed_) out.push_back(t);
        for (auto& ch : children_) ch->template CollectInChildren<T>(out, includeInactive);
    }
    void Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Node> DetachFromOwner();
    void AdoptChild(std::unique_ptr<Node> child, int index);
    void RefreshActive(bool parentActive);
    void SetSceneRecursive(Scene* scene);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyed_ = false;
    unsigned buildSerial_ = 0;  // the build that made this node (0: none)
    Node* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    // GetComponent's answers: the type asked for, the component as that type (null: none).
    mutable std::vector<std::pair<const std::type_info*, void*>> componentCache_;
    Transform transform_;
};

// Destroys a node or a component (see Node::Destroy). Null is ignored.
void Destroy(Node* node);
void Destroy(Component* component);

}  // namespace vel
