// Pixels drawn by cameras and sprite renderers, on both headless renderers
// (the accelerated default and SDL's software one).

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "render_support.h"

using namespace vel;
using namespace veltest;

namespace {

// Each test runs once per renderer: the bool parameter goes to RenderFixture, where false is
// reported as "Accelerated" and true as "Software". googletest builds a new object for every run,
// so no test sees another one's nodes through f. The checks rely on a 200 x 300 px screen at 10 px
// a unit, which puts the world origin at pixel (100, 150), with image rows counted downwards.
class RenderDrawing : public ::testing::TestWithParam<bool> {
  protected:
    // A skip in SetUp keeps the test body from running, so the bodies use f.device and f.render
    // without asking ok() again.
    void SetUp() override {
        if (!f.ok()) GTEST_SKIP() << "no SDL render device";
    }
    RenderFixture f{GetParam()};
};

// A picture whose halves differ, to see mirroring: left red / right blue,
// and the top row band green.
std::shared_ptr<Sprite> HalvesSprite(RenderFixture& f) {
    // At 10 pixels a unit this becomes 4 x 2 units, again 40 x 20 px on screen, so one picture
    // pixel covers one screen pixel.
    Image img = SolidImage(40, 20, kRed);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) {
            uint8_t* p = img.At(x, y);
            // The band is tested first, so it covers both halves: (30, 3) is green, (30, 10) blue
            // and (10, 10) red.
            const Rgb c = y < 5 ? kGreen : x >= 20 ? kBlue : kRed;
            p[0] = uint8_t(c.r), p[1] = uint8_t(c.g), p[2] = uint8_t(c.b);
        }
    return Sprite::Create(f.device->CreateTexture(img, "halves"), {0.5f, 0.5f}, 10);
}

TEST_P(RenderDrawing, SpriteAtWorldOrigin_LandsAtScreenCentre) {
    f.AddCamera();
    f.AddSprite("dot", f.SolidSprite(kRed, 20, 20, 10));  // 2 x 2 units = 20 x 20 px
    const Image shot = f.Frame();
    ASSERT_EQ(shot.width, 200);
    ASSERT_EQ(shot.height, 300);
    // 20 px centred on (100, 150) gives columns 90 to 110 and rows 140 to 160; the tolerance of 1
    // allows for rounding at the edges.
    const Box b = FindColor(shot, kRed);
    EXPECT_NEAR(b.x0, 90, 1);
    EXPECT_NEAR(b.x1, 110, 1);
    EXPECT_NEAR(b.y0, 140, 1);
    EXPECT_NEAR(b.y1, 160, 1);
    EXPECT_TRUE(Near(PixelAt(shot, 5, 5), kBlack));
}

TEST_P(RenderDrawing, CameraPositionAndPivot_MoveTheSprite) {
    Camera* cam = f.AddCamera();
    cam->transform().SetLocalPosition({5, 0, -10});  // view moves right: the sprite goes 50 px left
    // Pivot {0, 0} puts the picture's bottom-left corner on the node, so the picture extends right
    // and up from it.
    auto sprite = Sprite::Create(f.device->CreateTexture(SolidImage(20, 20, kRed), "bl"), {0, 0}, 10);
    f.AddSprite("dot", sprite, {0, 2});  // pivot at its bottom-left, 2 units up
    const Box b = FindColor(f.Frame(), kRed);
    // Seen from x = 5, the node at x = 0 lies 5 units left of the centre: 100 - 50 = 50, and the
    // 20 px width ends at 70.
    EXPECT_NEAR(b.x0, 50, 1);
    EXPECT_NEAR(b.x1, 70, 1);
    EXPECT_NEAR(b.y1, 130, 1);  // bottom edge 20 px above the centre row
    // Up in the world is towards smaller rows, so the top edge is 130 - 20 = 110.
    EXPECT_NEAR(b.y0, 110, 1);
}

// One contest for the centre pixel. A is always added before B, so with equal layer and order B
// wins by its later place in the scene.
struct SortCase {
    const char* name;
    const char* layerA;
    int orderA;
    const char* layerB;
    int orderB;
    bool aOnTop;
};

TEST_P(RenderDrawing, SortingLayerThenOrderThenSceneOrder_DecideWhatIsOnTop) {
    const SortCase cases[] = {
        {"later layer wins over higher order", "Front", -5, "Back", 100, true},
        {"earlier layer loses", "Back", 100, "Front", -5, false},
        {"same layer, higher order wins", "Default", 3, "Default", 2, true},
        {"same layer, lower order loses", "Default", 1, "Default", 2, false},
        {"all equal: later in the scene wins", "Default", 0, "Default", 0, false},
        {"unknown layer draws as Default", "Nowhere", 1, "Default", 0, true},
    };
    // Stands outside the loop because the line it must catch is looked for after the last case.
    ScopedLogCapture log;
    for (const SortCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The position in this list is the layer's rank, from the back to the front. It is
        // compared before sortingOrder, which is why order -5 in "Front" still beats 100 in
        // "Back".
        SortingLayers::Set({"Back", "Default", "Front"});
        Camera* cam = f.AddCamera();
        auto* a = f.AddSprite("A", f.SolidSprite(kRed));
        auto* b = f.AddSprite("B", f.SolidSprite(kBlue));
        a->sortingLayerName = c.layerA, a->sortingOrder = c.orderA;
        b->sortingLayerName = c.layerB, b->sortingOrder = c.orderB;
        // Both sprites sit at the origin, so the centre pixel shows whichever was drawn last.
        const Rgb centre = PixelAt(f.Frame(), 100, 150);
        EXPECT_TRUE(Near(centre, c.aOnTop ? kRed : kBlue)) << ToText(centre);
        // Every case removes its own nodes; a sprite left from an earlier case could win the
        // centre pixel of the next.
        Destroy(&a->node());
        Destroy(&b->node());
        Destroy(&cam->node());
    }
    // In the "Nowhere" case A has order 1 against B's 0. A being on top shows that it was drawn
    // and sorted within Default, not dropped.
    EXPECT_TRUE(log.Contains("SortingLayers: unknown sorting layer 'Nowhere', drawn as Default"));
}

// The draw list of a frame is kept while the tree keeps its shape: every
// kind of change made after a drawn frame shows in the next one. A (red) and
// B (blue) overlap at the centre; B, later in the scene, starts on top.
TEST_P(RenderDrawing, TreeChangesAfterADrawnFrame_ShowInTheNextFrame) {
    // Some changes destroy B or its renderer, so these pointers must not be used once the change
    // has run. The cleanup goes through the scenes' roots instead.
    struct Pair {
        SpriteRenderer* a;
        SpriteRenderer* b;
    };
    // The change runs between two drawn frames, and centre is the colour expected in the frame
    // after it. The fixture is passed in so that a change can add sprites or draw a frame of its
    // own.
    struct ChangeCase {
        const char* name;
        std::function<void(RenderFixture&, Pair&)> change;
        Rgb centre;
    };
    const ChangeCase cases[] = {
        {"B deactivated", [](RenderFixture&, Pair& p) { p.b->node().SetActive(false); }, kRed},
        {"B's renderer disabled", [](RenderFixture&, Pair& p) { p.b->SetEnabled(false); }, kRed},
        {"B destroyed", [](RenderFixture&, Pair& p) { Destroy(&p.b->node()); }, kRed},
        {"B's renderer destroyed", [](RenderFixture&, Pair& p) { Destroy(p.b); }, kRed},
        {"B moved before A", [](RenderFixture&, Pair& p) { p.b->node().SetAsFirstSibling(); }, kRed},
        {"A moved under B", [](RenderFixture&, Pair& p) { p.a->node().SetParent(&p.b->node()); }, kRed},
        {"A's order raised", [](RenderFixture&, Pair& p) { p.a->sortingOrder = 1; }, kRed},
        {"A's layer in front", [](RenderFixture&, Pair& p) { p.a->sortingLayerName = "Front"; }, kRed},
        {"a new sprite on top", [](RenderFixture& fx, Pair&) { fx.AddSprite("C", fx.SolidSprite(kGreen)); }, kGreen},
        {"a renderer added to a node already there",
         [](RenderFixture& fx, Pair& p) {
             // The new node is a child of B and so comes after B in the scene. With layer and
             // order equal, its green covers B's blue.
             Node* n = Node::Create("late", &p.b->node());
             n->AddComponent<SpriteRenderer>()->sprite = fx.SolidSprite(kGreen);
         },
         kGreen},
        {"B shown again after a hidden frame",
         [](RenderFixture& fx, Pair& p) {
             p.b->node().SetActive(false);
             // The frame in between matters: it is drawn without B, so the last frame has to bring
             // B back. Without it, nothing would be drawn between hiding and showing.
             fx.Frame();
             p.b->node().SetActive(true);
         },
         kBlue},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        SortingLayers::Set({"Default", "Front"});
        Camera* cam = f.AddCamera();
        Pair p{f.AddSprite("A", f.SolidSprite(kRed)), f.AddSprite("B", f.SolidSprite(kBlue))};
        // This frame is the starting point that the change has to alter. It must show blue, or a
        // red result afterwards would prove nothing.
        ASSERT_TRUE(Near(PixelAt(f.Frame(), 100, 150), kBlue));
        f.Frame();  // a frame with nothing changed keeps what it drew
        c.change(f, p);
        const Rgb centre = PixelAt(f.Frame(), 100, 150);
        EXPECT_TRUE(Near(centre, c.centre)) << ToText(centre);
        (void)cam;
        // Going by roots also removes the camera and whatever the change itself created, such as
        // "C", which Pair does not hold.
        for (Scene* s : Engine::Get().scenes().loadedScenes())
            for (Node* n : s->roots()) Destroy(n);
    }
}

struct MirrorCase {
    const char* name;
    bool flipX, flipY;
    Vec3 scale;
    float rotation;
    Rgb left, right, top;  // colours left/right of centre below the band, and top-left
};

TEST_P(RenderDrawing, FlipsNegativeScaleAndRotation_AreDrawnExactly) {
    // The picture: 4 x 2 units (40 x 20 px at 1 unit = 10 px), red | blue, green band on top.
    const MirrorCase cases[] = {
        {"plain", false, false, {1, 1, 1}, 0, kRed, kBlue, kGreen},
        {"flipX", true, false, {1, 1, 1}, 0, kBlue, kRed, kGreen},
        {"negative x scale", false, false, {-1, 1, 1}, 0, kBlue, kRed, kGreen},
        {"flipX and negative x scale cancel", true, false, {-1, 1, 1}, 0, kRed, kBlue, kGreen},
        {"flipY puts the band at the bottom", false, true, {1, 1, 1}, 0, kRed, kBlue, kRed},
        {"negative y scale", false, false, {1, -1, 1}, 0, kRed, kBlue, kRed},
        {"half turn mirrors both ways", false, false, {1, 1, 1}, 180, kBlue, kRed, kBlue},
    };
    // One camera serves all the cases; only the sprite is made anew for each.
    f.AddCamera();
    for (const MirrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto* r = f.AddSprite("pic", HalvesSprite(f));
        r->flipX = c.flipX, r->flipY = c.flipY;
        r->transform().SetLocalScale(c.scale);
        r->transform().SetLocalRotation(c.rotation);
        const Image shot = f.Frame();
        // The picture spans x 80..120, y 140..160 (top-left origin); the band is rows 140..145.
        EXPECT_TRUE(Near(PixelAt(shot, 88, 152), c.left)) << ToText(PixelAt(shot, 88, 152));
        // Row 152 is clear of the band either way up: the band covers rows 140 to 145, or 155 to
        // 160 when turned over. The samples lie 12 px either side of the centre, well inside their
        // halves.
        EXPECT_TRUE(Near(PixelAt(shot, 112, 152), c.right)) << ToText(PixelAt(shot, 112, 152));
        // Tells whether the band is still on top. After the half turn this spot shows what was at
        // the bottom right, hence blue; after a vertical flip alone it shows the red lower left.
        EXPECT_TRUE(Near(PixelAt(shot, 88, 142), c.top, 10)) << ToText(PixelAt(shot, 88, 142));
        Destroy(&r->node());
    }
}

TEST_P(RenderDrawing, ParentRotationAndNonUniformScale_ComposeOnChildren) {
    f.AddCamera();
    Node* parent = Node::Create("parent");
    parent->transform().SetLocalRotation(90);
    // The scale works along the parent's own axes before the turn. In the other order the child
    // would land 30 px up instead of 60 and measure 20 x 20 px.
    parent->transform().SetLocalScale({2, 1, 1});
    // Child at local (3, 0): the parent's scale makes it 6 units along the
    // parent's x axis, which the quarter turn points up the screen.
    auto* child = f.AddSprite("child", f.SolidSprite(kRed, 20, 10, 10), {3, 0}, parent);
    const Box b = FindColor(f.Frame(), kRed);
    (void)child;
    // 2 x 1 units scaled (2, 1) = 4 x 1 along the parent's axes; turned: 1 wide, 4 high.
    EXPECT_NEAR(b.width(), 10, 1);
    EXPECT_NEAR(b.height(), 40, 1);
    EXPECT_NEAR((b.x0 + b.x1) / 2.0, 100, 1);
    // 3 units scaled by 2 are 6 units, or 60 px, and rows shrink upwards: 150 - 60 = 90.
    EXPECT_NEAR((b.y0 + b.y1) / 2.0, 150 - 60, 1);
}

TEST_P(RenderDrawing, ColourAndAlpha_TintThePicture) {
    Camera* cam = f.AddCamera();
    cam->backgroundColor = {0, 0, 1, 1};
    auto* r = f.AddSprite("tinted", f.SolidSprite(kWhite));
    // The colour multiplies the white picture, and alpha blends the result over the blue
    // background: red 255 * 0.5 and blue 255 * 0.5 are both about 127.5, so the tolerance covers
    // rounding either way.
    r->color = {1, 0, 0, 0.5f};
    const Rgb c = PixelAt(f.Frame(), 100, 150);
    EXPECT_TRUE(Near(c, {128, 0, 127}, 3)) << ToText(c);
}

TEST_P(RenderDrawing, CullingMask_HidesALayer) {
    const int hidden = Layers::Register("HiddenFromMain");
    Camera* cam = f.AddCamera();
    // Register gives a layer index, not a mask, so it has to be shifted into a bit before it is
    // taken out of the full mask.
    cam->cullingMask = Layers::kEverything & ~(1u << hidden);
    auto* left = f.AddSprite("shown", f.SolidSprite(kRed), {-5, 0});
    auto* right = f.AddSprite("hidden", f.SolidSprite(kBlue), {5, 0});
    right->node().SetLayer(hidden);
    (void)left;
    const Image shot = f.Frame();
    EXPECT_TRUE(Near(PixelAt(shot, 50, 150), kRed));
    EXPECT_TRUE(Near(PixelAt(shot, 150, 150), kBlack));
    // A second camera drawing only that layer, later, shows it on top of the first.
    Camera* only = f.AddCamera("Layer Camera");
    only->cullingMask = 1u << hidden;
    // Keeps the first camera's picture. With a clear, the red at (50, 150) would be wiped, as this
    // camera does not draw that sprite's layer.
    only->clearFlags = CameraClearFlags::Nothing;
    // Cameras draw in rising depth, so this one comes after the main camera.
    only->depth = 1;
    const Image both = f.Frame();
    EXPECT_TRUE(Near(PixelAt(both, 50, 150), kRed));
    EXPECT_TRUE(Near(PixelAt(both, 150, 150), kBlue));
}

TEST_P(RenderDrawing, InactiveNodesAndDisabledRenderers_DrawNothing) {
    f.AddCamera();
    auto* a = f.AddSprite("off", f.SolidSprite(kRed), {-5, 0});
    auto* b = f.AddSprite("disabled", f.SolidSprite(kBlue), {5, 0});
    a->node().SetActive(false);
    b->SetEnabled(false);
    const Image shot = f.Frame();
    EXPECT_TRUE(FindColor(shot, kRed).empty());
    EXPECT_TRUE(FindColor(shot, kBlue).empty());
    // Stricter than the colour checks: the frame must not even count the two as renderables.
    EXPECT_EQ(f.render->lastFrame().renderables, 0);
}

TEST_P(RenderDrawing, RenderTarget_ReadBackEqualsWhatTheCameraDrew_AndShowsOnScreen) {
    auto& dev = *f.device;
    auto target = dev.CreateRenderTexture(60, 40, ColorFormat::RGBA32, DepthFormat::None);
    ASSERT_TRUE(target);
    const int stage = Layers::Register("TargetStage");
    Node* capNode = Node::Create("Capture Camera");
    auto* cap = capNode->AddComponent<Camera>();
    cap->targetTexture = target;
    // orthographicSize is half the view's height: 2 units up and 2 down make 4 units over 40 px.
    cap->orthographicSize = 2;  // 40 px high view: 1 unit = 10 px
    cap->cullingMask = 1u << stage;
    cap->backgroundColor = {0, 1, 0, 1};
    auto* onStage = f.AddSprite("staged", f.SolidSprite(kRed, 20, 20, 10), {-1, 0});  // 20 x 20 px, 10 px left
    onStage->node().SetLayer(stage);

    Camera* main = f.AddCamera();
    // The two masks share no layer. The main camera shows the staged sprite only through the
    // target, and the capture camera does not draw "photo", which would mean reading the target
    // while drawing into it.
    main->cullingMask = ~(1u << stage);
    auto shown = Sprite::Create(target, {0.5f, 0.5f}, 10);  // 6 x 4 units on screen
    f.AddSprite("photo", shown);

    // A single step fills both the target and the screen, so the two pictures read below belong to
    // the same frame.
    f.engine->Step();
    const Image back = dev.ReadPixels(target.get());
    ASSERT_EQ(back.width, 60);
    ASSERT_EQ(back.height, 40);
    ASSERT_EQ(back.channels, 3);
    EXPECT_TRUE(Near(PixelAt(back, 20, 20), kRed));
    EXPECT_TRUE(Near(PixelAt(back, 45, 20), kGreen));
    const Box red = FindColor(back, kRed);
    // The target's centre is (30, 20). One unit left puts the sprite's middle at x = 20, so it
    // covers columns 10 to 30 and rows 10 to 30.
    EXPECT_NEAR(red.x0, 10, 1);
    EXPECT_NEAR(red.x1, 30, 1);
    EXPECT_NEAR(red.y0, 10, 1);
    EXPECT_NEAR(red.y1, 30, 1);

    // On screen the target shows at 1:1 around the centre, upright.
    const Image screen = f.render->Screenshot();
    // 60 x 40 px centred on (100, 150) begins at (70, 130), the offset used here. The red lies
    // left of the middle, so a picture mirrored sideways would fail.
    for (int y = 0; y < 40; y += 7)
        for (int x = 0; x < 60; x += 7)
            EXPECT_TRUE(Near(PixelAt(screen, 70 + x, 130 + y), PixelAt(back, x, y), 40))
                << x << "," << y << " screen " << ToText(PixelAt(screen, 70 + x, 130 + y)) << " target "
                << ToText(PixelAt(back, x, y));
}

TEST_P(RenderDrawing, ScreenOverlay_DrawsAfterEveryCamera) {
    class Overlay : public Renderable {
      public:
        void Draw(DrawContext& ctx) override {
            // A 20 x 20 px square at screen (10, 10) from the bottom-left.
            const Vec2 p0 = ctx.worldToTarget.TransformPoint({10, 10});
            // worldToTarget takes the overlay's screen coordinates, counted from the bottom-left,
            // to the target's pixels.
            const Vec2 p1 = ctx.worldToTarget.TransformPoint({30, 30});
            const Color c{0, 1, 0, 1};
            const Vertex v[4] = {{p0, c, {}}, {{p1.x, p0.y}, c, {}}, {p1, c, {}}, {{p0.x, p1.y}, c, {}}};
            // Two triangles that share the diagonal from p0 to p1 make up the square.
            const int idx[6] = {0, 1, 2, 0, 2, 3};
            // No texture is given, so the vertex colours alone decide what is drawn.
            ctx.device.DrawTriangles(nullptr, v, idx);
        }
        bool IsScreenOverlay() const override { return true; }
    };
    Camera* cam = f.AddCamera();
    cam->backgroundColor = {1, 0, 0, 1};
    Node::Create("overlay")->AddComponent<Overlay>();
    const Image shot = f.Frame();
    // 20 px above the bottom edge is row 280, inside the square's 10 to 30 px span.
    EXPECT_TRUE(Near(PixelAt(shot, 20, 300 - 20), kGreen));
    // The camera's background must still be there: drawing the overlay does not clear the screen.
    EXPECT_TRUE(Near(PixelAt(shot, 100, 150), kRed));
}

TEST_P(RenderDrawing, NoCamera_ScreenIsBlack) {
    f.AddSprite("unseen", f.SolidSprite(kRed));
    const Image shot = f.Frame();
    EXPECT_TRUE(FindColor(shot, kRed).empty());
    EXPECT_TRUE(Near(PixelAt(shot, 100, 150), kBlack));
}

// The lambda gives each run a readable suffix. googletest needs these names to be unique and free
// of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Renderers, RenderDrawing, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Software" : "Accelerated"; });

}  // namespace
