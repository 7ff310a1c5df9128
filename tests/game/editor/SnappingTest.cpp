// The snapping rule (the centre line, right angles) and the two-finger and
// wheel maths, as tables; then the gizmo using them: drags and turns that
// snap with their guide lines, Alt that keeps them free, two fingers that
// scale, turn and move an object as one undo step, and the wheel.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/EventSystem.h"
#include "game/core/SoundManager.h"
#include "game/editor/EditorStageFixture.h"
#include "game/editor/PinchTwist.h"
#include "game/editor/Snapping.h"

using namespace editortest;
using vel::Vec2;
using vel::Vec3;

namespace {

// One row for Snapping::ToLine: the value tried, the line it may snap to, and the two halves of
// the expected result. When snapped is false, expected repeats value, because a miss must hand the
// input back unchanged.
struct LineCase {
    float value, line;
    float expected;
    bool snapped;
};
class SnapToLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(SnapToLine, WithinTheToleranceEitherSideTheLineWins) {
    const LineCase c = GetParam();
    const Snapping::Result r = Snapping::ToLine(c.value, c.line);
    EXPECT_FLOAT_EQ(r.value, c.expected);
    EXPECT_EQ(r.snapped, c.snapped);
}
INSTANTIATE_TEST_SUITE_P(CentreLine, SnapToLine,
                         ::testing::Values(LineCase{540, 540, 540, true}, LineCase{545, 540, 540, true},
                                           LineCase{528, 540, 540, true},  // the edge counts
                                           LineCase{552, 540, 540, true}, LineCase{552.5f, 540, 552.5f, false},
                                           LineCase{527, 540, 527, false}, LineCase{-5, 0, 0, true},
                                           LineCase{100, 540, 100, false}));

// One row for Snapping::Angle, in degrees. Expected is the nearest multiple of 90 when the angle
// is within reach, and the angle itself when it is not.
struct AngleCase {
    float degrees;
    float expected;
    bool snapped;
};
class SnapAngle : public ::testing::TestWithParam<AngleCase> {};

TEST_P(SnapAngle, RightAnglesWithinThreeDegreesKeepingWholeTurns) {
    const AngleCase c = GetParam();
    const Snapping::Result r = Snapping::Angle(c.degrees);
    EXPECT_FLOAT_EQ(r.value, c.expected);
    EXPECT_EQ(r.snapped, c.snapped);
    // EXPECT_FLOAT_EQ takes -0 and 0 as equal, so the sign bit has to be looked at separately. The
    // row at -0.5 is the one that could end on -0, since rounding a small negative number to a
    // multiple of 90 keeps its sign.
    if (r.snapped) {
        EXPECT_FALSE(std::signbit(r.value) && r.value == 0) << "no -0";
    }
}
// The reach is 3 degrees, ends included: 93 gives 90 and -3 gives 0, but 3.1 and 86.9 stay free.
// Angles are not folded into one turn first, so 452 snaps to 450 and not to 90, and -268 goes to
// -270.
INSTANTIATE_TEST_SUITE_P(RightAngles, SnapAngle,
                         ::testing::Values(AngleCase{0, 0, true}, AngleCase{2.9f, 0, true}, AngleCase{-3, 0, true},
                                           AngleCase{3.1f, 3.1f, false}, AngleCase{-0.5f, 0, true},
                                           AngleCase{88, 90, true}, AngleCase{93, 90, true},
                                           AngleCase{86.9f, 86.9f, false}, AngleCase{45, 45, false},
                                           AngleCase{178.5f, 180, true}, AngleCase{-91, -90, true},
                                           AngleCase{357, 360, true},  // a whole turn on: no jump back to 0
                                           AngleCase{452, 450, true}, AngleCase{-268, -270, true},
                                           AngleCase{120, 120, false}));

// Fingers a and b at the start (a0, b0) and now (a1, b1), with the gesture expected between the
// two. Scale is the ratio of the finger distances, turn the change in direction from a to b in
// degrees with left positive, and shift the movement of the midpoint.
struct PinchCase {
    const char* name;
    Vec2 a0, b0, a1, b1;
    float scale, turn;
    Vec2 shift;
};
class Pinch : public ::testing::TestWithParam<PinchCase> {};

TEST_P(Pinch, SpreadTurnAndMidpointFromTheStart) {
    const PinchCase c = GetParam();
    PinchTwist p;
    p.Begin(c.a0, c.b0);
    const PinchTwist::Gesture g = p.Update(c.a1, c.b1);
    EXPECT_NEAR(g.scale, c.scale, 1e-5f) << c.name;
    EXPECT_NEAR(g.turnDegrees, c.turn, 1e-3f) << c.name;
    EXPECT_NEAR(g.shift.x, c.shift.x, 1e-4f) << c.name;
    EXPECT_NEAR(g.shift.y, c.shift.y, 1e-4f) << c.name;
}
// In the quarter turn left, a to b goes from (100, 0) to (0, 100): the length stays 100, so scale
// is 1, and the direction goes from 0 to 90 degrees. The last row starts with no distance to
// divide by and no direction to measure from, so scale and turn stay neutral, but the midpoint
// still counts: (50, 0) minus (5, 5) is (45, -5).
INSTANTIATE_TEST_SUITE_P(
    TwoFingers, Pinch,
    ::testing::Values(PinchCase{"still", {0, 0}, {100, 0}, {0, 0}, {100, 0}, 1, 0, {0, 0}},
                      PinchCase{"spread twice", {0, 0}, {100, 0}, {-50, 0}, {150, 0}, 2, 0, {0, 0}},
                      PinchCase{"pinched in", {0, 0}, {100, 0}, {25, 0}, {75, 0}, 0.5f, 0, {0, 0}},
                      PinchCase{"a quarter turn left", {0, 0}, {100, 0}, {50, -50}, {50, 50}, 1, 90, {0, 0}},
                      PinchCase{"a quarter turn right", {0, 0}, {100, 0}, {50, 50}, {50, -50}, 1, -90, {0, 0}},
                      PinchCase{"moved together", {0, 0}, {100, 0}, {30, 40}, {130, 40}, 1, 0, {30, 40}},
                      PinchCase{"fingers swapped: a half turn", {0, 0}, {100, 0}, {100, 0}, {0, 0}, 1, 180, {0, 0}},
                      PinchCase{"one spot at the start: no scale", {5, 5}, {5, 5}, {0, 0}, {100, 0}, 1, 0, {45, -5}}),
    [](const auto& info) {
        // gtest accepts only letters, digits and underscores in the name of a parameterised test,
        // so spaces and punctuation are replaced. Names that differ only in punctuation would
        // collide after this; keep new case names distinct in their letters.
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(PinchTwistSteps, ATwistPastAHalfTurnKeepsCounting) {
    PinchTwist p;
    p.Begin({-50, 0}, {50, 0});
    PinchTwist::Gesture g;
    // The direction between two points can only be read within a half turn either way, so 270
    // degrees seen in one go would look like -90. Update has to add up the change from call to
    // call, which works because each step here is 30 degrees, well short of a half turn.
    for (int deg = 30; deg <= 270; deg += 30) {
        const float r = float(deg) / 57.29578f;
        g = p.Update({-50 * std::cos(r), -50 * std::sin(r)}, {50 * std::cos(r), 50 * std::sin(r)});
    }
    EXPECT_NEAR(g.turnDegrees, 270, 1e-2f);
    EXPECT_NEAR(g.scale, 1, 1e-5f);
}

TEST(PinchTwistSteps, TheWheelScalesByAStepPerNotchBothWaysAndTurnsByDegrees) {
    EXPECT_FLOAT_EQ(PinchTwist::WheelScale(0), 1);
    EXPECT_FLOAT_EQ(PinchTwist::WheelScale(1), PinchTwist::kWheelScaleStep);
    // Notches multiply the scale, they don't add to it, so two up and two down cancel out. Turning
    // is linear: three notches back are three times the step, negative.
    EXPECT_NEAR(PinchTwist::WheelScale(2) * PinchTwist::WheelScale(-2), 1, 1e-6f);  // back where it was
    EXPECT_FLOAT_EQ(PinchTwist::WheelTurn(-3), -3 * PinchTwist::kWheelTurnDegrees);
}

// ------------------------------------------------------------ the gizmo

class GizmoSnapping : public EditorStage {
  protected:
    // The selected upright flower at `world`, a frame on.
    ObjectBase* FlowerAt(Vec3 world) {
        ObjectBase* f = StartWithFlowerAt(world);
        engine.Step();
        return f;
    }
    float CentreScreenX(ObjectBase* f) const { return ScreenOf(f->node().transform().position()).x; }
    bool Shown(const vel::Ref<vel::ui::RectTransform>& guide) const {
        // The Ref is tested first, so a guide that isn't there counts as hidden and is never
        // dereferenced.
        return guide && guide->node().activeInHierarchy();
    }
    // The view is 10 world units high on 1920 pixels, so one unit is 192 pixels.
    static constexpr float kPxPerUnit = 1920.0f / 10.0f;
};

TEST_F(GizmoSnapping, ADragNearTheCentreLineSnapsOntoItWithItsGuideAndLeavesItFarther) {
    ObjectBase* f = FlowerAt({1, -3.5f, 0});
    // World x = 0 on screen is the centre line. The flower at x = 1 starts 192 px to its right,
    // far outside the reach. It is grabbed exactly at its centre, so from here on the pointer's
    // place is also where the unsnapped centre would be.
    const float line = ScreenOf({0, 0, 0}).x;
    const Vec2 grab = ScreenOf({1, -3.5f, 0});
    PointerDown(grab);
    ASSERT_TRUE(gizmo->isDragging);
    EXPECT_FALSE(Shown(gizmo->centreGuide));

    struct Step {
        float centreOffPx;  // where the pointer puts the centre, from the line
        bool snapped;
    };
    // The reach is 12 screen pixels. Going from -7 (snapped) to 13 must put the centre 13 px off
    // the line: the free position comes from the pointer each time, not from the snapped place,
    // and letting go takes no more distance than catching.
    for (Step s : {Step{30, false}, Step{12, true}, Step{-7, true}, Step{13, false}, Step{0.5f, true}}) {
        SCOPED_TRACE(s.centreOffPx);
        PointerMove({line + s.centreOffPx, grab.y + 40});
        EXPECT_NEAR(CentreScreenX(f), s.snapped ? line : line + s.centreOffPx, 1e-2f);
        EXPECT_EQ(gizmo->CentreSnapped(), s.snapped);
        EXPECT_EQ(Shown(gizmo->centreGuide), s.snapped);
        EXPECT_NEAR(ScreenOf(f->node().transform().position()).y, grab.y + 40, 1e-2f);  // only x is pulled
    }
    // The guide runs down the line, the whole view high, and never takes a touch.
    const vel::Transform& gt = gizmo->centreGuide->node().transform();
    EXPECT_NEAR(gt.position().x, 0, 1e-5f);
    EXPECT_NEAR(gizmo->centreGuide->sizeDelta().y, 1920, 1e-1f);
    for (const vel::ui::RaycastHit& h : vel::ui::EventSystem::Ensure().RaycastAll({line, grab.y + 600}))
        EXPECT_NE(h.node->parent(), &gizmo->centreGuide->node()) << "the guide took a touch";

    // Alt held: free again, right on the spot the pointer says.
    vel::Input::Get().KeyDown("Left Alt");
    // 5 px would snap without Alt, so landing exactly there shows the key at work.
    PointerMove({line + 5, grab.y});
    EXPECT_NEAR(CentreScreenX(f), line + 5, 1e-2f);
    EXPECT_FALSE(Shown(gizmo->centreGuide));
    vel::Input::Get().KeyUp("Left Alt");
    PointerMove({line + 4, grab.y});
    EXPECT_NEAR(CentreScreenX(f), line, 1e-2f);
    PointerUp({line + 4, grab.y});
    EXPECT_FALSE(Shown(gizmo->centreGuide));  // the guide goes with the gesture
    EXPECT_NEAR(CentreScreenX(f), line, 1e-2f);
}

// The player's Snapping setting (SoundManager's, stored with the others): off,
// a drag and a turn stay exactly where the pointer says; on again, they snap.
TEST_F(GizmoSnapping, ThePlayersSnappingSettingOffKeepsDragsAndTurnsFree) {
    SoundManager* settings = vel::Node::Create("SoundManager")->AddComponent<SoundManager>();
    settings->SetSnappingEnabled(false);
    ObjectBase* f = FlowerAt({1, -3.5f, 0});
    const float line = ScreenOf({0, 0, 0}).x;
    const Vec2 grab = ScreenOf({1, -3.5f, 0});
    PointerDown(grab);
    ASSERT_TRUE(gizmo->isDragging);
    PointerMove({line + 5, grab.y});
    EXPECT_NEAR(CentreScreenX(f), line + 5, 1e-2f);
    EXPECT_FALSE(gizmo->CentreSnapped());
    EXPECT_FALSE(Shown(gizmo->centreGuide));
    // Switched on in the middle of the drag: the very next move snaps, so the setting has to be
    // read while the gesture runs and not once at the grab.
    settings->SetSnappingEnabled(true);
    PointerMove({line + 4, grab.y});
    EXPECT_NEAR(CentreScreenX(f), line, 1e-2f);
    PointerUp({line + 4, grab.y});

    settings->SetSnappingEnabled(false);
    const Vec2 centre = ScreenOf(f->node().transform().position());
    vel::Input::Get().PointerDown(centre + Vec2{100, 0});
    engine.Step();
    // The press lies directly to the right of the centre, at angle 0, and the flower isn't turned
    // yet. The angle of the pointer round the centre is therefore the rotation to expect.
    gizmo->OnRotateButtonDown();
    const float r = 2 / 57.29578f;  // two degrees: within a right angle's reach
    PointerMove(centre + Vec2{100 * std::cos(r), 100 * std::sin(r)});
    EXPECT_NEAR(f->node().transform().rotation(), 2, 1e-2f);
    EXPECT_FALSE(gizmo->AngleSnapped());
    PointerUp(centre + Vec2{100 * std::cos(r), 100 * std::sin(r)});
}

TEST_F(GizmoSnapping, TurningSnapsToRightAnglesWithItsGuideAndTurnsOnPastThem) {
    ObjectBase* f = FlowerAt({0, -3.5f, 0});
    const Vec2 centre = ScreenOf({0, -3.5f, 0});
    // A point 150 px from the flower's centre at the given angle. The turn begins at at(0) with
    // the flower upright, so at(deg) asks for a rotation of deg.
    auto at = [&](float deg) {
        const float r = deg / 57.29578f;
        return centre + Vec2{150 * std::cos(r), 150 * std::sin(r)};
    };
    vel::Input::Get().PointerDown(at(0));
    engine.Step();
    gizmo->OnRotateButtonDown();
    struct Step {
        float pointerDeg;
        float rotation;
        bool snapped;
    };
    // Each rotation is worked out from the pointer, not from the snapped result before it: after 2
    // has snapped to 0, moving to 10 gives 10 and not 8.
    for (Step s : {Step{2, 0, true}, Step{10, 10, false}, Step{87.5f, 90, true}, Step{92, 90, true},
                   Step{94, 94, false}, Step{-2.5f, 0, true}, Step{-4, -4, false}}) {
        SCOPED_TRACE(s.pointerDeg);
        PointerMove(at(s.pointerDeg));
        EXPECT_NEAR(f->node().transform().rotation(), s.rotation, 1e-3f);
        EXPECT_EQ(gizmo->AngleSnapped(), s.snapped);
        EXPECT_EQ(Shown(gizmo->angleGuide), s.snapped);
    }
    // 89 snaps to 90, so the guide must show the snapped angle and not the one the pointer gives.
    PointerMove(at(89));
    ASSERT_TRUE(Shown(gizmo->angleGuide));
    const vel::Transform& gt = gizmo->angleGuide->node().transform();
    EXPECT_NEAR(gt.rotation(), 90, 1e-3f);  // along the object's upright axis, through its centre
    EXPECT_NEAR(gt.position().x, 0, 1e-4f);
    EXPECT_NEAR(gt.position().y, -3.5f, 1e-4f);
    vel::Input::Get().KeyDown("Right Alt");
    PointerMove(at(88));
    EXPECT_NEAR(f->node().transform().rotation(), 88, 1e-3f);
    EXPECT_FALSE(Shown(gizmo->angleGuide));
    PointerUp(at(88));
}

TEST_F(GizmoSnapping, TwoFingersScaleTurnAndMoveTheObjectAsOneUndoStep) {
    ObjectBase* f = FlowerAt({1, -3.5f, 0});
    // Starting from 1.5 tells multiplying from setting: spreading the fingers to twice the
    // distance must end at 3, not at 2.
    f->node().transform().SetLocalScale({1.5f, 1.5f, 1});
    engine.Step();
    const size_t stepsBefore = game->history.UndoSteps();
    const Vec2 c = ScreenOf({1, -3.5f, 0});
    auto& in = vel::Input::Get();
    PointerDown(c + Vec2{-30, 0});  // on the flower: it is grabbed to drag
    ASSERT_TRUE(gizmo->isDragging);
    // The second finger turns the running drag into a pinch. The two states exclude each other, or
    // both would move the object in the same frame.
    in.PointerDown(1, c + Vec2{30, 0});
    engine.Step();
    ASSERT_TRUE(gizmo->isPinching);
    EXPECT_FALSE(gizmo->isDragging);
    // Twice as far apart, turned 30 degrees left, the midpoint 40 px up.
    const float r = 30 / 57.29578f;
    const Vec2 mid = c + Vec2{0, 40};
    const Vec2 half{60 * std::cos(r), 60 * std::sin(r)};
    for (int i = 1; i <= 4; ++i) {  // over a few frames
        const float t = float(i) / 4;
        // The distance from the midpoint to each finger grows from 30 to 60 px while the angle
        // goes 7.5, 15, 22.5, 30 degrees. None of these is within 3 degrees of a right angle, and
        // the centre stays 192 px from the centre line, so no snapping disturbs the result.
        const float rr = r * t, d = 30 + 30 * t;
        const Vec2 m = c + Vec2{0, 40 * t};
        in.PointerMove(0, m - Vec2{d * std::cos(rr), d * std::sin(rr)});
        in.PointerMove(1, m + Vec2{d * std::cos(rr), d * std::sin(rr)});
        engine.Step();
    }
    const vel::Transform& t = f->node().transform();
    EXPECT_NEAR(t.localScale().x, 3, 1e-3f);
    EXPECT_NEAR(t.localScale().y, 3, 1e-3f);
    EXPECT_NEAR(t.rotation(), 30, 1e-2f);
    EXPECT_NEAR(ScreenOf(t.position()).x, mid.x, 1e-2f);
    EXPECT_NEAR(ScreenOf(t.position()).y, mid.y, 1e-2f);
    EXPECT_EQ(game->history.UndoSteps(), stepsBefore) << "nothing recorded while the fingers are down";

    // The second finger lifts: the pinch ends, the first finger drags on from where it is.
    in.PointerUp(1, mid + half);
    engine.Step();
    EXPECT_FALSE(gizmo->isPinching);
    EXPECT_TRUE(gizmo->isDragging);
    // A copy, while t is a reference that follows the object through the moves below.
    const Vec3 rest = t.position();
    PointerMove(mid - half + Vec2{0, -50});
    // 50 px down is 50 / 192, about 0.26 units. The drag must start afresh from the first finger's
    // present place: that finger is now 30 px below the centre, whereas at the first grab it was
    // level with it, so the old grab offset would make the object jump down by 30 px.
    EXPECT_NEAR(t.position().y, rest.y - 50 / kPxPerUnit, 1e-4f);
    EXPECT_EQ(game->history.UndoSteps(), stepsBefore);
    PointerUp(mid - half + Vec2{0, -50});
    EXPECT_EQ(game->history.UndoSteps(), stepsBefore + 1) << "the whole gesture is one step";
    // The step holds the object as the gesture left it.
    const BouquetObject& recorded = game->history.Current().objects.at(1);
    EXPECT_NEAR(recorded.scaleX, 3, 1e-3f);
    EXPECT_NEAR(recorded.angle, 30, 1e-2f);
}

TEST_F(GizmoSnapping, TwoFingersAwayFromTheObjectLeaveItAlone) {
    ObjectBase* f = FlowerAt({1, -3.5f, 0});
    const Vec2 far = ScreenOf({-3, 3, 0});
    auto& in = vel::Input::Get();
    PointerDown(far);
    in.PointerDown(1, far + Vec2{100, 0});
    engine.Step();
    EXPECT_FALSE(gizmo->isPinching);
    // The distance goes from 100 to 300 px, which would triple the scale if the pinch were taken.
    // The flower is still the selected object, so being selected is not enough: the fingers have
    // to be on it.
    in.PointerMove(1, far + Vec2{300, 0});
    engine.Step();
    EXPECT_EQ(f->node().transform().localScale(), Vec3::One());
}

TEST_F(GizmoSnapping, APinchTurnSnapsToo) {
    ObjectBase* f = FlowerAt({0, -3.5f, 0});
    const Vec2 c = ScreenOf({0, -3.5f, 0});
    auto& in = vel::Input::Get();
    PointerDown(c + Vec2{-50, 0});
    in.PointerDown(1, c + Vec2{50, 0});
    engine.Step();
    const float r = 2 / 57.29578f;  // two degrees: on the right angle
    in.PointerMove(0, c - Vec2{50 * std::cos(r), 50 * std::sin(r)});
    in.PointerMove(1, c + Vec2{50 * std::cos(r), 50 * std::sin(r)});
    engine.Step();
    EXPECT_NEAR(f->node().transform().rotation(), 0, 1e-4f);
    EXPECT_TRUE(Shown(gizmo->angleGuide));
    EXPECT_TRUE(Shown(gizmo->centreGuide));  // its centre is on the line as well
}

TEST_F(GizmoSnapping, TheWheelOverTheObjectScalesItShiftTurnsItAndARunIsOneStep) {
    ObjectBase* f = FlowerAt({1, -3.5f, 0});
    const size_t stepsBefore = game->history.UndoSteps();
    auto& in = vel::Input::Get();
    const Vec2 over = ScreenOf({1, -3.2f, 0});
    PointerMove(over);  // hovering, no button held
    for (int i = 0; i < 3; ++i) {
        in.Wheel({0, 1});
        engine.Step();
    }
    const vel::Transform& t = f->node().transform();
    // One notch in each of three frames gives the step to the third power, each frame building on
    // the scale left by the last.
    EXPECT_NEAR(t.localScale().x, std::pow(PinchTwist::kWheelScaleStep, 3.0f), 1e-4f);
    // A wheel run has no button whose release could end it, so it stays open as a gesture between
    // notches and closes after a quiet time.
    EXPECT_TRUE(gizmo->GestureInProgress());
    // Shift changes what the notches do without closing the run, so the scaling and the turning
    // end up in the same undo step.
    in.KeyDown("Left Shift");
    engine.Step();
    in.Wheel({0, 2});
    engine.Step();
    EXPECT_NEAR(t.rotation(), 2 * PinchTwist::kWheelTurnDegrees, 1e-3f);
    in.KeyUp("Left Shift");
    engine.Step();
    EXPECT_EQ(game->history.UndoSteps(), stepsBefore) << "the run is still going";
    // Quiet for the run's time: one step for all of it.
    for (int i = 0; i < 60 && gizmo->GestureInProgress(); ++i) engine.Step();
    // The wait is capped at 60 frames, so a run that never closes fails here instead of hanging
    // the test.
    EXPECT_FALSE(gizmo->GestureInProgress());
    EXPECT_EQ(game->history.UndoSteps(), stepsBefore + 1);

    // Off the object the wheel does nothing.
    PointerMove(ScreenOf({-3, 3, 0}));
    const Vec3 scale = t.localScale();
    in.Wheel({0, 4});
    engine.Step();
    EXPECT_EQ(t.localScale(), scale);
    // Scaled down, never below the smallest scale.
    PointerMove(over);
    // 200 notches down would shrink the flower to almost nothing; the result has to stop exactly
    // at kMinScale.
    in.Wheel({0, -200});
    engine.Step();
    EXPECT_FLOAT_EQ(t.localScale().x, ObjectController::kMinScale);
}

TEST_F(GizmoSnapping, ChoosingAnotherObjectEndsAWheelRunAsOneStepAndTheNextRunTurnsTheNewOne) {
    ObjectBase* a = FlowerAt({1, -3.5f, 0});
    game->AddLetter("b", Picture(100, 200));
    ObjectBase* b = Object(2);
    b->node().transform().SetPosition({-2, 2, 0});
    // An angle of its own, so that the second run can be seen to start from this object's 40
    // degrees and not from the angle the first flower was left at.
    b->node().transform().SetRotation(40);
    game->SetFocusObject(1);
    engine.Step();
    const size_t stepsBefore = game->history.UndoSteps();
    auto& in = vel::Input::Get();
    // Shift stays down to the end of the test, so both runs turn and neither scales.
    in.KeyDown("Left Shift");
    PointerMove(ScreenOf({1, -3.5f, 0}));
    in.Wheel({0, 2});
    engine.Step();
    ASSERT_NEAR(a->node().transform().rotation(), 2 * PinchTwist::kWheelTurnDegrees, 1e-3f);
    game->SetFocusObject(2);  // as the strip does, the run still open
    // Checked before any frame has run: the change of focus itself closes the run, without waiting
    // for the quiet time.
    EXPECT_FALSE(gizmo->GestureInProgress());
    engine.Step();
    EXPECT_EQ(game->history.UndoSteps(), stepsBefore + 1) << "the run on the first flower is one step";
    PointerMove(ScreenOf({-2, 2, 0}));
    in.Wheel({0, 1});
    engine.Step();
    EXPECT_NEAR(b->node().transform().rotation(), 40 + PinchTwist::kWheelTurnDegrees, 1e-3f);
    // The first flower keeps its two notches, so the second run reached only the newly chosen
    // object.
    EXPECT_NEAR(a->node().transform().rotation(), 2 * PinchTwist::kWheelTurnDegrees, 1e-3f);
}

}  // namespace
