#pragma once
// TabMember: one tab of a TabManager group. Its button selects it
// (OnClickButton → the group's OnSelect(index, true)); objTurnOn is the
// highlight shown while it is the selected tab.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace vel::ui {
class Button;
}
class TabManager;

class TabMember : public vel::Component {
  public:
    int index = 0;
    vel::Ref<vel::Node> objTurnOn;
    vel::Ref<vel::ui::Button> button;
    vel::Ref<TabManager> tabManager;

    int Index() const { return index; }
    void TurnOn(bool v);
    void Init(TabManager* manager);
    void OnClickButton();

    void OnCreate() override;
};
