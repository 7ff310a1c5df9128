#pragma once
// BaseScene: the base of a scene object that wants to hear about the back
// action when no popup box is open (BoxController::OnPressEscapeStackEmpty).

#include "engine/core/Component.h"

class BaseScene : public vel::Component {
  public:
    // The back action found no open box and no saved box to reopen.
    virtual void OnEscapeWhenStackBoxEmpty() = 0;
};
