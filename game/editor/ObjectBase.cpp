/*
 * Keeps a stage object's picture, hit box and touch tagging together. OnCreate and SetSprite both
 * reach the box through EnsureCollider, so set-up works whichever of them runs first. The box is
 * kept in local units, so moving, turning or scaling the node needs no refit; a new picture does.
 */
#include "game/editor/ObjectBase.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Node.h"
#include "game/core/Constant.h"

void ObjectBase::OnCreate() { EnsureCollider(); }

vel::HitBox2D& ObjectBase::EnsureCollider() {
    vel::Node& n = node();
    if (!boxCollider2D) {
        vel::HitBox2D* box = n.GetComponent<vel::HitBox2D>();
        if (!box) box = n.AddComponent<vel::HitBox2D>();
        boxCollider2D = box;
    }
    // Applied on every call, so a box that was already on the node or set beforehand becomes a
    // trigger too.
    boxCollider2D->isTrigger = true;
    if (n.tag() != Constant::InteractObjTag) n.SetTag(Constant::InteractObjTag);
    if (n.layer() != Constant::InteractObjLayer) n.SetLayer(Constant::InteractObjLayer);
    if (!spriteRenderer) spriteRenderer = n.GetComponent<vel::SpriteRenderer>();
    return *boxCollider2D;
}

void ObjectBase::SetSprite(std::shared_ptr<vel::Sprite> sprite, int orderLayer) {
    if (!spriteRenderer) spriteRenderer = node().GetComponent<vel::SpriteRenderer>();
    if (spriteRenderer) {
        spriteRenderer->sprite = std::move(sprite);
        spriteRenderer->sortingOrder = orderLayer;
    }
    ChangeSizeCollider();
}

void ObjectBase::ChangeSizeCollider() {
    vel::HitBox2D& box = EnsureCollider();
    const vel::SpriteRenderer* r = spriteRenderer.Get();
    if (!r || !r->sprite) return;
    const vel::Sprite& s = *r->sprite;
    box.size = s.size();
    // A picture from (-1, 0) to (1, 4) gives the offset (0, 2), its middle.
    box.offset = (s.localMin() + s.localMax()) * 0.5f;
}

void ObjectBase::Describe(vel::NodeDescription& out) const {
    // Text that is already there is kept.
    if (out.text) return;
    const vel::Transform& t = node().transform();
    const vel::Vec3 p = t.position();
    // Turns add up without bound; report the angle in (-180, 180].
    double angle = std::fmod(static_cast<double>(t.rotation()), 360.0);
    // fmod keeps the sign: 190 becomes -170, -190 becomes 170, and 540 leaves 180, which stays.
    if (angle > 180) angle -= 360;
    if (angle <= -180) angle += 360;
    const vel::SpriteRenderer* r = spriteRenderer.Get();
    char buf[160];
    std::snprintf(buf, sizeof buf, "order=%d angle=%.2f scale=%.3f flip=%d pos=%.3f,%.3f", r ? r->sortingOrder : 0,
                  angle, static_cast<double>(t.localScale().x), r && r->flipX ? 1 : 0, static_cast<double>(p.x),
                  static_cast<double>(p.y));
    out.text = buf;
}
