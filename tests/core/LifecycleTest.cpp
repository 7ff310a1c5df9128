#include <gtest/gtest.h>

#include "TestEngine.h"
#include "engine/core/Template.h"

using namespace vel;
using veltest::AddRecorder;
using veltest::Journal;
using veltest::Recorder;

namespace {

// Counts how many fields were set when OnCreate ran.
class FieldCheck : public Component {
  public:
    int value = 0;
    int seenAtCreate = -1;
    Journal* journal = nullptr;
    void OnCreate() override {
        seenAtCreate = value;
        if (journal) journal->push_back("check:create");
    }
};

struct BuildCase {
    const char* name;
    bool childActive;
    std::vector<std::string> expected;  // journal right after Instantiate
};

class TemplateLifecycle : public ::testing::TestWithParam<BuildCase> {};

TEST_P(TemplateLifecycle, HooksRunAfterTheWholeBuildDepthFirst) {
    Journal journal;  // outlives the engine, whose shutdown still writes to it
    Engine engine;
    const BuildCase& c = GetParam();
    Template t = Template::Make<Recorder>("T", [&](Node* parent) {
        Node* root = Node::Create("root", parent);
        Node* child = Node::Create("child", root);
        // The child's component is added before the root's: hooks must still go depth first.
        AddRecorder(child, journal, "child");
        AddRecorder(root, journal, "root");
        child->SetActive(c.childActive);
        journal.push_back("built");
        return root;
    });
    Node* root = Instantiate(t, nullptr);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(journal, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateLifecycle,
    ::testing::Values(
        BuildCase{"ActiveChild", true, {"built", "root:create", "root:enable", "child:create", "child:enable"}},
        BuildCase{"InactiveChildWaits", false, {"built", "root:create", "root:enable"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Lifecycle, FieldsAreSetBeforeOnCreate) {
    Engine engine;
    Template t = Template::Make<FieldCheck>("F", [](Node* parent) {
        Node* n = Node::Create("n", parent);
        auto* f = n->AddComponent<FieldCheck>();
        f->value = 42;
        return n;
    });
    auto* f = Instantiate<FieldCheck>(t);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->seenAtCreate, 42);
}

TEST(Lifecycle, FrameOrderAcrossFrames) {
    Journal journal;  // outlives the engine, whose shutdown still writes to it
    Engine engine;
    Node* n = Node::Create("n");
    AddRecorder(n, journal, "a");  // outside a build: create + enable at once
    EXPECT_EQ(journal, (Journal{"a:create", "a:enable"}));
    journal.clear();
    engine.Step();
    engine.Step();
    EXPECT_EQ(journal, (Journal{"a:first", "a:frame", "a:late", "a:frame", "a:late"}));
}

// A component created during OnFrame gets its first frame on the next frame.
class Spawner : public Component {
  public:
    Journal* journal = nullptr;
    bool spawned = false;
    void OnFrame() override {
        if (spawned) return;
        spawned = true;
        AddRecorder(Node::Create("late"), *journal, "b");
    }
};

TEST(Lifecycle, ComponentMadeDuringFrameStartsNextFrame) {
    Journal journal;  // outlives the engine, whose shutdown still writes to it
    Engine engine;
    Node::Create("s")->AddComponent<Spawner>()->journal = &journal;
    engine.Step();
    EXPECT_EQ(journal, (Journal{"b:create", "b:enable"}));
    journal.clear();
    engine.Step();
    EXPECT_EQ(journal, (Journal{"b:first", "b:frame", "b:late"}));
}

TEST(Lifecycle, ActivationChangesRunEnableAndDisableOnTheSubtree) {
    Journal journal;  // outlives the engine, whose shutdown still writes to it
    Engine engine;
    Node* parent = Node::Create("p");
    Node* child = Node::Create("c", parent);
    AddRecorder(parent, journal, "p");
    AddRecorder(child, journal, "c");
    journal.clear();

    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    child->SetActive(false);  // already inactive in hierarchy: no hook
    parent->SetActive(true);  // child stays inactive by its own flag
    child->SetActive(true);
    EXPECT_EQ(journal, (Journal{"p:disable", "c:disable", "p:enable", "c:enable"}));
}

TEST(Lifecycle, DisabledComponentSkipsFramesButKeepsNode) {
    Journal journal;  // outlives the engine, whose shutdown still writes to it
    Engine engine;
    Node* n = Node::Create("n");
    Recorder* r = AddRecorder(n, journal, "r");
    r->SetEnabled(false);
    engine.Step();
    r->SetEnabled(true);
    engine.Step();
    EXPECT_EQ(journal, (Journal{"r:create", "r:enable", "r:disable", "r:enable", "r:first", "r:frame", "r:late"}));
}

TEST(Lifecycle, DestroyRunsDisableThenDestroyChildrenToo) {
    Journal journal;  // outlives the engine, whose shutdown still writes to it
    Engine engine;
    Node* parent = Node::Create("p");
    AddRecorder(parent, journal, "p");
    AddRecorder(Node::Create("c", parent), journal, "c");
    journal.clear();
    parent->Destroy();
    EXPECT_EQ(journal, (Journal{"p:disable", "p:destroy", "c:disable", "c:destroy"}));
}

// Destroys its own node, asks for the memory to go, then goes on using itself.
class SelfDestroyer : public Component {
  public:
    static inline int freed = 0;
    ~SelfDestroyer() override { ++freed; }
    int* freedInside = nullptr;
    void OnFrame() override {
        if (!freedInside) return;
        Destroy(&node());
        Engine::Get().FlushDestroyed();
        *freedInside = freed;
        freedInside = nullptr;  // a member write after the flush
    }
};

TEST(Lifecycle, DestroyedMemoryGoesAtTheFrameEndEvenWhenAFlushIsAskedInside) {
    Engine engine;
    int freedInside = -1;
    SelfDestroyer::freed = 0;
    Node::Create("n")->AddComponent<SelfDestroyer>()->freedInside = &freedInside;
    engine.Step();
    EXPECT_EQ(freedInside, 0);
    EXPECT_EQ(SelfDestroyer::freed, 1);
    // Outside a frame a flush frees at once.
    Node* other = Node::Create("other");
    other->AddComponent<SelfDestroyer>();
    Destroy(other);
    engine.FlushDestroyed();
    EXPECT_EQ(SelfDestroyer::freed, 2);
}

TEST(Lifecycle, NeverCreatedComponentGetsNoDestroy) {
    Journal journal;  // outlives the engine, whose shutdown still writes to it
    Engine engine;
    Node* parent = Node::Create("p");
    parent->SetActive(false);
    AddRecorder(Node::Create("c", parent), journal, "c");
    parent->Destroy();
    EXPECT_TRUE(journal.empty());
}

TEST(Lifecycle, AppEventsReachActiveEnabledComponentsOnly) {
    Journal journal;  // outlives the engine, whose shutdown still writes to it
    Engine engine;
    AddRecorder(Node::Create("on"), journal, "on");
    Node* off = Node::Create("off");
    AddRecorder(off, journal, "off");
    off->SetActive(false);
    journal.clear();
    engine.SendAppPause(true);
    engine.SendAppPause(false);
    EXPECT_EQ(journal, (Journal{"on:pause", "on:resume"}));
}

TEST(Lifecycle, LosingTheFocusPausesOnlyAGameThatMayNotRunInTheBackground) {
    for (bool runInBackground : {false, true}) {
        SCOPED_TRACE(runInBackground ? "runs in background" : "stays in front");
        Engine engine;
        engine.app().runInBackground = runInBackground;
        EXPECT_TRUE(engine.hasFocus());
        EXPECT_FALSE(engine.pausedInBackground());
        engine.SendAppFocus(false);
        EXPECT_FALSE(engine.hasFocus());
        EXPECT_EQ(engine.pausedInBackground(), !runInBackground);
        engine.app().runInBackground = true;  // read each time, so a scene may change it
        EXPECT_FALSE(engine.pausedInBackground());
        engine.app().runInBackground = runInBackground;
        engine.SendAppFocus(true);
        EXPECT_FALSE(engine.pausedInBackground());
    }
}

TEST(Lifecycle, FindFirstSkipsInactiveAndMatchesSubclasses) {
    Journal journal;  // outlives the engine, whose shutdown still writes to it
    Engine engine;
    Node* hidden = Node::Create("hidden");
    AddRecorder(hidden, journal, "h");
    hidden->SetActive(false);
    EXPECT_EQ(engine.FindFirst<Recorder>(), nullptr);
    Recorder* shown = AddRecorder(Node::Create("shown"), journal, "s");
    EXPECT_EQ(engine.FindFirst<Component>(), shown);
}

// The frame passes only visit components whose class has the hook; a hook
// overridden anywhere down the class chain, or one the runtime cannot see
// from outside (declared private), must still run, in creation order.
class LateOnlyBase : public Component {
  public:
    Journal* journal = nullptr;
    std::string label;
    void OnLateFrame() override { journal->push_back(label + ":late"); }
};
class LateOnlyDerived : public LateOnlyBase {};
class PrivateHooks : public Component {
  public:
    Journal* journal = nullptr;

  private:
    void OnFirstFrame() override { journal->push_back("p:first"); }
    void OnFrame() override { journal->push_back("p:frame"); }
};
class NoHooks : public Component {};

TEST(Lifecycle, FramePassesFindEveryHookThroughTheClassChain) {
    static_assert(Component::FrameHooksOf<NoHooks>() == 0);
    static_assert(Component::FrameHooksOf<LateOnlyDerived>() == kLateFrameHook);
    static_assert(Component::FrameHooksOf<Recorder>() == (kFirstFrameHook | kFrameHook | kLateFrameHook));
    static_assert(Component::FrameHooksOf<PrivateHooks>() == (kFirstFrameHook | kFrameHook));
    Journal journal;  // outlives the engine, whose shutdown still writes to it
    Engine engine;
    Node* n = Node::Create("n");
    n->AddComponent<NoHooks>();
    auto* late = n->AddComponent<LateOnlyDerived>();
    late->journal = &journal;
    late->label = "d";
    n->AddComponent<PrivateHooks>()->journal = &journal;
    AddRecorder(n, journal, "r");
    journal.clear();
    engine.Step();
    EXPECT_EQ(journal, (Journal{"p:first", "r:first", "p:frame", "r:frame", "d:late", "r:late"}));
    // A component disabled before its first frame waits for it until enabled.
    auto* waiting = AddRecorder(Node::Create("w"), journal, "w");
    waiting->SetEnabled(false);
    journal.clear();
    engine.Step();
    EXPECT_EQ(journal, (Journal{"p:frame", "r:frame", "d:late", "r:late"}));
    waiting->SetEnabled(true);
    journal.clear();
    engine.Step();
    EXPECT_EQ(journal, (Journal{"w:first", "p:frame", "r:frame", "w:frame", "d:late", "r:late", "w:late"}));
}

}  // namespace
