#pragma once
// BottomLayoutController: empties the panel holder when the screen is built,
// so only the panels the editor tabs place there appear in it.
//
// - frameTabHolder: the holder node (default: this component's node).
// - Every child of the holder is removed when the component is created.

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"

class BottomLayoutController : public vel::Component {
  public:
    vel::Ref<vel::Node> frameTabHolder;

    void OnCreate() override;
};
