#pragma once
// LayerButtons: "Bring to front" and "Send to back" for the selected object,
// at the end of the object strip. A press asks the bouquet controller to
// restack the selected object on its drawing layer
// (GameController::RestackSelected), which is one undo step. Each button is
// shown dimmed and does nothing while it has nothing to do: no object is
// selected, or the object is already in front (behind) of every other one
// on its layer — a bow, alone on its layer, never moves. Refreshed on every
// change of the bouquet's history and of the selection.
// Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace vel::ui {
class Button;
}  // namespace vel::ui

class LayerButtons : public vel::Component {
  public:
    vel::Ref<vel::ui::Button> bringToFrontBtn;
    vel::Ref<vel::ui::Button> sendToBackBtn;

    void Refresh();

    void OnFirstFrame() override;
    void OnLateFrame() override;

  private:
    bool dirty_ = true;
    int shownFor_ = -2;  // the selected object's index at the last refresh
};
