#pragma once
// Scenes: named sets of root nodes, built by registered builder functions.
//
// - `Register(name, builder)`: the builder creates the scene's nodes (under a
//   build scope, so every OnCreate runs after the whole scene is built).
// - `LoadAsync(name)`: at the end of the current frame every loaded scene is
//   unloaded (its nodes destroyed) except the nodes kept across loads, the
//   named scene is built and becomes the active scene, "scene loaded"
//   listeners are told, and the returned operation reads done — on the next
//   frame at the earliest. An unknown name logs an error and returns an
//   operation that is done and failed.
//   Several LoadAsync calls in one frame build only the last named scene,
//   once; the earlier operations read done and `superseded`.
// - `Load(name)`: the same, at once (start-up and tests). Safe to call from
//   a component of the scene it replaces: the old scene's nodes are destroyed
//   (Refs read empty, hooks run) but their memory, like every destroyed
//   object's, is freed at the end of the frame, so the caller may go on
//   touching its own members after Load returns.
// - `KeepAcrossLoads(node)`: moves a root node into the scene that is never
//   unloaded ("KeptAcrossLoads").

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"

namespace vel {

class Node;

class Scene {
  public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    const std::string& name() const { return name_; }
    bool isLoaded() const { return loaded_; }
    size_t rootCount() const { return roots_.size(); }
    Node* root(size_t i) const { return i < roots_.size() ? roots_[i].get() : nullptr; }
    std::vector<Node*> roots() const;

  private:
    friend class Node;
    friend class SceneManager;
    friend class Engine;
    std::string name_;
    bool loaded_ = true;
    std::vector<std::unique_ptr<Node>> roots_;
};

struct SceneLoadOperation {
    std::string sceneName;
    bool isDone = false;
    bool failed = false;
    bool superseded = false;  // a later load in the same frame was built instead
    float progress = 0;
};

class SceneManager {
  public:
    using Builder = std::function<void(Scene&)>;
    using LoadedListener = std::function<void(Scene&)>;

    void Register(const std::string& name, Builder builder);
    bool IsRegistered(const std::string& name) const;
    std::shared_ptr<SceneLoadOperation> LoadAsync(const std::string& name);
    bool Load(const std::string& name);

    Scene* activeScene() const { return active_; }
    // Loaded scenes, the kept-across-loads scene last.
    std::vector<Scene*> loadedScenes() const;
    Scene& keptScene() { return *kept_; }
    void KeepAcrossLoads(Node* node);

    int AddLoadedListener(LoadedListener listener);
    void RemoveLoadedListener(int id);

    // Scene that new root nodes join: the active scene, made on demand.
    Scene& SceneForNewRoots();
    // Runs pending asynchronous loads; called at the end of every frame.
    void ProcessPendingLoads();
    // Destroys every scene, kept nodes included (engine shutdown).
    void UnloadAll();
    // Frees the scenes unloaded since the last call (the engine's end of frame,
    // after the destroyed nodes that still point at them are freed).
    // Returns whether any scene was freed.
    bool FreeUnloadedScenes() {
        const bool any = !unloaded_.empty();
        unloaded_.clear();
        return any;
    }

    SceneManager();
    ~SceneManager();

  private:
    void Replace(const std::string& name);
    void Unload(Scene& scene);

    std::vector<std::pair<std::string, Builder>> builders_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::vector<std::unique_ptr<Scene>> unloaded_;  // until the end of the frame
    std::unique_ptr<Scene> kept_;
    Scene* active_ = nullptr;
    std::vector<std::shared_ptr<SceneLoadOperation>> pending_;
    std::vector<std::pair<int, LoadedListener>> listeners_;
    int nextListener_ = 1;
};

}  // namespace vel
