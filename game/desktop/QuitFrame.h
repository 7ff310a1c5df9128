#pragma once
// QuitFrame: "Leave Velumbra?" — the home screen's exit panel, opened by the
// back key when nothing else is open there. Cancel closes it; Quit closes the
// application the way closing its window does (the player's data is written
// on the way out).

#include "engine/core/Object.h"
#include "game/ui/FrameBase.h"

namespace vel {
class Node;
class Template;
}  // namespace vel
namespace vel::ui {
class Button;
}

class QuitFrame : public FrameBase {
  public:
    static constexpr const char* kTemplate = "Frames/QuitFrame";
    vel::Ref<vel::ui::Button> cancelBtn, quitBtn;

    // Its template, registered by the scenes (DesktopPanels); null before.
    static const vel::Template* Template();
    void OnCancelBtn() { Hide(); }
    void OnQuitBtn();
    void OnCreate() override;
};
