/*
 * Keeps the strip's tabs, their ids and the highlight together. A click runs from the tab's
 * callback to OnTabClick and on to the controller's SetFocusObject. Highlighting a tab also stores
 * a scroll request, which OnLateFrame carries out once. Tabs are held through Ref and checked
 * before use, so an entry whose tab is gone is skipped.
 */
#include "game/editor/OrderTabGroup.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "game/editor/GameController.h"

void OrderTabGroup::Setup() {
    for (vel::Node* child : node().children()) vel::Destroy(child);
    listOrderTab.clear();
    if (auto* found = GameController::IfPresent()) found->orderTabGroup = this;
}

void OrderTabGroup::AddTab(int id, std::shared_ptr<vel::Sprite> sprite, const std::string& letter) {
    if (!tabPrefab) {
        vel::Log::Warning("OrderTabGroup: no strip tab template, the tab is left out");
        return;
    }
    OrderTab* tab = vel::Instantiate<OrderTab>(*tabPrefab, &node());
    if (!tab) return;
    tab->SetupTab(id, std::move(sprite), letter);
    // The callback holds a Ref, not a bare this, so a click that arrives after the strip is gone
    // does nothing.
    vel::Ref<OrderTabGroup> self(this);
    tab->SetOnClickAction([self](int tabId) {
        if (auto* group = self.Get()) group->OnTabClick(tabId);
    });
    listOrderTab.emplace_back(tab);
    DisableAllBorder();
    ActiveBorder(static_cast<int>(listOrderTab.size()) - 1);
}

void OrderTabGroup::DeleteTab(int index) {
    if (index < 0 || index >= static_cast<int>(listOrderTab.size())) return;
    // Copied before the erase, which drops the list's own reference to the tab.
    vel::Ref<OrderTab> gone = listOrderTab[static_cast<size_t>(index)];
    listOrderTab.erase(listOrderTab.begin() + index);
    if (auto* tab = gone.Get()) vel::Destroy(&tab->node());
    // Deleting tab 1 of 0 to 3 moves old tabs 2 and 3 to positions 1 and 2; their ids must follow,
    // since a click reports the id.
    for (size_t i = 0; i < listOrderTab.size(); ++i)
        if (auto* tab = listOrderTab[i].Get()) tab->SetupID(static_cast<int>(i));
}

void OrderTabGroup::SetFocusTab(int index) {
    DisableAllBorder();
    ActiveBorder(index);
}

void OrderTabGroup::ActiveBorder(int index) {
    // An index out of range also leaves an earlier scroll request as it was.
    if (index < 0 || index >= static_cast<int>(listOrderTab.size())) return;
    if (auto* tab = listOrderTab[static_cast<size_t>(index)].Get()) tab->EnableBorder(true);
    ScrollIntoSight(index);
}

void OrderTabGroup::DisableAllBorder() {
    for (auto& ref : listOrderTab)
        if (auto* tab = ref.Get()) tab->EnableBorder(false);
}

void OrderTabGroup::OnTabClick(int id) {
    DisableAllBorder();
    if (auto* found = GameController::IfPresent()) found->SetFocusObject(id);
}

void OrderTabGroup::ScrollIntoSight(int index) {
    if (scrollView) pendingScroll = index;
}

void OrderTabGroup::OnLateFrame() {
    if (pendingScroll < 0) return;
    // Cleared before the checks, so a request that cannot be met is dropped, not retried every
    // frame. The index is checked again because tabs may have been deleted since.
    const int index = std::exchange(pendingScroll, -1);
    auto* scroll = scrollView.Get();
    if (!scroll || index >= static_cast<int>(listOrderTab.size())) return;
    auto* tab = listOrderTab[static_cast<size_t>(index)].Get();
    auto* viewport = scroll->viewport();
    auto* content = scroll->content();
    if (!tab || !viewport || !content) return;
    auto* tabRect = tab->node().GetComponent<vel::ui::RectTransform>();
    if (!tabRect) return;
    // The tab's extent along the strip, measured from the content's left edge.
    const vel::ui::Rect r = tabRect->rect();
    // With the tab at 0, r.x -40 and the content's rect starting at -200, left is 160.
    const float left = tab->transform().localPosition().x + r.x - content->rect().x;
    const float right = left + r.width;
    const float view = viewport->rect().width;
    const float margin = 12;
    float position = scroll->scrollPosition();
    if (left - margin < position) position = left - margin;
    // Scrolls no further than needed: at position 0 with a view of 300, a tab ending at 360 gives
    // 360 + 12 - 300 = 72. For a tab too wide to fit, this second test wins and shows its right
    // edge.
    if (right + margin > position + view) position = right + margin - view;
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires.
    position = std::clamp(position, 0.0f, std::max(0.0f, scroll->maxScrollPosition()));
    if (position != scroll->scrollPosition()) {
        scroll->StopMovement();
        scroll->SetScrollPosition(position);
    }
}
