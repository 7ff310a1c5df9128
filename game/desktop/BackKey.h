#pragma once
// BackKey: the phone's back key (Escape on a computer) for the screen panels.
//
// On the release of Escape or "AC Back":
// - a visible blocking panel ("No connection") takes it: nothing happens;
// - else open popup boxes are the popup stack's (BoxController closes the top one);
// - else a shown walk-through step is skipped (its Skip button);
// - else only the visible panel drawn on top hears it: its own close button
//   (btnBack, cancelBtn, closeBtn, close, btn_Back, skipBtn) is pressed, as a
//   tap on it would; the bare game screen's Home button asks whether to leave
//   the bouquet; the home screen (or no panel at all on Home) opens the exit
//   panel (QuitFrame); any other top panel keeps the key and nothing changes.
// A release that took the focus away from a text field does nothing else.
// Made with the long-lived managers.

#include <string_view>

#include "engine/core/Component.h"

class FrameBase;
class FrameManager;

namespace vel::ui {
class Button;
}

class BackKey : public vel::Component {
  public:
    // The close button of a shown panel; null when it has none shown.
    static vel::ui::Button* CloseButtonOf(FrameBase& frame);
    // Does what the back key does now; false when nothing took it.
    bool Back();

    void OnFrame() override;

  private:
    bool ShowQuitFrame(FrameManager& frames);
    bool fieldFocused_ = false;  // a text field had the focus when the key went down
};
