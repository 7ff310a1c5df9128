// Camera mode: the mode follows the button, the permission question, the
// front and back feeds with their turns, mirror and cover size, and the
// hand-over of the feed canvas to the result screen's camera.

#include <gtest/gtest.h>

#include "PhotoTestSupport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/editor/GameController.h"
#include "game/core/AndroidPluginSupport.h"
#include "game/photo/CameraDeviceController.h"
#include "game/photo/GameCameraModController.h"

using namespace vel;
using vel::platform::CameraDevice;
using vel::platform::PermissionStatus;

namespace {

struct CameraRig {
    GameController* game = nullptr;
    Node* background = nullptr;
    GameCameraModController* mode = nullptr;
    CameraDeviceController* device = nullptr;
    ui::Canvas* gameplay = nullptr;
    Camera* cameraGame = nullptr;
    Camera* cameraWin = nullptr;
};

// The rig only points at nodes that live in the world's scene, so the caller needs its World
// before calling this and must keep it for as long as it uses the rig.
CameraRig MakeRig() {
    CameraRig rig;
    Engine::BuildScope scope;
    rig.cameraGame = Node::Create("Main Camera")->AddComponent<Camera>();
    rig.cameraWin = Node::Create("CaptureCamera")->AddComponent<Camera>();
    rig.game = Node::Create("GameController")->AddComponent<GameController>();
    Node* gameplay = Node::Create("gameplayCanvas");
    rig.gameplay = gameplay->AddComponent<ui::Canvas>();
    rig.gameplay->SetRenderMode(ui::CanvasRenderMode::ScreenCamera);
    rig.gameplay->SetCamera(rig.cameraGame);
    rig.game->gameplayCanvas = rig.gameplay;
    rig.game->cameraMain = rig.cameraGame;

    // This canvas is given no camera here, so the one a test finds on it later was set by the
    // device controller.
    Node* feedCanvas = Node::Create("CameraCanvas");
    auto* canvas = feedCanvas->AddComponent<ui::Canvas>();
    canvas->SetRenderMode(ui::CanvasRenderMode::ScreenCamera);
    Node* area = Node::Create("rectTrans", feedCanvas);
    auto* areaRect = area->AddComponent<ui::RectTransform>();
    // The cover size expected for the 640 x 480 feed below is worked out from this 1080 x 1920
    // area.
    areaRect->SetSizeDelta({1080, 1920});
    Node* feed = Node::Create("rawImage", area);
    auto* raw = feed->AddComponent<ui::RawImage>();
    // The feed starts hidden, so a visible feed in a test means that the device controller turned
    // it on.
    feed->SetActive(false);

    rig.device = Node::Create("CameraDeviceController")->AddComponent<CameraDeviceController>();
    rig.device->cameraGame = rig.cameraGame;
    rig.device->cameraWin = rig.cameraWin;
    rig.device->canvas = canvas;
    rig.device->rectTrans = areaRect;
    rig.device->rawImage = raw;
    // The mode controller gets no links from the rig: it has to reach the game and device
    // controllers by itself.
    rig.mode = Node::Create("GameCameraModController")->AddComponent<GameCameraModController>();
    return rig;
}

bool FeedShown(const CameraRig& rig) { return rig.device->rawImage->node().activeSelf(); }
// A background that was never set counts as not shown, so a test that expects it to be hidden
// should first see it shown.
bool BackgroundShown(const CameraRig& rig) {
    return rig.game->currentBackgroundObj && rig.game->currentBackgroundObj->activeSelf();
}

}  // namespace

TEST(CameraMode, TwoPressesTurnItOnThenOffAndTellEveryListener) {
    phototest::World world;
    world.platform().cameras.list = {{"Front Camera", true}, {"Back Camera", false}};
    world.platform().permissions.Set(platform::kCamera, PermissionStatus::Granted);
    CameraRig rig = MakeRig();
    world.Step();
    ASSERT_TRUE(BackgroundShown(rig));
    std::vector<std::string> heard;
    // Setting a second action adds to the first instead of replacing it; both are told of each
    // change, in the order they were set.
    rig.mode->SetOnCameraModChangeAction([&](bool on) { heard.push_back(on ? "a:on" : "a:off"); });
    rig.mode->SetOnCameraModChangeAction([&](bool on) { heard.push_back(on ? "b:on" : "b:off"); });

    // The return value is the new mode. As the permission is already granted, the feed starts
    // within the call and no step is needed before the checks.
    EXPECT_TRUE(rig.mode->HandleCameraBtn());
    EXPECT_TRUE(rig.mode->IsCameraMode());
    EXPECT_FALSE(BackgroundShown(rig));
    EXPECT_TRUE(FeedShown(rig));
    // An assert, since the camera is read through just below.
    ASSERT_TRUE(rig.device->frontCamera);
    EXPECT_TRUE(rig.device->frontCamera->isPlaying()) << "the front camera comes first";
    EXPECT_EQ(rig.device->RawImage()->texture(), rig.device->frontCamera->texture());

    EXPECT_FALSE(rig.mode->HandleCameraBtn());
    EXPECT_TRUE(BackgroundShown(rig));
    EXPECT_FALSE(FeedShown(rig));
    EXPECT_FALSE(rig.device->frontCamera->isPlaying());
    EXPECT_EQ(heard, (std::vector<std::string>{"a:on", "b:on", "a:off", "b:off"}));
}

TEST(CameraMode, APhoneWithOnlyABackCameraShowsItAfterTheSwap) {
    phototest::World world;
    world.platform().cameras.list = {{"Back Camera", false}};
    world.platform().permissions.Set(platform::kCamera, PermissionStatus::Granted);
    CameraRig rig = MakeRig();
    world.Step();
    // Capture starts after the set-up, so the counts below cover only what the buttons log.
    ScopedLogCapture log;
    EXPECT_TRUE(rig.mode->HandleCameraBtn());
    // The front camera is tried first even if the phone has none: this is logged, the mode stays
    // on and no feed shows.
    EXPECT_EQ(gametest::CountLines(log, "frontCamera is null"), 1u);
    EXPECT_FALSE(BackgroundShown(rig)) << "the background is hidden before the camera is started";
    EXPECT_FALSE(FeedShown(rig));

    rig.mode->HandleSwapBtn();
    EXPECT_FALSE(rig.device->IsFontFacing);
    EXPECT_TRUE(FeedShown(rig));
    EXPECT_TRUE(rig.device->backCamera->isPlaying());

    // Swapping back asks for the missing front camera again. The count covers the whole capture,
    // so the second failure makes it 2.
    rig.mode->HandleSwapBtn();
    EXPECT_EQ(gametest::CountLines(log, "frontCamera is null"), 2u);
    EXPECT_FALSE(rig.device->backCamera->isPlaying()) << "the camera left is stopped";
    EXPECT_FALSE(FeedShown(rig));
}

TEST(CameraMode, NoCameraAtAllIsLoggedAndShowsNoFeed) {
    phototest::World world;
    world.platform().permissions.Set(platform::kCamera, PermissionStatus::Granted);
    CameraRig rig = MakeRig();
    world.Step();
    ScopedLogCapture log;
    // The camera list is left empty: the mode still turns on and the background goes, and the next
    // press has to bring the background back.
    EXPECT_TRUE(rig.mode->HandleCameraBtn());
    EXPECT_EQ(gametest::CountLines(log, "No camera detected"), 1u);
    EXPECT_FALSE(FeedShown(rig));
    EXPECT_FALSE(BackgroundShown(rig));
    EXPECT_FALSE(rig.mode->HandleCameraBtn());
    EXPECT_TRUE(BackgroundShown(rig));
}

TEST(CameraMode, TheFrontFeedIsMirroredAndTurnedLeftTheBackOneTurnedRight) {
    phototest::World world;
    world.platform().cameras.list = {{"Front Camera", true}, {"Back Camera", false}};
    world.platform().cameras.feedWidth = 640;
    world.platform().cameras.feedHeight = 480;
    world.platform().permissions.Set(platform::kCamera, PermissionStatus::Granted);
    CameraRig rig = MakeRig();
    world.Step();
    rig.mode->HandleCameraBtn();
    // Both feeds share this one widget, so a swap has to overwrite the turn and the mirror left by
    // the other camera.
    Transform& t = rig.device->RawImage()->transform();
    EXPECT_FLOAT_EQ(t.localRotation(), 90.0f);
    // The mirror is on y because the widget is turned a quarter: its own y axis then runs across
    // the screen, so this flips the picture left to right.
    EXPECT_EQ(t.localScale(), (Vec3{1, -1, 1}));
    // 640 x 480 in 1080 x 1920: factor max(1920/640, 1080/480) = 3.
    EXPECT_EQ(rig.device->RawImage()->rectTransform().sizeDelta(), (Vec2{1920, 1440}));

    rig.mode->HandleSwapBtn();
    EXPECT_FLOAT_EQ(t.localRotation(), -90.0f);
    // The back feed is not mirrored, so the swap must set y back from -1 to 1.
    EXPECT_EQ(t.localScale(), (Vec3{1, 1, 1}));
    EXPECT_TRUE(rig.device->backCamera->isPlaying());
    EXPECT_FALSE(rig.device->frontCamera->isPlaying());
}

TEST(CameraMode, TheCoverSizeMakesTheTurnedFeedFillTheArea) {
    struct Case {
        int w, h;
        Vec2 area, size;
    };
    // Since the feed is turned, its width is matched with the area's height and its height with
    // the area's width, and the larger factor wins. 480 x 640 in 1080 x 1920 gives max(1920/480,
    // 1080/640) = 4, so 1920 x 2560; 100 x 100 in 200 x 400 gives max(4, 2) = 4, so 400 x 400.
    const Case cases[] = {
        {640, 480, {1080, 1920}, {1920, 1440}},
        {1920, 1080, {1080, 1920}, {1920, 1080}},
        {480, 640, {1080, 1920}, {1920, 2560}},
        {100, 100, {200, 400}, {400, 400}},
    };
    for (const Case& c : cases) {
        // A static function of plain numbers, so no world or rig is needed here.
        const Vec2 s = CameraDeviceController::GetSizeByTextture(c.w, c.h, c.area);
        EXPECT_NEAR(s.x, c.size.x, 0.01f) << c.w << "x" << c.h;
        EXPECT_NEAR(s.y, c.size.y, 0.01f) << c.w << "x" << c.h;
        // Turned a quarter, the widget's height lies along the area's width and covers it.
        EXPECT_GE(s.y + 0.01f, c.area.x);
        EXPECT_GE(s.x + 0.01f, c.area.y);
    }
}

TEST(CameraMode, WithoutPermissionTheModeIsOnWithNoFeedUntilTheUserSaysYes) {
    phototest::World world;
    world.platform().cameras.list = {{"Front Camera", true}};
    // Requests are held, so the question stays open until the test calls Answer.
    world.platform().permissions.holdRequests = true;
    CameraRig rig = MakeRig();
    world.Step();
    // The mode turns on at the press, before the permission is known; only the background and the
    // feed wait for it.
    EXPECT_TRUE(rig.mode->HandleCameraBtn());
    // One press asks once, and for the camera alone.
    EXPECT_EQ(world.platform().permissions.requests, (std::vector<std::string>{platform::kCamera}));
    world.Step(3);
    EXPECT_TRUE(BackgroundShown(rig)) << "the question is open: nothing changes yet";
    EXPECT_FALSE(FeedShown(rig));
    world.platform().permissions.Answer(true);
    // The answer is acted on in a step, not inside Answer, so one has to run before the checks.
    world.Step();
    EXPECT_FALSE(BackgroundShown(rig));
    EXPECT_TRUE(FeedShown(rig));
}

TEST(CameraMode, ARefusalLeavesTheBackgroundAndALateYesAfterTurningOffChangesNothing) {
    phototest::World world;
    world.platform().cameras.list = {{"Front Camera", true}};
    world.platform().permissions.holdRequests = true;
    CameraRig rig = MakeRig();
    world.Step();

    rig.mode->HandleCameraBtn();
    // After a refusal nothing on the screen changes, yet the mode stays on and takes another press
    // to turn off.
    world.platform().permissions.Answer(false);
    world.Step(2);
    EXPECT_TRUE(rig.mode->IsCameraMode()) << "the mode follows the button";
    EXPECT_TRUE(BackgroundShown(rig));
    EXPECT_FALSE(FeedShown(rig));
    EXPECT_FALSE(rig.mode->HandleCameraBtn());

    // On, then off again while the question is still open, then "yes".
    rig.mode->HandleCameraBtn();
    rig.mode->HandleCameraBtn();
    // The answer comes when the mode is off again, so it must be checked against the present mode;
    // otherwise the feed would appear with nobody having asked for it.
    world.platform().permissions.Answer(true);
    world.Step(2);
    EXPECT_FALSE(rig.mode->IsCameraMode());
    EXPECT_TRUE(BackgroundShown(rig));
    EXPECT_FALSE(FeedShown(rig));
}

TEST(CameraMode, TheResultScreenTakesTheFeedAndTheGameplayCanvasToItsCamera) {
    phototest::World world;
    world.platform().cameras.list = {{"Front Camera", true}};
    world.platform().permissions.Set(platform::kCamera, PermissionStatus::Granted);
    CameraRig rig = MakeRig();
    world.Step();
    rig.mode->HandleCameraBtn();
    // In play the feed is drawn by the game camera, though the rig never set one on this canvas.
    EXPECT_EQ(rig.device->canvas->camera(), rig.cameraGame);
    rig.device->SetCameraWin();
    EXPECT_EQ(rig.device->canvas->camera(), rig.cameraWin);
    // The gameplay canvas moves along with the feed, so both are drawn by the result screen's
    // camera.
    EXPECT_EQ(rig.gameplay->camera(), rig.cameraWin);
    world.Step(3);
    EXPECT_TRUE(rig.device->frontCamera->isPlaying()) << "the feed keeps playing on the result screen";
    // The way back is checked for the feed canvas, which returns to the game camera.
    rig.device->SetCameraGame();
    EXPECT_EQ(rig.device->canvas->camera(), rig.cameraGame);
}

TEST(CameraMode, TheFeedsStopWhenTheControllerGoesWithItsScene) {
    phototest::World world;
    world.platform().cameras.list = {{"Front Camera", true}, {"Back Camera", false}};
    world.platform().permissions.Set(platform::kCamera, PermissionStatus::Granted);
    CameraRig rig = MakeRig();
    world.Step();
    rig.mode->HandleCameraBtn();
    // A handle of the test's own, so the feed can still be asked once the controller that started
    // it is gone.
    auto feed = rig.device->frontCamera;
    ASSERT_TRUE(feed->isPlaying());
    // No step follows, so the feed has to stop during the destruction itself.
    vel::Destroy(&rig.device->node());
    EXPECT_FALSE(feed->isPlaying());
}

// Android plug-in --------------------------------------------------------------------------

TEST(AndroidPlugin, WithoutThePluginStartUpLogsAndEveryCallIsSkipped) {
    phototest::World world;
    // Capture begins before the component is made, because the error is logged while it starts up.
    ScopedLogCapture log;
    auto* bridge = Node::Create("AndroidPluginSupport")->AddComponent<AndroidPluginSupport>();
    world.Step();
    EXPECT_EQ(gametest::CountLines(log, "Plugin Instance Error"), 1u);
    // Counted after the start-up, whose own attempt to reach the plug-in may already be in the
    // list.
    const size_t asked = world.platform().bridge.calls.size();
    bridge->OpenSetting();
    bridge->TurnOnFlash(true);
    bridge->Add();
    bridge->Toast();
    EXPECT_EQ(world.platform().bridge.calls.size(), asked) << "nothing reaches the Java side";
}

TEST(AndroidPlugin, ThePluginGetsTheActivityThenEachCallWithItsArguments) {
    phototest::World world;
    auto& java = world.platform().bridge;
    const std::string plugin = "com.velumbra.plugin.PluginInstance";
    java.DefineClass("com.velumbra.engine.Activity");
    auto activity = java.NewObject("com.velumbra.engine.Activity");
    // The plug-in needs the current activity, which is read from this static field; it has to be
    // defined before the component starts.
    java.DefineStaticField("com.velumbra.engine.VelumbraPlayer", "currentActivity", activity);
    java.DefineClass(plugin, {{"Add", [](const platform::JavaArgs& a) -> platform::JavaValue {
                                   return std::get<int>(a[0]) + std::get<int>(a[1]);
                               }}});
    java.DefineStatic(plugin, "receiveActivity", [](const platform::JavaArgs&) { return platform::JavaValue{}; });
    // Making the activity object above used the same bridge; clearing the list leaves just the
    // component's own calls to compare.
    java.calls.clear();
    ScopedLogCapture log;
    auto* bridge = Node::Create("AndroidPluginSupport")->AddComponent<AndroidPluginSupport>();
    world.Step();
    ASSERT_TRUE(bridge->HasPlugin());
    bridge->OpenSetting();
    bridge->TurnOnFlash(true);
    bridge->Add();
    bridge->Toast();
    // The order matters: the plug-in is created and given the activity at start-up, before any
    // other call. TurnOnFlash reaches it as ToggleFlashLight, and Add and Toast supply their own
    // arguments, since the test passes none.
    EXPECT_EQ(java.calls, (std::vector<std::string>{
                              "new " + plugin + "()",
                              plugin + ".receiveActivity(com.velumbra.engine.Activity@object)",
                              plugin + ".OpenSetting()",
                              plugin + ".ToggleFlashLight(true)",
                              plugin + ".Add(5, 6)",
                              plugin + ".Toast(\"Hello from Velumbra!\")",
                          }));
    // The component itself sends 5 and 6, so the sum that comes back and is logged is 11.
    EXPECT_EQ(gametest::CountLines(log, "AndroidPluginSupport - Add: 11"), 1u);
}
