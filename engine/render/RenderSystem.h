#pragma once
// RenderSystem: the engine service that draws the world. It owns the
// RenderDevice and, in the Draw phase of every frame, draws:
//   1. every enabled camera with a render target, then every camera of the
//      screen, each group in ascending depth (creation order on ties);
//      a camera draws the enabled renderables of active nodes whose layer is
//      in its culling mask, sorted by (sorting layer position, sortingOrder,
//      scene order: depth first, components in order);
//   2. the screen overlays (Renderable::IsScreenOverlay), sorted the same way;
//   3. Present (a window shows the frame; a headless device keeps the
//      commands until pixels are asked for).
// With no camera clearing the screen, the screen is cleared to black first.
//
// Attach it once per engine; it removes its frame hook when destroyed:
//   auto& rs = engine.SetService(std::make_unique<RenderSystem>(std::move(device)));
//   Image shot = rs.Screenshot();   // RGB24 of the virtual screen, last frame drawn
//
// It also registers the resource loaders of Texture and Sprite (see
// SpriteLoader.h), which use the device of the engine's RenderSystem, and
// installs the TextureLoader service (background picture loading) when the
// engine has none.

#include <memory>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"

namespace vel {

class Camera;
class Renderable;
class Scene;

struct RenderStats {
    int cameras = 0;      // cameras drawn last frame
    int renderables = 0;  // renderables handed to Draw (all cameras together)
    int batches = 0;      // geometry calls of the frame, as the device counts them
};

class RenderSystem {
  public:
    explicit RenderSystem(std::unique_ptr<RenderDevice> device);
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    RenderDevice& device() { return *device_; }
    int screenWidth() const { return device_->screenWidth(); }
    int screenHeight() const { return device_->screenHeight(); }

    // Draws one frame now (the Draw phase calls this; tests and tools may too).
    void DrawFrame();
    // Draws one camera now, into `target` instead of its own target, and reads
    // the picture back (RGB24 of the target's size): the same view drawn again
    // at another size. The camera's own target is kept. Empty when the read fails.
    Image DrawCameraInto(Camera& camera, const std::shared_ptr<RenderTexture>& target);
    // Off: the Draw phase draws nothing (a tool that draws when it wants). Default on.
    void SetDrawEachFrame(bool on) { drawEachFrame_ = on; }
    // The virtual screen as RGB24, as the last frame drew it.
    Image Screenshot() { return device_->ReadPixels(nullptr); }
    // The screen camera that shows a node layer: the enabled one with the
    // highest depth whose culling mask holds the layer; null when none.
    const Camera* CameraShowing(int layer) const;
    RenderStats lastFrame() const { return stats_; }

  private:
    struct Item {
        Renderable* renderable;
        int layerOrder;
        int order;
        int sceneIndex;
        int nodeLayer;
    };
    void Gather();
    void DrawCamera(Camera& camera);

    std::unique_ptr<RenderDevice> device_;
    int hook_ = 0;
    bool drawEachFrame_ = true;
    std::vector<Item> items_;       // camera renderables, sorted
    std::vector<Item> overlays_;    // screen overlays, sorted
    std::vector<Camera*> cameras_;  // in drawing order
    // The last walk over the tree, in tree order, kept while the tree keeps its shape.
    struct WalkEntry {
        Renderable* renderable;
        int layerOrder;
        int order;
        int sceneIndex;
        int nodeLayer;
        bool overlay;
    };
    std::vector<WalkEntry> walk_;
    std::vector<Camera*> walkCameras_;
    std::vector<Scene*> walkScenes_;
    unsigned long long walkGeneration_ = 0;
    bool walkValid_ = false;
    bool sortedValid_ = false;
    RenderStats stats_;
};

}  // namespace vel
