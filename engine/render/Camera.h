#pragma once
// Camera: an orthographic view of the world, drawn into the virtual screen or
// into a render target every frame.
//
// - orthographicSize: half the view's height in world units (default 5).
// - aspect: view width / height; 0 (default) follows the target's size.
// - The view is centred on the node's world position and turned with its
//   world rotation; the node's scale is ignored.
// - cullingMask: bit i set = draws renderables on node layer i (default all).
// - depth: cameras draw in ascending depth (cameras with a render target
//   first, then those of the screen), each over what the previous drew.
// - clearFlags / backgroundColor: SolidColor clears the target first;
//   Nothing keeps what is there.
// - targetTexture: null = the virtual screen.
// Screen points are target pixels with the origin at the bottom-left; z is
// the distance from the camera's plane (world z − camera z).
//
//   Node* n = Node::Create("Main Camera");
//   auto* cam = n->AddComponent<Camera>();
//   cam->orthographicSize = 9.6f;
//   Vec3 world = cam->ScreenToWorldPoint({540, 960, 0});

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace vel {

enum class CameraClearFlags { SolidColor, Nothing };

class Camera : public Component {
  public:
    float orthographicSize = 5;
    float aspect = 0;  // 0: target width / height
    unsigned cullingMask = 0xFFFFFFFFu;
    float depth = 0;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    std::shared_ptr<RenderTexture> targetTexture;  // null: the virtual screen

    // Target size in pixels (the render target's, else the virtual screen's).
    int pixelWidth() const;
    int pixelHeight() const;
    // The aspect in use: `aspect` when positive, else pixelWidth / pixelHeight.
    float ActualAspect() const;
    bool DrawsLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }

    // World to target pixels, origin bottom-left (y up).
    Affine2 WorldToScreenMatrix() const;
    // World to target pixels, origin top-left (the device's convention).
    Affine2 WorldToTargetMatrix() const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // Viewport: 0..1 across the target, origin bottom-left.
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;

    // The first enabled camera on an active node tagged "MainCamera", or null.
    // The answer is remembered until a camera is enabled, disabled or destroyed,
    // or a node's tag changes.
    static Camera* Main();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vel
