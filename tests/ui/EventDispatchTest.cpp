// Pointer events: who gets them, clicks, drags, input groups, ray casts.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "UiTestSupport.h"
#include "engine/core/Layers.h"
#include "engine/core/PointerBlockers.h"
#include "engine/ui/InputGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"

using namespace uitest;

namespace {

// Records the events it receives.
class Probe : public Component,
              public PointerDownHandler,
              public PointerUpHandler,
              public PointerClickHandler,
              public BeginDragHandler,
              public DragHandler,
              public EndDragHandler {
  public:
    // The kinds of event in order of arrival, for comparison with a whole expected list.
    std::vector<std::string> events;
    Vec2 dragTotal{};
    void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
    void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
    void OnDrag(PointerEventData& e) override {
        // Repeated drags are folded into one entry, so the expected lists do not depend on how
        // many frames a drag takes. The movement of each is still added to dragTotal.
        if (events.empty() || events.back() != "drag") events.push_back("drag");
        dragTotal += e.delta;
    }
    void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
};

using Events = std::vector<std::string>;

// Hears presses only (a hold-to-delete key's timer sits beside its button).
class PressWatcher : public Component, public PointerDownHandler, public PointerUpHandler {
  public:
    int downs = 0, ups = 0;
    void OnPointerDown(PointerEventData&) override { ++downs; }
    void OnPointerUp(PointerEventData&) override { ++ups; }
};

// Hears the start and end of drags only (a swipe detector beside a scroll view).
class DragWatcher : public Component, public BeginDragHandler, public EndDragHandler {
  public:
    int begins = 0, ends = 0;
    void OnBeginDrag(PointerEventData&) override { ++begins; }
    void OnEndDrag(PointerEventData&) override { ++ends; }
};

class EventDispatch : public ::testing::Test {
  protected:
    // The order of these members matters: canvas is made from f, and root from canvas, as they are
    // initialised from top to bottom.
    UiFixture f;
    Canvas* canvas = f.AddCanvas();
    Node* root = &canvas->node();
    // The middle of a 1080 x 1920 screen. Elements without an offset are centred here, so a
    // position in a test reads as an offset from it.
    const Vec2 centre{540, 960};
};

TEST_F(EventDispatch, TopMostElementWins) {
    int back = 0, front = 0;
    // The back button reaches 150 px either way from the centre, and the front one from -50 to
    // 250. An offset of 50 is inside both and -130 only inside the back one, so each count of 1
    // also shows that a tap goes to a single button.
    UiFixture::AddButton(root, "back", {}, {300, 300}, &back);
    UiFixture::AddButton(root, "front", {100, 0}, {300, 300}, &front);  // later sibling: drawn on top
    f.Tap(centre + Vec2{50, 0});                                        // both under the pointer
    f.Tap(centre + Vec2{-130, 0});                                      // only the back one
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 1);
}

TEST_F(EventDispatch, CanvasSortingOrderDecidesBetweenCanvases) {
    int low = 0, high = 0;
    Canvas* top = f.AddCanvas("Top", 5);  // created first below, but sorted higher
    UiFixture::AddButton(&top->node(), "high", {}, {200, 200}, &high);
    Canvas* bottom = f.AddCanvas("Bottom", 1);
    UiFixture::AddButton(&bottom->node(), "low", {}, {200, 200}, &low);
    f.Tap(centre);
    EXPECT_EQ(high, 1);
    EXPECT_EQ(low, 0);
    // Order 0 is now below the other canvas's 1. Nothing is rebuilt in between, so the change has
    // to count at the very next tap.
    top->sortingOrder = 0;
    f.Tap(centre);
    EXPECT_EQ(low, 1);
}

TEST_F(EventDispatch, PointerBlockersTakePressesBeforeTheUi) {
    int clicks = 0;
    UiFixture::AddButton(root, "button", {}, {300, 300}, &clicks);
    bool adOpen = true;
    // The blocker looks at adOpen when it is asked, so changing the variable is enough to open or
    // close the way to the button.
    const int id = PointerBlockers::Ensure(Engine::Get()).Add([&](Vec2) { return adOpen; });
    f.Tap(centre);
    EXPECT_EQ(clicks, 0) << "an open full-screen ad covers the button";
    adOpen = false;
    f.Tap(centre);
    EXPECT_EQ(clicks, 1);
    // The callback refers to a local variable, while the engine belongs to the fixture and lives
    // on after this body ends, so the blocker must be taken out first.
    PointerBlockers::Ensure(Engine::Get()).Remove(id);
}

TEST_F(EventDispatch, EventsBubbleToNearestHandler) {
    int clicks = 0;
    Button* b = UiFixture::AddButton(root, "button", {}, {300, 100}, &clicks);
    UiFixture::AddImage(&b->node(), "label", {}, {200, 50});  // the label is hit, the button handles
    f.Tap(centre);
    EXPECT_EQ(clicks, 1);
}

// Every handler on the node that receives an event gets it, whatever the
// order of the components.
class SharedNode : public EventDispatch, public ::testing::WithParamInterface<bool> {};

TEST_P(SharedNode, ButtonAndPressWatcherBothHearThePress) {
    const bool watcherFirst = GetParam();
    ui::Image* img = UiFixture::AddImage(root, "key", {}, {200, 200});
    // The parameter decides which component is added first. The tests using it would miss an event
    // dispatcher that stops at the first handler it finds if they tried one order alone.
    PressWatcher* watcher = watcherFirst ? img->node().AddComponent<PressWatcher>() : nullptr;
    auto* button = img->node().AddComponent<Button>();
    if (!watcherFirst) watcher = img->node().AddComponent<PressWatcher>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    f.Down(centre);
    EXPECT_EQ(watcher->downs, 1);
    EXPECT_EQ(button->state(), Button::State::Pressed);
    // The tint changes with the press itself; no extra frame is stepped between the press and this
    // check.
    EXPECT_EQ(img->tint(), button->pressedColor);
    f.Up(centre);
    EXPECT_EQ(watcher->ups, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(img->tint(), button->normalColor);
}

TEST_P(SharedNode, ScrollViewAndDragWatcherBothHearTheDrag) {
    const bool watcherFirst = GetParam();
    // A fully transparent image draws nothing visible but still catches the pointer, which gives
    // the list a surface to drag on.
    ui::Image* img = UiFixture::AddImage(root, "list", {}, {400, 600}, Color::Clear());
    DragWatcher* watcher = watcherFirst ? img->node().AddComponent<DragWatcher>() : nullptr;
    auto* view = img->node().AddComponent<ScrollView>();
    if (!watcherFirst) watcher = img->node().AddComponent<DragWatcher>();
    auto* content = UiFixture::AddRect(&img->node(), "content", {}, {0, 3000});
    // Anchored along the parent's upper edge, the content takes the parent's width (size 0 across)
    // and is 3000 high. In a view of 600 that leaves 2400 to scroll, far more than the drag below
    // needs.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    view->SetContent(content);

    // The last argument leaves the pointer down, so the state in the middle of the drag can be
    // checked before the release that follows.
    f.Drag(centre, centre + Vec2{0, 200}, 4, false);
    EXPECT_EQ(watcher->begins, 1);
    // The bound is half of the 200 px moved, so the test does not depend on how much of the
    // movement goes into starting the drag.
    EXPECT_GT(view->scrollPosition(), 100);
    f.Up(centre + Vec2{0, 200});
    EXPECT_EQ(watcher->ends, 1);
    EXPECT_FALSE(view->dragging());
}

// Both tests run twice, with the watcher added before and after the other component.
INSTANTIATE_TEST_SUITE_P(EventDispatch, SharedNode, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "WatcherFirst" : "WatcherSecond"; });

TEST_F(EventDispatch, HandlersAboveTheNodeThatHandlesAreNotReached) {
    // Bubbling stops at the nearest node with a handler of the kind; a
    // disabled handler does not count, so the event goes on up.
    auto* outer = UiFixture::AddImage(root, "outer", {}, {600, 600});
    auto* above = outer->node().AddComponent<PressWatcher>();
    auto* inner = UiFixture::AddImage(&outer->node(), "inner", {}, {300, 300});
    auto* first = inner->node().AddComponent<PressWatcher>();
    auto* second = inner->node().AddComponent<PressWatcher>();
    f.Tap(centre);
    // Two handlers on the same node both hear the press; being on one node is what sets them apart
    // from the one on the outer image.
    EXPECT_EQ(first->downs + second->downs, 2);
    EXPECT_EQ(above->downs, 0);
    first->SetEnabled(false);
    f.Tap(centre);
    EXPECT_EQ(first->downs, 1);
    // One from the first tap and one from this one: disabling its neighbour leaves the second
    // watcher listening, and the node still counts as handling the press.
    EXPECT_EQ(second->downs, 2);
    EXPECT_EQ(above->downs, 0);
    second->SetEnabled(false);
    f.Tap(centre);
    // With both inner watchers disabled the press climbs to the outer image. A total of 1 also
    // confirms that neither earlier tap got there.
    EXPECT_EQ(above->downs, 1);
    EXPECT_EQ(above->ups, 1);
}

TEST_F(EventDispatch, AHandlerDestroyedByAnEarlierOneIsSkipped) {
    // Removes another component of its own node while the press is still being handed round, so
    // the dispatcher must cope with its list of handlers changing under it.
    struct Destroyer : Component, PointerDownHandler {
        Component* victim = nullptr;
        void OnPointerDown(PointerEventData&) override { Destroy(victim); }
    };
    struct Counter : Component, PointerDownHandler {
        // Counts into an integer owned by the test, because the victim's own memory may not be
        // read after it has been destroyed.
        int* downs = nullptr;
        void OnPointerDown(PointerEventData&) override { ++*downs; }
    };
    int victimDowns = 0, lastDowns = 0;
    auto* img = UiFixture::AddImage(root, "pad", {}, {300, 300});
    // The order of adding is the point of the test: the destroyer comes first, its victim second,
    // and a last counter shows that the round goes on past the gap.
    auto* killer = img->node().AddComponent<Destroyer>();
    auto* victim = img->node().AddComponent<Counter>();
    img->node().AddComponent<Counter>()->downs = &lastDowns;
    victim->downs = &victimDowns;
    killer->victim = victim;
    f.Tap(centre);
    EXPECT_EQ(victimDowns, 0);
    EXPECT_EQ(lastDowns, 1);  // the ones after it still hear the press
}

TEST_F(EventDispatch, ClickNeedsDownAndUpOnTheSameButton) {
    int a = 0, b = 0;
    UiFixture::AddButton(root, "a", {-200, 0}, {150, 150}, &a);
    UiFixture::AddButton(root, "b", {200, 0}, {150, 150}, &b);
    // The slides below cover 400 px or more. With a threshold of 1000 they remain presses, so only
    // the place of the release decides about the click.
    f.engine->Service<EventSystem>()->dragThreshold = 1000;  // a slide, not a drag
    f.Down(centre + Vec2{-200, 0});
    f.MoveTo(centre + Vec2{200, 0});
    f.Up(centre + Vec2{200, 0});
    f.Down(centre + Vec2{-200, 0});
    f.MoveTo(centre + Vec2{0, 400});  // off every button
    f.Up(centre + Vec2{0, 400});
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    f.Down(centre + Vec2{-200, 0});
    f.MoveTo(centre + Vec2{0, 400});  // leaving and coming back still clicks
    // Offset -190 is inside the first button, which spans -275 to -125, though it is not the point
    // where the press began: the same button is required, not the same spot.
    f.MoveTo(centre + Vec2{-190, 0});
    f.Up(centre + Vec2{-190, 0});
    EXPECT_EQ(a, 1);
}

TEST_F(EventDispatch, PressedButtonShowsPressedTint) {
    Button* b = UiFixture::AddButton(root, "b", {}, {200, 200}, nullptr);
    Graphic* g = b->targetGraphic();
    f.Down(centre);
    EXPECT_EQ(b->state(), Button::State::Pressed);
    EXPECT_EQ(g->tint(), b->pressedColor);
    // The pressed look is kept in the tint, apart from the colour. Code that reads or sets the
    // colour during a press therefore does not meet the button's shade.
    EXPECT_EQ(g->color(), Color::White());  // the game's colour is untouched
    f.Up(centre);
    EXPECT_EQ(g->tint(), b->normalColor);
}

// The two flags act separately. Turning off blocksPointer lets a tap through to what lies behind;
// turning off interactable alone still stops the tap at the panel, and nobody is clicked.
struct GroupCase {
    const char* name;
    bool interactable, blocksPointer;
    int wantFront, wantBack;
};

class InputGroups : public EventDispatch, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(InputGroups, GroupSettingsDecideWhoIsPressed) {
    const GroupCase& c = GetParam();
    int back = 0, front = 0;
    // Added before the panel, so it lies behind the front button at the same place. It gets the
    // tap only when the group lets the pointer through.
    UiFixture::AddButton(root, "back", {}, {300, 300}, &back);
    auto* panel = UiFixture::AddRect(root, "panel", {}, {400, 400});
    auto* group = panel->node().AddComponent<InputGroup>();
    group->interactable = c.interactable;
    group->blocksPointer = c.blocksPointer;
    Button* fb = UiFixture::AddButton(&panel->node(), "front", {}, {300, 300}, &front);
    f.Tap(centre);
    EXPECT_EQ(front, c.wantFront);
    EXPECT_EQ(back, c.wantBack);
    if (!c.interactable) {
        // The group was changed directly through its fields; a frame gives the button the chance
        // to take on the disabled state and colour.
        f.engine->Step();
        EXPECT_EQ(fb->state(), Button::State::Disabled);
        EXPECT_EQ(fb->targetGraphic()->tint(), fb->disabledColor);
    }
}

INSTANTIATE_TEST_SUITE_P(EventDispatch, InputGroups,
                         ::testing::Values(GroupCase{"Open", true, true, 1, 0},
                                           GroupCase{"NotInteractable_StillBlocks", false, true, 0, 0},
                                           GroupCase{"NotBlocking_PassesThrough", true, false, 0, 1},
                                           GroupCase{"Neither", false, false, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// A button keeps the answer of the groups above it between frames: every
// change that can alter it shows in the button's state and look on the next
// frame, and a tap then reaches it or not.
TEST_F(EventDispatch, GroupChangesAfterFramesReachTheButton) {
    // The parts of the tree that a case may change. The pointers are good for one round of the
    // loop, since the tree is destroyed at its end.
    struct Setup {
        InputGroup* outer;
        InputGroup* inner;
        RectTransform* innerPanel;
        RectTransform* closedPanel;
        Button* button;
    };
    struct ChangeCase {
        const char* name;
        std::function<void(Setup&)> change;
        bool interactable;
    };
    const ChangeCase cases[] = {
        {"nothing changed", [](Setup&) {}, true},
        {"the outer group switched off", [](Setup& s) { s.outer->interactable = false; }, false},
        {"the inner group switched off", [](Setup& s) { s.inner->interactable = false; }, false},
        {"outer off, inner ignores it",
         [](Setup& s) {
             s.outer->interactable = false;
             // The inner group is itself still on, and ignoring its parents cuts off the closed
             // outer one, so the button stays usable.
             s.inner->ignoreParentGroups = true;
         },
         true},
        {"outer off, then the inner stops ignoring it",
         [](Setup& s) {
             // The flag is set and taken back without a frame in between, so what counts at the
             // next step is the final state and not the number of changes.
             s.inner->ignoreParentGroups = true;
             s.outer->interactable = false;
             s.inner->ignoreParentGroups = false;
         },
         false},
        {"an off group disabled",
         [](Setup& s) {
             s.inner->interactable = false;
             // A disabled group no longer has a say even though its interactable flag is still
             // false; the open outer group decides.
             s.inner->SetEnabled(false);
         },
         true},
        {"an off group destroyed",
         [](Setup& s) {
             s.inner->interactable = false;
             Destroy(s.inner);
         },
         true},
        {"an off group added above",
         [](Setup& s) { s.innerPanel->node().AddComponent<InputGroup>()->interactable = false; }, false},
        {"the button moved under a closed panel",
         [](Setup& s) { s.button->node().SetParent(&s.closedPanel->node(), false); }, false},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        int clicks = 0;
        auto* outerPanel = UiFixture::AddRect(root, "outer", {}, {400, 400});
        auto* closed = UiFixture::AddRect(root, "closed", {}, {400, 400});
        closed->node().AddComponent<InputGroup>()->interactable = false;
        auto* innerPanel = UiFixture::AddRect(&outerPanel->node(), "inner", {}, {400, 400});
        Setup s{outerPanel->node().AddComponent<InputGroup>(), innerPanel->node().AddComponent<InputGroup>(),
                innerPanel, closed, UiFixture::AddButton(&innerPanel->node(), "b", {}, {200, 200}, &clicks)};
        closed->node().SetAsFirstSibling();  // below the button wherever the button is
        // Frames before the change let the button settle and keep its answer. Changing the groups
        // at once would test only the first evaluation and not whether a kept answer is renewed.
        f.engine->Step();
        f.engine->Step();
        ASSERT_EQ(s.button->state(), Button::State::Normal);
        c.change(s);
        // Exactly one frame is allowed for the change to show in both state and tint.
        f.engine->Step();
        EXPECT_EQ(s.button->state(), c.interactable ? Button::State::Normal : Button::State::Disabled);
        EXPECT_EQ(s.button->targetGraphic()->tint(), c.interactable ? s.button->normalColor : s.button->disabledColor);
        f.Tap(centre);
        EXPECT_EQ(clicks, c.interactable ? 1 : 0);
        // Both panels have to go, because one case moves the button under the closed one. A button
        // left behind would lie under the pointer in the next round.
        Destroy(&outerPanel->node());
        Destroy(&closed->node());
    }
}

// A frame that changed nothing leaves a button's graphic alone; a change of
// the button's own settings after some frames shows on the next one.
TEST_F(EventDispatch, ButtonSettingsChangedAfterFramesShowOnTheNextFrame) {
    const Color teal{0, 0.5f, 0.5f, 1}, plum{0.5f, 0, 0.5f, 1};
    struct SettingCase {
        const char* name;
        // The change returns the graphic to look at because one case swaps the target: there the
        // colour must appear on the new image.
        std::function<Graphic*(Button&, Node&)> change;  // the graphic that must show `want`
        Color want;
    };
    const SettingCase cases[] = {
        {"normal colour",
         [&](Button& b, Node&) {
             b.normalColor = teal;
             return b.targetGraphic();
         },
         teal},
        {"disabled colour while disabled",
         [&](Button& b, Node&) {
             b.SetInteractable(false);
             // The colour is set after the button was disabled, so the button has to notice a
             // change that concerns the state it is already in.
             b.disabledColor = plum;
             return b.targetGraphic();
         },
         plum},
        {"another target graphic",
         [&](Button& b, Node& parent) {
             ui::Image* other = UiFixture::AddImage(&parent, "other", {300, 0}, {50, 50});
             b.normalColor = teal;
             b.SetTargetGraphic(other);
             return static_cast<Graphic*>(other);
         },
         teal},
    };
    for (const SettingCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto* panel = UiFixture::AddRect(root, "panel", {}, {400, 400});
        Button* b = UiFixture::AddButton(&panel->node(), "b", {}, {200, 200}, nullptr);
        f.engine->Step();
        f.engine->Step();
        // Confirms the settled look before the change, so that the wanted colour afterwards is the
        // result of the change.
        ASSERT_EQ(b->targetGraphic()->tint(), b->normalColor);
        Graphic* shows = c.change(*b, panel->node());
        f.engine->Step();
        EXPECT_EQ(shows->tint(), c.want);
        Destroy(&panel->node());
    }
}

TEST_F(EventDispatch, NonInteractableButtonIgnoresPresses) {
    int clicks = 0;
    Button* b = UiFixture::AddButton(root, "b", {}, {200, 200}, &clicks);
    b->SetInteractable(false);
    f.Tap(centre);
    EXPECT_EQ(clicks, 0);
    // The same button works again once switched on, which shows that the refused tap left nothing
    // behind to hold up the next one.
    b->SetInteractable(true);
    f.Tap(centre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventDispatch, DragStartsOnlyPastTheThreshold) {
    auto* img = UiFixture::AddImage(root, "pad", {}, {600, 600});
    auto* probe = img->node().AddComponent<Probe>();
    // Set explicitly so that the distances below fall clearly on either side: the diagonal of 6
    // and 6 is under 10, while 100 in four moves passes it with the first 25.
    f.engine->Service<EventSystem>()->dragThreshold = 10;
    f.Drag(centre, centre + Vec2{6, 6}, 3);  // 8.5 px: a click
    EXPECT_EQ(probe->events, (Events{"down", "up", "click"}));
    probe->events.clear();
    f.Drag(centre, centre + Vec2{0, 100}, 4);
    // A click still arrives after the drag, since the press and the release hit the same node and
    // that node is also the one being dragged. The end of the drag comes last, after up and click.
    EXPECT_EQ(probe->events, (Events{"down", "begin", "drag", "up", "click", "end"}));
    // The frame that begins the drag also drags, so the whole move arrives.
    EXPECT_NEAR(probe->dragTotal.y, 100, 1e-3f);
}

TEST_F(EventDispatch, DragOfAnotherElementCancelsTheButtonPress) {
    // A button inside a draggable panel: dragging the panel must not click the button.
    auto* panel = UiFixture::AddImage(root, "panel", {}, {800, 800});
    auto* probe = panel->node().AddComponent<Probe>();
    int clicks = 0;
    // The button is on top and gets the press, while the drag goes to the probe on the panel above
    // it in the tree. Press and drag thus belong to different nodes, which is what cancels the
    // press.
    Button* b = UiFixture::AddButton(&panel->node(), "b", {}, {300, 300}, &clicks);
    f.Drag(centre, centre + Vec2{0, 60}, 3, false);
    EXPECT_EQ(b->state(), Button::State::Normal);  // the press was taken away
    f.Up(centre + Vec2{0, 60});
    EXPECT_EQ(clicks, 0);
    // The release still ends the drag on the panel, although the press it began with has been
    // cancelled.
    EXPECT_EQ(probe->events.back(), "end");
}

TEST_F(EventDispatch, RaycastAllListsEveryElementTopFirstWithLayers) {
    const int uiLayer = Layers::IndexOf("UI");
    auto* bg = UiFixture::AddImage(root, "bg", {}, {1080, 1920});
    auto* mid = UiFixture::AddImage(root, "mid", {}, {400, 400});
    mid->node().SetLayer(uiLayer);
    auto* quiet = UiFixture::AddImage(root, "quiet", {}, {400, 400});
    // The last sibling lies on top at the tested point, yet it must be missing from the hits: an
    // image that is no raycast target does not hide what is behind it either.
    quiet->SetRaycastTarget(false);
    auto hits = EventSystem::Ensure().RaycastAll(centre);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].node, &mid->node());
    EXPECT_EQ(hits[1].node, &bg->node());
    EXPECT_TRUE(std::any_of(hits.begin(), hits.end(), [&](auto& h) { return h.node->layer() == uiLayer; }));
    // This corner is far outside the 400 px squares in the middle and only the background reaches
    // it, so the UI layer is absent from the result.
    hits = EventSystem::Ensure().RaycastAll({10, 10});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NE(hits[0].node->layer(), uiLayer);
    mid->node().SetActive(false);
    // An inactive element drops out of the list at once, without a frame in between, leaving the
    // background alone.
    EXPECT_EQ(EventSystem::Ensure().RaycastAll(centre).size(), 1u);
}

TEST_F(EventDispatch, MaskedElementsAreHitOnlyInsideTheMask) {
    auto* viewport = UiFixture::AddRect(root, "viewport", {}, {200, 200});
    viewport->node().AddComponent<RectMask>();
    auto* big = UiFixture::AddImage(&viewport->node(), "big", {}, {1000, 1000});
    EXPECT_EQ(EventSystem::Ensure().Raycast(centre).node, &big->node());
    // 150 px from the centre is inside the image, which reaches 500, but outside the mask, which
    // ends at 100. No other element is there, so the result is empty.
    EXPECT_FALSE(EventSystem::Ensure().Raycast(centre + Vec2{150, 0}));
}

TEST_F(EventDispatch, DestroyingThePressedElementMidPressIsHarmless) {
    int clicks = 0;
    Button* b = UiFixture::AddButton(root, "b", {}, {200, 200}, &clicks);
    f.Down(centre);
    // The pointer is still down on this button. The move and the release that follow must find the
    // press gone instead of calling into a destroyed node.
    Destroy(&b->node());
    f.MoveTo(centre + Vec2{0, 50});
    f.Up(centre + Vec2{0, 50});
    EXPECT_EQ(clicks, 0);
    // No press may remain recorded after the release, or the event system would go on holding a
    // pointer to the destroyed node.
    EXPECT_EQ(EventSystem::Ensure().currentPress(), nullptr);
}

}  // namespace
