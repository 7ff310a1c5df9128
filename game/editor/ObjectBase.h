#pragma once
// ObjectBase: a stage object of the bouquet — a flower, bow, pot or (through
// Wrapper) a wrapper. It carries the object's picture renderer, its position
// in the bouquet controller's object list and its touchable hit box.
//
// - Set-up (OnCreate): reuses the node's HitBox2D or adds one, makes it a
//   trigger, tags the node "InteractObj" and puts it on the layer
//   "InteractObj", so touch selection finds it.
// - SetSprite(sprite, orderLayer): the renderer's picture and drawing order,
//   then ChangeSizeCollider().
// - ChangeSizeCollider(): fits the hit box to the picture in the node's local
//   units — size = picture rect / pixels per unit, centred on the picture
//   (our pictures pivot at a stem's foot or a knot, so the box is moved to
//   the picture's middle; for a centred pivot that is the node's origin).
//   Without a picture the box is left as it is.
// - Automation: the node's dump text is "order=O angle=A pos=X,Y" (drawing
//   order, world rotation in degrees, world position), so end-to-end scripts
//   can read the bouquet.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/HitBox2D.h"
#include "engine/render/Describable.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ObjectType.h"

class ObjectBase : public vel::Component, public vel::Describable {
  public:
    vel::Ref<vel::SpriteRenderer> spriteRenderer;  // set in the template
    int id = 0;                                    // position in the controller's object list
    vel::Ref<vel::HitBox2D> boxCollider2D;
    ObjectType kind = ObjectType::Flower;  // what the object is (a Wrapper component is a wrapper)
    std::string catalogueId;               // the catalogue entry it was made from ("" when unknown)

    vel::SpriteRenderer* SpriteRenderer() const { return spriteRenderer.Get(); }
    int ID() const { return id; }
    void SetID(int value) { id = value; }

    void SetSprite(std::shared_ptr<vel::Sprite> sprite, int orderLayer);
    virtual void ChangeSizeCollider();

    void OnCreate() override;
    void Describe(vel::NodeDescription& out) const override;

  protected:
    // The hit box, set up on first need (also before OnCreate, for code that
    // sets pictures right after building the object).
    vel::HitBox2D& EnsureCollider();
};
