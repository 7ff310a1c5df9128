// The scene starters: "Logo" starts the loading screen and the launch and
// plays its music by the stored settings; "Language" shows the continent
// chooser, then the introduction; "Home" pushes the home screen and plays
// its music through the SoundManager.
#include <gtest/gtest.h>

#include <string>

#include "FlowTestSupport.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Log.h"
#include "game/launch/GameManager.h"
#include "game/scenes/HomeSceneManager.h"
#include "game/scenes/LanguageSceneManager.h"
#include "game/scenes/LogoSceneManager.h"
#include "game/launch/SceneLoaderManager.h"
#include "game/core/SlicedFilledImage.h"
#include "game/core/SoundManager.h"
#include "game/editor/TutorialFrame.h"
#include "game/menus/ContinentsFrame.h"
#include "game/menus/HomeFrame.h"
#include "game/scenes/MenuPanels.h"

using namespace vel;

namespace {

// A silent PCM WAV clip (8 kHz mono, 16 bit).
std::shared_ptr<AudioClip> SilentClip(const std::string& name, float seconds) {
    // At 8000 frames a second and 2 bytes a frame, 20 s makes 160,000 frames and 320,000 data
    // bytes.
    const uint32_t frames = static_cast<uint32_t>(seconds * 8000), dataBytes = frames * 2;
    std::vector<uint8_t> b;
    // Appends raw bytes in memory order. WAV numbers are little-endian, so the header relies on a
    // little-endian host. Passing 4 for a tag leaves out the string's closing zero.
    auto put = [&](const void* p, size_t n) { b.insert(b.end(), (const uint8_t*)p, (const uint8_t*)p + n); };
    auto u32 = [&](uint32_t v) { put(&v, 4); };
    auto u16 = [&](uint16_t v) { put(&v, 2); };
    // The RIFF size counts what follows its own 8 bytes: 4 for "WAVE", 24 for the format chunk and
    // 8 for the data chunk's header make 36, plus the samples.
    put("RIFF", 4), u32(36 + dataBytes), put("WAVE", 4);
    // A 16-byte format body: PCM, one channel, 8000 frames a second, 16000 bytes a second (8000 *
    // 2), 2 bytes a frame, 16 bits a sample.
    put("fmt ", 4), u32(16), u16(1), u16(1), u32(8000), u32(16000), u16(2), u16(16);
    put("data", 4), u32(dataBytes);
    // Zero is silence in signed 16-bit samples, so growing the buffer with zeros writes the whole
    // clip.
    b.resize(b.size() + dataBytes, 0);
    return AudioClip::FromBytes(name, std::move(b));
}

struct LogoMusicCase {
    const char* name;
    const char* stored;  // the "SETTING" preference; null: none
    bool plays;
    bool warns;
};

class LogoStarter : public flowtest::FlowFixture, public ::testing::WithParamInterface<LogoMusicCase> {};

TEST_P(LogoStarter, StartsTheLoadingAndTheLaunchAndPlaysMusicBySettings) {
    const LogoMusicCase& c = GetParam();
    // Stored before the scene loads, because the starter reads it when it starts. A null case
    // leaves the preference unset, which is a different case from storing an empty string.
    if (c.stored) engine.preferences().SetString(LogoSceneManager::SETTING_SAVE, c.stored);
    ScopedLogCapture log;
    auto music = SilentClip("Loading", 20);
    GameManager* game = nullptr;
    SceneLoaderManager* loader = nullptr;
    AudioPlayer* player = nullptr;
    // The builder fills the outer pointers by reference. Load runs it at once, so they can be used
    // on the line after Load.
    engine.scenes().Register("Logo", [&](Scene&) {
        Node* root = Node::Create("GameManager");
        game = root->AddComponent<GameManager>();
        loader = FlowPanels::BuildSceneLoader(root);
        Node* starter = Node::Create("LogoSceneManager");
        auto* manager = starter->AddComponent<LogoSceneManager>();
        player = Node::Create("loadingAudioSource", starter)->AddComponent<AudioPlayer>();
        // The player and clip are set while the scene is being built, before the first frame in
        // which the starter uses them.
        manager->loadingAudioSource = player;
        manager->loadingMusic = music;
    });
    engine.scenes().Load("Logo");
    // The scene is built but no frame has run, so the launch has not begun; the step below starts
    // it.
    EXPECT_EQ(game->State(), States::None);
    engine.Step();
    EXPECT_EQ(game->State(), States::Loaded);  // the launch routine runs
    EXPECT_EQ(player->isPlaying(), c.plays);
    // With the music off the player is not even given the clip, so both checks follow the same
    // flag.
    EXPECT_EQ(player->clip() == music, c.plays);
    bool warned = false;
    for (const auto& line : log.ring().Lines())
        warned |= line.text.rfind("LogoSceneManager - the stored settings cannot be read", 0) == 0;
    EXPECT_EQ(warned, c.warns);
    StepSeconds(0.5f);
    EXPECT_GT(loader->runningBar->fillAmount(), 0.3f);  // the bar's first phase runs
}

// Only readable settings that turn the music off keep it silent; missing, empty and unreadable
// ones play it, and just the unreadable one logs a warning. MusicOff leaves the sound on to show
// that this flag does not bring the music back.
INSTANTIATE_TEST_SUITE_P(
    Settings, LogoStarter,
    ::testing::Values(LogoMusicCase{"NoneStored", nullptr, true, false}, LogoMusicCase{"Empty", "", true, false},
                      LogoMusicCase{"MusicOn", R"({"MusicEnabled":true})", true, false},
                      LogoMusicCase{"MusicOff", R"({"MusicEnabled":false,"SoundEnabled":true})", false, false},
                      LogoMusicCase{"Unreadable", "{not json", true, true}),
    [](const auto& info) { return std::string(info.param.name); });

class SceneStarters : public flowtest::FlowFixture {};

TEST_F(SceneStarters, LanguageShowsTheContinentsThenTheIntroduction) {
    // Both panels are on offer from the start, so the count of one below shows that the
    // introduction waits for the chooser to close.
    FrameManager* frames = Registry({FlowPanels::ContinentsFrameTemplate(), MenuPanels::TutorialFrameTemplate()});
    Node::Create("LanguageSceneManager")->AddComponent<LanguageSceneManager>();
    engine.Step();
    auto* continents = frames->GetFrame<ContinentsFrame>();
    ASSERT_NE(continents, nullptr);
    EXPECT_TRUE(continents->node().activeSelf());
    EXPECT_EQ(frames->lstFrameReleases.size(), 1u);  // nothing else yet

    // No frame is stepped after this: the introduction must be up by the time Hide returns.
    continents->Hide(nullptr, true);
    auto* intro = frames->GetFrame<TutorialFrame>();
    ASSERT_NE(intro, nullptr);
    EXPECT_TRUE(intro->node().activeSelf());
    EXPECT_FALSE(continents->node().activeSelf());
}

TEST_F(SceneStarters, HomePushesTheHomeScreenAndPlaysItsMusicAtHalfVolume) {
    FrameManager* frames = Registry({FlowPanels::HomeFrameTemplate()});
    Node* soundNode = Node::Create("SoundManager");
    auto* musicPlayer = Node::Create("music", soundNode)->AddComponent<AudioPlayer>();
    auto* sound = soundNode->AddComponent<SoundManager>();
    sound->musicAudioSource = musicPlayer;
    // Much longer than the 2 s stepped below, so the clip is still playing by itself, and looping
    // is checked separately.
    auto homeMusic = SilentClip("Home", 30);
    // Set before the first step, in which the starter hands the clip to the SoundManager.
    Node::Create("HomeSceneManager")->AddComponent<HomeSceneManager>()->homeMusic = homeMusic;
    engine.Step();
    auto* home = frames->GetFrame<HomeFrame>();
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(home->node().activeSelf());
    StepSeconds(2);  // the fade out of nothing, then the rise over 1 s
    EXPECT_EQ(musicPlayer->clip(), homeMusic);
    EXPECT_TRUE(musicPlayer->isPlaying());
    EXPECT_TRUE(musicPlayer->loop());
    // The rise ends at half volume, not at 1, and by 2 s it is over.
    EXPECT_NEAR(musicPlayer->volume(), 0.5f, 0.01f);
}

}  // namespace
