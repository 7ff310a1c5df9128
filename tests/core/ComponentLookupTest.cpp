// GetComponent remembers its answer per type: the answer must follow every
// change of the node's components — one added, one destroyed alone or with
// its node, one asked for while hooks run — and a base or side class must
// find the same object as a cast would.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"

using namespace vel;

namespace {

struct Touchable {
    virtual ~Touchable() = default;
    int touches = 0;
};
class Plain : public Component {};
class Special : public Plain, public Touchable {};
class Other : public Component {};

// Asks its own node for a Plain while it is being destroyed.
class AsksOnDestroy : public Component {
  public:
    Plain** seen = nullptr;
    void OnDestroy() override { *seen = node().GetComponent<Plain>(); }
};

}  // namespace

TEST(ComponentLookup, FollowsAddsAndDestroysAndFindsSideClasses) {
    Engine engine;
    Node* n = Node::Create("n");
    EXPECT_EQ(n->GetComponent<Plain>(), nullptr);  // a "none" answer is remembered too
    EXPECT_TRUE(n->GetComponents<Plain>().empty());

    Other* other = n->AddComponent<Other>();
    Special* special = n->AddComponent<Special>();
    EXPECT_EQ(n->GetComponent<Plain>(), special);
    EXPECT_EQ(n->GetComponent<Special>(), special);
    EXPECT_EQ(n->GetComponent<Touchable>(), static_cast<Touchable*>(special));
    EXPECT_EQ(n->GetComponent<Other>(), other);
    Plain* plain = n->AddComponent<Plain>();
    EXPECT_EQ(n->GetComponents<Plain>(), (std::vector<Plain*>{special, plain}));

    Destroy(special);
    EXPECT_EQ(n->GetComponent<Plain>(), plain);
    EXPECT_EQ(n->GetComponent<Touchable>(), nullptr);
    engine.Step();
    EXPECT_EQ(n->GetComponent<Plain>(), plain);
    Destroy(plain);
    EXPECT_EQ(n->GetComponent<Plain>(), nullptr);
    EXPECT_EQ(n->GetComponent<Other>(), other);
}

TEST(ComponentLookup, ADestroyedNodeAnswersNoneEvenToItsOwnHooks) {
    Engine engine;
    Node* n = Node::Create("n");
    n->AddComponent<Plain>();
    Plain* seen = reinterpret_cast<Plain*>(1);
    n->AddComponent<AsksOnDestroy>()->seen = &seen;
    ASSERT_NE(n->GetComponent<Plain>(), nullptr);
    engine.Step();
    Destroy(n);
    EXPECT_EQ(seen, nullptr);
    EXPECT_EQ(n->GetComponent<Plain>(), nullptr);
}
