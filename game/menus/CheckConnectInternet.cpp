/*
 * Polls the platform's network state while armed and raises ConnectFrame when there is none.
 * ConnectFrame calls SetCanCheck from its own show and release, which keeps the watcher from
 * pushing the panel again on each frame of an outage.
 */
#include "game/menus/CheckConnectInternet.h"

#include "engine/core/Template.h"
#include "engine/platform/Platform.h"
#include "game/core/Extentions.h"
#include "game/menus/ConnectFrame.h"
#include "game/ui/FrameManager.h"

void CheckConnectInternet::SetCanCheck(bool cancheck) {
    // Done for both values: an arming still pending from an earlier call would otherwise set
    // canCheck after a later disarm.
    Extentions::CheckKillTween(tween, false);
    if (!cancheck) {
        canCheck = false;
        return;
    }
    vel::Ref<CheckConnectInternet> self(this);
    tween = vel::Engine::Get()
                .tweens()
                .DelayedCall(kArmDelay,
                             [self] {
                                 if (self) self->canCheck = true;
                             })
                .SetUnscaled()
                .SetTarget(*this);
}

vel::platform::Reachability CheckConnectInternet::Reachability() {
    vel::platform::Platform* platform = vel::platform::Platform::Find();
    // Reachable only compares with None, so this fallback keeps the panel away where no platform
    // exists.
    return platform ? platform->network().reachability() : vel::platform::Reachability::LocalNetwork;
}

bool CheckConnectInternet::Reachable() { return Reachability() != vel::platform::Reachability::None; }

void CheckConnectInternet::OnFirstFrame() { SetCanCheck(true); }

void CheckConnectInternet::OnFrame() {
    if (!canCheck || Reachable()) return;
    FrameManager* frames =
        FrameManager::HasInstance() ? FrameManager::Instance() : vel::Engine::Get().FindFirst<FrameManager>();
    if (!frames) return;  // a scene without panels (between loads)
    // The lookup guards the push_back, so a registry that can already supply the panel does not
    // collect further copies of the template.
    if (!frames->GetFrame<ConnectFrame>()) {
        if (const vel::Template* t = vel::Templates::Find(ConnectFrame::kTemplate))
            frames->lstFrameCollectes.push_back(t);
    }
    frames->Push<ConnectFrame>();
}
