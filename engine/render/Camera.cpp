/*
 * Converts between world, screen, viewport and target coordinates, and finds the main camera. The
 * conversions rest on one world-to-screen matrix, rebuilt on each call from the transform, the
 * orthographic size and the pixel size of the target texture or screen. The main camera's lookup
 * keeps its last answer in file-wide state and searches the nodes again once that answer no longer
 * holds.
 */
#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

namespace vel {

namespace {
Vec2 ScreenSize() {
    if (!Engine::Exists()) return {1080, 1920};
    Engine& e = Engine::Get();
    if (auto* rs = e.Service<RenderSystem>()) return {float(rs->screenWidth()), float(rs->screenHeight())};
    return {float(e.app().screenWidth), float(e.app().screenHeight)};
}
}  // namespace

int Camera::pixelWidth() const { return targetTexture ? targetTexture->width() : int(ScreenSize().x); }
int Camera::pixelHeight() const { return targetTexture ? targetTexture->height() : int(ScreenSize().y); }

float Camera::ActualAspect() const {
    if (aspect > 0) return aspect;
    const int h = pixelHeight();
    return h > 0 ? float(pixelWidth()) / float(h) : 1.0f;
}

Affine2 Camera::WorldToScreenMatrix() const {
    const float w = float(pixelWidth()), h = float(pixelHeight());
    // A zero size would divide by zero below, so a tiny one takes its place.
    const float size = orthographicSize != 0 ? orthographicSize : 1e-6f;
    // orthographicSize is half the visible height: size 5 on 1080 x 1920 gives 1920 / 10 = 192
    // pixels per unit. With aspect unset, sx is 1080 / (10 * 0.5625) = 192 as well; a set aspect
    // that differs from the pixels' stretches the picture.
    const float sy = h / (2 * size);
    const float sx = w / (2 * size * ActualAspect());
    const Vec2 pos = transform().position().xy();
    // The scale is fixed at 1, so scaling the camera's node does not zoom the view.
    const Affine2 view = Affine2::TRS(pos, transform().rotation(), {1, 1}).Inverse();
    const Affine2 toPixels{sx, 0, 0, sy, w / 2, h / 2};
    return toPixels * view;
}

Affine2 Camera::WorldToTargetMatrix() const {
    // Turns y over: at a height of 1920, y 0 becomes 1920 and y 1920 becomes 0.
    const Affine2 flip{1, 0, 0, -1, 0, float(pixelHeight())};
    return flip * WorldToScreenMatrix();
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec2 p = WorldToScreenMatrix().TransformPoint(world.xy());
    // z carries the offset from the camera, which ScreenToWorldPoint adds back, so a point
    // survives the round trip.
    return {p.x, p.y, world.z - transform().position().z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec2 p = WorldToScreenMatrix().Inverse().TransformPoint(screen.xy());
    return {p.x, p.y, transform().position().z + screen.z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 s = WorldToScreenPoint(world);
    return {s.x / float(pixelWidth()), s.y / float(pixelHeight()), s.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    return ScreenToWorldPoint({viewport.x * float(pixelWidth()), viewport.y * float(pixelHeight()), viewport.z});
}

namespace {

// Compared only for equality with the cached value; each enable or disable of a camera makes the
// kept answer stale.
unsigned long long g_cameraChanges = 0;

struct MainCameraAnswer {
    const Engine* engine = nullptr;
    unsigned long long cameraChanges = 0;
    unsigned long long tagGeneration = 0;
    bool known = false;
    bool none = false;  // the answer was "no main camera"
    Ref<Camera> camera;
};
MainCameraAnswer g_main;

bool StillMain(Camera& c) { return c.enabled() && c.node().activeInHierarchy() && c.node().CompareTag("MainCamera"); }

}  // namespace

void Camera::OnEnable() { ++g_cameraChanges; }
void Camera::OnDisable() { ++g_cameraChanges; }

Camera* Camera::Main() {
    if (!Engine::Exists()) return nullptr;
    const Engine* engine = &Engine::Get();
    if (g_main.known && g_main.engine == engine && g_main.cameraChanges == g_cameraChanges &&
        g_main.tagGeneration == Node::TagGeneration()) {
        // An answer of none has no camera to recheck, so it rests on the counters alone.
        if (g_main.none) return nullptr;
        Camera* cached = g_main.camera.Get();
        // A camera that is gone, disabled, inactive or no longer tagged falls through to a new
        // search.
        if (cached && StillMain(*cached)) return cached;
    }
    Camera* found = nullptr;
    Engine::Get().ForEachActiveNode([&](Node& n) {
        // The callback has no way to end the walk, so later nodes return at once after a find. A
        // tagged node without an enabled camera does not stop the search.
        if (found || !n.CompareTag("MainCamera")) return;
        for (auto* c : n.GetComponents<Camera>())
            if (c->enabled()) {
                found = c;
                return;
            }
    });
    // Failed searches are kept too, which spares a walk over the nodes on each call while there is
    // no main camera.
    g_main = {engine, g_cameraChanges, Node::TagGeneration(), true, found == nullptr, Ref<Camera>(found)};
    return found;
}

}  // namespace vel
