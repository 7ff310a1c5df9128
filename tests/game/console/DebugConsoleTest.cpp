// The debug console: opened by five quick taps (not by a slow fifth) without
// taking them from the game, counts and filters over a known log, the detail
// view of a long line, following new lines, and the popup stack's diagnostic
// keys that only answer while it is open.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/backend/SdlRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/sdk/sim/AdScreen.h"
#include "engine/sdk/sim/AdScreenOverlay.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/console/ConsoleRow.h"
#include "game/console/ConsoleTemplate.h"
#include "game/console/DebugConsole.h"
#include "game/ui/BoxController.h"

using namespace vel;

namespace {

// Each test gets its own engine, a console built from the real template and a ring that the test
// writes to directly. Nothing moves until the engine is stepped: the console reads the ring, input
// and its list during frames, so a test writes or presses, steps, and then checks.
class DebugConsoleTest : public ::testing::Test {
  protected:
    // The order matters. The sorting layers are shared static state and are reset before anything
    // can use them, the engine exists before the console is instantiated, and the ring is put in
    // place before the first frame, so the console reads only lines from this test.
    void SetUp() override {
        SortingLayers::Reset();
        engine = std::make_unique<Engine>();
        engine->app().screenWidth = 1080;
        engine->app().screenHeight = 1920;
        console = Instantiate<DebugConsole>(*ConsoleTemplate::Console());
        console->ring = ring;
    }
    // The engine goes first, so nothing it runs is still alive when the shared layers are reset
    // for the next test. The console pointer is not deleted here; the fixture only borrows it.
    void TearDown() override {
        engine.reset();
        SortingLayers::Reset();
    }
    // The sequence is raised before use, so the first line is number 1 and the second number 2,
    // which the detail view test relies on. The line goes straight into the ring and reaches the
    // console's model only in a later frame.
    void Write(LogLevel level, std::string text) {
        ring->Write(LogLine{level, std::move(text), std::chrono::system_clock::now(), ++sequence});
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Step();
    }
    // Press and release each get a frame of their own, so the engine sees both. A tap therefore
    // takes two frames, and five taps in a row take ten, which is the base that the pauses in the
    // timing tests are added to.
    void Tap(Vec2 p) {
        Input::Get().PointerDown(p);
        engine->Step();
        Input::Get().PointerUp(p);
        engine->Step();
    }
    // The index follows the order of the console's labels: 0 is the normal lines ("Log"), 1 the
    // warnings and 2 the errors.
    std::string Label(int kind) { return console->kindLabels[kind]->text(); }

    // The capacity of 100 is more than the tests that check list contents write (51 at most, when
    // reopening), so no line of theirs drops out of the ring.
    std::shared_ptr<RingLogSink> ring = std::make_shared<RingLogSink>(100);
    uint64_t sequence = 0;
    std::unique_ptr<Engine> engine;
    DebugConsole* console = nullptr;
};

}  // namespace

namespace {
// A game surface that hears every press (the stage's touch handling, say).
class PressCounter : public Component, public ui::PointerDownHandler {
  public:
    int presses = 0;
    // Counts the press and leaves the event data alone, so the counter does not change how the
    // press is handled elsewhere.
    void OnPointerDown(ui::PointerEventData&) override { ++presses; }
};
}  // namespace

TEST_F(DebugConsoleTest, FiveQuickTapsOpenItMinimisedAndStillReachTheGame) {
    // The game's canvas: a surface that takes presses, and a button (a flower key).
    Node* gameUi = Node::Create("GameCanvas");
    gameUi->AddComponent<ui::Canvas>();
    Node* surface = Node::Create("Surface", gameUi);
    surface->AddComponent<ui::RectTransform>()->Stretch();
    surface->AddComponent<ui::Image>();
    auto* counter = surface->AddComponent<PressCounter>();
    // The key is created after the surface under the same parent and lies on top of it, so a tap
    // where they overlap goes to the button.
    Node* key = Node::Create("Key", gameUi);
    auto* keyRect = key->AddComponent<ui::RectTransform>();
    keyRect->SetSizeDelta({200, 200});
    keyRect->SetAnchoredPosition({0, -600});
    key->AddComponent<ui::Image>();
    int keyPresses = 0;
    key->AddComponent<ui::Button>()->onClick.AddListener([&] { ++keyPresses; });
    // Gives the new nodes a frame before the first tap has to find them.
    engine->Step();

    const Vec2 stage{540, 1200};
    for (int i = 0; i < 4; ++i) Tap(stage);
    EXPECT_EQ(console->state(), DebugConsole::State::Closed) << "four taps are not enough";
    Tap(stage);
    EXPECT_EQ(console->state(), DebugConsole::State::Minimised);
    EXPECT_TRUE(DebugConsole::IsOpen());
    EXPECT_TRUE(console->canvasNode->activeInHierarchy());
    EXPECT_EQ(counter->presses, 5) << "the game hears every tap";

    console->Close();
    for (int i = 0; i < 4; ++i) Tap(stage);
    Frames(12);  // 0.2 s more than a tap's two frames
    Tap(stage);
    EXPECT_EQ(console->state(), DebugConsole::State::Closed) << "the fifth tap came too late";
    // The late fifth tap counts as the first of a new run, so four more make five. Had it been
    // thrown away, these would leave the console closed.
    for (int i = 0; i < 4; ++i) Tap(stage);
    EXPECT_EQ(console->state(), DebugConsole::State::Minimised) << "the slow tap began a new run";

    console->Close();
    // The key is anchored 600 below the middle of a screen 1920 high, so its centre is at 960 -
    // 600 = 360. It is 200 high and ends at 460, far below the stage taps at 1200.
    const Vec2 onKey{540, 360};  // screen pixels from the bottom-left
    for (int i = 0; i < 8; ++i) Tap(onKey);
    EXPECT_EQ(keyPresses, 8);
    EXPECT_EQ(console->state(), DebugConsole::State::Closed) << "typing fast on the keys never opens it";
    // Five quick taps in all, but only four on the stage: a counter that took the key's tap as
    // well would open the console here.
    for (int i = 0; i < 3; ++i) Tap(stage);
    Tap(onKey);
    Tap(stage);
    EXPECT_EQ(console->state(), DebugConsole::State::Closed) << "a key tap breaks the run";
}

// The five taps are timed on unscaled time: the connection and rating panels
// stop the game's clock (time scale 0), and a tester opens the console there
// too. A slow fifth tap must still start a new run at any time scale.
struct TapScaleCase {
    const char* name;
    float timeScale;
    int pauseFrames;  // before the fifth tap
    bool opens;
};

class DebugConsoleTapClock : public DebugConsoleTest, public ::testing::WithParamInterface<TapScaleCase> {};

// Only the pause before the fifth tap and the time scale differ between cases. The scale is set
// before the first tap, so the whole run is timed under it.
TEST_P(DebugConsoleTapClock, TapsAreTimedOnUnscaledTime) {
    const TapScaleCase& c = GetParam();
    engine->clock().SetTimeScale(c.timeScale);
    const Vec2 stage{540, 1200};
    for (int i = 0; i < 4; ++i) Tap(stage);
    Frames(c.pauseFrames);
    Tap(stage);
    EXPECT_EQ(console->state() != DebugConsole::State::Closed, c.opens);
}

// The cases away from scale 1 tell the two clocks apart. At scale 0 a scaled timer would stand
// still and take the slow tap as quick. At 0.5 the 12 frames would count as 6 and might pass. At 2
// the 8 frames would count as 16, more than the 12 that end a run at scale 1, yet the console must
// open.
INSTANTIATE_TEST_SUITE_P(
    Scales, DebugConsoleTapClock,
    ::testing::Values(TapScaleCase{"QuickAtScale1", 1, 0, true}, TapScaleCase{"SlowAtScale1", 1, 12, false},
                      TapScaleCase{"QuickAtScale0", 0, 0, true}, TapScaleCase{"SlowAtScale0", 0, 12, false},
                      TapScaleCase{"SlowAtHalfScale", 0.5f, 12, false}, TapScaleCase{"QuickAtDoubleScale", 2, 8, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A line written while a filter or a kind switch is set joins the list only
// when it passes them, and the list shows it at once.
struct FilteredLineCase {
    const char* name;
    const char* filter;
    bool warningsShown;
    LogLevel level;
    const char* text;
    bool listed;
};

class DebugConsoleFilteredLine : public DebugConsoleTest, public ::testing::WithParamInterface<FilteredLineCase> {};

TEST_P(DebugConsoleFilteredLine, ANewLinePassesTheFilterOrStaysOut) {
    const FilteredLineCase& c = GetParam();
    Write(LogLevel::Info, "Save started");
    Write(LogLevel::Warning, "AdmobInter - no fill");
    console->Open();
    console->filterField->SetText(c.filter);
    console->SetKindShown(ConsoleKind::Warning, c.warningsShown);
    Frames(1);
    // Measured after the filter and the switch have taken effect, because the two lines already
    // written may or may not pass. With "save" the start is 1, with "fill" and warnings off it is
    // 0, and the new line adds one or nothing to that.
    const size_t before = console->model().visibleCount();
    Write(c.level, c.text);
    Frames(1);
    EXPECT_EQ(console->model().visibleCount(), before + (c.listed ? 1 : 0));
    EXPECT_EQ(console->list->numberOfCells(), static_cast<int>(before + (c.listed ? 1 : 0)));
    // The index is worked out only when a line must be there. With "fill" and warnings off nothing
    // is visible, and 0 - 1 in an unsigned count would wrap to a huge index.
    if (c.listed) {
        EXPECT_EQ(console->model().Visible(console->model().visibleCount() - 1).text, c.text);
    }
    EXPECT_EQ(console->model().size(), 3u) << "the counts keep every line";
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DebugConsoleFilteredLine,
    ::testing::Values(FilteredLineCase{"MatchesTheFilter", "save", true, LogLevel::Info, "SaveImage - saved", true},
                      FilteredLineCase{"MissesTheFilter", "save", true, LogLevel::Info, "Scene loaded", false},
                      FilteredLineCase{"MatchesIgnoringCase", "SAVE", true, LogLevel::Error, "cannot save", true},
                      FilteredLineCase{"KindSwitchedOff", "", false, LogLevel::Warning, "no fill again", false},
                      FilteredLineCase{"OtherKindWhileOneIsOff", "", false, LogLevel::Error, "no fill again", true},
                      FilteredLineCase{"FilterAndSwitchBothPass", "fill", true, LogLevel::Warning, "no fill", true},
                      FilteredLineCase{"FilterPassesSwitchDoesNot", "fill", false, LogLevel::Warning, "no fill",
                                       false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DebugConsoleTest, F12OpensAndClosesAndTheSizeButtonMaximises) {
    Input::Get().KeyDown("F12");
    Frames(1);
    // The key has to be released here, so that the KeyDown further on is a new press and not the
    // same one still held.
    Input::Get().KeyUp("F12");
    Frames(1);
    EXPECT_EQ(console->state(), DebugConsole::State::Minimised);
    EXPECT_EQ(console->panel->rect().size(), (Vec2{1000, 400}));
    console->sizeBtn->Press();
    Frames(1);
    EXPECT_EQ(console->state(), DebugConsole::State::Maximised);
    EXPECT_EQ(console->panel->rect().size(), (Vec2{1080, 1920}));
    EXPECT_FLOAT_EQ(console->panelBackground->color().a, 0.85f);
    Input::Get().KeyDown("F12");
    // F12 stays down for both frames and the console must still end up closed. If it answered in
    // every frame the key is held, the second would open it again. It also closes straight from
    // the maximised size, without passing through the minimised one.
    Frames(2);
    EXPECT_EQ(console->state(), DebugConsole::State::Closed);
    EXPECT_FALSE(console->canvasNode->activeInHierarchy());
}

TEST_F(DebugConsoleTest, CountsSwitchesAndFilterOverAKnownLog) {
    Write(LogLevel::Info, "Scene 'Home' loaded");
    Write(LogLevel::Warning, "AdmobInter - no fill");
    Write(LogLevel::Error, "Texture is null. Cannot save.");
    Write(LogLevel::Debug, "home frame shown");
    Write(LogLevel::Error, "SaveImage - list damaged");
    console->Open();
    Frames(1);
    // Debug lines count as normal ones: the 2 are the info line about the scene and the debug line
    // about the frame.
    EXPECT_EQ(Label(0), "Log 2");
    EXPECT_EQ(Label(1), "Warning 1");
    EXPECT_EQ(Label(2), "Error 2");
    EXPECT_EQ(console->list->numberOfCells(), 5);

    struct Case {
        const char* filter;
        bool normal, warning, error;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"",
         true,
         true,
         true,
         {"Scene 'Home' loaded", "AdmobInter - no fill", "Texture is null. Cannot save.", "home frame shown",
          "SaveImage - list damaged"}},
        {"HOME", true, true, true, {"Scene 'Home' loaded", "home frame shown"}},
        {"save", true, true, true, {"Texture is null. Cannot save.", "SaveImage - list damaged"}},
        {"save", true, true, false, {}},
        {"", false, true, true, {"AdmobInter - no fill", "Texture is null. Cannot save.", "SaveImage - list damaged"}},
        {"no match", true, true, true, {}},
    };
    // The same console runs through all the cases, so each sets the filter and all three switches
    // and inherits nothing from the case before. "save" with errors off gives an empty list
    // because both lines that match are errors.
    for (const Case& c : cases) {
        console->filterField->SetText(c.filter);
        console->SetKindShown(ConsoleKind::Normal, c.normal);
        console->SetKindShown(ConsoleKind::Warning, c.warning);
        console->SetKindShown(ConsoleKind::Error, c.error);
        Frames(1);
        std::vector<std::string> shown;
        for (size_t i = 0; i < console->model().visibleCount(); ++i) shown.push_back(console->model().Visible(i).text);
        EXPECT_EQ(shown, c.shown) << "filter '" << c.filter << "'";
        EXPECT_EQ(console->list->numberOfCells(), static_cast<int>(c.shown.size()));
        EXPECT_EQ(Label(2), "Error 2") << "counts ignore the switches and the filter";
    }

    console->clearBtn->Press();
    Frames(1);
    EXPECT_EQ(Label(0), "Log 0");
    EXPECT_EQ(Label(2), "Error 0");
    // The last case's filter, "no match", is still set, so this line is counted without being
    // listed. The label must read 1; a count carried on from before Clear would read 2.
    Write(LogLevel::Warning, "after clear");
    Frames(1);
    EXPECT_EQ(Label(1), "Warning 1") << "only lines written after Clear";
}

TEST_F(DebugConsoleTest, TheDetailViewShowsAWholeLongLineWithItsTime) {
    std::string longLine = "DataManager - load: ";
    // Builds a text of more than 6,300 characters. The END mark makes a cut at the tail show up
    // when the detail body is compared with the whole line.
    for (int i = 0; i < 400; ++i) longLine += "field" + std::to_string(i) + "=value; ";
    longLine += "END";
    Write(LogLevel::Info, "short");
    Write(LogLevel::Error, longLine);
    console->Open(DebugConsole::State::Maximised);
    Frames(2);

    // Cell 1 is the long line, after "short" in cell 0. ActiveCell gives a cell only for a row the
    // list currently has on show, so the test checks the pointer before using it.
    ui::CellView* cell = console->list->ActiveCell(1);
    ASSERT_NE(cell, nullptr);
    auto* row = dynamic_cast<ConsoleRow*>(cell);
    ASSERT_NE(row, nullptr);
    EXPECT_LT(row->label->text().size(), longLine.size()) << "a row shows the start only";
    EXPECT_GT(console->list->CellStart(1) - console->list->CellStart(0), 0);
    const float rowHeight = console->GetCellViewSize(*console->list, 1);
    EXPECT_GT(rowHeight, console->GetCellViewSize(*console->list, 0)) << "a wrapped row is taller";

    ui::PointerEventData click;
    // The click handler is called directly, so this checks what the row does with a click and not
    // whether a tap would find it.
    row->OnPointerClick(click);
    Frames(1);
    ASSERT_TRUE(console->detailShown());
    EXPECT_EQ(console->detailSequence(), 2u);
    EXPECT_EQ(console->detailBody->text(), longLine) << "the whole text";
    EXPECT_NE(console->detailHeader->text().find("Error"), std::string::npos);
    // The expected time comes from the same function the rows use, so header and row must write
    // the time of a line alike.
    EXPECT_NE(console->detailHeader->text().find(ConsoleRow::TimeText(console->model().Visible(1))), std::string::npos);
    // The height a text needs depends on the width it wraps at, so it is asked for at the scroll
    // view's width less 24. The comparison holds only while the console lays the body out at that
    // width or wider.
    const float width = console->detailScroll->node().GetComponent<ui::RectTransform>()->rect().width - 24;
    EXPECT_GE(console->detailScroll->content()->rect().height, console->detailBody->PreferredHeight(width))
        << "the body is tall enough for every line of the text";
    EXPECT_GT(console->detailScroll->maxScrollPosition(), 0) << "a long text scrolls";

    console->detailBack->Press();
    // No frame runs after the press, so the back button has to hide the view at once.
    EXPECT_FALSE(console->detailShown());
}

TEST_F(DebugConsoleTest, TheListFollowsNewLinesUnlessScrolledUp) {
    for (int i = 0; i < 40; ++i) Write(LogLevel::Info, "line " + std::to_string(i));
    console->Open();
    Frames(2);
    auto& list = *console->list;
    // The lines must overflow the list. If they all fitted, the maximum would be 0 and each "at
    // the bottom" check below would pass without any scrolling.
    ASSERT_GT(list.maxScrollPosition(), 0);
    EXPECT_FLOAT_EQ(list.scrollPosition(), list.maxScrollPosition()) << "newest at the bottom";

    Write(LogLevel::Info, "line 40");
    Frames(1);
    EXPECT_FLOAT_EQ(list.scrollPosition(), list.maxScrollPosition()) << "follows";

    list.SetScrollPosition(100);
    // The frame between scrolling and writing lets the console notice that the reader has left the
    // bottom before the next line arrives.
    Frames(1);
    Write(LogLevel::Warning, "line 41");
    Frames(1);
    EXPECT_FLOAT_EQ(list.scrollPosition(), 100) << "a reader scrolled up keeps their place";
    EXPECT_FALSE(console->following());
    EXPECT_EQ(list.numberOfCells(), 42);

    list.SetScrollPosition(list.maxScrollPosition());
    // The console has to see the list at the bottom first, because the next line raises the
    // maximum and the old position is then no longer the end.
    Frames(1);
    Write(LogLevel::Info, "line 42");
    Frames(1);
    EXPECT_FLOAT_EQ(list.scrollPosition(), list.maxScrollPosition()) << "back at the bottom it follows again";
}

// However it was opened before and wherever its list was left, a console
// opened again shows the newest lines at the bottom. Cases differ in the way
// it opens again, how many lines came while it was closed and where the
// reader had left the list.
struct ReopenCase {
    const char* name;
    bool byTaps;            // five taps (else F12)
    int newLines;           // written while closed
    bool leftScrolledUp;    // the reader had scrolled to the top before closing
    Vec2 tapAt{540, 1200};  // screen pixels from the bottom-left
};

class DebugConsoleReopen : public DebugConsoleTest, public ::testing::WithParamInterface<ReopenCase> {};

// Opens once by taps, may scroll up, closes, writes more lines, then opens again in the way the
// case asks. The position left behind must not count: following has to be on again even if the
// list was closed at position 0.
TEST_P(DebugConsoleReopen, ShowsTheNewestLines) {
    const ReopenCase& c = GetParam();
    for (int i = 0; i < 40; ++i) Write(LogLevel::Info, "line " + std::to_string(i));
    const Vec2 stage = c.tapAt;
    for (int i = 0; i < 5; ++i) Tap(stage);
    ASSERT_EQ(console->state(), DebugConsole::State::Minimised);
    Frames(2);
    auto& list = *console->list;
    ASSERT_GT(list.maxScrollPosition(), 0);
    if (c.leftScrolledUp) {
        list.SetScrollPosition(0);
        Frames(1);
    }
    console->closeBtn->Press();
    Frames(1);
    for (int i = 0; i < c.newLines; ++i) Write(LogLevel::Warning, "while closed " + std::to_string(i));
    Frames(15);  // later than the closing taps' run
    if (c.byTaps) {
        for (int i = 0; i < 5; ++i) Tap(stage);
    } else {
        Input::Get().KeyDown("F12");
        Frames(1);
        Input::Get().KeyUp("F12");
    }
    Frames(2);
    ASSERT_EQ(console->state(), DebugConsole::State::Minimised);
    // Lines written while the console was closed must be in the list too: 40 + 10 = 50 cells in
    // most cases.
    EXPECT_EQ(list.numberOfCells(), 40 + c.newLines);
    EXPECT_TRUE(console->following());
    EXPECT_FLOAT_EQ(list.scrollPosition(), list.maxScrollPosition()) << "the newest line at the bottom";
    Write(LogLevel::Info, "after");
    Frames(1);
    EXPECT_FLOAT_EQ(list.scrollPosition(), list.maxScrollPosition()) << "and it follows the next one";
}

INSTANTIATE_TEST_SUITE_P(Ways, DebugConsoleReopen,
                         ::testing::Values(ReopenCase{"TapsAfterNewLines", true, 10, false},
                                           ReopenCase{"TapsWithoutNewLines", true, 0, false},
                                           ReopenCase{"TapsAfterScrollingUp", true, 10, true},
                                           ReopenCase{"F12AfterNewLines", false, 10, false},
                                           ReopenCase{"F12AfterScrollingUp", false, 3, true},
                                           // where the card opens: the last tap lands on its list
                                           ReopenCase{"TapsWhereTheCardOpens", true, 10, false, {540, 1700}},
                                           ReopenCase{
                                               "TapsWhereTheCardOpensAfterScrollingUp", true, 10, true, {540, 1700}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The console is never opened here, so it must read the ring while closed too. The 100 lines in
// the first ring are never read, as the ring is swapped before any frame runs; the final count is
// therefore 1000 and not 1100. Five frames have to be enough, so the test needs kLinesPerFrame to
// be at least 200, and no more than 1000 for the first check.
TEST_F(DebugConsoleTest, ReadsAFloodAFewHundredLinesAFrame) {
    for (int i = 0; i < 100; ++i) Write(LogLevel::Info, "x");
    auto big = std::make_shared<RingLogSink>(2000);
    for (int i = 0; i < 1000; ++i) big->Write(LogLine{LogLevel::Info, "flood", {}, uint64_t(i + 1)});
    console->ring = big;
    Frames(1);
    EXPECT_EQ(console->model().Count(ConsoleKind::Normal), DebugConsole::kLinesPerFrame);
    Frames(4);
    EXPECT_EQ(console->model().Count(ConsoleKind::Normal), 1000u);
}

TEST_F(DebugConsoleTest, DiagnosticKeysOfThePopupStackAnswerOnlyWhileItIsOpen) {
    // Capture starts before the popup stack exists, so whatever it logs from its creation on is
    // counted.
    ScopedLogCapture log;
    Node::Create("BoxController")->AddComponent<BoxController>();
    auto press = [&](const char* key) {
        Input::Get().KeyDown(key);
        engine->Step();
        Input::Get().KeyUp(key);
        engine->Step();
    };
    press("B");
    EXPECT_EQ(log.ring().Count(LogLevel::Error), 0u) << "typing a B never writes an error line";
    console->Open();
    press("B");
    // One press and its release give exactly one error line. The total covers the earlier press
    // too, which added nothing while the console was closed.
    EXPECT_EQ(log.ring().Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("0"));
}

// The ad overlay and the console share the top drawing layer and order; the
// console comes later in the kept scene (the SDK host is made first, at
// start-up), so a full-screen ad never hides it.
TEST(DebugConsoleDrawing, AboveAFullScreenAd) {
    SortingLayers::Reset();
    {
        Engine engine;
        SdlDeviceOptions o;
        o.headless = true;
        auto device = SdlRenderDevice::Create(o);
        // A machine that cannot create the device skips the test instead of failing it.
        if (!device) GTEST_SKIP() << "no drawing device";
        auto& render = engine.SetService(std::make_unique<RenderSystem>(std::move(device)));
        engine.app().screenWidth = 1080;
        engine.app().screenHeight = 1920;

        auto screen = std::make_shared<sdk::AdScreen>(1080, 1920);
        Node* host = Node::Create("SdkHost");
        engine.scenes().KeepAcrossLoads(host);
        host->AddComponent<sdk::AdScreenOverlay>()->screen = screen;
        // The ad has to be up before the first screenshot, which is the proof that it covers the
        // spot compared later.
        ASSERT_TRUE(screen->OpenFullScreen({"Max", "interstitial", 1}, 0));

        auto ring = std::make_shared<RingLogSink>(10);
        ring->Write(LogLine{LogLevel::Error, "under the ad?", {}, 1});
        Node* managers = Node::Create("GameManager");
        engine.scenes().KeepAcrossLoads(managers);
        auto* console = Instantiate<DebugConsole>(*ConsoleTemplate::Console(), managers);
        console->ring = ring;
        engine.Step();
        // Both screenshots come from the same scene, one step apart, and only the console's state
        // is changed between them, so a darker pixel comes from the card.
        const Image closed = render.Screenshot();
        console->Open();
        engine.Step();
        const Image open = render.Screenshot();

        // A spot inside the minimised card (top-left origin), clear of its buttons and rows' text.
        const int x = 40, y = 430;
        // This origin is the top left, unlike the taps' bottom left, so y 430 is about 1490 in
        // their terms. The three channels are added up to give a brightness from 0 to 765. The
        // limits of 150 and 120 leave a gap, so an unchanged pixel cannot meet both: a grey of 40
        // each, 120 in all, fails both checks.
        const uint8_t* ad = closed.At(x, y);
        const uint8_t* card = open.At(x, y);
        EXPECT_GT(int(ad[0]) + ad[1] + ad[2], 150) << "the ad shows there while the console is closed";
        EXPECT_LT(int(card[0]) + card[1] + card[2], 120) << "the console's dark card covers the ad";
    }
    SortingLayers::Reset();
}
