#pragma once
// LevelMenuFrame: a panel that pages horizontally through numbered level
// buttons, twelve to a page, in a recycling list (it is the list's delegate).
// No operation of the game pushes it; a scene shows it as its first panel.
//
// - Creation: widthCell = the page template's width (when not set).
// - OnShow: amoutPage = ceil(amountLevel / 12); currentIndex = startIndex;
//   the list reloads from its start; 0.5 s later (unscaled time) it scrolls to
//   page currentIndex.
// - MoveTaget(target): the running tween is stopped where it is; the list's
//   scroll position tweens to target in 0.5 s (default easing).
// - MoveNext / MoveBack / MoveCurrent: velocity 0, tween stopped, page ±1
//   (kept within 0 .. amoutPage − 1) or the same, then MoveTaget to it.
// - StopTween: tween stopped where it is, velocity 0.
// Only one tween runs at a time. Scroll positions are the list's units.

#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Tween.h"
#include "engine/ui/RecyclingListDelegate.h"
#include "game/ui/FrameBase.h"

namespace vel::ui {
class RecyclingList;
}

class LevelMenuFrame : public FrameBase, public vel::ui::RecyclingListDelegate {
  public:
    static constexpr float kMoveSeconds = 0.5f;
    static constexpr float kStartDelay = 0.5f;

    vel::Ref<vel::ui::RecyclingList> myScroller;
    const vel::Template* viewPref = nullptr;  // the page (LevelMenuGroup) template
    float widthCell = 0;
    int amountLevel = 100;
    int startIndex = 0;
    int amoutPage = 0;
    int currentIndex = 0;
    vel::Tween tween;

    int GetNumberOfCells(vel::ui::RecyclingList& list) override;
    float GetCellViewSize(vel::ui::RecyclingList& list, int dataIndex) override;
    vel::ui::CellView* GetCellView(vel::ui::RecyclingList& list, int dataIndex, int cellIndex) override;

    void OnShow(std::function<void()> onCompleted = nullptr, bool instant = false) override;
    void MoveNext();
    void MoveBack();
    void MoveCurrent();
    void StopTween();
    void MoveTaget(float target);
    void MoveIndex(int index);
    float GetPercentByIndex(int index) const { return widthCell * static_cast<float>(index); }

    void OnCreate() override;

  private:
    void StopVelocity();
};
