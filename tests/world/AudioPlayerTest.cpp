/*
 * Checks AudioPlayer through the voices it opens on a NullAudioDevice, so no sound hardware takes
 * part. The fixture gives an Engine an AudioSystem that owns that device, and puts one player on a
 * node. A test sets clips, calls the player, steps the engine by whole frames, and then compares
 * the player's own state with the device's voice list. Time passes only through stepped frames, so
 * the clip lengths are chosen to be whole numbers of frames. The last test stands apart from the
 * fixture and covers Vibration.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "audio_test_support.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/Vibration.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

using namespace vel;
using namespace veltest;

namespace {

// An engine with a null audio device the test can read, and a player on a node.
class NullAudio : public ::testing::Test {
  protected:
    NullAudio() {
        auto device = std::make_unique<NullAudioDevice>();
        // Taken before the move below, which leaves device empty.
        null = device.get();
        engine.SetService(std::make_unique<AudioSystem>(engine, std::move(device)));
        node = Node::Create("music");
        player = node->AddComponent<AudioPlayer>();
    }
    static std::shared_ptr<AudioClip> Clip(double seconds, const char* name = "clip") {
        return AudioClip::FromBytes(name, MakeWav(seconds));
    }
    // Looked up anew on each call: Play gives the player another voice id, so a pointer kept from
    // before a restart would belong to the old voice.
    const NullAudioDevice::Voice* MainVoice() const { return null->Find(player->voice()); }

    Engine engine;
    // Does not own the device; the AudioSystem service held by engine does.
    NullAudioDevice* null = nullptr;
    Node* node = nullptr;
    AudioPlayer* player = nullptr;
};

TEST_F(NullAudio, PlayingEndsInTheFrameTheClipLengthIsReached) {
    player->SetClip(Clip(0.5));  // 30 frames of 1/60 s
    player->SetVolume(0.8f);
    player->Play();
    ASSERT_NE(MainVoice(), nullptr);
    EXPECT_EQ(MainVoice()->clip, player->clip());
    EXPECT_FLOAT_EQ(MainVoice()->volume, 0.8f);
    EXPECT_FALSE(MainVoice()->loop);

    // After 29 frames the time is 29/60 s, just short of 0.5 s. The 30th step reaches the length,
    // and in that same frame the player stops, its time returns to 0 and the voice is gone from
    // the device.
    engine.Run(29);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_NEAR(player->time(), 29.0 / 60.0, 1e-4);
    engine.Step();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->time(), 0);
    EXPECT_EQ(null->voiceCount(), 0u);
}

TEST_F(NullAudio, LoopingWrapsAndKeepsPlaying) {
    player->SetClip(Clip(0.5));
    player->SetLoop(true);
    player->Play();
    EXPECT_TRUE(MainVoice()->loop);
    // 45 frames are 0.75 s: one full pass of 0.5 s and 0.25 s of the next, so the time wraps to
    // 0.25.
    engine.Run(45);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_NEAR(player->time(), 0.25, 1e-4);
    EXPECT_EQ(null->playCount(), 1u);  // one voice, looping on the device

    player->SetLoop(false);  // ends at the end of this pass
    // 0.25 s of this pass remains, which is 15 frames: 14 leave it playing and the 15th ends it.
    engine.Run(14);
    EXPECT_TRUE(player->isPlaying());
    engine.Step();
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(NullAudio, TimeScaleDoesNotSlowSound) {
    player->SetClip(Clip(0.5));
    player->Play();
    // Scaled time now stands still, yet the clip still ends after its 30 frames, so playback has
    // to count unscaled time.
    engine.clock().SetTimeScale(0);
    engine.Run(30);
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(NullAudio, OneShotsOverlapEachOtherAndTheMainClip) {
    player->SetClip(Clip(2.0, "music"));
    player->SetVolume(0.8f);
    player->Play();
    // Both shots share this one clip object, which lets the loops below pick their voices out by
    // clip and leave the music out.
    auto click = Clip(0.25, "click");
    player->PlayOneShot(click, 0.5f);
    engine.Run(5);
    player->PlayOneShot(click, 1.0f);
    EXPECT_EQ(player->oneShotCount(), 2u);
    EXPECT_EQ(null->voiceCount(), 3u);

    std::vector<float> shotVolumes;
    for (const auto& [id, v] : null->voices())
        if (v.clip == click) shotVolumes.push_back(v.volume);
    // A shot's device volume is the player's volume times its own scale: 0.8 * 0.5 = 0.4 and 0.8 *
    // 1.0 = 0.8. The comparison also relies on voices() listing the earlier shot first.
    EXPECT_EQ(shotVolumes, (std::vector<float>{0.4f, 0.8f}));

    // Each shot keeps its own scale, so the new volume gives 0.5 * 0.5 = 0.25 and 0.5 * 1.0 = 0.5.
    player->SetVolume(0.5f);  // reaches the sounding one-shots too
    shotVolumes.clear();
    for (const auto& [id, v] : null->voices())
        if (v.clip == click) shotVolumes.push_back(v.volume);
    EXPECT_EQ(shotVolumes, (std::vector<float>{0.25f, 0.5f}));

    engine.Run(10);  // the first shot has had its 15 frames
    EXPECT_EQ(player->oneShotCount(), 1u);
    engine.Run(5);
    EXPECT_EQ(player->oneShotCount(), 0u);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(null->voiceCount(), 1u);
}

TEST_F(NullAudio, OneShotsNeedNoMainClipAndIgnoreStoppedMain) {
    player->PlayOneShot(Clip(0.1), 1);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->oneShotCount(), 1u);
    // 0.1 s is 6 frames. The shot is counted and timed without a main clip, and isPlaying speaks
    // for the main clip alone.
    engine.Run(6);
    EXPECT_EQ(player->oneShotCount(), 0u);
}

TEST_F(NullAudio, StopEndsMainClipAndOneShots) {
    player->SetClip(Clip(2.0));
    player->Play();
    player->PlayOneShot(Clip(1.0), 1);
    player->Stop();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->oneShotCount(), 0u);
    EXPECT_EQ(null->voiceCount(), 0u);
}

TEST_F(NullAudio, PauseHoldsTimeAndVoices) {
    player->SetClip(Clip(1.0));  // 60 frames
    player->Play();
    player->PlayOneShot(Clip(0.75), 1);  // 45 frames
    // Leaves the main clip 30 of its 60 frames and the one-shot 15 of its 45.
    engine.Run(30);
    player->Pause();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_TRUE(player->isPaused());
    EXPECT_TRUE(MainVoice()->paused);
    // Longer than what remains of either clip, so both would end here if the pause did not hold
    // their time.
    engine.Run(120);
    EXPECT_NEAR(player->time(), 0.5, 1e-4);
    EXPECT_EQ(player->oneShotCount(), 1u);

    player->UnPause();
    EXPECT_TRUE(player->isPlaying());
    EXPECT_FALSE(MainVoice()->paused);
    // The one-shot had 15 frames left, so it outlives these 14 and ends on the next step. The main
    // clip then has 15 of its 30 left, which the last 14 + 1 steps use up.
    engine.Run(14);
    EXPECT_EQ(player->oneShotCount(), 1u);
    engine.Step();
    EXPECT_EQ(player->oneShotCount(), 0u);
    engine.Run(14);
    EXPECT_TRUE(player->isPlaying());
    engine.Step();
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(NullAudio, PlayRestartsFromTheBeginning) {
    player->SetClip(Clip(1.0));
    player->Play();
    engine.Run(40);
    const VoiceId first = player->voice();
    player->Play();
    EXPECT_EQ(player->time(), 0);
    EXPECT_NE(player->voice(), first);
    EXPECT_EQ(null->voiceCount(), 1u);
    // One frame short of the whole clip. Had the second Play kept the 40 frames already run, the
    // clip would have ended long before this.
    engine.Run(59);
    EXPECT_TRUE(player->isPlaying());
}

TEST_F(NullAudio, ChangingTheClipStopsTheOldOne) {
    player->SetClip(Clip(1.0, "a"));
    player->Play();
    player->SetClip(Clip(1.0, "b"));
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(null->voiceCount(), 0u);
    EXPECT_EQ(player->clip()->name(), "b");
}

// The value given to SetVolume, and the value that both the player and its sounding voice must
// then report.
struct VolumeCase {
    float in;
    float stored;
};
class NullAudioVolume : public NullAudio, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(NullAudioVolume, IsClampedToZeroOne) {
    player->SetClip(Clip(1.0));
    player->Play();
    player->SetVolume(GetParam().in);
    EXPECT_FLOAT_EQ(player->volume(), GetParam().stored);
    EXPECT_FLOAT_EQ(MainVoice()->volume, GetParam().stored);
}

// NaN needs a case of its own: it compares false with every number, so a clamp made of plain
// comparisons can let it through. Here it has to become 0.
INSTANTIATE_TEST_SUITE_P(Cases, NullAudioVolume,
                         ::testing::Values(VolumeCase{0.3f, 0.3f}, VolumeCase{1.7f, 1.0f}, VolumeCase{-0.2f, 0.0f},
                                           VolumeCase{std::nanf(""), 0.0f}));

TEST_F(NullAudio, MissingClipsAreWarnedAboutAndPlayNothing) {
    ScopedLogCapture log;
    // No clip has been set, so this gives one warning; the null one-shot below gives the second.
    player->Play();
    player->PlayOneShot(nullptr, 1);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(null->playCount(), 0u);
    EXPECT_EQ(log.ring().Count(LogLevel::Warning), 2u);
}

TEST_F(NullAudio, DisablingStopsAndPlayOnEnableStartsAgain) {
    player->SetClip(Clip(1.0));
    player->playOnEnable = true;
    player->Play();
    node->SetActive(false);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(null->voiceCount(), 0u);
    // Twice the clip's length, all spent disabled.
    engine.Run(120);  // not advanced while disabled
    // Enabling plays from the beginning because playOnEnable is set; a time of 0 shows that the
    // old position is not resumed.
    node->SetActive(true);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(player->time(), 0);
}

TEST_F(NullAudio, PlayersAreIndependent) {
    Node* fx = Node::Create("fx");
    auto* sound = fx->AddComponent<AudioPlayer>();
    player->SetClip(Clip(1.0));
    player->SetVolume(0.2f);
    player->Play();
    sound->SetVolume(0.9f);
    sound->PlayOneShot(Clip(0.5), 1);
    // Ends only this player's one-shot: the single voice left on the device is the other player's,
    // still at its own volume of 0.2.
    sound->Stop();
    EXPECT_TRUE(player->isPlaying());
    EXPECT_FLOAT_EQ(MainVoice()->volume, 0.2f);
    EXPECT_EQ(null->voiceCount(), 1u);
}

TEST(Vibration, CountsAndLogsAtDebugLevel) {
    Engine engine;
    ScopedLogCapture log;
    // An exact count of 2 below means that counting starts from zero in this test.
    Vibration::Get().Vibrate();
    Vibration::Get().Vibrate();
    EXPECT_EQ(Vibration::Get().count(), 2);
    EXPECT_EQ(log.ring().Count(LogLevel::Debug), 2u);
}

}  // namespace
