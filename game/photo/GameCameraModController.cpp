/*
 * Flips a mode flag on each press of the camera button, moves the stage between its background
 * node and the device camera, and then passes the new mode to the registered callbacks. The flag
 * changes before camera permission is known, so a routine waits for the answer and reads the flag
 * again before it starts the feed. At most one such routine is kept, in permissionRoutine.
 */
#include "game/photo/GameCameraModController.h"

#include "engine/platform/Platform.h"
#include "game/core/Logs.h"
#include "game/editor/GameController.h"
#include "game/photo/CameraDeviceController.h"

CameraDeviceController* GameCameraModController::cameraDeviceController() const {
    return CameraDeviceController::Instance();
}

void GameCameraModController::SetOnCameraModChangeAction(std::function<void(bool)> action) {
    // An empty std::function throws when called, so it is dropped here and the loop in
    // HandleCameraBtn() can call each entry unchecked.
    if (action) onCameraModChangeAction.push_back(std::move(action));
}

namespace {
void ShowBackground(bool show) {
    GameController* game = GameController::Instance();
    if (!game) return;
    if (vel::Node* bg = game->currentBackgroundObj.Get()) bg->SetActive(show);
}
}  // namespace

void GameCameraModController::TurnOn() {
    ShowBackground(false);
    if (auto* device = cameraDeviceController()) device->StartCamera(true);
}

void GameCameraModController::TurnOff() {
    ShowBackground(true);
    if (auto* device = cameraDeviceController()) device->StopCamera();
}

bool GameCameraModController::HandleCameraBtn() {
    const bool wasOn = isCameraMode;
    isCameraMode = !isCameraMode;
    if (wasOn) {
        // A question still open must not turn the mode back on after this press.
        if (permissionRoutine.IsRunning()) StopRoutine(permissionRoutine);
        TurnOff();
    } else {
        vel::platform::Platform* platform = vel::platform::Platform::Find();
        if (platform && platform->permissions().HasCameraAuthorization()) {
            TurnOn();
        } else if (platform) {
            if (permissionRoutine.IsRunning()) StopRoutine(permissionRoutine);
            permissionRoutine = StartRoutine(AskCameraPermission());
        } else {
            Logs::LogError("GameCameraModController - no platform: the camera cannot be asked for");
        }
    }
    // Looping over the member itself would break if push_back moved its storage. A callback added
    // during this press is first called on the next one.
    const auto actions = onCameraModChangeAction;  // a callback may add another
    for (const auto& action : actions) action(isCameraMode);
    return isCameraMode;
}

vel::Routine GameCameraModController::AskCameraPermission() {
    auto request = vel::platform::Platform::Get().permissions().RequestCameraAuthorization();
    // Named: a temporary awaiter holding a lambda does not survive the suspension with g++ 12.
    const vel::WaitUntil answered{[request] { return request->answered; }};
    co_await answered;
    // isCameraMode is read after the wait because it may have changed while the question was open.
    if (request->granted && isCameraMode) TurnOn();
}

void GameCameraModController::HandleSwapBtn() {
    if (auto* device = cameraDeviceController()) device->CameraSwap();
}

GameCameraModController* GameCameraModController::InScene() {
    if (HasInstance()) return Instance();
    return vel::Engine::Get().FindFirst<GameCameraModController>();
}
