/*
 * Checks three separate things: how a record declared with VEL_JSON_RECORD goes to JSON text and
 * back, how TypeName spells a type, and how a child's placement follows from its parent's
 * transform. The JSON and name tests work on plain values and need no engine. The transform tests
 * construct an Engine first, then build nodes and compare world positions with results worked out
 * by hand.
 */
#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/core/TypeName.h"

namespace Game {
struct GDPRScript {};
}  // namespace Game
struct GameManager {};

namespace {

// zeta stands before alpha, so a writer that sorted its keys would fail the order test below.
struct Record {
    int zeta = 1;
    std::string alpha = "a";
    bool middle = false;
    std::vector<int> list{1, 2};
};
VEL_JSON_RECORD(Record, zeta, alpha, middle, list)

TEST(Json, RecordsAreCompactWithFieldsInDeclarationOrder) {
    EXPECT_EQ(vel::ToJson(Record{}), R"({"zeta":1,"alpha":"a","middle":false,"list":[1,2]})");
}

TEST(Json, ParseErrorsAreReportedAndLeaveTheRecordAlone) {
    Record r;
    // 9 differs from the default 1, so a failed parse that reset the record would be noticed as
    // well as one that wrote into it.
    r.zeta = 9;
    std::string error;
    EXPECT_FALSE(vel::FromJson("{not json", r, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(vel::FromJson(R"({"zeta":"text"})", r, &error));
    EXPECT_EQ(r.zeta, 9);
    EXPECT_TRUE(vel::FromJson(R"({"alpha":"b","unknown":3})", r));
    EXPECT_EQ(r.alpha, "b");
    EXPECT_EQ(r.zeta, 1) << "missing fields take the record's defaults";
}

TEST(TypeName, FullNamesJoinNamespacesWithDots) {
    EXPECT_EQ(vel::TypeName<GameManager>(), "GameManager");
    EXPECT_EQ(vel::TypeName<Game::GDPRScript>(), "Game.GDPRScript");
}

}  // namespace

#include "TestEngine.h"

namespace {

using namespace vel;

TEST(Transform, NestedRotationScaleAndMirrorCompose) {
    Engine engine;
    Node* parent = Node::Create("p");
    parent->transform().SetLocalPosition({10, 0, 0});
    parent->transform().SetLocalRotation(90);
    parent->transform().SetLocalScale({2, 2, 1});
    Node* child = Node::Create("c", parent);
    child->transform().SetLocalPosition({1, 0, 0});
    // Scale applies first, then rotation, then the offset: (1,0) doubles to (2,0), turns 90
    // degrees to (0,2), and moves by (10,0) to (10,2).
    Vec3 p = child->transform().position();
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
    Vec2 back = child->transform().InverseTransformPoint({10, 2});
    EXPECT_NEAR(back.x, 0, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);

    // The 90 degree rotation is still set: (1,0) mirrors to (-1,0), turns to (0,-1) and lands on
    // (10,-1).
    parent->transform().SetLocalScale({-1, 1, 1});  // mirrored parent
    p = child->transform().position();
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.y, -1, 1e-4);
}

TEST(Transform, ReparentKeepsWorldPlacementOrLocalValues) {
    Engine engine;
    Node* a = Node::Create("a");
    a->transform().SetLocalPosition({5, 5, 0});
    a->transform().SetLocalScale({2, 2, 1});
    Node* b = Node::Create("b");
    b->transform().SetLocalPosition({7, 1, 0});

    // With true the world placement stays and the local values are recomputed: x becomes (7 - 5) /
    // 2 = 1, and a scale of 1 under a parent of 2 becomes 0.5.
    b->SetParent(a, true);
    EXPECT_NEAR(b->transform().position().x, 7, 1e-4);
    EXPECT_NEAR(b->transform().localPosition().x, 1, 1e-4);
    EXPECT_NEAR(b->transform().localScale().x, 0.5f, 1e-4);

    Node* c = Node::Create("c");
    c->transform().SetLocalPosition({1, 0, 0});
    // With false the local values stay, so the node moves in the world: 5 + 2 * 1 = 7.
    c->SetParent(a, false);
    EXPECT_NEAR(c->transform().position().x, 7, 1e-4);
    EXPECT_EQ(a->childCount(), 2u);
    EXPECT_EQ(c->siblingIndex(), 1);
    c->SetAsFirstSibling();
    EXPECT_EQ(a->child(0), c);
    b->SetAsFirstSibling();
    c->SetAsLastSibling();
    EXPECT_EQ(a->child(1), c);

    a->SetParent(c);  // would make a cycle: refused
    EXPECT_EQ(a->parent(), nullptr);
}

}  // namespace
