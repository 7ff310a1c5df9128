/*
 * Builds the mesh of an image from its sprite, type and fill settings. BuildMesh picks a plain
 * quad, a whole sprite or a nine-slice, and each path ends in AddClippedQuad, which cuts positions
 * and uv together. The setters mark the mesh dirty only when the stored value changes, so setting
 * the same value again keeps the cached mesh.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

namespace vel::ui {

namespace {
// At 100 pixels per unit a sprite pixel covers one canvas unit; at 200 it covers half of one.
constexpr float kReferencePixelsPerUnit = 100;

// A quad over `pos` whose uv runs from uvBL (bottom-left corner) to uvTR
// (top-right), cut to `clip` with the uv cut in proportion.
void AddClippedQuad(UIMesh& mesh, const Rect& pos, Vec2 uvBL, Vec2 uvTR, const Rect& clip) {
    const Rect c = pos.Intersect(clip);
    // Drops quads with no area, such as the cells of a zero-width border, and keeps the divisions
    // below away from zero.
    if (c.width <= 0 || c.height <= 0 || pos.width <= 0 || pos.height <= 0) return;
    // An uncut edge keeps its coordinate as it is (a rect of an atlas ends on its own texel).
    auto u = [&](float x) {
        return x == pos.x ? uvBL.x : x == pos.xMax() ? uvTR.x : Lerp(uvBL.x, uvTR.x, (x - pos.x) / pos.width);
    };
    auto v = [&](float y) {
        return y == pos.y ? uvBL.y : y == pos.yMax() ? uvTR.y : Lerp(uvBL.y, uvTR.y, (y - pos.y) / pos.height);
    };
    // The uv pairs go in as top-left, then bottom-right. Rect y grows up while v grows down, so
    // the first pair takes yMax. A quad with u from 0 to 1, cut to its left half, ends at u = 0.5.
    mesh.AddQuad(c, {u(c.x), v(c.yMax())}, {u(c.xMax()), v(c.y)});
}
}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    SetMeshDirty();
}
void Image::SetType(Type t) {
    if (t == type_) return;
    type_ = t;
    SetMeshDirty();
}
void Image::SetFillAmount(float amount) {
    // Clamping comes before the comparison, so passing 1.2 to a full image rebuilds nothing.
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount == fillAmount_) return;
    fillAmount_ = amount;
    SetMeshDirty();
}
void Image::SetFillDirection(FillDirection d) {
    if (d == fillDirection_) return;
    fillDirection_ = d;
    SetMeshDirty();
}
void Image::SetFillCenter(bool on) {
    if (on == fillCenter_) return;
    fillCenter_ = on;
    SetMeshDirty();
}
void Image::SetPixelsPerUnitMultiplier(float m) {
    // Written as a negation so that NaN is caught too; BuildSliced divides by this value.
    if (!(m > 0)) {
        Log::Warning("Image: pixelsPerUnitMultiplier must be above 0; using 1");
        m = 1;
    }
    if (m == pixelsPerUnitMultiplier_) return;
    pixelsPerUnitMultiplier_ = m;
    SetMeshDirty();
}
void Image::SetPreserveAspect(bool on) {
    if (on == preserveAspect_) return;
    preserveAspect_ = on;
    SetMeshDirty();
}

Vec2 Image::NativeSize() const {
    if (!sprite_) return {};
    const float k = kReferencePixelsPerUnit / sprite_->pixelsPerUnit();
    return {sprite_->rect().width * k, sprite_->rect().height * k};
}

void Image::SetNativeSize() {
    if (!sprite_) return;
    RectTransform& rt = rectTransform();
    rt.SetSizeWithCurrentAnchors(Axis::Horizontal, NativeSize().x);
    rt.SetSizeWithCurrentAnchors(Axis::Vertical, NativeSize().y);
}

const Texture* Image::DrawTexture() const { return sprite_ ? sprite_->texture().get() : nullptr; }

void Image::Describe(NodeDescription& out) const {
    // A picture already in the description is kept.
    if (!out.picture && sprite_) out.picture = sprite_->name();
}

Rect Image::FillRect(const Rect& r) const {
    const float f = fillAmount_;
    switch (fillDirection_) {
        case FillDirection::Right:
            return {r.x, r.y, r.width * f, r.height};
        case FillDirection::Left:
            // Left keeps the right edge fixed: a 200 wide rect at x = 0 filled to 0.25 becomes x =
            // 150, width 50.
            return {r.xMax() - r.width * f, r.y, r.width * f, r.height};
        case FillDirection::Up:
            return {r.x, r.y, r.width, r.height * f};
        case FillDirection::Down:
            return {r.x, r.yMax() - r.height * f, r.width, r.height * f};
    }
    return r;
}

void Image::BuildMesh(UIMesh& mesh, const Rect& rect) {
    const bool filled = type_ == Type::Filled || type_ == Type::SlicedFilled;
    const Rect clip = filled ? FillRect(rect) : rect;
    if (filled && fillAmount_ <= 0) return;
    if (!sprite_) {
        // The clip still applies, so a filled image works as a plain colour bar without a sprite.
        AddClippedQuad(mesh, rect, {0, 1}, {1, 0}, clip);
        return;
    }
    if (type_ == Type::Sliced || type_ == Type::SlicedFilled) {
        BuildSliced(mesh, rect, clip);
        return;
    }
    Rect r = rect;
    if (preserveAspect_ && type_ == Type::Simple) {
        const Vec2 ns = NativeSize();
        if (ns.x > 0 && ns.y > 0 && r.width > 0 && r.height > 0) {
            // The smaller ratio makes both sides fit: a 200 × 100 sprite in a 300 × 300 rect gets
            // min(1.5, 3) = 1.5 and is drawn 300 × 150 around the centre.
            const float k = std::min(r.width / ns.x, r.height / ns.y);
            const Vec2 fit{ns.x * k, ns.y * k};
            const Vec2 c = r.center();
            r = {c.x - fit.x * 0.5f, c.y - fit.y * 0.5f, fit.x, fit.y};
        }
    }
    // The sprite gives its top-left and bottom-right uv; the call below recombines them into the
    // bottom-left and top-right corners that AddClippedQuad expects.
    const Vec2 uvTL = sprite_->uvMin(), uvBR = sprite_->uvMax();
    AddClippedQuad(mesh, r, {uvTL.x, uvBR.y}, {uvBR.x, uvTL.y}, filled ? FillRect(r) : r);
}

void Image::BuildSliced(UIMesh& mesh, const Rect& r, const Rect& clip) {
    const SpriteBorder b = sprite_->border();
    const SpriteRect sr = sprite_->rect();
    // Canvas units per border pixel: at 100 pixels per unit and a multiplier of 2, a 20 pixel
    // border is 10 units wide.
    const float k = kReferencePixelsPerUnit / sprite_->pixelsPerUnit() / pixelsPerUnitMultiplier_;
    float l = b.left * k, rr = b.right * k, bt = b.bottom * k, tp = b.top * k;
    // Borders wider than the rect shrink in proportion, so the picture never folds.
    if (l + rr > r.width && l + rr > 0) {
        // Borders of 30 and 10 in a rect 20 wide scale by 0.5 to 15 and 5, which leaves the middle
        // column no width.
        const float s = r.width / (l + rr);
        l *= s;
        rr *= s;
    }
    if (bt + tp > r.height && bt + tp > 0) {
        const float s = r.height / (bt + tp);
        bt *= s;
        tp *= s;
    }
    // Grid lines come from the whole rect, not from the clip, so a changing fill amount never
    // moves or squeezes the borders.
    const float xs[4] = {r.x, r.x + l, r.xMax() - rr, r.xMax()};
    const float ys[4] = {r.y, r.y + bt, r.yMax() - tp, r.yMax()};
    // uv of the same lines: u grows right, v grows down (top-left origin).
    const float us[4] = {sprite_->uAt(0), sprite_->uAt(b.left), sprite_->uAt(sr.width - b.right),
                         sprite_->uAt(sr.width)};
    // The uv lines use the border sizes in sprite pixels, before any shrinking, so a shrunk border
    // still shows its whole part of the picture. The order runs bottom to top to match ys.
    const float vs[4] = {sprite_->vAt(sr.height), sprite_->vAt(sr.height - b.bottom), sprite_->vAt(b.top),
                         sprite_->vAt(0)};
    for (int yi = 0; yi < 3; ++yi)
        for (int xi = 0; xi < 3; ++xi) {
            if (!fillCenter_ && xi == 1 && yi == 1) continue;
            const Rect cell = Rect::MinMax({xs[xi], ys[yi]}, {xs[xi + 1], ys[yi + 1]});
            AddClippedQuad(mesh, cell, {us[xi], vs[yi]}, {us[xi + 1], vs[yi + 1]}, clip);
        }
}

}  // namespace vel::ui
