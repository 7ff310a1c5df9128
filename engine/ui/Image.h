#pragma once
// Image: a UI graphic that shows a sprite in its node's rect.
//
// Types:
// - Simple: the sprite stretched over the rect (preserveAspect fits it inside,
//   centred, keeping its proportions).
// - Sliced: nine-slice — the sprite's borders keep their size, the edges
//   stretch along one axis and the centre along both (fillCenter false leaves
//   the centre out). Borders shrink in proportion when the rect is too small.
// - Filled: the Simple picture cut to `fillAmount` of the rect, growing from
//   one side (see FillDirection).
// - SlicedFilled: the Sliced picture, laid out for the whole rect, then cut
//   like Filled (a loading bar whose rounded ends stay round).
// Without a sprite the rect is drawn in plain colour.
//
// Border size on screen: border pixels × (100 / the sprite's pixels per unit)
// ÷ pixelsPerUnitMultiplier, in canvas units.

#include <memory>

#include "engine/render/Describable.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace vel::ui {

// The direction in which a filled image grows: Right starts at the left edge
// and grows to the right; Left from the right edge; Up from the bottom; Down
// from the top.
enum class FillDirection { Right = 0, Left = 1, Up = 2, Down = 3 };

class Image : public Graphic, public Describable {
  public:
    enum class Type { Simple, Sliced, Filled, SlicedFilled };

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    Type type() const { return type_; }
    void SetType(Type t);
    // 0..1 (clamped), default 1. Redraws only when the value changes.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    FillDirection fillDirection() const { return fillDirection_; }
    void SetFillDirection(FillDirection d);
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool on);
    // > 0, default 1; larger values make the borders thinner.
    float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void SetPixelsPerUnitMultiplier(float m);
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on);

    // The sprite's size in canvas units (pixels × 100 / pixels per unit); 0 without a sprite.
    Vec2 NativeSize() const;
    // Makes the rect the sprite's native size (keeps anchors; sets sizeDelta).
    void SetNativeSize();

    const Texture* DrawTexture() const override;
    // Automation: the sprite's name as the picture shown.
    void Describe(NodeDescription& out) const override;

  protected:
    void BuildMesh(UIMesh& mesh, const Rect& rect) override;

  private:
    Rect FillRect(const Rect& r) const;
    void BuildSliced(UIMesh& mesh, const Rect& r, const Rect& clip);

    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Simple;
    float fillAmount_ = 1;
    FillDirection fillDirection_ = FillDirection::Right;
    bool fillCenter_ = true;
    float pixelsPerUnitMultiplier_ = 1;
    bool preserveAspect_ = false;
};

}  // namespace vel::ui
