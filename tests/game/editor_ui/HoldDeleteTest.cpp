// Holding the delete key: repeated deletions and tap sounds on the stepped
// clock, through the event system (the key's button and its hold behaviour
// both hear the pointer).
#include <gtest/gtest.h>

#include "EditorUiTestSupport.h"
#include "game/editor/HoldDeleteKey.h"

using namespace vel;
using editorui::EditorScene;

namespace {

class HoldDelete : public ::testing::Test {
  protected:
    HoldDelete() {
        // Only the tap sound is counted: a clip long enough to stay playing.
        Node* key = s.Find("KeyDelete");
        hold = key->GetComponent<HoldDeleteKey>();
        hold->tapSound = editorui::SilentClip("tap", 30);
        key->GetComponent<KeyboardButtonController>()->keyClickSound = nullptr;
        for (const auto& ref : s.Keyboard()->listKeyBtn) ref->keyClickSound = nullptr;
        for (int i = 0; i < 8; ++i) s.game->AddLetter("x", nullptr);
    }
    size_t Letters() const { return s.game->listTextInput.size(); }
    size_t TapSounds() const { return s.sfx->oneShotCount(); }

    EditorScene s;
    HoldDeleteKey* hold = nullptr;
};

}  // namespace

TEST_F(HoldDelete, AOneSecondHoldRepeatsThreeTimesWithTheTapSoundOnTheLastTwo) {
    Node* key = s.Find("KeyDelete");
    s.Down(key);
    s.StepSeconds(0.45f);
    EXPECT_EQ(Letters(), 8u) << "nothing before the threshold";
    s.StepSeconds(0.1f);
    EXPECT_EQ(Letters(), 7u) << "the first repeat, at the threshold";
    EXPECT_EQ(TapSounds(), 0u) << "the first repeat is silent";
    s.StepSeconds(0.45f);  // one second held
    EXPECT_EQ(Letters(), 5u);
    EXPECT_EQ(TapSounds(), 2u);
    s.Up(key);
    EXPECT_EQ(Letters(), 5u) << "a press that repeated does not click on release";
    s.StepSeconds(1);
    EXPECT_EQ(Letters(), 5u) << "releasing stops at once";
    EXPECT_FALSE(hold->isHolding);

    s.Tap(key);
    EXPECT_EQ(Letters(), 4u) << "the next tap clicks again";
}

// How long the key is held, and the characters that leaves of eight: a tap
// deletes one by its click; past the threshold only the repeats delete.
struct HoldCase {
    float seconds;
    size_t left;
};
class HoldFor : public HoldDelete, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(HoldFor, OnlyAPressThatNeverRepeatedClicksOnRelease) {
    Node* key = s.Find("KeyDelete");
    s.Down(key);
    s.StepSeconds(GetParam().seconds);
    s.Up(key);
    s.StepSeconds(0.5f);
    EXPECT_EQ(Letters(), GetParam().left);
}
INSTANTIATE_TEST_SUITE_P(Holds, HoldFor,
                         ::testing::Values(HoldCase{0.1f, 7}, HoldCase{0.4f, 7}, HoldCase{0.6f, 7}, HoldCase{0.8f, 6},
                                           HoldCase{1.0f, 5}, HoldCase{1.4f, 3}));

TEST_F(HoldDelete, ATapShorterThanTheThresholdDeletesOnlyOnce) {
    Node* key = s.Find("KeyDelete");
    s.Down(key);
    s.StepSeconds(0.4f);
    s.Up(key);
    s.StepSeconds(1);
    EXPECT_EQ(Letters(), 7u);
    EXPECT_EQ(TapSounds(), 0u);
}

TEST_F(HoldDelete, AuthoredDurationsChangeTheRhythm) {
    hold->holdThreshold = 0.2f;
    hold->actionInterval = 0.1f;
    hold->soundInterval = 0.25f;
    Node* key = s.Find("KeyDelete");
    s.Down(key);
    s.StepSeconds(0.58f);  // repeats at about 0.2, 0.3, 0.4 and 0.5 s
    EXPECT_EQ(Letters(), 4u);
    EXPECT_EQ(TapSounds(), 1u) << "one sound, at the first repeat 0.25 s or more after the repeats began";
    s.Up(key);
}

TEST(HoldDeleteSetup, AHoldWithoutAKeySwitchesItselfOff) {
    EditorScene s;
    Node* bare = Node::Create("BareDelete");
    auto* hold = bare->AddComponent<HoldDeleteKey>();
    s.Step(2);
    EXPECT_FALSE(hold->enabled());
    // The key beside it is found on its own node when not set.
    EXPECT_EQ(s.Find("KeyDelete")->GetComponent<HoldDeleteKey>()->keyboardButtonController.Get(),
              s.Find("KeyDelete")->GetComponent<KeyboardButtonController>());
}
