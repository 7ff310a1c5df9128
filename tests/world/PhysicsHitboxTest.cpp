/*
 * Checks point queries against rectangular hit boxes attached to scene nodes. A table of
 * placements comes first: each row puts one box under a parent and a child transform, then asks
 * both the box and the scene-wide query about one point. The later tests share a fixture; those
 * about filters and order pile boxes on one spot, so the result depends on layer, state, trigger
 * flag and scene order. Nodes and queries go through static calls, so each test holds an Engine
 * before it makes a node.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/physics/HitBox2D.h"
#include "engine/physics/Physics2D.h"

using namespace vel;

namespace {

// The defaults are the identity, so {} in a table row means a node that keeps its parent's frame
// unchanged.
struct Placement {
    Vec2 position{};
    float rotation = 0;
    Vec2 scale{1, 1};
};

struct HitCase {
    const char* name;
    Placement parent;
    Placement child;  // the node carrying the box, under `parent`
    // Size and offset are in the child's own units, before scaling: size 1 under scale 3 is 3 wide
    // in the world.
    Vec2 size;
    Vec2 offset;
    Vec2 point;
    bool hit;
};

void Place(Node* n, const Placement& p) {
    n->transform().SetLocalPosition({p.position, 0});
    n->transform().SetLocalRotation(p.rotation);
    n->transform().SetLocalScale({p.scale.x, p.scale.y, 1});
}

class HitBoxGeometry : public ::testing::TestWithParam<HitCase> {};

TEST_P(HitBoxGeometry, PointInsideWhenItsLocalCoordinatesFallInTheBox) {
    Engine engine;
    const HitCase& c = GetParam();
    Node* parent = Node::Create("parent");
    Node* child = Node::Create("child", parent);
    Place(parent, c.parent);
    Place(child, c.child);
    auto* box = child->AddComponent<HitBox2D>();
    box->size = c.size;
    box->offset = c.offset;

    EXPECT_EQ(box->OverlapPoint(c.point), c.hit);
    // This is the one box in the scene, so the query must return one hit or none and agree with
    // the box's own answer.
    const auto hits = Physics2D::OverlapPointAll(c.point);
    EXPECT_EQ(hits.size(), c.hit ? 1u : 0u);
}

// ScaledWide and ScaledFlat stretch a 1 by 1 box to 3 by 0.5, reaching 1.5 sideways and 0.25 up:
// 1.4 hits, 0.3 misses. In the NestedScaledParent pair the child sits at world (2, 0); its quarter
// turn lays the height of 2 along the parent's x, where the parent's scale doubles it, so the box
// spans x 0 to 4 and y -0.5 to 0.5. The parent's scale must therefore act after the child's
// rotation.
INSTANTIATE_TEST_SUITE_P(
    Cases, HitBoxGeometry,
    ::testing::Values(
        HitCase{"PlainInside", {}, {}, {2, 2}, {}, {0.9f, 0.9f}, true},
        HitCase{"PlainOutside", {}, {}, {2, 2}, {}, {1.1f, 0}, false},
        HitCase{"EdgeCounts", {}, {}, {2, 2}, {}, {1, -1}, true},
        // Rotation by 45°: a point beyond the unrotated edge falls inside, a
        // corner of the unrotated square falls outside.
        HitCase{"RotatedReachesAlongDiagonal", {}, {{}, 45, {1, 1}}, {2, 2}, {}, {1.2f, 0}, true},
        HitCase{"RotatedLosesOldCorner", {}, {{}, 45, {1, 1}}, {2, 2}, {}, {0.9f, 0.9f}, false},
        HitCase{"ScaledWide", {}, {{}, 0, {3, 0.5f}}, {1, 1}, {}, {1.4f, 0}, true},
        HitCase{"ScaledFlat", {}, {{}, 0, {3, 0.5f}}, {1, 1}, {}, {0, 0.3f}, false},
        HitCase{"MirroredOffsetGoesLeft", {}, {{}, 0, {-1, 1}}, {1, 1}, {1, 0}, {-1, 0}, true},
        HitCase{"MirroredOffsetNotRight", {}, {{}, 0, {-1, 1}}, {1, 1}, {1, 0}, {1, 0}, false},
        // Parent at (10,0) turned 90°, child 2 along it and scaled 2: the box
        // centre (offset 0.25) lands at world (10, 2.5), 1 unit each way.
        HitCase{"NestedInside", {{10, 0}, 90, {1, 1}}, {{2, 0}, 0, {2, 2}}, {1, 1}, {0.25f, 0}, {10.9f, 2.5f}, true},
        HitCase{
            "NestedAlongParentAxis", {{10, 0}, 90, {1, 1}}, {{2, 0}, 0, {2, 2}}, {1, 1}, {0.25f, 0}, {10, 3.4f}, true},
        HitCase{"NestedBeyondEdge", {{10, 0}, 90, {1, 1}}, {{2, 0}, 0, {2, 2}}, {1, 1}, {0.25f, 0}, {10, 3.6f}, false},
        HitCase{
            "NestedScaledParentRotatedChild", {{0, 0}, 0, {2, 1}}, {{1, 0}, 90, {1, 1}}, {1, 2}, {}, {3.9f, 0}, true},
        HitCase{"NestedScaledParentRotatedChildMiss",
                {{0, 0}, 0, {2, 1}},
                {{1, 0}, 90, {1, 1}},
                {1, 2},
                {},
                {2, 0.6f},
                false},
        HitCase{"ZeroScaleNeverHit", {}, {{}, 0, {0, 1}}, {1, 1}, {}, {0, 0}, false},
        HitCase{"NegativeSizeCountsAsPositive", {}, {}, {-2, -2}, {}, {0.5f, -0.5f}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A scene of named boxes for filter and order checks.
class HitBoxQuery : public ::testing::Test {
  protected:
    // The default 4 by 4 box covers the origin with room to spare, so a box absent from a result
    // was filtered out, not missed.
    HitBox2D* AddBox(Node* node, Vec2 size = {4, 4}) {
        auto* box = node->AddComponent<HitBox2D>();
        box->size = size;
        return box;
    }
    // Keeps the order of the hits, so comparing name lists checks order as well as membership.
    static std::vector<std::string> Names(const std::vector<HitBox2D*>& hits) {
        std::vector<std::string> out;
        for (auto* h : hits) out.push_back(h->node().name());
        return out;
    }
    Engine engine;
};

TEST_F(HitBoxQuery, MaskKeepsOnlyBoxesOnItsLayers) {
    const int interact = Layers::Register("InteractObj");
    Node* a = Node::Create("a");
    Node* b = Node::Create("b");
    Node* c = Node::Create("c");
    a->SetLayer(interact);
    c->SetLayer(Layers::IndexOf("UI"));
    for (Node* n : {a, b, c}) AddBox(n);

    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0}, Layers::Mask({"InteractObj"}))),
              (std::vector<std::string>{"a"}));
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0}, Layers::Mask({"InteractObj", "UI"}))),
              (std::vector<std::string>{"a", "c"}));
    // A mask with no bits selects no layer; leaving the mask out brings back b as well, which
    // stays on the layer new nodes get.
    EXPECT_TRUE(Physics2D::OverlapPointAll({0, 0}, 0u).empty());
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}).size(), 3u);
}

TEST_F(HitBoxQuery, DisabledInactiveAndDestroyedBoxesAreNotHit) {
    Node* off = Node::Create("off");
    Node* parent = Node::Create("parent");
    Node* hidden = Node::Create("hidden", parent);
    Node* gone = Node::Create("gone");
    Node* kept = Node::Create("kept");
    AddBox(off)->SetEnabled(false);
    AddBox(hidden);
    // The parent is switched off, not the node with the box, so an inactive ancestor has to be
    // enough to hide it.
    parent->SetActive(false);
    AddBox(gone);
    Destroy(gone);
    AddBox(kept);

    // No frame has run since Destroy, so a destroyed node must drop out of queries at once.
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), (std::vector<std::string>{"kept"}));

    parent->SetActive(true);
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), (std::vector<std::string>{"hidden", "kept"}));
}

TEST_F(HitBoxQuery, TriggersCanBeLeftOut) {
    Node* trigger = Node::Create("trigger");
    Node* solid = Node::Create("solid");
    AddBox(trigger)->isTrigger = true;
    AddBox(solid);

    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), (std::vector<std::string>{"trigger", "solid"}));
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0}, HitQuery{Layers::kEverything, false})),
              (std::vector<std::string>{"solid"}));
}

TEST_F(HitBoxQuery, ResultsFollowSceneOrderDepthFirst) {
    // root1 { child1 { grandchild }, child2 }, root2 — boxes added in a shuffled order.
    Node* root1 = Node::Create("root1");
    Node* child1 = Node::Create("child1", root1);
    Node* grandchild = Node::Create("grandchild", child1);
    Node* child2 = Node::Create("child2", root1);
    Node* root2 = Node::Create("root2");
    for (Node* n : {root2, child2, grandchild, root1, child1}) AddBox(n);

    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})),
              (std::vector<std::string>{"root1", "child1", "grandchild", "child2", "root2"}));
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0})->node().name(), "root1");

    // Moves child2 ahead of child1 and root2 ahead of root1, so the next check shows that results
    // follow the current tree, not the order in which nodes were created or boxes added.
    child2->SetAsFirstSibling();
    root2->SetAsFirstSibling();
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})),
              (std::vector<std::string>{"root2", "root1", "child2", "child1", "grandchild"}));
}

TEST_F(HitBoxQuery, BoxesOfOneNodeComeInTheOrderAdded) {
    Node* n = Node::Create("n");
    HitBox2D* first = AddBox(n, {1, 1});
    HitBox2D* second = AddBox(n, {3, 3});
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}), (std::vector<HitBox2D*>{first, second}));
    // The 1 by 1 box reaches 0.5 from the centre and the 3 by 3 box 1.5, so (1, 1) lies in the
    // second alone.
    EXPECT_EQ(Physics2D::OverlapPointAll({1, 1}), (std::vector<HitBox2D*>{second}));
    EXPECT_EQ(Physics2D::OverlapPoint({5, 5}), nullptr);
}

TEST_F(HitBoxQuery, WorldCornersFollowTheTransform) {
    Node* n = Node::Create("n");
    n->transform().SetLocalPosition({5, 0, 0});
    n->transform().SetLocalRotation(90);
    auto* box = AddBox(n, {2, 4});
    box->offset = {1, 0};
    // Local (1,0) turned 90° is (0,1): the centre sits at (5,1); the 2-wide x
    // extent now runs along world y, the 4-high y extent along world -x.
    const Vec2 c = box->WorldCenter();
    EXPECT_NEAR(c.x, 5, 1e-5);
    EXPECT_NEAR(c.y, 1, 1e-5);
    // Corners 0 and 2 are opposite ends of a diagonal: the lowest and the highest local x and y,
    // however the node is turned.
    const auto corners = box->WorldCorners();
    EXPECT_NEAR(corners[0].x, 7, 1e-5);  // local (0,-2) → world (+2, 0) from (5,0)
    EXPECT_NEAR(corners[0].y, 0, 1e-5);
    EXPECT_NEAR(corners[2].x, 3, 1e-5);  // local (2, 2) → world (-2, 2)
    EXPECT_NEAR(corners[2].y, 2, 1e-5);
}

}  // namespace
