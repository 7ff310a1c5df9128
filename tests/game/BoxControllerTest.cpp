// Popup boxes and the scene's box stack: registration, re-layering, saved
// boxes, the back key, the loader routine and the diagnostic keys.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/backend/SdlRenderDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/render/ImageFile.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/console/ConsoleTemplate.h"
#include "game/console/DebugConsole.h"
#include "game/ui/BaseBox.h"
#include "game/ui/BaseScene.h"
#include "game/ui/BoxController.h"
#include "game/ui/FrameManager.h"
#include "game/ui/UIAnimation.h"
#include "game/ui/UIScale.h"
#include "tests/game/GameTestSupport.h"

using namespace vel;

namespace boxtest {

// Counts its OnStart calls. The namespace and class name together form the identity
// "boxtest.PictureBox" that the tests expect in iDPopup and in the saved entries, so renaming
// either one breaks those checks.
class PictureBox : public BaseBox {
  public:
    int starts = 0;
    void OnStart() override { ++starts; }
};

// A panel that keeps the back key while it shows, as "No connection" does.
class BlockingFrame : public FrameBase {
  public:
    bool BlocksBackKey() const override { return true; }
};

// Counts the back presses that get past the box stack and the saved boxes to the scene.
class HomeScene : public BaseScene {
  public:
    int escapes = 0;
    void OnEscapeWhenStackBoxEmpty() override { ++escapes; }
};

}  // namespace boxtest

namespace {

using boxtest::HomeScene;
using boxtest::PictureBox;

// Turns seconds into whole frames at 60 a second, so 0.5 runs 30 frames.
void StepSeconds(Engine& engine, float seconds) { engine.Run(static_cast<int>(std::lround(seconds * 60))); }

// The tests fill this with designated initializers, which must follow the order of declaration, so
// reordering the fields breaks their calls.
struct BoxOptions {
    bool popup = false;
    bool notStack = false;
    bool anim = false;
    bool withPanelGroup = false;
    bool withContentPanel = false;
    bool active = false;
};

// The "Home" scene holds a screen canvas with a BaseScene and a BoxController.
class BoxStack : public ::testing::Test {
  protected:
    BoxStack() {
        // "Popup" has to stay third: the layering test expects its id to be 2, the zero-based
        // position in this list.
        SortingLayers::Set({"Default", "UI", "Popup"});
        engine.scenes().Register("Home", [this](Scene&) {
            Node* canvas = Node::Create("Canvas");
            canvas->AddComponent<ui::Canvas>();
            screen = canvas;
            scene = canvas->AddComponent<HomeScene>();
            // Made while the scene loads, so isLoadingShow is already cleared when a test starts.
            // A controller made outside a load keeps the flag set and ignores the back key.
            controller = Node::Create("controller", canvas)->AddComponent<BoxController>();
        });
        engine.scenes().Register("Game", [](Scene&) { Node::Create("Game"); });
        engine.scenes().Load("Home");
    }
    // The sorting layers are shared by the whole process, so they are put back for the tests that
    // follow.
    ~BoxStack() override { SortingLayers::Reset(); }

    // A box built like a template: every field set before its creation hook.
    PictureBox* MakeBox(const std::string& name, BoxOptions opts, Node* parent = nullptr) {
        Engine::BuildScope scope;
        Node* n = Node::Create(name, parent ? parent : screen.Get());
        // Inactive by default, so that Show performs the first activation and a box that was never
        // shown counts as closed.
        n->SetActive(opts.active);
        if (opts.popup) n->AddComponent<ui::Canvas>();
        n->AddComponent<ui::RectTransform>();
        auto* box = n->AddComponent<PictureBox>();
        box->isPopup = opts.popup;
        box->isNotStack = opts.notStack;
        box->isAnim = opts.anim;
        box->mainPanel = Node::Create("mainPanel", n)->AddComponent<ui::RectTransform>();
        if (opts.withContentPanel) box->contentPanel = box->mainPanel;
        // Each call with this option adds another InputGroup to the shared screen and points the
        // fixture's group at the newest one.
        if (opts.withPanelGroup) box->canvasGroupPanel = group = screen->AddComponent<ui::InputGroup>();
        return box;
    }
    // Only for a popup box: a box that is not a popup has no popupCanvas to read.
    static int Order(BaseBox* box) { return box->popupCanvas->sortingOrder; }

    void PressKey(const char* key) {
        Input::Get().KeyDown(key);
        Input::Get().KeyUp(key);
        engine.Run(2);  // down in one frame, up in the next
    }

    // Declared before the references below, so it is destroyed after them.
    Engine engine;
    Ref<Node> screen;
    Ref<HomeScene> scene;
    Ref<BoxController> controller;
    Ref<ui::InputGroup> group;
};

// The first open popup gets sorting order 20 and the next one 40 more, so 60. Closing the upper
// box leaves the lower at 20, since orders follow the position in the stack.
TEST_F(BoxStack, PopupsAreLayeredTwentyThenSixtyAndClosingTheUpperKeepsTheLower) {
    PictureBox* lower = MakeBox("lower", {.popup = true});
    PictureBox* upper = MakeBox("upper", {.popup = true});
    std::vector<int> layerIds;
    // Two calls are expected before anything closes: one when this box opens and one when the
    // second box opens above it.
    lower->OnChangeLayer = [&](int id) { layerIds.push_back(id); };
    lower->Show();
    upper->Show();

    ASSERT_EQ(controller->CountLenght(), 2);
    EXPECT_EQ(Order(lower), 20);
    EXPECT_EQ(Order(upper), 60);
    EXPECT_FLOAT_EQ(upper->popupCanvas->planeDistance, 5);
    EXPECT_EQ(upper->popupCanvas->sortingLayerName, "Popup");
    EXPECT_EQ(upper->popupCanvas->renderMode(), ui::CanvasRenderMode::ScreenOverlay);
    EXPECT_TRUE(controller->IsShowingPopup());
    // Told the "Popup" layer's id on each re-layering while open.
    EXPECT_EQ(layerIds, (std::vector<int>{2, 2}));

    upper->Close();
    EXPECT_FALSE(upper->node().activeSelf());
    EXPECT_EQ(controller->CountLenght(), 1);
    EXPECT_EQ(Order(lower), 20);
}

TEST_F(BoxStack, ABoxThatDoesNotStackNeverTouchesTheStack) {
    PictureBox* stacked = MakeBox("stacked", {.popup = true});
    PictureBox* loose = MakeBox("loose", {.popup = true, .notStack = true});
    stacked->Show();
    loose->Show();
    EXPECT_EQ(controller->CountLenght(), 1);
    EXPECT_EQ(loose->iDPopup, "boxtest.PictureBox");  // still gets its identity
    loose->Close();
    EXPECT_FALSE(loose->node().activeSelf());
    ASSERT_EQ(controller->CountLenght(), 1);
    EXPECT_EQ(controller->boxStack.back().Get(), stacked);
    EXPECT_TRUE(stacked->node().activeSelf());
}

// Close does not look for its own entry. With the stack at [a, b], closing a hides a but pops b's
// entry, leaving [a] with a hidden and b still showing without an entry.
TEST_F(BoxStack, ClosingABoxThatIsNotOnTopPopsTheTopEntry) {
    PictureBox* a = MakeBox("a", {.popup = true});
    PictureBox* b = MakeBox("b", {.popup = true});
    a->Show();
    b->Show();
    a->Close();
    EXPECT_FALSE(a->node().activeSelf());
    EXPECT_TRUE(b->node().activeSelf());
    ASSERT_EQ(controller->CountLenght(), 1);
    EXPECT_EQ(controller->boxStack.back().Get(), a);  // the closed box's entry stays
    EXPECT_EQ(Order(a), 20);
}

// OnCloseBox is used up by the deactivation that runs it: it is cleared afterwards, so the second
// Show and Close leave the count at 1 until a new callback is set.
TEST_F(BoxStack, OnCloseBoxRunsOnceOnTheNextDeactivation) {
    PictureBox* box = MakeBox("box", {.popup = true});
    box->Show();
    int closes = 0;
    box->OnCloseBox = [&] { ++closes; };
    box->Close();
    EXPECT_EQ(closes, 1);
    box->Show();
    box->Close();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(box->OnCloseBox);

    box->Show();
    box->OnCloseBox = [&] { ++closes; };
    box->DestroyBox();  // once, although the destroy deactivates the box too
    // Lets the destruction finish first, so a second call made during it would be counted.
    engine.Step();
    EXPECT_EQ(closes, 2);
}

// The action belongs to the change from one entry to none: closing b leaves one entry and stays
// quiet, closing a runs it, and Remove on a stack that is already empty does not run it again.
TEST_F(BoxStack, StackEmptyActionRunsWhenTheLastBoxCloses) {
    PictureBox* a = MakeBox("a", {.popup = true});
    PictureBox* b = MakeBox("b", {.popup = true});
    int empties = 0;
    controller->actionStackEmty = [&] { ++empties; };
    a->Show();
    b->Show();
    b->Close();
    EXPECT_EQ(empties, 0);
    a->Close();
    EXPECT_EQ(empties, 1);
    controller->Remove();  // on an empty stack: nothing
    EXPECT_EQ(empties, 1);
    EXPECT_TRUE(controller->IsEmptyStackBox());
}

// Saved entries are keyed by the box's identity, and the first action under a key wins. The second
// SaveBox finds "boxtest.PictureBox" present, so it neither adds an entry nor replaces the action.
TEST_F(BoxStack, SavingAnIdentityTwiceKeepsTheFirstAction) {
    PictureBox* box = MakeBox("box", {.popup = true});
    box->Show();
    std::vector<std::string> opened;
    box->SetupBase(true, [&] { opened.push_back("first"); });
    box->SaveBox();
    box->InitBoxSave(true, [&] { opened.push_back("second"); });
    box->SaveBox();
    ASSERT_EQ(controller->lstActionSaveBox.size(), 1u);
    EXPECT_EQ(controller->lstActionSaveBox[0].first, "boxtest.PictureBox");

    // The result tells whether there was a saved box to open. Opening does not use the entry up,
    // so the same action runs twice, and only RemoveSaveBox makes the result false.
    EXPECT_TRUE(controller->OpenBoxSave());
    EXPECT_TRUE(controller->OpenBoxSave());  // entries stay
    EXPECT_EQ(opened, (std::vector<std::string>{"first", "first"}));

    box->RemoveSaveBox();
    EXPECT_FALSE(controller->OpenBoxSave());
}

// With false as the first argument, SaveBox becomes a no-op even though the box is open and has an
// action.
TEST_F(BoxStack, ABoxThatMayNotBeSavedIsNotRecorded) {
    PictureBox* box = MakeBox("box", {.popup = true});
    box->Show();
    EXPECT_EQ(box->SetupBase<PictureBox>(false, [] {}), nullptr);  // the base hands back none
    box->SaveBox();
    EXPECT_TRUE(controller->lstActionSaveBox.empty());
}

// The state in which the back key is pressed. Locked and Loading set a flag on the controller,
// while the two panel states put a blocking frame in the scene's registry.
enum class BackSetup { BlockingPanel, BlockingPanelHidden, BoxOpen, SavedBoxOnly, Nothing, Locked, Loading };

// What one press of the back key must lead to. expectBoxClosed only means that the box is inactive
// afterwards, so it is also true for SavedBoxOnly and Nothing, where the box was never shown.
struct BackCase {
    const char* name;
    BackSetup setup;
    bool expectBoxClosed;
    int expectReopens;
    int expectSceneTold;
};

class BoxBackKey : public BoxStack, public ::testing::WithParamInterface<BackCase> {};

// One press has one effect at most: it closes the top box, or with no open box runs the saved
// actions, or with neither tells the scene. A visible blocking panel, the lock and the loading
// flag each stop it before any of these.
TEST_P(BoxBackKey, EscapeClosesTheTopBoxElseReopensSavedElseTellsTheScene) {
    const auto& c = GetParam();
    PictureBox* box = MakeBox("box", {.popup = true});
    int reopens = 0;
    const bool blocking = c.setup == BackSetup::BlockingPanel || c.setup == BackSetup::BlockingPanelHidden;
    if (c.setup == BackSetup::BoxOpen || c.setup == BackSetup::Locked || c.setup == BackSetup::Loading || blocking)
        box->Show();
    if (blocking) {
        // The scene's registry with a blocking panel ("No connection"), shown or hidden.
        auto* frames = Node::Create("FrameManager", screen.Get())->AddComponent<FrameManager>();
        Node* n = Node::Create("BlockingFrame", &frames->node());
        auto* panel = n->AddComponent<boxtest::BlockingFrame>();
        // The frame is registered in both panel states and only its active state differs, so the
        // pair of cases shows that a hidden panel does not hold the key back.
        frames->lstFrameReleases.emplace_back(panel);
        n->SetActive(c.setup == BackSetup::BlockingPanel);
    }
    if (c.setup == BackSetup::SavedBoxOnly) controller->AddBoxSave("boxtest.PictureBox", [&] { ++reopens; });
    if (c.setup == BackSetup::Locked) controller->isLockEscape = true;
    if (c.setup == BackSetup::Loading) controller->isLoadingShow = true;
    // If the flag were still set here, the press would be ignored, and the Locked and
    // BlockingPanel cases would pass without testing their own condition.
    ASSERT_FALSE(c.setup != BackSetup::Loading && controller->isLoadingShow) << "cleared by the scene load";

    PressKey("Escape");
    EXPECT_EQ(!box->node().activeSelf(), c.expectBoxClosed);
    EXPECT_EQ(reopens, c.expectReopens);
    EXPECT_EQ(scene->escapes, c.expectSceneTold);
}

INSTANTIATE_TEST_SUITE_P(Cases, BoxBackKey,
                         ::testing::Values(BackCase{"BoxOpen", BackSetup::BoxOpen, true, 0, 0},
                                           BackCase{"SavedBoxOnly", BackSetup::SavedBoxOnly, true, 1, 0},
                                           BackCase{"Nothing", BackSetup::Nothing, true, 0, 1},
                                           BackCase{"Locked", BackSetup::Locked, false, 0, 0},
                                           BackCase{"WhileLoadingShows", BackSetup::Loading, false, 0, 0},
                                           BackCase{"UnderABlockingPanel", BackSetup::BlockingPanel, false, 0, 0},
                                           BackCase{"ABlockingPanelHidden", BackSetup::BlockingPanelHidden, true, 0,
                                                    0}),
                         [](const auto& info) { return std::string(info.param.name); });

// isLoadingShow starts out true and a scene load clears it. This controller has seen no load, so
// Escape leaves the open box alone. The node made as "late" is renamed by the controller.
TEST_F(BoxStack, AControllerMadeOutsideASceneLoadIgnoresTheBackKeyUntilOneLoads) {
    Destroy(&controller->node());
    auto* late = Node::Create("late")->AddComponent<BoxController>();
    EXPECT_EQ(late->node().name(), "BoxController");
    EXPECT_EQ(BoxController::Instance(), late);
    PictureBox* box = MakeBox("box", {.popup = true});
    box->Show();
    PressKey("Escape");
    EXPECT_TRUE(box->node().activeSelf());
    EXPECT_TRUE(late->isLoadingShow);
}

// The load does three things to a controller that outlives it: it drops the stack entries, runs
// the saved actions once and clears isLoadingShow so the back key works again.
TEST_F(BoxStack, ASceneLoadEmptiesTheStackAndReopensSavedBoxes) {
    // A controller kept across loads, holding one open box and one saved box.
    Node* kept = Node::Create("kept");
    engine.scenes().KeepAcrossLoads(kept);
    Destroy(&controller->node());
    auto* keeper = Node::Create("keeper", kept)->AddComponent<BoxController>();
    // The box sits under the kept node as well, so it survives the load. The count of 0 therefore
    // comes from the controller emptying its stack, not from the box being destroyed.
    PictureBox* box = MakeBox("box", {.popup = true}, kept);
    box->Show();
    int reopens = 0;
    keeper->AddBoxSave("boxtest.PictureBox", [&] { ++reopens; });
    ASSERT_EQ(keeper->CountLenght(), 1);

    engine.scenes().Load("Game");
    EXPECT_EQ(keeper->CountLenght(), 0);
    EXPECT_EQ(reopens, 1);
    EXPECT_FALSE(keeper->isLoadingShow);
}

// A box that is not a popup has no canvas order to raise it. It becomes the last child of its
// parent instead, and turns its InputGroup off while open so the screen behind takes no input.
TEST_F(BoxStack, ANonPopupSwitchesTheScreenInputOffAndComesToTheFront) {
    // With or without a content panel of its own, the box shown last is drawn last.
    for (const bool withContentPanel : {true, false}) {
        SCOPED_TRACE(withContentPanel ? "with a content panel" : "without a content panel");
        Node* sibling = Node::Create("sibling", screen.Get());
        PictureBox* box = MakeBox("box", {.withPanelGroup = true, .withContentPanel = withContentPanel});
        // Placed behind the box in child order, so that the box is not last to begin with and the
        // check after Show proves a real move.
        Node* after = Node::Create("after", screen.Get());
        ASSERT_LT(box->node().siblingIndex(), after->siblingIndex());
        box->Show();
        EXPECT_FALSE(group->interactable);
        EXPECT_EQ(box->node().siblingIndex(), static_cast<int>(screen->childCount()) - 1);
        EXPECT_EQ(box->popupCanvas.Get(), nullptr);
        EXPECT_LT(sibling->siblingIndex(), box->node().siblingIndex());
        box->Close();
        EXPECT_TRUE(group->interactable);
        // Removes the box before the second pass, which builds its own box and group. The two
        // plain siblings stay, and the index check allows for them by using the current child
        // count.
        Destroy(&box->node());
    }
}

// With the time scale at 0, scaled time stands still, so the panel can only reach full size if the
// pop runs on unscaled time.
TEST_F(BoxStack, AppearAnimationPopsTheMainPanelOnUnscaledTime) {
    engine.clock().SetTimeScale(0);  // a paused game
    PictureBox* box = MakeBox("box", {.popup = true, .anim = true});
    box->Show();
    Transform& panel = box->mainPanel->node().transform();
    // Show itself sets the scale to 0 before any frame runs, so the panel is not drawn at full
    // size first.
    EXPECT_FLOAT_EQ(panel.localScale().x, 0);
    float peak = 0;
    // Half a second of frames. The overshoot is gone by the end, so the largest scale has to be
    // sampled on each frame.
    for (int i = 0; i < 30; ++i) {
        engine.Step();
        peak = std::max(peak, panel.localScale().x);
    }
    EXPECT_GT(peak, 1.01f);  // out-back overshoots
    EXPECT_FLOAT_EQ(panel.localScale().x, 1);
    EXPECT_EQ(box->starts, 1);

    box->Close();
    box->Show();  // every activation pops again
    EXPECT_FLOAT_EQ(panel.localScale().x, 0);
    // OnStart follows each activation and not the life of the box, so reopening the same box
    // brings the count to 2.
    EXPECT_EQ(box->starts, 2);
}

// A UIAnimation on the main panel takes the place of the pop. The box then reports isAnim as false
// and switches the transition to unscaled time itself, as the test never sets that field.
TEST_F(BoxStack, APanelWithItsOwnAnimationPlaysItUnscaledInsteadOfThePop) {
    engine.clock().SetTimeScale(0);
    PictureBox* box = nullptr;
    UIScale* grow = nullptr;
    {
        // The scope ends before Show, so the box and its animation are fully set up when the
        // creation hooks run.
        Engine::BuildScope scope;
        Node* n = Node::Create("box", screen.Get());
        n->SetActive(false);
        n->AddComponent<ui::Canvas>();
        box = n->AddComponent<PictureBox>();
        box->isPopup = true;
        Node* panel = Node::Create("mainPanel", n);
        box->mainPanel = panel->AddComponent<ui::RectTransform>();
        grow = panel->AddComponent<UIScale>();
        grow->from = {0.5f, 0.5f, 1};
        // Ends at 2, while the pop ends at 1, so the final scale tells which of the two animations
        // ran.
        grow->to = {2, 2, 1};
        grow->duration = 0.25f;
        panel->AddComponent<UIAnimation>()->transitions = {grow};
    }
    box->Show();
    EXPECT_FALSE(box->isAnim);
    EXPECT_TRUE(grow->unscaled);
    // Twice the length of the transition, so it has certainly ended.
    StepSeconds(engine, 0.5f);
    EXPECT_FLOAT_EQ(box->mainPanel->node().transform().localScale().x, 2);
}

TEST_F(BoxStack, DiagnosticKeysListTheOpenBoxesAndTheirNumber) {
    MakeBox("first", {.popup = true})->Show();
    MakeBox("second", {.popup = true})->Show();
    // The keys answer while the debug console shows their lines.
    Instantiate<DebugConsole>(*ConsoleTemplate::Console())->Open();
    // Capturing starts after the boxes and the console are open, so the exact comparison below
    // sees only what the keys log.
    ScopedLogCapture log;
    PressKey("Space");
    std::vector<std::string> lines;
    for (const auto& l : log.ring().Lines()) lines.push_back(l.text);
    // The names come in stack order, from the box opened first to the one opened last.
    EXPECT_EQ(lines, (std::vector<std::string>{" =============== first ===============",
                                               " =============== second ==============="}));
    PressKey("B");
    // The B key writes the number of open boxes at error level, so this filter separates it from
    // the lines of the Space key.
    ASSERT_EQ(log.ring().Count(LogLevel::Error), 1u);
    EXPECT_EQ(log.ring().Lines().back().text, "2");
}

// Without a controller the box loses its place in a stack but not its use: Show logs one line and
// still activates the box, and Close still hides it.
TEST_F(BoxStack, ABoxOpenedWithoutAControllerLogsAndStillOpens) {
    Destroy(&controller->node());
    // Lets the destruction of the controller finish before the box looks for one.
    engine.Step();
    ScopedLogCapture log;
    PictureBox* box = MakeBox("box", {.popup = true});
    box->Show();
    EXPECT_TRUE(box->node().activeSelf());
    EXPECT_TRUE(log.Contains("[BaseBox] No BoxController in the scene: box cannot register."));
    box->Close();
    EXPECT_FALSE(box->node().activeSelf());
}

// Drawn: two popups whose scene order is the reverse of their opening order;
// the stack's sorting orders put the one opened last on top. The screenshot
// goes to $VELUMBRA_SHOTS when set.
TEST(BoxDrawing, TheBoxOpenedLastIsDrawnOnTopWhateverItsSceneOrder) {
    SortingLayers::Set({"Default", "Popup"});
    Engine engine;
    SdlDeviceOptions o;
    o.width = 270;
    o.height = 480;
    o.headless = true;
    auto device = SdlRenderDevice::Create(o);
    if (!device) GTEST_SKIP() << "no headless SDL device";
    // Same size as the device, so that the layout matches the pixels that the test reads.
    engine.app().screenWidth = o.width;
    engine.app().screenHeight = o.height;
    auto& render = engine.SetService(std::make_unique<RenderSystem>(std::move(device)));
    engine.scenes().Register("Home", [](Scene&) {
        Node* screen = Node::Create("Canvas");
        screen->AddComponent<ui::Canvas>();
        auto* bg = Node::Create("background", screen)->AddComponent<ui::RectTransform>();
        bg->Stretch();
        bg->node().AddComponent<ui::Image>()->SetColor({0.9f, 0.9f, 0.9f, 1});
        Node::Create("BoxController", screen)->AddComponent<BoxController>();
    });
    engine.scenes().Load("Home");

    auto makePopup = [](const char* name, Vec2 pos, Color color) {
        // Holds the creation hooks back until isPopup and mainPanel are set, since the box reads
        // them when it starts.
        Engine::BuildScope scope;
        Node* n = Node::Create(name);
        n->SetActive(false);
        n->AddComponent<ui::Canvas>();
        auto* box = n->AddComponent<PictureBox>();
        box->isPopup = true;
        Node* panel = Node::Create("mainPanel", n);
        box->mainPanel = panel->AddComponent<ui::RectTransform>();
        box->mainPanel->SetAnchoredPosition(pos);
        box->mainPanel->SetSizeDelta({160, 200});
        panel->AddComponent<ui::Image>()->SetColor(color);
        return box;
    };
    // Positions count from the screen centre (135, 240) with y upwards. This panel covers x 85 to
    // 245 and y 180 to 380 in pixels from the top-left, the lower one x 25 to 185 and y 100 to
    // 300. They overlap around (135, 240), and (60, 140) lies in the lower one alone.
    PictureBox* upper = makePopup("upper", {30, -40}, {0.1f, 0.3f, 0.9f, 1});  // first in scene order
    PictureBox* lower = makePopup("lower", {-30, 40}, {0.9f, 0.2f, 0.2f, 1});
    lower->Show();
    upper->Show();
    engine.Run(40);  // the pop is over
    vel::Image shot = render.Screenshot();
    if (const char* dir = std::getenv("VELUMBRA_SHOTS"))
        ImageFile::SavePng(shot, std::filesystem::path(dir) / "boxes.png");

    // x, y from the top-left; true when the pixel is within 3 of the colour.
    auto is = [&](int x, int y, std::array<int, 3> c) {
        const uint8_t* p = shot.At(x, y);
        return std::abs(p[0] - c[0]) <= 3 && std::abs(p[1] - c[1]) <= 3 && std::abs(p[2] - c[2]) <= 3;
    };
    // The float colours times 255, rounded: 0.1, 0.3 and 0.9 become 26, 77 and 230, and 0.2
    // becomes 51. The tolerance of 3 absorbs rounding in the renderer.
    const std::array<int, 3> blue{26, 77, 230}, red{230, 51, 51}, grey{230, 230, 230};
    EXPECT_TRUE(is(135, 240, blue));  // the overlap: the upper box
    EXPECT_TRUE(is(60, 140, red));    // the lower box alone
    EXPECT_TRUE(is(10, 10, grey));    // the screen behind

    upper->Close();
    engine.Step();
    shot = render.Screenshot();
    // The same overlap pixel as before: with the upper box closed, the lower one shows through
    // there.
    EXPECT_TRUE(is(135, 240, red));
    SortingLayers::Reset();
}

// GetBoxAsync: templates registered under resource paths.
class BoxLoader : public BoxStack {
  protected:
    // Registers one template that is a box and one that is not, so that the loader can be tested
    // for a path that exists but holds the wrong type.
    BoxLoader() {
        Templates::Register(Template::Make<PictureBox>("UI/PictureBox", [](Node* parent) {
            Node* n = Node::Create("PictureBox", parent);
            n->AddComponent<ui::Canvas>();
            n->AddComponent<PictureBox>()->isPopup = true;
            return n;
        }));
        Templates::Register(Template::Make<HomeScene>("UI/NotABox", [](Node* parent) {
            Node* n = Node::Create("NotABox", parent);
            n->AddComponent<HomeScene>();
            return n;
        }));
    }
    // The template registry outlives the fixture, so it is cleared to keep these paths out of
    // other tests.
    ~BoxLoader() override { Templates::Clear(); }
    std::vector<std::string> calls;
    // Makes a callback that notes its label and the name of the box it was given, such as
    // "loaded:given". A null box would be noted as "none", so an unwanted call with no box still
    // shows up in the list.
    BoxController::BoxAction Record(std::string what) {
        return [this, what](BaseBox* box) { calls.push_back(what + ":" + (box ? box->node().name() : "none")); };
    }
};

// Nothing is called inside GetBoxAsync itself when it has to load. The first callback runs before
// the loaded one, both with the same new box.
TEST_F(BoxLoader, LoadsTheTemplateOnALaterFrameAndCallsBothCallbacks) {
    controller->GetBoxAsync(nullptr, Record("first"), Record("loaded"), "UI/PictureBox");
    EXPECT_TRUE(calls.empty());
    engine.Run(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first:PictureBox", "loaded:PictureBox"}));
    BaseBox* box = engine.FindFirst<PictureBox>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->node().parent(), nullptr);  // at the scene's root
    EXPECT_EQ(controller->CountLenght(), 1);   // it opened, so it registered
}

// With a box in hand there is nothing to load: the second callback runs before GetBoxAsync
// returns, without a frame, and the first callback is skipped.
TEST_F(BoxLoader, AGivenBoxGoesStraightToOnLoaded) {
    PictureBox* box = MakeBox("given", {.popup = true});
    controller->GetBoxAsync(box, Record("first"), Record("loaded"), "UI/PictureBox");
    EXPECT_EQ(calls, (std::vector<std::string>{"loaded:given"}));
}

// The parameter pairs a resource path with the exact log line expected for it.
class BadBoxPath : public BoxLoader, public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

// A failed load leaves both callbacks uncalled, not called with null, so a caller learns of the
// failure only from the log.
TEST_P(BadBoxPath, YieldsNoBoxAndALogLine) {
    ScopedLogCapture log;
    controller->GetBoxAsync(nullptr, Record("first"), Record("loaded"), GetParam().first);
    // One frame more than the successful load is given, so a late callback would still be caught.
    engine.Run(3);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(log.Contains(GetParam().second));
    EXPECT_EQ(engine.FindFirst<PictureBox>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Paths, BadBoxPath,
                         ::testing::Values(std::pair{"UI/Missing", "[BoxController] No box template at UI/Missing"},
                                           std::pair{"UI/NotABox",
                                                     "[BoxController] The template UI/NotABox is not a box"}));

}  // namespace
