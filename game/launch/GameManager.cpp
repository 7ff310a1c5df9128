/*
 * Takes the application from its first scene to a started state: OnAwake applies the engine
 * settings, and StartLaunchGame runs a routine that builds the managers, offers the tutorial and
 * asks for consent. The routine ends at the consent call; OnConsentDone carries on from the
 * callback, sets Started and starts the ad networks. IEShowInter then runs as a separate routine
 * and polls for an interstitial without holding up the rest.
 */
#include "game/launch/GameManager.h"

#include <string>

#include "engine/platform/Platform.h"
#include "game/ads/AdmobManager.h"
#include "game/ads/ApplovinManager.h"
#include "game/ads/FirebaseManager.h"
#include "game/ads/GDPRScript.h"
#include "game/core/DataManager.h"
#include "game/core/Logs.h"
#include "game/core/Constant.h"

void GameManager::OnAwake() {
    vel::Engine& engine = vel::Engine::Get();
    engine.scenes().KeepAcrossLoads(&node());
    vel::AppSettings& app = engine.app();
    app.targetFrameRate = targetFrameRate;
    app.runInBackground = runInBackground;
    app.multiTouchEnabled = multiTouchEnabled;
    screenWidth = app.screenWidth;
    screenHeight = app.screenHeight;
    Constant::RegisterSortingLayers();
}

void GameManager::StartLaunchGame() {
    if (launchStarted) {
        Logs::LogWarning("GameManager - StartLaunchGame - the launch has already started");
        return;
    }
    // Set before the routine starts and never reset, so no later call can build the managers a
    // second time.
    launchStarted = true;
    StartRoutine(IElaunch());
}

vel::Routine GameManager::IElaunch() {
    Logs::Log("Game launch.");
    state = States::Loaded;
    co_await vel::NextFrame{};

    for (size_t i = 0; i < managers.size(); ++i) {
        // An empty entry is logged with its index and still takes its frame; the managers after it
        // are built as usual.
        if (managers[i])
            vel::Instantiate(*managers[i], &node());
        else
            Logs::LogError("GameManager - IElaunch - managers[" + std::to_string(i) + "] is not set");
        co_await vel::NextFrame{};
    }

    // Looked up only after the loop, since the managers register themselves when built. Without a
    // DataManager the tutorial and both permission questions are skipped, but the consent step
    // still runs.
    DataManager* dataManager = DataManager::Instance();
    if (dataManager && !dataManager->PlayerData().isTutorial) {
        Logs::Log("Yêu cầu quyền truy cập photo.");
        if (tutorialManager)
            vel::Instantiate(*tutorialManager, &node());
        else
            Logs::LogError("GameManager - IElaunch - tutorialManager is not set");
        AskGalleryPermission(true);
        AskGalleryPermission(false);
    }
    co_await vel::NextFrame{};
    // Step 5: the consent step continues the launch (see the ads section below).
    CallConsent();
}

// Checks first and requests only when the permission is not already granted. The outcome is only
// logged and nothing is returned, so a refusal does not stop the launch.
void GameManager::AskGalleryPermission(bool write) {
    using vel::platform::ImagePermission;
    using vel::platform::PermissionStatus;
    const std::string kind = write ? "write" : "read";
    vel::platform::Platform* platform = vel::platform::Platform::Find();
    if (!platform) {
        // No phone services: nobody can grant anything.
        Logs::LogWarning("GameManager - IElaunch - no platform services for the gallery permissions");
        Logs::Log("Quyền truy cập " + kind + " bị từ chối.");
        return;
    }
    vel::platform::GallerySaver& gallery = platform->gallery();
    const ImagePermission permission = write ? ImagePermission::Write : ImagePermission::Read;
    if (gallery.CheckPermission(permission) == PermissionStatus::Granted) {
        Logs::Log("Ứng dụng đã có quyền truy cập " + kind + ".");
        return;
    }
    if (gallery.RequestPermission(permission) == PermissionStatus::Granted)
        Logs::Log("Quyền truy cập " + kind + " đã được cấp.");
    else
        Logs::Log("Quyền truy cập " + kind + " bị từ chối.");
}

// --- Ads: consent, the ad networks and the start-up interstitial ------------------

void GameManager::CallConsent() {
    Game::GDPRScript* consent = Game::GDPRScript::Instance();
    if (!consent) {
        // No consent step in the scene: the launch cannot reach Started.
        Logs::LogError("GameManager - IElaunch - no GDPRScript; the launch stops before Started");
        return;
    }
    // The callback holds a Ref and tests it, so an answer that comes after this manager is gone is
    // ignored.
    consent->CallGDPR([self = vel::Ref<GameManager>(this)] {
        if (self) self->OnConsentDone();
    });
}

void GameManager::OnConsentDone() {
    Logs::Log("GameManager - IElaunch - CallGDPR");
    // The state changes before any ad call, so code reached from those calls already sees Started.
    state = States::Started;
    if (AdmobManager* admob = AdmobManager::Instance()) admob->Init();
    StartRoutine(IEShowInter());
    if (ApplovinManager* applovin = ApplovinManager::Instance()) applovin->Init();
}

vel::Routine GameManager::IEShowInter() {
    Logs::Log("GameManager - IEShowInter - Start");
    bool canLoadAds = true;
    if (!FirebaseManager::ConfigAds().TurnOnInterAOA) {
        canLoadAds = false;
    } else if (DataManager* data = DataManager::Instance(); !data || data->PlayerData().TimeOpenApp > 1) {
        canLoadAds = false;
    }
    while (canLoadAds) {
        // The scene is read again on each pass because it can change between frames; leaving
        // "Logo" ends the routine even if an ad would load later.
        const vel::Scene* active = vel::Engine::Get().scenes().activeScene();
        if (!active || active->name() != "Logo") {
            canLoadAds = false;
            Logs::Log("GameManager - IEShowInter - Not Scene Logo");
            co_return;
        }
        // Manager and ad are looked up afresh each frame, so either may appear while the routine
        // is already waiting.
        AdmobManager* admob = AdmobManager::IfPresent();
        AdmobInter* inter = admob ? admob->AdmobInter() : nullptr;
        const bool available = inter && inter->IsAdAvailable();
        if (available) {
            Logs::Log("GameManager - IEShowInter - CanShow");
            // Cleared before the ad is shown, so this pass is the last and the ad is requested
            // once.
            canLoadAds = false;
            inter->ShowInterstitialAd("interAOA", true);
            Logs::Log("GameManager - IEShowInter - ShowInterstitialAd");
        } else {
            Logs::Log(std::string("GameManager - IEShowInter - NoCanShow:") + (canLoadAds ? "True" : "False") + " - " +
                      (available ? "True" : "False"));
        }
        // Hands control back until the next frame; without it the loop would spin inside one frame
        // and no ad or scene change could come through.
        co_await vel::NextFrame{};
    }
}
