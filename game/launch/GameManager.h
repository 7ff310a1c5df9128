#pragma once
// GameManager: the application manager. It lives in the first scene ("Logo"),
// survives every scene change, applies the global engine settings and runs
// the launch.
//
// - Creation (OnAwake): keeps its node across scene loads (it must be a root
//   node), applies targetFrameRate, runInBackground and multiTouchEnabled to
//   the engine, and records the screen size (not updated later).
// - StartLaunchGame(): starts the launch routine IElaunch once per run (a
//   second call is refused with a warning):
//     1. "Game launch.", state Loaded, one frame;
//     2. each template of `managers`, in order, built under this node, one
//        frame after each (they register themselves as singletons when built);
//     3. when the player has not finished the tutorial: "Yêu cầu quyền truy
//        cập photo.", the tutorial template built under this node, then the
//        gallery's image write and read permissions checked and, when not
//        granted, requested — each outcome logged;
//     4. one frame.
//     5. the consent step (Game::GDPRScript::CallGDPR); when it calls back:
//        "GameManager - IElaunch - CallGDPR", state Started, AdmobManager::Init,
//        the start-up interstitial routine IEShowInter, ApplovinManager::Init.
// - IEShowInter: at the very first launch (TimeOpenApp 1) with
//   TurnOnInterAOA on, polls every frame while the "Logo" scene is active and
//   shows the AdMob interstitial ("interAOA", obligatory) once one is loaded;
//   gives up for good when the scene is no longer "Logo". Other launches: it
//   logs its start and ends.
// - State: None → Loaded → Started, never back.
// Everything owned here (managers, tutorial) is built under this node and so
// persists with it.

#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/render/Texture.h"
#include "game/core/Singleton.h"

// Launch progress of the application. Quiting is declared and never entered.
enum class States : int32_t {
    None = 0,
    Loaded = 1,
    Started = 2,
    Quiting = 3,
};

class GameManager : public Singleton<GameManager> {
  public:
    int targetFrameRate = 60;
    bool multiTouchEnabled = false;
    bool runInBackground = false;
    // The long-lived managers built at launch, in this order. Null entries are skipped (logged).
    std::vector<const vel::Template*> managers;
    // The first-run tutorial; null: none is built (logged).
    const vel::Template* tutorialManager = nullptr;
    States state = States::None;
    int screenWidth = 0;
    int screenHeight = 0;
    // The stage capture's render target, stored here by the result screen.
    std::shared_ptr<vel::RenderTexture> render;

    States State() const { return state; }
    int ScreenWidth() const { return screenWidth; }
    int ScreenHeight() const { return screenHeight; }

    // Starts IElaunch (once per run).
    void StartLaunchGame();

    void OnAwake() override;

  private:
    vel::Routine IElaunch();
    // Step 3's permission question for one kind: "write" or "read".
    void AskGalleryPermission(bool write);
    // Ads: step 5, its continuation and the start-up interstitial watcher.
    void CallConsent();
    void OnConsentDone();
    vel::Routine IEShowInter();
    bool launchStarted = false;
};
