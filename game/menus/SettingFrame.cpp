/*
 * Presents four on/off settings as sliding knobs and the picture size as a stepping button, with
 * SoundManager holding the values. OnShow measures how far the knobs travel, swaps the banner for
 * the MREC and has SetupSprite draw the controls from the stored settings. A toggle handler writes
 * the flipped value to SoundManager and reads it back to redraw its own knob, so the picture
 * follows what the manager holds. Hide reverses the ad swap.
 */
#include "game/menus/SettingFrame.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Node.h"
#include "engine/ui/Graphic.h"  // Button.h needs it complete
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/SoundManager.h"
#include "game/menus/MenuAds.h"

namespace {
SoundManager* Sound() { return SoundManager::Instance(); }
}  // namespace

void SettingFrame::OnCreate() {
    FrameBase::OnCreate();
    vel::Ref<SettingFrame> self(this);
    // One binder serves all the buttons: it takes the handler as a member pointer, skips a button
    // that is not set, and tests the Ref at click time before calling.
    auto bind = [self](vel::Ref<vel::ui::Button>& button, void (SettingFrame::*handler)()) {
        if (auto* b = button.Get())
            b->onClick.AddListener([self, handler] {
                if (auto* f = self.Get()) (f->*handler)();
            });
    };
    bind(btnMusic, &SettingFrame::OnBtnMusic);
    bind(btnSound, &SettingFrame::OnBtnSound);
    bind(btnVibrate, &SettingFrame::OnBtnVibrate);
    bind(btnSnapping, &SettingFrame::OnBtnSnapping);
    bind(btnBack, &SettingFrame::OnBtnClose);
    bind(btnPictureSize, &SettingFrame::OnBtnPictureSize);
}

void SettingFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    // The edges must be set before SetupSprite, which places the knobs by them. A track 200 wide
    // gives edges of -100 and 100, so with a padding of 20 a knob rests at -80 when off and at 80
    // when on.
    const float width = musicSliderImg ? musicSliderImg->rectTransform().rect().width : 0;
    leftEdge = -width / 2;
    rightEdge = width / 2;
    // Hide gives the banner back: every show takes it away again, or it would cover the MREC.
    MenuAds::ShowBanner(false);
    MenuAds::ShowMrec(true);
    SetupSprite();
}

void SettingFrame::Hide(std::function<void()> onCompleted, bool instant) {
    FrameBase::Hide(std::move(onCompleted), instant);
    MenuAds::ShowMrec(false);
    MenuAds::ShowBanner(true);
}

void SettingFrame::SetupSprite() {
    SoundManager* sound = Sound();
    // Without a SoundManager the knobs, the label and the positions stay as they were.
    if (!sound) return;
    SetKnobPicture(musicToggleImg.Get(), sound->MusicEnabled());
    SetKnobPicture(soundToggleImg.Get(), sound->SoundEnabled());
    SetKnobPicture(vibrateToggleImg.Get(), sound->VibrateEnabled());
    SetKnobPicture(snappingToggleImg.Get(), sound->SnappingEnabled());
    if (auto* text = pictureSizeText.Get()) text->SetText(PictureSizeLabel(sound->PictureScale()));
    SetupTogglePosition();
}

void SettingFrame::SetupTogglePosition() {
    SoundManager* sound = Sound();
    if (!sound) return;
    MoveToggleWithPadding(musicToggleImg.Get(), sound->MusicEnabled());
    MoveToggleWithPadding(soundToggleImg.Get(), sound->SoundEnabled());
    MoveToggleWithPadding(vibrateToggleImg.Get(), sound->VibrateEnabled());
    MoveToggleWithPadding(snappingToggleImg.Get(), sound->SnappingEnabled());
}

void SettingFrame::MoveToggleWithPadding(vel::ui::Image* toggleImg, bool isEnabled) {
    if (!toggleImg) return;
    auto& rect = toggleImg->rectTransform();
    const float target = isEnabled ? rightEdge - padding : leftEdge + padding;
    // The clamp keeps a knob from overshooting. For a step of 0.02, a speed of 100 gives 2, cut to
    // 1, and the knob lands on its target; a speed of 10 gives 0.2, and each call covers a fifth
    // of the distance left.
    const float t = std::clamp(toggleSpeed * vel::Clock::fixedDeltaTime, 0.f, 1.f);
    vel::Vec2 at = rect.anchoredPosition();
    // Moves along x only; the height set in the layout is kept.
    at.x += t * (target - at.x);
    rect.SetAnchoredPosition(at);
}

void SettingFrame::SetKnobPicture(vel::ui::Image* toggleImg, bool isEnabled) {
    if (!toggleImg) return;
    toggleImg->SetSprite(isEnabled ? onSprite : offSprite);
    // The knob's track follows it, when it has on/off pictures of its own.
    vel::ui::Image* track = nullptr;
    // The track is found by comparing the knob with the four known ones, so a new toggle needs its
    // own line here; otherwise its track stays null and keeps its picture.
    if (toggleImg == musicToggleImg.Get()) track = musicSliderImg.Get();
    if (toggleImg == soundToggleImg.Get()) track = soundSliderImg.Get();
    if (toggleImg == vibrateToggleImg.Get()) track = vibrateSliderImg.Get();
    if (toggleImg == snappingToggleImg.Get()) track = snappingSliderImg.Get();
    // Both track pictures are required, since with only one a track could change and never change
    // back.
    if (track && trackOnSprite && trackOffSprite) track->SetSprite(isEnabled ? trackOnSprite : trackOffSprite);
}

void SettingFrame::OnBtnMusic() {
    SoundManager* sound = Sound();
    if (!sound) return;
    // Flips the manager's current value rather than a copy in the panel, so a change made
    // elsewhere is taken into account.
    sound->SetMusicEnabled(!sound->MusicEnabled());
    SetKnobPicture(musicToggleImg.Get(), sound->MusicEnabled());
    MoveToggleWithPadding(musicToggleImg.Get(), sound->MusicEnabled());
}

void SettingFrame::OnBtnSound() {
    SoundManager* sound = Sound();
    if (!sound) return;
    sound->SetSoundEnabled(!sound->SoundEnabled());
    SetKnobPicture(soundToggleImg.Get(), sound->SoundEnabled());
    MoveToggleWithPadding(soundToggleImg.Get(), sound->SoundEnabled());
}

void SettingFrame::OnBtnVibrate() {
    SoundManager* sound = Sound();
    if (!sound) return;
    sound->SetVibrateEnabled(!sound->VibrateEnabled());
    SetKnobPicture(vibrateToggleImg.Get(), sound->VibrateEnabled());
    MoveToggleWithPadding(vibrateToggleImg.Get(), sound->VibrateEnabled());
}

void SettingFrame::OnBtnSnapping() {
    SoundManager* sound = Sound();
    if (!sound) return;
    sound->SetSnappingEnabled(!sound->SnappingEnabled());
    SetKnobPicture(snappingToggleImg.Get(), sound->SnappingEnabled());
    MoveToggleWithPadding(snappingToggleImg.Get(), sound->SnappingEnabled());
}

// Goes through Hide so that the MREC is removed and the banner returns.
void SettingFrame::OnBtnClose() { Hide(nullptr, false); }

std::string SettingFrame::PictureSizeLabel(int scale) { return std::to_string(scale) + "x"; }

void SettingFrame::OnBtnPictureSize() {
    SoundManager* sound = Sound();
    if (!sound) return;
    // Steps within 1 to 3: 1 % 3 + 1 = 2, 2 % 3 + 1 = 3, 3 % 3 + 1 = 1. The label is then written
    // from the value read back.
    sound->SetPictureScale(sound->PictureScale() % 3 + 1);
    if (auto* text = pictureSizeText.Get()) text->SetText(PictureSizeLabel(sound->PictureScale()));
}
