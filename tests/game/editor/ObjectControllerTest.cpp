// The gizmo: one handle that scales and turns around the object's centre,
// drags that keep the grabbed point under the pointer, mirror, delete, put
// away, a frame whose buttons keep their size on screen, and the screen's
// controls that keep their taps when a large object lies under them.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/editor/EditorStageFixture.h"

using namespace editortest;
using vel::Vec2;
using vel::Vec3;

namespace {

class ObjectControllerTest : public EditorStage {
  protected:
    // Starts the stage with one flower at (1, -1), upright, selected.
    ObjectBase* FlowerAt(Vec3 world) { return StartWithFlowerAt(world); }
    // Presses the handle at `press` (screen px), moves to `to`, and keeps it held.
    void HandleGesture(Vec2 press, Vec2 to) {
        vel::Input::Get().PointerDown(press);
        engine.Step();
        gizmo->OnRotateButtonDown();  // what the handle's pointer-down does
        PointerMove(to);
    }
};

struct ScaleCase {
    float toDistance;  // px from the centre, the press being at 100 px
    float scale;       // from 1.5
};
class GizmoScale : public ObjectControllerTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(GizmoScale, TheHandleScalesByTheRatioOfPointerDistancesDownToTheMinimum) {
    ObjectBase* f = FlowerAt({1, -1, 0});
    f->node().transform().SetLocalScale({1.5f, 1.5f, 1});
    const Vec2 centre = ScreenOf({1, -1, 0});
    HandleGesture(centre + Vec2{100, 0}, centre + Vec2{GetParam().toDistance, 0});
    EXPECT_FLOAT_EQ(f->node().transform().localScale().x, GetParam().scale);
    EXPECT_FLOAT_EQ(f->node().transform().localScale().y, GetParam().scale);
    EXPECT_NEAR(f->node().transform().rotation(), 0, 1e-4f);        // straight out: no turn
    EXPECT_EQ(f->node().transform().position(), (Vec3{1, -1, 0}));  // the gesture never moves it
}
INSTANTIATE_TEST_SUITE_P(Distances, GizmoScale,
                         ::testing::Values(ScaleCase{200, 3}, ScaleCase{50, 0.75f}, ScaleCase{100, 1.5f},
                                           ScaleCase{10, 0.15f}, ScaleCase{5, ObjectController::kMinScale},
                                           ScaleCase{0, ObjectController::kMinScale}));

TEST_F(ObjectControllerTest, AnObjectScaledToTheCentreCanBeScaledBackUp) {
    ObjectBase* f = FlowerAt({1, -1, 0});
    f->SpriteRenderer()->flipX = true;  // mirroring is the renderer's, the scale stays positive
    const Vec2 centre = ScreenOf({1, -1, 0});
    HandleGesture(centre + Vec2{100, 0}, centre);
    PointerUp(centre);
    ASSERT_FLOAT_EQ(f->node().transform().localScale().x, ObjectController::kMinScale);
    HandleGesture(centre + Vec2{10, 0}, centre + Vec2{100, 0});
    PointerUp(centre + Vec2{100, 0});
    EXPECT_FLOAT_EQ(f->node().transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(f->node().transform().localScale().y, 1);
}

TEST_F(ObjectControllerTest, AQuarterTurnOfThePointerTurnsTheObjectAQuarterTurn) {
    ObjectBase* f = FlowerAt({0, -3.5f, 0});  // clear of the wrapper, so the press selects nothing else
    const Vec2 centre = ScreenOf({0, -3.5f, 0});
    HandleGesture(centre + Vec2{100, 0}, centre + Vec2{70, 70});
    PointerMove(centre + Vec2{0, 300});  // counter-clockwise, farther out
    EXPECT_NEAR(f->node().transform().rotation(), 90, 1e-3f);
    EXPECT_NEAR(f->node().transform().localScale().x, 3, 1e-4f);
    // Across the ±180° line the step is near -360°: the same orientation.
    // (Alt held: no snapping to the half turn, so the exact angle shows.)
    vel::Input::Get().KeyDown("Left Alt");
    PointerMove(centre + Vec2{-100, 1});
    PointerMove(centre + Vec2{-100, -1});
    const float pointerAngle = std::atan2(-1.0f, -100.0f) * 57.29578f;  // it started with the pointer at 0°
    EXPECT_NEAR(std::remainder(f->node().transform().rotation() - pointerAngle, 360.0f), 0, 1e-3f);
    PointerUp(centre + Vec2{-100, -1});
    EXPECT_FALSE(gizmo->isScalingRotating);
}

TEST_F(ObjectControllerTest, APressOnTheVeryCentreLeavesTheScaleAlone) {
    ObjectBase* f = FlowerAt({0, -3.5f, 0});
    const Vec2 centre = ScreenOf({0, -3.5f, 0});
    HandleGesture(centre, centre + Vec2{100, 0});
    EXPECT_EQ(f->node().transform().localScale(), Vec3::One());
}

TEST_F(ObjectControllerTest, DraggingKeepsTheGrabbedPointUnderThePointer) {
    ObjectBase* f = FlowerAt({1, -1, 0});
    const Vec2 grab = ScreenOf({1.3f, -0.6f, 0});  // off-centre, on the flower
    PointerDown(grab);
    ASSERT_TRUE(gizmo->isDragging);
    for (Vec2 to : {grab + Vec2{40, -20}, grab + Vec2{-300, 250}}) {
        PointerMove(to);
        const Vec3 w = camera->ScreenToWorldPoint({to, 0});
        const Vec3 p = f->node().transform().position();
        EXPECT_NEAR(w.x - p.x, 0.3f, 1e-3f);
        EXPECT_NEAR(w.y - p.y, 0.4f, 1e-3f);
    }
    PointerUp(grab);
    EXPECT_FALSE(gizmo->isDragging);
    const Vec3 rest = f->node().transform().position();
    PointerMove(grab + Vec2{500, 0});  // a move without a press does nothing
    EXPECT_EQ(f->node().transform().position(), rest);
}

TEST_F(ObjectControllerTest, APressThatDoesNotMoveLeavesTheObjectExactlyWhereItWas) {
    // Off the centre line and near it, at positions whose grab offset does not
    // add back exactly in floats.
    for (Vec3 at : {Vec3{1.1f, -0.7f, 0}, Vec3{0.013f, 0.3f, 0}, Vec3{-2.37f, 1.91f, 0}}) {
        ObjectBase* f = FlowerAt(at);
        const Vec3 before = f->node().transform().position();
        const Vec2 grab = ScreenOf({at.x + 0.21f, at.y + 0.17f, 0});
        PointerDown(grab);
        ASSERT_TRUE(gizmo->isDragging);
        PointerMove(grab);
        PointerMove(grab);
        PointerUp(grab);
        EXPECT_EQ(f->node().transform().position(), before) << at.x << ", " << at.y;
    }
}

TEST_F(ObjectControllerTest, MirroringTwiceShowsThePictureAsBefore) {
    ObjectBase* f = FlowerAt({0, 0, 0});
    const Vec2 size = f->boxCollider2D->size;
    gizmo->FlipObject();
    EXPECT_TRUE(f->SpriteRenderer()->flipX);
    EXPECT_EQ(f->boxCollider2D->size, size);
    gizmo->FlipObject();
    EXPECT_FALSE(f->SpriteRenderer()->flipX);
}

TEST_F(ObjectControllerTest, MirroringAWrapperLeavesItsFlapAndFlowersAlone) {
    FlowerAt({0, 0, 0});
    game->SetFocusObject(0);
    gizmo->FlipObject();
    EXPECT_TRUE(startWrapper->SpriteRenderer()->flipX);
    EXPECT_FALSE(startWrapper->topSpriteRenderer->flipX);
    EXPECT_FALSE(Object(1)->SpriteRenderer()->flipX);
}

TEST_F(ObjectControllerTest, DeleteRemovesTheTargetAndTheLastObjectIsSelected) {
    FlowerAt({0, 0, 0});
    game->AddSpacing();
    game->AddLetter("b", Picture(100, 100));
    game->SetFocusObject(1);
    gizmo->DestroyObject();
    EXPECT_EQ(game->listTextInput, (std::vector<std::string>{"", " ", "b"}));
    ASSERT_EQ(Objects(), 2u);
    EXPECT_EQ(gizmo->targetObj.Get(), &Object(1)->node());
    ExpectStripInStep();
}

TEST_F(ObjectControllerTest, DeletingTheOnlyObjectLeavesTheGizmoHidden) {
    Start();
    ASSERT_EQ(Objects(), 1u);
    gizmo->DestroyObject();
    engine.Step();
    EXPECT_EQ(Objects(), 0u);
    EXPECT_FALSE(gizmo->IsShown());
    EXPECT_FALSE(gizmo->targetObj);
}

TEST_F(ObjectControllerTest, PutAwayHidesTheGizmoUntilTheNextSelection) {
    ObjectBase* f = FlowerAt({0, 0, 0});
    gizmo->ComfirmObject();
    engine.Step();
    EXPECT_FALSE(gizmo->IsShown());
    EXPECT_EQ(gizmo->targetObj.Get(), &f->node());
    game->SetFocusObject(0);
    EXPECT_TRUE(gizmo->IsShown());
}

TEST_F(ObjectControllerTest, TheFrameFollowsTheObjectAndItsButtonsKeepTheirScreenSize) {
    ObjectBase* f = FlowerAt({1, -1, 0});  // 1 x 2 units, centred pivot
    vel::Transform& t = f->node().transform();
    t.SetRotation(30);
    engine.Step();
    vel::ui::RectTransform& frame = *gizmo->objectCanvas;
    const float pxPerUnit = 1920.0f / 10.0f;
    EXPECT_NEAR(frame.sizeDelta().x, 1 * pxPerUnit, 1e-2f);
    EXPECT_NEAR(frame.sizeDelta().y, 2 * pxPerUnit, 1e-2f);
    EXPECT_NEAR(frame.node().transform().rotation(), 30, 1e-4f);
    EXPECT_EQ(frame.node().transform().position().xy(), (Vec2{1, -1}));
    const float unitsPerCanvasUnit = frame.node().transform().localScale().x;

    // Three times bigger: a bigger frame, the same canvas scale (so 112 px buttons stay 112 px).
    t.SetLocalScale({3, 3, 1});
    engine.Step();
    EXPECT_NEAR(frame.sizeDelta().x, 3 * pxPerUnit, 1e-2f);
    EXPECT_FLOAT_EQ(frame.node().transform().localScale().x, unitsPerCanvasUnit);
    EXPECT_NEAR(unitsPerCanvasUnit, 1 / pxPerUnit, 1e-6f);

    // Under a scaled wrapper the frame still covers the flower on screen.
    game->SetFocusObject(0);
    startWrapper->node().transform().SetLocalScale({2, 2, 1});
    engine.Step();
    EXPECT_NEAR(frame.sizeDelta().x, 2 * 2 * pxPerUnit, 1e-2f);  // the 200 px wide cone, doubled
}

// ------------------------------------------------------------ controls over the gizmo

// An object scaled past the screen's edges, and an undo button at the top-left
// corner of the screen's overlay canvas (over the object), wired as the game
// screen wires it.
class ControlsOverTheGizmo : public ObjectControllerTest {
  protected:
    void SetUp() override {
        ObjectControllerTest::SetUp();
        vel::Engine::BuildScope scope;
        vel::Node* n = vel::Node::Create("undoBtn", &vel::ui::Canvas::RootCanvasOf(strip->node())->node());
        n->SetLayer(Constant::uiLayerIndex);
        auto* rect = n->AddComponent<vel::ui::RectTransform>();
        rect->SetAnchors({0, 1}, {0, 1});
        rect->SetPivot({0, 1});
        rect->SetAnchoredPosition({16, -16});
        rect->SetSizeDelta({120, 120});
        n->AddComponent<vel::ui::Image>();
        n->AddComponent<vel::ui::Button>()->onClick.AddListener([this] { game->Undo(); });
    }
    // The flower at the screen's centre, grown by the handle to cover the whole screen: one undo step.
    ObjectBase* LargeFlower() {
        // Catalogue ids, so a step of the history can be put back on the stage.
        startWrapper->catalogueId = "Wrap_A";
        Start();
        game->AddLetter("a", Picture(100, 200), "F0");
        Object(1)->node().transform().SetPosition({0, 0, 0});
        Object(1)->node().transform().SetRotation(0);
        game->SetFocusObject(1);
        engine.Step();  // the typed flower is its own step
        const Vec2 centre = ScreenOf({0, 0, 0});
        HandleGesture(centre + Vec2{50, 0}, centre + Vec2{500, 0});
        PointerUp(centre + Vec2{500, 0});
        ObjectBase* f = Object(1);
        EXPECT_FLOAT_EQ(f->node().transform().localScale().x, 10);
        EXPECT_TRUE(gizmo->OverTarget(undoAt) && gizmo->OverTarget(undoAt + Vec2{0, -300}));
        return f;
    }
    const Vec2 undoAt{76, 1920 - 76};  // the button's centre (screen px from the bottom-left)
    const Vec2 onObjectOnly{540, 960};
};

TEST_F(ControlsOverTheGizmo, ATapOnUndoOverALargeObjectUndoesAndNeverMovesTheObject) {
    LargeFlower();
    ASSERT_TRUE(game->CanUndo());
    PointerDown(undoAt);
    EXPECT_FALSE(gizmo->isDragging) << "the press is the button's";
    PointerMove(undoAt + Vec2{4, -4});  // a finger's wobble
    PointerUp(undoAt + Vec2{4, -4});
    // Undone: the flower is back at its typed size, where it was.
    ObjectBase* f = Object(1);
    EXPECT_FLOAT_EQ(f->node().transform().localScale().x, 1);
    EXPECT_EQ(f->node().transform().position(), (Vec3{0, 0, 0}));
    // Elsewhere on the object a press still drags it.
    game->SetFocusObject(1);
    PointerDown(onObjectOnly);
    EXPECT_TRUE(gizmo->isDragging);
    PointerUp(onObjectOnly);
}

TEST_F(ControlsOverTheGizmo, TheWheelOverAControlLeavesTheObjectAloneAndScalesItElsewhere) {
    ObjectBase* f = LargeFlower();
    auto& in = vel::Input::Get();
    PointerMove(undoAt);
    in.Wheel({0, 3});
    engine.Step();
    EXPECT_FLOAT_EQ(f->node().transform().localScale().x, 10);
    PointerMove(onObjectOnly);
    in.Wheel({0, 1});
    engine.Step();
    EXPECT_NEAR(f->node().transform().localScale().x, 10 * PinchTwist::kWheelScaleStep, 1e-3f);
}

struct FingerCase {
    const char* name;
    bool firstOnControl;  // else the second finger lands on the control
};
class FingerOnAControl : public ControlsOverTheGizmo, public ::testing::WithParamInterface<FingerCase> {};

TEST_P(FingerOnAControl, IsNeverHalfOfAPinch) {
    ObjectBase* f = LargeFlower();
    auto& in = vel::Input::Get();
    const bool first = GetParam().firstOnControl;
    PointerDown(first ? undoAt : onObjectOnly);
    in.PointerDown(1, first ? onObjectOnly : undoAt);
    engine.Step();
    EXPECT_FALSE(gizmo->isPinching) << GetParam().name;
    in.PointerMove(1, (first ? onObjectOnly : undoAt) + Vec2{200, -200});
    engine.Step();
    EXPECT_FLOAT_EQ(f->node().transform().localScale().x, 10) << GetParam().name;
    in.PointerUp(1, (first ? onObjectOnly : undoAt) + Vec2{200, -200});
    PointerUp(first ? undoAt : onObjectOnly);
    // A press that began on undo ends as its click.
    EXPECT_FLOAT_EQ(Object(1)->node().transform().localScale().x, first ? 1 : 10) << GetParam().name;
}
INSTANTIATE_TEST_SUITE_P(EitherFinger, FingerOnAControl,
                         ::testing::Values(FingerCase{"first finger on undo", true},
                                           FingerCase{"second finger on undo", false}),
                         [](const auto& info) { return std::string(info.param.firstOnControl ? "First" : "Second"); });

}  // namespace
