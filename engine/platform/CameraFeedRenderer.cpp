/*
 * Draws a camera feed as a textured quad and, with autoStart, ties the feed's playing to the
 * component being enabled. OnEnable picks a device and starts its feed, Draw uses the texture the
 * feed holds at that moment, and OnDisable stops it. The feed is kept after a stop, so enabling
 * again plays the same one.
 */
#include "engine/platform/CameraFeedRenderer.h"

#include "engine/core/Node.h"
#include "engine/platform/Platform.h"

namespace vel::platform {

void CameraFeedRenderer::OnEnable() {
    if (!autoStart) return;
    if (!feed_) {
        Platform* platform = Platform::Find();
        if (!platform) return;
        const auto devices = platform->cameras().devices();
        // Points into the local devices list, which therefore has to outlive the OpenFeed call.
        const CameraDevice* pick = nullptr;
        for (const auto& d : devices)
            if (d.isFrontFacing == preferFront) {
                pick = &d;
                break;
            }
        if (!pick && !devices.empty()) pick = &devices.front();
        if (pick) feed_ = platform->cameras().OpenFeed(pick->name);
    }
    if (feed_) feed_->Play();
}

void CameraFeedRenderer::OnDisable() {
    if (autoStart && feed_) feed_->Stop();
}

void CameraFeedRenderer::Draw(DrawContext& context) {
    if (!feed_ || !feed_->texture()) return;
    Affine2 m = context.worldToTarget * transform().localToWorld();
    // Multiplied on the right, so the feed's mirror and turn act on the corners before the node's
    // own transform.
    if (upright) m = m * Affine2::TRS({0, 0}, feed_->uprightTurn(), {1, feed_->uprightMirror() ? -1.f : 1.f});
    const float hw = size.x / 2, hh = size.y / 2;
    const Color c = Color::White();
    const Vertex v[4] = {{m.TransformPoint({-hw, hh}), c, {0, 0}},
                         {m.TransformPoint({hw, hh}), c, {1, 0}},
                         {m.TransformPoint({hw, -hh}), c, {1, 1}},
                         {m.TransformPoint({-hw, -hh}), c, {0, 1}}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    context.device.DrawTriangles(feed_->texture().get(), v, idx);
}

}  // namespace vel::platform
