/*
 * Drives SoundManager frame by frame and checks its settings, effects, vibration and music fades
 * on two AudioPlayer components. Settings come from the "SETTING" preference at their first use
 * and go back on SaveData, pause, focus loss or quit. A fade takes its first step inside the call
 * that starts it, so n frames later it has made n + 1 steps. The expected volumes rest on that and
 * on frames of 1/60 s.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "GameTestSupport.h"
#include "engine/audio/Vibration.h"
#include "game/core/SoundManager.h"

using namespace vel;

namespace {

// A silent PCM WAV clip of `seconds` (8 kHz mono, 16 bit).
std::shared_ptr<AudioClip> SilentClip(const std::string& name, float seconds) {
    // One 16-bit mono sample is 2 bytes, so 0.2 s gives 1600 frames and 3200 bytes.
    const uint32_t frames = static_cast<uint32_t>(seconds * 8000), dataBytes = frames * 2;
    std::vector<uint8_t> b;
    auto put = [&](const void* p, size_t n) { b.insert(b.end(), (const uint8_t*)p, (const uint8_t*)p + n); };
    // Copies the value's bytes as they lie in memory, which matches WAV's little-endian fields on
    // a little-endian machine.
    auto u32 = [&](uint32_t v) { put(&v, 4); };
    auto u16 = [&](uint16_t v) { put(&v, 2); };
    // The RIFF size leaves out its own first 8 bytes: 36 bytes of remaining header plus the
    // samples.
    put("RIFF", 4), u32(36 + dataBytes), put("WAVE", 4);
    // A 16-byte format block: PCM, one channel, 8000 frames a second, 16000 bytes a second, 2
    // bytes a frame, 16 bits.
    put("fmt ", 4), u32(16), u16(1), u16(1), u32(8000), u32(16000), u16(2), u16(16);
    put("data", 4), u32(dataBytes);
    // Zero is silence in signed 16-bit PCM.
    b.resize(b.size() + dataBytes, 0);
    return AudioClip::FromBytes(name, std::move(b));
}

class SoundManagerMusic : public ::testing::Test {
  protected:
    // One frame first, as in the game: calls come from within running frames,
    // where the frame's duration is 1/60 s.
    SoundManagerMusic() : engine(gametest::ConfigWithData(data.path())) { engine.Step(); }

    // Also points music and sfx at the new manager's players, so after a second call the checks
    // read those and not the earlier pair.
    SoundManager* MakeManager() {
        Node* n = Node::Create("SoundManager");
        music = Node::Create("music", n)->AddComponent<AudioPlayer>();
        sfx = Node::Create("sound", n)->AddComponent<AudioPlayer>();
        auto* sm = n->AddComponent<SoundManager>();
        sm->musicAudioSource = music;
        sm->soundAudioSource = sfx;
        sm->soundButton = SilentClip("click", 0.2f);
        return sm;
    }

    // Volumes of the music player after each of the next `frames` frames.
    std::vector<float> Trace(int frames) {
        std::vector<float> v;
        for (int i = 0; i < frames; ++i) {
            engine.Step();
            // Read after the step, so v[0] is the volume one frame after the call. For a fade
            // started just before Trace, v[i] is the result of step i + 2.
            v.push_back(music->volume());
        }
        return v;
    }

    static constexpr float kDt = 1.0f / 60.0f;
    // Must stay above engine: members are built in this order, and the engine's constructor needs
    // the folder's path.
    gametest::TempDir data;
    Engine engine;
    AudioPlayer* music = nullptr;
    AudioPlayer* sfx = nullptr;
    // At 30 s the clips outlast every trace here, so a player that stops was stopped by the
    // manager.
    std::shared_ptr<AudioClip> songA = SilentClip("A", 30), songB = SilentClip("B", 30);
};

TEST_F(SoundManagerMusic, NoStoredSettingMeansEverythingOnAtFullVolume) {
    SoundManager* sm = MakeManager();
    EXPECT_TRUE(sm->MusicEnabled());
    EXPECT_TRUE(sm->SoundEnabled());
    EXPECT_TRUE(sm->VibrateEnabled());
    EXPECT_EQ(sm->MusicVolume(), 1.f);
    EXPECT_EQ(sm->VolumeSound(), 1.f);
}

TEST_F(SoundManagerMusic, UnreadableSettingGivesTheDefaults) {
    // Broken JSON, the wrong kind of document, a field of the wrong type and a bare null; each
    // gives the defaults and one warning.
    for (const char* text : {"{not json", "[]", R"({"MusicVolume":"loud"})", "null"}) {
        SCOPED_TRACE(text);
        engine.preferences().SetString("SETTING", text);
        Node* n = Node::Create("sm");
        auto* sm = n->AddComponent<SoundManager>();
        // Opened after the component is added, because the settings are parsed at the first
        // SettingS() call.
        ScopedLogCapture log;
        EXPECT_EQ(sm->SettingS(), SettingSave{});
        EXPECT_EQ(log.ring().Count(LogLevel::Warning), 1u);
        // Removed so that the next text is read by a manager that has not loaded its settings yet.
        Destroy(n);
    }
}

TEST_F(SoundManagerMusic, StoredFormIsCompactJsonInFieldOrder) {
    SoundManager* sm = MakeManager();
    sm->SaveData();
    EXPECT_EQ(engine.preferences().GetString("SETTING"),
              R"({"MusicEnabled":true,"SoundEnabled":true,"VibrateEnabled":true,"MusicVolume":1.0,"SoundVolume":1.0})");
    sm->SetSoundEnabled(false);
    // The float is stored in its short form, 0.7, and not with the extra digits it gains when
    // widened to double.
    sm->SetMusicVolume(0.7f);
    sm->SaveData();
    EXPECT_EQ(
        engine.preferences().GetString("SETTING"),
        R"({"MusicEnabled":true,"SoundEnabled":false,"VibrateEnabled":true,"MusicVolume":0.7,"SoundVolume":1.0})");
    // And it reads back.
    Destroy(&sm->node());
    SoundManager* again = MakeManager();
    EXPECT_FALSE(again->SoundEnabled());
    EXPECT_FLOAT_EQ(again->MusicVolume(), 0.7f);
}

TEST_F(SoundManagerMusic, SettingsAreSavedOnPauseFocusLossAndQuitOnly) {
    struct Case {
        const char* name;
        std::function<void(Engine&)> event;
        // Whether the event should put the settings on disk.
        bool saves;
    };
    const Case cases[] = {
        {"pause", [](Engine& e) { e.SendAppPause(true); }, true},
        {"resume", [](Engine& e) { e.SendAppPause(false); }, false},
        {"focus lost", [](Engine& e) { e.SendAppFocus(false); }, true},
        {"focus gained", [](Engine& e) { e.SendAppFocus(true); }, false},
        {"quit", [](Engine& e) { e.SendAppQuit(); }, true},
    };
    SoundManager* sm = MakeManager();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the stored settings in memory, and the Save below clears them on disk, so a
        // "SETTING" found afterwards was written by this event.
        engine.preferences().DeleteAll();
        engine.preferences().Save();
        sm->SetVibrateEnabled(!sm->VibrateEnabled());
        c.event(engine);
        // Reads the file and not the preferences object, so setting the value without saving it
        // would not pass.
        const std::string onDisk = gametest::ReadText(data / "preferences.json");
        EXPECT_EQ(onDisk.find("SETTING") != std::string::npos, c.saves) << onDisk;
    }
}

TEST_F(SoundManagerMusic, VolumesAreClampedAndOnlyTheSettersTouchThePlayers) {
    // Gives only the two volumes; the fields left out keep their defaults.
    engine.preferences().SetString("SETTING", R"({"MusicVolume":0.25,"SoundVolume":0.5})");
    SoundManager* sm = MakeManager();
    EXPECT_FLOAT_EQ(sm->MusicVolume(), 0.25f);
    EXPECT_EQ(music->volume(), 1.f) << "loading applies nothing";
    EXPECT_EQ(sfx->volume(), 1.f);
    sm->SetMusicVolume(1.7f);
    EXPECT_EQ(sm->SettingS().MusicVolume, 1.f);
    // The setter puts the setting itself, cut from 1.7 to 1, on the player; the factor of 0.5
    // belongs to PlayMusic.
    EXPECT_EQ(music->volume(), 1.f) << "not scaled by 0.5";
    sm->SetVolumeSound(-3);
    EXPECT_EQ(sm->VolumeSound(), 0.f);
    EXPECT_EQ(sfx->volume(), 0.f);
}

TEST_F(SoundManagerMusic, EffectsPlayOnlyWithSoundOnAndAClip) {
    SoundManager* sm = MakeManager();
    // A missing clip is ignored without a failure.
    sm->PlaySound(nullptr, 1);
    EXPECT_EQ(sfx->oneShotCount(), 0u);
    sm->PlaySoundButton();
    sm->PlaySound(songA, 0.5f);
    EXPECT_EQ(sfx->oneShotCount(), 2u) << "effects overlap";
    sm->SetSoundEnabled(false);
    sm->PlaySoundButton();
    EXPECT_EQ(sfx->oneShotCount(), 2u);
}

TEST_F(SoundManagerMusic, VibratesOnlyWhenAllowed) {
    SoundManager* sm = MakeManager();
    // The counter is shared by the whole process, so only the difference from here on means
    // anything.
    const int before = Vibration::Get().count();
    sm->Vibrate();
    sm->SetVibrateEnabled(false);
    sm->Vibrate();
    EXPECT_EQ(Vibration::Get().count(), before + 1);
}

TEST_F(SoundManagerMusic, SceneMusicChangeFadesOutFromTheSettingThenInOverOneSecond) {
    SoundManager* sm = MakeManager();
    sm->SetMusicVolume(0.8f);
    music->SetClip(songA);
    music->Play();
    music->SetVolume(0.3f);  // the fade starts from the setting, not from this
    sm->PlayMusic(songB, 0.5f, true, 0.5f);
    // The fall takes 30 steps of 0.8 / 30, so after the first one the volume is about 0.773.
    EXPECT_FLOAT_EQ(music->volume(), 0.8f - 0.8f * kDt / 0.5f) << "the first step runs at once";
    std::vector<float> v = Trace(100);
    // Out: 0.5 s of steady fall to silence while A still plays...
    size_t swap = 0;
    while (swap < v.size() && v[swap] > 0) ++swap;
    // The call made step 1 and v[i] shows step i + 2, so silence at step 30 falls on v[28]. The
    // range leaves room for float rounding.
    EXPECT_GE(swap, 28u);
    EXPECT_LE(swap, 30u);
    for (size_t i = 1; i < swap; ++i) EXPECT_LT(v[i], v[i - 1]);
    // v[14] follows step 16 of 30: 0.8 × 14 / 30, about 0.373.
    EXPECT_NEAR(v[14], 0.8f * (1 - 16 * kDt / 0.5f), 1e-4);
    // ...then B starts and rises to 0.8 × 0.5 over 1 s, linearly.
    EXPECT_EQ(music->clip(), songB);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(music->loop());
    // The player is silent for the frame at swap, and the rise begins one frame later with 0.4 /
    // 60, about 0.0067.
    EXPECT_NEAR(v[swap + 1], 0.4f * kDt, 1e-4) << "the new fade's first step";
    EXPECT_NEAR(v[swap + 30], 0.4f * 30 * kDt, 1e-3);
    // 100 frames cover what is left of the fall and the 60 steps of the rise, so the target is
    // reached.
    EXPECT_FLOAT_EQ(v.back(), 0.4f);
    EXPECT_FALSE(sm->fadeCoroutine.IsRunning());
}

TEST_F(SoundManagerMusic, TheRiseAimsAtTheVolumeSettingWhenTheFallEnds) {
    SoundManager* sm = MakeManager();
    music->SetClip(songA);
    music->Play();
    sm->PlayMusic(songB, 0.5f, true, 0.5f);
    // Ten frames into a fall of about 30, so the setting changes while song A is still fading.
    Trace(10);
    sm->SetMusicVolume(0.4f);  // moved by the player during the fall
    Trace(100);
    EXPECT_EQ(music->clip(), songB);
    // 0.4 × 0.5 = 0.2. A target worked out when PlayMusic was called would have given 1 × 0.5.
    EXPECT_FLOAT_EQ(music->volume(), 0.2f);
}

TEST_F(SoundManagerMusic, SwitchingMusicOffJumpsToFullThenFadesOutAndStops) {
    SoundManager* sm = MakeManager();
    music->SetClip(songA);
    music->Play();
    music->SetVolume(0.4f);
    sm->SetMusicEnabled(false);
    // This fade lasts 1 s, so its first step leaves 59/60, about 0.983.
    EXPECT_NEAR(music->volume(), 1 - kDt, 1e-5) << "from 1, not from the current volume";
    // With the step made in the call this comes to 59 of 60, so the player is almost silent but
    // still playing.
    std::vector<float> v = Trace(58);
    // v[29] follows step 31: 1 − 31/60, about 0.483.
    EXPECT_NEAR(v[29], 1 - 31 * kDt, 1e-4);
    EXPECT_TRUE(music->isPlaying());
    // Takes the fade past its 60th step, with a few frames to spare for rounding.
    Trace(4);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(music->volume(), 0.f);
    EXPECT_EQ(music->clip(), songA) << "the clip is kept for later";
}

TEST_F(SoundManagerMusic, SwitchingMusicOnReplaysTheRememberedClipAfterHalfASecond) {
    engine.preferences().SetString("SETTING", R"({"MusicEnabled":false,"MusicVolume":0.6})");
    SoundManager* sm = MakeManager();
    sm->PlayMusic(songA, 0.5f, true, 0.5f);  // music off: the clip is only given
    EXPECT_EQ(music->clip(), songA);
    EXPECT_FALSE(music->isPlaying());
    sm->SetMusicEnabled(true);
    // 28 frames are about 0.47 s, just short of the half second.
    Trace(28);
    EXPECT_FALSE(music->isPlaying()) << "0.5 s of silence first";
    std::vector<float> v = Trace(70);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(music->loop());
    // The setting of 0.6 times the 0.5 given to PlayMusic while music was off, so the manager
    // remembers that factor too.
    EXPECT_FLOAT_EQ(v.back(), 0.3f);
}

TEST_F(SoundManagerMusic, SettingMusicEnabledToItsValueDoesNothing) {
    SoundManager* sm = MakeManager();
    music->SetClip(songA);
    music->Play();
    music->SetVolume(0.2f);
    sm->SetMusicEnabled(true);
    // A setter that ignored the equal value would leave no fade behind; one that restarted the
    // music would also move the 0.2 checked below.
    EXPECT_FALSE(sm->fadeCoroutine.IsRunning());
    Trace(5);
    EXPECT_EQ(music->volume(), 0.2f);
}

TEST_F(SoundManagerMusic, ANewFadeStopsTheRunningOneWhereItIs) {
    SoundManager* sm = MakeManager();
    int first = 0, second = 0;
    // After the ten frames below this fade has made 11 of its 60 steps and stands near 0.82.
    sm->Fade(music, 1, 0, 1, [&] { ++first; });
    Trace(10);
    const float stoppedAt = music->volume();
    sm->Fade(music, 0.2f, 0.6f, 0.5f, [&] { ++second; });
    // 0.2 + 0.4 / 30, about 0.213: the start value given in the call counts, not where the first
    // fade stopped.
    EXPECT_NEAR(music->volume(), 0.2f + 0.4f * kDt / 0.5f, 1e-5) << "the second starts from its own from";
    EXPECT_LT(stoppedAt, 1.f);
    // Long enough for both fades to end, so a first count of 0 means that fade was stopped and not
    // merely late.
    Trace(80);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FLOAT_EQ(music->volume(), 0.6f);
}

TEST_F(SoundManagerMusic, ZeroLengthFadesAndStopsFinishAtOnce) {
    SoundManager* sm = MakeManager();
    int done = 0;
    // With no length there is nothing to step through: the end volume is set and the callback runs
    // before Fade returns.
    sm->Fade(music, 1, 0.25f, 0, [&] { ++done; });
    EXPECT_EQ(music->volume(), 0.25f);
    EXPECT_EQ(done, 1);

    sm->PlayMusic(songA, 0.5f, true, 0);  // set at once, not started
    EXPECT_EQ(music->clip(), songA);
    // The full music setting of 1 times 0.5, set without a rise.
    EXPECT_FLOAT_EQ(music->volume(), 0.5f);
    EXPECT_FALSE(music->isPlaying());

    music->Play();
    sm->StopMusic(0, [&] { ++done; });
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(done, 2);

    // Without a player there is nothing to fade, but a caller waiting on the callback must still
    // be told.
    sm->musicAudioSource = nullptr;
    sm->StopMusic(1, [&] { ++done; });
    EXPECT_EQ(done, 3) << "no player: the callback still runs";
    sm->PlayMusic(songB, 0.5f, true, 0.5f);  // no player: nothing, no failure
}

}  // namespace

#include "engine/ui/Graphic.h"
#include "engine/ui/Button.h"
#include "game/core/SoundButton.h"

namespace {

TEST_F(SoundManagerMusic, SoundButtonClicksThroughTheManagerOnEveryPress) {
    SoundManager* sm = MakeManager();
    Node* withButton = Node::Create("btn_Play");
    // Added before SoundButton, so that component finds this button and does not add one.
    auto* button = withButton->AddComponent<ui::Button>();
    withButton->AddComponent<SoundButton>();
    Node* bare = Node::Create("btn_Bare");
    auto* addsOwn = bare->AddComponent<SoundButton>();
    ASSERT_TRUE(addsOwn->btn_Btn) << "a button is added when the node has none";
    EXPECT_EQ(bare->GetComponent<ui::Button>(), addsOwn->btn_Btn.Get());

    button->Press();
    addsOwn->btn_Btn->Press();
    // One click from each button, both played through the manager's effect player.
    EXPECT_EQ(sfx->oneShotCount(), 2u);
    sm->SetSoundEnabled(false);
    button->Press();
    EXPECT_EQ(sfx->oneShotCount(), 2u);
}

}  // namespace
