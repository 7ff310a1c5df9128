/*
 * Shows a set of turning flower sprites twice over: one camera draws them into a render target,
 * and a second camera shows that target as a tilted photo among sprites placed straight on the
 * screen. RegisterDemoScene only stores a builder; when the scene is built, BuildDemo runs first
 * and then the extras in the order they were added. The extras sit in one process-wide list read
 * at build time, so one added after registration still takes part in later builds. Pictures are
 * loaded from the asset folder or computed pixel by pixel, and both kinds are sized to one unit so
 * that node scales mean the same for either.
 */
#include "app/DemoScene.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"

namespace vel {

namespace {

// Turns its node at a steady rate and bobs it a little, so frames differ.
class DemoSpin : public Component {
  public:
    float degreesPerSecond = 30;
    float bob = 0;
    Vec3 home{};
    // The resting place is read once here, so a node must be positioned before this runs; a later
    // move is overwritten on the next frame when bob is not 0.
    void OnCreate() override { home = transform().localPosition(); }
    void OnFrame() override {
        // Adding to the current rotation keeps a starting tilt, and scaling by the frame time
        // keeps the rate the same at any frame rate.
        transform().SetLocalRotation(transform().localRotation() + degreesPerSecond * Time::deltaTime());
        if (bob != 0) {
            const float t = Time::time();
            // The offset is taken from home each frame instead of being accumulated, so the node
            // cannot drift. Adding home.x to the phase puts nodes at different x out of step.
            transform().SetLocalPosition({home.x, home.y + bob * std::sin(t * 2.0f + home.x), home.z});
        }
    }
};

// Clamps to 0..1 and rounds to the nearest step: 0.5 gives 128 and 2.0 gives 255. Negative values
// and NaN fail the comparison and give 0.
uint8_t Byte(float v) { return v > 0 ? uint8_t(std::min(v, 1.0f) * 255.0f + 0.5f) : 0; }

// Writes four bytes, so the image must have been made with four channels.
void Put(Image& img, int x, int y, Color c) {
    uint8_t* p = img.At(x, y);
    p[0] = Byte(c.r), p[1] = Byte(c.g), p[2] = Byte(c.b), p[3] = Byte(c.a);
}

// At 1 pixel per unit the sprite is 2 by 64 units, which the Background scale in BuildDemo divides
// out again. Dividing by 63 makes the last row exactly the bottom colour.
std::shared_ptr<Sprite> Gradient(RenderDevice& device, Color top, Color bottom) {
    Image img = Image::Blank(2, 64, 4);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 2; ++x) Put(img, x, y, Lerp(top, bottom, float(y) / 63.0f));
    auto s = Sprite::Create(device.CreateTexture(img, "DemoBackground"), {0.5f, 0.5f}, 1);
    return s;
}

std::shared_ptr<Sprite> Frame(RenderDevice& device) {
    // A white photo frame with a thin grey edge; the photo is drawn over its middle.
    Image img = Image::Blank(64, 64, 4);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const bool edge = x == 0 || y == 0 || x == 63 || y == 63;
            Put(img, x, y, edge ? Color{0.75f, 0.72f, 0.70f, 1} : Color{0.99f, 0.98f, 0.96f, 1});
        }
    // 64 pixels at 64 per unit make a one-unit square, so the node's scale is the frame's size in
    // units.
    return Sprite::Create(device.CreateTexture(img, "DemoFrame"), {0.5f, 0.5f}, 64);
}

Node* AddSprite(const char* name, std::shared_ptr<Sprite> sprite, Vec3 pos, Node* parent, int order,
                const char* sortingLayer = "Default") {
    Node* n = Node::Create(name, parent);
    n->transform().SetLocalPosition(pos);
    auto* r = n->AddComponent<SpriteRenderer>();
    r->sprite = std::move(sprite);
    r->sortingOrder = order;
    r->sortingLayerName = sortingLayer;
    return n;
}

void BuildDemo(Scene&) {
    RenderSystem* rs = Engine::Get().Service<RenderSystem>();
    if (!rs) return;  // nothing to show without a device
    RenderDevice& device = rs->device();
    const int stageLayer = Layers::Register("DemoStage");
    SortingLayers::Add("DemoFront");
    const float W = float(rs->screenWidth()), H = float(rs->screenHeight());
    const float unitsHigh = H / 100.0f;  // 1 unit = 100 screen px
    const float unitsWide = W / 100.0f;
    auto flowers = DemoFlowers(device, 8);

    // The stage, drawn into a render target.
    const int tw = std::max(2, rs->screenWidth() / 2), th = std::max(2, rs->screenHeight() / 2);
    ColorFormat format = ColorFormat::BGRA32;
    if (!device.SupportsColorFormat(format)) format = ColorFormat::RGBA32;
    auto target = device.CreateRenderTexture(tw, th, format, DepthFormat::None);
    Node* stageCamNode = Node::Create("Stage Camera");
    stageCamNode->transform().SetLocalPosition({100, 0, -10});
    auto* stageCam = stageCamNode->AddComponent<Camera>();
    // Half the visible height: the view is 10 units tall, and the outer flowers' centres reach 1.9
    // * 1.7 + 0.3 = 3.53 units above the middle.
    stageCam->orthographicSize = 5;
    stageCam->cullingMask = 1u << stageLayer;
    stageCam->backgroundColor = {0.98f, 0.90f, 0.92f, 1};
    stageCam->targetTexture = target;
    Node* stage = Node::Create("Stage");
    stage->transform().SetLocalPosition({100, 0, 0});
    for (int i = 0; i < 12; ++i) {
        const float a = float(i) / 12.0f * 6.2831853f;
        // Even flowers sit on an inner ring and odd ones on an outer ring, both stretched upwards
        // by 1.7. Flower 3 is at a quarter turn, so it lands at (0, 3.53).
        const float r = i % 2 ? 1.9f : 1.2f;
        Node* f = AddSprite(("StageFlower_" + std::to_string(i)).c_str(), flowers[size_t(i) % flowers.size()],
                            {r * std::cos(a), r * std::sin(a) * 1.7f + 0.3f, 0}, stage, i);
        const float s = 1.1f + 0.2f * float(i % 3);
        f->transform().SetLocalScale({s, s, 1});
        f->AddComponent<DemoSpin>()->degreesPerSecond = (i % 2 ? 25.0f : -40.0f);
    }
    Node* heart = AddSprite("StageCentre", flowers[0], {0, 0.3f, 0}, stage, 20);
    heart->transform().SetLocalScale({2.2f, 2.2f, 1});
    heart->AddComponent<DemoSpin>()->degreesPerSecond = 12;
    // Must come after the last stage sprite is added: a child added later would keep its own
    // layer, missed by the stage camera and drawn by the main one.
    stage->SetLayerRecursively(stageLayer);

    // The screen.
    Node* camNode = Node::Create("Main Camera");
    camNode->SetTag("MainCamera");
    camNode->transform().SetLocalPosition({0, 0, -10});
    auto* cam = camNode->AddComponent<Camera>();
    cam->orthographicSize = unitsHigh / 2;
    // Everything except the stage layer, the exact complement of the stage camera's mask, so no
    // sprite is drawn by both.
    cam->cullingMask = ~(1u << stageLayer);
    cam->backgroundColor = {0.1f, 0.1f, 0.12f, 1};
    cam->depth = 1;

    Node* bg = AddSprite("Background", Gradient(device, {0.55f, 0.78f, 0.86f, 1}, {0.97f, 0.86f, 0.72f, 1}), {0, 0, 0},
                         nullptr, -100);
    // Undoes the gradient's 2 by 64 units to fill the screen: 1080x1920 is 10.8 by 19.2 units,
    // giving scales of 5.4 and 0.3.
    bg->transform().SetLocalScale({unitsWide / 2.0f, unitsHigh / 64.0f, 1});

    // The photo: the render target in a frame, tilted a little.
    Node* photoFrame = AddSprite("PhotoFrame", Frame(device), {0, 0.9f, 0}, nullptr, 0);
    // The height follows the target's aspect so the picture is not distorted: at 540x960 a width
    // of 6.696 units gives a height of 11.904.
    const float photoW = unitsWide * 0.62f, photoH = photoW * float(th) / float(tw);
    // The extra 0.4 leaves a border of 0.2 units on each side of the photo.
    photoFrame->transform().SetLocalScale({photoW + 0.4f, photoH + 0.4f, 1});
    photoFrame->transform().SetLocalRotation(-4);
    photoFrame->AddComponent<DemoSpin>()->degreesPerSecond = 0;
    // Pixels per unit chosen so the target spans photoW: 540 / 6.696 is about 80.6. The node
    // therefore needs no scale of its own.
    auto photoSprite = Sprite::Create(target, {0.5f, 0.5f}, float(tw) / photoW);
    Node* photo = AddSprite("Photo", photoSprite, {0, 0.9f, 0}, nullptr, 1);
    // Photo and frame are separate root nodes, so position and tilt must be changed on both
    // together.
    photo->transform().SetLocalRotation(-4);

    // Flowers drawn straight onto the screen: plain, mirrored, stretched, upside down.
    struct Spot {
        const char* name;
        // A fraction of the screen's width and height measured from the centre: x = -0.33 on a
        // 10.8 unit wide screen is -3.564.
        Vec2 pos;
        // A negative x mirrors the sprite through its node's scale, the other way to mirror
        // besides flipX.
        Vec2 scale;
        bool flipX, flipY;
        float spin;
    };
    const Spot spots[] = {
        {"Corner_Plain", {-0.33f, -0.36f}, {1.6f, 1.6f}, false, false, 20},
        {"Corner_FlipX", {0.33f, -0.36f}, {1.6f, 1.6f}, true, false, -20},
        {"Corner_Stretched", {-0.3f, -0.45f}, {2.4f, 1.2f}, false, false, 0},
        {"Corner_Mirrored", {0.3f, -0.45f}, {-1.4f, 1.4f}, false, true, 0},
    };
    Node* garden = Node::Create("Garden");
    // Starts at 1 so the first corner does not repeat flowers[0], the picture used for the stage's
    // centre.
    int k = 1;
    for (const Spot& s : spots) {
        Node* n = AddSprite(s.name, flowers[size_t(k++) % flowers.size()],
                            {s.pos.x * unitsWide, s.pos.y * unitsHigh, 0}, garden, 5, "DemoFront");
        n->transform().SetLocalScale({s.scale.x, s.scale.y, 1});
        auto* r = n->GetComponent<SpriteRenderer>();
        r->flipX = s.flipX;
        r->flipY = s.flipY;
        auto* spin = n->AddComponent<DemoSpin>();
        spin->degreesPerSecond = s.spin;
        spin->bob = 0.08f;
    }
    // A row of small flowers along the top, tinted.
    for (int i = 0; i < 7; ++i) {
        Node* n = AddSprite(("Top_" + std::to_string(i)).c_str(), flowers[size_t(i) % flowers.size()],
                            {(float(i) - 3.0f) * unitsWide / 7.5f, unitsHigh * 0.42f, 0}, garden, 2);
        n->transform().SetLocalScale({0.9f, 0.9f, 1});
        auto* r = n->GetComponent<SpriteRenderer>();
        // Only the alpha changes along the row, from 0.55 to 0.91.
        r->color = {1, 1, 1, 0.55f + 0.06f * float(i)};
        n->AddComponent<DemoSpin>()->degreesPerSecond = 15.0f * float(i % 3 + 1);
    }
}

}  // namespace

std::shared_ptr<Sprite> MakeDemoFlower(RenderDevice& device, int variant, int size) {
    static const Color petals[] = {{0.93f, 0.35f, 0.45f, 1}, {0.98f, 0.75f, 0.25f, 1}, {0.55f, 0.45f, 0.90f, 1},
                                   {0.98f, 0.98f, 0.98f, 1}, {0.95f, 0.55f, 0.75f, 1}, {0.40f, 0.70f, 0.95f, 1}};
    const Color petal = petals[size_t(variant) % 6];
    const Color heart{0.98f, 0.82f, 0.20f, 1};
    // 5, 6 or 7 petals. The outline uses |cos(a * count / 2)|, which peaks count times in a full
    // turn, for odd counts too. Colours repeat every 6 variants and counts every 3, so variant 6
    // looks like variant 0. Variants are expected to be 0 or more.
    const int count = 5 + variant % 3;
    Image img = Image::Blank(size, size, 4);
    const float c = float(size) / 2, R = float(size) * 0.46f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Measured from the pixel's centre, with y turned over so that positive dy points up
            // the picture.
            const float dx = float(x) + 0.5f - c, dy = c - (float(y) + 0.5f);
            const float r = std::sqrt(dx * dx + dy * dy) / R;
            const float a = std::atan2(dy, dx);
            // Petal outline: a rose curve; the edge fades over about a pixel.
            const float edge = 0.55f + 0.45f * std::fabs(std::cos(a * float(count) / 2.0f));
            const float cover = std::clamp((edge - r) * R, 0.0f, 1.0f);
            if (cover <= 0) continue;
            const float shade = 0.75f + 0.25f * (1 - r);
            Color col{petal.r * shade, petal.g * shade, petal.b * shade, cover};
            const float h = std::clamp((0.22f - r) * R, 0.0f, 1.0f);
            col = Lerp(col, heart, h);
            col.a = std::max(cover, h);
            Put(img, x, y, col);
        }
    auto s =
        Sprite::Create(device.CreateTexture(img, "DemoFlower_" + std::to_string(variant)), {0.5f, 0.5f}, float(size));
    return s;
}

// Returns exactly wanted sprites, with drawn ones filling whatever the folder did not supply.
// Callers that index modulo the size must ask for at least one.
std::vector<std::shared_ptr<Sprite>> DemoFlowers(RenderDevice& device, size_t wanted) {
    std::vector<std::shared_ptr<Sprite>> out;
    for (const auto& path : Resources::ListFolder("Sprites/Flowers/Theme1", ".png")) {
        if (out.size() >= wanted) break;
        // Same picture at one unit across, like the drawn ones.
        if (auto s = Resources::Load<Sprite>(path)) {
            const SpriteRect r = s->rect();
            // The longer side sets the pixels per unit: a 200x100 picture becomes 1 by 0.5 units.
            // The floor of 1 keeps the value above zero for an empty rect. A new sprite is made so
            // the loaded one keeps its own scale.
            auto one = Sprite::Create(s->texture(), r, s->pivot(), std::max(1.0f, std::max(r.width, r.height)));
            one->SetName(s->name());
            out.push_back(one);
        }
    }
    for (int i = 0; out.size() < wanted; ++i) out.push_back(MakeDemoFlower(device, i));
    return out;
}

namespace {
// A static inside the function is built on first use, so extras can be added even while other
// globals are still being initialised.
std::vector<std::function<void(Scene&)>>& DemoExtras() {
    static std::vector<std::function<void(Scene&)>> extras;
    return extras;
}
}  // namespace

void AddDemoSceneExtra(std::function<void(Scene&)> extra) { DemoExtras().push_back(std::move(extra)); }

void RegisterDemoScene(SceneManager& scenes) {
    scenes.Register("Demo", [](Scene& scene) {
        BuildDemo(scene);
        // An extra must not call AddDemoSceneExtra from here, since growing the vector would
        // invalidate this loop.
        for (auto& extra : DemoExtras()) extra(scene);
    });
}

}  // namespace vel
