/*
 * Loads small registered scenes and checks when old nodes leave, when their memory is freed and
 * what survives a load. Load switches at once, while LoadAsync waits for the end of the frame that
 * engine.Step runs. Recorders write their hook calls to a journal, and destructor counts or Refs
 * show when objects go. The later tests cover templates, which know their root class without being
 * built, and cached resources that are released along with a scene.
 */
#include <gtest/gtest.h>

#include "TestEngine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"

using namespace vel;
using veltest::AddRecorder;
using veltest::Journal;
using veltest::Recorder;

namespace {

class SceneFixture : public ::testing::Test {
  protected:
    // The builders run at each load, not here. Each makes one node whose recorder prefixes its
    // entries with a or b, so a journal shows which scene a hook belonged to.
    void SetUp() override {
        engine.scenes().Register("A", [this](Scene&) {
            Node* n = Node::Create("a-node");
            AddRecorder(n, journal, "a");
        });
        engine.scenes().Register("B", [this](Scene&) {
            Node* n = Node::Create("b-node");
            AddRecorder(n, journal, "b");
        });
    }
    Node* FindNode(const std::string& name) {
        Node* found = nullptr;
        engine.ForEachNode([&](Node& n) {
            // Keeps the first match, because the walk over the nodes cannot be stopped early.
            if (!found && n.name() == name) found = &n;
        });
        return found;
    }
    Journal journal;  // outlives the engine, whose shutdown still writes to it
    Engine engine;
};

TEST_F(SceneFixture, AsyncLoadReplacesTheSceneAndReportsDoneOnALaterFrame) {
    engine.scenes().Load("A");
    // Held as a Ref because the node is freed during the Step below, where a raw pointer would
    // dangle.
    Ref<Node> aNode(FindNode("a-node"));
    ASSERT_TRUE(aNode);
    // Drops the create and enable entries of scene A, so the journal starts with its first frame.
    journal.clear();

    auto op = engine.scenes().LoadAsync("B");
    EXPECT_FALSE(op->isDone);
    EXPECT_TRUE(aNode) << "nothing changes before the end of the frame";
    engine.Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_FALSE(aNode);
    EXPECT_NE(FindNode("b-node"), nullptr);
    EXPECT_EQ(engine.scenes().activeScene()->name(), "B");
    // The old scene's hooks ran before the new scene was built.
    EXPECT_EQ(journal, (Journal{"a:first", "a:frame", "a:late", "a:disable", "a:destroy", "b:create", "b:enable"}));
}

TEST_F(SceneFixture, NodesKeptAcrossLoadsSurviveAndOthersDoNot) {
    engine.scenes().Load("A");
    Node* kept = Node::Create("kept");
    Node* keptChild = Node::Create("kept-child", kept);
    // Only the parent is marked; the child must survive because it hangs below it.
    engine.scenes().KeepAcrossLoads(kept);
    Ref<Node> keptRef(kept), childRef(keptChild), aRef(FindNode("a-node"));

    engine.scenes().Load("B");
    // Going back to A shows that the kept nodes last through more than one load, while A's own
    // node is built anew and the old Ref stays empty.
    engine.scenes().Load("A");
    EXPECT_TRUE(keptRef);
    EXPECT_TRUE(childRef);
    EXPECT_TRUE(kept->activeInHierarchy());
    EXPECT_FALSE(aRef);
    EXPECT_NE(FindNode("a-node"), nullptr) << "a fresh copy of scene A";
}

TEST_F(SceneFixture, ListenersHearEveryLoadAndUnknownScenesFail) {
    std::vector<std::string> heard;
    int id = engine.scenes().AddLoadedListener([&](Scene& s) { heard.push_back(s.name()); });
    engine.scenes().LoadAsync("A");
    engine.Step();
    engine.scenes().Load("B");
    engine.scenes().RemoveLoadedListener(id);
    engine.scenes().Load("A");
    // One async and one direct load are heard; the third load comes after the listener was
    // removed.
    EXPECT_EQ(heard, (std::vector<std::string>{"A", "B"}));

    ScopedLogCapture log;
    auto op = engine.scenes().LoadAsync("Nowhere");
    // The failure is known at once, without a Step, so code that waits for isDone does not hang on
    // a wrong name.
    EXPECT_TRUE(op->isDone);
    EXPECT_TRUE(op->failed);
    EXPECT_TRUE(log.Contains("Scene 'Nowhere' is not registered"));
    EXPECT_EQ(engine.scenes().activeScene()->name(), "A");
}

// Counts the destructors of its instances, so a test sees when memory goes.
class Tracked : public Component {
  public:
    // Shared by all instances and kept between tests, so a test sets it to zero before it counts.
    static inline int freed = 0;
    ~Tracked() override { ++freed; }
};

// Loads another scene from its own OnFrame, then goes on using itself.
class SceneSwitcher : public Tracked {
  public:
    std::string target;
    int* freedDuringLoad = nullptr;
    std::string* nameAfterLoad = nullptr;
    bool switched = false;
    void OnFrame() override {
        if (switched) return;
        // The switch happens inside this call, yet control comes back into a method of the old
        // scene's component. Its memory must therefore last until the frame ends, or the writes
        // below would touch freed memory.
        Engine::Get().scenes().Load(target);
        switched = true;  // a member write after the load
        *freedDuringLoad = Tracked::freed;
        *nameAfterLoad = node().name() + "@" + node().scene()->name();
    }
};

TEST_F(SceneFixture, ALoadFromAComponentOfTheOldSceneLeavesItUsableUntilTheFrameEnds) {
    int freedDuringLoad = -1;
    std::string nameAfterLoad;
    engine.scenes().Register("Switching", [&](Scene&) {
        auto* sw = Node::Create("switch")->AddComponent<SceneSwitcher>();
        sw->target = "B";
        sw->freedDuringLoad = &freedDuringLoad;
        sw->nameAfterLoad = &nameAfterLoad;
    });
    engine.scenes().Load("Switching");
    // Set after the first load, so that only what the Step frees is counted.
    Tracked::freed = 0;
    engine.Step();
    EXPECT_EQ(freedDuringLoad, 0) << "the caller was freed inside Load";
    // The old node still names its old scene, although B is already the active one.
    EXPECT_EQ(nameAfterLoad, "switch@Switching");
    EXPECT_EQ(Tracked::freed, 1) << "and is freed once the frame ends";
    EXPECT_EQ(engine.scenes().activeScene()->name(), "B");
}

TEST_F(SceneFixture, ALoadOutsideAFrameFreesTheOldSceneAtTheEndOfTheNextFrame) {
    engine.scenes().Register("C", [](Scene&) { Node::Create("c-node")->AddComponent<Tracked>(); });
    // Both loads run outside a frame, so no end of frame is due until the Step below. The node
    // leaves the scene at once and only its memory waits.
    engine.scenes().Load("C");
    Tracked::freed = 0;
    engine.scenes().Load("A");
    EXPECT_EQ(Tracked::freed, 0);
    EXPECT_EQ(FindNode("c-node"), nullptr) << "gone from the scene at once";
    engine.Step();
    EXPECT_EQ(Tracked::freed, 1);
}

TEST_F(SceneFixture, TwoAsyncLoadsInOneFrameBuildOnlyTheLaterOnce) {
    int builtA = 0, builtB = 0;
    // Registering a name again replaces the fixture's builder, so these counters see the builds.
    engine.scenes().Register("A", [&](Scene&) { ++builtA; });
    engine.scenes().Register("B", [&](Scene&) { ++builtB; });
    std::vector<std::string> heard;
    engine.scenes().AddLoadedListener([&](Scene& s) { heard.push_back(s.name()); });
    auto first = engine.scenes().LoadAsync("A");
    auto second = engine.scenes().LoadAsync("B");
    engine.Step();
    EXPECT_EQ(builtA, 0);
    EXPECT_EQ(builtB, 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"B"}));
    EXPECT_EQ(engine.scenes().activeScene()->name(), "B");
    // The dropped load also reports done, so a waiter is released. superseded tells this apart
    // from a failure and from a scene that was really built.
    EXPECT_TRUE(first->isDone);
    EXPECT_TRUE(first->superseded);
    EXPECT_FALSE(first->failed);
    EXPECT_TRUE(second->isDone);
    EXPECT_FALSE(second->superseded);
    engine.Step();
    EXPECT_EQ(builtB, 1) << "nothing is left pending";
}

// Templates know the class of their root component.
class Panel : public Component {};
class WinPanel : public Panel {};
class Other : public Component {};

TEST(Templates, RootClassQueryCountsSubclasses) {
    Engine engine;
    // The registry is static and outlasts the engine, which is why the test clears it at its end.
    Templates::Register(Template::Make<WinPanel>("UI/WinPanel", [](Node* parent) {
        Node* n = Node::Create("WinPanel", parent);
        n->AddComponent<WinPanel>();
        return n;
    }));
    Templates::Register(Template::Make<Other>("UI/Other", [](Node* parent) {
        Node* n = Node::Create("Other", parent);
        n->AddComponent<Other>();
        return n;
    }));
    const Template* t = Templates::Find("UI/WinPanel");
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->RootIs<WinPanel>());
    EXPECT_TRUE(t->RootIs<Panel>());
    EXPECT_TRUE(t->RootIs<Component>());
    EXPECT_FALSE(t->RootIs<Other>());

    // Finds WinPanel through its base class and leaves out Other, so one template remains.
    auto panels = Templates::WithRoot<Panel>();
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0]->name(), "UI/WinPanel");

    EXPECT_FALSE(Templates::Find("UI/Other")->RootIs<Panel>());
    // A plain template has no root class on record, so it answers no even for Component.
    EXPECT_FALSE(Template::Plain("Plain", [](Node*) { return nullptr; }).RootIs<Component>());

    // Asking builds nothing and runs no hook.
    Journal journal;
    const Template recorded = Template::Make<Recorder>("Recorded", [&](Node* parent) {
        Node* n = Node::Create("recorded", parent);
        AddRecorder(n, journal, "r");
        return n;
    });
    // Taken right before the queries; an object built just to learn its class would change the
    // count or write to the journal.
    const size_t live = ObjectTable::LiveCount();
    EXPECT_TRUE(recorded.RootIs<Recorder>());
    EXPECT_FALSE(recorded.RootIs<Panel>());
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(ObjectTable::LiveCount(), live);

    Node* parent = Node::Create("canvas");
    WinPanel* made = Instantiate<WinPanel>(*t, parent);
    ASSERT_NE(made, nullptr);
    // Instantiate returns the root component, already placed below the given parent.
    EXPECT_EQ(made->node().parent(), parent);
    Templates::Clear();
}

// A picture-like resource: let go with the scenes that used it.
struct ScenePicture {
    int serial = 0;
};
struct KeptData {
    int serial = 0;
};
class Holds : public Component {
  public:
    // This shared pointer is what keeps a picture in use; the test turns on who still holds one.
    std::shared_ptr<ScenePicture> picture;
};

TEST(SceneResources, APictureOnlyTheDepartedSceneUsedLeavesTheCacheOthersStay) {
    Engine engine;
    // Both loaders count up here, so each real load gives a new serial. An equal serial later
    // means the cache answered, a different one that the loader ran again.
    int loads = 0;
    Resources::RegisterLoader<ScenePicture>(
        [&](const std::string&) { return std::make_shared<ScenePicture>(ScenePicture{++loads}); });
    Resources::RegisterLoader<KeptData>(
        [&](const std::string&) { return std::make_shared<KeptData>(KeptData{++loads}); });
    // Only ScenePicture is marked for release. KeptData is not, and stays cached although no
    // component holds it.
    Resources::ReleaseWithScenes<ScenePicture>();
    engine.scenes().Register("Old", [](Scene&) {
        Node::Create("user")->AddComponent<Holds>()->picture = Resources::Load<ScenePicture>("Only/Old");
        Node* kept = Node::Create("kept");
        // The same kind of picture as above, but its holder is kept across loads and so still uses
        // it after the switch.
        kept->AddComponent<Holds>()->picture = Resources::Load<ScenePicture>("Both");
        Engine::Get().scenes().KeepAcrossLoads(kept);
        Resources::Load<KeptData>("Data");
    });
    engine.scenes().Register("New", [](Scene&) {});
    engine.scenes().Load("Old");
    engine.Step();
    // Only the serial is copied. Keeping the returned pointer would hold the picture in use and
    // spoil the test.
    const int onlyOld = Resources::Load<ScenePicture>("Only/Old")->serial;
    const int both = Resources::Load<ScenePicture>("Both")->serial;
    const int data = Resources::Load<KeptData>("Data")->serial;
    engine.scenes().LoadAsync("New");
    engine.Step();  // built at the end of this frame; the old scene is freed with it
    engine.Step();
    EXPECT_NE(Resources::Load<ScenePicture>("Only/Old")->serial, onlyOld) << "loaded again from its source";
    EXPECT_EQ(Resources::Load<ScenePicture>("Both")->serial, both) << "still held by a node kept across loads";
    EXPECT_EQ(Resources::Load<KeptData>("Data")->serial, data) << "only the marked kinds are let go";
}

}  // namespace
