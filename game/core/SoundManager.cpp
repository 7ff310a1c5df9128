/*
 * Keeps the player's settings as one record in memory and drives the music and effect players by
 * it. The getters and setters reach the record through SettingS(), so whichever runs first loads
 * the stored preference. Setters change memory only; SaveData writes the record out, called from
 * the pause, focus-loss and quit hooks. Timed music changes from PlayMusic and StopMusic share the
 * single fadeCoroutine slot, so a later one replaces an earlier one still running.
 */
#include "game/core/SoundManager.h"

#include <algorithm>

#include "engine/audio/Vibration.h"
#include "engine/core/Engine.h"
#include "game/core/Logs.h"

namespace {
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

// Every path through LoadData leaves settingS filled, with defaults if need be, and the
// dereference relies on that.
SettingSave& SoundManager::SettingS() {
    if (!settingS) LoadData();
    return *settingS;
}

// Clamped again on reading because settingS is public and can be written without going through the
// setter.
float SoundManager::MusicVolume() { return Clamp01(SettingS().MusicVolume); }

void SoundManager::SetMusicVolume(float value) {
    SettingS().MusicVolume = Clamp01(value);
    if (auto* music = musicAudioSource.Get()) music->SetVolume(SettingS().MusicVolume);
}

float SoundManager::VolumeSound() { return Clamp01(SettingS().SoundVolume); }

void SoundManager::SetVolumeSound(float value) {
    SettingS().SoundVolume = Clamp01(value);
    if (auto* sound = soundAudioSource.Get()) sound->SetVolume(SettingS().SoundVolume);
}

bool SoundManager::MusicEnabled() { return SettingS().MusicEnabled; }

void SoundManager::SetMusicEnabled(bool value) {
    if (SettingS().MusicEnabled == value) return;
    // Stored before the calls below because PlayMusic reads the switch: with the old value it
    // would only set the clip and return.
    SettingS().MusicEnabled = value;
    if (value) {
        auto* music = musicAudioSource.Get();
        // Restarts whatever clip the player holds, including one PlayMusic left there while music
        // was off. The loop flag and scale of that earlier call are not kept: the clip loops at
        // scale 0.5, so a MusicVolume of 0.8 rises to 0.4.
        PlayMusic(music ? music->clip() : nullptr, 0.5f, true, 0.5f);
    } else {
        StopMusic(1, nullptr);
    }
}

bool SoundManager::SoundEnabled() { return SettingS().SoundEnabled; }
void SoundManager::SetSoundEnabled(bool value) { SettingS().SoundEnabled = value; }
bool SoundManager::VibrateEnabled() { return SettingS().VibrateEnabled; }
void SoundManager::SetVibrateEnabled(bool value) { SettingS().VibrateEnabled = value; }
bool SoundManager::SnappingEnabled() { return SettingS().SnappingEnabled; }
void SoundManager::SetSnappingEnabled(bool value) { SettingS().SnappingEnabled = value; }
int SoundManager::PictureScale() { return SettingS().PictureScale; }
void SoundManager::SetPictureScale(int scale) {
    if (SettingSave::IsPictureScale(scale)) SettingS().PictureScale = scale;
}

void SoundManager::PlayMusic(std::shared_ptr<vel::AudioClip> audioClip, float volumeScale, bool loop,
                             float fadeDuration) {
    vel::AudioPlayer* music = musicAudioSource.Get();
    if (!music || !audioClip) return;
    if (!MusicEnabled()) {
        music->SetClip(std::move(audioClip));
        return;
    }
    if (fadeDuration <= 0) {
        music->SetClip(std::move(audioClip));
        music->SetLoop(loop);
        music->SetVolume(MusicVolume() * volumeScale);
        return;
    }
    // The fall spans many frames, so the callback holds a Ref and looks the player up again in
    // case it was destroyed meanwhile.
    vel::Ref<vel::AudioPlayer> player(music);
    Fade(music, MusicVolume(), 0, fadeDuration, [this, player, audioClip, loop, volumeScale] {
        vel::AudioPlayer* p = player.Get();
        if (!p) return;
        p->SetClip(audioClip);
        p->SetLoop(loop);
        p->Play();
        // The rise aims at the volume setting as it is now, after the fall.
        Fade(p, 0, MusicVolume() * volumeScale, 1, nullptr);
    });
}

void SoundManager::StopMusic(float fadeDuration, std::function<void()> onComplete) {
    vel::AudioPlayer* music = musicAudioSource.Get();
    if (music && fadeDuration > 0) {
        vel::Ref<vel::AudioPlayer> player(music);
        // If another fade starts before this one ends, the player is not stopped here and
        // onComplete is dropped. Switching music back on during the fall relies on this.
        Fade(music, 1, 0, fadeDuration, [player, onComplete = std::move(onComplete)] {
            if (auto* p = player.Get()) p->Stop();
            if (onComplete) onComplete();
        });
        return;
    }
    if (music) music->Stop();
    if (onComplete) onComplete();
}

void SoundManager::PlaySound(const std::shared_ptr<vel::AudioClip>& audioClip, float volumeScale) {
    vel::AudioPlayer* sound = soundAudioSource.Get();
    if (!sound || !audioClip || !SoundEnabled()) return;
    sound->PlayOneShot(audioClip, volumeScale);
}

void SoundManager::PlaySoundButton() { PlaySound(soundButton, 1); }

void SoundManager::Vibrate() {
    if (VibrateEnabled()) vel::Vibration::Get().Vibrate();
}

void SoundManager::Fade(vel::AudioPlayer* audio, float from, float to, float duration,
                        std::function<void()> onCompleted) {
    // Stopping comes before the null check, so a call without a player still cancels the running
    // fade.
    if (fadeCoroutine.IsRunning()) StopRoutine(fadeCoroutine);
    fadeCoroutine = {};
    if (!audio) return;
    fadeCoroutine =
        StartRoutine(FadeRoutine(vel::Ref<vel::AudioPlayer>(audio), from, to, duration, std::move(onCompleted)));
}

vel::Routine SoundManager::FadeRoutine(vel::Ref<vel::AudioPlayer> audio, float from, float to, float duration,
                                       std::function<void()> onCompleted) {
    float elapsed = 0;
    // Falling from 0.8 to 0 over 0.5 s, an elapsed time of 0.25 gives 0.8 + 0.5 × (0 − 0.8) = 0.4.
    // A duration of 0 skips the loop, and with it the division.
    while (elapsed < duration) {
        vel::AudioPlayer* p = audio.Get();
        if (!p) co_return;  // the player went away: nothing left to fade
        elapsed += vel::Time::deltaTime();
        p->SetVolume(from + std::clamp(elapsed / duration, 0.0f, 1.0f) * (to - from));
        co_await vel::NextFrame{};
    }
    if (vel::AudioPlayer* p = audio.Get()) p->SetVolume(to);
    // Runs even when the player vanished during the last wait, so callbacks must check the player
    // themselves.
    if (onCompleted) onCompleted();
}

void SoundManager::LoadData() {
    vel::Preferences& prefs = vel::Engine::Get().preferences();
    const std::string text = prefs.GetString(SETTING_SAVE);
    if (text.empty()) {
        settingS = SettingSave{};
        return;
    }
    std::string error;
    settingS = SettingSave::FromJson(text, &error);
    if (settingS) {
        if (!error.empty()) Logs::LogWarning("SoundManager - the stored \"SETTING\" has bad fields: " + error);
        return;
    }
    // Not a record at all: the text is kept under another key before the
    // defaults replace it at the next save.
    std::string kept = std::string(SETTING_SAVE) + ".damaged";
    // Looks for a free key so that an earlier kept text is not overwritten: with ".damaged" and
    // ".damaged.1" taken, it settles on ".damaged.2".
    for (int i = 1; prefs.HasKey(kept); ++i) kept = std::string(SETTING_SAVE) + ".damaged." + std::to_string(i);
    prefs.SetString(kept, text);
    prefs.Save();
    Logs::LogWarning("SoundManager - the stored \"SETTING\" cannot be read, the defaults are used (" + error +
                     "); the old text is kept as \"" + kept + "\"");
    settingS = SettingSave{};
}

void SoundManager::SaveData() {
    vel::Preferences& prefs = vel::Engine::Get().preferences();
    // Going through SettingS() loads the stored record first if nothing has used it yet, so an
    // early save does not replace the player's settings with defaults.
    prefs.SetString(SETTING_SAVE, SettingS().ToJson());
    prefs.Save();
}

void SoundManager::OnAppPause(bool paused) {
    if (paused) SaveData();
}

void SoundManager::OnAppFocus(bool focused) {
    if (!focused) SaveData();
}

void SoundManager::OnAppQuit() { SaveData(); }
