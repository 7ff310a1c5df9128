#pragma once
// AudioDevice: where sounds actually go. Two exist: SdlMixerAudioDevice
// (engine/backend, a real output through SDL2_mixer) and NullAudioDevice
// (headless runs and tests: no sound, same bookkeeping).
//
// A voice is one sounding clip: a player's main clip or one of its one-shots.
// Each voice gets its own mixer channel, so players never cut each other off.
// Voices do not end by themselves as far as the game is concerned: AudioPlayer
// keeps the time on the engine clock and stops a voice when its clip is over,
// so the null and the real device always agree on what is playing.
//
// Main thread only.

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace vel {

using VoiceId = uint32_t;  // 0: none
constexpr VoiceId kNoVoice = 0;

class AudioDevice {
  public:
    virtual ~AudioDevice() = default;
    // "null" or "sdl-mixer", for logs.
    virtual std::string_view name() const = 0;
    // Starts the clip on a free channel at volume 0..1, looping or once.
    // Returns kNoVoice (logged) when the device cannot play it.
    virtual VoiceId Play(std::shared_ptr<const AudioClip> clip, bool loop, float volume) = 0;
    // Stops and forgets a voice. Unknown ids are ignored.
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    // Voices started and not stopped yet.
    virtual size_t voiceCount() const = 0;
};

}  // namespace vel
