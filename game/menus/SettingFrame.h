#pragma once
// SettingFrame: the settings panel — music, sound effects, vibration and the
// editor's snapping, each switched by a sliding toggle, and a close button. The settings belong to
// SoundManager (which stores them in "SETTING"); the panel reads them afresh
// at every show. While it is open the AdMob banner makes way for the MAX MREC.
//
// - Creation: the four buttons get their handlers; the banner is hidden.
// - OnShow: base show; leftEdge/rightEdge = ∓ half the music track's width
//   (it serves all four); MREC shown; SetupSprite.
// - A knob sits at rightEdge − padding when on, leftEdge + padding when off;
//   MoveToggleWithPadding moves it t = clamp(toggleSpeed × fixed step, 0, 1)
//   of the way there, once per call (with the defaults: all the way).
// - A toggle button flips its setting, then sets that knob's picture and moves it.
// - Picture size (btnPictureSize): each press steps the saved picture's size
//   1x -> 2x -> 3x -> 1x (SoundManager::PictureScale, stored with the other
//   settings); pictureSizeText shows it.
// - Hide: base hide; MREC hidden; banner shown again without reloading.

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "game/ui/FrameBase.h"

namespace vel::ui {
class Button;
class Image;
class Text;
}  // namespace vel::ui

class SettingFrame : public FrameBase {
  public:
    float toggleSpeed = 100;
    float padding = 20;
    vel::Ref<vel::ui::Button> btnMusic, btnSound, btnVibrate, btnBack;
    vel::Ref<vel::ui::Button> btnPictureSize, btnSnapping;
    vel::Ref<vel::ui::Text> pictureSizeText;
    std::shared_ptr<vel::Sprite> onSprite, offSprite;
    vel::Ref<vel::ui::Image> musicToggleImg, soundToggleImg, vibrateToggleImg, snappingToggleImg;
    vel::Ref<vel::ui::Image> musicSliderImg, soundSliderImg, vibrateSliderImg, snappingSliderImg;
    // Track pictures for on and off (optional: a track without them keeps its picture).
    std::shared_ptr<vel::Sprite> trackOnSprite, trackOffSprite;
    float leftEdge = 0, rightEdge = 0;

    void OnShow(std::function<void()> onCompleted = nullptr, bool instant = false) override;
    void Hide(std::function<void()> onCompleted = nullptr, bool instant = false) override;

    void OnBtnMusic();
    void OnBtnSound();
    void OnBtnVibrate();
    void OnBtnSnapping();
    void OnBtnClose();
    void OnBtnPictureSize();
    // "1x", "2x", "3x".
    static std::string PictureSizeLabel(int scale);

    void SetupSprite();
    void SetupTogglePosition();
    void MoveToggleWithPadding(vel::ui::Image* toggleImg, bool isEnabled);

    void OnCreate() override;

  private:
    void SetKnobPicture(vel::ui::Image* toggleImg, bool isEnabled);
};
