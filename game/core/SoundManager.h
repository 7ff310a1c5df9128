#pragma once
// SoundManager: the music and sound effects, and the player's settings.
// One of the long-lived managers (a Singleton created by the launch).
//
// Settings (SettingSave) live in the preference "SETTING"; they are loaded on
// the first use of any property or on the first save, and written back when
// the application is paused (not on resume), loses focus (not on regaining
// it) and quits. A missing or empty "SETTING" gives the defaults. A stored
// record keeps every valid field; a bad field takes its default and a volume
// outside 0..1 is clamped (both logged). Text that is not a record at all is
// logged and kept under "SETTING.damaged" (then ".damaged.1", ...) before the
// defaults apply.
//
// Music (musicAudioSource, one clip at a time):
// - PlayMusic(clip, volumeScale, loop, fadeDuration): with music on and a
//   positive fade, the player falls from MusicVolume (the setting, not its
//   current volume) to 0 over fadeDuration, then gets the new clip and loop
//   flag, starts, and rises from 0 to MusicVolume × volumeScale (the setting
//   when the fall ends) over 1 s.
//   A fade of 0 or less sets clip, loop and volume at once without starting.
//   With music off the player only gets the clip, so switching music on
//   later plays it. No player or no clip: nothing.
// - StopMusic(fadeDuration, onComplete): falls from 1 to 0, then stops and
//   calls onComplete; at once with no fade; with no player only onComplete.
// - Fade(audio, from, to, duration, onCompleted): one fade at a time; a new
//   one stops the running one where it is (its completion never runs). Each
//   frame adds the frame's (scaled) duration to the elapsed time and sets the
//   volume from + clamp(elapsed / duration, 0, 1) × (to − from); the first
//   step runs at once. When elapsed reaches the duration the volume is set to
//   `to` and onCompleted runs. A fade of 0 completes at once.
// Effects (soundAudioSource, overlapping): PlaySound(clip, volumeScale)
// plays a one-shot when the player and clip exist and sounds are on.
// Loading the settings never applies a volume to the players; only the
// volume setters do. Main thread only.

#include <functional>
#include <memory>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Routine.h"
#include "game/core/SettingSave.h"
#include "game/core/Singleton.h"

class SoundManager : public Singleton<SoundManager> {
  public:
    static constexpr const char* SETTING_SAVE = "SETTING";

    vel::Ref<vel::AudioPlayer> musicAudioSource;
    vel::Ref<vel::AudioPlayer> soundAudioSource;
    std::shared_ptr<vel::AudioClip> soundButton;
    vel::RoutineHandle fadeCoroutine;
    std::optional<SettingSave> settingS;

    // The settings record (loaded on first use).
    SettingSave& SettingS();
    // 0..1. Setting it clamps, stores and applies it to the music player.
    float MusicVolume();
    void SetMusicVolume(float value);
    // 0..1. Setting it clamps, stores and applies it to the sound player.
    float VolumeSound();
    void SetVolumeSound(float value);
    bool MusicEnabled();
    // A change replays the player's clip (on, 0.5 s fade) or stops it (off, 1 s fade).
    void SetMusicEnabled(bool value);
    bool SoundEnabled();
    void SetSoundEnabled(bool value);
    bool VibrateEnabled();
    void SetVibrateEnabled(bool value);
    // The saved picture's size setting, 1..3 (another value is ignored).
    int PictureScale();
    void SetPictureScale(int scale);
    // Whether the editor's gizmo snaps (default on).
    bool SnappingEnabled();
    void SetSnappingEnabled(bool value);

    void PlayMusic(std::shared_ptr<vel::AudioClip> audioClip, float volumeScale, bool loop, float fadeDuration);
    void StopMusic(float fadeDuration, std::function<void()> onComplete);
    void PlaySound(const std::shared_ptr<vel::AudioClip>& audioClip, float volumeScale);
    // PlaySound(soundButton, 1).
    void PlaySoundButton();
    // The device's default vibration, when vibration is on.
    void Vibrate();
    void Fade(vel::AudioPlayer* audio, float from, float to, float duration, std::function<void()> onCompleted);

    void LoadData();
    void SaveData();

    void OnAppPause(bool paused) override;
    void OnAppFocus(bool focused) override;
    void OnAppQuit() override;

  private:
    vel::Routine FadeRoutine(vel::Ref<vel::AudioPlayer> audio, float from, float to, float duration,
                             std::function<void()> onCompleted);
};
