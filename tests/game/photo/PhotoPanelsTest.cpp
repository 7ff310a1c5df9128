// The photo templates and the stage rig: what the scenes rely on being wired.

#include <gtest/gtest.h>

#include <algorithm>

#include "PhotoTestSupport.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/UINativeAdView.h"
#include "game/menus/TextNotify.h"
#include "game/core/AndroidPluginSupport.h"
#include "game/photo/CameraDeviceController.h"
#include "game/photo/CameraSupport.h"
#include "game/photo/CollectionImg.h"
#include "game/photo/GameCameraModController.h"
#include "game/photo/LoadImage.h"
#include "game/photo/SaveImage.h"
#include "game/photo/WinFrame.h"
#include "game/scenes/LaunchManagers.h"
#include "game/scenes/PhotoPanels.h"
#include "game/ui/UIAnimation.h"

using namespace vel;

// Builds the photo templates and the stage rig in memory and checks the references and starting
// states that the scenes read without checking again. The tests that make templates or nodes start
// with a phototest::World, since those need a running engine; no drawing device is asked for, so
// nothing is rendered. Templates are only inspected by root type, or instantiated so that the
// fields of the returned component can be followed to their nodes. The stage rig is built from a
// live main camera instead, and the picture size is a plain calculation that needs no engine.
TEST(PhotoPanels, TheStoreTheNoticeAndTheBridgeAreBuiltByTheLaunch) {
    phototest::World world;
    PhotoPanels::Register();
    const auto launch = LaunchManagers::Templates();
    // One matching template is enough, so the launch list may grow or change its order without
    // failing this test.
    auto launched = [&](auto probe) {
        return std::any_of(launch.begin(), launch.end(), [&](const Template* t) { return probe(*t); });
    };
    EXPECT_TRUE(launched([](const Template& t) { return t.RootIs<SaveImage>(); }));
    EXPECT_TRUE(launched([](const Template& t) { return t.RootIs<TextNotify>(); }));
    EXPECT_TRUE(launched([](const Template& t) { return t.RootIs<AndroidPluginSupport>(); }));
}

TEST(PhotoPanels, TheResultScreenHasEveryFieldOnANodeOfItsName) {
    phototest::World world;
    Node* canvas = Node::Create("Canvas");
    canvas->AddComponent<ui::Canvas>();
    auto* frame = Instantiate<WinFrame>(*PhotoPanels::WinFrameTemplate(), canvas);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->node().name(), "WinFrame");
    // Comparing node names catches crossed wiring as well as missing wiring: a saveBtn that points
    // at the nextBtn node is not null but still fails.
    for (const auto& [ref, name] : {std::pair{frame->homeBtn, "homeBtn"}, std::pair{frame->settingBtn, "settingBtn"},
                                    std::pair{frame->saveBtn, "saveBtn"}, std::pair{frame->nextBtn, "nextBtn"}}) {
        ASSERT_TRUE(ref) << name;
        EXPECT_EQ(ref->node().name(), name);
    }
    ASSERT_TRUE(frame->rawImage);
    EXPECT_EQ(frame->rawImage->node().name(), "rawImage");
    ASSERT_TRUE(frame->adView);
    EXPECT_EQ(frame->adView->node().name(), "adView");
    EXPECT_TRUE(frame->showAnimation);
}

// The result screen's picture is taken at the screen's size: it is shown
// with the screen's shape, as tall as the room between the top row and the
// buttons (the reference's 1344 plus what a taller canvas adds), at most 900
// units wide.
TEST(PhotoPanels, TheResultPictureHasTheScreensShapeAndFillsTheRoomBetweenTheRows) {
    struct Case {
        Vec2 canvas, want;
    };
    // For 1080x2400 the room is 1344 + (2400 - 1920) = 1824 and the width 1080 * 1824 / 2400 =
    // 820.8, under the limit. For 1440x1920 a height of 1344 would need a width of 1008, so the
    // width stops at 900 and the height drops to 900 * 1920 / 1440 = 1200.
    const Case cases[] = {
        {{1080, 1920}, {756, 1344}},                   // the reference
        {{1080, 2400}, {1080 * 1824 / 2400.f, 1824}},  // a 20:9 phone: taller
        {{1200, 1920}, {840, 1344}},                   // 10:16
        {{1440, 1920}, {900, 1200}},                   // 3:4: as wide as it may be
        {{0, 0}, {756, 1344}},                         // no screen yet
    };
    for (const Case& c : cases) {
        const Vec2 got = PhotoPanels::PictureSizeFor(c.canvas);
        EXPECT_NEAR(got.x, c.want.x, 0.01f) << c.canvas.x << "x" << c.canvas.y;
        EXPECT_NEAR(got.y, c.want.y, 0.01f) << c.canvas.x << "x" << c.canvas.y;
        // The empty canvas has no shape to compare: 0 / 0 is not a number and would fail the
        // check.
        if (c.canvas.x > 0) {
            EXPECT_NEAR(got.x / got.y, c.canvas.x / c.canvas.y, 1e-4f);
        }
    }
}

TEST(PhotoPanels, TheNoticeStartsHiddenAndTheCollectionFrameBuildsHidden) {
    phototest::World world;
    // The lookup below is dereferenced at once, so the templates must be registered first.
    PhotoPanels::Register();
    auto* notify = Instantiate<TextNotify>(*Templates::Find(PhotoPanels::kTextNotify));
    ASSERT_TRUE(notify);
    // A frame runs first, so the notice must still be hidden after its start-up, not just when
    // built.
    world.Step();
    EXPECT_FALSE(notify->IsShowing());
    notify->Show(WinFrame::kFailedText, {1, 0, 0, 1});
    EXPECT_TRUE(notify->IsShowing());
    EXPECT_FALSE(notify->txt_Notify->raycastTarget()) << "a notice never takes the pointer";

    auto* box = Instantiate<LoadImage>(*PhotoPanels::CollectionFrameTemplate());
    ASSERT_TRUE(box);
    EXPECT_FALSE(box->node().activeSelf());
    EXPECT_TRUE(box->isPopup);
    // Here rawImage is a template, not a live image, so its root type is checked; the null test
    // must come first.
    EXPECT_TRUE(box->rawImage && box->rawImage->RootIs<CollectionImg>());
    EXPECT_TRUE(box->tfSpawm);
    EXPECT_TRUE(box->close);
    EXPECT_EQ(box->native.size(), 1u);
}

TEST(PhotoPanels, TheStageRigFramesLikeTheMainCameraAndWiresCameraMode) {
    phototest::World world;
    Node* camNode = Node::Create("Main Camera");
    camNode->transform().SetLocalPosition({1, 2, -10});
    auto* main = camNode->AddComponent<Camera>();
    // These settings are set explicitly so that a capture camera left on its own defaults does not
    // match them.
    main->orthographicSize = 9.6f;
    main->cullingMask = 0x0F0Fu;
    main->depth = 3;
    PhotoPanels::Stage stage = PhotoPanels::BuildStage(*main);

    ASSERT_TRUE(stage.captureCamera && stage.cameraSupport);
    EXPECT_EQ(stage.cameraSupport->Camera(), stage.captureCamera);
    EXPECT_EQ(stage.captureCamera->orthographicSize, 9.6f);
    EXPECT_EQ(stage.captureCamera->cullingMask, 0x0F0Fu);
    // Only the order is fixed, not the value: any depth below 3 passes.
    EXPECT_LT(stage.captureCamera->depth, main->depth) << "drawn into its target before the screen";
    EXPECT_EQ(stage.captureCamera->transform().position(), (Vec3{1, 2, -10}));

    ASSERT_TRUE(stage.cameraDevice && stage.cameraMode && stage.feedCanvas);
    // Camera mode reaches both cameras through the device controller: cameraGame is the screen's
    // camera, cameraWin the one that captures.
    EXPECT_EQ(stage.cameraMode->cameraDeviceController(), stage.cameraDevice);
    EXPECT_EQ(stage.cameraDevice->cameraGame.Get(), main);
    EXPECT_EQ(stage.cameraDevice->cameraWin.Get(), stage.captureCamera);
    EXPECT_EQ(stage.cameraDevice->canvas.Get(), stage.feedCanvas);
    // The feed canvas belongs to the main camera, not to the capture camera.
    EXPECT_EQ(stage.feedCanvas->camera(), main);
    EXPECT_TRUE(stage.cameraDevice->rectTrans);
    ASSERT_TRUE(stage.cameraDevice->RawImage());
    EXPECT_FALSE(stage.cameraDevice->RawImage()->node().activeSelf()) << "no feed until camera mode";
    EXPECT_FALSE(stage.cameraDevice->RawImage()->raycastTarget()) << "touches reach the stage through the feed";
}
