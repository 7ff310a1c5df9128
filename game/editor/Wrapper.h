#pragma once
// Wrapper: the stage object of a wrapper — a main picture (the cone, on the
// wrapper's own node) and a top picture (the back flap) drawn by a second
// renderer on a child node, set in the template.
//
// Its hit box covers both pictures: after the plain fit, in the wrapper's
// local space, with P the main picture's centre and Q the top picture's
// centre (the top renderer's local position plus its picture's middle), the
// box is grown from C = (P + Q) / 2 to hold both pictures' corners; its size
// is that box's size and its offset is C (the midpoint of the two centres,
// not the middle of the grown box). A top renderer without a picture keeps
// the plain fit. The box is refitted on the first frame and whenever either
// picture is set.

#include <memory>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/editor/ObjectBase.h"

class Wrapper : public ObjectBase {
  public:
    vel::Ref<vel::SpriteRenderer> topSpriteRenderer;  // on a child node, set in the template

    void SetTopSprite(std::shared_ptr<vel::Sprite> sprite);
    void ChangeSizeCollider() override;

    void OnFirstFrame() override { ChangeSizeCollider(); }
};
