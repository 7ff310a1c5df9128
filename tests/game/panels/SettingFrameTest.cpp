// The settings panel: knobs follow SoundManager's switches at every show, the
// switches flip and are stored in "SETTING", the slide factor.
#include <gtest/gtest.h>

#include "PanelsTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/SettingSave.h"
#include "game/menus/SettingFrame.h"

using namespace panelstest;

namespace {

// Drives the settings panel through a World: Host sets the panels up, Push shows one, and each
// result is read from SoundManager's switches, from the panel's sprites and knob positions, or
// from the JSON record kept in the preferences. Tests that begin with stored settings write the
// record before Host, as an earlier run would have left it, and tests that check what is stored
// send the app quit before reading it back. Knob positions are anchored x values, compared with
// leftEdge and rightEdge brought inwards by the panel's padding.
float KnobX(const vel::Ref<vel::ui::Image>& knob) { return knob->rectTransform().anchoredPosition().x; }

struct KnobCase {
    const char* name;
    bool music, sound, vibrate, snapping;
};

class SettingKnobs : public ::testing::TestWithParam<KnobCase> {};

TEST_P(SettingKnobs, ShowPutsEachKnobAtItsEndWithItsPicture) {
    const KnobCase& c = GetParam();
    World w;
    w.Host();
    // The switches change before Push, so a knob can only end up right if the show itself reads
    // SoundManager.
    w.sound->SetMusicEnabled(c.music);
    w.sound->SetSoundEnabled(c.sound);
    w.sound->SetVibrateEnabled(c.vibrate);
    w.sound->SetSnappingEnabled(c.snapping);
    auto* frame = w.frames->Push<SettingFrame>();
    ASSERT_NE(frame, nullptr);
    w.Step();

    // The track is centred on zero, so its edges are plus and minus half its width. With a width
    // of 100 and a padding of 10, for instance, an "on" knob rests at 40 and an "off" knob at -40.
    const float half = frame->musicSliderImg->rectTransform().rect().width / 2;
    EXPECT_FLOAT_EQ(frame->leftEdge, -half);
    EXPECT_FLOAT_EQ(frame->rightEdge, half);
    // Each pair ties a knob to the one switch it has to mirror; the pointers avoid copying the
    // panel's references.
    const std::pair<const vel::Ref<vel::ui::Image>*, bool> knobs[] = {{&frame->musicToggleImg, c.music},
                                                                      {&frame->soundToggleImg, c.sound},
                                                                      {&frame->vibrateToggleImg, c.vibrate},
                                                                      {&frame->snappingToggleImg, c.snapping}};
    for (auto [knob, on] : knobs) {
        EXPECT_FLOAT_EQ(KnobX(*knob), on ? half - frame->padding : -half + frame->padding);
        EXPECT_EQ((*knob)->sprite(), on ? frame->onSprite : frame->offSprite);
    }
}

// The name becomes the suffix of the test's name, so it has to be unique and free of spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Switches, SettingKnobs,
                         ::testing::Values(KnobCase{"AllOn", true, true, true, true},
                                           KnobCase{"MusicOff", false, true, true, true},
                                           KnobCase{"SoundAndVibrationOff", true, false, false, true},
                                           KnobCase{"SnappingOff", true, true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SettingFrame, ButtonsFlipTheSettingsAndTheyAreStoredOnQuit) {
    World w;
    w.Host();
    auto* frame = w.frames->Push<SettingFrame>();
    w.Step();
    // One press each turns the three switches off, which also shows that a fresh game starts with
    // them on.
    frame->btnMusic->Press();
    frame->btnSound->Press();
    frame->btnVibrate->Press();
    EXPECT_FALSE(w.sound->MusicEnabled());
    EXPECT_FALSE(w.sound->SoundEnabled());
    EXPECT_FALSE(w.sound->VibrateEnabled());
    EXPECT_EQ(frame->musicToggleImg->sprite(), frame->offSprite);
    // No step runs between the press and this check: at the default speed one press carries the
    // knob the whole way.
    EXPECT_FLOAT_EQ(KnobX(frame->musicToggleImg), frame->leftEdge + frame->padding);

    frame->btnSound->Press();  // and back on
    w.engine->SendAppQuit();
    const auto stored = SettingSave::FromJson(w.engine->preferences().GetString(SoundManager::SETTING_SAVE));
    // An assert, because the lines below read through the optional.
    ASSERT_TRUE(stored.has_value());
    EXPECT_FALSE(stored->MusicEnabled);
    EXPECT_TRUE(stored->SoundEnabled);
    EXPECT_FALSE(stored->VibrateEnabled);
}

TEST(SettingFrame, SettingsStoredByAnEarlierRunShowAtTheNextShow) {
    World w;
    // SoundEnabled is left at its default, so the sound knob is expected to show "on" beside the
    // two stored as off.
    SettingSave saved;
    saved.MusicEnabled = false;
    saved.VibrateEnabled = false;
    w.engine->preferences().SetString(SoundManager::SETTING_SAVE, saved.ToJson());
    w.Host();
    auto* frame = w.frames->Push<SettingFrame>();
    w.Step();
    EXPECT_EQ(frame->musicToggleImg->sprite(), frame->offSprite);
    EXPECT_EQ(frame->soundToggleImg->sprite(), frame->onSprite);
    EXPECT_EQ(frame->vibrateToggleImg->sprite(), frame->offSprite);
}

TEST(SettingFrame, ASlowToggleMovesOnlyPartOfTheWayPerCall) {
    World w;
    w.Host();
    auto* frame = w.frames->Push<SettingFrame>();
    w.Step();
    frame->toggleSpeed = 25;  // t = 25 x 0.02 = 0.5
    // Read before the call, which moves the knob. Music is on here, so the knob starts at the
    // right end and the target is the left one; half of that way ends in the middle of the track,
    // at x = 0.
    const float from = KnobX(frame->musicToggleImg);
    const float target = frame->leftEdge + frame->padding;
    frame->OnBtnMusic();
    EXPECT_FLOAT_EQ(KnobX(frame->musicToggleImg), from + 0.5f * (target - from));
}

// The picture-size row steps 1x -> 2x -> 3x -> 1x, shows the size, and the
// size is stored with the other settings and shown again at the next show.
TEST(SettingFrame, PictureSizeStepsThroughTheThreeSizesAndIsStored) {
    World w;
    SettingSave saved;
    // Starting from 2 puts the stored size in the middle of the cycle, so the presses below give
    // 3, 1, 2, 3.
    saved.PictureScale = 2;
    w.engine->preferences().SetString(SoundManager::SETTING_SAVE, saved.ToJson());
    w.Host();
    auto* frame = w.frames->Push<SettingFrame>();
    w.Step();
    ASSERT_TRUE(frame->btnPictureSize && frame->pictureSizeText);
    EXPECT_EQ(frame->pictureSizeText->text(), "2x") << "the stored size shows at the show";
    // Four presses pass the wrap from 3 to 1 and end on 3, the value the stored record must hold
    // afterwards.
    for (auto [scale, label] : {std::pair{3, "3x"}, {1, "1x"}, {2, "2x"}, {3, "3x"}}) {
        frame->btnPictureSize->Press();
        EXPECT_EQ(w.sound->PictureScale(), scale);
        EXPECT_EQ(frame->pictureSizeText->text(), label);
    }
    w.engine->SendAppQuit();
    const auto stored = SettingSave::FromJson(w.engine->preferences().GetString(SoundManager::SETTING_SAVE));
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->PictureScale, 3);
    EXPECT_TRUE(stored->MusicEnabled) << "the other settings are kept";
    w.sound->SetPictureScale(7);
    EXPECT_EQ(w.sound->PictureScale(), 3) << "a size outside 1..3 is ignored";
}

// Snapping: on in a fresh game; its row flips it, and the next run's panel
// (the same preferences) shows it off. A record without the field is on.
TEST(SettingFrame, SnappingIsOnAtFirstAndItsSwitchIsKeptForTheNextRun) {
    // Declared outside the block so that it outlives the first World: this string is all that
    // passes from one run to the next.
    std::string stored;
    {
        World w;
        w.Host();
        auto* frame = w.frames->Push<SettingFrame>();
        w.Step();
        ASSERT_TRUE(frame->btnSnapping && frame->snappingToggleImg && frame->snappingSliderImg);
        EXPECT_TRUE(w.sound->SnappingEnabled());
        EXPECT_EQ(frame->snappingToggleImg->sprite(), frame->onSprite);
        frame->btnSnapping->Press();
        EXPECT_FALSE(w.sound->SnappingEnabled());
        EXPECT_EQ(frame->snappingToggleImg->sprite(), frame->offSprite);
        EXPECT_EQ(frame->snappingSliderImg->sprite(), frame->trackOffSprite);
        EXPECT_FLOAT_EQ(KnobX(frame->snappingToggleImg), frame->leftEdge + frame->padding);
        EXPECT_TRUE(w.sound->MusicEnabled()) << "one switch, one setting";
        w.engine->SendAppQuit();
        stored = w.engine->preferences().GetString(SoundManager::SETTING_SAVE);
    }
    World next;
    next.engine->preferences().SetString(SoundManager::SETTING_SAVE, stored);
    next.Host();
    auto* frame = next.frames->Push<SettingFrame>();
    next.Step();
    EXPECT_FALSE(next.sound->SnappingEnabled());
    EXPECT_EQ(frame->snappingToggleImg->sprite(), frame->offSprite);
    // A press on a panel that opened with the switch off has to turn it on, so the flip starts
    // from the stored state.
    frame->btnSnapping->Press();
    EXPECT_TRUE(next.sound->SnappingEnabled());

    const auto old = SettingSave::FromJson(R"({"MusicEnabled":false})");
    ASSERT_TRUE(old.has_value());
    EXPECT_TRUE(old->SnappingEnabled);
    std::string error;
    // A value of the wrong type does not reject the record: the field keeps its default, on, and
    // the error text names the field.
    EXPECT_TRUE(SettingSave::FromJson(R"({"SnappingEnabled":"no"})", &error)->SnappingEnabled);
    EXPECT_NE(error.find("SnappingEnabled"), std::string::npos) << error;
}

TEST(SettingFrame, CloseHidesThePanel) {
    World w;
    w.Host();
    auto* frame = w.frames->Push<SettingFrame>();
    w.Step();
    frame->btnBack->Press();
    // Half a second lets the hide finish before the node is expected to be inactive.
    w.Seconds(0.5f);
    EXPECT_FALSE(frame->node().activeSelf());
}

}  // namespace
