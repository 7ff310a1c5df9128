/*
 * Ties each flow scene's name to its builder; the builders run when the scene manager calls back,
 * not during registration.
 */
#include "game/scenes/FlowScenes.h"

#include "engine/core/Scene.h"
#include "game/launch/SceneLoaderManager.h"

namespace FlowScenes {

void Register(vel::SceneManager& scenes) {
    // The builders take no scene, so the lambda drops it.
    scenes.Register(SceneLoaderManager::SCENE_LOGO, [](vel::Scene&) { BuildLogoScene(); });
    scenes.Register(SceneLoaderManager::SCENE_LANGUAGE, [](vel::Scene&) { BuildLanguageScene(); });
    scenes.Register(SceneLoaderManager::SCENE_HOME, [](vel::Scene&) { BuildHomeScene(); });
    scenes.Register("LevelMenu", [](vel::Scene&) { BuildLevelMenuScene(); });
}

}  // namespace FlowScenes
