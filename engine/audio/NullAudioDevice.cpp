/*
 * Keeps voices as plain records in a map, where a voice, looping or not, stays until Stop erases
 * it because nothing here measures time.
 */
#include "engine/audio/NullAudioDevice.h"

namespace vel {

VoiceId NullAudioDevice::Play(std::shared_ptr<const AudioClip> clip, bool loop, float volume) {
    if (!clip) return kNoVoice;
    // Ids start at 1 and are not reused, so a stale id finds nothing.
    const VoiceId id = next_++;
    voices_[id] = Voice{std::move(clip), loop, volume, false};
    ++plays_;
    return id;
}

void NullAudioDevice::SetVolume(VoiceId voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

void NullAudioDevice::SetPaused(VoiceId voice, bool paused) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = paused;
}

const NullAudioDevice::Voice* NullAudioDevice::Find(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

}  // namespace vel
