// Skeletal animation: data, poses, tracks, loops, events, mixing, skins and slots.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimator.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

using namespace vel;

namespace {

// A small figure: a root, a body and an arm; a wave that loops each second
// with two events, a one-shot bow, and two skins.
constexpr const char* kFigure = R"({
  "name": "Figure", "width": 200, "height": 300,
  "bones": [
    {"name": "root"},
    {"name": "body", "parent": "root", "y": 50},
    {"name": "arm", "parent": "body", "x": 30, "y": 40, "rotation": 10}
  ],
  "slots": [
    {"name": "body", "bone": "body", "attachment": "Figure/body", "color": "ffffffff"},
    {"name": "arm", "bone": "arm", "attachment": "Figure/arm", "color": "ff000080"},
    {"name": "hat", "bone": "body"},
    {"name": "effect_glow", "bone": "body"}
  ],
  "skins": [
    {"name": "default", "attachments": {"hat": "Figure/hat_plain"}},
    {"name": "red", "attachments": {"hat": "Figure/hat_red", "arm": "Figure/arm_red"}},
    {"name": "blue", "attachments": {"hat": "Figure/hat_blue"}}
  ],
  "animations": {
    "wave": {"duration": 1,
      "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 40}, {"time": 1, "angle": 0}]},
                "body": {"translate": [{"time": 0, "x": 0, "y": 0, "curve": "stepped"}, {"time": 0.5, "x": 10, "y": 0}]}},
      "slots": {"arm": {"alpha": [{"time": 0, "value": 1}, {"time": 1, "value": 0}]}},
      "events": [{"time": 0.75, "name": "down"}, {"time": 0.25, "name": "up"}]},
    "bow": {"duration": 0.5,
      "bones": {"body": {"rotate": [{"time": 0, "angle": 0, "curve": "outQuad"}, {"time": 0.5, "angle": -30}],
                         "scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.5, "x": 2, "y": 0.5}]}}},
    "idle_long": {"duration": 2}
  }
})";

// Parses a new copy for each caller, so tests share no data. EXPECT records the parser's message
// without leaving the function, so a failed parse still returns null.
std::shared_ptr<SkeletonData> Figure() {
    std::string error;
    auto data = SkeletonData::Parse(kFigure, &error);
    EXPECT_TRUE(data) << error;
    return data;
}

TEST(SkeletonData, ReadsBonesSlotsSkinsAndAnimations) {
    auto data = Figure();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->name, "Figure");
    EXPECT_EQ(data->width, 200);
    ASSERT_EQ(data->bones.size(), 3u);
    // Parents are kept as indices into the bone list: 1 is "body". Slots refer to bones the same
    // way, so the arm slot below gives 2.
    EXPECT_EQ(data->bones[2].parent, 1);
    EXPECT_EQ(data->bones[2].rotation, 10);
    EXPECT_EQ(data->bones[1].scaleX, 1);  // missing numbers take the identity
    EXPECT_EQ(data->slots[1].bone, 2);
    // The colour text is RGBA in hex: the last pair of ff000080 is 0x80 = 128.
    EXPECT_NEAR(data->slots[1].color.a, 128 / 255.f, 1e-6);
    EXPECT_EQ(data->slots[1].color.g, 0);
    std::vector<std::string> names;
    for (const auto& a : data->animations) names.push_back(a.name);
    EXPECT_EQ(names, (std::vector<std::string>{"wave", "bow", "idle_long"}));  // file order
    EXPECT_EQ(data->FindAnimation("bow")->duration, 0.5f);
    // Events come sorted by time whatever the file's order.
    const auto& ev = data->FindAnimation("wave")->events;
    ASSERT_EQ(ev.size(), 2u);
    EXPECT_EQ(ev[0].name, "up");
    ASSERT_TRUE(data->FindSkin("red"));
    // A skin's pictures are looked up by what FindSlot returns for the slot, not by the slot's
    // name.
    EXPECT_EQ(*data->FindSkin("red")->GetAttachment(data->FindSlot("arm")), "Figure/arm_red");
    EXPECT_EQ(data->FindSkin("green"), nullptr);
}

TEST(SkeletonData, RejectsFilesThatCannotBePosed) {
    struct Case {
        const char* what;
        const char* json;
    } cases[] = {
        {"not JSON", "{"},
        {"not an object", "[1,2]"},
        {"no bones", R"({"bones": []})"},
        {"parent after child", R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})"},
        {"bone twice", R"({"bones": [{"name": "a"}, {"name": "a"}]})"},
        {"slot on unknown bone", R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "x"}]})"},
        {"skin of unknown slot", R"({"bones": [{"name": "a"}], "skins": [{"name": "k", "attachments": {"s": "p"}}]})"},
        {"animation of unknown bone",
         R"({"bones": [{"name": "a"}], "animations": {"m": {"duration": 1, "bones": {"x": {}}}}})"},
        {"bone number of the wrong type", R"({"bones": [{"name": 5}]})"},
    };
    // Each text breaks one rule and is otherwise complete enough to reach it. The slot, skin and
    // animation cases carry a valid bone, for example, because an empty bone list is an error of
    // its own. Both signals are required: a null result and a message.
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(SkeletonData::Parse(c.json, &error), nullptr) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST(SkeletonData, MissingResourceIsLoggedAndGivesNothing) {
    ScopedLogCapture log;
    EXPECT_EQ(SkeletonData::Load("Spine/DoesNotExist"), nullptr);
    // The capture must exist before Load runs, or the error would not be counted.
    EXPECT_GE(log.ring().Count(LogLevel::Error), 1u);
}

TEST(Skeleton, PoseFollowsKeysRelativeToSetupWithCurves) {
    auto data = Figure();
    Skeleton sk(data);
    AnimationState state(data);
    // The state only keeps time and tracks; nothing reaches the skeleton until Apply writes the
    // pose into it.
    state.SetAnimation(0, "wave", true);
    Bone* arm = sk.FindBone("arm");
    Bone* body = sk.FindBone("body");
    struct Case {
        float time, armRotation, bodyX, armAlpha;
    } cases[] = {
        {0.0f, 10, 0, 1},       // setup rotation 10 + key 0
        {0.25f, 30, 0, 0.75f},  // halfway to 40; body's stepped key holds 0
        {0.5f, 50, 10, 0.5f},
        {0.75f, 30, 10, 0.25f},  // after the last translate key it holds
    };
    float now = 0;
    for (const auto& c : cases) {
        // Update takes a step, not a moment, so the absolute times of the table are turned into
        // differences. The rows must therefore stay in rising order.
        state.Update(c.time - now);
        now = c.time;
        state.Apply(sk);
        // At 0.25 s the arm is halfway between the keys 0 and 40, so 20 is added to the setup 10
        // and gives 30. Since Apply runs for every row, this also shows that offsets do not pile
        // up from one call to the next.
        EXPECT_NEAR(arm->rotation, c.armRotation, 1e-3) << c.time;
        EXPECT_NEAR(body->x, c.bodyX, 1e-3) << c.time;
        // The keys hold y 0, which is an offset: the setup 50 must survive it.
        EXPECT_NEAR(body->y, 50, 1e-3) << c.time;
        EXPECT_NEAR(sk.FindSlot("arm")->animatedAlpha, c.armAlpha, 1e-3) << c.time;
    }
    // World transforms chain through the parents: arm origin = body (10, 50) + (30, 40).
    sk.UpdateWorldTransform();
    // The last row left the body at x 10 without rotation, so the offsets simply add: 10 + 30 = 40
    // and 50 + 40 = 90. The arm's own rotation turns about this origin and does not move it. World
    // transforms are read only after UpdateWorldTransform, since Apply sets the local values.
    const Vec2 armOrigin = arm->world.TransformPoint({0, 0});
    EXPECT_NEAR(armOrigin.x, 40, 1e-3);
    EXPECT_NEAR(armOrigin.y, 90, 1e-3);
}

TEST(Skeleton, EasedKeysAndScaleMultiplySetup) {
    auto data = Figure();
    Skeleton sk(data);
    AnimationState state(data);
    state.SetAnimation(0, "bow", false);
    state.Update(0.25f);
    state.Apply(sk);
    // The curve belongs to the rotate key alone: 0.25 s is half of the bow, OutQuad gives 1 - 0.5
    // × 0.5 = 0.75, and the rotation is -22.5. The scale keys name no curve and stay linear: 1.5
    // halfway from 1 to 2.
    const float eased = Evaluate(Ease::OutQuad, 0.5f);
    EXPECT_NEAR(sk.FindBone("body")->rotation, -30 * eased, 1e-3);
    EXPECT_NEAR(sk.FindBone("body")->scaleX, 1.5f, 1e-3);
    state.Update(10);  // past the end a one-shot holds its last pose
    state.Apply(sk);
    EXPECT_NEAR(sk.FindBone("body")->scaleY, 0.5f, 1e-3);
}

// Runs frames of 1/60 s and writes what the listeners heard.
struct Journal {
    // Completions and events go into one list, so a test can check their order against each other.
    std::vector<std::string> lines;
    // The listeners capture this, so the journal must stay at its address for as long as the state
    // is updated.
    void Listen(AnimationState& state) {
        state.AddCompleteListener([this](TrackEntry& e) { lines.push_back("complete " + e.animation().name); });
        state.AddEventListener([this](TrackEntry&, const AnimationEvent& ev) { lines.push_back(ev.name); });
    }
};

TEST(AnimationState, LoopCompletesEveryPassAfterItsEvents) {
    auto data = Figure();
    AnimationState state(data);
    Journal j;
    j.Listen(state);
    int entryCompletions = 0;
    // This listener sits on the entry, while the journal's listen on the whole state; both must
    // hear the same two completions.
    state.SetAnimation(0, "wave", true)->AddCompleteListener([&](TrackEntry&) { ++entryCompletions; });
    // Passes end at 1 s and 2 s. The third has gone by "up" at 2.25 s but not yet "down" at 2.75
    // s, which is why the list ends with a lone "up".
    for (int i = 0; i < 150; ++i) state.Update(1 / 60.f);  // 2.5 s
    EXPECT_EQ(j.lines, (std::vector<std::string>{"up", "down", "complete wave", "up", "down", "complete wave", "up"}));
    EXPECT_EQ(entryCompletions, 2);
}

TEST(AnimationState, OneUpdateCoveringSeveralPassesReportsEachPass) {
    auto data = Figure();
    AnimationState state(data);
    Journal j;
    j.Listen(state);
    state.SetAnimation(0, "wave", true);
    // The step ends 0.1 s into the third pass, before its "up" at 0.25 s, so the list closes with
    // the second completion. Events of the passes jumped over must not be lost or merged.
    state.Update(2.1f);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"up", "down", "complete wave", "up", "down", "complete wave"}));
}

TEST(AnimationState, OneShotCompletesOnceAndTimeScaleSpeedsIt) {
    auto data = Figure();
    struct Case {
        float entryScale, stateScale;
        int framesToComplete;  // 0.5 s of animation
    } cases[] = {{1, 1, 30}, {2, 1, 15}, {1, 0.5f, 60}, {0.5f, 2, 30}};
    // The two scales multiply, so the bow takes 0.5 / (entry × state) seconds. With 1 and 0.5 that
    // is 1 s or 60 frames; with 0.5 and 2 they cancel out and leave 30.
    for (const auto& c : cases) {
        AnimationState state(data);
        state.timeScale = c.stateScale;
        int completions = 0, frameOfCompletion = 0, frame = 0;
        auto entry = state.SetAnimation(0, "bow", false);
        entry->timeScale = c.entryScale;
        // The counter is captured by reference, so the listener reads the frame being run when it
        // fires.
        entry->AddCompleteListener([&](TrackEntry&) {
            ++completions;
            frameOfCompletion = frame;
        });
        // The slowest case ends near frame 60; the remaining frames would expose a second
        // completion.
        for (frame = 1; frame <= 200; ++frame) state.Update(1 / 60.f);
        EXPECT_EQ(completions, 1) << c.entryScale << " x " << c.stateScale;
        // Sums of 1/60 are not exact in floats, so the end may be reached a frame early or late.
        EXPECT_NEAR(frameOfCompletion, c.framesToComplete, 1) << c.entryScale << " x " << c.stateScale;
        EXPECT_TRUE(entry->IsComplete());
        // Animation time stops at the duration, however many frames follow.
        EXPECT_FLOAT_EQ(entry->AnimationTime(), 0.5f);
    }
}

TEST(AnimationState, CompletionMayChainTheNextAnimation) {
    auto data = Figure();
    AnimationState state(data);
    Journal j;
    j.Listen(state);
    // The listener replaces the entry of the very track whose Update is calling it, so the state
    // has to bear a change of track in the middle of an update.
    state.SetAnimation(0, "bow", false)->AddCompleteListener([&](TrackEntry&) { state.SetAnimation(0, "wave", true); });
    // The bow ends after about 30 frames, leaving 30 for the wave. That is 0.5 s: past "up" at
    // 0.25 s, short of "down" at 0.75 s.
    for (int i = 0; i < 60; ++i) state.Update(1 / 60.f);
    ASSERT_TRUE(state.GetCurrent(0));
    EXPECT_EQ(state.GetCurrent(0)->animation().name, "wave");
    EXPECT_EQ(j.lines.front(), "complete bow");
    // The tolerance is three frames, so the test does not fix how the time left over in the
    // completing frame is handed on.
    EXPECT_NEAR(state.GetCurrent(0)->trackTime, 0.5f, 0.05f);
    EXPECT_EQ(std::count(j.lines.begin(), j.lines.end(), "up"), 1);
}

TEST(AnimationState, ReplacedEntryStopsFiring) {
    auto data = Figure();
    AnimationState state(data);
    int oldCompletions = 0;
    auto old = state.SetAnimation(0, "wave", true);
    old->AddCompleteListener([&](TrackEntry&) { ++oldCompletions; });
    state.SetAnimation(0, "idle_long", true);
    // 1.5 s would have completed the one-second wave once, had it still been running.
    state.Update(1.5f);
    EXPECT_EQ(oldCompletions, 0);
    // The replaced entry gets no more time either, and it can still be read through the pointer
    // kept here.
    EXPECT_EQ(old->trackTime, 0);
}

TEST(AnimationState, MixDurationCrossFadesFromThePreviousPose) {
    auto data = Figure();
    Skeleton sk(data);
    AnimationState state(data);
    state.SetAnimation(0, "bow", false);
    // No Apply happens here, so the fade below has to take the bow's pose from its entry and not
    // from the skeleton.
    state.Update(0.5f);  // bow ends with body rotation -30, scale 2
    auto wave = state.SetAnimation(0, "wave", true);
    // The fade length is set on the incoming entry, after SetAnimation and before the next Update.
    wave->mixDuration = 0.2f;
    state.Update(0.1f);  // halfway through the fade
    state.Apply(sk);
    // Wave does not key body rotation: it fades from -30 towards the setup 0.
    EXPECT_NEAR(sk.FindBone("body")->rotation, -15, 1e-3);
    // Scale fades likewise: halfway from the bow's 2 to the setup 1 is 1.5.
    EXPECT_NEAR(sk.FindBone("body")->scaleX, 1.5f, 1e-3);
    state.Update(0.2f);  // the fade is over
    state.Apply(sk);
    EXPECT_NEAR(sk.FindBone("body")->rotation, 0, 1e-3);
    // The wave kept its own time during the fade: 0.1 + 0.2 = 0.3 s, so the arm is at 10 + 24 =
    // 34.
    EXPECT_NEAR(sk.FindBone("arm")->rotation, 10 + 40 * (0.3f / 0.5f), 1e-2);
}

TEST(AnimationState, HigherTrackOverridesWhatItKeys) {
    auto data = Figure();
    Skeleton sk(data);
    AnimationState state(data);
    state.SetAnimation(0, "wave", true);
    state.SetAnimation(1, "bow", false);
    // Both tracks take the same step. At 0.5 s the bow is at its last key and the wave's arm at
    // its peak of 40 over the setup 10.
    state.Update(0.5f);
    state.Apply(sk);
    EXPECT_NEAR(sk.FindBone("body")->rotation, -30, 1e-3);  // bow, track 1
    EXPECT_NEAR(sk.FindBone("arm")->rotation, 50, 1e-3);    // wave, track 0
    state.ClearTrack(1);
    // Apply runs again without an Update. Nothing keys the body's rotation now, and it must return
    // to the setup 0 and not keep the -30 of the previous call.
    state.Apply(sk);
    EXPECT_NEAR(sk.FindBone("body")->rotation, 0, 1e-3);
}

TEST(AnimationState, UnknownAnimationGivesNoEntryAndOneWarning) {
    auto data = Figure();
    AnimationState state(data);
    ScopedLogCapture log;
    EXPECT_EQ(state.SetAnimation(0, "dance", true), nullptr);
    EXPECT_EQ(state.SetAnimation(0, "dance", true), nullptr);
    // Two failed requests for the same name leave one warning, so a call repeated each frame does
    // not flood the log.
    EXPECT_EQ(log.ring().Count(LogLevel::Warning), 1u);
    EXPECT_EQ(state.GetCurrent(0), nullptr);
    // A track number that was never used gives null, the same as an empty track.
    EXPECT_EQ(state.GetCurrent(7), nullptr);
}

TEST(Skeleton, SkinsSwapCombineAndSlotsReturnToSetup) {
    auto data = Figure();
    Skeleton sk(data);
    EXPECT_EQ(sk.FindSlot("hat")->attachment, "Figure/hat_plain");  // the default skin
    // The default skin has no picture for the arm, so the slot keeps the attachment of its setup.
    EXPECT_EQ(sk.FindSlot("arm")->attachment, "Figure/arm");

    EXPECT_TRUE(sk.SetSkin("red"));
    EXPECT_EQ(sk.FindSlot("hat")->attachment, "Figure/hat_red");
    EXPECT_EQ(sk.FindSlot("arm")->attachment, "Figure/arm_red");
    EXPECT_FALSE(sk.SetSkin("green"));
    // An unknown name returns false and leaves the current skin in place.
    EXPECT_EQ(sk.skin()->name(), "red");

    Skin mix("Skin");
    mix.AddSkin(*data->FindSkin("red"));
    mix.AddSkin(*data->FindSkin("blue"));  // later skins win where both have a picture
    sk.SetSkin(mix);
    EXPECT_EQ(sk.FindSlot("hat")->attachment, "Figure/hat_blue");
    // Blue has no arm picture, so red's stays in the combined skin.
    EXPECT_EQ(sk.FindSlot("arm")->attachment, "Figure/arm_red");

    sk.FindSlot("arm")->SetColor({0, 0, 1, 1});
    sk.FindSlot("arm")->attachment.clear();
    sk.SetSlotsToSetupPose();
    // The colour comes back from the slot's setup data, while the picture below does not: the
    // setup names Figure/arm, but the skin in use overrides it.
    EXPECT_EQ(sk.FindSlot("arm")->color, data->slots[1].color);
    EXPECT_EQ(sk.FindSlot("arm")->attachment, "Figure/arm_red");  // the current skin's picture
}

TEST(SkeletonAnimator, MeshCarriesSlotColourAnimatedAlphaAndSkeletonAlpha) {
    auto data = Figure();
    // Pictures of known sizes stand in for the asset files.
    auto atlas = SkeletonAtlas::Build(*data, [](const std::string& path) -> std::optional<Image> {
        if (path == "Figure/hat_red") return std::nullopt;  // unreadable: its slot draws nothing
        return Image::Blank(path == "Figure/body" ? 20 : 10, 10, 4);
    });
    // The next line dereferences this result, so a missing picture has to end the test here.
    ASSERT_TRUE(atlas->Find("Figure/body"));
    EXPECT_EQ(atlas->Find("Figure/body")->width, 20);
    EXPECT_EQ(atlas->Find("Figure/hat_red"), nullptr);

    SkeletonAtlas::PictureSource previous = SkeletonAtlas::DefaultPictureSource();
    SkeletonAtlas::SetDefaultPictureSource([](const std::string&) { return Image::Blank(10, 10, 4); });
    SkeletonAnimator animator;
    // SetData has to stand between the two changes of the default source: it then finds 10 x 10
    // blanks for all paths instead of reading asset files.
    animator.SetData(data);
    SkeletonAtlas::SetDefaultPictureSource(previous);
    animator.state()->SetAnimation(0, "wave", true);
    // Half of the wave: the arm's alpha key has gone from 1 to 0.5 and the body's stepped key has
    // jumped to x 10.
    animator.Advance(0.5f);
    animator.skeleton()->SetAlpha(0.5f);
    std::vector<SkeletonVertex> v;
    std::vector<int> idx;
    animator.BuildMesh(v, idx);
    // The effect_glow slot has no attachment in its setup or in the default skin, so it adds no
    // vertices. Three quads make 3 × 4 vertices and 3 × 6 indices.
    ASSERT_EQ(v.size(), 12u);  // body, arm, hat: three quads
    EXPECT_EQ(idx.size(), 18u);
    EXPECT_NEAR(v[0].color.a, 0.5f, 1e-3);                         // body: 1 × 1 × 0.5
    // Quads follow the order of the slots, so the arm's begin at vertex 4. Its alpha is 0.502 ×
    // 0.5 × 0.5, about 0.125.
    EXPECT_NEAR(v[4].color.a, (128 / 255.f) * 0.5f * 0.5f, 1e-3);  // arm: colour × animated alpha × skeleton alpha
    EXPECT_EQ(v[4].color.g, 0);
    // The body quad is centred on its bone: (10, 50) after half a wave.
    EXPECT_NEAR((v[0].position.x + v[2].position.x) / 2, 10, 1e-3);
    // Corners 0 and 2 are opposite, so their mean is the centre whatever the picture's size.
    EXPECT_NEAR((v[0].position.y + v[2].position.y) / 2, 50, 1e-3);
}

TEST(SkeletonRenderer, AdvancesOnScaledOrUnscaledEngineTime) {
    Engine engine;
    auto data = Figure();
    Node* node = Node::Create("Figure");
    auto* scaled = node->AddComponent<SkeletonRenderer>();
    // Two renderers on one node must each keep a state and a clock of their own, even though they
    // share the same data.
    auto* unscaled = node->AddComponent<SkeletonRenderer>();
    unscaled->unscaledTime = true;
    scaled->SetData(data);
    unscaled->SetData(data);
    int loops = 0;
    scaled->state()->SetAnimation(0, "wave", true)->AddCompleteListener([&](TrackEntry&) { ++loops; });
    unscaled->state()->SetAnimation(0, "wave", true);

    engine.Run(150);
    EXPECT_EQ(loops, 2);
    // A time scale of 0 freezes scaled time while frames go on, so only the unscaled renderer
    // gains the next 60 frames.
    engine.clock().SetTimeScale(0);
    engine.Run(60);
    // Track time is not wrapped at the loop: it reads 2.5 s although a pass lasts 1 s. The other
    // renderer reaches 3.5 s.
    EXPECT_NEAR(scaled->state()->GetCurrent(0)->trackTime, 150 / 60.f, 0.02f);
    EXPECT_NEAR(unscaled->state()->GetCurrent(0)->trackTime, 210 / 60.f, 0.02f);
    EXPECT_EQ(loops, 2);
}

TEST(SkeletonRenderer, WithoutDataNothingFails) {
    Engine engine;
    Node* node = Node::Create("Empty");
    auto* r = node->AddComponent<SkeletonRenderer>();
    ScopedLogCapture log;
    EXPECT_FALSE(r->SetDataPath("Spine/Nope"));
    EXPECT_EQ(r->state(), nullptr);
    EXPECT_EQ(r->skeleton(), nullptr);
    // The component stays on the node without a skeleton, and its frames must pass over that.
    engine.Run(3);
}

}  // namespace
