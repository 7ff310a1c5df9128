/*
 * Draws the frame from lists that Gather prepares and partly keeps between frames. The tree walk
 * is cached, the sort keys are compared with the live components on each call, and the lists are
 * sorted again only when a key or the tree changed. DrawFrame then sends the cameras and the
 * overlays to the device, and DrawCamera filters the one shared list by each camera's layers.
 * Gather must therefore run before DrawCamera, as both of its callers ensure.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderable.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteLoader.h"
#include "engine/render/TextureLoader.h"

namespace vel {

RenderSystem::RenderSystem(std::unique_ptr<RenderDevice> device) : device_(std::move(device)) {
    RegisterPictureLoaders();
    Engine& e = Engine::Get();
    // Installed before this service, so it is destroyed after it: its threads never touch the device.
    if (!e.Service<TextureLoader>()) e.SetService(std::make_unique<TextureLoader>());
    e.app().screenWidth = device_->screenWidth();
    e.app().screenHeight = device_->screenHeight();
    hook_ = e.AddPhaseHook(FramePhase::Draw, [this] {
        if (drawEachFrame_) DrawFrame();
    });
}

RenderSystem::~RenderSystem() {
    // The hook captures this, so it must not outlive the service; when the engine is already gone
    // there is nothing to remove it from.
    if (Engine::Exists()) Engine::Get().RemovePhaseHook(hook_);
}

namespace {
// Depth first, a node's own components before its children; an inactive node ends its whole
// branch. Disabled components are left out here and Gather does not test them again, so a changed
// enabled state takes effect only with the next walk.
void Walk(Node& n, int& index, std::vector<Camera*>& cameras,
          const std::function<void(Renderable&, int)>& addRenderable) {
    if (!n.activeInHierarchy()) return;
    // GetComponent's answers are remembered: nodes without anything to draw skip the casts.
    const bool draws = n.GetComponent<Renderable>() || n.GetComponent<Camera>();
    for (size_t i = 0; draws && i < n.componentCount(); ++i) {
        Component* c = n.component(i);
        if (!c->enabled() || !c->IsAlive()) continue;
        if (auto* r = ComponentCast<Renderable>(c)) {
            addRenderable(*r, index++);
        } else if (auto* cam = ComponentCast<Camera>(c)) {
            cameras.push_back(cam);
        }
    }
    for (size_t i = 0; i < n.childCount(); ++i) Walk(*n.child(i), index, cameras, addRenderable);
}

// The scene index differs for every renderable, so no two items compare equal and a plain
// std::sort gives the same order each time.
bool ItemLess(const auto& a, const auto& b) {
    if (a.layerOrder != b.layerOrder) return a.layerOrder < b.layerOrder;
    if (a.order != b.order) return a.order < b.order;
    return a.sceneIndex < b.sceneIndex;
}
}  // namespace

void RenderSystem::Gather() {
    const std::vector<Scene*> scenes = Engine::Get().scenes().loadedScenes();
    // The walk over every node is done again only when the tree changed
    // shape; sort keys (layer, order, node layer) are read every frame.
    const bool sameTree = walkValid_ && walkGeneration_ == Node::StructureGeneration() && walkScenes_ == scenes;
    bool keysChanged = !sameTree || !sortedValid_;
    if (!sameTree) {
        walk_.clear();
        walkCameras_.clear();
        int index = 0;
        // The zero keys are placeholders; the loop below fills in the real ones before anything is
        // sorted.
        auto add = [this](Renderable& r, int i) { walk_.push_back({&r, 0, 0, i, 0, false}); };
        for (Scene* s : scenes)
            for (Node* root : s->roots()) Walk(*root, index, walkCameras_, add);
        walkGeneration_ = Node::StructureGeneration();
        walkScenes_ = scenes;
        walkValid_ = true;
    }
    // Neighbours in the walk that share a layer name reuse the last position instead of looking it
    // up again.
    const std::string* lastName = nullptr;
    int lastOrder = 0;
    for (WalkEntry& e : walk_) {
        Renderable& r = *e.renderable;
        if (!lastName || *lastName != r.sortingLayerName) {
            lastName = &r.sortingLayerName;
            lastOrder = SortingLayers::OrderOf(r.sortingLayerName);
        }
        const bool overlay = r.IsScreenOverlay();
        const int layer = r.node().layer();
        if (e.layerOrder != lastOrder || e.order != r.sortingOrder || e.nodeLayer != layer || e.overlay != overlay) {
            e.layerOrder = lastOrder;
            e.order = r.sortingOrder;
            e.nodeLayer = layer;
            e.overlay = overlay;
            keysChanged = true;
        }
    }
    if (keysChanged) {
        items_.clear();
        overlays_.clear();
        for (const WalkEntry& e : walk_)
            (e.overlay ? overlays_ : items_)
                .push_back({e.renderable, e.layerOrder, e.order, e.sceneIndex, e.nodeLayer});
        std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return ItemLess(a, b); });
        std::sort(overlays_.begin(), overlays_.end(), [](const Item& a, const Item& b) { return ItemLess(a, b); });
        sortedValid_ = true;
    }
    // Copied afresh in walk order each time, because depth and target can change without a new
    // walk. Sorting the previous result instead would let old depths decide the ties.
    cameras_ = walkCameras_;
    // Targets first, then the screen; ascending depth; creation (scene) order on ties.
    std::stable_sort(cameras_.begin(), cameras_.end(), [](const Camera* a, const Camera* b) {
        const bool at = a->targetTexture != nullptr, bt = b->targetTexture != nullptr;
        if (at != bt) return at;
        return a->depth < b->depth;
    });
}

void RenderSystem::DrawFrame() {
    stats_ = {};
    device_->BeginFrame();
    Gather();
    const auto firstScreen =
        std::find_if(cameras_.begin(), cameras_.end(), [](const Camera* c) { return c->targetTexture == nullptr; });
    // Only the first screen camera counts: if it does not clear, it would draw over the previous
    // frame, even when a later camera clears.
    if (firstScreen == cameras_.end() || (*firstScreen)->clearFlags != CameraClearFlags::SolidColor)
        device_->BeginTarget(nullptr, Color::Black());
    for (Camera* cam : cameras_) DrawCamera(*cam);
    if (!overlays_.empty()) {
        device_->BeginTarget(nullptr, std::nullopt);
        const float h = float(device_->screenHeight());
        // Flips y from bottom-left to top-left origin: on a screen 1920 high, y = 1900 lands on
        // row 20.
        DrawContext ctx{*device_, Affine2{1, 0, 0, -1, 0, h}, nullptr, device_->screenWidth(), device_->screenHeight()};
        for (const Item& it : overlays_) {
            if (!it.renderable->IsAlive()) continue;
            it.renderable->Draw(ctx);
            ++stats_.renderables;
        }
    }
    stats_.batches = device_->batchesThisFrame();
    device_->Present();
}

void RenderSystem::DrawCamera(Camera& camera) {
    if (!camera.IsAlive()) return;
    ++stats_.cameras;
    RenderTexture* target = camera.targetTexture.get();
    std::optional<Color> clear;
    if (camera.clearFlags == CameraClearFlags::SolidColor) clear = camera.backgroundColor;
    device_->BeginTarget(target, clear);
    DrawContext ctx{*device_, camera.WorldToTargetMatrix(), &camera, camera.pixelWidth(), camera.pixelHeight()};
    for (const Item& it : items_) {
        // The list dates from Gather, so a renderable that has died since then is skipped here.
        if (!camera.DrawsLayer(it.nodeLayer) || !it.renderable->IsAlive()) continue;
        it.renderable->Draw(ctx);
        ++stats_.renderables;
    }
}

Image RenderSystem::DrawCameraInto(Camera& camera, const std::shared_ptr<RenderTexture>& target) {
    if (!target) return {};
    Gather();
    // DrawCamera takes its target from the camera, so the swap redirects it. The local pointer
    // keeps the camera's own target alive until it is put back.
    std::shared_ptr<RenderTexture> own = std::exchange(camera.targetTexture, target);
    DrawCamera(camera);
    camera.targetTexture = std::move(own);
    return device_->ReadPixels(target.get());
}

const Camera* RenderSystem::CameraShowing(int layer) const {
    const Camera* best = nullptr;
    Engine::Get().ForEachActiveNode([&](Node& n) {
        for (auto* c : n.GetComponents<Camera>()) {
            if (!c->enabled() || c->targetTexture || !c->DrawsLayer(layer)) continue;
            // With >= the later of two equal depths wins: for depths 0, 2, 2 the third one visited
            // is returned.
            if (!best || c->depth >= best->depth) best = c;
        }
    });
    return best;
}

}  // namespace vel
