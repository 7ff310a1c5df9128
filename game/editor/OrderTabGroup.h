#pragma once
// OrderTabGroup: the object strip — one OrderTab per stage object, in the
// order of the GameController's object list. Tab i has id i and belongs to
// object i; the GameController keeps the two in step through AddTab,
// DeleteTab and SetFocusTab.
//
// - Setup (when created): removes every child node of the strip, clears
//   listOrderTab and stores the strip as the controller's orderTabGroup
//   (when the controller is already registered; the scene also sets it).
// - AddTab(id, sprite, letter): a tab from tabPrefab as the strip's last
//   child, highlighted alone.
// - DeleteTab(index): removes and destroys tab `index` (nothing when out of
//   range) and renumbers the rest from 0.
// - SetFocusTab(index): highlights tab `index` alone (none when out of range).
// - OnTabClick(id): hides every border and asks the controller to select
//   object `id` (which highlights its tab).
// - scrollView (optional): the strip's scroll view; the highlighted tab is
//   scrolled into sight after the next layout.
// The strip only selects; it never changes the drawing order of objects.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "game/editor/OrderTab.h"

class OrderTabGroup : public vel::Component {
  public:
    const vel::Template* tabPrefab = nullptr;  // registered template, lives for the run
    std::vector<vel::Ref<OrderTab>> listOrderTab;
    vel::Ref<vel::ui::ScrollView> scrollView;

    void Setup();
    void AddTab(int id, std::shared_ptr<vel::Sprite> sprite, const std::string& letter);
    void DeleteTab(int index);
    void SetFocusTab(int index);
    void ActiveBorder(int index);
    void DisableAllBorder();
    void OnTabClick(int id);

    void OnCreate() override { Setup(); }
    void OnLateFrame() override;

  private:
    void ScrollIntoSight(int index);
    int pendingScroll = -1;
};
