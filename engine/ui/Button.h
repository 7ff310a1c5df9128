#pragma once
// Button: calls its press listeners when clicked (pointer down and up over
// it, see PointerEvents.h) while interactable, and shows its state.
//
// - interactable: its own switch; an InputGroup above with interactable off
//   also disables it. A disabled button still catches the pointer.
// - State shown on targetGraphic (default: the Graphic on its node):
//   ColorTint multiplies the graphic by normal / pressed / disabled colours
//   (through Graphic::tint, so game colours are kept); Scale also shrinks the
//   node to pressedScale while pressed; None shows nothing.
// - onClick listeners run in the order they were added.
//
//   auto* b = node->AddComponent<Button>();
//   b->onClick.AddListener([] { Log::Info("pressed"); });

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputGroup.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Signal.h"

namespace vel::ui {

class Graphic;

class Button : public Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
  public:
    enum class Transition { None, ColorTint, Scale };
    enum class State { Normal, Pressed, Disabled };

    Signal<> onClick;
    Transition transition = Transition::ColorTint;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float pressedScale = 0.95f;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Own switch and every InputGroup above.
    bool IsInteractable() const;
    State state() const;

    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* g) {
        targetGraphic_ = g;
        applied_.valid = false;
    }

    // Presses the button as a click would (when interactable).
    void Press();

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;
    void OnEnable() override { ApplyState(); }
    void OnDisable() override;
    // Follows input-group and setting changes; a frame that changed nothing
    // the look depends on leaves the graphic and the transform alone.
    void OnLateFrame() override;

  private:
    void ApplyState();

    bool interactable_ = true;
    bool pressed_ = false;
    bool scaled_ = false;
    Vec3 unpressedScale_ = Vec3::One();
    Ref<Graphic> targetGraphic_;
    mutable InputGroup::InteractableCache groups_;  // the groups above, until the tree or a group changes
    // What the last ApplyState showed, and from what.
    struct Applied {
        bool valid = false;
        State state = State::Normal;
        Transition transition = Transition::None;
        Color normal, pressed, disabled;
        float pressedScale = 1;
        unsigned long long structure = 0;
    };
    Applied applied_;
};

}  // namespace vel::ui
