/*
 * Keeps one feed per facing and lets IsFontFacing choose which of them is current. Starting,
 * swapping and fitting all go through CurrentFeed, so the flag has to be set before any of them
 * plays or measures a feed. Play starts the chosen feed, puts its texture in the widget and then
 * fits the widget to it.
 */
#include "game/photo/CameraDeviceController.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Logs.h"
#include "game/editor/GameController.h"

// A 640 × 480 feed in a 1080 × 1920 area gives s = max(3, 2.25) = 3 and a size of 1920 × 1440;
// turned, it is 1440 wide and 1920 high, so 360 of the width is cropped. A feed without a valid
// size gets the area itself, which also avoids dividing by zero.
vel::Vec2 CameraDeviceController::GetSizeByTextture(int feedWidth, int feedHeight, vel::Vec2 area) {
    if (feedWidth <= 0 || feedHeight <= 0) return area;
    const float w = static_cast<float>(feedWidth), h = static_cast<float>(feedHeight);
    const float s = std::max(area.y / w, area.x / h);
    return {s * w, s * h};
}

vel::ui::RawImage* CameraDeviceController::RawImage() const { return rawImage.Get(); }

void CameraDeviceController::ShowFeed(bool show) {
    if (rawImage) rawImage->node().SetActive(show);
}

void CameraDeviceController::SetCameraGame() {
    if (canvas) canvas->SetCamera(cameraGame.Get());
}

void CameraDeviceController::SetCameraWin() {
    if (canvas) canvas->SetCamera(cameraWin.Get());
    GameController* game = GameController::Instance();
    if (vel::ui::Canvas* gameplay = game ? game->GameplayCanvas() : nullptr) gameplay->SetCamera(cameraWin.Get());
}

void CameraDeviceController::StartCamera(bool isFontFacing) {
    SetCameraGame();
    ShowFeed(true);
    IsFontFacing = isFontFacing;
    vel::platform::Platform* platform = vel::platform::Platform::Find();
    // With no platform the list is empty, so the loop below never dereferences the null pointer.
    devices = platform ? platform->cameras().devices() : std::vector<vel::platform::CameraDevice>{};
    for (const auto& device : devices) {
        auto feed = platform->cameras().OpenFeed(device.name);
        // A camera that fails to open leaves the feed already kept for that facing in place.
        if (!feed) continue;
        // The feed being replaced must not keep the device busy.
        auto& slot = device.isFrontFacing ? frontCamera : backCamera;
        if (slot) slot->Stop();
        slot = std::move(feed);
    }
    if (devices.empty()) {
        ShowFeed(false);
        Logs::Log("No camera detected");
        return;
    }
    if (IsFontFacing && !frontCamera) {
        ShowFeed(false);
        Logs::Log("frontCamera is null");
        return;
    }
    if (!IsFontFacing && !backCamera) {
        Logs::Log("backCamera is null");
        ShowFeed(false);
        return;
    }
    Play(CurrentFeed());
}

void CameraDeviceController::CameraSwap() {
    ShowFeed(true);
    // Remembered because the flag flips before the old feed is stopped and the log line is chosen.
    // The flag stays flipped even when the other camera is missing, so the next swap returns to
    // the first one.
    const bool wasFront = IsFontFacing;
    IsFontFacing = !IsFontFacing;
    if (wasFront && frontCamera) frontCamera->Stop();
    if (!wasFront && backCamera) backCamera->Stop();
    if (!CurrentFeed()) {
        ShowFeed(false);
        Logs::Log(wasFront ? "backCamera is null" : "frontCamera is null");
        return;
    }
    Play(CurrentFeed());
}

// Callers must have checked that the feed is not null.
void CameraDeviceController::Play(const std::shared_ptr<vel::platform::CameraFeed>& feed) {
    feed->Play();
    if (rawImage) rawImage->SetTexture(feed->texture());
    SetupFixCamera();
}

void CameraDeviceController::SetupFixCamera() {
    if (!rawImage) return;
    vel::Transform& t = rawImage->transform();
    t.SetLocalRotation(IsFontFacing ? 90.0f : -90.0f);
    t.SetLocalScale(IsFontFacing ? vel::Vec3{1, -1, 1} : vel::Vec3{1, 1, 1});
    const auto& feed = CurrentFeed();
    // The turn and mirroring are already applied by now; only the size needs a feed and a cover
    // area.
    if (!feed || !rectTrans) return;
    rawImage->rectTransform().SetSizeDelta(GetSizeByTextture(feed->width(), feed->height(), rectTrans->size()));
}

// The feeds are stopped but kept, so CurrentFeed still returns them afterwards.
void CameraDeviceController::StopCamera() {
    if (frontCamera) frontCamera->Stop();
    if (backCamera) backCamera->Stop();
    ShowFeed(false);
}

void CameraDeviceController::OnDestroy() {
    Singleton<CameraDeviceController>::OnDestroy();
    StopCamera();
}
