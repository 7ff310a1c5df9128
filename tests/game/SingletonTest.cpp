/*
 * Follows the registration of a Singleton component, the loading of a SingletonSO asset and the
 * text that Logs passes on. A component registers in its creation hook, or earlier if Instance()
 * searches the scene and finds it; HasInstance and IfPresent read the registration without
 * searching. The registration ends with the object or with its engine. An asset is loaded by its
 * full class name on the first Instance() call and kept for later calls.
 */
#include <gtest/gtest.h>

#include "GameTestSupport.h"
#include "engine/core/Template.h"
#include "game/core/Logs.h"
#include "game/core/Singleton.h"
#include "game/core/SingletonSO.h"

using namespace vel;
using gametest::CountLines;

namespace Game {
// Counts its OnAwake calls.
class Probe : public Singleton<Probe> {
  public:
    // Stays 0 on a duplicate and on an instance that a lookup registered before its creation hook
    // ran.
    int awakes = 0;
    void OnAwake() override { ++awakes; }
};
}  // namespace Game

namespace {

using Game::Probe;

// The namespace is part of the logged name, written with a dot, which is why Probe sits in Game
// and not in the unnamed namespace.
const std::string kNotFound = "[SINGLETON] The class Game.Probe could not be found in the scene!";
const std::string kDuplicate = "[SINGLETON] There is more than one instance of class Game.Probe in the scene!";

TEST(Singleton, FirstInstanceRegistersAndAwakesOnce) {
    Engine engine;
    Node* n = Node::Create("probe");
    // Outside a template build the creation hook runs within AddComponent, so no frame is needed
    // before the checks.
    auto* p = n->AddComponent<Probe>();
    EXPECT_TRUE(Probe::HasInstance());
    EXPECT_EQ(Probe::Instance(), p);
    EXPECT_EQ(p->awakes, 1);
}

TEST(Singleton, LookupWithoutInstanceLogsFullClassNameAndReturnsNull) {
    Engine engine;
    ScopedLogCapture log;
    EXPECT_FALSE(Probe::HasInstance());
    EXPECT_EQ(Probe::Instance(), nullptr);
    EXPECT_EQ(CountLines(log, kNotFound), 1u);
    // HasInstance logged nothing, so the single error comes from Instance().
    EXPECT_EQ(log.ring().Count(LogLevel::Error), 1u);
}

TEST(Singleton, HasInstanceAndIfPresentNeverSearch) {
    Engine engine;
    // While a template is being built its creation hooks wait, which gives a moment when a probe
    // is alive but not yet registered.
    Template t = Template::Make<Probe>("P", [](Node* parent) {
        Node* n = Node::Create("probe", parent);
        n->AddComponent<Probe>();
        // Read during the build, before the creation hook: nothing registered, nothing logged.
        ScopedLogCapture log;
        EXPECT_FALSE(Probe::HasInstance());
        EXPECT_EQ(Probe::IfPresent(), nullptr) << "a live but unregistered probe is not searched for";
        EXPECT_EQ(log.ring().Lines().size(), 0u);
        return n;
    });
    Node* built = Instantiate(t);
    EXPECT_TRUE(Probe::HasInstance());
    EXPECT_EQ(Probe::IfPresent(), built->GetComponent<Probe>());
    Destroy(built);
    // A fresh capture, so that only lines logged by the lookup after the destroy are counted.
    ScopedLogCapture log;
    EXPECT_EQ(Probe::IfPresent(), nullptr);
    EXPECT_EQ(log.ring().Lines().size(), 0u);
}

TEST(Singleton, DuplicateIsDestroyedWithWarningAndTheSurvivorIsFoundAgain) {
    Engine engine;
    ScopedLogCapture log;
    auto* first = Node::Create("first")->AddComponent<Probe>();
    Node* second = Node::Create("second");
    // Taken before the component is added, because AddComponent itself brings the node down when
    // it finds a duplicate.
    Ref<Node> secondRef(second);
    auto* dup = second->AddComponent<Probe>();
    EXPECT_EQ(dup->awakes, 0);
    EXPECT_FALSE(secondRef) << "the duplicate's whole node goes";
    EXPECT_EQ(CountLines(log, kDuplicate), 1u);
    // Destroying the duplicate cleared the registration; the next lookup finds the survivor.
    EXPECT_FALSE(Probe::HasInstance());
    EXPECT_EQ(Probe::Instance(), first);
    // The lookup registers the survivor again without a second OnAwake, so the count stays at 1.
    EXPECT_EQ(first->awakes, 1);
    EXPECT_EQ(CountLines(log, kNotFound), 0u);
}

TEST(Singleton, InstanceFoundBeforeItsCreationHookIsNotAwoken) {
    Engine engine;
    Probe* found = nullptr;
    Template t = Template::Make<Probe>("P", [&](Node* parent) {
        Node* n = Node::Create("probe", parent);
        n->AddComponent<Probe>();
        found = Probe::Instance();  // the lookup registers it before OnCreate
        return n;
    });
    Node* root = Instantiate(t);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found, root->GetComponent<Probe>());
    // The hook finds the probe already registered and does not call OnAwake.
    EXPECT_EQ(found->awakes, 0);
    EXPECT_EQ(Probe::Instance(), found);
}

TEST(Singleton, DestroyedInstanceLeavesNoneUntilANewOneExists) {
    Engine engine;
    ScopedLogCapture log;
    Node* n = Node::Create("probe");
    n->AddComponent<Probe>();
    // Destroying the node clears the registration at once, so the next lookup searches, finds
    // nothing and logs.
    Destroy(n);
    EXPECT_FALSE(Probe::HasInstance());
    EXPECT_EQ(Probe::Instance(), nullptr);
    EXPECT_EQ(CountLines(log, kNotFound), 1u);
    auto* again = Node::Create("again")->AddComponent<Probe>();
    EXPECT_EQ(Probe::Instance(), again);
    EXPECT_EQ(again->awakes, 1);
}

TEST(Singleton, RegistrationDoesNotOutliveItsEngine) {
    {
        Engine engine;
        Node::Create("probe")->AddComponent<Probe>();
        ASSERT_TRUE(Probe::HasInstance());
    }
    Engine engine;
    // HasInstance does not search, so false here means the first engine's end cleared the
    // registration.
    EXPECT_FALSE(Probe::HasInstance());
}

// --- data assets ------------------------------------------------------------

}  // namespace

namespace Game {
class TuningSO : public SingletonSO<TuningSO> {
  public:
    int value = 0;
    // Counts enable calls; one load should give exactly one.
    int enables = 0;

  protected:
    void OnAssetEnable() override { ++enables; }
};
}  // namespace Game

namespace {

TEST(SingletonSO, LoadsTheAssetNamedAfterItsFullClassNameOnce) {
    gametest::TempDir assets;
    // The file is named after the full class name, and its text is the number the loader below
    // parses.
    gametest::WriteText(assets / "Game.TuningSO.json", "7");
    Engine engine(gametest::ConfigWithData({}, assets.path()));
    int loads = 0;
    Resources::RegisterLoader<Game::TuningSO>([&](const std::string& path) -> std::shared_ptr<Game::TuningSO> {
        ++loads;
        auto text = Resources::LoadText(path, ".json");
        // An empty result tells the caller that there is no such asset.
        if (!text) return nullptr;
        auto so = std::make_shared<Game::TuningSO>();
        so->value = std::stoi(*text);
        return so;
    });
    // Asking whether an instance exists must not start a load.
    EXPECT_FALSE(Game::TuningSO::HasInstance());
    auto a = Game::TuningSO::Instance();
    // Served from the kept asset, which is why loads and enables both stay at 1.
    auto b = Game::TuningSO::Instance();
    ASSERT_TRUE(a);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->value, 7);
    EXPECT_EQ(a->enables, 1);
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(Game::TuningSO::HasInstance());
}

TEST(SingletonSO, MissingAssetLogsAndGivesNull) {
    gametest::TempDir assets;
    Engine engine(gametest::ConfigWithData({}, assets.path()));
    // Finds nothing for any path, as a real loader would with the file absent.
    Resources::RegisterLoader<Game::TuningSO>([](const std::string&) { return std::shared_ptr<Game::TuningSO>(); });
    ScopedLogCapture log;
    EXPECT_EQ(Game::TuningSO::Instance(), nullptr);
    EXPECT_TRUE(log.Contains("[SINGLETON] The asset Game.TuningSO could not be found in resource folder!"));
    // A failed load is not remembered as an instance.
    EXPECT_FALSE(Game::TuningSO::HasInstance());
}

// --- Logs -------------------------------------------------------------------

TEST(Logs, PassesEachMessageAtItsLevelInItsTextForm) {
    ScopedLogCapture log;
    Logs::Log("plain");
    // A bool is written as "True" with a capital, not as 1 or true.
    Logs::LogWarning(true);
    Logs::LogError(42);
    // The null second argument adds nothing to the text.
    Logs::Log(std::string("text"), nullptr);
    const auto lines = log.ring().Lines();
    // An assert, because the lines below index into the list.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].level, LogLevel::Info);
    EXPECT_EQ(lines[0].text, "plain");
    EXPECT_EQ(lines[1].level, LogLevel::Warning);
    EXPECT_EQ(lines[1].text, "True");
    EXPECT_EQ(lines[2].level, LogLevel::Error);
    EXPECT_EQ(lines[2].text, "42");
    EXPECT_EQ(lines[3].text, "text");
    EXPECT_TRUE(Logs::Enabled());
}

}  // namespace
