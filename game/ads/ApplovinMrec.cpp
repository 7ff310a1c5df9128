/*
 * Keeps one MREC alive in the SDK and switches its visibility on request. Init wires the events,
 * then creates the ad and starts its refresh; ShowMRec afterwards only hides, places or shows that
 * same ad, always by the unit id taken from the build's settings. Both need the SDK service and
 * leave the ad alone without it.
 */
#include "game/ads/ApplovinMrec.h"

#include "engine/sdk/MaxSdk.h"
#include "engine/sdk/SdkKeys.h"
#include "game/ads/ApplovinManager.h"
#include "game/ads/AppsflyerManager.h"
#include "game/core/Logs.h"

using vel::sdk::MaxAdInfo;

ApplovinMrec::ApplovinMrec() : mrecAdUnitId(vel::sdk::SdkKeys::FromBuild().maxMrecUnit) {}

void ApplovinMrec::Init() {
    auto* sdk = Ads::MaxSdk();
    if (!sdk) return;
    auto& events = sdk->MRec;
    // The handlers are in place before CreateMRec, so no event of the first load is lost.
    subscriptions.Add(sdk, events.OnAdLoadedEvent,
                      [self = vel::Ref<ApplovinMrec>(this)](const std::string&, const MaxAdInfo&) {
                          AppsflyerManager::LogEvent("ad_displayed_MREC");
                          Logs::Log("ApplovinMrec - OnMRecAdLoadedEvent");
                          // Only the flag needs the component, so only this step tests the
                          // reference. Nothing here sets it back to false: it says that a load has
                          // succeeded at some time, not that the latest one did.
                          if (self) self->loadedMREC = true;
                      });
    subscriptions.Add(sdk, events.OnAdLoadFailedEvent, [](const std::string&, const vel::sdk::MaxErrorInfo&) {
        Logs::Log("ApplovinMrec - OnMRecAdLoadFailedEvent");
    });
    subscriptions.Add(sdk, events.OnAdClickedEvent,
                      [](const std::string&, const MaxAdInfo&) { Logs::Log("ApplovinMrec - OnMRecAdClickedEvent"); });
    subscriptions.Add(sdk, events.OnAdRevenuePaidEvent,
                      [](const std::string&, const MaxAdInfo& info) { ApplovinManager::LogAdImpression(info); });
    subscriptions.Add(sdk, events.OnAdExpandedEvent,
                      [](const std::string&, const MaxAdInfo&) { Logs::Log("ApplovinMrec - OnMRecAdExpandedEvent"); });
    subscriptions.Add(sdk, events.OnAdCollapsedEvent,
                      [](const std::string&, const MaxAdInfo&) { Logs::Log("ApplovinMrec - OnMRecAdCollapsedEvent"); });
    sdk->CreateMRec(mrecAdUnitId, vel::sdk::MaxAdViewPosition::BottomCenter);
    sdk->StartMRecAutoRefresh(mrecAdUnitId);
    sdk->SetMRecExtraParameter(mrecAdUnitId, "adaptive_mrec", "true");
}

void ApplovinMrec::ShowMRec(bool show) {
    // Stored before the SDK check, so IsMRECShowing reports the last request even when there is no
    // SDK to carry it out.
    isMRECShowing = show;
    auto* sdk = Ads::MaxSdk();
    if (!sdk) return;
    if (!show) {
        sdk->HideMRec(mrecAdUnitId);
        return;
    }
    sdk->UpdateMRecPosition(mrecAdUnitId, vel::sdk::MaxAdViewPosition::BottomCenter);
    sdk->ShowMRec(mrecAdUnitId);
}

void ApplovinMrec::OnDestroy() { subscriptions.Clear(vel::Engine::Get().Service<vel::sdk::MaxSdk>()); }
