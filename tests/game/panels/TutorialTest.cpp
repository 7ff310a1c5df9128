// The walk-through and the introduction pages: which checks show a step, the
// step buttons doing the editor's work, skip, a step following its control,
// the last step opening the collection; the pages' Next and Start.
#include <gtest/gtest.h>

#include <cmath>

#include "../editor/EditorStageFixture.h"
#include "PanelsTestSupport.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Button.h"
#include "engine/core/Layers.h"
#include "engine/automation/SceneDump.h"
#include "engine/ui/CanvasScaler.h"
#include "game/ads/UINativeAdView.h"
#include "game/editor/TutorialFrame.h"
#include "game/editor/TutorialManager.h"
#include "game/photo/CollectionFrame.h"

namespace {

// Checks the walk-through that TutorialManager runs over the home screen and the editor, and the
// introduction pages of TutorialFrame. The CheckHomeTutorial and CheckGameTutorial calls ask for a
// step, a step's button does the editor's work and moves CurrentStep on, and the step nodes in
// listTutorial show together with one shared canvas. The player's isTutorial flag means
// "walk-through done": while it is true, asking for a step shows nothing, and both Skip and the
// last step set it. TutorialWalk runs on the editor's stage, while the other tests use a
// panelstest::World.
bool CanvasShown(const TutorialManager& t) { return t.tutorialCanvas->activeSelf(); }
bool StepShown(const TutorialManager& t, int i) { return t.listTutorial[i]->activeSelf(); }

// Each call makes a new manager from the same template, which is how one test gets a second
// manager beside the first.
TutorialManager* BuildTutorial() { return vel::Instantiate<TutorialManager>(*MenuPanels::TutorialManagerTemplate()); }

// The walk-through over the editor's stage.
class TutorialWalk : public editortest::EditorStage {
  protected:
    // The data manager is made before the tutorial, and the pictures are replaced before Start, so
    // the step buttons place sprites the tests can compare against.
    void SetUp() override {
        EditorStage::SetUp();
        data = vel::Node::Create("DataManager")->AddComponent<DataManager>();
        tutorial = BuildTutorial();
        // Pictures of known size (a test has no drawing device to load the template's).
        tutorial->flowerSprite_Q = editortest::Picture(60, 90, {0.5f, 0}, "FlowerQ");
        tutorial->flowerSprite_Number2 = editortest::Picture(60, 90, {0.5f, 0}, "Flower2");
        Start();
        // False means "not done yet", which leaves the steps free to show; a test that wants a
        // finished walk-through sets it to true itself.
        data->PlayerData().isTutorial = false;
    }
    // The step after the press lets work left for the next frame happen before the caller checks
    // anything.
    void Press(vel::Ref<vel::ui::Button>& button) {
        button->Press();
        engine.Step();
    }

    DataManager* data = nullptr;
    TutorialManager* tutorial = nullptr;
};

TEST_F(TutorialWalk, NothingShowsBeforeAStepIsAskedFor) {
    EXPECT_EQ(TutorialManager::Instance(), tutorial);
    EXPECT_EQ(tutorial->listTutorial.size(), 8u);
    EXPECT_FALSE(CanvasShown(*tutorial));
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(StepShown(*tutorial, i)) << i;
}

TEST_F(TutorialWalk, WithTheWalkThroughDoneHomeAndEditorShowNoStep) {
    data->PlayerData().isTutorial = true;
    tutorial->CheckHomeTutorial();
    tutorial->CheckGameTutorial1();
    // CurrentStep is -1 as long as no step has been shown.
    EXPECT_EQ(tutorial->CurrentStep(), -1);
    EXPECT_FALSE(CanvasShown(*tutorial));
}

TEST_F(TutorialWalk, TheHomeStepShowsOncePerRunAndPopsIn) {
    tutorial->CheckHomeTutorial();
    ASSERT_EQ(tutorial->CurrentStep(), 0);
    EXPECT_TRUE(CanvasShown(*tutorial));
    vel::Node* first = tutorial->listTutorial[0]->child(0);
    // The pop-in runs from large to normal: the step's first child starts at twice its size and
    // shrinks to 1.
    EXPECT_FLOAT_EQ(first->transform().localScale().x, 2);
    engine.Run(62);
    EXPECT_FLOAT_EQ(first->transform().localScale().x, 1);

    // Step and canvas are put away by hand, so a second show would be noticed. The test leaves
    // isTutorial false, so what holds the step back is that it was already shown in this run.
    tutorial->listTutorial[0]->SetActive(false);
    tutorial->tutorialCanvas->SetActive(false);
    tutorial->CheckHomeTutorial();
    EXPECT_FALSE(CanvasShown(*tutorial));
}

TEST_F(TutorialWalk, StepButtonsTypeQSwitchThePageTypeTwoAndHideTheGizmo) {
    // Also the index of the first object the walk-through adds: if the stage starts with 1 object,
    // the Q is Object(1) and the 2 is Object(2).
    const size_t before = Objects();  // the starting wrapper
    tutorial->CheckGameTutorial1();
    ASSERT_EQ(tutorial->CurrentStep(), 1);
    Press(tutorial->btn_gameTutorial1);
    EXPECT_EQ(Message(), "Q");
    ASSERT_EQ(Objects(), before + 1);
    EXPECT_EQ(Object(before)->SpriteRenderer()->sprite, tutorial->flowerSprite_Q);
    EXPECT_EQ(tutorial->CurrentStep(), 2);
    EXPECT_FALSE(StepShown(*tutorial, 1));

    // Turning the page types nothing; the count after the next press is still just one higher than
    // after the Q.
    Press(tutorial->btn_gameTutorial2);
    EXPECT_EQ(tutorial->CurrentStep(), 3);
    Press(tutorial->btn_gameTutorial3);
    EXPECT_EQ(Message(), "Q2");
    ASSERT_EQ(Objects(), before + 2);
    EXPECT_EQ(Object(before + 1)->SpriteRenderer()->sprite, tutorial->flowerSprite_Number2);
    EXPECT_EQ(tutorial->CurrentStep(), 4);

    // The fourth button puts the gizmo away and leads to step 5, which is then on show.
    Press(tutorial->btn_gameTutorial4);
    EXPECT_FALSE(gizmo->node().activeSelf());
    EXPECT_EQ(tutorial->CurrentStep(), 5);
    EXPECT_TRUE(StepShown(*tutorial, 5));
    // Reaching step 5 does not finish the walk-through, so the flag must still be false here.
    EXPECT_FALSE(data->PlayerData().isTutorial);
}

TEST_F(TutorialWalk, SkipAtStepThreeKeepsTheTypedQAndEndsTheWalkThrough) {
    const size_t before = Objects();
    tutorial->CheckGameTutorial1();
    Press(tutorial->btn_gameTutorial1);
    Press(tutorial->btn_gameTutorial2);
    ASSERT_EQ(tutorial->CurrentStep(), 3);
    // Skip ends the walk-through without undoing it: the flag is set and the canvas goes, but the
    // message and its object stay.
    Press(tutorial->skipBtn);
    EXPECT_TRUE(data->PlayerData().isTutorial);
    EXPECT_FALSE(CanvasShown(*tutorial));
    EXPECT_EQ(Message(), "Q");
    EXPECT_EQ(Objects(), before + 1);
    // With the flag now set, asking for the step again must not bring the canvas back.
    tutorial->CheckGameTutorial1();
    EXPECT_FALSE(CanvasShown(*tutorial));
}

TEST_F(TutorialWalk, ASecondManagerRemovesItself) {
    TutorialManager* second = BuildTutorial();
    // The second manager gets one step to remove itself; the first must still be the one Instance
    // returns.
    engine.Step();
    EXPECT_EQ(TutorialManager::Instance(), tutorial);
    EXPECT_FALSE(second && second->IsAlive());
}

// The step sits over the control it names, wherever that control is.
TEST(TutorialPointing, TheStepsSpotCoversItsControl) {
    panelstest::World w;
    vel::ui::RectTransform* playRect = nullptr;
    vel::Node* play = nullptr;
    TutorialManager* tutorial = nullptr;
    {
        vel::Engine::BuildScope scope;
        vel::Node* canvasNode = vel::Node::Create("HomeCanvas");
        canvasNode->SetLayer(vel::Layers::IndexOf("UI"));
        canvasNode->AddComponent<vel::ui::Canvas>();
        canvasNode->AddComponent<vel::ui::CanvasScaler>();
        vel::Node* home = vel::Node::Create("HomeFrame", canvasNode);
        home->AddComponent<vel::ui::RectTransform>()->Stretch();
        // The test never hands this node to the tutorial: step 0 has to find it in the scene on
        // its own, so keep the node names and their nesting as they are.
        play = vel::Node::Create("btn_Play", home);
        playRect = play->AddComponent<vel::ui::RectTransform>();
        playRect->SetAnchoredPosition({200, 500});
        playRect->SetSizeDelta({300, 120});
        tutorial = BuildTutorial();
    }
    w.Step();

    tutorial->CheckHomeTutorial();
    w.Seconds(1.2f);  // the pop-in is over
    auto* spot = tutorial->stepTargets[0].hole.Get();
    // Each rectangle is turned into screen units through its own root canvas, so the two can be
    // compared even if their canvases differ. A difference of one unit is allowed for rounding.
    const vel::ScreenRect want = vel::ui::Canvas::RootCanvasOf(*play)->ScreenRectOf(*playRect);
    const vel::ScreenRect got = vel::ui::Canvas::RootCanvasOf(spot->node())->ScreenRectOf(*spot);
    EXPECT_NEAR(got.centerX(), want.centerX(), 1);
    EXPECT_NEAR(got.centerY(), want.centerY(), 1);
    EXPECT_NEAR(got.width, want.width, 1);
    EXPECT_NEAR(got.height, want.height, 1);

    playRect->SetAnchoredPosition({-250, -300});  // the control moves: the step follows
    w.Step(2);
    // Measured again, as the rectangle taken before the move no longer says where the control is.
    const vel::ScreenRect moved = vel::ui::Canvas::RootCanvasOf(*play)->ScreenRectOf(*playRect);
    const vel::ScreenRect followed = vel::ui::Canvas::RootCanvasOf(spot->node())->ScreenRectOf(*spot);
    EXPECT_NEAR(followed.centerX(), moved.centerX(), 1);
    EXPECT_NEAR(followed.centerY(), moved.centerY(), 1);
}

TEST(TutorialLastStep, OpensTheCollectionAndFinishesTheWalkThrough) {
    panelstest::World w;
    w.Host();
    TutorialManager* tutorial = BuildTutorial();
    w.Step();
    // Goes straight to the last step; the earlier ones need not have been walked through.
    tutorial->CheckGameTutorial7();
    // The press shows the collection through the frame manager, which is why the World has to be
    // hosted first. No step is run afterwards, so the panel, the flag and the canvas must all
    // change within the press.
    tutorial->btn_collectionTutorial->Press();
    auto* collection = w.frames->GetFrame<CollectionFrame>();
    ASSERT_NE(collection, nullptr);
    EXPECT_TRUE(collection->node().activeInHierarchy());
    EXPECT_TRUE(w.data->PlayerData().isTutorial);
    EXPECT_FALSE(CanvasShown(*tutorial));
}

// Every step keeps Skip in a top corner clear of the pointed control, and
// the whole hand on the screen and out of the banner area at the bottom.
// Steps 1 to 5 in turn (the keys, the page key, Done, Save), step 0 (Play) alone.
TEST_F(TutorialWalk, SkipSitsInATopCornerAndTheHandStaysOnTheScreen) {
    const float W = float(engine.app().screenWidth), H = float(engine.app().screenHeight);
    ASSERT_GT(W, 0);
    // The distances below are written for a screen 1080 wide and scaled to the real one: on a 540
    // wide screen the factor is 0.5, so 200 becomes 100.
    const float scale = W / 1080;
    auto rect = [](vel::Node& n) { return *vel::SceneDump::Describe(n).screenRect; };
    // An ASSERT inside the lambda leaves only the lambda, so the test goes on to the next step;
    // the trace tells which step a failure belongs to.
    auto check = [&](int step) {
        SCOPED_TRACE("step " + std::to_string(step));
        engine.Run(40);  // the pop-in is over
        vel::Node* spotNode = tutorial->listTutorial[step]->Find("spot");
        ASSERT_NE(spotNode, nullptr);
        const vel::ScreenRect spot = rect(*spotNode);
        const vel::ScreenRect skip = rect(tutorial->skipBtn->node());
        // Screen y grows upwards, so the top edge is y plus height, and it has to lie within the
        // upper 200 scaled units.
        EXPECT_GT(skip.y + skip.height, H - 200 * scale) << "Skip at the top";
        EXPECT_TRUE(skip.x < 100 * scale || skip.x + skip.width > W - 100 * scale) << "Skip in a corner";
        // Two rectangles are apart if one ends before the other begins on either axis. With Skip
        // from x = 0 to 90 and the spot starting at x = 100, 90 <= 100 settles it whatever their
        // heights are.
        const bool apart = skip.x + skip.width <= spot.x || spot.x + spot.width <= skip.x ||
                           skip.y + skip.height <= spot.y || spot.y + spot.height <= skip.y;
        EXPECT_TRUE(apart) << "Skip covers the pointed control";
        vel::Node* holder = spotNode->Find("Hand");
        // A missing holder also gives null here, so the assert below reports both cases.
        vel::Node* hand = holder ? holder->Find("HandPicture") : nullptr;
        ASSERT_NE(hand, nullptr);
        const vel::ScreenRect h = rect(*hand);
        EXPECT_GE(h.x, -1);
        EXPECT_LE(h.x + h.width, W + 1);
        EXPECT_LE(h.y + h.height, H + 1);
        // The lowest 170 units, at a width of 1080, belong to the banner; the hand may dip into
        // them by one unit at most, for rounding.
        EXPECT_GE(h.y, 170 * scale - 1) << "the hand sinks into the banner area";
    };
    tutorial->CheckHomeTutorial();
    check(0);
    // The Play step is never pressed here, so it is put away by hand before step 1 is asked for.
    tutorial->listTutorial[0]->SetActive(false);
    tutorial->CheckGameTutorial1();
    check(1);
    // Addresses rather than copies, because Press takes the reference itself.
    vel::Ref<vel::ui::Button>* buttons[] = {&tutorial->btn_gameTutorial1, &tutorial->btn_gameTutorial2,
                                            &tutorial->btn_gameTutorial3, &tutorial->btn_gameTutorial4};
    // Button i belongs to step i + 1 and leads to step i + 2: the first press goes from step 1 to
    // 2, the last from 4 to 5.
    for (int i = 0; i < 4; ++i) {
        Press(*buttons[i]);
        ASSERT_EQ(tutorial->CurrentStep(), i + 2);
        check(i + 2);
    }
}

TEST(TutorialFrame, StartShowsOnlyOncePageOneHasArrived) {
    panelstest::World w;
    w.Host(MenuPanels::TutorialFrameTemplate());
    auto* frame = w.frames->GetFrame<TutorialFrame>();
    ASSERT_NE(frame, nullptr);
    w.Step();
    const float width = frame->sizeScreen.x;
    ASSERT_GT(width, 0);
    EXPECT_FLOAT_EQ(frame->tutorial_0->anchoredPosition().x, 0);
    // The pages sit two screen widths apart. At a width of 1080 the second waits at x = 2160 and
    // slides to 0 while the first goes from 0 to -2160.
    EXPECT_FLOAT_EQ(frame->tutorial_1->anchoredPosition().x, 2 * width);
    EXPECT_TRUE(frame->btn_Next->node().activeSelf());
    EXPECT_FALSE(frame->btn_Start->node().activeSelf());
    EXPECT_TRUE(frame->adView->ShowNative());

    frame->btn_Next->Press();
    // At 0.3 s the slide is still under way, so Next has to stay and Start must not show yet.
    w.Seconds(0.3f);
    EXPECT_TRUE(frame->btn_Next->node().activeSelf());
    EXPECT_FALSE(frame->btn_Start->node().activeSelf());
    // At 0.6 s in all the pages have arrived, and the two buttons change places.
    w.Seconds(0.3f);
    EXPECT_FLOAT_EQ(frame->tutorial_0->anchoredPosition().x, -2 * width);
    EXPECT_FLOAT_EQ(frame->tutorial_1->anchoredPosition().x, 0);
    EXPECT_FALSE(frame->btn_Next->node().activeSelf());
    EXPECT_TRUE(frame->btn_Start->node().activeSelf());
}

TEST(TutorialFrame, StartGoesHomeAndChangeTranformMovesTheAd) {
    panelstest::World w;
    bool home = false;
    // The builder runs when the scene is loaded, so the flag shows that Start really led there.
    w.engine->scenes().Register("Home", [&](vel::Scene&) { home = true; });
    w.Host(MenuPanels::TutorialFrameTemplate());
    auto* frame = w.frames->GetFrame<TutorialFrame>();
    w.Step();
    frame->changeTranform();
    auto* adRect = frame->adView->node().GetComponent<vel::ui::RectTransform>();
    // The ad takes over the anchored position of the tfMove node.
    EXPECT_EQ(adRect->anchoredPosition(), frame->tfMove->GetComponent<vel::ui::RectTransform>()->anchoredPosition());
    frame->OnStartEvent();
    // The scene change is not immediate; two steps leave room for it.
    w.Step(2);
    EXPECT_TRUE(home);
}

}  // namespace
