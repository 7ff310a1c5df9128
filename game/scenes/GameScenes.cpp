#include "game/scenes/GameScenes.h"

#include "engine/automation/CommandLine.h"
#include "engine/core/Engine.h"
#include "game/ads/AdsTemplates.h"
#include "game/console/ConsoleTemplate.h"
#include "game/editor/TutorialManager.h"
#include "game/menus/HomeFrame.h"
#include "game/photo/LoadImage.h"
#include "game/scenes/DesktopPanels.h"
#include "game/scenes/FlowPanels.h"
#include "game/scenes/FlowScenes.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/LaunchManagers.h"
#include "game/scenes/MenuPanels.h"
#include "game/scenes/PhotoPanels.h"

void RegisterGameScenes(vel::Engine& engine, const vel::AppOptions&) {
    vel::SceneManager& scenes = engine.scenes();

    // Templates: the launch's managers, then the panels.
    LaunchManagers::RegisterCoreTemplates();
    AdsTemplates::Register();
    FlowPanels::Register();
    MenuPanels::Register();

    // Long-lived managers of the other subsystems (one line each).
    PhotoPanels::Register();
    ConsoleTemplate::Register();
    LaunchManagers::Add(ConsoleTemplate::kPath);
    DesktopPanels::Register();

    // The home screen opens the collection popup and lets the walk-through check its step.
    HomeFrame::collectionOpener = [] {
        if (LoadImage* popup = LoadImage::Setup()) popup->Show();
    };
    HomeFrame::showListener = [] {
        if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->CheckHomeTutorial();
    };

    // Scenes (one line each).
    FlowScenes::Register(scenes);
    RegisterGameScene(scenes);
    MenuPanels::RegisterTestScenes(scenes);
    PhotoPanels::RegisterTestScenes(scenes);
}
