// The "Language" scene (first launch only): the continent chooser, then the
// two-page introduction, over a sky backdrop.
#include "engine/core/Node.h"
#include "game/scenes/LanguageSceneManager.h"
#include "game/scenes/FlowPanels.h"
#include "game/scenes/FlowSceneKit.h"
#include "game/scenes/FlowScenes.h"
#include "game/scenes/MenuPanels.h"

namespace FlowScenes {

void BuildLanguageScene() {
    EnsurePersistentCore();
    vel::Node* canvas = FlowSceneKit::SceneCanvas("Sprites/Backgrounds/Background_2");
    FlowSceneKit::Registry(canvas, {FlowPanels::ContinentsFrameTemplate(), MenuPanels::TutorialFrameTemplate()});
    vel::Node::Create("LanguageSceneManager")->AddComponent<LanguageSceneManager>();
}

}  // namespace FlowScenes
