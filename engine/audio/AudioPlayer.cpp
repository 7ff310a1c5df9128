/*
 * Plays a main clip and a list of one-shots as device voices, and decides by its own clock when
 * each is over. Play and PlayOneShot take voices from the device; Advance adds the frame time and
 * gives back those whose clip has run out. One pause flag covers both kinds, and Advance stands
 * still while it is set. With no engine there is no device, and no voice is started.
 */
#include "engine/audio/AudioPlayer.h"

#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace vel {

namespace {
// Sums of 1/60 s steps land a hair under round lengths; count those as reached.
constexpr double kEndTolerance = 1e-6;

float Clamp01(float v) { return std::isnan(v) ? 0.0f : std::fmin(1.0f, std::fmax(0.0f, v)); }
}  // namespace

AudioDevice* AudioPlayer::Device() const { return Engine::Exists() ? &AudioSystem::Get().device() : nullptr; }

void AudioPlayer::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again leaves it playing; one-shots carry on in either case.
    if (clip == clip_) return;
    StopMain();
    clip_ = std::move(clip);
}

void AudioPlayer::SetVolume(float volume) {
    volume_ = Clamp01(volume);
    AudioDevice* device = Device();
    if (!device) return;
    if (voice_ != kNoVoice) device->SetVolume(voice_, volume_);
    for (const auto& s : oneShots_) device->SetVolume(s.voice, volume_ * s.scale);
}

void AudioPlayer::Play() {
    if (!clip_) {
        Log::Warning("AudioPlayer: Play on '" + node().name() + "' without a clip");
        return;
    }
    StopMain();
    AudioDevice* device = Device();
    if (!device) return;
    voice_ = device->Play(clip_, loop_, volume_);
    // A device that refused the clip (logged there) leaves the player stopped.
    playing_ = voice_ != kNoVoice;
    time_ = 0;
    // Play resumes a paused player: its held one-shots carry on.
    if (paused_)
        for (const auto& s : oneShots_) device->SetPaused(s.voice, false);
    paused_ = false;
}

// Leaves one-shots and the pause flag alone, so Play and SetClip can end the main clip without
// cutting the sounds over it.
void AudioPlayer::StopMain() {
    if (voice_ != kNoVoice)
        if (AudioDevice* device = Device()) device->Stop(voice_);
    voice_ = kNoVoice;
    playing_ = false;
    time_ = 0;
}

void AudioPlayer::Stop() {
    StopMain();
    if (AudioDevice* device = Device())
        for (const auto& s : oneShots_) device->Stop(s.voice);
    oneShots_.clear();
    paused_ = false;
}

void AudioPlayer::Pause() { SetHeld(true); }
void AudioPlayer::UnPause() { SetHeld(false); }

void AudioPlayer::SetHeld(bool held) {
    AudioDevice* device = Device();
    if (!device || held == paused_) return;
    paused_ = held;
    if (voice_ != kNoVoice) device->SetPaused(voice_, held);
    for (const auto& s : oneShots_) device->SetPaused(s.voice, held);
}

void AudioPlayer::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) {
        Log::Warning("AudioPlayer: PlayOneShot on '" + node().name() + "' without a clip");
        return;
    }
    AudioDevice* device = Device();
    if (!device) return;
    const float scale = std::isnan(volumeScale) ? 0.0f : std::fmax(0.0f, volumeScale);
    // The scale may pass 1, but the product is clamped: 0.5 × 3 plays at 1.
    const VoiceId v = device->Play(clip, false, Clamp01(volume_ * scale));
    if (v == kNoVoice) return;
    if (paused_) device->SetPaused(v, true);  // held with the rest until UnPause
    // Keeps the clip so Advance can read its length, and the scale for later SetVolume calls.
    oneShots_.push_back({std::move(clip), scale, 0.0, v});
}

void AudioPlayer::Advance(double dt) {
    AudioDevice* device = Device();
    if (!device) return;
    if (paused_) return;
    if (playing_) {
        time_ += dt;
        const double length = clip_->length();
        if (time_ + kEndTolerance >= length) {
            if (loop_ && length > 0) {
                // A 2 s clip at 2.01 wraps to about 0.01; adding the tolerance here too keeps
                // 1.9999999 from staying at the end. The length check above sends an empty clip to
                // StopMain, as fmod by 0 gives NaN.
                time_ = std::fmod(time_ + kEndTolerance, length);
            } else {
                StopMain();
            }
        }
    }
    std::erase_if(oneShots_, [&](OneShot& s) {
        s.time += dt;
        if (s.time + kEndTolerance < s.clip->length()) return false;
        device->Stop(s.voice);
        return true;
    });
}

void AudioPlayer::OnEnable() {
    AudioSystem::Get().Register(*this);
    if (playOnEnable && clip_) Play();
}

void AudioPlayer::OnDisable() {
    Stop();
    // Unlike OnEnable, this does not count on the engine or the audio system still being there.
    if (Engine::Exists())
        if (auto* system = Engine::Get().Service<AudioSystem>()) system->Unregister(*this);
}

}  // namespace vel
