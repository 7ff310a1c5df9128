#pragma once
// BaseBox: the base of every popup box — a dialog that opens over the current
// screen with a short pop, can sit on its own overlay layer, and registers
// itself with the scene's BoxController while open.
//
// Lifecycle:
// - Creation: the box's own Canvas becomes `popupCanvas`; for a popup it is
//   made a screen overlay in the sorting layer "Popup". A UIAnimation on
//   `mainPanel` is the box's own appear animation: it is switched to unscaled
//   time and replaces the default pop (`isAnim` is cleared). Then OnAwake().
// - Each activation: a registering box (`isNotStack` false) switches the
//   input of `canvasGroupPanel` off (non-popups) and is pushed on the
//   controller's stack; then SetIDPopup(), DoAppear(), OnStart().
// - DoAppear(): with `isAnim`, `mainPanel` scales from 0 to 1 over 0.5 s,
//   out-back, on unscaled time (it plays while the game is paused).
// - Each deactivation: OnCloseBox runs once and is cleared.
// Closing:
// - Close(): a registering box asks the controller to Remove() — which pops
//   the TOP box, whichever box is closing — then DoClose().
// - DoClose(): deactivates the box and gives `canvasGroupPanel` its input back.
// - DestroyBox(): OnCloseBox (once), then the box's node is destroyed.
// Saving: a box with `isBoxSave` can be recorded with the controller
// (SaveBox) so the controller reopens it after a scene change.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Tween.h"

namespace vel::ui {
class RectTransform;
class Canvas;
class InputGroup;
}  // namespace vel::ui
class UIAnimation;

class BaseBox : public vel::Component {
  public:
    vel::Ref<vel::ui::RectTransform> mainPanel;      // the dialog panel the appear animation scales
    vel::Ref<vel::ui::RectTransform> contentPanel;   // set on a non-popup: moved to the front on re-layering
    bool isNotStack = false;                         // true: never registers with the controller
    bool isPopup = false;                            // drawn on its own overlay canvas, layer "Popup"
    bool isAnim = true;                              // play the default appear animation
    vel::Ref<vel::ui::Canvas> popupCanvas;           // the box's own canvas (found at creation)
    vel::Ref<vel::ui::InputGroup> canvasGroupPanel;  // non-popups: input off while open
    bool isBoxSave = false;                          // may be saved for reopening
    std::string iDPopup;                             // full class name, set on every activation
    std::function<void()> OnCloseBox;                // once, at the next deactivation
    std::function<void(int)> OnChangeLayer;          // told the canvas's sorting-layer id on re-layering
    std::function<void()> actionOpenSaveBox;         // reopens this box after a scene change

    // iDPopup := the full name of this box's class ("LoadImage", "Game.X").
    virtual void SetIDPopup();
    // InitBoxSave(isSaveBox, action); the base returns none. SetupBase<T>
    // returns the result as a T.
    virtual BaseBox* SetupBase(bool isSaveBox = false, std::function<void()> actionOpenBoxSave = nullptr);
    template <class T>
    T* SetupBase(bool isSaveBox = false, std::function<void()> actionOpenBoxSave = nullptr) {
        return dynamic_cast<T*>(SetupBase(isSaveBox, std::move(actionOpenBoxSave)));
    }
    // The subclass's set-up at creation. Empty here.
    virtual void OnAwake() {}
    // The appear animation (see the header comment).
    virtual void DoAppear();
    // The subclass's work after each activation. Empty here.
    virtual void OnStart() {}
    // Activates the box (the activation hook does the rest).
    virtual void Show();
    // Records this box with the controller when `isBoxSave`.
    virtual void SaveBox();
    // Drops this box's record from the controller.
    virtual void RemoveSaveBox();
    virtual void Close();
    // Close() towards a point; the base ignores the point.
    virtual void CloseToPoint(vel::Vec2 point);
    virtual void DoClose();
    virtual void DoCloseToPoint(vel::Vec2 point);
    // True in the base.
    virtual bool IsActive() { return true; }

    void DestroyBox();
    void InitBoxSave(bool isSaveBox, std::function<void()> actionOpenBoxSave);
    const std::string& GetIDPopup() const { return iDPopup; }

    // Runtime hooks: creation, activation and deactivation (see above).
    // Subclasses that override them call the base.
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool Registers() const { return !isNotStack; }
    vel::Ref<UIAnimation> panelAnimation_;  // mainPanel's own appear animation, if any
    vel::Tween appearTween_;                // the default pop in progress
};
