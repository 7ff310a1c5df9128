// The core's keyed event service: integer and text keys, typed records,
// order, duplicates, removal of the first occurrence, empty entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/EventDispatcher.h"
#include "game/core/EventKey.h"

namespace {

// Drives the static dispatcher with listeners that append their name to the shared `calls` vector,
// so a test can compare the exact order and number of runs. Typed records go through EventListener
// objects that write to locals of the test instead. The dispatcher's listeners outlive a single
// test, and Recorder's actions hold a pointer to the fixture, so the table is cleared both before
// and after each test.
class EventDispatcherTest : public ::testing::Test {
  protected:
    void SetUp() override { EventDispatcher::Clear(); }
    void TearDown() override { EventDispatcher::Clear(); }
    std::vector<std::string> calls;
    EventAction Recorder(std::string name) {
        return EventAction([this, name] { calls.push_back(name); });
    }
};

TEST_F(EventDispatcherTest, KeysRunTheirActionsInOrderAndRemoveTakesTheFirstOccurrence) {
    const EventAction a = Recorder("a"), b = Recorder("b");
    EventDispatcher::AddListener(7, a);
    EventDispatcher::AddListener(7, b);
    EventDispatcher::AddListener(7, a);  // twice: runs twice
    EventDispatcher::AddListener(8, Recorder("other key"));
    EventDispatcher::AddListener(7, EventAction{});  // empty: skipped
    EventDispatcher::Dispatch(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a"}));

    calls.clear();
    // The list goes from a, b, a to b, a. Taking out the last match instead would leave a, b, so
    // the order checked below tells the two apart.
    EventDispatcher::RemoveListener(7, a);
    EventDispatcher::Dispatch(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "a"}));

    calls.clear();
    EventDispatcher::RemoveListener(7, Recorder("a"));  // a different action with the same text: not there
    EventDispatcher::Dispatch(99);                      // a key never used: nothing
    EventDispatcher::Dispatch(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "a"}));
}

TEST_F(EventDispatcherTest, TextKeysAreSeparateFromIntegerKeys) {
    const EventAction ready = Recorder("ready");
    EventDispatcher::AddListener(std::string("ready"), ready);
    // An integer dispatch must not reach the listener stored under a text key.
    EventDispatcher::Dispatch(1);
    EXPECT_TRUE(calls.empty());
    EventDispatcher::Dispatch(std::string("ready"));
    // Removal needs the action that was added, which is why `ready` is kept in a variable; a
    // second Recorder("ready") would not match.
    EventDispatcher::RemoveListener(std::string("ready"), ready);
    EventDispatcher::Dispatch(std::string("ready"));
    EXPECT_EQ(calls, (std::vector<std::string>{"ready"}));
}

struct OtherEvent : IEventArgs {};

TEST_F(EventDispatcherTest, RecordsReachTheListenersOfTheirTypeOnly) {
    std::vector<std::string> scenes;
    EventListener<EventKey::SceneChange> onScene(
        [&](const EventKey::SceneChange& e) { scenes.push_back(e.nameScene); });
    int others = 0;
    EventListener<OtherEvent> onOther([&](const OtherEvent&) { ++others; });
    EventDispatcher::AddListener(onScene);
    EventDispatcher::AddListener(onOther);

    EventDispatcher::Dispatch(EventKey::SceneChange{"Home"});
    EventDispatcher::Dispatch(EventKey::SceneChange{"Game"});
    EXPECT_EQ(scenes, (std::vector<std::string>{"Home", "Game"}));
    EXPECT_EQ(others, 0);

    EventDispatcher::RemoveListener(onScene);
    // The listener is gone by now, so the count stays at the two scenes seen before, while
    // OtherEvent still reaches its own listener.
    EventDispatcher::Dispatch(EventKey::SceneChange{"Logo"});
    EventDispatcher::Dispatch(OtherEvent{});
    EXPECT_EQ(scenes.size(), 2u);
    EXPECT_EQ(others, 1);
}

TEST_F(EventDispatcherTest, AListenerThatRemovesItselfDoesNotDisturbTheRunningDispatch) {
    EventAction self;
    // `self` is declared first and captured by reference, so that when the lambda runs it passes
    // the registered action to RemoveListener.
    self = EventAction([&] {
        calls.push_back("self");
        EventDispatcher::RemoveListener(3, self);
    });
    EventDispatcher::AddListener(3, self);
    EventDispatcher::AddListener(3, Recorder("after"));
    EventDispatcher::Dispatch(3);
    // The first dispatch gives self, after: the removal must not make it skip the next listener.
    // The second gives only after.
    EventDispatcher::Dispatch(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "after", "after"}));
}

}  // namespace
