// Skeletons in the world and in the UI: placement, scaling and live posing.
#include <gtest/gtest.h>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Engine.h"
#include "engine/platform/CameraFeedRenderer.h"
#include "engine/platform/DemoCameraFeed.h"
#include "engine/platform/Platform.h"
#include "engine/platform/TestPlatform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonGraphic.h"

using namespace vel;

namespace {

// Translate keys are offsets from the setup place of the seat, which hangs 100 below the root. The
// move is linear, so x at time t is -50 + 100 t: 0 at 0.5 s and 25 at 0.75 s.
constexpr const char* kSwing = R"({
  "name": "Swing", "width": 200, "height": 300,
  "bones": [{"name": "root"}, {"name": "seat", "parent": "root", "y": -100}],
  "slots": [{"name": "seat", "bone": "seat", "attachment": "Swing/seat"}],
  "animations": {"swing": {"duration": 1,
    "bones": {"seat": {"translate": [{"time": 0, "x": -50, "y": 0}, {"time": 1, "x": 50, "y": 0}]}}}}
})";

// The atlas reads pictures of 40 x 20 for every path while the guard lives.
struct PictureGuard {
    // This initialiser runs before the constructor's body, so it holds the source from before the
    // swap.
    SkeletonAtlas::PictureSource previous = SkeletonAtlas::DefaultPictureSource();
    PictureGuard() {
        SkeletonAtlas::SetDefaultPictureSource([](const std::string&) { return Image::Blank(40, 20, 4); });
    }
    // The default source is shared by everything in the process. Restoring it here also covers a
    // test that an ASSERT leaves early.
    ~PictureGuard() { SkeletonAtlas::SetDefaultPictureSource(previous); }
};

// Averages the first four vertices, so the mesh must hold at least one quad; the caller asserts
// the vertex count first.
Vec2 QuadCentre(const ui::UIMesh& mesh) {
    Vec2 sum;
    for (int i = 0; i < 4; ++i) sum += mesh.vertices[static_cast<size_t>(i)].position;
    return sum / 4;
}

TEST(SkeletonGraphic, FitsTheSkeletonBoxIntoTheRectAndFollowsThePose) {
    PictureGuard pictures;
    Engine engine;
    Node* node = Node::Create("homeFigure");
    auto* rt = node->AddComponent<ui::RectTransform>();
    rt->SetSizeDelta({100, 150});  // half the skeleton's 200 x 300 box
    auto* graphic = node->AddComponent<ui::SkeletonGraphic>();
    graphic->SetData(SkeletonData::Parse(kSwing));
    ASSERT_TRUE(graphic->state());
    graphic->state()->SetAnimation(0, "swing", true);

    // One frame moves the seat 100 / 60 = 1.67 px, or 0.83 units at scale 0.5, so the 0.5
    // tolerance below still notices a frame too many or too few.
    engine.Run(30);  // half way: the seat is back at x 0
    const ui::Rect r = rt->rect();
    const ui::UIMesh& mesh = graphic->Mesh();
    ASSERT_EQ(mesh.vertices.size(), 4u);
    EXPECT_NEAR(QuadCentre(mesh).x, r.center().x, 0.5f);
    EXPECT_NEAR(QuadCentre(mesh).y, r.center().y - 50, 0.5f);                          // -100 px at scale 0.5
    EXPECT_NEAR(mesh.vertices[1].position.x - mesh.vertices[0].position.x, 20, 1e-3);  // 40 px wide at 0.5

    engine.Run(15);  // three quarters: x +25 px, +12.5 units
    EXPECT_NEAR(QuadCentre(graphic->Mesh()).x, r.center().x + 12.5f, 0.5f);

    graphic->fitToRect = false;  // one skeleton pixel per unit
    // No frame runs between the change of the field and the next Mesh(), so the mesh is marked for
    // rebuilding by hand.
    graphic->SetMeshDirty();
    EXPECT_NEAR(QuadCentre(graphic->Mesh()).y, r.center().y - 100, 0.5f);
}

TEST(SkeletonGraphic, WithoutDataDrawsNothing) {
    Engine engine;
    Node* node = Node::Create("empty");
    node->AddComponent<ui::RectTransform>();
    auto* graphic = node->AddComponent<ui::SkeletonGraphic>();
    engine.Run(2);
    EXPECT_TRUE(graphic->Mesh().empty());
    EXPECT_EQ(graphic->DrawTexture(), nullptr);
}

TEST(DemoCameraFeed, PlaysTheBackCameraWhileEnabled) {
    Engine engine;
    auto fakes = platform::InstallTestPlatform(engine);
    // The list is filled before the view is added, because adding it opens the feed. Front comes
    // first, so getting "Back" shows that the choice goes by facing and not by position.
    fakes.cameras.list = {{"Front", true}, {"Back", false}};
    auto* view = platform::AddDemoCameraFeed(nullptr, {1, 2}, 4);
    ASSERT_TRUE(view->feed());
    EXPECT_EQ(view->feed()->deviceName(), "Back");
    EXPECT_TRUE(view->feed()->isPlaying());
    // Width 4 with a 4:3 picture gives height 3.
    EXPECT_FLOAT_EQ(view->size.y, 3);
    engine.Run(2);
    // Deactivating the node stops the feed but does not drop it: the next line still reads it
    // through the view.
    view->node().SetActive(false);
    EXPECT_FALSE(view->feed()->isPlaying());
}

TEST(DemoCameraFeed, NoCameraMeansNoFeedAndNoFailure) {
    Engine engine;
    platform::InstallTestPlatform(engine);  // no cameras listed
    auto* view = platform::AddDemoCameraFeed(nullptr, {0, 0}, 4);
    EXPECT_EQ(view->feed(), nullptr);
    // Frames must also pass with a null feed in the view.
    engine.Run(2);
}

}  // namespace
