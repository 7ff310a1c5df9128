/*
 * Drives the continent chooser with two clocks that OnFrame counts down while Seen holds. Tab
 * choices arrive through the TabManager callback in HalderSelect, which cancels the self-close.
 * The select button appears through StartSkip, once the hold is over and a tab is chosen, in
 * whichever order the two happen.
 */
#include "game/menus/ContinentsFrame.h"

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/FirebaseManager.h"
#include "game/ads/FullScreenAds.h"
#include "game/ads/GameEvent.h"
#include "game/ads/UINativeAdView.h"
#include "game/core/Extentions.h"
#include "game/menus/TabManager.h"
#include "game/ui/FrameManager.h"

void ContinentsFrame::OnCreate() {
    vel::Ref<ContinentsFrame> self(this);
    if (auto* b = btn_Select.Get())
        b->onClick.AddListener([self] {
            if (self) self->OnSelectButton();
        });
    if (TabManager* tabs = tabManager.Get())
        tabs->SetCallBack([self](int index) {
            if (self) self->HalderSelect(index);
        });
}

void ContinentsFrame::OnFirstFrame() {
    vel::ui::RectTransform* list = rectScrollView.Get();
    FrameManager* frames = FrameManager::HasInstance() ? FrameManager::Instance() : uiManager.Get();
    auto* root = frames ? frames->node().GetComponent<vel::ui::RectTransform>() : nullptr;
    if (!list || !root) return;
    const float H = root->rect().height;
    // H is a divisor below, so a root without height leaves the list as it was.
    if (H <= 0) return;
    // With H = 2000 and the default margins the anchors are 800 / 2000 = 0.4 and 1 - 200 / 2000 =
    // 0.9, so the list gets the 1000 units between them.
    list->SetAnchors({0, botBanner / H}, {1, 1 - topBanner / H});
    list->SetSizeDelta({0, 0});
    list->SetAnchoredPosition({0, 0});
}

void ContinentsFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    if (auto* b = btn_Select.Get()) b->node().SetActive(false);
    if (TabManager* tabs = tabManager.Get()) tabs->OnSelect(selectIndex, true);
    if (UINativeAdView* ad = adNative.Get()) ad->Show(true);

    // The clocks are set after OnSelect, because that call can run HalderSelect, which changes
    // counting.
    holdLeft = timeHold;
    countLeft = timeCount;
    counting = selectIndex < 0;  // a tab chosen before keeps the panel open
}

bool ContinentsFrame::Seen() const {
    if (!IsVisible() || FullScreenAds::AnyShowing()) return false;
    // Nor under another panel of its registry (the introduction, "No connection").
    const FrameManager* frames = uiManager.Get();
    // A panel without a registry counts as uncovered.
    return !frames || (!frames->BlockingVisible() && frames->TopVisible() == this);
}

void ContinentsFrame::OnFrame() {
    if (!Seen()) return;
    const float dt = vel::Time::unscaledDeltaTime();
    // The countdown sits inside the test, so the branch runs once, in the frame that crosses zero:
    // 0.01 left and a 0.016 s frame give -0.006, and later frames fail the first test.
    if (holdLeft > 0 && (holdLeft -= dt) <= 0) {
        canShowV = true;
        if (selectIndex >= 0) StartSkip();
    }
    // With equal times and no tab chosen, both clocks end in the same frame: canShowV is set, then
    // the panel closes without having shown the button.
    if (counting && (countLeft -= dt) <= 0) {
        counting = false;
        Hide();
    }
}

void ContinentsFrame::HalderSelect(int index) {
    selectIndex = index;
    counting = false;
    // A choice made during the hold is only remembered; OnFrame calls StartSkip when the hold
    // ends.
    if (canShowV) StartSkip();
}

void ContinentsFrame::StartSkip() {
    // Without this, each further tab change would restart the pop-in.
    if (runSkip) return;
    runSkip = true;
    vel::ui::Button* select = btn_Select.Get();
    if (!select) return;
    vel::Node& n = select->node();
    n.SetActive(true);
    n.transform().SetLocalScale({0.2f, 0.2f, 1});
    Extentions::CheckKillTween(popIn, false);
    // OutBack swells slightly past full size before settling, and unscaled time lets the pop play
    // while the game's time is stopped.
    popIn = vel::TweenScale(n, {1, 1, 1}, 0.35f).SetEase(vel::Ease::OutBack).SetUnscaled();
}

void ContinentsFrame::OnSelectButton() {
    FirebaseManager::LogEvent(GameEvent::Create("opencontinents").Add("name", "selection"));
    Hide();
}

void ContinentsFrame::OnDisable() {
    // Zero makes OnFrame pass over the hold branch, so a hold stopped here does not set canShowV.
    holdLeft = 0;
    counting = false;
}
