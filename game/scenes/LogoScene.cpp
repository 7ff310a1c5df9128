// The "Logo" scene: the loading screen's backdrop, the scene's starter with
// the loading music, a panel registry for the connectivity panel, and the
// persistent core (GameManager, SceneLoaderManager).
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "game/launch/GameManager.h"
#include "game/scenes/LogoSceneManager.h"
#include "game/launch/SceneLoaderManager.h"
#include "game/core/Constant.h"
#include "game/scenes/CoreManagers.h"
#include "game/scenes/FlowPanels.h"
#include "game/scenes/FlowSceneKit.h"
#include "game/scenes/FlowScenes.h"
#include "game/scenes/LaunchManagers.h"
#include "game/scenes/MenuPanels.h"

namespace FlowScenes {

namespace {

GameManager* BuildCore() {
    vel::Node* root = vel::Node::Create("GameManager");
    auto* game = root->AddComponent<GameManager>();
    game->multiTouchEnabled = false;
    game->runInBackground = true;
    game->managers = LaunchManagers::Templates();
    game->tutorialManager = MenuPanels::TutorialManagerTemplate();
    Constant::RegisterSortingLayers();
    FlowPanels::BuildSceneLoader(root);
    return game;
}

}  // namespace

void BuildLogoScene() {
    // The registry only ever shows the connectivity panel (on its own canvas, over the loading screen).
    FlowSceneKit::Registry(FlowSceneKit::SceneCanvas(), {});

    vel::Node* starter = vel::Node::Create("LogoSceneManager");
    auto* manager = starter->AddComponent<LogoSceneManager>();
    vel::AudioClip::RegisterResourceLoader();
    auto* player = vel::Node::Create("loadingAudioSource", starter)->AddComponent<vel::AudioPlayer>();
    player->SetLoop(true);
    manager->loadingAudioSource = player;
    manager->loadingMusic = vel::Resources::Load<vel::AudioClip>("Music/Loading");

    if (!vel::Engine::Get().FindFirst<GameManager>()) BuildCore();
}

GameManager* EnsurePersistentCore() {
    GameManager* game = EnsureCoreManagers();
    if (!game || game->node().GetComponentInChildren<SceneLoaderManager>(true)) return game;
    SceneLoaderManager* loader = nullptr;
    {
        vel::Engine::BuildScope scope;
        Constant::RegisterSortingLayers();
        loader = FlowPanels::BuildSceneLoader(&game->node());
    }
    // As after the first change: no launch bar, the spinner for every change.
    loader->SetBackgroundState(false);
    if (vel::Node* bar = loader->loadingBar.Get()) bar->SetActive(false);
    if (vel::Node* circle = loader->loadingCircle.Get()) circle->SetActive(true);
    return game;
}

}  // namespace FlowScenes
