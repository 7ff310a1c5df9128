#pragma once
// SoundButton: makes a UI button play the common click sound
// (SoundManager::soundButton at volume scale 1) each time it is pressed.
//
// - btn_Btn: the button; when not set, the Button on the same node, added
//   when the node has none.
// - The click listener is added once, when the component is created; it goes
//   through SoundManager at press time, so the sound switch and a missing
//   manager (logged by its lookup) are honoured then.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"  // Button.h needs it complete (its inline SetTargetGraphic)
#include "engine/ui/Button.h"

class SoundButton : public vel::Component {
  public:
    vel::Ref<vel::ui::Button> btn_Btn;

    void OnCreate() override;
};
