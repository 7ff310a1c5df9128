#include "game/photo/WinFrame.h"

#include "game/bouquet/DraftStore.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "game/ads/UINativeAdView.h"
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
constexpr vel::Color kFailedColor{1, 0, 0, 1};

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
}

void WinFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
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
    GameController* game = GameController::HasInstance() ? GameController::Instance() : nullptr;
    if (::CameraSupport* capture = game ? game->CameraSupport() : nullptr) capture->SetDrawing(false);
    FrameBase::Hide(std::move(onCompleted), instant);
}

// ---------------------------------------------------------------- saving

void WinFrame::OnSaveBtn() { SaveTextureAsPNG(); }

void WinFrame::SaveTextureAsPNG() {
    if (std::optional<vel::Image> texture = CaptureScreenTexture())
        SaveTextureToGallery(std::move(*texture));
    else
        Logs::LogError("Texture is null. Cannot save.");
    GameController* game = GameController::Instance();
    if (SaveImage* store = Store()) store->addTolist(game ? game->nameBG : std::string(), false);
}

std::optional<vel::Image> WinFrame::CaptureScreenTexture() {
    GameController* game = GameController::Instance();
    ::CameraSupport* capture = game ? game->CameraSupport() : nullptr;
    vel::Camera* camera = capture ? capture->Camera() : nullptr;
    std::shared_ptr<vel::RenderTexture> target = camera ? camera->targetTexture : nullptr;
    if (GameManager::HasInstance()) GameManager::Instance()->render = target;
    vel::RenderSystem* render = vel::Engine::Get().Service<vel::RenderSystem>();
    if (!target || !render) return std::nullopt;
    vel::Image picture = render->device().ReadPixels(target.get());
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
        auto request = platform.permissions().Request(
            vel::platform::GallerySaver::PermissionName(ImagePermission::Write));
        // Named: a temporary awaiter holding a lambda does not survive the suspension with g++ 12.
        const vel::WaitUntil answered{[request] { return request->answered; }};
        co_await answered;
        if (!request->granted) {
            Logs::LogWarning("WinFrame - SaveTextureToGallery - no permission to write pictures; nothing saved");
            if (TextNotify* notice = TextNotify::Instance()) notice->Show(kNoPermissionText, kFailedColor);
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
    job_ = std::make_unique<PictureSaveJob>(vel::platform::Platform::Get().gallery(), std::move(next.picture),
                                            kAlbum, std::move(next.fileName));
}

void WinFrame::FinishJob() {
    job_->Wait();
    const bool ok = job_->ok();
    const std::string path = job_->path();
    job_.reset();
    if (!ok) {
        if (TextNotify* notice = TextNotify::Instance()) notice->Show(kFailedText, kFailedColor);
        return;
    }
    Logs::Log("WinFrame - saved " + vel::PathForLog(path));
    // The bouquet is in the album now: its draft is done with.
    DraftStore::Clear();
    // "Saved Successfully" only once the picture is written and recorded: the
    // record's write is waited for frame by frame (it runs on the writer).
    std::shared_ptr<const vel::WriteTicket> record = Store() ? Store()->Record(path) : nullptr;
    if (record && !record->done())
        recording_.push_back(std::move(record));
    else
        ShowRecorded(record);
}

void WinFrame::ShowRecorded(const std::shared_ptr<const vel::WriteTicket>& record) {
    const bool recorded = record && record->ok();
    if (TextNotify* notice = TextNotify::Instance())
        notice->Show(recorded ? kSavedText : kUnrecordedText, recorded ? kSavedColor : kFailedColor);
}

void WinFrame::FinishAll() {
    while (job_ || !waiting_.empty()) {
        StartNextJob();
        FinishJob();
    }
    for (const auto& record : recording_) {
        record->Wait();
        ShowRecorded(record);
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
    while (!recording_.empty() && recording_.front()->done()) {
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
