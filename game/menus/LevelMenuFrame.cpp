/*
 * Feeds a recycling list with level pages and tweens its scroll position from page to page.
 * Creation measures the page template, OnShow turns the level count into a page count, and the
 * list asks back through the delegate methods for the number, width and content of its cells. A
 * page's scroll target is its index times widthCell, so the width must be known before the first
 * move.
 */
#include "game/menus/LevelMenuFrame.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/core/Extentions.h"
#include "game/menus/LevelMenuGroup.h"

void LevelMenuFrame::OnCreate() {
    // A width set beforehand wins over the template's; with neither, widthCell stays 0 and so does
    // each page's scroll target.
    if (widthCell > 0 || !viewPref) return;
    // The page template's own width: build it once, read it, drop it.
    vel::Node* probe = vel::Instantiate(*viewPref, &node());
    if (!probe) return;
    if (auto* rect = probe->GetComponent<vel::ui::RectTransform>()) widthCell = rect->sizeDelta().x;
    vel::Destroy(probe);
}

int LevelMenuFrame::GetNumberOfCells(vel::ui::RecyclingList&) { return amoutPage; }

float LevelMenuFrame::GetCellViewSize(vel::ui::RecyclingList&, int) { return widthCell; }

vel::ui::CellView* LevelMenuFrame::GetCellView(vel::ui::RecyclingList& list, int dataIndex, int) {
    if (!viewPref) return nullptr;
    auto* page = list.GetCellView<LevelMenuGroup>(*viewPref);
    if (page) page->Show(dataIndex, this);
    return page;
}

void LevelMenuFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    // Rounds up in integers: 100 levels give (100 + 11) / 12 = 9 pages, 96 give 107 / 12 = 8. It
    // must precede Reload, because GetNumberOfCells returns this value.
    amoutPage = (amountLevel + LevelMenuGroup::AMOUNT_LEVEL_IN_LEVEL - 1) / LevelMenuGroup::AMOUNT_LEVEL_IN_LEVEL;
    currentIndex = startIndex;
    if (vel::ui::RecyclingList* list = myScroller.Get()) {
        list->SetDelegate(this);
        list->Reload();
    }
    StopTween();
    vel::Ref<LevelMenuFrame> self(this);
    tween = vel::Engine::Get()
                .tweens()
                .DelayedCall(kStartDelay,
                             [self] {
                                 // currentIndex is read when the delay ends, so a page change made
                                 // in the meantime is respected.
                                 if (self) self->MoveTaget(self->GetPercentByIndex(self->currentIndex));
                             })
                .SetUnscaled()
                .SetTarget(*this);
}

void LevelMenuFrame::MoveTaget(float target) {
    Extentions::CheckKillTween(tween, false);
    vel::ui::RecyclingList* list = myScroller.Get();
    if (!list) return;
    vel::Ref<vel::ui::RecyclingList> ref(list);
    tween = vel::Engine::Get()
                .tweens()
                .To<float>(std::function<float()>([ref] { return ref ? ref->scrollPosition() : 0.0f; }),
                           std::function<void(float)>([ref](float v) {
                               if (ref) ref->SetScrollPosition(v);
                           }),
                           target, kMoveSeconds)
                .SetTarget(*this);
}

void LevelMenuFrame::StopVelocity() {
    if (vel::ui::RecyclingList* list = myScroller.Get()) list->scrollView().StopMovement();
}

void LevelMenuFrame::StopTween() {
    Extentions::CheckKillTween(tween, false);
    StopVelocity();
}

void LevelMenuFrame::MoveNext() {
    StopTween();
    // On the last of 9 pages this is min(8 + 1, 8) = 8, so the list scrolls back onto the same
    // page.
    currentIndex = std::min(currentIndex + 1, amoutPage - 1);
    MoveTaget(GetPercentByIndex(currentIndex));
}

void LevelMenuFrame::MoveBack() {
    StopTween();
    currentIndex = std::max(currentIndex - 1, 0);
    MoveTaget(GetPercentByIndex(currentIndex));
}

void LevelMenuFrame::MoveCurrent() {
    StopTween();
    MoveTaget(GetPercentByIndex(currentIndex));
}

// Leaves currentIndex alone, so MoveNext, MoveBack and MoveCurrent still count from the page kept
// there.
void LevelMenuFrame::MoveIndex(int index) { MoveTaget(GetPercentByIndex(index)); }
