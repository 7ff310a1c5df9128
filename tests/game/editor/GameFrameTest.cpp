// The game screen's buttons, the level theme keeper, DisplayObjects and the
// game scene's music draw.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "common/TestAssets.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ads/UINativeAdView.h"
#include "game/scenes/GameSceneManager.h"
#include "game/editor/DisplayObjects.h"
#include "game/editor/GameFrame.h"
#include "game/editor/LevelManager.h"
#include "game/editor/EditorStageFixture.h"
#include "game/photo/GameCameraModController.h"

using namespace editortest;

namespace {

// Builds a small game screen on top of the shared editor stage, presses its buttons and checks
// what a player would see: dimming, pictures, which nodes are active and the message text. SetUp
// only wires the nodes; a test calls Start() before it uses the screen, and engine.Step() wherever
// a change needs a frame to show. Changes also come from outside the screen, through the game
// controller, and the buttons have to follow those too. The last three tests need none of this and
// each make their own engine.
class GameFrameTest : public EditorStage {
  protected:
    void SetUp() override {
        EditorStage::SetUp();
        vel::Engine::BuildScope scope;
        modeNode = vel::Node::Create("GameCameraModController");
        mode = modeNode->AddComponent<GameCameraModController>();
        vel::Node* root = vel::Node::Create("GameFrame");
        // Image and Button sit on the same node, so a test can reach a button's picture and tint
        // from the button itself.
        auto button = [&](const char* name) {
            vel::Node* n = vel::Node::Create(name, root);
            n->AddComponent<vel::ui::Image>();
            return n->AddComponent<vel::ui::Button>();
        };
        frame = root->AddComponent<GameFrame>();
        frame->hideTextBoxBtn = button("hideTextBoxBtn");
        frame->swapCameraBtn = button("swapCameraBtn");
        frame->cameraBtn = button("cameraBtn");
        frame->doneBtn = button("doneBtn");
        frame->undoBtn = button("undoBtn");
        frame->redoBtn = button("redoBtn");
        // A second image below the button, so the dimming test can tell whether the tint reaches
        // the children as well as the button's own image.
        vel::Node::Create("Icon", &frame->undoBtn->node())->AddComponent<vel::ui::Image>();
        frame->cameraImg = frame->cameraBtn->node().GetComponent<vel::ui::Image>();
        frame->hideTextBoxImg = frame->hideTextBoxBtn->node().GetComponent<vel::ui::Image>();
        frame->textBoxOn = Picture(10, 10, {0.5f, 0.5f}, "on");
        frame->textBoxOff = Picture(10, 10, {0.5f, 0.5f}, "off");
        frame->cameraOn = Picture(10, 10, {0.5f, 0.5f}, "camOn");
        // cameraOn is the picture for camera mode being off, so this matches the starting mode.
        // cameraOff stays unset until a test needs it.
        frame->cameraImg->SetSprite(frame->cameraOn);
        vel::Node* ad = vel::Node::Create("adView", root);
        frame->adView = ad->AddComponent<UINativeAdView>();
        boxCanvas = vel::Node::Create("textBoxCanvas");
        game->textBoxCanvas = boxCanvas;
    }
    vel::Node* modeNode = nullptr;
    GameCameraModController* mode = nullptr;
    GameFrame* frame = nullptr;
    vel::Node* boxCanvas = nullptr;
};

TEST_F(GameFrameTest, ShowingHidesTheSwapButtonAndAsksForTheAd) {
    Start();
    // Switched on by hand first, so the hidden state below can only come from OnShow.
    frame->swapCameraBtn->node().SetActive(true);
    frame->OnShow(nullptr, true);
    EXPECT_FALSE(frame->swapCameraBtn->node().activeSelf());
    EXPECT_TRUE(frame->adView->ShowNative());
}

// The undo and redo buttons are dimmed (and do nothing) exactly while there
// is no step for them, and Done ends both.
TEST_F(GameFrameTest, UndoAndRedoAreDimmedWhileTheyHaveNothingToDo) {
    Start();
    engine.Step();
    // Checks that the tint agrees with the interactable flag on every call, so each use below
    // tests both. The expectation does not stop the test, and the flag is still returned.
    auto available = [](const vel::ui::Button* b) {
        const bool on = b->interactable();
        const float alpha = b->node().GetComponent<vel::ui::Image>()->color().a;
        EXPECT_EQ(alpha, on ? 1.0f : GameFrame::kDimmedAlpha);
        return on;
    };
    auto iconAlpha = [&] { return frame->undoBtn->node().Find("Icon")->GetComponent<vel::ui::Image>()->color().a; };
    EXPECT_FALSE(available(frame->undoBtn.Get()));
    EXPECT_FALSE(available(frame->redoBtn.Get()));
    EXPECT_EQ(iconAlpha(), GameFrame::kDimmedAlpha);
    game->AddLetter("a", nullptr, "Flower_1_A");
    engine.Step();
    EXPECT_TRUE(available(frame->undoBtn.Get()));
    EXPECT_EQ(iconAlpha(), 1.0f);
    EXPECT_FALSE(available(frame->redoBtn.Get()));
    // No step runs between this press and the checks, so the undo itself has to refresh both
    // buttons.
    frame->undoBtn->Press();
    EXPECT_EQ(Message(), "");
    EXPECT_FALSE(available(frame->undoBtn.Get()));
    EXPECT_TRUE(available(frame->redoBtn.Get()));
    frame->undoBtn->Press();  // dimmed: nothing happens
    // The message was empty after the single undo. Redo must bring back "a", which also shows that
    // the dimmed press did not use up or drop the redo step.
    frame->redoBtn->Press();
    EXPECT_EQ(Message(), "a");
    // With the letter back there is a step to undo again, so the dimmed undo button below is the
    // work of FinishEditing.
    game->FinishEditing();
    EXPECT_FALSE(available(frame->undoBtn.Get()));
    EXPECT_FALSE(available(frame->redoBtn.Get()));
}

TEST_F(GameFrameTest, TheTextBoxButtonTogglesTheMessageBoxAndItsPicture) {
    Start();
    frame->hideTextBoxBtn->Press();
    EXPECT_FALSE(boxCanvas->activeSelf());
    EXPECT_EQ(frame->hideTextBoxImg->sprite(), frame->textBoxOff);
    frame->hideTextBoxBtn->Press();
    EXPECT_TRUE(boxCanvas->activeSelf());
    EXPECT_EQ(frame->hideTextBoxImg->sprite(), frame->textBoxOn);
}

// A row of presses ("camera" the camera button, "background" a background
// pick) and the mode they leave: the camera button always shows the mode,
// whoever changed it, and the swap button shows exactly in camera mode.
struct CameraCase {
    std::vector<const char*> presses;
    bool cameraMode;
};
// Combining the fixture with the parameter interface gives each row of presses a freshly built
// screen, so no mode carries over from one row to the next.
class CameraButton : public GameFrameTest, public ::testing::WithParamInterface<CameraCase> {};

TEST_P(CameraButton, ShowsTheModeAfterEveryChange) {
    Start();
    // Set before the presses so that the two modes have different pictures to compare.
    frame->cameraOff = Picture(10, 10, {0.5f, 0.5f}, "camOff");
    frame->OnShow(nullptr, true);
    // The presses become std::string here so that == compares the text; on the plain char pointers
    // it would compare addresses.
    for (const std::string press : GetParam().presses) {
        if (press == "camera") frame->cameraBtn->Press();
        // Goes through the game controller and not through a screen button, so the camera button
        // has to notice a mode change it did not cause.
        if (press == "background") game->CreateBackgroundObject(Picture(100, 100));
        engine.Step();
    }
    const bool on = GetParam().cameraMode;
    EXPECT_EQ(mode->IsCameraMode(), on);
    // The picture is the opposite of the mode: cameraOff shows while camera mode is on, cameraOn
    // while it is off.
    EXPECT_EQ(frame->cameraImg->sprite(), on ? frame->cameraOff : frame->cameraOn);
    EXPECT_EQ(frame->swapCameraBtn->node().activeSelf(), on);
    frame->OnShow(nullptr, true);  // shown again: the picture still says the mode
    EXPECT_EQ(frame->cameraImg->sprite(), on ? frame->cameraOff : frame->cameraOn);
}
// A background pick ends camera mode but never toggles it. For camera, background, camera the mode
// goes on, off, on; for camera, camera, background it is already off and stays off.
INSTANTIATE_TEST_SUITE_P(Presses, CameraButton,
                         ::testing::Values(CameraCase{{"camera"}, true}, CameraCase{{"camera", "camera"}, false},
                                           CameraCase{{"camera", "background"}, false},
                                           CameraCase{{"background"}, false},
                                           CameraCase{{"camera", "background", "camera"}, true},
                                           CameraCase{{"camera", "camera", "background"}, false}));

TEST_F(GameFrameTest, DoneHidesTheScreenAndTheGizmoAndLaysTheBouquetOut) {
    Start();
    vel::Node* canvas = vel::Node::Create("BoxCanvas");
    canvas->AddComponent<vel::ui::RectTransform>();
    auto* c = canvas->AddComponent<vel::ui::Canvas>();
    // The canvas is drawn through the stage's camera, so the message's corners can be compared
    // with the wrapper's bounds in world units at the end.
    c->SetRenderMode(vel::ui::CanvasRenderMode::ScreenCamera);
    c->SetCamera(camera);
    auto rect = [&](const char* name, vel::Vec2 pos) {
        auto* rt = vel::Node::Create(name, canvas)->AddComponent<vel::ui::RectTransform>();
        rt->SetAnchoredPosition(pos);
        return rt;
    };
    game->rectName = rect("rectName", {0, 600});
    game->recMove = rect("recMove", {0, -300});
    engine.Step();
    // Must hold before Done is pressed, or the hidden gizmo below would prove nothing.
    ASSERT_TRUE(gizmo->IsShown());

    frame->doneBtn->Press();
    engine.Step();
    EXPECT_FALSE(frame->node().activeSelf());  // no hide animation: hidden at once
    EXPECT_FALSE(gizmo->IsShown());
    // Laid out: the wrapper centred, its picture clear above the message.
    EXPECT_NEAR(startWrapper->node().transform().position().x, 0, 1e-4f);
    // The picture's lower edge is measured against the message's top edge plus the clearance. The
    // corners are read after the layout, so the check holds wherever the message ends up; 1e-4
    // allows for float rounding.
    EXPECT_GE(startWrapper->SpriteRenderer()->WorldBounds().first.y,
              game->rectName->GetWorldCorners()[1].y + GameController::kMessageClearance - 1e-4f);
}

TEST(LevelManagerTest, TheFirstKeeperStaysAndALaterOneRemovesItself) {
    vel::Engine engine;
    vel::Node* first = vel::Node::Create("LevelManager");
    auto* keeper = first->AddComponent<LevelManager>();
    EXPECT_EQ(LevelManager::Instance(), keeper);
    EXPECT_EQ(keeper->LevelTheme(), LevelTheme::Theme1);
    // Held through a Ref because the node is expected to go away: the Ref then tests false, where
    // a raw pointer would dangle.
    vel::Ref<vel::Node> second = vel::Node::Create("LevelManager2");
    second->AddComponent<LevelManager>();
    // Checked without a step in between, so the later keeper's node must be gone by the time
    // AddComponent returns.
    EXPECT_FALSE(second);
    EXPECT_EQ(LevelManager::Instance(), keeper);
    // Differs from the starting Theme1, so finding Theme2 after the load shows that the setting
    // survived and was not created afresh.
    keeper->SetLevelTheme(LevelTheme::Theme2);
    // The scene builds nothing, so a keeper found after the load cannot have come from it.
    engine.scenes().Register("Other", [](vel::Scene&) {});
    engine.scenes().Load("Other");
    ASSERT_NE(LevelManager::Instance(), nullptr);  // kept across scene loads
    EXPECT_EQ(LevelManager::Instance()->LevelTheme(), LevelTheme::Theme2);
}

TEST(DisplayObjectsTest, ActiveShowsExactlyTheChosenObjects) {
    vel::Engine engine;
    auto* d = vel::Node::Create("DisplayObjects")->AddComponent<DisplayObjects>();
    for (int i = 0; i < 4; ++i) d->lstObj.emplace_back(vel::Node::Create("o" + std::to_string(i)));
    struct Case {
        std::vector<int> indices;
        std::vector<bool> shown;
    };
    // A lone -1 shows all objects and a lone -2 shows none. Next to a real index, -1 loses that
    // meaning: {-1, 0} shows only object 0. An index past the end is skipped, so {1, 3, 9} shows 1
    // and 3.
    const Case cases[] = {
        {{2}, {false, false, true, false}},      {{-1}, {true, true, true, true}},
        {{-2}, {false, false, false, false}},    {{-1, 0}, {true, false, false, false}},
        {{1, 3, 9}, {false, true, false, true}},
    };
    for (const Case& c : cases) {
        // The cases share one object and run in order, so each call must also hide what the case
        // before it left showing, such as object 0 before {1, 3, 9}.
        d->Active(c.indices);
        for (size_t i = 0; i < 4; ++i) EXPECT_EQ(d->CheckActiveByIndex(int(i)), c.shown[i]) << i;
    }
    d->ActiveAll(true);
    EXPECT_TRUE(d->CheckActiveByIndex(3));
    vel::Node* parent = vel::Node::Create("parent");
    d->lstObj[0]->SetParent(parent);
    parent->SetActive(false);
    EXPECT_FALSE(d->CheckActiveByIndex(0));  // its parent counts
    EXPECT_FALSE(d->CheckActiveByIndex(4));
    // Here -1 is simply out of range and gives false; it does not stand for all objects as it does
    // in Active.
    EXPECT_FALSE(d->CheckActiveByIndex(-1));
}

TEST(GameSceneManagerTest, TheMusicNeverRepeatsTheLastClipUnlessItIsTheOnlyOne) {
    vel::Engine engine;
    auto* m = vel::Node::Create("GameSceneManager")->AddComponent<GameSceneManager>();
    m->PlayRandomMusic();
    EXPECT_EQ(m->previousClip, nullptr);  // an empty list plays nothing

    const std::string sounds = veltest::TestAssets() + "/Sounds/";
    auto a = vel::AudioClip::LoadFile(sounds + "Click_Key.wav"), b = vel::AudioClip::LoadFile(sounds + "Click_Tab.wav");
    // Both clips have to load, or the comparisons below could be between null clips.
    ASSERT_TRUE(a && b);
    m->listGameMusic = {a};
    m->PlayRandomMusic();
    m->PlayRandomMusic();  // the same clip again: the draw must not wait forever
    EXPECT_EQ(m->previousClip, a);

    m->listGameMusic = {a, b};
    // With two clips the draw has to alternate strictly. One that ignored the last clip would pass
    // a single round half the time, but all 40 with a chance of only 1 in 2^40.
    for (int i = 0; i < 40; ++i) {
        // Copied before the call, because PlayRandomMusic overwrites previousClip.
        const auto before = m->previousClip;
        m->PlayRandomMusic();
        EXPECT_NE(m->previousClip, before);
    }
}

}  // namespace
