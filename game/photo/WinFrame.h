#pragma once
// WinFrame: the result screen. It shows the stage's capture target live, plays
// the win sound, turns its native ad slot on, and offers Save, Home, Next and
// Settings.
//
// Opening (OnShow): the base show; `rawImage` shows the capture target itself
// (what the capture camera draws while the screen is open is what it shows);
// the feed canvas and the gameplay canvas go to the capture camera
// (CameraDeviceController::SetCameraWin); `winSound` at volume 1; the ad slot
// on while no AdMob banner shows (the card takes the banner's band, so it
// follows the banner each frame).
//
// Saving (Save button, SaveTextureAsPNG):
// 1. the target is read back on the main thread in its own pixel layout, at
//    its size (CaptureForSave; the worker turns it into RGB); none: "Texture
//    is null. Cannot save.";
// 2. the file is named "Velumbra_yyyyMMdd_HHmmss.png" from the local time;
// 3. the image write permission is checked and, if needed, asked for (the
//    save waits for the answer); refused: nothing is written or recorded,
//    "Allow photos to save" in red;
// 4. the PNG is encoded and written into the album "Velumbra" off the main
//    thread (PictureSaveJob, one at a time, in press order; steps 3 to 5
//    are PictureSaver's);
// 5. when the file is on disk its path goes into SaveImage; "Saved
//    Successfully" in white once it is both written and recorded, "Saved, but
//    not recorded" in red when the record could not be written (the album
//    keeps the picture and the next start lists it), or "Failed to save
//    texture" in red (a full disk, an unwritable album: no file is left
//    behind). The gallery never replaces an earlier picture of the same name;
// the bouquet's background name (GameController::nameBG) is noted with
// SaveImage at the press, so each recorded picture gets it.
// A save still being written when the screen goes (scene change, quit) is
// finished and recorded first; so is one at a pause (the game may be stopped
// in the background without another frame), its draft cleared with it.
//
// The picture's size is the "Picture size" setting (SoundManager::PictureScale):
// 1 reads the target back as it is; 2 or 3 draws the stage again into a
// target that many times larger (never an enlarged 1x picture), on the main
// thread like the read-back; the encode and write stay on the worker.
//
// Sharing (Share button): the picture of this bouquet, saved first when it
// is not saved yet (the save above, then the share when its file is on disk),
// goes to the platform's ShareService; its answer is the notice. A share that
// cannot be done says why: no sharing on this platform, the save failed or
// was refused.
//
// Home / Next clear SaveImage's `check` and load "Home" / a fresh "Game";
// Settings pushes SettingFrame over this screen.

#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/BackgroundWriter.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"
#include "game/ui/FrameBase.h"

namespace vel::ui {
class Button;
class RawImage;
}  // namespace vel::ui
class UINativeAdView;
class PictureSaver;

class WinFrame : public FrameBase {
  public:
    static constexpr const char* kAlbum = "Velumbra";
    static constexpr const char* kSavedText = "Saved Successfully";
    static constexpr const char* kFailedText = "Failed to save texture";
    // The picture is in the album but its record could not be written (found again at the next start).
    static constexpr const char* kUnrecordedText = "Saved, but not recorded";
    static constexpr const char* kNoPermissionText = "Allow photos to save";
    static constexpr const char* kNoShareText = "No sharing here";
    static constexpr const char* kShareUnsavedText = "Not saved: not shared";
    static constexpr vel::Color kFailedColor{1, 0, 0, 1};  // the notices of a failure

    vel::Ref<vel::ui::Button> homeBtn;
    vel::Ref<vel::ui::Button> settingBtn;
    vel::Ref<vel::ui::Button> saveBtn;
    vel::Ref<vel::ui::Button> nextBtn;
    vel::Ref<vel::ui::Button> shareBtn;
    vel::Ref<vel::ui::RawImage> rawImage;
    std::shared_ptr<vel::AudioClip> winSound;
    vel::Ref<UINativeAdView> adView;

    WinFrame();
    ~WinFrame() override;

    void OnShow(std::function<void()> onCompleted = nullptr, bool instant = false) override;
    // Stops the capture camera's drawing, then the base hide.
    void Hide(std::function<void()> onCompleted = nullptr, bool instant = false) override;
    void SaveTextureAsPNG();
    // The capture target read back as RGB24 of its size (scale 1), or the
    // stage drawn again at `scale` times it (2, 3; kept within the device's
    // largest target); none without a target or device.
    std::optional<vel::Image> CaptureScreenTexture(int scale = 1);
    // The same picture as read back, before its conversion to RGB.
    std::optional<vel::CapturedPicture> CaptureForSave(int scale = 1);
    void SaveTextureToGallery(vel::Image texture);
    void SaveTextureToGallery(vel::CapturedPicture picture);

    void OnHomeBtn();
    void OnSettingBtn();
    void OnSaveBtn();
    void OnNextBtn();
    void OnShareBtn();
    // Where this bouquet's picture was last saved ("" before a save finished).
    const std::string& savedPath() const;

    // "Velumbra_yyyyMMdd_HHmmss.png" for a local time.
    static std::string FileNameFor(const std::tm& local);
    // Saves handed over and not finished (asking, queued, being written, or their record being written).
    int PendingSaves() const;

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

  private:
    PictureSaver& Saver();
    void FinishAll();
    static void LoadScene(const std::string& name);

    std::unique_ptr<PictureSaver> saver_;  // made with the screen
    void Share(const std::string& path);
    void DropShare(const char* why);

    bool shareWhenSaved_ = false;  // a Share press waits for the save it started
};
