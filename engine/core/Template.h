#pragma once
// Templates: named recipes that build a node tree, and Instantiate.
//
// A template knows the class of its root component, so a registry can ask
// "is there a template whose root is a T (a subclass counts)?" without
// building anything:
//
//   Templates::Register(Template::Make<WinFrame>("UI/WinFrame", [](Node* parent) {
//       Node* root = Node::Create("WinFrame", parent);
//       root->AddComponent<WinFrame>()->timeShow = 0.3f;
//       return root;
//   }));
//   WinFrame* f = Instantiate<WinFrame>(*Templates::Find("UI/WinFrame"), canvas);
//
// `Instantiate` builds under a build scope: OnCreate and OnEnable of every new
// component run after the builder returns (all fields set), depth first.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace vel {

class Node;

class Template {
  public:
    using Builder = std::function<Node*(Node* parent)>;

    // Root: the class of the root component (default-constructible: a
    // spare one is made, unattached, to answer RootIs).
    template <class Root>
    requires std::is_base_of_v<Component, Root> && std::is_default_constructible_v<Root>
    static Template Make(std::string name, Builder builder) {
        Template t;
        t.name_ = std::move(name);
        t.builder_ = std::move(builder);
        t.makeRoot_ = [] { return std::unique_ptr<Component>(new Root()); };
        return t;
    }
    // A template without a root component class.
    static Template Plain(std::string name, Builder builder);

    const std::string& name() const { return name_; }
    // True when the root component is a T or derives from T: a dynamic_cast
    // on a spare root made the first time a class is asked about; the answer
    // is kept per class.
    template <class T>
    bool RootIs() const {
        if (!makeRoot_) return false;
        const std::type_index asked(typeid(T));
        for (const auto& [type, answer] : answers_)
            if (type == asked) return answer;
        const std::unique_ptr<Component> spare = makeRoot_();
        const bool answer = dynamic_cast<const T*>(spare.get()) != nullptr;
        answers_.emplace_back(asked, answer);
        return answer;
    }
    // Runs the builder only; use Instantiate for the lifecycle.
    Node* Build(Node* parent) const { return builder_ ? builder_(parent) : nullptr; }

  private:
    std::string name_;
    Builder builder_;
    std::unique_ptr<Component> (*makeRoot_)() = nullptr;
    mutable std::vector<std::pair<std::type_index, bool>> answers_;
};

// The registry of templates by path. Registering a path again replaces it.
class Templates {
  public:
    static void Register(Template t);
    static const Template* Find(std::string_view path);
    // The template at `path`, registering Template::Make<Root>(path, builder)
    // first when the path is free (what is there already stays):
    //   const Template* t = Templates::Ensure<QuitFrame>("Frames/QuitFrame", BuildQuitFrame);
    template <class Root>
    static const Template* Ensure(std::string_view path, Template::Builder builder) {
        if (const Template* t = Find(path)) return t;
        Register(Template::Make<Root>(std::string(path), std::move(builder)));
        return Find(path);
    }
    // Every registered template whose root is a T, in registration order.
    template <class T>
    static std::vector<const Template*> WithRoot() {
        std::vector<const Template*> out;
        for (const auto& t : All())
            if (t->template RootIs<T>()) out.push_back(t.get());
        return out;
    }
    static const std::vector<std::unique_ptr<Template>>& All();
    static void Clear();
};

// Builds a template under `parent` (null: a root of the active scene), then
// runs the lifecycle of what it built. Returns the root, or null (logged)
// when the builder made nothing.
Node* Instantiate(const Template& t, Node* parent = nullptr);

template <class T>
T* Instantiate(const Template& t, Node* parent = nullptr);

}  // namespace vel

#include "engine/core/Node.h"

template <class T>
T* vel::Instantiate(const Template& t, Node* parent) {
    Node* root = Instantiate(t, parent);
    return root ? root->GetComponent<T>() : nullptr;
}
