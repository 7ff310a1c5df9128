/*
 * Owns the scenes and swaps one set for another. Load replaces at once, while LoadAsync queues an
 * operation that ProcessPendingLoads settles; both end in Replace, which destroys the old nodes,
 * builds the new scene and tells the listeners. Old Scene objects are parked in unloaded_ until
 * FreeUnloadedScenes, because destroyed nodes still point at them. The kept scene lives outside
 * scenes_, so Replace does not touch it.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace vel {

Scene::~Scene() = default;

std::vector<Node*> Scene::roots() const {
    std::vector<Node*> out;
    out.reserve(roots_.size());
    for (auto& r : roots_) out.push_back(r.get());
    return out;
}

SceneManager::SceneManager() : kept_(std::make_unique<Scene>("KeptAcrossLoads")) {}
SceneManager::~SceneManager() = default;

void SceneManager::Register(const std::string& name, Builder builder) {
    // Registering a known name swaps its builder, which keeps names unique.
    for (auto& [n, b] : builders_) {
        if (n == name) {
            b = std::move(builder);
            return;
        }
    }
    builders_.emplace_back(name, std::move(builder));
}

bool SceneManager::IsRegistered(const std::string& name) const {
    return std::any_of(builders_.begin(), builders_.end(), [&](const auto& b) { return b.first == name; });
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadAsync(const std::string& name) {
    auto op = std::make_shared<SceneLoadOperation>();
    op->sceneName = name;
    if (!IsRegistered(name)) {
        Log::Error("Scene '" + name + "' is not registered");
        op->isDone = true;
        op->failed = true;
        return op;
    }
    pending_.push_back(op);
    return op;
}

bool SceneManager::Load(const std::string& name) {
    if (!IsRegistered(name)) {
        Log::Error("Scene '" + name + "' is not registered");
        return false;
    }
    Replace(name);
    return true;
}

void SceneManager::ProcessPendingLoads() {
    // Taken out first, so a LoadAsync made by a builder or listener lands in the emptied pending_
    // and waits for the next call.
    auto pending = std::move(pending_);
    pending_.clear();
    if (pending.empty()) return;
    // Only the last request of the frame is built; it replaces the others anyway.
    Replace(pending.back()->sceneName);
    for (auto& op : pending) {
        // Compares operations, not names: for requests A, B, A the first A reads superseded as
        // well.
        op->superseded = op != pending.back();
        op->progress = 1;
        op->isDone = true;
    }
}

void SceneManager::Unload(Scene& scene) {
    // Cleared before the nodes go, so code run by their destruction already sees isLoaded() false.
    scene.loaded_ = false;
    // Destroy roots from last to first; each Destroy detaches it from the scene.
    while (!scene.roots_.empty()) scene.roots_.back()->Destroy();
}

void SceneManager::Replace(const std::string& name) {
    // The list and active_ are emptied before any node is destroyed, so neither offers a scene
    // that is being torn down.
    auto old = std::move(scenes_);
    scenes_.clear();
    active_ = nullptr;
    for (auto& s : old) Unload(*s);
    // The old nodes are freed with every destroyed object at the end of the
    // frame, and they still name their scene until then.
    for (auto& s : old) unloaded_.push_back(std::move(s));

    auto scene = std::make_unique<Scene>(name);
    Scene* raw = scene.get();
    scenes_.push_back(std::move(scene));
    // Set before the builder runs, so root nodes made during the build join this scene through
    // SceneForNewRoots.
    active_ = raw;
    // Run from a copy, so a builder that calls Register cannot replace or move the function being
    // executed.
    Builder builder;
    for (auto& [n, b] : builders_)
        if (n == name) builder = b;
    {
        // The inner block closes the build scope before the listeners are told about the scene.
        Engine::BuildScope scope;
        if (builder) builder(*raw);
    }
    // Iterating a copy lets a listener add or remove listeners; one removed during the loop is
    // still called this time.
    const auto listeners = listeners_;
    for (auto& [id, fn] : listeners) fn(*raw);
}

std::vector<Scene*> SceneManager::loadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_) out.push_back(s.get());
    out.push_back(kept_.get());
    return out;
}

void SceneManager::KeepAcrossLoads(Node* node) {
    if (!node) return;
    if (node->parent()) {
        Log::Warning("KeepAcrossLoads only works for root nodes: " + node->name());
        return;
    }
    if (node->scene() == kept_.get()) return;
    Scene* from = node->scene();
    if (!from) return;
    for (size_t i = 0; i < from->roots_.size(); ++i) {
        if (from->roots_[i].get() == node) {
            // Ownership is taken out before the erase, which would otherwise work on a slot still
            // owning the node and free it.
            auto owned = std::move(from->roots_[i]);
            from->roots_.erase(from->roots_.begin() + static_cast<long>(i));
            node->SetSceneRecursive(kept_.get());
            kept_->roots_.push_back(std::move(owned));
            Node::StructureChanged();
            return;
        }
    }
}

int SceneManager::AddLoadedListener(LoadedListener listener) {
    listeners_.emplace_back(nextListener_, std::move(listener));
    // Returns the id just stored and then advances, so ids start at 1 and are not reused after
    // removal.
    return nextListener_++;
}

void SceneManager::RemoveLoadedListener(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

Scene& SceneManager::SceneForNewRoots() {
    // With no active scene, "Untitled" is made and listed like a built one, so the next Replace
    // unloads it.
    if (!active_) {
        scenes_.push_back(std::make_unique<Scene>("Untitled"));
        active_ = scenes_.back().get();
    }
    return *active_;
}

void SceneManager::UnloadAll() {
    auto old = std::move(scenes_);
    scenes_.clear();
    active_ = nullptr;
    for (auto& s : old) Unload(*s);
    for (auto& s : old) unloaded_.push_back(std::move(s));
    // The kept scene loses its nodes, but the object stays, so keptScene() remains valid.
    Unload(*kept_);
    pending_.clear();
}

}  // namespace vel
