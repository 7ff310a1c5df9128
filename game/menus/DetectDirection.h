#pragma once
// DetectDirection: watches the drags on the level menu's list. At a drag's
// start the menu's tween stops and the list's scroll position is kept; at its
// end the distance decides: more than 200 units → the next page, less than
// −200 → the previous page, anything between (both ends included) → back to
// the current page. Sits on the list's node, beside its ScrollView.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEvents.h"

namespace vel::ui {
class RecyclingList;
}
class LevelMenuFrame;

class DetectDirection : public vel::Component, public vel::ui::BeginDragHandler, public vel::ui::EndDragHandler {
  public:
    static constexpr float kSwipeUnits = 200;

    vel::Ref<vel::ui::RecyclingList> scroller;
    vel::Ref<LevelMenuFrame> levelFrame;
    float begin_Position = 0;
    float end_Position = 0;

    void OnBeginDrag(vel::ui::PointerEventData& e) override;
    void OnEndDrag(vel::ui::PointerEventData& e) override;
};
