// Drives the event pump with synthetic SDL events (the only way to feed it
// without a window system), so this test includes SDL itself.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/backend/SdlEventPump.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"

using namespace vel;

namespace {

// Puts events into SDL's queue, lets the pump pass them to Input, and steps the engine so that
// their effect can be read. The static helpers only queue an event; nothing reaches Input before
// PumpFrame or Poll is called.
class SdlEvents : public ::testing::Test {
  protected:
    void SetUp() override {
        // Counted init and quit: other tests of this binary may keep SDL video up.
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        // SDL's queue is shared by the whole process, so events left from earlier would otherwise
        // be polled as part of this test.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        // The expected positions rest on this size: y is flipped against 1920, and finger
        // fractions are scaled by 1080 and 1920.
        engine.app().screenWidth = 1080;
        engine.app().screenHeight = 1920;
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

    static void Push(SDL_Event e) {
        e.common.timestamp = SDL_GetTicks();
        // A result of 1 means the event was queued; 0 means a filter dropped it.
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    static void Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        // SDL_Event is a union, so a motion event gets its fields through its own member and does
        // not rely on the button layout written above.
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which;
            e.motion.x = x;
            e.motion.y = y;
        }
        Push(e);
    }
    // x and y are fractions of the window measured from the top left, not pixels, as SDL reports
    // touches.
    static void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        Push(e);
    }
    static void Key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat ? 1 : 0;
        Push(e);
    }
    static void Window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        Push(e);
    }
    // Pumps, then steps one frame so the injections are applied.
    std::vector<AppEvent> PumpFrame() {
        // Poll passes input on to Input and returns only the app events. The step must follow,
        // because Input holds what it is given until the next frame.
        auto events = pump.Poll();
        engine.Step();
        return events;
    }

    // Members are initialised in this order: the engine exists before Input::Get() is called, and
    // input is bound before the pump takes it.
    Engine engine;
    Input& input = Input::Get();
    SdlEventPump pump{input};
};

TEST_F(SdlEvents, MouseDrivesThePointerFlippedToBottomLeft) {
    // 20 pixels below the top edge becomes 1920 - 20 = 1900 above the bottom.
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 20);
    PumpFrame();
    EXPECT_TRUE(input.pointerWentDown());
    EXPECT_EQ(input.pointerPosition(), (Vec2{100, 1900}));
    Mouse(SDL_MOUSEMOTION, 200, 120);
    PumpFrame();
    EXPECT_TRUE(input.pointerHeld());
    EXPECT_EQ(input.pointerPosition(), (Vec2{200, 1800}));
    Mouse(SDL_MOUSEBUTTONUP, 200, 120);
    PumpFrame();
    EXPECT_TRUE(input.pointerWentUp());
}

TEST_F(SdlEvents, TheVideoBackendsMappingIsUsed) {
    // Replaces the default flip altogether: (10, 30) becomes (10 * 2, 1000 - 30) = (20, 970),
    // where the screen height would have given a y of 1890.
    pump.SetMapping([](Vec2 p, uint32_t) { return Vec2{p.x * 2, 1000 - p.y}; });
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 30);
    PumpFrame();
    EXPECT_EQ(input.pointerPosition(), (Vec2{20, 970}));
}

TEST_F(SdlEvents, TheFirstFingerIsThePrimaryPointerAndTouchMadeMouseIsIgnored) {
    // 0.5 * 1080 = 540, and a quarter down from the top is 1920 * 0.75 = 1440.
    Finger(SDL_FINGERDOWN, 1, 0.5f, 0.25f);
    // SDL marks mouse events it makes from touches with this id. If it were counted, the same
    // touch would act twice and the pointer would jump to (3, 1917).
    Mouse(SDL_MOUSEBUTTONDOWN, 3, 3, SDL_TOUCH_MOUSEID);
    Finger(SDL_FINGERDOWN, 2, 0.1f, 0.1f);
    PumpFrame();
    EXPECT_TRUE(input.pointerWentDown());
    EXPECT_EQ(input.pointerPosition(), (Vec2{540, 1440}));
    EXPECT_TRUE(input.PointerWentDown(1));  // the second finger is a pointer of its own
    EXPECT_EQ(input.PointerPosition(1), (Vec2{108, 1728}));

    Finger(SDL_FINGERMOTION, 2, 0.2f, 0.2f);
    Finger(SDL_FINGERUP, 2, 0.2f, 0.2f);
    // Must not release the primary pointer, which the first finger still holds.
    Mouse(SDL_MOUSEBUTTONUP, 3, 3, SDL_TOUCH_MOUSEID);
    PumpFrame();
    EXPECT_TRUE(input.pointerHeld());
    EXPECT_EQ(input.pointerPosition(), (Vec2{540, 1440}));  // the other finger never moves the primary one
    EXPECT_TRUE(input.PointerWentUp(1));
    EXPECT_EQ(input.PointerPosition(1), (Vec2{216, 1536}));

    // The bottom left corner of the window, which is the origin after the flip.
    Finger(SDL_FINGERMOTION, 1, 0.0f, 1.0f);
    Finger(SDL_FINGERUP, 1, 0.0f, 1.0f);
    PumpFrame();  // no press this frame, so the move and the release both apply
    EXPECT_TRUE(input.pointerWentUp());
    EXPECT_EQ(input.pointerPosition(), (Vec2{0, 0}));

    // SDL finger 2 was pointer 1 before and is pointer 0 now: the pointer id depends on what is
    // free at the press, not on SDL's finger id.
    Finger(SDL_FINGERDOWN, 2, 0.5f, 0.5f);  // free again: a new finger takes the pointer
    PumpFrame();
    EXPECT_TRUE(input.pointerWentDown());
    EXPECT_TRUE(input.heldPointers() == std::vector<int>{0});
}

TEST_F(SdlEvents, FurtherFingersTakeTheLowestFreeIdsAndKeepThemWhenTheFirstLifts) {
    // Finger ids 10, 11 and 12 become pointers 0, 1 and 2 in the order of their presses.
    Finger(SDL_FINGERDOWN, 10, 0.5f, 0.5f);
    Finger(SDL_FINGERDOWN, 11, 0.1f, 0.5f);
    Finger(SDL_FINGERDOWN, 12, 0.9f, 0.5f);
    PumpFrame();
    EXPECT_EQ(input.heldPointers(), (std::vector<int>{0, 1, 2}));
    Finger(SDL_FINGERUP, 10, 0.5f, 0.5f);  // the primary finger lifts: the others keep their ids
    Finger(SDL_FINGERUP, 11, 0.1f, 0.5f);
    // Still pointer 2 although 0 and 1 are free now; 0.8 * 1080 = 864.
    Finger(SDL_FINGERMOTION, 12, 0.8f, 0.5f);
    PumpFrame();
    EXPECT_EQ(input.heldPointers(), (std::vector<int>{2}));
    EXPECT_EQ(input.PointerPosition(2), (Vec2{864, 960}));
    Finger(SDL_FINGERDOWN, 13, 0.3f, 0.5f);  // the primary pointer is free: a new finger is it
    Finger(SDL_FINGERDOWN, 14, 0.4f, 0.5f);  // then id 1, free again
    PumpFrame();
    EXPECT_EQ(input.heldPointers(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(input.PointerPosition(1), (Vec2{432, 960}));

    // While the mouse button holds the primary pointer no finger counts.
    for (SDL_FingerID id : {12, 13, 14}) Finger(SDL_FINGERUP, id, 0, 0);
    // Applies the releases in a frame of their own, so that the mouse press below finds the
    // primary pointer free.
    PumpFrame();
    // Queued before the finger, so the mouse takes the pointer first and the finger gets no id,
    // not even 1.
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    Finger(SDL_FINGERDOWN, 20, 0.5f, 0.5f);
    PumpFrame();
    EXPECT_EQ(input.heldPointers(), (std::vector<int>{0}));
    EXPECT_EQ(input.pointerPosition(), (Vec2{10, 1910}));
}

TEST_F(SdlEvents, TheWheelCountsNotchesAwayFromThePlayerAndTouchMadeWheelsAreIgnored) {
    auto wheel = [](float y, Uint32 direction, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.which = which;
        // The whole and the precise value are both filled in, as they are in a real wheel event.
        e.wheel.y = int(y);
        e.wheel.preciseY = y;
        e.wheel.direction = direction;
        Push(e);
    };
    wheel(1, SDL_MOUSEWHEEL_NORMAL);
    // SDL reports a flipped wheel with its sign reversed, so 2 counts as -2 and the frame's sum is
    // 1 - 2 = -1. The 5 below comes from touch and adds nothing.
    wheel(2, SDL_MOUSEWHEEL_FLIPPED);
    wheel(5, SDL_MOUSEWHEEL_NORMAL, SDL_TOUCH_MOUSEID);
    PumpFrame();
    EXPECT_EQ(input.wheelThisFrame(), (Vec2{0, -1}));
    PumpFrame();
    EXPECT_EQ(input.wheelThisFrame(), (Vec2{0, 0}));
}

TEST_F(SdlEvents, KeysByNameTextAndNoAutoRepeat) {
    Key(SDL_KEYDOWN, SDLK_ESCAPE);
    Key(SDL_KEYDOWN, SDLK_BACKSPACE);
    SDL_Event t{};
    t.type = SDL_TEXTINPUT;
    // SDL text events carry UTF-8 in a fixed-size array; this copy stays within it and ends with a
    // zero.
    SDL_strlcpy(t.text.text, "hé", sizeof(t.text.text));
    Push(t);
    PumpFrame();
    EXPECT_TRUE(input.KeyWentDown("Escape"));
    EXPECT_TRUE(input.KeyWentDown("Backspace"));
    EXPECT_EQ(input.textThisFrame(), "hé");

    // Auto-repeat of a key that is already down: no new press, but the key stays held.
    Key(SDL_KEYDOWN, SDLK_ESCAPE, true);
    PumpFrame();
    EXPECT_FALSE(input.KeyWentDown("Escape"));
    EXPECT_TRUE(input.KeyHeld("Escape"));

    Key(SDL_KEYUP, SDLK_ESCAPE);
    // SDL's code for the letter is lower case, while Input knows the key as "A".
    Key(SDL_KEYDOWN, SDLK_a);
    Key(SDL_KEYDOWN, SDLK_RETURN);
    PumpFrame();
    EXPECT_TRUE(input.KeyWentUp("Escape"));
    EXPECT_TRUE(input.KeyWentDown("A"));
    EXPECT_TRUE(input.KeyWentDown("Return"));
}

TEST_F(SdlEvents, WindowEventsBecomeAppEventsInOrder) {
    // Eight events go in and five come out. Only a change of the paused state is reported, so the
    // hide after the minimise and the second restore vanish.
    Window(SDL_WINDOWEVENT_MINIMIZED);
    Window(SDL_WINDOWEVENT_HIDDEN);  // already paused: no second pause
    Window(SDL_WINDOWEVENT_RESTORED);
    Window(SDL_WINDOWEVENT_RESTORED);
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    // The close and the SDL_QUIT after it yield one Quit. SDL sends such a pair itself when the
    // last window is closed.
    Window(SDL_WINDOWEVENT_CLOSE);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    using K = AppEvent::Kind;
    EXPECT_EQ(pump.Poll(),
              (std::vector<AppEvent>{
                  {K::Pause, true}, {K::Pause, false}, {K::Focus, false}, {K::Focus, true}, {K::Quit, false}}));
}

TEST_F(SdlEvents, LosingFocusReleasesWhatIsHeld) {
    Key(SDL_KEYDOWN, SDLK_LSHIFT);
    Mouse(SDL_MOUSEBUTTONDOWN, 5, 5);
    PumpFrame();
    ASSERT_TRUE(input.KeyHeld("Left Shift"));
    // The real key-up and button-up may go to another window after this, so without a release here
    // the key and the pointer would stay held.
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    PumpFrame();
    EXPECT_FALSE(input.KeyHeld("Left Shift"));
    EXPECT_TRUE(input.pointerWentUp());
    // The button's release arriving after the focus came back is no second edge.
    Mouse(SDL_MOUSEBUTTONUP, 5, 5);
    PumpFrame();
    EXPECT_FALSE(input.pointerWentUp());
}

// Notes each app callback as a word, in the order of arrival, so that a test can compare the whole
// sequence.
class PauseRecorder : public Component {
  public:
    std::vector<std::string> seen;
    void OnAppPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
    void OnAppFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
};

TEST_F(SdlEvents, ForwardSendsToComponentsAndRequestsQuit) {
    auto* rec = Node::Create("rec")->AddComponent<PauseRecorder>();
    using K = AppEvent::Kind;
    // Forward is static and gets a hand-made list, so neither SDL's queue nor the pump's own state
    // matters. The components have been called by the time it returns, with no step needed.
    SdlEventPump::Forward({{K::Pause, true}, {K::Focus, false}, {K::Pause, false}}, engine);
    EXPECT_EQ(rec->seen, (std::vector<std::string>{"pause", "blur", "resume"}));
    EXPECT_FALSE(engine.quitRequested());
    // Only the quit event sets the request, as the check before it shows.
    SdlEventPump::Forward({{K::Quit}}, engine);
    EXPECT_TRUE(engine.quitRequested());
}

}  // namespace
