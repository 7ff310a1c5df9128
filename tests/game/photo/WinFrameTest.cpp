// The capture target and the result screen: formats, the read-back, the
// time-stamped file, saving off the main thread with its notice and record,
// failures that leave no file, and the refused permission.

#include <gtest/gtest.h>

#include "game/bouquet/DraftStore.h"

#include <chrono>

#include "PhotoTestSupport.h"
#include "engine/platform/DesktopGallerySaver.h"
#include "engine/platform/DesktopPermissions.h"
#include "engine/render/ImageFile.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/launch/GameManager.h"
#include "game/core/SoundManager.h"
#include "game/editor/GameController.h"
#include "game/menus/TextNotify.h"
#include "game/photo/CameraDeviceController.h"
#include "game/photo/CameraSupport.h"
#include "game/photo/SaveImage.h"
#include "game/photo/WinFrame.h"
#include "game/menus/SettingFrame.h"
#include "game/scenes/MenuPanels.h"
#include "game/scenes/PhotoPanels.h"
#include "game/ui/FrameManager.h"

using namespace vel;
using vel::platform::PermissionStatus;

// Formats -------------------------------------------------------------------------------------

namespace {

class FormatDevice : public RenderDevice {
  public:
    std::vector<ColorFormat> colours;
    std::vector<DepthFormat> depths;
    int screenWidth() const override { return 8; }
    int screenHeight() const override { return 8; }
    std::shared_ptr<Texture> CreateTexture(const vel::Image&, const std::string&) override { return nullptr; }
    void UpdateTexture(Texture&, const vel::Image&) override {}
    std::shared_ptr<RenderTexture> CreateRenderTexture(int, int, ColorFormat, DepthFormat) override { return nullptr; }
    bool SupportsColorFormat(ColorFormat f) const override {
        return std::find(colours.begin(), colours.end(), f) != colours.end();
    }
    bool SupportsDepthFormat(DepthFormat f) const override {
        return std::find(depths.begin(), depths.end(), f) != depths.end();
    }
    void BeginTarget(RenderTexture*, std::optional<Color>) override {}
    void SetClip(std::optional<RectI>) override {}
    void DrawTriangles(const Texture*, std::span<const Vertex>, std::span<const int>, BlendMode) override {}
    vel::Image ReadPixels(RenderTexture*) override { return {}; }
    void Present() override {}
};

}  // namespace

TEST(CaptureFormats, TheFirstSupportedOfEachListIsTaken) {
    struct Case {
        std::vector<ColorFormat> colours;
        std::vector<DepthFormat> depths;
        ColorFormat colour;
        DepthFormat depth;
    };
    const Case cases[] = {
        {{ColorFormat::RGBA32, ColorFormat::BGRA32, ColorFormat::RGBA4444},
         {DepthFormat::Depth24Stencil8, DepthFormat::Depth32Stencil8},
         ColorFormat::BGRA32,
         DepthFormat::Depth32Stencil8},
        {{ColorFormat::RGBA4444, ColorFormat::ASTC4x4},
         {DepthFormat::Depth24Stencil8},
         ColorFormat::RGBA4444,
         DepthFormat::Depth24Stencil8},
        {{ColorFormat::ASTC4x4}, {}, ColorFormat::ASTC4x4, DepthFormat::Depth16Stencil8},
        // None of the three: the 128-bit float format, asked for without a test.
        {{ColorFormat::RGBA32}, {DepthFormat::None}, ColorFormat::RGBAFloat, DepthFormat::Depth16Stencil8},
    };
    for (const Case& c : cases) {
        FormatDevice device;
        device.colours = c.colours;
        device.depths = c.depths;
        EXPECT_EQ(CameraSupport::ChooseColorFormat(device), c.colour);
        EXPECT_EQ(CameraSupport::ChooseDepthFormat(device), c.depth);
    }
}

TEST(WinFrameFileName, IsTheLocalTimeStampedName) {
    struct Case {
        std::tm t;
        const char* name;
    };
    std::tm a{};
    // tm_year counts from 1900 and tm_mon from 0, so month 0 with day 31 must print as 20240131.
    a.tm_year = 2024 - 1900, a.tm_mon = 0, a.tm_mday = 31, a.tm_hour = 23, a.tm_min = 59, a.tm_sec = 59;
    std::tm b{};
    // Single digits must be padded: month 11 prints as 12, day 3 as 03, and 7:05:09 as 070509.
    b.tm_year = 2026 - 1900, b.tm_mon = 11, b.tm_mday = 3, b.tm_hour = 7, b.tm_min = 5, b.tm_sec = 9;
    for (const Case& c : {Case{a, "Velumbra_20240131_235959.png"}, Case{b, "Velumbra_20261203_070509.png"}})
        EXPECT_EQ(WinFrame::FileNameFor(c.t), c.name);
}

// The result screen on a small stage --------------------------------------------------------

namespace {

// SolidSprite turns 0.9 into byte 229 and 0.1 into 25, far from the limits of 180 and 80 used on
// the saved picture.
constexpr Color kStageRed{0.9f, 0.1f, 0.1f, 1};
constexpr Color kBackgroundBlue{0.1f, 0.2f, 0.9f, 1};

// A stage the size of the 108 x 192 screen: a blue background, a red square
// in the middle, a capture camera (through the photo rig) and a result screen.
struct Stage {
    phototest::World world;
    GameController* game = nullptr;
    WinFrame* frame = nullptr;
    TextNotify* notice = nullptr;
    SaveImage* store = nullptr;
    PhotoPanels::Stage photo;
    Node* square = nullptr;

    explicit Stage(bool withDevice = true) : world(withDevice) {
        world.engine->SetWallClock(
            std::make_unique<FixedWallClock>(std::chrono::system_clock::from_time_t(1700000000)));
        Node::Create("GameManager")->AddComponent<GameManager>();
        PhotoPanels::Register();
        store = Node::Create("SaveImage")->AddComponent<SaveImage>();
        Node* noticeNode = Instantiate(*Templates::Find(PhotoPanels::kTextNotify));
        notice = noticeNode->GetComponent<TextNotify>();

        Node* camNode = Node::Create("Main Camera");
        camNode->SetTag("MainCamera");
        camNode->transform().SetLocalPosition({0, 0, -10});
        auto* cam = camNode->AddComponent<Camera>();
        cam->orthographicSize = 0.96f;
        photo = PhotoPanels::BuildStage(*cam);

        game = Node::Create("GameController")->AddComponent<GameController>();
        game->cameraMain = cam;
        game->cameraSupport = photo.cameraSupport;
        if (world.render) {
            game->defaultBGSprite = phototest::SolidSprite(world.render->device(), 4, 4, kBackgroundBlue);
            square = Node::Create("Square");
            auto* r = square->AddComponent<SpriteRenderer>();
            r->sprite = phototest::SolidSprite(world.render->device(), 40, 40, kStageRed);
        }
        Node* ui = Node::Create("Canvas");
        ui->AddComponent<ui::Canvas>();
        frame = Instantiate<WinFrame>(*PhotoPanels::WinFrameTemplate(), ui);
        world.Step(2);
        game->nameBG = "Background_2";
    }

    void Open() {
        // OnShow is called directly, so no FrameManager is needed. The frame stepped afterwards
        // lets the capture camera draw with the canvas it has just been given.
        frame->OnShow(nullptr, true);
        world.Step();
    }
    // Presses Save and steps until the picture is on disk and handled.
    bool SaveAndWait() {
        frame->OnSaveBtn();
        // StepUntil checks the condition before its first step, so this wait works only if the
        // press has already raised the count when it returns. The count covers earlier presses
        // too. The result is false when the frames run out, hence the ASSERT_TRUE at the callers.
        return world.StepUntil([&] { return frame->PendingSaves() == 0; });
    }
};

}  // namespace

TEST(WinFrameShow, MakesTheCaptureTargetWhenShownAndHandsTheCanvasesToTheCaptureCamera) {
    Stage s;
    if (!s.world.render) GTEST_SKIP() << "no headless SDL device";
    EXPECT_FALSE(s.photo.cameraSupport->RenderTextTure()) << "no screen-sized target before the result screen";
    EXPECT_FALSE(s.photo.captureCamera->enabled());
    s.Open();
    ASSERT_TRUE(s.photo.cameraSupport->RenderTextTure());
    EXPECT_EQ(s.photo.cameraSupport->RenderTextTure()->width(), 108);
    EXPECT_EQ(s.photo.cameraSupport->RenderTextTure()->height(), 192);
    EXPECT_EQ(s.photo.captureCamera->targetTexture, s.photo.cameraSupport->RenderTextTure());
    EXPECT_TRUE(s.photo.captureCamera->enabled());
    const auto* first = s.photo.cameraSupport->RenderTextTure().get();
    s.frame->Hide(nullptr, true);
    s.Open();
    EXPECT_EQ(s.photo.cameraSupport->RenderTextTure().get(), first) << "shown again: the same target";
    EXPECT_EQ(s.frame->rawImage->texture(), s.photo.cameraSupport->RenderTextTure()) << "the target itself, not a copy";
    EXPECT_EQ(s.photo.feedCanvas->camera(), s.photo.captureCamera);
}

TEST(WinFrameSave, ThePictureOfTheStageGoesToTheAlbumWithItsNoticeAndRecord) {
    Stage s;
    if (!s.world.render) GTEST_SKIP() << "no headless SDL device";
    s.Open();
    ASSERT_TRUE(s.SaveAndWait());

    auto& gallery = s.world.platform().gallery;
    ASSERT_EQ(gallery.saves.size(), 1u);
    std::time_t when = 1700000000;
    const std::string name = WinFrame::FileNameFor(*std::localtime(&when));
    EXPECT_EQ(gallery.saves[0].album, "Velumbra");
    EXPECT_EQ(gallery.saves[0].fileName, name);
    const std::string path = "/gallery/Velumbra/" + name;
    const vel::Image& picture = gallery.stored.at(path);
    EXPECT_EQ(picture.channels, 3) << "RGB, no alpha";
    EXPECT_EQ(picture.width, 108);
    EXPECT_EQ(picture.height, 192);
    // The stage: the red square in the middle over the blue background.
    const uint8_t* centre = picture.At(54, 96);
    EXPECT_GT(centre[0], 180);
    EXPECT_LT(centre[2], 80);
    const uint8_t* corner = picture.At(4, 4);
    EXPECT_LT(corner[0], 80);
    EXPECT_GT(corner[2], 180);

    EXPECT_TRUE(s.notice->IsShowing());
    EXPECT_EQ(s.notice->txt_Notify->text(), "Saved Successfully");
    // White on the notice's pill, readable over any screen and under the walk-through's dim.
    EXPECT_EQ(s.notice->txt_Notify->color(), Color::White());
    EXPECT_EQ(s.store->stringList, (std::vector<std::string>{path}));
    EXPECT_EQ(s.store->stringBg, (std::vector<std::string>{"Background_2"}));
}

TEST(WinFrameSave, TheFrameLoopGoesOnWhileThePictureIsWritten) {
    Stage s;
    if (!s.world.render) GTEST_SKIP() << "no headless SDL device";
    s.Open();
    // With the permission granted beforehand, the press hands the picture over within the call and
    // the count is 1 on return.
    s.world.platform().permissions.Set(platform::kWriteExternalStorage, PermissionStatus::Granted);
    s.frame->OnSaveBtn();
    // The press returns with the file handed over, not written and recorded yet.
    EXPECT_EQ(s.frame->PendingSaves(), 1);
    // No frame has run since the press. While the screen is alive, the record and the notice must
    // wait for one, even if the file is already written.
    EXPECT_TRUE(s.store->stringList.empty());
    EXPECT_FALSE(s.notice->IsShowing());
    ASSERT_TRUE(s.world.StepUntil([&] { return s.frame->PendingSaves() == 0; }));
    EXPECT_EQ(s.store->stringList.size(), 1u);
}

TEST(WinFrameSave, TwoSavesInOneSecondKeepOneEntryAndAFailedSaveRecordsNothing) {
    Stage s;
    if (!s.world.render) GTEST_SKIP() << "no headless SDL device";
    s.Open();
    // This press is not waited for, so the next one can start while it is still pending.
    // SaveAndWait then waits for both.
    s.frame->OnSaveBtn();
    ASSERT_TRUE(s.SaveAndWait());
    EXPECT_EQ(s.world.platform().gallery.saves.size(), 2u);
    // Both pictures reach the gallery, but under the fixed clock they share one path, and the
    // store keeps one entry for a path it already holds.
    EXPECT_EQ(s.store->stringList.size(), 1u);
    EXPECT_EQ(s.store->stringBg.size(), 1u);

    s.world.platform().gallery.failSaves = true;  // a full disk
    // The wait succeeds for a failed save too, because it only watches the pending count. The
    // outcome shows in the notice and in the unchanged lists.
    ASSERT_TRUE(s.SaveAndWait());
    EXPECT_EQ(s.notice->txt_Notify->text(), "Failed to save texture");
    EXPECT_EQ(s.notice->txt_Notify->color().r, 1.0f);
    EXPECT_EQ(s.notice->txt_Notify->color().g, 0.0f);
    EXPECT_EQ(s.store->stringList.size(), 1u);
    EXPECT_EQ(s.store->stringBg.size(), 1u);
}

// "Saved Successfully" only when the picture is both written and recorded;
// otherwise the notice says which part failed.
TEST(WinFrameSave, TheNoticeSaysWhatHappenedToThePictureAndItsRecord) {
    struct Case {
        bool writeFails;
        bool recordFails;     // the preferences cannot be written (read-only, full, another instance)
        bool storageRefused;  // the browser refuses to keep the data folder (quota)
        const char* text;
        Color colour;
        size_t listed;
    };
    const Case cases[] = {
        {false, false, false, WinFrame::kSavedText, Color::White(), 1},
        {false, true, false, WinFrame::kUnrecordedText, Color{1, 0, 0, 1}, 1},
        {true, false, false, WinFrame::kFailedText, Color{1, 0, 0, 1}, 0},
        {true, true, false, WinFrame::kFailedText, Color{1, 0, 0, 1}, 0},
        // Recorded in memory, but not kept: the refusal's notice is not covered by a success.
        {false, false, true, WinFrame::kFailedText, Color{1, 0, 0, 1}, 1},
    };
    for (const Case& c : cases) {
        Stage s;
        if (!s.world.render) GTEST_SKIP() << "no headless SDL device";
        s.world.platform().gallery.failSaves = c.writeFails;
        if (c.recordFails) s.world.engine->preferences().SetReadOnly("the data folder is full");
        s.Open();
        if (c.storageRefused) {
            vel::platform::Platform::Find()->storage().Report(false, "QuotaExceededError: the quota has been exceeded");
            s.world.engine->Step();
        }
        ASSERT_TRUE(s.SaveAndWait());
        EXPECT_EQ(s.notice->txt_Notify->text(), c.text);
        EXPECT_EQ(s.notice->txt_Notify->color(), c.colour) << c.text;
        EXPECT_EQ(s.store->stringList.size(), c.listed) << c.text << ": listed in this run all the same";
    }
}

// Two bouquets saved within one second (the same time-stamped name) are two
// pictures in the album and two entries, each with its own background.
TEST(WinFrameSave, TwoBouquetsInOneSecondAreTwoPicturesWithTheirOwnRecords) {
    Stage s;
    if (!s.world.render) GTEST_SKIP() << "no headless SDL device";
    const auto pictures = s.world.data / "real-pictures";
    s.world.UseDesktopGallery(pictures);
    s.Open();
    ASSERT_TRUE(s.SaveAndWait());
    EXPECT_EQ(s.notice->txt_Notify->text(), WinFrame::kSavedText);
    s.store->check = false;  // Next: a new bouquet on a new result screen, the clock still in the same second
    s.game->nameBG = "Background_5";
    ASSERT_TRUE(s.SaveAndWait());
    EXPECT_EQ(s.notice->txt_Notify->text(), WinFrame::kSavedText);

    std::time_t when = 1700000000;
    const std::string name = WinFrame::FileNameFor(*std::localtime(&when));
    const auto album = pictures / "Velumbra";
    const std::string second = platform::DesktopGallerySaver::NumberedName(name, 2);
    EXPECT_EQ(s.store->stringList, (std::vector<std::string>{(album / name).string(), (album / second).string()}));
    EXPECT_EQ(s.store->stringBg, (std::vector<std::string>{"Background_2", "Background_5"}));
    EXPECT_TRUE(ImageFile::Load(album / name));
    EXPECT_TRUE(ImageFile::Load(album / second));
}

TEST(WinFrameSave, ARefusedPermissionStoresNothingRecordsNothingAndSaysWhy) {
    Stage s;
    if (!s.world.render) GTEST_SKIP() << "no headless SDL device";
    auto& permissions = s.world.platform().permissions;
    permissions.holdRequests = true;
    s.Open();
    s.frame->OnSaveBtn();
    s.world.Step(5);
    EXPECT_EQ(permissions.OpenRequests(), 1u) << "the save waits for the answer";
    EXPECT_EQ(s.frame->PendingSaves(), 1);
    permissions.Answer(false);
    // Checked once the refused save is settled, however long the worker would have taken.
    ASSERT_TRUE(s.world.StepUntil([&] { return s.frame->PendingSaves() == 0; }));
    EXPECT_TRUE(s.world.platform().gallery.saves.empty());
    EXPECT_TRUE(s.world.platform().gallery.stored.empty());
    ASSERT_TRUE(s.notice->IsShowing()) << "the press is answered with a hint";
    EXPECT_EQ(s.notice->txt_Notify->text(), WinFrame::kNoPermissionText);
    EXPECT_EQ(s.notice->txt_Notify->color().r, 1.0f);
    EXPECT_EQ(s.notice->txt_Notify->color().g, 0.0f);
    EXPECT_TRUE(s.store->stringList.empty());
    EXPECT_TRUE(s.store->stringBg.empty());

    // Asked again on the next press; this time the user says yes.
    s.frame->OnSaveBtn();
    permissions.Answer(true);
    ASSERT_TRUE(s.world.StepUntil([&] { return s.store->stringList.size() == 1; }));
    EXPECT_EQ(s.store->stringBg, (std::vector<std::string>{"Background_2"}));
}

TEST(WinFrameSave, ASaveStillBeingWrittenWhenTheScreenGoesIsRecorded) {
    Stage s;
    if (!s.world.render) GTEST_SKIP() << "no headless SDL device";
    s.world.platform().permissions.Set(platform::kWriteExternalStorage, PermissionStatus::Granted);
    s.Open();
    s.frame->OnSaveBtn();
    // No frame runs between the press and the checks, so the record has to be made during Destroy,
    // which must see the write through. The store sits on a node of its own and survives; s.frame
    // must not be used afterwards.
    vel::Destroy(&s.frame->node());
    EXPECT_EQ(s.store->stringList.size(), 1u);
    EXPECT_EQ(s.store->stringBg, (std::vector<std::string>{"Background_2"}));
}

TEST(WinFrameSave, NoCaptureIsLoggedAndNothingIsHandedToTheGallery) {
    // Without a device there is no capture target, which is how the missing texture comes about.
    Stage s(false);
    ScopedLogCapture log;
    s.Open();
    s.frame->OnSaveBtn();
    s.world.Step(3);
    EXPECT_EQ(gametest::CountLines(log, "Texture is null. Cannot save."), 1u);
    EXPECT_TRUE(s.world.platform().gallery.saves.empty());
    EXPECT_TRUE(s.store->stringList.empty());
}

TEST(WinFrameSave, AnUnwritableAlbumFailsAndLeavesNoFileBehind) {
    Stage s;
    if (!s.world.render) GTEST_SKIP() << "no headless SDL device";
    // The real desktop gallery, whose album folder cannot be made: a file stands in its place.
    const auto pictures = s.world.data / "real-pictures";
    gametest::WriteText(pictures / "Velumbra", "not a folder");
    s.world.UseDesktopGallery(pictures);

    DraftStore::Save(Bouquet{});
    s.Open();
    ASSERT_TRUE(s.SaveAndWait());
    EXPECT_EQ(s.notice->txt_Notify->text(), "Failed to save texture");
    EXPECT_TRUE(s.store->stringList.empty());
    EXPECT_TRUE(DraftStore::Load()) << "a failed save keeps the bouquet's draft";
    size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(pictures)) files += entry.is_regular_file();
    EXPECT_EQ(files, 1u) << "only the file that was there before";

    // Once the album can be made the same press saves a real PNG there.
    std::filesystem::remove(pictures / "Velumbra");
    ASSERT_TRUE(s.SaveAndWait());
    EXPECT_EQ(s.notice->txt_Notify->text(), "Saved Successfully");
    EXPECT_FALSE(DraftStore::Load()) << "a finished save clears the draft";
    ASSERT_EQ(s.store->stringList.size(), 1u);
    auto png = ImageFile::Load(s.store->stringList[0]);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, 108);
    EXPECT_EQ(png->height, 192);
}

// Sent to the background right after Save, the game may run no frame again
// (a hidden browser tab, a phone app stopped in the background): the pause
// itself finishes the save, so the album keeps its record and the draft file
// on disk is cleared, with the picture written or not by then.
TEST(WinFrameSave, APauseRightAfterSaveFinishesItAndClearsTheDraftOnDisk) {
    Stage s;
    if (!s.world.render) GTEST_SKIP() << "no headless SDL device";
    DraftStore::Save(Bouquet{});
    s.Open();
    s.frame->OnSaveBtn();
    ASSERT_GT(s.frame->PendingSaves(), 0) << "the picture is handed to the saver at the press";
    s.world.engine->SendAppPause(true);
    EXPECT_EQ(s.frame->PendingSaves(), 0);
    s.world.engine->FlushWrites();
    EXPECT_EQ(gametest::ReadText(DraftStore::Path()), "") << "the finished save's draft is cleared on disk";
    EXPECT_EQ(s.store->stringList.size(), 1u) << "and its picture recorded";
    EXPECT_EQ(s.world.platform().gallery.saves.size(), 1u);
}

TEST(WinFrameLeave, HomeAndNextClearTheNotedBackgroundAndLoadTheirScene) {
    struct Case {
        const char* button;
        const char* scene;
        bool keepsDraft;  // Next starts a fresh bouquet; Home leaves the unsaved one for the next Play
    };
    for (const Case c : {Case{"homeBtn", "Home", true}, Case{"nextBtn", "Game", false}}) {
        Stage s(false);
        DraftStore::Save(Bouquet{});
        s.world.engine->scenes().Register("Home", [](Scene&) {});
        s.world.engine->scenes().Register("Game", [](Scene&) {});
        s.Open();
        s.store->addTolist("Background_2", false);
        ASSERT_TRUE(s.store->check);
        Node* button = s.frame->node().FindInDescendants(c.button);
        ASSERT_TRUE(button) << c.button;
        button->GetComponent<ui::Button>()->Press();
        EXPECT_FALSE(s.store->check) << c.button;
        s.world.Step(2);
        ASSERT_TRUE(s.world.engine->scenes().activeScene());
        EXPECT_EQ(s.world.engine->scenes().activeScene()->name(), c.scene) << c.button;
        EXPECT_EQ(DraftStore::Load().has_value(), c.keepsDraft) << c.button;
    }
}

TEST(WinFrameLeave, SettingsOpenOverTheResultScreenAndCloseBackToItUnchanged) {
    Stage s;
    if (!s.world.render) GTEST_SKIP() << "no headless SDL device";
    Node* host = Node::Create("FrameManager");
    auto* frames = host->AddComponent<FrameManager>();
    frames->lstFrameCollectes = {MenuPanels::SettingFrameTemplate()};
    s.Open();
    // Kept to compare identity later: after the settings close, the screen must show the same
    // texture object.
    const auto shown = s.frame->rawImage->texture();
    s.frame->settingBtn->Press();
    // Thirty frames leave time for the settings to finish opening, and the same number is allowed
    // for closing.
    s.world.Step(30);
    auto* settings = frames->GetFrame<SettingFrame>();
    ASSERT_TRUE(settings);
    EXPECT_TRUE(settings->node().activeInHierarchy());
    EXPECT_TRUE(s.frame->node().activeInHierarchy()) << "the result screen stays underneath";
    settings->btnBack->Press();
    s.world.Step(30);
    EXPECT_FALSE(settings->node().activeInHierarchy());
    EXPECT_TRUE(s.frame->node().activeInHierarchy());
    EXPECT_EQ(s.frame->rawImage->texture(), shown);
    ASSERT_TRUE(s.SaveAndWait());
    EXPECT_EQ(s.store->stringList.size(), 1u) << "and it still saves";
}

// Sharing ---------------------------------------------------------------------------------

TEST(WinFrameShare, AnUnsavedBouquetIsSavedFirstThenItsFileIsSharedAndRecorded) {
    Stage s;
    if (!s.world.render) GTEST_SKIP() << "no headless SDL device";
    auto& share = s.world.platform().share;
    auto& gallery = s.world.platform().gallery;
    s.Open();
    s.frame->OnShareBtn();
    EXPECT_TRUE(share.shared.empty()) << "nothing to share before the file is written";
    s.frame->OnShareBtn();  // pressed again while it is written: still one save, one share
    ASSERT_TRUE(s.world.StepUntil([&] { return s.frame->PendingSaves() == 0; }));

    std::time_t when = 1700000000;
    const std::string path = "/gallery/Velumbra/" + WinFrame::FileNameFor(*std::localtime(&when));
    ASSERT_EQ(gallery.saves.size(), 1u);
    EXPECT_EQ(share.shared, std::vector<std::string>{path});
    EXPECT_EQ(s.frame->savedPath(), path);
    EXPECT_EQ(s.store->stringList, std::vector<std::string>{path}) << "a shared picture is recorded like a saved one";
    EXPECT_EQ(s.store->stringBg, std::vector<std::string>{"Background_2"});
    EXPECT_EQ(s.notice->txt_Notify->text(), "Shared") << "the share's answer, not overwritten by the record's";
    EXPECT_EQ(s.notice->txt_Notify->color(), Color::White());

    // Shared again: the same file, no second save.
    s.frame->OnShareBtn();
    EXPECT_EQ(share.shared, (std::vector<std::string>{path, path}));
    EXPECT_EQ(gallery.saves.size(), 1u);
}

TEST(WinFrameShare, SharePressedWhileASaveIsWrittenSharesThatSave) {
    Stage s;
    if (!s.world.render) GTEST_SKIP() << "no headless SDL device";
    s.world.platform().permissions.Set(platform::kWriteExternalStorage, PermissionStatus::Granted);
    s.Open();
    s.frame->OnSaveBtn();
    s.frame->OnShareBtn();
    ASSERT_TRUE(s.world.StepUntil([&] { return s.frame->PendingSaves() == 0; }));
    EXPECT_EQ(s.world.platform().gallery.saves.size(), 1u);
    ASSERT_EQ(s.world.platform().share.shared.size(), 1u);
    EXPECT_EQ(s.world.platform().share.shared[0], s.store->stringList.at(0));
}

// A share that cannot be done says why, in red, and shares nothing it should not.
TEST(WinFrameShare, AShareThatCannotBeDoneSaysWhy) {
    enum class Fault { WriteFails, ShareRefuses, NoSharing, PermissionRefused };
    struct Case {
        Fault fault;
        const char* notice;
        size_t shared;  // calls that reached the share service
    };
    const Case cases[] = {
        {Fault::WriteFails, WinFrame::kShareUnsavedText, 0},
        {Fault::ShareRefuses, "Cannot share: no viewer", 1},
        {Fault::NoSharing, WinFrame::kNoShareText, 0},
        {Fault::PermissionRefused, WinFrame::kNoPermissionText, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notice);
        Stage s;
        if (!s.world.render) GTEST_SKIP() << "no headless SDL device";
        auto& fakes = s.world.platform();
        auto& share = fakes.share;
        auto& permissions = fakes.permissions;
        if (c.fault == Fault::WriteFails) fakes.gallery.failSaves = true;
        if (c.fault == Fault::ShareRefuses) share.answer = {false, "Cannot share: no viewer"};
        if (c.fault == Fault::PermissionRefused) permissions.holdRequests = true;
        if (c.fault == Fault::NoSharing) s.world.UseDesktopGallery(s.world.data / "real-pictures");  // no share service
        s.Open();
        s.frame->OnShareBtn();
        if (c.fault == Fault::PermissionRefused) {
            s.world.Step(2);
            permissions.Answer(false);
        }
        ASSERT_TRUE(s.world.StepUntil([&] { return s.frame->PendingSaves() == 0; }));
        if (c.fault != Fault::NoSharing) {
            EXPECT_EQ(share.shared.size(), c.shared);  // the doubles are gone with NoSharing
        }
        ASSERT_TRUE(s.notice->IsShowing());
        EXPECT_EQ(s.notice->txt_Notify->text(), c.notice);
        EXPECT_EQ(s.notice->txt_Notify->color(), (Color{1, 0, 0, 1}));
        if (c.fault == Fault::NoSharing) {
            EXPECT_FALSE(std::filesystem::exists(s.world.data / "real-pictures" / "Velumbra")) << "nothing saved";
        }

        // The fault gone, the next press shares.
        if (c.fault == Fault::NoSharing) continue;
        fakes.gallery.failSaves = false;
        share.answer = {true, "Shared"};
        s.frame->OnShareBtn();
        if (c.fault == Fault::PermissionRefused) permissions.Answer(true);
        ASSERT_TRUE(s.world.StepUntil([&] { return s.frame->PendingSaves() == 0; }));
        EXPECT_EQ(share.shared.size(), c.shared + 1);
        EXPECT_EQ(s.notice->txt_Notify->text(), "Shared");
    }
}

// Nothing to capture: each press says so, none is left waiting for a save that never comes.
TEST(WinFrameShare, APressThatCannotStartASaveSaysWhyEveryTime) {
    Stage s(false);
    s.Open();
    for (int press = 0; press < 2; ++press) {
        s.frame->OnShareBtn();
        s.world.Step(3);
        EXPECT_EQ(s.frame->PendingSaves(), 0);
        ASSERT_TRUE(s.notice->IsShowing()) << press;
        EXPECT_EQ(s.notice->txt_Notify->text(), WinFrame::kShareUnsavedText) << press;
        s.notice->txt_Notify->SetText("");
    }
    EXPECT_TRUE(s.world.platform().share.shared.empty());
}

// Sharp pictures ----------------------------------------------------------------------------

namespace {

bool Near(const uint8_t* p, Color c) {
    return std::abs(p[0] - c.r * 255) < 40 && std::abs(p[1] - c.g * 255) < 40 && std::abs(p[2] - c.b * 255) < 40;
}

// The widest run of pixels, over every row, that are neither the square's red
// nor the background's blue: how many pixels an edge takes to go from one to the other.
int WidestEdge(const vel::Image& picture) {
    int widest = 0;
    for (int y = 0; y < picture.height; ++y) {
        int run = 0;
        for (int x = 0; x < picture.width; ++x) {
            const uint8_t* p = picture.At(x, y);
            run = Near(p, kStageRed) || Near(p, kBackgroundBlue) ? 0 : run + 1;
            widest = std::max(widest, run);
        }
    }
    return widest;
}

// Aligned k x k blocks holding both red and blue: none in a picture enlarged by repeating pixels.
int MixedBlocks(const vel::Image& picture, int k) {
    int mixed = 0;
    for (int by = 0; by + k <= picture.height; by += k)
        for (int bx = 0; bx + k <= picture.width; bx += k) {
            bool red = false, blue = false;
            for (int y = by; y < by + k; ++y)
                for (int x = bx; x < bx + k; ++x) {
                    red = red || Near(picture.At(x, y), kStageRed);
                    blue = blue || Near(picture.At(x, y), kBackgroundBlue);
                }
            mixed += red && blue;
        }
    return mixed;
}

// The picture enlarged k times, by repeating pixels or by blending neighbours.
vel::Image Enlarged(const vel::Image& small, int k, bool blend) {
    vel::Image out = vel::Image::Blank(small.width * k, small.height * k, 3);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            const float sx = std::clamp((x + 0.5f) / k - 0.5f, 0.f, small.width - 1.f);
            const float sy = std::clamp((y + 0.5f) / k - 0.5f, 0.f, small.height - 1.f);
            const int x0 = blend ? int(sx) : x / k, y0 = blend ? int(sy) : y / k;
            const int x1 = std::min(x0 + 1, small.width - 1), y1 = std::min(y0 + 1, small.height - 1);
            const float fx = blend ? sx - x0 : 0, fy = blend ? sy - y0 : 0;
            for (int ch = 0; ch < 3; ++ch) {
                const float top = small.At(x0, y0)[ch] * (1 - fx) + small.At(x1, y0)[ch] * fx;
                const float bottom = small.At(x0, y1)[ch] * (1 - fx) + small.At(x1, y1)[ch] * fx;
                out.At(x, y)[ch] = static_cast<uint8_t>(top * (1 - fy) + bottom * fy + 0.5f);
            }
        }
    return out;
}

}  // namespace

// The 3x picture is the stage drawn again: its edges take no more pixels than
// the 1x picture's, and it is neither the 1x picture's pixels repeated nor blended.
TEST(WinFrameSharpPicture, A3xPictureIsDrawnAgainAsSharpAsThe1x) {
    Stage s;
    if (!s.world.render) GTEST_SKIP() << "no headless SDL device";
    // A turned square: slanted edges that cross pixels at every position.
    s.square->transform().SetLocalRotation(30);
    s.square->transform().SetLocalScale({2, 2, 1});
    s.Open();
    s.world.Step();
    const auto one = s.frame->CaptureScreenTexture(1);
    const auto three = s.frame->CaptureScreenTexture(3);
    ASSERT_TRUE(one && three);
    EXPECT_EQ(one->width, 108);
    EXPECT_EQ(one->height, 192);
    EXPECT_EQ(three->width, 324);
    EXPECT_EQ(three->height, 576);
    EXPECT_EQ(s.photo.captureCamera->targetTexture, s.photo.cameraSupport->RenderTextTure())
        << "the live target is given back";

    const int edge1 = WidestEdge(*one), edge3 = WidestEdge(*three);
    EXPECT_LE(edge1, 2);
    EXPECT_LE(edge3, edge1) << "a 3x edge is as sharp in pixels as the 1x one";
    EXPECT_GE(WidestEdge(Enlarged(*one, 3, true)), 3) << "the measure sees a blended enlargement";

    EXPECT_EQ(MixedBlocks(Enlarged(*one, 3, false), 3), 0);
    EXPECT_GE(MixedBlocks(*three, 3), 40) << "edges fall inside the 1x pixels: finer than the 1x picture";
    // Both show the same stage: the centre red, the corner blue.
    EXPECT_TRUE(Near(three->At(162, 288), kStageRed));
    EXPECT_TRUE(Near(three->At(6, 6), kBackgroundBlue));
}

TEST(WinFrameSharpPicture, ThePictureSizeSettingSizesTheSavedPicture) {
    for (int scale : {1, 2, 3}) {
        Stage s;
        if (!s.world.render) GTEST_SKIP() << "no headless SDL device";
        auto* sound = Node::Create("SoundManager")->AddComponent<SoundManager>();
        sound->SetPictureScale(scale);
        s.Open();
        ASSERT_TRUE(s.SaveAndWait());
        auto& gallery = s.world.platform().gallery;
        ASSERT_EQ(gallery.saves.size(), 1u);
        EXPECT_EQ(gallery.saves[0].width, 108 * scale);
        EXPECT_EQ(gallery.saves[0].height, 192 * scale);
        const vel::Image& stored = gallery.stored.at(s.store->stringList.at(0));
        EXPECT_TRUE(Near(stored.At(54 * scale, 96 * scale), kStageRed)) << scale;
        EXPECT_EQ(s.notice->txt_Notify->text(), WinFrame::kSavedText);
        EXPECT_EQ(s.photo.cameraSupport->RenderTextTure()->width(), 108) << "the live target keeps the screen's size";
    }
}
