/*
 * Plays clips through SDL_mixer, one mixer channel per voice. Play decodes the clip if this device
 * has not done so yet, takes a channel from FreeChannel and records the pairing twice: voices_
 * maps voice to channel and keeps the clip alive, owners_ maps channel to voice. The two must
 * change together. A voice whose sound has run out keeps its entry and its channel until Stop is
 * called, so callers have to stop finished one-shots too. Calls with an unknown voice id do
 * nothing.
 */
#include "engine/backend/SdlMixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Log.h"

namespace vel {

namespace {

unsigned g_deviceSerial = 0;

struct MixerChunk : AudioClip::DeviceData {
    Mix_Chunk* chunk = nullptr;
    unsigned serial = 0;
    ~MixerChunk() override {
        // Safe after Mix_CloseAudio: it then only frees the samples.
        if (chunk) Mix_FreeChunk(chunk);
    }
};

// 1.0 gives MIX_MAX_VOLUME (128) and 0.5 gives 64; values outside 0..1 are clamped first.
int ToMixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// A cached chunk counts only if its serial is this device's: SDL_mixer converts samples to the
// output format open at load time, so one made under an earlier device is decoded again and
// replaced in the slot. A failed decode leaves the slot as it was, so a later Play tries, and
// logs, again.
Mix_Chunk* ChunkOf(const AudioClip& clip, unsigned serial) {
    auto& slot = clip.deviceData();
    if (auto* cached = dynamic_cast<MixerChunk*>(slot.get()); cached && cached->serial == serial) return cached->chunk;
    const auto bytes = clip.bytes();
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        Log::Error("SdlMixerAudio: cannot decode '" + clip.name() + "': " + Mix_GetError());
        return nullptr;
    }
    auto data = std::make_shared<MixerChunk>();
    data->chunk = chunk;
    data->serial = serial;
    slot = data;
    return chunk;
}

}  // namespace

std::unique_ptr<SdlMixerAudioDevice> SdlMixerAudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("SdlMixerAudio: no audio output (") + SDL_GetError() + "), sound is off");
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(std::string("SdlMixerAudio: cannot open the audio device (") + Mix_GetError() + "), sound is off");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    auto device = std::unique_ptr<SdlMixerAudioDevice>(new SdlMixerAudioDevice());
    device->serial_ = ++g_deviceSerial;
    device->owners_.assign(static_cast<size_t>(Mix_AllocateChannels(16)), kNoVoice);
    Log::Info(std::string("SdlMixerAudio: opened '") +
              (SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?") + "'");
    return device;
}

SdlMixerAudioDevice::~SdlMixerAudioDevice() {
    // Playback stops first, because the channels read samples owned by the clips that voices_
    // keeps alive.
    Mix_HaltChannel(-1);
    voices_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlMixerAudioDevice::FreeChannel() {
    for (size_t ch = 0; ch < owners_.size(); ++ch)
        if (owners_[ch] == kNoVoice && !Mix_Playing(static_cast<int>(ch))) return static_cast<int>(ch);
    // All busy: grow by half again (the old channels keep playing).
    const int before = static_cast<int>(owners_.size());
    // 16 channels become 24, then 36, then 54. The call returns the count really allocated; if
    // that did not grow, -1 tells Play to give up. Otherwise the first new channel, numbered
    // `before`, is free.
    const int after = Mix_AllocateChannels(before + std::max(8, before / 2));
    owners_.resize(static_cast<size_t>(after), kNoVoice);
    return after > before ? before : -1;
}

int SdlMixerAudioDevice::ChannelOf(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? -1 : it->second.channel;
}

VoiceId SdlMixerAudioDevice::Play(std::shared_ptr<const AudioClip> clip, bool loop, float volume) {
    if (!clip) return kNoVoice;
    Mix_Chunk* chunk = ChunkOf(*clip, serial_);
    if (!chunk) return kNoVoice;
    const int channel = FreeChannel();
    if (channel < 0) {
        Log::Error("SdlMixerAudio: no mixer channel free for '" + clip->name() + "'");
        return kNoVoice;
    }
    // Set before playback starts, so the first samples mixed already have the right volume.
    Mix_Volume(channel, ToMixVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        Log::Error("SdlMixerAudio: cannot play '" + clip->name() + "': " + Mix_GetError());
        return kNoVoice;
    }
    const VoiceId id = next_++;
    owners_[static_cast<size_t>(channel)] = id;
    voices_[id] = Voice{std::move(clip), channel};
    return id;
}

void SdlMixerAudioDevice::Stop(VoiceId voice) {
    const int ch = ChannelOf(voice);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    owners_[static_cast<size_t>(ch)] = kNoVoice;
    voices_.erase(voice);
}

void SdlMixerAudioDevice::SetVolume(VoiceId voice, float volume) {
    if (const int ch = ChannelOf(voice); ch >= 0) Mix_Volume(ch, ToMixVolume(volume));
}

void SdlMixerAudioDevice::SetPaused(VoiceId voice, bool paused) {
    const int ch = ChannelOf(voice);
    if (ch < 0) return;
    if (paused)
        Mix_Pause(ch);
    else
        Mix_Resume(ch);
}

// A paused voice reports false here although it still holds its channel and can be resumed.
bool SdlMixerAudioDevice::IsSounding(VoiceId voice) const {
    const int ch = ChannelOf(voice);
    return ch >= 0 && Mix_Playing(ch) && !Mix_Paused(ch);
}

std::unique_ptr<AudioDevice> CreateAudioDevice(bool headless) {
    if (!headless)
        if (auto device = SdlMixerAudioDevice::Open()) return device;
    return std::make_unique<NullAudioDevice>();
}

}  // namespace vel
