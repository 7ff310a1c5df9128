// World <-> screen conversions of orthographic cameras and the letterbox
// that maps window pixels onto the virtual screen. Pure arithmetic: no device.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/Letterbox.h"

using namespace vel;

namespace {

struct ConversionCase {
    const char* name;
    Vec3 cameraPos;
    float rotation;
    float size;
    float aspect;  // 0: from the target (1080 x 1920 screen)
    Vec3 world;
    Vec2 screen;  // expected, px from the bottom-left
};

TEST(CameraConversion, WorldToScreen_AndBack) {
    Engine engine;  // no render system: the screen is AppSettings' 1080 x 1920
    const ConversionCase cases[] = {
        {"origin is the centre", {0, 0, -10}, 0, 9.6f, 0, {0, 0, 0}, {540, 960}},
        {"top-right corner of the view", {0, 0, -10}, 0, 9.6f, 0, {5.4f, 9.6f, 0}, {1080, 1920}},
        {"bottom-left corner is (0, 0)", {0, 0, -10}, 0, 9.6f, 0, {-5.4f, -9.6f, 0}, {0, 0}},
        {"camera moved", {2, -1, -10}, 0, 9.6f, 0, {2, -1, 0}, {540, 960}},
        {"smaller size zooms in", {0, 0, -10}, 0, 4.8f, 0, {1, 1, 0}, {540 + 200, 960 + 200}},
        {"camera turned a quarter: world +x goes down the screen", {0, 0, -10}, 90, 9.6f, 0, {1, 0, 0}, {540, 860}},
        {"forced aspect stretches x", {0, 0, -10}, 0, 9.6f, 1.0f, {9.6f, 0, 0}, {1080, 960}},
    };
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = Node::Create("cam");
        n->transform().SetLocalPosition(c.cameraPos);
        n->transform().SetLocalRotation(c.rotation);
        auto* cam = n->AddComponent<Camera>();
        cam->orthographicSize = c.size;
        cam->aspect = c.aspect;
        const Vec3 s = cam->WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 0.01f);
        EXPECT_NEAR(s.y, c.screen.y, 0.01f);
        EXPECT_NEAR(s.z, c.world.z - c.cameraPos.z, 1e-4f);
        const Vec3 back = cam->ScreenToWorldPoint(s);
        EXPECT_NEAR(back.x, c.world.x, 1e-3f);
        EXPECT_NEAR(back.y, c.world.y, 1e-3f);
        EXPECT_NEAR(back.z, c.world.z, 1e-4f);
        // The device matrix is the same point with y counted from the top.
        const Vec2 t = cam->WorldToTargetMatrix().TransformPoint(c.world.xy());
        EXPECT_NEAR(t.x, c.screen.x, 0.01f);
        EXPECT_NEAR(t.y, 1920 - c.screen.y, 0.01f);
        Destroy(n);
    }
}

TEST(CameraConversion, Viewport_IsTheScreenInUnits) {
    Engine engine;
    auto* cam = Node::Create("cam")->AddComponent<Camera>();
    cam->orthographicSize = 5;
    const Vec3 v = cam->WorldToViewportPoint({0, 5, 0});
    EXPECT_NEAR(v.x, 0.5f, 1e-5f);
    EXPECT_NEAR(v.y, 1.0f, 1e-5f);
    const Vec3 w = cam->ViewportToWorldPoint({0, 0, 0});
    EXPECT_NEAR(w.y, -5, 1e-4f);
    EXPECT_NEAR(w.x, -5 * 1080.0f / 1920.0f, 1e-4f);
}

TEST(CameraConversion, Main_IsTheFirstEnabledCameraTaggedMainCamera) {
    Engine engine;
    EXPECT_EQ(Camera::Main(), nullptr);
    Node::Create("other")->AddComponent<Camera>();
    Node* a = Node::Create("a");
    a->SetTag("MainCamera");
    auto* off = a->AddComponent<Camera>();
    off->SetEnabled(false);
    Node* b = Node::Create("b");
    b->SetTag("MainCamera");
    auto* on = b->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), on);
    off->SetEnabled(true);
    EXPECT_EQ(Camera::Main(), off);
}

TEST(CameraConversion, Main_RememberedAnswerFollowsCamerasComingAndGoing) {
    Engine engine;
    Node* first = Node::Create("first");
    first->SetTag("MainCamera");
    auto* firstCam = first->AddComponent<Camera>();
    ASSERT_EQ(Camera::Main(), firstCam);
    ASSERT_EQ(Camera::Main(), firstCam);  // asked again: the remembered answer

    // The main camera disabled, a new one enabled elsewhere.
    firstCam->SetEnabled(false);
    Node* second = Node::Create("second");
    second->SetTag("MainCamera");
    auto* secondCam = second->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), secondCam);

    // Its node deactivated: none left.
    second->SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_EQ(Camera::Main(), nullptr);

    // A camera whose node gets the tag after the "none" answer was remembered.
    Node* third = Node::Create("third");
    auto* thirdCam = third->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), nullptr);
    third->SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), thirdCam);

    // Tag taken away, then the camera destroyed.
    third->SetTag("Untagged");
    second->SetActive(true);
    EXPECT_EQ(Camera::Main(), secondCam);
    second->Destroy();
    EXPECT_EQ(Camera::Main(), nullptr);
    firstCam->SetEnabled(true);
    EXPECT_EQ(Camera::Main(), firstCam);
}

struct BoxCase {
    const char* name;
    float windowW, windowH;
    float x, y, w, h;  // expected screen rect in the window
};

TEST(Letterbox, FitsTheScreenCentredWithBars) {
    const BoxCase cases[] = {
        {"exact half", 540, 960, 0, 0, 540, 960},
        {"wider window: bars left and right", 1000, 960, 230, 0, 540, 960},
        {"taller window: bars above and below", 540, 1160, 0, 100, 540, 960},
        {"larger than the screen scales up", 2160, 3840, 0, 0, 2160, 3840},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Letterbox b = Letterbox::Fit(c.windowW, c.windowH, 1080, 1920);
        EXPECT_FLOAT_EQ(b.x, c.x);
        EXPECT_FLOAT_EQ(b.y, c.y);
        EXPECT_FLOAT_EQ(b.width, c.w);
        EXPECT_FLOAT_EQ(b.height, c.h);
        // The screen's corners and centre map back onto themselves.
        const Vec2 centre = b.WindowToScreenPixel({c.x + c.w / 2, c.y + c.h / 2});
        EXPECT_NEAR(centre.x, 540, 1e-3);
        EXPECT_NEAR(centre.y, 960, 1e-3);
        const Vec2 topLeft = b.WindowToScreenPoint({c.x, c.y});  // origin bottom-left: y is the height
        EXPECT_NEAR(topLeft.x, 0, 1e-3);
        EXPECT_NEAR(topLeft.y, 1920, 1e-3);
        const Vec2 w = b.ScreenPixelToWindow({1080, 1920});
        EXPECT_NEAR(w.x, c.x + c.w, 1e-3);
        EXPECT_NEAR(w.y, c.y + c.h, 1e-3);
    }
    // A point on a bar lies outside the screen.
    const Letterbox wide = Letterbox::Fit(1000, 960, 1080, 1920);
    EXPECT_LT(wide.WindowToScreenPixel({10, 10}).x, 0);
}

TEST(Letterbox, DegenerateSizes_DoNotDivideByZero) {
    const Letterbox b = Letterbox::Fit(0, 0, 1080, 1920);
    const Vec2 p = b.WindowToScreenPixel({10, 10});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

}  // namespace
