// Screen panels and their per-scene registry: show/hide timing and order,
// creation on request, class matching, the first frame.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "engine/backend/SdlRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/FrameBase.h"
#include "game/ui/FrameManager.h"
#include "game/ui/UIAnimation.h"
#include "game/ui/UIScale.h"

using namespace vel;

// Frames of the tests: a base screen, a screen derived from it, an unrelated one.
class MenuFrame : public FrameBase {
  public:
    int data = 0;
};
class LevelMenuTestFrame : public MenuFrame {};
class NoticeFrame : public FrameBase {};
class NeverRegisteredFrame : public FrameBase {};

namespace {

// Rounds rather than truncates, so a product that lands just under a whole number does not lose a
// step: 0.25 s gives 15 steps, 0.3 s gives 18.
void StepSeconds(Engine& engine, float seconds) { engine.Run(static_cast<int>(std::lround(seconds * 60))); }

// A frame node with a scaling show (0 → 1) and hide (1 → 0) animation of 0.5 s
// on its child "panel".
template <class T>
T* MakeAnimatedFrame(const char* name) {
    // The node tree holds the frame, so callers keep a plain pointer. No duration is set on either
    // tween: the 0.5 s that the step counts below rely on is the default of UIScale.
    Node* n = Node::Create(name);
    auto* frame = n->AddComponent<T>();
    Node* panel = Node::Create("panel", n);
    auto* in = panel->AddComponent<UIScale>();
    in->from = {0, 0, 1};
    in->to = {1, 1, 1};
    // The hide tween sits on a node of its own, so it must be pointed at the panel. The show tween
    // is on the panel itself and needs no target.
    auto* out = Node::Create("panelOut", n)->AddComponent<UIScale>();
    out->target = panel;
    out->from = {1, 1, 1};
    out->to = {0, 0, 1};
    // Both animations are components of the frame's node and drive the same panel, which is why a
    // show and a hide that overlap must cut each other off.
    frame->showAnimation = n->AddComponent<UIAnimation>();
    frame->showAnimation->transitions = {in};
    frame->hideAnimation = n->AddComponent<UIAnimation>();
    frame->hideAnimation->transitions = {out};
    return frame;
}

// Finds the panel by the name given in MakeAnimatedFrame. The x scale stands for the whole panel,
// because x and y run through the same values.
float PanelScale(FrameBase* frame) { return frame->node().Find("panel")->transform().localScale().x; }

// The parameter picks the entry point: true calls Show, false calls OnShow with its instant flag
// off.
class FrameShowCompletion : public ::testing::TestWithParam<bool> {};

// The two calls start the same animation and differ in when they report: Show has called back by
// the time it returns, OnShow waits for the tween to end.
TEST_P(FrameShowCompletion, ShowCallsBackAtOnceOnShowAfterTheAnimation) {
    const bool viaShow = GetParam();
    Engine engine;
    auto* frame = MakeAnimatedFrame<NoticeFrame>("NoticeFrame");
    // Starts inactive, so the activeSelf check below proves that the call itself switched the node
    // on.
    frame->node().SetActive(false);
    int calls = 0;
    if (viaShow)
        frame->Show([&] { ++calls; });
    else
        frame->OnShow([&] { ++calls; }, false);

    EXPECT_TRUE(frame->node().activeSelf());
    EXPECT_EQ(calls, viaShow ? 1 : 0);
    EXPECT_FLOAT_EQ(PanelScale(frame), 0);  // the animation starts from `from`
    // 15 of the 30 steps of the tween: too early for the OnShow callback, and the Show callback
    // must not come a second time.
    StepSeconds(engine, 0.25f);
    EXPECT_EQ(calls, viaShow ? 1 : 0);
    // 15 + 18 = 33 steps are past the 30 of the tween. Both variants must now stand at exactly one
    // call.
    StepSeconds(engine, 0.3f);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(PanelScale(frame), 1);
}

INSTANTIATE_TEST_SUITE_P(ShowOrOnShow, FrameShowCompletion, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Show" : "OnShow"); });

// Covers the two ways to skip the wait: the instant flag on a frame that has an animation, and a
// missing animation with the flag off. The engine is never stepped, so both callbacks must come
// from inside OnShow.
TEST(FrameBase, InstantOnShowAndFramesWithoutAnimationCompleteAtOnce) {
    Engine engine;
    auto* animated = MakeAnimatedFrame<NoticeFrame>("NoticeFrame");
    int calls = 0;
    animated->OnShow([&] { ++calls; }, true);
    EXPECT_EQ(calls, 1);

    auto* plain = Node::Create("MenuFrame")->AddComponent<MenuFrame>();
    plain->OnShow([&] { ++calls; }, false);
    EXPECT_EQ(calls, 2);
}

TEST(FrameBase, InstantHideDeactivatesThenCallsOnHiddenThenOnCompletedAtOnce) {
    Engine engine;
    auto* frame = MakeAnimatedFrame<NoticeFrame>("NoticeFrame");
    std::vector<std::string> order;
    frame->SetActionHide([&](FrameBase* hidden) {
        EXPECT_EQ(hidden, frame);
        // Reads the active state at the moment of the callback, so the recorded string shows
        // whether the deactivation came first. A check after Hide could not tell the order.
        order.push_back(frame->node().activeSelf() ? "onHidden(active)" : "onHidden(inactive)");
    });
    frame->Hide([&] { order.push_back("onCompleted"); }, true);
    EXPECT_EQ(order, (std::vector<std::string>{"onHidden(inactive)", "onCompleted"}));
}

// The hide tween needs 30 steps. After 24 the frame is still active and nothing has been reported;
// after 24 + 12 = 36 it is inactive and both callbacks have run, the hide action before the
// completion.
TEST(FrameBase, AnimatedHideKeepsTheFrameActiveUntilTheAnimationEnds) {
    Engine engine;
    auto* frame = MakeAnimatedFrame<NoticeFrame>("NoticeFrame");
    std::vector<std::string> order;
    frame->SetActionHide([&](FrameBase*) { order.push_back("onHidden"); });
    frame->Hide([&] { order.push_back("onCompleted"); });
    StepSeconds(engine, 0.4f);
    EXPECT_TRUE(frame->node().activeSelf());
    EXPECT_TRUE(order.empty());
    StepSeconds(engine, 0.2f);
    EXPECT_FALSE(frame->node().activeSelf());
    EXPECT_EQ(order, (std::vector<std::string>{"onHidden", "onCompleted"}));
}

TEST(FrameBase, ShowingDuringAHideCutsTheHideOff) {
    Engine engine;
    auto* frame = MakeAnimatedFrame<NoticeFrame>("NoticeFrame");
    int hidden = 0, hideDone = 0;
    frame->SetActionHide([&](FrameBase*) { ++hidden; });
    frame->Hide([&] { ++hideDone; });
    // 12 of 30 steps, so the hide is still running when Show is called.
    StepSeconds(engine, 0.2f);
    frame->Show();
    // 60 steps outlast the rest of the hide as well as the whole show. A hide that was still alive
    // would deactivate the frame, raise a counter or pull the panel away from 1 within this time.
    StepSeconds(engine, 1);
    EXPECT_TRUE(frame->node().activeSelf());
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(hideDone, 0);
    EXPECT_FLOAT_EQ(PanelScale(frame), 1);
}

// The reverse of the case above: OnShow is interrupted after 12 of its 30 steps, its callback is
// dropped for good, and the hide runs to its end and reports once.
TEST(FrameBase, HidingDuringAShowCutsTheShowCompletionOff) {
    Engine engine;
    auto* frame = MakeAnimatedFrame<NoticeFrame>("NoticeFrame");
    int shown = 0, hidden = 0;
    frame->OnShow([&] { ++shown; }, false);
    StepSeconds(engine, 0.2f);
    frame->Hide([&] { ++hidden; });
    StepSeconds(engine, 1);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(frame->node().activeSelf());
}

// A registry with templates built from a list of classes.
class FrameRegistry : public ::testing::Test {
  protected:
    // Makes a template that builds one node with a T on it, and returns its address for the
    // manager's list. The address stays good for the whole test because templates_ is a deque.
    template <class T>
    const Template* AddTemplate(const std::string& name) {
        // The name is captured by value: the builder runs later, when the manager wants a frame,
        // and the caller's string may be gone by then.
        templates_.push_back(Template::Make<T>(name, [name](Node* parent) {
            Node* n = Node::Create(name, parent);
            n->AddComponent<T>();
            return n;
        }));
        return &templates_.back();
    }
    // Builds a manager from the given templates. The scope closes on return, so the manager is
    // created with its list and first frame already in place, and a first frame is registered by
    // the time the caller gets the pointer.
    FrameManager* MakeManager(std::vector<const Template*> list, const Template* first = nullptr) {
        Engine::BuildScope scope;  // fields are set before the registry is created
        auto* fm = Node::Create("FrameManager")->AddComponent<FrameManager>();
        fm->lstFrameCollectes = std::move(list);
        fm->firstFrame = first;
        return fm;
    }
    Engine engine;
    // A deque keeps the addresses of its elements when it grows at the end. In a vector, a second
    // AddTemplate could move the first template and leave earlier pointers dangling.
    std::deque<Template> templates_;
};

TEST_F(FrameRegistry, TwoPushesCreateOneFrameAndHandItItsDataEachTime) {
    FrameManager* fm = MakeManager({AddTemplate<MenuFrame>("MenuFrame")});
    int options = 0, completions = 0;
    // The option callback numbers its calls, so data becomes 1 on this push and 2 on the next.
    // Reading 2 later proves that the callback ran again on the reused frame.
    MenuFrame* a = fm->Push<MenuFrame>([&](MenuFrame* f) { f->data = ++options; }, [&] { ++completions; });
    ASSERT_NE(a, nullptr);
    // Hidden at once, so the second push has to activate the existing frame again and not merely
    // return it.
    a->Hide(nullptr, true);
    MenuFrame* b = fm->Push<MenuFrame>([&](MenuFrame* f) { f->data = ++options; }, [&] { ++completions; });
    EXPECT_EQ(a, b);
    EXPECT_EQ(b->data, 2);
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(b->node().activeSelf());
    EXPECT_EQ(fm->lstFrameReleases.size(), 1u);
    EXPECT_EQ(fm->node().childCount(), 1u);
    EXPECT_EQ(b->uiManager.Get(), fm);
    EXPECT_EQ(b->node().parent(), &fm->node());
}

// One order of events before a base class request. The flags set the order of the template list
// and whether a subclass frame already exists when MenuFrame is asked for.
struct MatchCase {
    const char* name;
    bool subclassTemplateFirst;
    bool createSubclassFirst;  // GetFrame<LevelMenuTestFrame>() before the request
    bool expectSubclass;       // what GetFrame<MenuFrame>() returns
};

// FrameRegistry is already a gtest fixture, so the parameter comes from WithParamInterface.
// TestWithParam would bring in a second Test base.
class FrameClassMatching : public FrameRegistry, public ::testing::WithParamInterface<MatchCase> {};

// A LevelMenuTestFrame is also a MenuFrame, so both templates satisfy a MenuFrame request and the
// search order decides. The reverse does not hold: with BaseTemplateFirst a plain MenuFrame exists
// by the last check, and the subclass request must pass it over.
TEST_P(FrameClassMatching, BaseRequestTakesTheFirstMatchCreatedFramesBeforeTemplates) {
    const auto& c = GetParam();
    const Template* base = AddTemplate<MenuFrame>("MenuFrame");
    const Template* sub = AddTemplate<LevelMenuTestFrame>("LevelMenuTestFrame");
    FrameManager* fm = MakeManager(c.subclassTemplateFirst ? std::vector{sub, base} : std::vector{base, sub});
    if (c.createSubclassFirst) {
        ASSERT_NE(fm->GetFrame<LevelMenuTestFrame>(), nullptr);
    }

    MenuFrame* got = fm->GetFrame<MenuFrame>();
    ASSERT_NE(got, nullptr);
    // The pointer has the base type in every case, so the cast is what tells which class was
    // really built.
    EXPECT_EQ(dynamic_cast<LevelMenuTestFrame*>(got) != nullptr, c.expectSubclass);
    // A request for the subclass never takes a base frame.
    EXPECT_NE(dynamic_cast<LevelMenuTestFrame*>(fm->GetFrame<LevelMenuTestFrame>()), nullptr);
}

// In the last case the list is {base, sub}, which alone would give a base frame, yet the subclass
// frame made beforehand is found first.
INSTANTIATE_TEST_SUITE_P(Orders, FrameClassMatching,
                         ::testing::Values(MatchCase{"SubclassTemplateFirst", true, false, true},
                                           MatchCase{"BaseTemplateFirst", false, false, false},
                                           MatchCase{"CreatedSubclassBeatsBaseTemplate", false, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A failed push leaves no trace: null comes back, the option callback is not run, no child node
// appears and the registry stays empty.
TEST_F(FrameRegistry, PushOfAClassWithoutTemplateReturnsNoneAndShowsNothing) {
    FrameManager* fm = MakeManager({AddTemplate<MenuFrame>("MenuFrame")});
    bool optionCalled = false;
    EXPECT_EQ(fm->Push<NeverRegisteredFrame>([&](NeverRegisteredFrame*) { optionCalled = true; }), nullptr);
    EXPECT_FALSE(optionCalled);
    EXPECT_EQ(fm->node().childCount(), 0u);
    EXPECT_TRUE(fm->lstFrameReleases.empty());
}

TEST_F(FrameRegistry, FirstFrameIsShownAtCreationAndEveryShowBringsAFrameToTheFront) {
    const Template* menu = AddTemplate<MenuFrame>("MenuFrame");
    const Template* notice = AddTemplate<NoticeFrame>("NoticeFrame");
    FrameManager* fm = MakeManager({menu, notice}, menu);
    // Nothing has been pushed yet, so this one entry comes from firstFrame during the creation of
    // the manager.
    ASSERT_EQ(fm->lstFrameReleases.size(), 1u);
    MenuFrame* first = fm->GetFrame<MenuFrame>();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->node().activeInHierarchy());
    EXPECT_EQ(first->uiManager.Get(), fm);

    NoticeFrame* later = fm->Push<NoticeFrame>();
    // Siblings further back in the list are in front on screen. With two frames, index 1 is the
    // front.
    EXPECT_EQ(later->node().siblingIndex(), 1);
    EXPECT_EQ(fm->TopVisible(), later);
    // The menu frame moves from index 0 to 1 and the notice frame drops from 1 to 0. Only the node
    // order changes; lstFrameReleases still holds menu, then notice.
    fm->Push<MenuFrame>();  // shown again: in front of the later one
    EXPECT_EQ(first->node().siblingIndex(), 1);
    EXPECT_EQ(later->node().siblingIndex(), 0);
    EXPECT_EQ(fm->TopVisible(), first);
    EXPECT_EQ(fm->lstFrameReleases[1].Get(), later) << "the registry keeps its creation order";
    // The instant flag makes the frame inactive before the next line, without a step.
    first->Hide(nullptr, true);
    EXPECT_EQ(fm->TopVisible(), later) << "a hidden frame is never the top one";
}

TEST_F(FrameRegistry, ATemplateThatBuildsNoFrameGivesNoneWithALogLine) {
    ScopedLogCapture log;
    // The template declares NoticeFrame, so it matches the request, but its builder adds no such
    // component. The manager finds this out only after building the node.
    templates_.push_back(Template::Make<NoticeFrame>("Broken", [](Node* parent) {
        return Node::Create("Broken", parent);  // forgot the component
    }));
    FrameManager* fm = MakeManager({&templates_.back()});
    EXPECT_EQ(fm->Push<NoticeFrame>(), nullptr);
    EXPECT_TRUE(log.Contains("[FrameManager] The template Broken builds no frame."));
    EXPECT_TRUE(fm->lstFrameReleases.empty());
}

TEST_F(FrameRegistry, TheRegistryIsTheScenesSingleton) {
    FrameManager* fm = MakeManager({});
    EXPECT_EQ(FrameManager::Instance(), fm);
    // No step follows, so the instance must be unregistered by the time Destroy returns.
    Destroy(&fm->node());
    EXPECT_FALSE(FrameManager::HasInstance());
}

}  // namespace

// The result screen's settings: the drawing order follows the order of the
// shows, whatever order the frames were made in. Each case shows the frames
// in a sequence (a frame shown again included) and names the colour on top.
struct DrawOrderCase {
    const char* name;
    std::vector<int> shows;  // frame indices, shown in this order
    // Index into both the colours and the frames. In each case it equals the last entry of shows.
    int onTop;
};

class FrameDrawing : public ::testing::TestWithParam<DrawOrderCase> {};

// Checks the order twice, by the colour that reaches the screen and by TopVisible, so the
// registry's answer cannot drift from what is drawn.
TEST_P(FrameDrawing, TheFrameShownLastIsDrawnOnTop) {
    const DrawOrderCase& c = GetParam();
    Engine engine;
    SdlDeviceOptions o;
    o.width = 108;
    o.height = 192;
    o.headless = true;
    auto device = SdlRenderDevice::Create(o);
    // Without a device there is no picture to check, so the test is skipped and does not fail.
    if (!device) GTEST_SKIP() << "no headless SDL device";
    // The layout takes its size from the app. It must match the device, or the stretched frames
    // would not fit the picture.
    engine.app().screenWidth = o.width;
    engine.app().screenHeight = o.height;
    // The engine takes over the render system, which has taken over the device. The reference is
    // kept for the screenshot.
    auto& render = engine.SetService(std::make_unique<RenderSystem>(std::move(device)));

    const Color colours[] = {{0.9f, 0.2f, 0.2f, 1}, {0.1f, 0.3f, 0.9f, 1}, {0.2f, 0.8f, 0.3f, 1}};
    Node* canvas = Node::Create("Canvas");
    canvas->AddComponent<ui::Canvas>();
    canvas->AddComponent<ui::RectTransform>();
    auto* fm = Node::Create("FrameManager", canvas)->AddComponent<FrameManager>();
    fm->node().AddComponent<ui::RectTransform>()->Stretch();
    std::vector<FrameBase*> frames;
    for (const Color& colour : colours) {
        Node* n = Node::Create("Frame", &fm->node());
        n->AddComponent<ui::RectTransform>()->Stretch();
        n->AddComponent<ui::Image>()->SetColor(colour);  // opaque, over the whole screen
        auto* frame = n->AddComponent<NoticeFrame>();
        // These frames are built by hand and not from templates, so they are entered in the
        // registry by hand for TopVisible to find them.
        fm->lstFrameReleases.emplace_back(frame);
        // Starting hidden leaves the picture to the Show calls. In ShownTwiceInARow the green
        // frame, made last, is never shown and must not cover the others.
        n->SetActive(false);
        frames.push_back(frame);
    }
    for (int i : c.shows) frames[size_t(i)]->Show();
    // Show changes the node tree; this step draws it, so the screenshot has to come after.
    engine.Step();
    const vel::Image shot = render.Screenshot();
    // The centre of the 108 x 192 picture. The frames cover the whole screen, so one pixel is
    // enough to tell which is in front.
    const uint8_t* p = shot.At(54, 96);
    const Color& want = colours[c.onTop];
    // The margin absorbs rounding to 8 bits: 0.9 * 255 is 229.5, which has no exact byte value.
    EXPECT_NEAR(p[0], want.r * 255, 3);
    EXPECT_NEAR(p[1], want.g * 255, 3);
    EXPECT_NEAR(p[2], want.b * 255, 3);
    EXPECT_EQ(fm->TopVisible(), frames[size_t(c.onTop)]);
}

INSTANTIATE_TEST_SUITE_P(Shows, FrameDrawing,
                         ::testing::Values(DrawOrderCase{"InCreationOrder", {0, 1, 2}, 2},
                                           DrawOrderCase{"AgainstCreationOrder", {2, 1, 0}, 0},
                                           // game screen, settings, result screen, settings again
                                           DrawOrderCase{"AFrameShownAgainComesBackOnTop", {0, 1, 2, 1}, 1},
                                           DrawOrderCase{"ShownTwiceInARow", {1, 0, 0}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });
