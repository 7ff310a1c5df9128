#pragma once
// KeyPressEffect: the pressed look of a key, tab or cell. While its button is
// held the backdrop shows `pressedSprite` and the node shrinks a little; on
// release the backdrop returns to `normalSprite` and the node bounces back to
// its full size.
//
// - button: the button watched (default: the Button on the same node).
// - backdrop: the image whose picture changes (may be empty: scale only).
// - It reads the button's state each frame instead of taking pointer events,
//   so it never competes with the button or HoldDeleteKey for them.
// - The scale it animates is the node's own; give the button Transition
//   None or ColorTint so only one of them scales the node.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Tween.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"  // Button.h needs it complete
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class KeyPressEffect : public vel::Component {
  public:
    vel::Ref<vel::ui::Button> button;
    vel::Ref<vel::ui::Image> backdrop;
    std::shared_ptr<vel::Sprite> normalSprite;
    std::shared_ptr<vel::Sprite> pressedSprite;
    float pressedScale = 0.9f;    // scale while held
    float pressDuration = 0.05f;  // seconds to shrink
    float bounceDuration = 0.3f;  // seconds to spring back (overshooting a little)

    // True while the watched button is held.
    bool IsPressed() const { return pressed; }

    void OnCreate() override;
    void OnLateFrame() override;
    void OnDisable() override;

  private:
    void ShowPressed(bool on);
    bool pressed = false;
    vel::Tween tween;
};
