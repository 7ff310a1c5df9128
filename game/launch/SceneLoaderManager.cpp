/*
 * Chains the launch sequence and the scene changes out of tween completions and per-frame
 * routines. StartLoading runs two bar phases through RunBar, then WaitGameMenuFinish polls the
 * game state and runs the third, and GoToFirstScene leaves through LoadSceneAsyn, the path later
 * changes take too. The deferred callbacks hold a vel::Ref and test it before use, so a chain
 * whose object has gone just ends. The bar and the fade cover keep separate tween handles, so a
 * bar phase and a fade do not overwrite each other.
 */
#include "game/launch/SceneLoaderManager.h"

#include <charconv>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/core/DataManager.h"
#include "game/core/Extentions.h"
#include "game/launch/GameManager.h"
#include "game/core/Logs.h"
#include "game/core/SlicedFilledImage.h"
#include "engine/ui/SkeletonGraphic.h"
#include "game/ui/SpineUIBase.h"

namespace {

// A float as its shortest text ("1", "1.5").
std::string FloatText(float v) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    // to_chars writes no terminating zero, so the text is cut at result.ptr. The shortest form of
    // a float fits easily in the 32 characters.
    return std::string(buffer, result.ptr);
}

}  // namespace

void SceneLoaderManager::StartLoading() {
    if (SpineUIBase* logo = logoSpine.Get()) {
        vel::Ref<SpineUIBase> self(logo);
        // Copied because the completion runs after this call has returned. It refers to the logo
        // and not to this manager, so the idle loop needs only the logo to be alive.
        const std::string idle = idleAnim;
        logo->SetAnim(0, appearAnim, false, [self, idle] {
            if (self) self->SetAnim(0, idle, true);
        });
    }
    vel::Ref<SceneLoaderManager> self(this);
    RunBar(timeLoadBase, true, [self] {
        if (!self) return;
        self->SetStatus("Load Firebase");
        self->RunBar(self->timeLoadBase, false, [self] {
            if (!self) return;
            // The floor applies to the last phase only: with timeLoadBase 0.4 the first two phases
            // take 0.4 s each and the third 1 s; with 2.5 all three take 2.5 s.
            const float timeLoadEnd = std::max(self->timeLoadBase, 1.0f);
            Logs::Log("SceneManagerLoad-StartLoading-timeLoadEnd" + FloatText(timeLoadEnd));
            self->StartRoutine(self->WaitGameMenuFinish(timeLoadEnd));
        });
    });
}

void SceneLoaderManager::RunBar(float seconds, bool linear, std::function<void()> done) {
    // The former phase is stopped before its handle is overwritten, so two phases never fill the
    // bar at once.
    Extentions::CheckKillTween(tween, false);
    // The setter holds the bar itself. Without a bar the tween still counts its seconds and runs
    // done, so the launch goes on.
    vel::Ref<SlicedFilledImage> bar = runningBar;
    tween = vel::Engine::Get()
                .tweens()
                .To(0.0f, 1.0f, seconds, std::function<void(float)>([bar](float v) {
                        if (bar) bar->SetFillAmount(v);
                    }))
                .OnComplete(std::move(done));
    if (linear) tween.SetEase(vel::Ease::Linear);
    tween.SetTarget(*this);
}

void SceneLoaderManager::SetStatus(const std::string& text) {
    if (vel::ui::Text* label = txt_Content.Get()) label->SetText(text);
}

bool SceneLoaderManager::LaunchReady() const {
    // A missing GameManager counts as not ready, so the routine keeps polling instead of failing.
    GameManager* game = GameManager::IfPresent();
    return game && game->State() == States::Started;
}

vel::Routine SceneLoaderManager::WaitGameMenuFinish(float timeLoadEnd) {
    Logs::Log("SceneManagerLoad - WaitGameMenuFinish - Start");
    if (!GameManager::HasInstance()) GameManager::Instance();  // logs when there is none to wait for
    while (!LaunchReady()) co_await vel::NextFrame{};
    SetStatus("Load Data Game");
    vel::Ref<SceneLoaderManager> self(this);
    RunBar(timeLoadEnd, true, [self] {
        if (self) self->GoToFirstScene();
    });
}

void SceneLoaderManager::GoToFirstScene() {
    Logs::Log("SceneManagerLoad - WaitGameMenuFinish - Finish");
    DataManager* data = DataManager::Instance();
    // Without a DataManager this is false and the game goes to Home, as it does for a count of 0
    // or 2.
    const bool firstLaunch = data && data->PlayerData().TimeOpenApp == 1;
    vel::Ref<SceneLoaderManager> self(this);
    // Handed over as onFadeOut, so bar and spinner are swapped once LoadScene has hidden the
    // background, out of the player's sight.
    auto after = [self] {
        if (!self) return;
        self->SetBackgroundState(false);
        if (vel::Node* circle = self->loadingCircle.Get()) circle->SetActive(true);
        if (vel::Node* bar = self->loadingBar.Get()) bar->SetActive(false);
    };
    LoadSceneAsyn(firstLaunch ? SCENE_LANGUAGE : SCENE_HOME, nullptr, after);
}

void SceneLoaderManager::LoadSceneAsyn(const std::string& sceneName, std::function<void()> onFadeIn,
                                       std::function<void()> onFadeOut) {
    Logs::Log("[LoadSceneAsyn] start load scene");
    // Set before the fade starts, so IsLoading covers the fade as well as the load.
    isLoading = true;
    vel::Ref<SceneLoaderManager> self(this);
    // The name and both callbacks are owned by the closure, because the caller's arguments may be
    // gone when the fade ends.
    auto covered = [self, sceneName, onFadeIn = std::move(onFadeIn), onFadeOut = std::move(onFadeOut)] {
        if (!self) return;
        if (onFadeIn) onFadeIn();
        self->SetBackgroundState(true);
        self->StartRoutine(self->LoadScene(sceneName, onFadeOut));
    };
    vel::ui::Image* cover = fade.Get();
    // With no cover to darken, the change starts within this call and skips the fade time.
    if (!cover) {
        covered();
        return;
    }
    // TurnOffFade left the node inactive after the previous change, so it has to be woken before
    // the color tween can be seen.
    cover->node().SetActive(true);
    fadeTween = vel::ui::TweenColor(*cover, {0, 0, 0, 1}, kFadeSeconds).SetUnscaled().OnComplete(std::move(covered));
}

// Both parameters are taken by value: the routine is suspended across frames, and a reference into
// the closure that started it could dangle.
vel::Routine SceneLoaderManager::LoadScene(std::string sceneName, std::function<void()> onFadeOut) {
    auto operation = vel::Engine::Get().scenes().LoadAsync(sceneName);
    while (!operation->isDone) co_await vel::NextFrame{};
    if (timeDelay > 0) co_await vel::WaitUnscaledSeconds{timeDelay};
    TurnOffFade();
    SetBackgroundState(false);
    // Runs while isLoading is still true, so a callback that reads IsLoading here sees the change
    // as unfinished.
    if (onFadeOut) onFadeOut();
    isLoading = false;
    Logs::Log("[LoadSceneAsyn] finish load scene");
}

void SceneLoaderManager::TurnOffFade() {
    if (vel::ui::Image* cover = fade.Get()) {
        // Back to fully transparent, so the next fade starts from clear and not from black.
        cover->SetColor({0, 0, 0, 0});
        cover->node().SetActive(false);
    }
}

void SceneLoaderManager::SetBackgroundState(bool show) {
    if (vel::Node* bg = background.Get()) bg->SetActive(show);
}

// Switches the image component, not its node. LoadSceneAsyn activates only the node, so a cover
// disabled here stays disabled through later changes.
void SceneLoaderManager::SetFadeState(bool enabled) {
    if (vel::ui::Image* cover = fade.Get()) cover->SetEnabled(enabled);
}
