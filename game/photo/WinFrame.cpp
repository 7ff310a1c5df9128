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
#include "game/core/GameManager.h"
#include "game/core/Logs.h"
#include "game/core/SceneLoaderManager.h"
#include "game/core/SoundManager.h"
#include "game/editor/GameController.h"
#include "game/menus/SettingFrame.h"
#include "game/menus/TextNotify.h"
#include "game/photo/CameraDeviceController.h"
#include "game/photo/CameraSupport.h"
#include "game/photo/PictureSaveJob.h"
#include "game/photo/SaveImage.h"
#include "game/ui/FrameManager.h"

using vel::platform::ImagePermission;
using vel::platform::PermissionStatus;

namespace {
constexpr vel::Color kSavedColor = vel::Color::White();

SaveImage* Store() { return SaveImage::Instance(); }
}  // namespace

WinFrame::WinFrame() = default;
WinFrame::~WinFrame() = default;

std::string WinFrame::FileNameFor(const std::tm& t) {
    char name[64];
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
    savedPath_.clear();  // a new show is a new bouquet: Share saves it first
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
    if (std::optional<vel::Image> texture = CaptureScreenTexture(scale)) {
        SaveTextureToGallery(std::move(*texture));
    } else {
        Logs::LogError("Texture is null. Cannot save.");
        if (shareWhenSaved_) DropShare(kShareUnsavedText);
    }
    GameController* game = GameController::Instance();
    if (SaveImage* store = Store()) store->addTolist(game ? game->nameBG : std::string(), false);
}

std::optional<vel::Image> WinFrame::CaptureScreenTexture(int scale) {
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
    vel::Image picture;
    if (scale <= 1) {
        picture = device.ReadPixels(target.get());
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
        picture = render->DrawCameraInto(*camera, large);
    }
    if (picture.empty()) return std::nullopt;
    return picture;
}

void WinFrame::SaveTextureToGallery(vel::Image texture) {
    const std::string fileName = FileNameFor(vel::Engine::Get().wallClock().LocalNow());
    if (!vel::platform::Platform::Find()) {
        Logs::LogError("WinFrame - SaveTextureToGallery - no gallery on this platform");
        return;
    }
    if (!node().activeInHierarchy()) {
        Logs::LogWarning("WinFrame - SaveTextureToGallery - the result screen is not shown; nothing saved");
        return;
    }
    std::erase_if(asking_, [](const vel::RoutineHandle& h) { return !h.IsRunning(); });
    vel::RoutineHandle ask = StartRoutine(AskThenWrite(std::move(texture), fileName));
    if (ask.IsRunning()) asking_.push_back(ask);
}

vel::Routine WinFrame::AskThenWrite(vel::Image picture, std::string fileName) {
    vel::platform::Platform& platform = vel::platform::Platform::Get();
    if (platform.gallery().CheckPermission(ImagePermission::Write) != PermissionStatus::Granted) {
        auto request =
            platform.permissions().Request(vel::platform::GallerySaver::PermissionName(ImagePermission::Write));
        // Named: a temporary awaiter holding a lambda does not survive the suspension with g++ 12.
        const vel::WaitUntil answered{[request] { return request->answered; }};
        co_await answered;
        if (!request->granted) {
            Logs::LogWarning("WinFrame - SaveTextureToGallery - no permission to write pictures; nothing saved");
            if (TextNotify* notice = TextNotify::Instance()) notice->Show(kNoPermissionText, kFailedColor);
            if (shareWhenSaved_) {
                shareWhenSaved_ = false;
                Logs::LogWarning("WinFrame - Share - the picture could not be saved: no permission");
            }
            co_return;
        }
    }
    waiting_.push_back({std::move(picture), std::move(fileName)});
    StartNextJob();
}

void WinFrame::StartNextJob() {
    if (job_ || waiting_.empty()) return;
    Waiting next = std::move(waiting_.front());
    waiting_.pop_front();
    job_ = std::make_unique<PictureSaveJob>(vel::platform::Platform::Get().gallery(), std::move(next.picture), kAlbum,
                                            std::move(next.fileName));
}

void WinFrame::FinishJob() {
    job_->Wait();
    const bool ok = job_->ok();
    const std::string path = job_->path();
    job_.reset();
    if (!ok) {
        if (TextNotify* notice = TextNotify::Instance()) notice->Show(kFailedText, kFailedColor);
        if (shareWhenSaved_) DropShare(kShareUnsavedText);
        return;
    }
    Logs::Log("WinFrame - saved " + vel::PathForLog(path));
    // The bouquet is in the album now: its draft is done with.
    DraftStore::Clear();
    savedPath_ = path;
    // Shared as soon as the file is on disk; its record is written meanwhile
    // and, once written, leaves the share's notice standing.
    const bool shared = std::exchange(shareWhenSaved_, false);
    if (shared) Share(path);
    // "Saved Successfully" only once the picture is written and recorded: the
    // record's write is waited for frame by frame (it runs on the writer).
    std::shared_ptr<const vel::WriteTicket> record = Store() ? Store()->Record(path) : nullptr;
    if (record && !record->done())
        recording_.push_back({std::move(record), shared});
    else
        ShowRecorded({record, shared});
}

void WinFrame::ShowRecorded(const Recording& recording) {
    const bool recorded = recording.record && recording.record->ok();
    if (recorded && recording.shared) return;
    if (TextNotify* notice = TextNotify::Instance())
        notice->Show(recorded ? kSavedText : kUnrecordedText, recorded ? kSavedColor : kFailedColor);
}

void WinFrame::FinishAll() {
    if (shareWhenSaved_)
        Logs::LogWarning("WinFrame - Share - the screen went before the picture was saved; not shared");
    shareWhenSaved_ = false;  // the picture is still saved and recorded below
    while (job_ || !waiting_.empty()) {
        StartNextJob();
        FinishJob();
    }
    for (const Recording& recording : recording_) {
        recording.record->Wait();
        ShowRecorded(recording);
    }
    recording_.clear();
}

int WinFrame::PendingSaves() const {
    int asking = 0;
    for (const auto& h : asking_) asking += h.IsRunning();
    return asking + static_cast<int>(waiting_.size()) + (job_ ? 1 : 0) + static_cast<int>(recording_.size());
}

void WinFrame::OnFrame() {
    // The native card takes the banner's band when no banner shows there.
    if (adView && node().activeInHierarchy()) adView->Show(!MenuAds::BannerShown());
    while (!recording_.empty() && recording_.front().record->done()) {
        ShowRecorded(recording_.front());
        recording_.pop_front();
    }
    if (job_ && job_->done()) {
        FinishJob();
        StartNextJob();
    }
}

void WinFrame::OnDestroy() { FinishAll(); }

void WinFrame::OnAppQuit() { FinishAll(); }

// ---------------------------------------------------------------- sharing

void WinFrame::OnShareBtn() {
    vel::platform::Platform* platform = vel::platform::Platform::Find();
    if (!platform || !platform->share()) {
        DropShare(kNoShareText);
        return;
    }
    if (!savedPath_.empty()) {
        Share(savedPath_);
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
    if (SceneLoaderManager::HasInstance() || vel::Engine::Get().FindFirst<SceneLoaderManager>()) {
        SceneLoaderManager::Instance()->LoadSceneAsyn(name);
        return;
    }
    Logs::LogWarning("WinFrame - no SceneLoaderManager: loading " + name + " without the fade");
    vel::Engine::Get().scenes().LoadAsync(name);
}

void WinFrame::OnHomeBtn() {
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
