#include "game/ads/GDPRScript.h"

#include "game/core/Logs.h"

namespace Game {

void GDPRScript::CallGDPR(std::function<void()> onDone) {
    callback = std::move(onDone);
    Logs::Log("GDPRScript - CallGDPR");
    StartRoutine(InvokeInitADS(vel::Time::unscaledDeltaTime()));
}

vel::Routine GDPRScript::InvokeInitADS(float delay) {
    // Unscaled, so a stopped time scale cannot hold the launch back.
    co_await vel::WaitUnscaledSeconds{delay};
    InitADS();
}

void GDPRScript::InitADS() {
    showGDPRPopupDone = true;
    // Taken out first: a callback that starts another step must not run twice.
    auto run = std::move(callback);
    callback = nullptr;
    if (run) run();
}

}  // namespace Game
