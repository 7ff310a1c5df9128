#include "game/menus/PanelFlow.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "game/launch/SceneLoaderManager.h"

namespace PanelFlow {

namespace {
// The engine's own load, for scenes started without the loading screen
// (a test scene, `--scene X`); kept per engine.
struct DirectLoad {
    const vel::Engine* engine = nullptr;
    std::shared_ptr<vel::SceneLoadOperation> op;
};
DirectLoad& Direct() {
    static DirectLoad load;
    return load;
}
SceneLoaderManager* Loader() { return SceneLoaderManager::IfPresent(); }
}  // namespace

void LoadScene(const std::string& name) {
    if (SceneLoaderManager* loader = Loader()) {
        loader->LoadSceneAsyn(name);
        return;
    }
    Direct() = {&vel::Engine::Get(), vel::Engine::Get().scenes().LoadAsync(name)};
}

bool IsLoading() {
    if (SceneLoaderManager* loader = Loader(); loader && loader->IsLoading()) return true;
    const DirectLoad& direct = Direct();
    return direct.op && vel::Engine::Exists() && direct.engine == &vel::Engine::Get() && !direct.op->isDone;
}

}  // namespace PanelFlow
