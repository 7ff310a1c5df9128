/*
 * Closes on either button, and swaps the banner for the MREC on show and back again on hide. Both
 * buttons go through Hide, so the ad swap is undone however the player leaves.
 */
#include "game/menus/WarningFrame.h"

#include "engine/ui/Graphic.h"  // Button.h needs it complete
#include "engine/ui/Button.h"
#include "game/menus/MenuAds.h"
#include "game/menus/PanelFlow.h"

void WarningFrame::OnCreate() {
    FrameBase::OnCreate();
    vel::Ref<WarningFrame> self(this);
    if (auto* b = cancelBtn.Get())
        b->onClick.AddListener([self] {
            if (auto* f = self.Get()) f->OnCancelBtn();
        });
    if (auto* b = exitBtn.Get())
        b->onClick.AddListener([self] {
            if (auto* f = self.Get()) f->OnExitBtn();
        });
}

void WarningFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    MenuAds::ShowBanner(false);
    MenuAds::ShowMrec(true);
}

void WarningFrame::Hide(std::function<void()> onCompleted, bool instant) {
    FrameBase::Hide(std::move(onCompleted), instant);
    MenuAds::ShowMrec(false);
    MenuAds::ShowBanner(true);
}

void WarningFrame::OnCancelBtn() { Hide(); }

// Hide comes first, so the MREC is withdrawn and the banner requested before the interstitial and
// the scene change are asked for.
void WarningFrame::OnExitBtn() {
    Hide();
    MenuAds::MaxInterstitial();
    PanelFlow::LoadScene("Home");
}
