#include "game/photo/WinFrame.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "game/ads/UINativeAdView.h"
#include "game/bouquet/DraftStore.h"
#include "game/menus/MenuAds.h"
#include "game/launch/GameManager.h"
#include "game/core/Logs.h"
#include "game/launch/SceneLoaderManager.h"
#include "game/core/SoundManager.h"
#include "game/editor/GameController.h"
#include "game/menus/SettingFrame.h"
#include "game/menus/TextNotify.h"
#include "game/photo/CameraDeviceController.h"
#include "game/photo/CameraSupport.h"
#include "game/photo/PictureSaver.h"
#include "game/photo/SaveImage.h"
#include "game/ui/FrameManager.h"

namespace {
constexpr vel::Color kSavedColor = vel::Color::White();

SaveImage* Store() { return SaveImage::Instance(); }
}  // namespace

// Constructor and destructor are defined here because the header only declares PictureSaveJob, and
// unique_ptr needs the full type to delete it.
WinFrame::WinFrame() = default;
WinFrame::~WinFrame() = default;

PictureSaver& WinFrame::Saver() {
    if (saver_) return *saver_;
    saver_ = std::make_unique<PictureSaver>(kAlbum);
    saver_->refused = [this] {
        Logs::LogWarning("WinFrame - SaveTextureToGallery - no permission to write pictures; nothing saved");
        if (TextNotify* notice = TextNotify::Instance()) notice->Show(kNoPermissionText, kFailedColor);
        if (shareWhenSaved_) {
            shareWhenSaved_ = false;
            Logs::LogWarning("WinFrame - Share - the picture could not be saved: no permission");
        }
    };
    saver_->failed = [this] {
        if (TextNotify* notice = TextNotify::Instance()) notice->Show(kFailedText, kFailedColor);
        if (shareWhenSaved_) DropShare(kShareUnsavedText);
    };
    saver_->saved = [this](const std::string& path) {
        Logs::Log("WinFrame - saved " + vel::PathForLog(path));
        // The bouquet is in the album now: its draft is done with.
        DraftStore::Clear();
        // Shared as soon as the file is on disk; its record is written meanwhile
        // and, once written, leaves the share's notice standing.
        const bool shared = std::exchange(shareWhenSaved_, false);
        if (shared) Share(path);
        return shared;
    };
    // "Saved Successfully" only once the picture is written and recorded: the
    // record's write is waited for frame by frame (it runs on the writer).
    saver_->record = [](const std::string& path) {
        return Store() ? Store()->Record(path) : std::shared_ptr<const vel::WriteTicket>();
    };
    saver_->recorded = [](bool recorded, bool shared) {
        if (recorded && shared) return;
        // While the browser refuses to keep the data folder the picture is only
        // in memory: the failure notice stands, never "Saved Successfully".
        auto* platform = vel::platform::Platform::Find();
        if (recorded && platform && platform->storage().refusing()) {
            if (TextNotify* notice = TextNotify::Instance()) notice->Show(kFailedText, kFailedColor);
            return;
        }
        if (TextNotify* notice = TextNotify::Instance())
            notice->Show(recorded ? kSavedText : kUnrecordedText, recorded ? kSavedColor : kFailedColor);
    };
    return *saver_;
}

const std::string& WinFrame::savedPath() const {
    static const std::string none;
    return saver_ ? saver_->lastSaved() : none;
}

std::string WinFrame::FileNameFor(const std::tm& t) {
    char name[64];
    // std::tm counts years from 1900 and months from 0: tm_year 100 with tm_mon 0 prints as
    // 200001. The zero padding keeps every field at a fixed width, so names sort by time.
    std::snprintf(name, sizeof name, "Velumbra_%04d%02d%02d_%02d%02d%02d.png", t.tm_year + 1900, t.tm_mon + 1,
                  t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
    return name;
}

void WinFrame::OnCreate() {
    const vel::Ref<WinFrame> self(this);
    auto bind = [self](const vel::Ref<vel::ui::Button>& button, void (WinFrame::*handler)()) {
        if (button)
            button->onClick.AddListener([self, handler] {
                if (WinFrame* frame = self.Get()) (frame->*handler)();
            });
    };
    bind(homeBtn, &WinFrame::OnHomeBtn);
    bind(settingBtn, &WinFrame::OnSettingBtn);
    bind(saveBtn, &WinFrame::OnSaveBtn);
    bind(nextBtn, &WinFrame::OnNextBtn);
    bind(shareBtn, &WinFrame::OnShareBtn);
}

void WinFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    Saver().ForgetLastSaved();  // a new show is a new bouquet: Share saves it first
    if (PendingSaves() == 0) shareWhenSaved_ = false;
    GameController* game = GameController::Instance();
    ::CameraSupport* capture = game ? game->CameraSupport() : nullptr;
    if (capture) capture->SetDrawing(true);
    if (rawImage && capture) rawImage->SetTexture(capture->RenderTextTure());
    if (auto* device = CameraDeviceController::Instance()) device->SetCameraWin();
    if (auto* sound = SoundManager::Instance()) sound->PlaySound(winSound, 1);
    if (adView) adView->Show(!MenuAds::BannerShown());
}

void WinFrame::Hide(std::function<void()> onCompleted, bool instant) {
    // The picture stays as last drawn while the screen goes.
    GameController* game = GameController::IfPresent();
    if (::CameraSupport* capture = game ? game->CameraSupport() : nullptr) capture->SetDrawing(false);
    FrameBase::Hide(std::move(onCompleted), instant);
}

// ---------------------------------------------------------------- saving

void WinFrame::OnSaveBtn() { SaveTextureAsPNG(); }

void WinFrame::SaveTextureAsPNG() {
    SoundManager* settings =
        SoundManager::HasInstance() ? SoundManager::Instance() : vel::Engine::Get().FindFirst<SoundManager>();
    const int scale = settings ? settings->PictureScale() : 1;
    if (std::optional<vel::CapturedPicture> texture = CaptureForSave(scale)) {
        SaveTextureToGallery(std::move(*texture));
    } else {
        Logs::LogError("Texture is null. Cannot save.");
        if (shareWhenSaved_) DropShare(kShareUnsavedText);
    }
    GameController* game = GameController::Instance();
    if (SaveImage* store = Store()) store->addTolist(game ? game->nameBG : std::string(), false);
}

std::optional<vel::Image> WinFrame::CaptureScreenTexture(int scale) {
    std::optional<vel::CapturedPicture> captured = CaptureForSave(scale);
    if (!captured) return std::nullopt;
    return std::move(*captured).ToRgb();
}

std::optional<vel::CapturedPicture> WinFrame::CaptureForSave(int scale) {
    GameController* game = GameController::Instance();
    ::CameraSupport* capture = game ? game->CameraSupport() : nullptr;
    vel::Camera* camera = capture ? capture->Camera() : nullptr;
    std::shared_ptr<vel::RenderTexture> target = camera ? camera->targetTexture : nullptr;
    if (auto* found = GameManager::IfPresent()) found->render = target;
    vel::RenderSystem* render = vel::Engine::Get().Service<vel::RenderSystem>();
    if (!target || !render) return std::nullopt;
    vel::RenderDevice& device = render->device();
    const int largest = std::max(target->width(), target->height());
    const int fits = largest > 0 ? std::max(1, device.maxTextureSize() / largest) : 1;
    if (scale > fits) {
        Logs::LogWarning("WinFrame - a " + std::to_string(scale) + "x picture is larger than the device draws; " +
                         std::to_string(fits) + "x instead");
        scale = fits;
    }
    vel::CapturedPicture picture;
    if (scale <= 1) {
        picture = device.ReadPixelsForEncoding(target.get());
    } else {
        // The stage drawn again at the larger size: every edge as sharp as on the screen.
        auto large = device.CreateRenderTexture(target->width() * scale, target->height() * scale,
                                                ::CameraSupport::ChooseColorFormat(device),
                                                ::CameraSupport::ChooseDepthFormat(device));
        if (!large) {
            Logs::LogError("WinFrame - the " + std::to_string(scale) + "x render target could not be made");
            return std::nullopt;
        }
        large->SetName("CaptureTargetLarge");
        picture = {render->DrawCameraInto(*camera, large)};
    }
    if (picture.empty()) return std::nullopt;
    return picture;
}

void WinFrame::SaveTextureToGallery(vel::Image texture) {
    SaveTextureToGallery(vel::CapturedPicture{std::move(texture)});
}

void WinFrame::SaveTextureToGallery(vel::CapturedPicture texture) {
    const std::string fileName = FileNameFor(vel::Engine::Get().wallClock().LocalNow());
    if (!vel::platform::Platform::Find()) {
        Logs::LogError("WinFrame - SaveTextureToGallery - no gallery on this platform");
        return;
    }
    if (!node().activeInHierarchy()) {
        Logs::LogWarning("WinFrame - SaveTextureToGallery - the result screen is not shown; nothing saved");
        return;
    }
    Saver().Submit(vel::platform::Platform::Get(), std::move(texture), fileName);
}

void WinFrame::FinishAll() {
    if (shareWhenSaved_)
        Logs::LogWarning("WinFrame - Share - the screen went before the picture was saved; not shared");
    shareWhenSaved_ = false;  // the picture is still saved and recorded below
    if (saver_) saver_->FinishAll();
}

int WinFrame::PendingSaves() const { return saver_ ? saver_->Pending() : 0; }

void WinFrame::OnFrame() {
    // The native card takes the banner's band when no banner shows there.
    if (adView && node().activeInHierarchy()) adView->Show(!MenuAds::BannerShown());
    if (saver_) saver_->Poll();
}

// When both this and OnAppQuit() run, the second finds job_ and waiting_ empty and does nothing.
void WinFrame::OnDestroy() { FinishAll(); }

// Sent to the background (a phone's home button, a hidden browser tab) the
// game may run no frame again before it is stopped: a picture asked for is
// written, recorded and its draft cleared now, as at quit. A share asked for
// still follows its picture.
void WinFrame::OnAppPause(bool paused) {
    if (paused && saver_) saver_->FinishAll();
}

void WinFrame::OnAppQuit() { FinishAll(); }

// ---------------------------------------------------------------- sharing

void WinFrame::OnShareBtn() {
    vel::platform::Platform* platform = vel::platform::Platform::Find();
    if (!platform || !platform->share()) {
        DropShare(kNoShareText);
        return;
    }
    if (!savedPath().empty()) {
        Share(savedPath());
        return;
    }
    if (shareWhenSaved_) return;  // a second press while its save is written
    shareWhenSaved_ = true;
    if (PendingSaves() > 0) return;  // the save under way is the one shared
    SaveTextureAsPNG();
    // Nothing handed over (no gallery, the screen not shown): said, not left waiting.
    if (shareWhenSaved_ && PendingSaves() == 0) DropShare(kShareUnsavedText);
}

void WinFrame::Share(const std::string& path) {
    vel::platform::Platform* platform = vel::platform::Platform::Find();
    vel::platform::ShareService* share = platform ? platform->share() : nullptr;
    if (!share) {
        DropShare(kNoShareText);
        return;
    }
    const vel::platform::ShareResult result = share->SharePicture(path);
    Logs::Log(std::string("WinFrame - Share - ") + share->Name() + ": " + (result.shared ? "shared " : "not shared ") +
              vel::PathForLog(path));
    if (TextNotify* notice = TextNotify::Instance())
        notice->Show(result.notice, result.shared ? kSavedColor : kFailedColor);
}

void WinFrame::DropShare(const char* why) {
    shareWhenSaved_ = false;
    Logs::LogWarning(std::string("WinFrame - Share - ") + why);
    if (TextNotify* notice = TextNotify::Instance()) notice->Show(why, kFailedColor);
}

// ---------------------------------------------------------------- leaving

void WinFrame::LoadScene(const std::string& name) {
    // FindFirst() also covers a manager that is in the scene while HasInstance() is still false.
    // Instance() is called only once one of the two has found it.
    if (SceneLoaderManager::HasInstance() || vel::Engine::Get().FindFirst<SceneLoaderManager>()) {
        SceneLoaderManager::Instance()->LoadSceneAsyn(name);
        return;
    }
    Logs::LogWarning("WinFrame - no SceneLoaderManager: loading " + name + " without the fade");
    vel::Engine::Get().scenes().LoadAsync(name);
}

void WinFrame::OnHomeBtn() {
    // While `check` stays set, SaveImage refuses a new background, and pictures of the next
    // bouquet would be paired with this one's.
    if (SaveImage* store = Store()) store->check = false;
    LoadScene(SceneLoaderManager::SCENE_HOME);
}

void WinFrame::OnNextBtn() {
    if (SaveImage* store = Store()) store->check = false;
    DraftStore::Clear();  // a fresh bouquet
    LoadScene(SceneLoaderManager::SCENE_GAME);
}

void WinFrame::OnSettingBtn() {
    if (FrameManager* frames = FrameManager::Instance()) frames->Push<SettingFrame>();
}
