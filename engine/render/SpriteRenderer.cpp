/*
 * Turns a sprite into a quad: LocalCorners gives the corners around the pivot, and an affine
 * matrix takes them to the render target, the world or the screen. Draw applies the flips;
 * WorldCorners, and with it WorldBounds and Describe, leaves them out.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

namespace vel {

namespace {
// Corners of the picture in local units, in the order BL, BR, TR, TL, with flips applied.
void LocalCorners(const Sprite& s, bool flipX, bool flipY, Vec2 (&out)[4]) {
    Vec2 lo = s.localMin(), hi = s.localMax();
    // The pivot is the local origin, so a sign change mirrors about it: x from -0.5 to 1.5 becomes
    // 0.5 to -1.5. The corner order stays the same, so each corner keeps its texture coordinate.
    const float fx = flipX ? -1.0f : 1.0f, fy = flipY ? -1.0f : 1.0f;
    out[0] = {lo.x * fx, lo.y * fy};
    out[1] = {hi.x * fx, lo.y * fy};
    out[2] = {hi.x * fx, hi.y * fy};
    out[3] = {lo.x * fx, hi.y * fy};
}
}  // namespace

void SpriteRenderer::Draw(DrawContext& context) {
    if (!sprite || !sprite->texture() || color.a <= 0) return;
    Vec2 local[4];
    LocalCorners(*sprite, flipX, flipY, local);
    const Affine2 m = context.worldToTarget * transform().localToWorld();
    Vertex v[4];
    const Vec2 uv0 = sprite->uvMin(), uv1 = sprite->uvMax();
    // Same order as the corners. v grows downwards in the texture, so the two bottom corners take
    // uv1.y.
    const Vec2 uvs[4] = {{uv0.x, uv1.y}, {uv1.x, uv1.y}, {uv1.x, uv0.y}, {uv0.x, uv0.y}};
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = m.TransformPoint(local[i]);
        v[i] = {p, color, uvs[i]};
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    // Tests the box around the quad, so a rotated quad just off a target corner may still be
    // drawn. A box that only touches the edge is kept.
    if (maxX < 0 || maxY < 0 || minX > float(context.targetWidth) || minY > float(context.targetHeight)) return;
    // Two triangles that share the diagonal from bottom-left to top-right.
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    context.device.DrawTriangles(sprite->texture().get(), v, kQuad);
}

bool SpriteRenderer::WorldCorners(Vec2 (&corners)[4]) const {
    if (!sprite) return false;
    Vec2 local[4];
    LocalCorners(*sprite, false, false, local);
    const Affine2& m = transform().localToWorld();
    for (int i = 0; i < 4; ++i) corners[i] = m.TransformPoint(local[i]);
    return true;
}

std::pair<Vec2, Vec2> SpriteRenderer::WorldBounds() const {
    Vec2 c[4];
    if (!WorldCorners(c)) {
        const Vec2 p = transform().position().xy();
        return {p, p};
    }
    Vec2 lo = c[0], hi = c[0];
    for (const Vec2& p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo, hi};
}

void SpriteRenderer::Describe(NodeDescription& out) const {
    if (!sprite) return;
    // Fills only what is still unset, so a picture or rect already in the description wins.
    if (!out.picture) out.picture = sprite->name();
    if (out.screenRect || !Engine::Exists()) return;
    auto* rs = Engine::Get().Service<RenderSystem>();
    const Camera* cam = rs ? rs->CameraShowing(node().layer()) : nullptr;
    if (!cam) return;
    Vec2 c[4];
    // The result can be ignored: it is false only without a sprite, which returned above.
    WorldCorners(c);
    const Affine2 m = cam->WorldToScreenMatrix();
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const Vec2& w : c) {
        const Vec2 p = m.TransformPoint(w);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    out.screenRect = ScreenRect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace vel
