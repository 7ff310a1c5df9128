/*
 * Drives a two-page introduction panel: OnCreate wires the buttons, OnShow puts pages and buttons
 * back to the first page, and OnNextEvent slides to the second. OnShow has to run before
 * OnNextEvent, because it measures sizeScreen, the width the slide is computed from. The two tween
 * handles are shared too: OnNextEvent fills them, while OnShow and OnDestroy kill whatever is
 * still running.
 */
#include "game/editor/TutorialFrame.h"

#include "engine/core/Node.h"
#include "engine/ui/Graphic.h"  // Button.h needs it complete
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "game/ads/UINativeAdView.h"
#include "game/menus/PanelFlow.h"
#include "game/ui/FrameManager.h"

void TutorialFrame::OnCreate() {
    FrameBase::OnCreate();
    // The listeners capture a Ref instead of a raw pointer and look it up on each click, so a
    // click that arrives after the frame is gone does nothing.
    vel::Ref<TutorialFrame> self(this);
    if (auto* b = btn_Next.Get())
        b->onClick.AddListener([self] {
            if (auto* f = self.Get()) f->OnNextEvent();
        });
    if (auto* b = btn_Start.Get())
        b->onClick.AddListener([self] {
            if (auto* f = self.Get()) f->OnStartEvent();
        });
    if (auto* b = closeBtn.Get())
        b->onClick.AddListener([self] {
            if (auto* f = self.Get()) f->OnCloseEvent();
        });
}

void TutorialFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    if (auto* ad = adView.Get()) ad->Show(true);
    vel::ui::RectTransform* area = nullptr;
    // The frame's own rect is only the fallback for a missing registry rect. With neither,
    // sizeScreen keeps its previous value.
    if (auto* manager = uiManager.Get()) area = manager->node().GetComponent<vel::ui::RectTransform>();
    if (!area) area = node().GetComponent<vel::ui::RectTransform>();
    if (area) sizeScreen = area->rect().size();
    // A slide left over from an earlier showing would keep moving the pages after they are placed
    // below, and its completion would swap the buttons again.
    tween_Tutorial0.Kill(false);
    tween_Tutorial1.Kill(false);
    if (auto* page = tutorial_0.Get()) page->SetAnchoredPosition({0, page->anchoredPosition().y});
    if (auto* page = tutorial_1.Get()) page->SetAnchoredPosition({2 * sizeScreen.x, page->anchoredPosition().y});
    if (auto* b = btn_Next.Get()) b->node().SetActive(true);
    if (auto* b = btn_Start.Get()) b->node().SetActive(false);
    if (auto* b = closeBtn.Get()) b->node().SetActive(asHelp);
}

void TutorialFrame::OnNextEvent() {
    // With a width of 1080, page 0 goes from 0 to -2160 and page 1 from 2160 to 0, so both cover
    // the same distance in the same time and move as one strip.
    const float width = sizeScreen.x;
    if (auto* page = tutorial_0.Get())
        tween_Tutorial0 =
            vel::ui::TweenAnchoredPosition(*page, {-2 * width, page->anchoredPosition().y}, kSlideSeconds);
    auto* page = tutorial_1.Get();
    if (!page) return;
    vel::Ref<TutorialFrame> self(this);
    tween_Tutorial1 = vel::ui::TweenAnchoredPosition(*page, {0, page->anchoredPosition().y}, kSlideSeconds);
    // The swap hangs on page 1's tween alone, so Next stays visible during the slide and a panel
    // without page 1 never reaches Start.
    tween_Tutorial1.OnComplete([self] {
        TutorialFrame* f = self.Get();
        if (!f) return;
        if (auto* b = f->btn_Next.Get()) b->node().SetActive(false);
        if (auto* b = f->btn_Start.Get()) b->node().SetActive(true);
    });
}

void TutorialFrame::OnStartEvent() {
    // The help leads back to the bouquet being made, never away from it.
    if (asHelp) return OnCloseEvent();
    PanelFlow::LoadScene("Home");
}

void TutorialFrame::OnCloseEvent() { Hide(); }

void TutorialFrame::changeTranform() {
    auto* ad = adView.Get();
    auto* place = tfMove.Get();
    if (!ad || !place) return;
    // Authored as siblings with the same anchors, so their anchored positions compare.
    auto* adRect = ad->node().GetComponent<vel::ui::RectTransform>();
    auto* placeRect = place->GetComponent<vel::ui::RectTransform>();
    // Anchored positions are used only when both nodes have a RectTransform; otherwise the plain
    // local position is copied.
    if (adRect && placeRect)
        adRect->SetAnchoredPosition(placeRect->anchoredPosition());
    else
        ad->node().transform().SetLocalPosition(place->transform().localPosition());
}

void TutorialFrame::OnDestroy() {
    tween_Tutorial0.Kill(false);
    tween_Tutorial1.Kill(false);
    FrameBase::OnDestroy();
}
