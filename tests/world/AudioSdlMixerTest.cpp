/*
 * Checks the audio device built on SDL_mixer, first directly through Play, SetPaused and Stop,
 * then under an AudioPlayer driven by engine frames. The player is expected to end its clips on
 * the same frames as with the null device, because its state follows the stepped frames and not
 * the mixer's own playback. A clip that cannot be decoded must give no voice, and a headless run
 * must get the null device.
 */
#include <gtest/gtest.h>

#include "audio_test_support.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backend/SdlMixerAudio.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

using namespace vel;
using namespace veltest;

namespace {

// Runs against SDL's "dummy" audio driver (set by the test runner): a real
// mixer that outputs to nowhere. Skipped where SDL has no audio driver at all.

TEST(SdlMixerAudio, VoicesGetTheirOwnChannelsAndGrowPastTheFirstSixteen) {
    auto device = SdlMixerAudioDevice::Open();
    if (!device) GTEST_SKIP() << "no SDL audio driver here";
    std::shared_ptr<const AudioClip> clip = AudioClip::FromBytes("tone", MakeWav(2.0, 22050, 1));
    ASSERT_NE(clip, nullptr);

    std::vector<VoiceId> voices;
    // Twenty voices at once force the device to add channels while others sound.
    for (int i = 0; i < 20; ++i) voices.push_back(device->Play(clip, false, 0.5f));
    for (VoiceId v : voices) EXPECT_NE(v, kNoVoice);
    EXPECT_EQ(device->voiceCount(), 20u);
    EXPECT_GE(device->channelCount(), 20);
    EXPECT_TRUE(device->IsSounding(voices.front()));

    // Pausing silences a voice but does not free it: the count drops from 20 to 19 only through
    // the Stop below.
    device->SetPaused(voices.front(), true);
    EXPECT_FALSE(device->IsSounding(voices.front()));
    device->Stop(voices.back());
    EXPECT_EQ(device->voiceCount(), 19u);
    EXPECT_FALSE(device->IsSounding(voices.back()));
    device->Stop(voices.back());  // twice: ignored
    EXPECT_EQ(device->voiceCount(), 19u);
}

TEST(SdlMixerAudio, PlayersKeepTheSameStateAsOnTheNullDevice) {
    Engine engine;
    auto opened = SdlMixerAudioDevice::Open();
    if (!opened) GTEST_SKIP() << "no SDL audio driver here";
    // Kept for the checks, since the next line moves ownership into the AudioSystem.
    SdlMixerAudioDevice* device = opened.get();
    engine.SetService(std::make_unique<AudioSystem>(engine, std::move(opened)));
    auto* player = Node::Create("music")->AddComponent<AudioPlayer>();
    player->SetClip(AudioClip::FromBytes("tone", MakeWav(0.5)));
    player->Play();
    player->PlayOneShot(AudioClip::FromBytes("click", MakeWav(0.1)), 1);
    EXPECT_EQ(device->voiceCount(), 2u);
    EXPECT_TRUE(device->IsSounding(player->voice()));
    // The click lasts 6 frames and is gone by now, while the 30-frame tone has one frame left,
    // hence one voice.
    engine.Run(29);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(device->voiceCount(), 1u);
    engine.Step();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(device->voiceCount(), 0u);
}

TEST(SdlMixerAudio, UndecodableClipIsRefusedWithALogLine) {
    auto device = SdlMixerAudioDevice::Open();
    if (!device) GTEST_SKIP() << "no SDL audio driver here";
    // Headers that pass the clip's checks but carry no real Vorbis stream.
    std::shared_ptr<const AudioClip> clip = AudioClip::FromBytes("fake", MakeOggHeaders("vorbis", 44100, 2, 44100));
    ASSERT_NE(clip, nullptr);
    // Starts after the clip has been made, so the one error counted comes from Play.
    ScopedLogCapture log;
    EXPECT_EQ(device->Play(clip, false, 1), kNoVoice);
    EXPECT_EQ(log.ring().Count(LogLevel::Error), 1u);
    EXPECT_EQ(device->voiceCount(), 0u);
}

TEST(SdlMixerAudio, HeadlessRunsGetTheNullDevice) { EXPECT_EQ(CreateAudioDevice(true)->name(), "null"); }

}  // namespace
