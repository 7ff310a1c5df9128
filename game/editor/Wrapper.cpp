/*
 * Keeps one hit box around two pictures, starting from the base class's fit and enlarging it when
 * both pictures are present.
 */
#include "game/editor/Wrapper.h"

#include <algorithm>

#include "engine/core/Node.h"

void Wrapper::SetTopSprite(std::shared_ptr<vel::Sprite> sprite) {
    if (topSpriteRenderer) topSpriteRenderer->sprite = std::move(sprite);
    ChangeSizeCollider();
}

void Wrapper::ChangeSizeCollider() {
    ObjectBase::ChangeSizeCollider();
    const vel::SpriteRenderer* main = spriteRenderer.Get();
    const vel::SpriteRenderer* top = topSpriteRenderer.Get();
    if (!main || !main->sprite || !top || !top->sprite) return;
    const vel::Sprite& ms = *main->sprite;
    const vel::Sprite& ts = *top->sprite;
    const vel::Vec2 m = ms.size() * 0.5f;
    const vel::Vec2 t = ts.size() * 0.5f;
    // Centres in the wrapper's local space (pictures may pivot off-centre).
    const vel::Vec2 P = (ms.localMin() + ms.localMax()) * 0.5f;
    const vel::Vec2 Q = top->node().transform().localPosition().xy() + (ts.localMin() + ts.localMax()) * 0.5f;
    const vel::Vec2 C = (P + Q) * 0.5f;
    vel::Vec2 lo = C, hi = C;
    // With a 2 by 2 main picture centred on (0, 0) and a 2 by 2 top one on (0, 1), C is (0, 0.5),
    // the corners run from (-1, -1) to (1, 2), and the box gets size (2, 3).
    for (vel::Vec2 p : {P - m, P + m, Q - t, Q + t}) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    vel::HitBox2D& box = EnsureCollider();
    box.size = hi - lo;
    box.offset = C;
}
