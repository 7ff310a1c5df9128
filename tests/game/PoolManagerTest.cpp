/*
 * Spawns, recycles and destroys copies of a Template through PoolManager's static calls, which act
 * through the manager component in the scene. A pool is found by the address of its Template. A
 * spawned copy is tracked until it is recycled; it then waits, inactive, under the manager's node,
 * and the copy that has waited longest goes out first. A copy spawned without a pool is not
 * tracked, and with no manager the calls leave objects alone.
 */
#include <gtest/gtest.h>

#include "GameTestSupport.h"
#include "engine/core/Template.h"
#include "game/core/PoolExtension.h"
#include "game/core/PoolManager.h"

using namespace vel;

namespace {

// Counts what the pool tells it.
class Pooled : public Component, public IPoolable {
  public:
    int spawned = 0, recycled = 0;
    const Template* prefabWhenRecycled = nullptr;  // what the pool still knows of it then
    void OnSpawned() override { ++spawned; }
    void OnRecycled() override {
        ++recycled;
        // Asked inside the callback because the pool drops its link to the object by the time
        // Recycle returns.
        prefabWhenRecycled = PoolManager::GetPrefab(&node());
    }
};

class PoolManagerPools : public ::testing::Test {
  protected:
    PoolManagerPools() {
        managerNode = Node::Create("PoolManager");
        managerNode->AddComponent<PoolManager>();
        // Each build raises the counter before naming the copy, so names run Pooled1, Pooled2 and
        // so on in build order and tell the tests which copy they were given.
        prefab = Template::Make<Pooled>("Pooled", [this](Node* parent) {
            Node* n = Node::Create("Pooled" + std::to_string(++built), parent);
            n->AddComponent<Pooled>();
            return n;
        });
    }
    Engine engine;
    Node* managerNode = nullptr;
    Template prefab;
    // Number of builder runs; when it does not move across a spawn, a waiting copy was reused.
    int built = 0;
};

TEST_F(PoolManagerPools, AutoPoolMakesFourWaitingCopiesAndHandsOutTheFirst) {
    // The true asks for a pool to be made when the template has none. Four copies are built, one
    // goes out and three keep waiting.
    Node* first = PoolManager::Spawned(&prefab, true);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(built, 4);
    EXPECT_EQ(first->name(), "Pooled1");
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(first->parent(), managerNode) << "a reused object stays under the manager";
    EXPECT_EQ(first->GetComponent<Pooled>()->spawned, 1);
    EXPECT_EQ(PoolManager::GetSpawnedCount(&prefab), 1);
    EXPECT_EQ(PoolManager::GetRecycledCount(&prefab), 3);
    EXPECT_TRUE(PoolManager::IsPooling(first));
    EXPECT_EQ(PoolManager::GetPrefab(first), &prefab);
    for (Node* waiting : PoolManager::GetAllRecycled(&prefab)) EXPECT_FALSE(waiting->activeSelf());
}

TEST_F(PoolManagerPools, SpawningPastThePoolBuildsCopiesAndRecyclingKeepsThemAll) {
    PoolManager::CreatePool(&prefab, 2);
    std::vector<Node*> out;
    // The first two spawns use up the pool of 2 and the other three build new copies, so built
    // ends at 5.
    for (int i = 0; i < 5; ++i) out.push_back(PoolManager::Spawned(&prefab, false));
    EXPECT_EQ(built, 5);
    EXPECT_EQ(out[4]->parent(), nullptr) << "a new copy starts at the scene root";
    EXPECT_EQ(PoolManager::GetSpawnedCount(&prefab), 5);
    for (Node* n : out) PoolManager::Recycle(n);
    // The starting size of 2 is no upper limit: copies built on demand join the pool when they
    // come back.
    EXPECT_EQ(PoolManager::GetRecycledCount(&prefab), 5);
    EXPECT_EQ(PoolManager::GetTotalCount(&prefab), 5);
    for (Node* n : out) {
        EXPECT_EQ(n->parent(), managerNode);
        EXPECT_FALSE(n->activeSelf());
        EXPECT_FALSE(PoolManager::IsPooling(n));
    }
    // Oldest waiting first.
    EXPECT_EQ(PoolManager::Spawned(&prefab, false), out[0]);
    EXPECT_EQ(built, 5);
}

TEST_F(PoolManagerPools, WaitingObjectDestroyedFromOutsideIsSkipped) {
    PoolManager::CreatePool(&prefab, 2);
    // Copied into a list first, since the sequence reads the live pool and the destroy below
    // changes it.
    std::vector<Node*> waiting = PoolManager::GetAllRecycled(&prefab).ToList();
    ASSERT_EQ(waiting.size(), 2u);
    Node* survivor = waiting[1];
    // This is the engine's Destroy and not the pool's, so the pool gets no call and has to notice
    // the dead entry itself.
    Destroy(waiting[0]);
    EXPECT_EQ(PoolManager::GetRecycledCount(&prefab), 1);
    EXPECT_EQ(PoolManager::Spawned(&prefab, false), survivor);
}

TEST_F(PoolManagerPools, RecyclingTwiceTellsTheObjectOnceAndKeepsIt) {
    Pooled* p = PoolManager::Spawn<Pooled>(&prefab, true);
    ASSERT_NE(p, nullptr);
    // A Ref turns empty when its node is destroyed, which a raw pointer could not show.
    Ref<Node> node(&p->node());
    PoolManager::Recycle(p);
    EXPECT_EQ(p->prefabWhenRecycled, &prefab) << "the object is forgotten only after the pool took it back";
    EXPECT_FALSE(PoolManager::IsPooling(p));
    // The object is no longer tracked at this point, and an untracked object is normally destroyed
    // on recycle, so the pool has to recognise one that is already waiting.
    PoolManager::Recycle(p);
    EXPECT_EQ(p->recycled, 1);
    EXPECT_TRUE(node) << "a waiting object is not destroyed by a second recycle";
    // Three copies never handed out plus this one; a second entry for the same object would make
    // it 5.
    EXPECT_EQ(PoolManager::GetRecycledCount(&prefab), 4);
}

TEST_F(PoolManagerPools, UntrackedObjectIsDestroyedOnRecycle) {
    Node* plain = PoolManager::Spawned(&prefab, false);  // no pool: a plain copy
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(PoolManager::IsPooled(&prefab));
    EXPECT_FALSE(PoolManager::IsPooling(plain));
    Ref<Node> ref(plain);
    ScopedLogCapture log;
    PoolManager::Recycle(plain);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(log.Contains("PoolManager - Recycle - Pooled1 is not pooled; destroyed"));
}

TEST_F(PoolManagerPools, CountsAndSequencesWithoutAPoolAreEmpty) {
    EXPECT_EQ(PoolManager::GetTotalCount(&prefab), 0);
    EXPECT_EQ(PoolManager::GetSpawnedCount(&prefab), 0);
    EXPECT_TRUE(PoolManager::GetAllPooling(&prefab).ToList().empty());
    // The manager's node was never spawned from a template, so it has no prefab to report.
    EXPECT_EQ(PoolManager::GetPrefab(managerNode), nullptr);
}

TEST_F(PoolManagerPools, SequencesWalkTheLivePoolLazilyAndStopWhenItChanges) {
    PoolManager::CreatePool(&prefab, 3);
    Node* a = PoolManager::Spawned(&prefab, false);
    Node* b = PoolManager::Spawned(&prefab, false);
    // Lists the spawned copies in the order they went out, then the waiting one: a, b and the
    // third.
    const std::vector<Node*> all = PoolManager::GetAllPooling(&prefab).ToList();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0], a);
    EXPECT_EQ(all[1], b);
    EXPECT_EQ(PoolManager::GetAllSpawned(&prefab).ToList(), (std::vector<Node*>{a, b}));

    // Lazy: the sequence reads the pool as it is walked, and a change ends the walk.
    ScopedLogCapture log;
    std::vector<Node*> seen;
    for (Node* n : PoolManager::GetAllSpawned(&prefab)) {
        seen.push_back(n);
        // Hands out the third copy while the walk stands on a. That changes the pool, so the walk
        // ends before it reaches b.
        PoolManager::Spawned(&prefab, false);
    }
    EXPECT_EQ(seen, (std::vector<Node*>{a}));
    EXPECT_TRUE(log.Contains("PoolManager - the pool changed while one of its sequences was read; the walk ends"));
}

TEST_F(PoolManagerPools, TeardownsDestroyObjectsAndDifferInWhatTheyKeep) {
    PoolManager::CreatePool(&prefab, 1);
    Node* a = PoolManager::Spawned(&prefab, false);
    Ref<Node> ra(a);
    PoolManager::Destroy(&prefab);
    EXPECT_FALSE(ra);
    EXPECT_TRUE(PoolManager::IsPooled(&prefab)) << "Destroy keeps the empty pool";
    EXPECT_EQ(PoolManager::GetTotalCount(&prefab), 0);

    // The pool still exists but is empty, so this spawn builds a new copy that the pool tracks and
    // that DestroyPool can then reach.
    Node* b = PoolManager::Spawned(&prefab, false);
    Ref<Node> rb(b);
    PoolManager::DestroyPool(&prefab);
    EXPECT_FALSE(rb);
    EXPECT_FALSE(PoolManager::IsPooled(&prefab));
}

TEST_F(PoolManagerPools, ExtensionPlacesTheSpawnUnderAParent) {
    Node* parent = Node::Create("holder");
    Pooled* p = PoolExtension::Spawn<Pooled>(&prefab, parent, true);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->node().parent(), parent);
    PoolExtension::Recycle(p);
    EXPECT_EQ(p->node().parent(), managerNode);
    // Four copies were built and Pooled1 went out. Its return put it behind the others, so the
    // order is 2, 3, 4, 1.
    EXPECT_EQ(PoolExtension::Spawn(&prefab, true)->name(), "Pooled2") << "the oldest waiting copy comes first";
}

TEST(PoolWithoutManager, EverythingIsANoOp) {
    Engine engine;
    Template t = Template::Plain("T", [](Node* parent) { return Node::Create("t", parent); });
    ScopedLogCapture log;
    EXPECT_EQ(PoolManager::Spawned(&t, true), nullptr);
    EXPECT_FALSE(PoolManager::IsPooled(&t));
    EXPECT_EQ(PoolManager::GetTotalCount(&t), 0);
    Ref<Node> loose(Node::Create("loose"));
    PoolManager::Recycle(loose.Get());
    // Gives a destroy that was put off until the next frame the chance to show.
    engine.Step();
    // An assert, because the next line reads through loose.
    ASSERT_TRUE(loose) << "recycling without a manager leaves the object alone";
    EXPECT_TRUE(loose->activeSelf());
    EXPECT_TRUE(log.Contains("[SINGLETON] The class PoolManager could not be found in the scene!"));
}

}  // namespace
