#pragma once
// SceneLoaderManager: the loading screen and every scene change of the game.
// It sits under GameManager's persistent node in "Logo" and lives for the
// whole run (its routines run across the loads).
//
// Launch (StartLoading, once, from LogoSceneManager):
//   the logo plays appearAnim once, then idleAnim looping; bar phase 1 tweens
//   runningBar.fillAmount 0→1 over timeLoadBase s (linear); "Load Firebase"
//   and phase 2 the same with the default easing; then WaitGameMenuFinish
//   with timeLoadEnd = max(timeLoadBase, 1): waits (checked every frame) for
//   GameManager's state Started, "Load Data Game", phase 3 over timeLoadEnd
//   s (linear), and goes to "Language" when the player record's TimeOpenApp
//   is exactly 1, else to "Home". After that first change the loading screen
//   shows loadingCircle (the spinner) instead of loadingBar.
// LoadSceneAsyn(name, onFadeIn, onFadeOut): IsLoading; the fade cover tweens
//   to opaque black in 0.5 s; onFadeIn; background shown; the scene loads
//   (replacing all loaded scenes); timeDelay s later the cover and background
//   go at once, onFadeOut runs and IsLoading clears. A second call while one
//   runs is not refused: callers that care read IsLoading first.
// A scene change runs on unscaled time (the fade and the delay): a panel that
//   stops the game's time (no connection, rating) cannot leave the screen
//   black; the launch's bar phases run on game time.
// Drawing: `background` draws over `fade`, so a later change shows the
//   spinner over the black cover.

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Tween.h"
#include "game/core/Singleton.h"

namespace vel::ui {
class Image;
class Text;
}  // namespace vel::ui
class SlicedFilledImage;
class SpineUIBase;

class SceneLoaderManager : public Singleton<SceneLoaderManager> {
  public:
    static constexpr const char* SCENE_LOGO = "Logo";
    static constexpr const char* SCENE_HOME = "Home";
    static constexpr const char* SCENE_GAME = "Game";
    static constexpr const char* SCENE_LANGUAGE = "Language";
    static constexpr float kFadeSeconds = 0.5f;

    vel::Ref<vel::ui::Image> fade;        // full-screen cover tweened to black
    vel::Ref<vel::Node> background;       // the loading screen (logo, bar, spinner)
    float timeDelay = 0.5f;               // after a load, before uncovering
    vel::Ref<vel::ui::Text> txt_Content;  // status line under the bar
    vel::Ref<SlicedFilledImage> runningBar;
    float timeLoadBase = 1;  // seconds of each of the first two phases
    vel::Ref<SpineUIBase> logoSpine;
    std::string appearAnim = "appear";
    std::string idleAnim = "idle";
    vel::Ref<vel::Node> loadingCircle;  // spinner of every change after the first
    vel::Ref<vel::Node> loadingBar;     // the launch's bar group
    vel::Tween tween;                   // the bar's running tween

    bool IsLoading() const { return isLoading; }

    void StartLoading();
    void LoadSceneAsyn(const std::string& sceneName, std::function<void()> onFadeIn = nullptr,
                       std::function<void()> onFadeOut = nullptr);
    void TurnOffFade();
    void SetBackgroundState(bool show);
    void SetFadeState(bool enabled);

  private:
    vel::Routine WaitGameMenuFinish(float timeLoadEnd);
    vel::Routine LoadScene(std::string sceneName, std::function<void()> onFadeOut);
    // Phase tween of the bar: 0→1 over `seconds` into runningBar, then `done`.
    void RunBar(float seconds, bool linear, std::function<void()> done);
    void SetStatus(const std::string& text);
    bool LaunchReady() const;
    void GoToFirstScene();

    bool isLoading = false;
    vel::Tween fadeTween;
};
