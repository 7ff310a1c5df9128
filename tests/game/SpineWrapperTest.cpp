// The skeleton wrappers: SpineUIBase (UI) and SpineBase (world) over the
// runtime's skeletons, stepped on the fixed clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAtlas.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/SkeletonGraphic.h"
#include "game/ui/SpineBase.h"
#include "game/ui/SpineUIBase.h"

using namespace vel;

namespace {

// "idle" 0.5 s with an event "step" at 0.25 s; "idle_blink" 0.4 s; "attack" 1 s.
constexpr const char* kFigure = R"({
  "name": "Figure", "width": 200, "height": 300,
  "bones": [{"name": "root"}],
  "slots": [{"name": "body", "bone": "root", "attachment": "Figure/body", "color": "ffffffff"},
            {"name": "sword", "bone": "root", "attachment": "Figure/sword"},
            {"name": "eff_glow", "bone": "root"},
            {"name": "aura_effect", "bone": "root"},
            {"name": "hat", "bone": "root"}],
  "skins": [{"name": "red", "attachments": {"body": "Figure/body_red", "hat": "Figure/hat_red"}},
            {"name": "crown", "attachments": {"hat": "Figure/crown"}}],
  "animations": {
    "idle": {"duration": 0.5, "events": [{"time": 0.25, "name": "step"}]},
    "idle_blink": {"duration": 0.4},
    "attack": {"duration": 1}}
})";

// Turns seconds into whole frames at 60 a second, so 0.45 s is 27 frames. Rounding matters because
// a float product that lands just under a whole number would lose a frame if it were truncated.
void StepSeconds(Engine& engine, float seconds) { engine.Run(static_cast<int>(std::lround(seconds * 60))); }

// Every picture path reads as a small blank picture while the guard lives.
struct PictureGuard {
    // Initialised before the constructor body runs, so it holds the source that was in place
    // before the blank one is installed.
    SkeletonAtlas::PictureSource previous = SkeletonAtlas::DefaultPictureSource();
    PictureGuard() {
        SkeletonAtlas::SetDefaultPictureSource([](const std::string&) { return Image::Blank(8, 8, 4); });
    }
    // Puts the earlier source back, so tests that run later in the same process don't get blank
    // pictures.
    ~PictureGuard() { SkeletonAtlas::SetDefaultPictureSource(previous); }
};

// Fixture with one UI figure. The wrapper sits on the same node as its graphic and plays the
// animations of kFigure.
class SpineUI : public ::testing::Test {
  protected:
    // The body runs after every member is built, so the engine and the blank picture source
    // already exist when the node is created and the data is parsed.
    SpineUI() {
        Node* n = Node::Create("homeFigure");
        graphic = n->AddComponent<ui::SkeletonGraphic>();
        graphic->SetData(SkeletonData::Parse(kFigure));
        spine = n->AddComponent<SpineUIBase>();
        spine->animIdle = "idle";
    }
    PictureGuard pictures;
    // Declared after the picture guard, so it is built after it and destroyed before it: the blank
    // source stays in place for the engine's whole life.
    Engine engine;
    ui::SkeletonGraphic* graphic = nullptr;
    SpineUIBase* spine = nullptr;
};

// SpineUI is a plain fixture, so the bool parameter comes in through WithParamInterface. It is the
// loop flag given to AnimIdle.
class SpineUILoop : public SpineUI, public ::testing::WithParamInterface<bool> {};

TEST_P(SpineUILoop, CallbackRunsAtTheEndOfEveryPass) {
    const bool loop = GetParam();
    ASSERT_EQ(spine->AnimSke(), graphic);  // the graphic on its node by default
    int calls = 0;
    spine->AnimIdle(0, loop, [&] { ++calls; });
    EXPECT_EQ(graphic->state()->GetCurrent(0)->animation().name, "idle");
    // 27 frames stop just short of the first pass's end at 0.5 s, so a callback fired at the start
    // or halfway would show here.
    StepSeconds(engine, 0.45f);
    EXPECT_EQ(calls, 0);
    StepSeconds(engine, 1.2f);  // 1.65 s: three passes of 0.5 s
    // Passes end at 0.5, 1.0 and 1.5 s and the next would end at 2.0 s, so 1.65 s is well clear of
    // a boundary. Without looping only the end at 0.5 s counts.
    EXPECT_EQ(calls, loop ? 3 : 1);
}

// The generator replaces the numeric suffix with a word, so a failure names the mode that broke.
INSTANTIATE_TEST_SUITE_P(LoopOrOnce, SpineUILoop, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Looping" : "Once"); });

TEST_F(SpineUI, EvtComplateRunsOnceAndIsDroppedByStopAndDeactivation) {
    int calls = 0;
    spine->SetAnim(0, "idle", true);
    spine->evtComplate = [&] { ++calls; };
    // 1.6 s of looping passes three ends, yet the count must be 1: the callback is used up by the
    // first of them.
    StepSeconds(engine, 1.6f);
    EXPECT_EQ(calls, 1);
    // The field itself must be empty afterwards, which is what lets the next lines arm it afresh.
    EXPECT_FALSE(spine->evtComplate);

    spine->evtComplate = [&] { ++calls; };
    spine->Stop();
    // Longer than a whole 0.5 s pass. The count stays at the 1 from the first part, so Stop() must
    // have discarded the newly set callback without running it.
    StepSeconds(engine, 0.6f);
    EXPECT_EQ(calls, 1);

    spine->evtComplate = [&] { ++calls; };
    spine->node().SetActive(false);
    // Switched on again so that the following frames step an active node. The callback has to be
    // lost through the deactivation, not merely held back while the node is off.
    spine->node().SetActive(true);
    StepSeconds(engine, 0.6f);
    EXPECT_EQ(calls, 1);
}

TEST_F(SpineUI, SetSkinByColorTintsAllButIgnoredAndWeaponSlots) {
    ScopedLogCapture log;
    // Only "hat" is listed here. "eff_glow" and "aura_effect" are expected to be skipped as well,
    // although no list names them.
    spine->ignoreSlots = {"hat"};
    spine->lstSlotWeapon = {"sword"};
    const Color pink{1, 0.5f, 0.7f, 1};
    spine->SetSkinByColor(pink);

    struct Expect {
        const char* slot;
        Color color;
    };
    // The weapon slot takes neither the pink nor its setup white but {0, 0, 1, 1}. The three
    // skipped slots keep white.
    for (const Expect& e : {Expect{"body", pink}, Expect{"sword", {0, 0, 1, 1}}, Expect{"eff_glow", Color::White()},
                            Expect{"aura_effect", Color::White()}, Expect{"hat", Color::White()}})
        EXPECT_EQ(graphic->skeleton()->FindSlot(e.slot)->color, e.color) << e.slot;
    std::vector<std::string> lines;
    for (const auto& l : log.ring().Lines()) lines.push_back(l.text);
    // Compares the whole log, so one extra line fails too. The lines follow the slot order of
    // kFigure, and "sword" has none because it is coloured, not ignored.
    EXPECT_EQ(lines, (std::vector<std::string>{"Ignore eff_glow", "Ignore aura_effect", "Ignore hat"}));
}

TEST_F(SpineUI, SetSkinAlsoRestoresTheSetupColoursAddSkinDoesNot) {
    Skeleton& sk = *graphic->skeleton();
    // Red differs from the setup colour "ffffffff", so it works as a marker: it survives AddSkin
    // and disappears when SetSkin restores the setup colours.
    sk.FindSlot("body")->SetColor({1, 0, 0, 1});
    spine->AddSkin("red");
    EXPECT_EQ(sk.FindSlot("hat")->attachment, "Figure/hat_red");
    EXPECT_EQ(sk.FindSlot("body")->color, (Color{1, 0, 0, 1}));

    spine->SetSkin("crown");
    EXPECT_EQ(sk.FindSlot("hat")->attachment, "Figure/crown");
    // The crown skin has no entry for "body", so the slot falls back to its setup picture instead
    // of keeping "Figure/body_red" from the skin before.
    EXPECT_EQ(sk.FindSlot("body")->attachment, "Figure/body");
    EXPECT_EQ(sk.FindSlot("body")->color, Color::White());

    // Opened just before the failing call, so the message found below can't come from the earlier
    // skin changes.
    ScopedLogCapture log;
    spine->SetSkin("missing");  // logged, nothing changes
    EXPECT_EQ(sk.FindSlot("hat")->attachment, "Figure/crown");
    EXPECT_TRUE(log.Contains("[SpineUIBase] No skin missing"));
}

// Components whose skeleton is missing, empty or lacks the animation.
enum class Missing { NoSkeletonComponent, SkeletonWithoutData, UnknownAnimation };

class SpineNoSkeleton : public ::testing::TestWithParam<Missing> {};

// A caller that waits for the callback must not hang when nothing can play: both wrappers run it
// inside SetAnim itself, before a single frame is stepped.
TEST_P(SpineNoSkeleton, BothWrappersCallBackAtOnce) {
    PictureGuard pictures;
    Engine engine;
    ScopedLogCapture log;
    const Missing m = GetParam();
    Node* ui = Node::Create("uiFigure");
    Node* world = Node::Create("worldFigure");
    // Each case goes one stage further: bare nodes, then skeleton components without data, then
    // full data that simply has no "run".
    if (m != Missing::NoSkeletonComponent) {
        auto* g = ui->AddComponent<ui::SkeletonGraphic>();
        auto* r = world->AddComponent<SkeletonRenderer>();
        if (m == Missing::UnknownAnimation) {
            g->SetData(SkeletonData::Parse(kFigure));
            r->SetData(SkeletonData::Parse(kFigure));
        }
    }
    auto* uiSpine = ui->AddComponent<SpineUIBase>();
    auto* worldSpine = world->AddComponent<SpineBase>();
    int uiCalls = 0, worldCalls = 0;
    uiSpine->SetAnim(0, "run", true, [&] { ++uiCalls; });
    // 0 is the duration reported when nothing starts. The UI wrapper's result is not looked at.
    EXPECT_EQ(worldSpine->SetAnim(0, "run", true, [&] { ++worldCalls; }), 0);
    EXPECT_EQ(uiCalls, 1);
    EXPECT_EQ(worldCalls, 1);
    // A second of frames with looping requested: the callback that already ran must not come again
    // from a later update.
    StepSeconds(engine, 1);
    EXPECT_EQ(uiCalls, 1);
    EXPECT_EQ(worldCalls, 1);
    EXPECT_FALSE(worldSpine->HasAnim("run"));
}

INSTANTIATE_TEST_SUITE_P(Cases, SpineNoSkeleton,
                         ::testing::Values(Missing::NoSkeletonComponent, Missing::SkeletonWithoutData,
                                           Missing::UnknownAnimation),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so each
                             // case is spelled out. The return after the switch covers a value
                             // outside the enum.
                             switch (info.param) {
                                 case Missing::NoSkeletonComponent:
                                     return std::string("NoSkeletonComponent");
                                 case Missing::SkeletonWithoutData:
                                     return std::string("SkeletonWithoutData");
                                 case Missing::UnknownAnimation:
                                     return std::string("UnknownAnimation");
                             }
                             return std::string("Other");
                         });

// The world counterpart of SpineUI: SkeletonRenderer in place of the graphic and SpineBase as the
// wrapper, with the same order of guard and engine.
class SpineWorld : public ::testing::Test {
  protected:
    SpineWorld() {
        Node* n = Node::Create("figure");
        renderer = n->AddComponent<SkeletonRenderer>();
        renderer->SetData(SkeletonData::Parse(kFigure));
        spine = n->AddComponent<SpineBase>();
    }
    // Reads the live skeleton on every call. It dereferences without a check, so the renderer must
    // have its data first.
    float Alpha() const { return renderer->skeleton()->alpha(); }
    PictureGuard pictures;
    Engine engine;
    SkeletonRenderer* renderer = nullptr;
    SpineBase* spine = nullptr;
};

TEST_F(SpineWorld, SetAnimAppliesTimeScaleAndMixAndReturnsTheDuration) {
    int calls = 0;
    // The last two arguments are the time scale 2 and the mix 0.2. The returned 1 is the
    // animation's own length, not the 0.5 s it takes at double speed.
    EXPECT_FLOAT_EQ(spine->SetAnim(
                        1, "attack", false, [&] { ++calls; }, nullptr, 2, 0.2f),
                    1);
    ASSERT_TRUE(spine->trackEntry);
    EXPECT_EQ(spine->trackEntry, renderer->state()->GetCurrent(1));
    EXPECT_FLOAT_EQ(spine->trackEntry->mixDuration, 0.2f);
    // 0.45 s at double speed is 0.9 s of animation, still short of the end; the next 0.1 s brings
    // it to 1.1 s.
    StepSeconds(engine, 0.45f);
    EXPECT_EQ(calls, 0);
    StepSeconds(engine, 0.1f);  // 1 s of animation at double speed
    EXPECT_EQ(calls, 1);
}

TEST_F(SpineWorld, CustomEventsReachTheCallbackAndTheForwardedEvent) {
    std::vector<std::string> seen;
    spine->AnimationEvent.AddListener([&](TrackEntry& entry, const AnimationEvent& e) {
        seen.push_back("forwarded:" + e.name + "@" + entry.animation().name);
    });
    spine->SetAnim(0, "idle", false, nullptr, [&](const AnimationEvent& e) { seen.push_back("callback:" + e.name); });
    StepSeconds(engine, 0.6f);
    // One pass without looping meets the event at 0.25 s once, so each of the two routes adds one
    // entry. The searches below leave their order open.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NE(std::find(seen.begin(), seen.end(), "callback:step"), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), "forwarded:step@idle"), seen.end());
}

// A true result doesn't mean that the name can be played: "idl" and "blink" match only as parts of
// longer names. Case counts, so "Idle" fails.
TEST_F(SpineWorld, HasAnimIsASubstringTest) {
    ScopedLogCapture log;
    struct Case {
        const char* name;
        bool expected;
    };
    for (const Case& c : {Case{"idle", true}, Case{"idl", true}, Case{"blink", true}, Case{"attack", true},
                          Case{"run", false}, Case{"Idle", false}})
        EXPECT_EQ(spine->HasAnim(c.name), c.expected) << c.name;
    // Checked before the empty name is tried, so the message found afterwards belongs to that call
    // alone.
    EXPECT_FALSE(log.Contains("animationName cannot be null."));
    EXPECT_FALSE(spine->HasAnim(""));
    EXPECT_TRUE(log.Contains("animationName cannot be null."));
}

class SpineFade : public SpineWorld, public ::testing::WithParamInterface<bool> {};

TEST_P(SpineFade, JumpsToItsStartValueThenTweensToTheOtherEnd) {
    const bool appear = GetParam();
    // Halfway between both ends, so the jump to the start value shows in either direction.
    renderer->skeleton()->SetAlpha(0.5f);
    int calls = 0;
    spine->Fade(appear, 1, [&] { ++calls; });
    // No frame has run yet, so Fade itself must set the start value.
    EXPECT_FLOAT_EQ(Alpha(), appear ? 0 : 1);
    StepSeconds(engine, 0.5f);
    // Wide bounds ask only that the tween is under way, without fixing its easing curve.
    EXPECT_GT(Alpha(), 0.05f);
    EXPECT_LT(Alpha(), 0.95f);
    EXPECT_EQ(calls, 0);
    StepSeconds(engine, 0.55f);
    EXPECT_FLOAT_EQ(Alpha(), appear ? 1 : 0);
    EXPECT_EQ(calls, 1);
}

INSTANTIATE_TEST_SUITE_P(AppearOrVanish, SpineFade, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Appear" : "Vanish"); });

TEST_F(SpineWorld, ANewFadeOrADeactivationKillsTheFadeWithoutItsCallback) {
    int first = 0, second = 0, third = 0;
    spine->Fade(true, 1, [&] { ++first; });
    StepSeconds(engine, 0.3f);
    spine->Fade(false, 0.5f, [&] { ++second; });
    // By now 1.3 s have passed since the first fade began. It would have ended at 1 s, so a count
    // of 0 and an alpha of 0 show that it was stopped and no longer writes.
    StepSeconds(engine, 1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FLOAT_EQ(Alpha(), 0);

    spine->Fade(true, 0.5f, [&] { ++third; });
    StepSeconds(engine, 0.2f);
    spine->node().SetActive(false);
    spine->node().SetActive(true);
    StepSeconds(engine, 1);
    EXPECT_EQ(third, 0);
    // The fade was cut off after 0.2 of its 0.5 s. A full second later alpha is still below 1, so
    // reactivating the node doesn't resume it.
    EXPECT_LT(Alpha(), 1);
}

TEST_F(SpineWorld, SetSkinCombinesTheNamedSkinsInOrder) {
    ScopedLogCapture log;
    Skeleton& sk = *renderer->skeleton();
    sk.FindSlot("body")->SetColor({0, 1, 0, 1});
    // The unknown name stands in the middle to show that it is logged and passed over while the
    // skin after it is still applied.
    spine->SetSkin({"red", "missing", "crown"});
    ASSERT_NE(sk.skin(), nullptr);
    EXPECT_EQ(sk.skin()->name(), "Skin");
    // Comes from "red" because "crown" has nothing for this slot: a later skin replaces only the
    // slots it names.
    EXPECT_EQ(sk.FindSlot("body")->attachment, "Figure/body_red");
    EXPECT_EQ(sk.FindSlot("hat")->attachment, "Figure/crown");  // the later skin wins
    EXPECT_EQ(sk.FindSlot("body")->color, Color::White());      // setup pose
    EXPECT_TRUE(log.Contains("[SpineBase] No skin missing"));

    sk.FindSlot("body")->SetColor({0, 1, 0, 1});
    // The green set just before must be gone, so CheckPos also returns the slots to their setup
    // colours.
    spine->CheckPos();
    EXPECT_EQ(sk.FindSlot("body")->color, Color::White());
}

TEST_F(SpineWorld, IdlesComeFromTheListAndTheRestOfTheSmallOperations) {
    spine->idleAnimNames = {"idle", "idle_blink"};
    // The pick may differ from call to call, so each round accepts either name and then ties the
    // returned duration to the name that was picked.
    for (int i = 0; i < 20; ++i) {
        const float d = spine->DOAnimIdle(0, true);
        const std::string name = renderer->state()->GetCurrent(0)->animation().name;
        EXPECT_TRUE(name == "idle" || name == "idle_blink") << name;
        EXPECT_FLOAT_EQ(d, name == "idle" ? 0.5f : 0.4f);
    }
    spine->idleAnimNames.clear();
    ScopedLogCapture log;
    // With no names to pick from it returns 0 and logs the node's name, "figure".
    EXPECT_EQ(spine->DOAnimIdle(0, true), 0);
    EXPECT_TRUE(log.Contains("[SpineBase] No idle animation for figure"));

    // Half a second of "attack" is played first, so a wrapper that kept the old entry would report
    // about 0.5 instead of 0.
    spine->SetAnim(0, "attack", false);
    StepSeconds(engine, 0.5f);
    EXPECT_FLOAT_EQ(spine->SetTimeAnim(0, "attack", false), 0);  // a fresh entry
    EXPECT_EQ(spine->trackEntry->trackTime, 0);

    spine->SetOrder(7);
    EXPECT_EQ(renderer->sortingOrder, 7);
}

}  // namespace
