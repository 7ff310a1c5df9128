#pragma once
// FlowScenes: the scenes "Logo", "Language" and "Home", authored for the
// 1080x1920 reference, and the test scene "LevelMenu" (the level menu as its
// first panel).
//
// "Logo" holds the persistent core: the root "GameManager" (GameManager with
// the launch's managers, LaunchManagers::Templates(), and the walk-through's
// template, MenuPanels::TutorialManagerTemplate()) and under it the loading screen (SceneLoaderManager); the scene's
// own LogoSceneManager starts it all on its first frame.
//
// EnsurePersistentCore(): for a scene started directly (--scene Home, ...):
// the application manager and its managers (EnsureCoreManagers), and under
// it the loading screen when there is none, set as after the first change
// (no launch bar, the spinner for every change).

namespace vel {
class SceneManager;
}
class GameManager;

namespace FlowScenes {

void Register(vel::SceneManager& scenes);
GameManager* EnsurePersistentCore();

// The scene builders (LogoScene.cpp, LanguageScene.cpp, HomeScene.cpp).
void BuildLogoScene();
void BuildLanguageScene();
void BuildHomeScene();
void BuildLevelMenuScene();

}  // namespace FlowScenes
