/*
 * Keeps the process-wide list of templates, searched by exact name, and builds node trees from
 * them through Instantiate.
 */
#include "engine/core/Template.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace vel {

namespace {
std::vector<std::unique_ptr<Template>>& Registry() {
    static std::vector<std::unique_ptr<Template>> registry;
    return registry;
}
}  // namespace

Template Template::Plain(std::string name, Builder builder) {
    Template t;
    // makeRoot_ stays null, so RootIs answers false for every class.
    t.name_ = std::move(name);
    t.builder_ = std::move(builder);
    return t;
}

void Templates::Register(Template t) {
    for (auto& existing : Registry()) {
        if (existing->name() == t.name()) {
            *existing = std::move(t);
            return;
        }
    }
    Registry().push_back(std::make_unique<Template>(std::move(t)));
}

const Template* Templates::Find(std::string_view path) {
    for (auto& t : Registry())
        if (t->name() == path) return t.get();
    return nullptr;
}

const std::vector<std::unique_ptr<Template>>& Templates::All() { return Registry(); }

void Templates::Clear() { Registry().clear(); }

Node* Instantiate(const Template& t, Node* parent) {
    Node* root = nullptr;
    {
        // The inner braces end the build scope before the result is checked, so new components
        // have had their lifecycle calls by the time the root is returned.
        Engine::BuildScope scope;
        root = t.Build(parent);
    }
    if (!root) Log::Error("Instantiate: template '" + t.name() + "' built nothing");
    return root;
}

}  // namespace vel
