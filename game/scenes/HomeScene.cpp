// The "Home" scene: the home screen over a garden backdrop, the settings,
// warning and rating panels, the popup stack for the collection popup, and
// the scene's starter with the home music.
#include "engine/audio/AudioClip.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "game/scenes/HomeSceneManager.h"
#include "game/scenes/FlowPanels.h"
#include "game/scenes/FlowSceneKit.h"
#include "game/scenes/FlowScenes.h"
#include "game/scenes/MenuPanels.h"
#include "game/ui/BoxController.h"
#include "game/ui/FrameManager.h"

namespace FlowScenes {

void BuildHomeScene() {
    EnsurePersistentCore();
    vel::Node* canvas = FlowSceneKit::SceneCanvas("Sprites/Backgrounds/Background_0");
    std::vector<const vel::Template*> frames{FlowPanels::HomeFrameTemplate()};
    for (const vel::Template* t : MenuPanels::FrameTemplates()) frames.push_back(t);
    FlowSceneKit::Registry(canvas, frames);
    vel::Node::Create("BoxController")->AddComponent<BoxController>();

    vel::Node* starter = vel::Node::Create("HomeSceneManager");
    vel::AudioClip::RegisterResourceLoader();
    starter->AddComponent<HomeSceneManager>()->homeMusic = vel::Resources::Load<vel::AudioClip>("Music/Home");
}

void BuildLevelMenuScene() {
    vel::Node* canvas = FlowSceneKit::SceneCanvas();
    FlowSceneKit::Registry(canvas, {FlowPanels::LevelMenuFrameTemplate()}, FlowPanels::LevelMenuFrameTemplate());
}

}  // namespace FlowScenes
