/*
 * Lays out a UI tree, turns it into batched triangles and gives the order in which canvases
 * receive input. Drawing starts in Draw, which filters by pass and camera, then BuildDrawList
 * updates the layout and a Collector walks the nodes, carrying opacity and clip downwards. Enabled
 * canvases are kept in a shared registry, from which All picks the roots and InputOrder sorts
 * those on the screen. Layout is repeated only when the RectTransform generation has moved since
 * the last pass.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <limits>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputGroup.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace vel::ui {

namespace {

// Holds Refs, not owners: OnEnable adds a canvas and OnDisable removes it. Readers still check
// each entry for null.
std::vector<Ref<Canvas>>& Registry() {
    static std::vector<Ref<Canvas>> r;
    return r;
}
int g_registration = 0;

// Prefers the render system's size, then the app's settings; the fixed size serves code that runs
// with no engine.
Vec2 ScreenSize() {
    if (!Engine::Exists()) return {1080, 1920};
    Engine& e = Engine::Get();
    if (auto* rs = e.Service<RenderSystem>()) return {float(rs->screenWidth()), float(rs->screenHeight())};
    return {float(e.app().screenWidth), float(e.app().screenHeight)};
}

// Only enabled canvases on nodes above count, so disabling an outer canvas makes the inner one a
// root.
bool IsRoot(const Canvas& c) {
    for (Node* p = c.node().parent(); p; p = p->parent())
        for (auto* other : p->GetComponents<Canvas>())
            if (other->enabled()) return false;
    return true;
}

// Pixel bounds of a transformed rect. All four corners are needed because a rotation can make any
// of them the extreme one.
std::optional<RectI> ClipOf(const Affine2& toTarget, const Rect& r) {
    const Vec2 pts[4] = {toTarget.TransformPoint({r.x, r.y}), toTarget.TransformPoint({r.x, r.yMax()}),
                         toTarget.TransformPoint({r.xMax(), r.yMax()}), toTarget.TransformPoint({r.xMax(), r.y})};
    float x0 = pts[0].x, x1 = pts[0].x, y0 = pts[0].y, y1 = pts[0].y;
    for (const Vec2& p : pts) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // The small slack absorbs float noise at pixel edges: a left edge of 9.9995 gives 10, not 9,
    // and a right edge of 20.0004 gives 20, not 21.
    const int ix0 = int(std::floor(x0 + 0.001f)), iy0 = int(std::floor(y0 + 0.001f));
    const int ix1 = int(std::ceil(x1 - 0.001f)), iy1 = int(std::ceil(y1 - 0.001f));
    return RectI{ix0, iy0, std::max(0, ix1 - ix0), std::max(0, iy1 - iy0)};
}

// An empty optional means no clipping, so the other clip is used as it is. Clips that do not meet
// give a zero size, not an empty optional: spans 0..10 and 20..30 give x 20 and width 0.
std::optional<RectI> IntersectClip(const std::optional<RectI>& a, const std::optional<RectI>& b) {
    if (!a) return b;
    if (!b) return a;
    const int x0 = std::max(a->x, b->x), y0 = std::max(a->y, b->y);
    const int x1 = std::min(a->x + a->w, b->x + b->w), y1 = std::min(a->y + a->h, b->y + b->h);
    return RectI{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

Color Mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// A mesh wholly outside the clip would be cut away by the device anyway:
// list items scrolled out of their view cost no vertices and no upload.
bool OutsideClip(const Affine2& m, const UIMesh& mesh, const RectI& clip) {
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (const UIVertex& v : mesh.vertices) {
        const Vec2 p = m.TransformPoint(v.position);
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return x1 <= float(clip.x) || x0 >= float(clip.x + clip.w) || y1 <= float(clip.y) || y0 >= float(clip.y + clip.h);
}

// Walks the tree depth first and appends each visible graphic to the draw list. Alpha, clip and
// cull are passed by value, so what a node changes reaches its descendants but not its siblings.
struct Collector {
    UIDrawList& out;
    const Affine2& toTarget;
    RenderDevice* device;
    std::vector<Vertex> scratch{};  // a mesh's vertices in target pixels, before it knows its batch

    // cull: below a mask that skips elements outside it (see RectMask).
    void Walk(Node& n, float alpha, std::optional<RectI> clip, bool cull = false) {
        // Tests against the clip from above, before this node's own mask is applied, and drops the
        // whole subtree on a miss.
        if (cull && clip)
            if (auto* rt = n.GetComponent<RectTransform>(); rt && WhollyOutside(n, *rt, *clip)) return;
        for (auto* g : n.GetComponents<InputGroup>()) {
            if (!g->enabled()) continue;
            const float a = std::clamp(g->alpha, 0.0f, 1.0f);
            // Nested groups multiply: 0.5 under 0.5 gives 0.25. A group that ignores its parents
            // restarts from its own value, here 0.5.
            alpha = g->ignoreParentGroups ? a : alpha * a;
        }
        if (alpha <= 0) return;
        const Affine2 m = toTarget * n.transform().localToWorld();
        if (auto* mask = n.GetComponent<RectMask>(); mask && mask->enabled()) {
            // The mask clips graphics on its own node as well, because they are collected after
            // this step.
            if (auto* rt = n.GetComponent<RectTransform>()) clip = IntersectClip(clip, ClipOf(m, rt->rect()));
            if (clip && (clip->w == 0 || clip->h == 0)) return;
            // Takes effect from the children on, since this node's own test has already run; once
            // on, it stays on for the subtree.
            cull = cull || mask->skipChildrenOutside;
        }
        // Most nodes hold no graphic; GetComponent's answer is remembered, a cast per component is not.
        for (size_t i = 0; n.GetComponent<Graphic>() && i < n.componentCount(); ++i) {
            auto* g = ComponentCast<Graphic>(n.component(i));
            if (!g || !g->enabled() || !g->IsAlive()) continue;
            Color tint = Mul(g->color(), g->tint());
            tint.a *= alpha;
            if (tint.a <= 0) continue;
            const UIMesh& mesh = g->Mesh();
            if (mesh.empty()) continue;
            // Comes before PrepareTexture, so a graphic scrolled out of view does not prepare a
            // texture for this draw.
            if (clip && OutsideClip(m, mesh, *clip)) continue;
            if (device) g->PrepareTexture(*device);
            // The batch is chosen by the mesh's bounds in target pixels, which are known only
            // after every vertex is transformed, so the vertices wait in scratch.
            const size_t first = scratch.size();
            UIBox box{1e30f, 1e30f, -1e30f, -1e30f};
            for (const UIVertex& v : mesh.vertices) {
                const Vec2 p = m.TransformPoint(v.position);
                box = {std::min(box.x0, p.x), std::min(box.y0, p.y), std::max(box.x1, p.x), std::max(box.y1, p.y)};
                scratch.push_back({p, Mul(v.color, tint), v.uv});
            }
            UIBatch& b = out.BatchFor(g->DrawTexture(), clip, box);
            // Taken before the insert, because mesh indices count from 0 while the batch is
            // shared: with 4 vertices already there, indices 0, 1, 2 become 4, 5, 6.
            const int base = static_cast<int>(b.vertices.size());
            b.vertices.insert(b.vertices.end(), scratch.begin() + std::ptrdiff_t(first), scratch.end());
            scratch.resize(first);
            for (int idx : mesh.indices) b.indices.push_back(base + idx);
        }
        // Children follow the node's own graphics in sibling order, which puts them on top of
        // their parent and later siblings on top of earlier ones.
        for (size_t i = 0; i < n.childCount(); ++i) {
            Node* c = n.child(i);
            if (c->activeInHierarchy()) Walk(*c, alpha, clip, cull);
        }
    }

    bool WhollyOutside(Node& n, RectTransform& rt, const RectI& clip) const {
        const Rect r = rt.rect();
        // Adds a margin of the rect's own size on each side, so children that stick out a little
        // are still drawn: x 10 with width 20 is tested as -10 to 50.
        const Rect grown{r.x - r.width, r.y - r.height, r.width * 3, r.height * 3};
        const std::optional<RectI> box = ClipOf(toTarget * n.transform().localToWorld(), grown);
        return box->x + box->w <= clip.x || box->x >= clip.x + clip.w || box->y + box->h <= clip.y ||
               box->y >= clip.y + clip.h;
    }
};

}  // namespace

void Canvas::OnCreate() {
    if (!node().GetComponent<RectTransform>()) node().AddComponent<RectTransform>();
    rectTransform().SetDrivenByCanvas(true);
    EventSystem::Ensure();
}

void Canvas::OnEnable() {
    // Rises with each enable, so that of two otherwise equal canvases the one enabled last ranks
    // on top.
    registration_ = ++g_registration;
    auto& r = Registry();
    // Removing this canvas first keeps it from being listed twice; dead entries go in the same
    // sweep.
    std::erase_if(r, [this](const Ref<Canvas>& c) { return !c || c.Get() == this; });
    r.push_back(this);
    RectTransform::MarkLayoutDirty();
}

void Canvas::OnDisable() {
    std::erase_if(Registry(), [this](const Ref<Canvas>& c) { return !c || c.Get() == this; });
}

void Canvas::SetRenderMode(CanvasRenderMode mode) {
    if (mode == renderMode_) return;
    renderMode_ = mode;
    // Forgets which generation was laid out, as the old layout belongs to the previous mode.
    laidOutAt_ = 0;
}

void Canvas::SetCamera(Camera* camera) {
    camera_ = camera;
    laidOutAt_ = 0;
}

void Canvas::SetScaleFactor(float f) {
    // Written as a negated test so that NaN is caught too. The factor must stay positive and
    // finite because UpdateLayout divides the target size by it.
    if (!(f > 0) || !std::isfinite(f)) {
        Log::Warning("Canvas: scale factor must be above 0; using 1");
        f = 1;
    }
    scaleFactor_ = f;
}

// Adds the RectTransform again if the node has lost it, so callers can rely on the reference.
RectTransform& Canvas::rectTransform() {
    auto* rt = node().GetComponent<RectTransform>();
    if (!rt) {
        rt = node().AddComponent<RectTransform>();
        rt->SetDrivenByCanvas(true);
    }
    return *rt;
}

Vec2 Canvas::size() {
    // Brings the layout up to date first, so the size is right even before the first draw.
    UpdateLayout();
    return rectTransform().rect().size();
}

const Camera* Canvas::ViewCamera() const {
    switch (renderMode_) {
        case CanvasRenderMode::ScreenOverlay:
            return nullptr;
        case CanvasRenderMode::ScreenCamera:
            return camera_.Get();
        case CanvasRenderMode::WorldSpace:
            return camera_ ? camera_.Get() : Camera::Main();
    }
    return nullptr;
}

// A ScreenCamera canvas without a camera counts as an overlay. TargetSize and PlaceForMode rely on
// this check before they dereference camera_.
bool Canvas::IsScreenOverlay() const {
    return renderMode_ == CanvasRenderMode::ScreenOverlay ||
           (renderMode_ == CanvasRenderMode::ScreenCamera && !camera_);
}

// A camera that renders into a texture does not show the canvas on the screen, which keeps it out
// of InputOrder.
bool Canvas::OnScreen() const {
    if (IsScreenOverlay()) return true;
    const Camera* cam = ViewCamera();
    return cam && !cam->targetTexture;
}

Vec2 Canvas::TargetSize() const {
    if (!IsScreenOverlay() && renderMode_ == CanvasRenderMode::ScreenCamera)
        return {float(camera_->pixelWidth()), float(camera_->pixelHeight())};
    return ScreenSize();
}

// Uses appliedScale_, so UpdateLayout must set that first. The node goes to the centre of the
// target because the root's pivot is its middle: a 1080 by 1920 overlay sits at (540, 960).
void Canvas::PlaceForMode(Vec2 target) {
    Transform& t = node().transform();
    Vec3 pos;
    float rot = 0;
    Vec2 scale{appliedScale_, appliedScale_};
    if (IsScreenOverlay()) {
        pos = {target.x * 0.5f, target.y * 0.5f, 0};
    } else {
        // Canvas world = camera view: scale by target pixels per world unit, about the camera.
        const Affine2 w2s = camera_->WorldToScreenMatrix();
        // The lengths of the matrix axes give pixels per world unit whatever the camera's
        // rotation. At 100 pixels per unit and a factor of 2, the canvas scale is 0.02.
        const float sx = std::hypot(w2s.a, w2s.b), sy = std::hypot(w2s.c, w2s.d);
        const Vec3 cp = camera_->transform().position();
        pos = {cp.x, cp.y, cp.z + planeDistance};
        rot = camera_->transform().rotation();
        scale = {sx > 0 ? appliedScale_ / sx : 1, sy > 0 ? appliedScale_ / sy : 1};
    }
    Node* parent = node().parent();
    if (parent) {
        // Canvases are normally roots; under a parent, place in its space.
        t.SetPosition(pos);
        t.SetRotation(rot);
    } else {
        // Written only on a difference, so a canvas that has not moved leaves its transform alone.
        if (t.localPosition() != pos) t.SetLocalPosition(pos);
        if (t.localRotation() != rot) t.SetLocalRotation(rot);
    }
    const Vec3 s3{scale.x, scale.y, 1};
    if (t.localScale() != s3) t.SetLocalScale(s3);
}

// Size and placement are refreshed on each call, since the target, the scaler or the camera may
// have changed; only the layout pass below is skipped when nothing moved.
void Canvas::UpdateLayout() {
    RectTransform& rt = rectTransform();
    if (renderMode_ != CanvasRenderMode::WorldSpace) {
        const Vec2 target = TargetSize();
        const auto* scaler = node().GetComponent<CanvasScaler>();
        appliedScale_ = scaler && scaler->enabled() ? scaler->ScaleFactorFor(target) : scaleFactor_;
        rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt.SetPivot({0.5f, 0.5f});
        rt.SetAnchoredPosition({0, 0});
        // A 1080 by 1920 target with a factor of 2 gives a root of 540 by 960 units, which the
        // node's scale brings back to the full target.
        rt.SetSizeDelta(target / appliedScale_);
        PlaceForMode(target);
    } else {
        appliedScale_ = scaleFactor_;
    }
    if (laidOutAt_ == RectTransform::generation()) return;
    LayoutPass::Run(node(), Rect{});
    // Read again after the pass, so that generation steps caused by the layout itself do not
    // trigger another one next time.
    laidOutAt_ = RectTransform::generation();
}

std::optional<Vec2> Canvas::ScreenToWorld(Vec2 screen) const {
    if (IsScreenOverlay()) return screen;
    const Camera* cam = ViewCamera();
    if (!cam) return std::nullopt;
    return cam->ScreenToWorldPoint({screen.x, screen.y, 0}).xy();
}

Vec2 Canvas::WorldToScreen(Vec2 world) const {
    if (IsScreenOverlay()) return world;
    const Camera* cam = ViewCamera();
    // Without a camera the point comes back unchanged, whereas ScreenToWorld returns an empty
    // result.
    return cam ? cam->WorldToScreenPoint({world.x, world.y, 0}).xy() : world;
}

std::optional<Vec2> Canvas::ScreenToLocal(const RectTransform& element, Vec2 screen) const {
    const auto world = ScreenToWorld(screen);
    if (!world) return std::nullopt;
    return element.node().transform().InverseTransformPoint(*world);
}

// Bounds all the corners in screen space, so a rotated element gets its enclosing upright box.
ScreenRect Canvas::ScreenRectOf(RectTransform& element) const {
    const auto corners = element.GetWorldCorners();
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (Vec2 c : corners) {
        const Vec2 s = WorldToScreen(c);
        x0 = std::min(x0, s.x);
        y0 = std::min(y0, s.y);
        x1 = std::max(x1, s.x);
        y1 = std::max(y1, s.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void Canvas::BuildDrawList(UIDrawList& out, const Affine2& worldToTarget, RenderDevice* device) {
    // Must come before the walk, which reads rects, transforms and meshes that the layout settles.
    UpdateLayout();
    out.Clear();
    Collector c{out, worldToTarget, device};
    c.Walk(node(), 1.0f, std::nullopt);
}

void Canvas::Draw(DrawContext& context) {
    if (!IsRoot(*this)) return;  // drawn as part of its root canvas
    // A null camera marks the overlay pass, where only overlays draw. A WorldSpace canvas passes
    // for whichever camera is drawing.
    if (context.camera) {
        // A camera pass: overlays are drawn in the overlay pass; a camera
        // canvas only by its own camera.
        if (IsScreenOverlay()) return;
        if (renderMode_ == CanvasRenderMode::ScreenCamera && context.camera != camera_.Get()) return;
    } else if (!IsScreenOverlay()) {
        return;
    }
    BuildDrawList(drawList_, context.worldToTarget, &context.device);
    drawList_.Submit(context.device);
}

// Goes on to the top and overwrites the result on the way, so the outermost enabled canvas wins
// over nearer ones.
Canvas* Canvas::RootCanvasOf(const Node& node) {
    Canvas* root = nullptr;
    for (const Node* n = &node; n; n = n->parent())
        for (auto* c : n->GetComponents<Canvas>())
            if (c->enabled()) root = c;
    return root;
}

std::vector<Canvas*> Canvas::All() {
    std::vector<Canvas*> out;
    for (auto& r : Registry())
        if (Canvas* c = r.Get(); c && c->IsActiveAndEnabled() && IsRoot(*c)) out.push_back(c);
    return out;
}

std::vector<Canvas*> Canvas::InputOrder() {
    std::vector<Canvas*> out;
    for (Canvas* c : All())
        if (c->OnScreen()) out.push_back(c);
    struct Key {
        int tier;
        float depth;
        int layer;
        int order;
        int reg;
    };
    // The keys in order of weight: overlays before camera canvases, then camera depth, sorting
    // layer, sorting order and time of enabling. A canvas with no camera takes depth 0.
    auto key = [](const Canvas* c) {
        const Camera* cam = c->ViewCamera();
        return Key{c->IsScreenOverlay() ? 1 : 0, cam ? cam->depth : 0, SortingLayers::OrderOf(c->sortingLayerName),
                   c->sortingOrder, c->registration_};
    };
    std::sort(out.begin(), out.end(), [&](const Canvas* a, const Canvas* b) {
        const Key ka = key(a), kb = key(b);
        // Each key compares with the larger value first, the reverse of drawing order, so the
        // canvas drawn last is asked first.
        if (ka.tier != kb.tier) return ka.tier > kb.tier;
        if (ka.depth != kb.depth) return ka.depth > kb.depth;
        if (ka.layer != kb.layer) return ka.layer > kb.layer;
        if (ka.order != kb.order) return ka.order > kb.order;
        return ka.reg > kb.reg;
    });
    return out;
}

}  // namespace vel::ui
