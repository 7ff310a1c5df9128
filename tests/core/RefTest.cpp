/*
 * Checks that a Ref reads empty as soon as its object is destroyed, while the memory stays until
 * engine.Step ends the frame. Tracked reports its destructor through a flag, which lets a test
 * tell these two moments apart.
 */
#include <gtest/gtest.h>

#include "TestEngine.h"

using namespace vel;

namespace {

class Tracked : public Component {
  public:
    // The flag must outlive the component, because the destructor writes through this pointer.
    bool* freed = nullptr;
    ~Tracked() override {
        if (freed) *freed = true;
    }
};

TEST(Ref, ReadsEmptyAtOnceAfterDestroyAndMemoryGoesAtEndOfFrame) {
    Engine engine;
    bool freed = false;
    Node* node = Node::Create("n");
    Tracked* t = node->AddComponent<Tracked>();
    t->freed = &freed;
    Ref<Node> nodeRef(node);
    Ref<Tracked> compRef(t);

    node->Destroy();
    EXPECT_FALSE(nodeRef);
    EXPECT_FALSE(compRef);
    EXPECT_EQ(compRef.Get(), nullptr);
    EXPECT_FALSE(freed) << "raw pointers stay valid during the current frame";
    // The destroyed component can still reach its node here, as both are freed only by the Step
    // below.
    EXPECT_EQ(t->node().name(), "n");

    engine.Step();
    EXPECT_TRUE(freed);
}

TEST(Ref, StaleRefNeverResolvesToAnObjectThatReusedTheSlot) {
    Engine engine;
    Node* first = Node::Create("first");
    Ref<Node> stale(first);
    first->Destroy();
    engine.Step();
    std::vector<Node*> later;
    // Several new nodes make it likely that one takes the freed slot; the old Ref must stay empty
    // even then.
    for (int i = 0; i < 8; ++i) later.push_back(Node::Create("later"));
    EXPECT_EQ(stale.Get(), nullptr);
}

TEST(Ref, DestroyingAComponentLeavesTheNode) {
    Engine engine;
    Node* node = Node::Create("n");
    auto* t = node->AddComponent<Tracked>();
    Ref<Tracked> ref(t);
    Destroy(t);
    EXPECT_FALSE(ref);
    EXPECT_EQ(node->GetComponent<Tracked>(), nullptr);
    EXPECT_TRUE(node->IsAlive());
}

TEST(Ref, ConvertsToBaseClassRef) {
    Engine engine;
    auto* t = Node::Create("n")->AddComponent<Tracked>();
    Ref<Component> base = Ref<Tracked>(t);
    EXPECT_EQ(base.Get(), t);
}

}  // namespace
