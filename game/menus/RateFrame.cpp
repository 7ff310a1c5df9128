/*
 * Runs the rating panel: a star tap lights the row and starts a delayed close, while a separate
 * routine holds game time still. Both routines share the handle closeRoutine, which is why each
 * start goes through StopCloseRoutine first. The close button and the delayed close both end in
 * Hide, the one place that sets the time scale back to 1.
 */
#include "game/menus/RateFrame.h"

#include "engine/core/Engine.h"
#include "engine/ui/Graphic.h"  // Button.h needs it complete
#include "engine/ui/Button.h"
#include "game/core/DataManager.h"
#include "game/core/Logs.h"
#include "game/menus/MenuAds.h"
#include "game/menus/PanelFlow.h"
#include "game/menus/RateStar.h"

void RateFrame::OnCreate() {
    FrameBase::OnCreate();
    vel::Ref<RateFrame> self(this);
    for (auto& ref : lstRateStar) {
        RateStar* star = ref.Get();
        if (!star) continue;
        star->Add([self](RateStar* tapped) {
            if (auto* f = self.Get()) f->HanlderSelectStar(tapped);
        });
        star->Active(false);
    }
    if (auto* b = closeBtn.Get())
        b->onClick.AddListener([self] {
            if (auto* f = self.Get()) f->OnCloseBtn();
        });
}

void RateFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    if (auto* found = DataManager::IfPresent()) found->PlayerData().RateGame = true;
    StopCloseRoutine();
    closeRoutine = StartRoutine(PauseRoutine());
}

vel::Routine RateFrame::PauseRoutine() {
    // A named awaiter: g++ 12 mishandles a lambda-holding temporary inside co_await.
    const vel::WaitWhile loading{[] { return PanelFlow::IsLoading(); }};
    co_await loading;
    vel::Time::SetTimeScale(0);
}

void RateFrame::HanlderSelectStar(RateStar* rateSelect) {
    Logs::Log("RateFrame - HanlderSelectStar - Start");
    if (!rateSelect) return;
    // Index 4 returns before the stars change and before DelayHide, so the panel stays open and a
    // close already under way keeps running.
    if (rateSelect->Index() == 4) {
        Logs::Log("RateFrame - HanlderSelectStar - 4");
        return;
    }
    // Compares each star's own Index, not its place in the list: a tap on index 2 lights 0, 1 and
    // 2 and dims 3 and 4, even if they were lit by an earlier tap.
    for (auto& ref : lstRateStar)
        if (RateStar* star = ref.Get()) star->Active(star->Index() <= rateSelect->Index());
    DelayHide();
}

void RateFrame::DelayHide() {
    // A second tap during the delay drops the first countdown, so the half second runs from the
    // latest tap.
    StopCloseRoutine();
    closeRoutine = StartRoutine(DelayHideRoutine());
}

vel::Routine RateFrame::DelayHideRoutine() {
    co_await vel::WaitUnscaledSeconds{kCloseDelay};
    closeRoutine = {};  // this routine is ending: Hide must not stop it from inside
    Hide(nullptr, false);
}

void RateFrame::StopCloseRoutine() {
    if (closeRoutine.IsRunning()) StopRoutine(closeRoutine);
    closeRoutine = {};
}

void RateFrame::OnCloseBtn() { Hide(nullptr, false); }

void RateFrame::Hide(std::function<void()> onCompleted, bool instant) {
    StopCloseRoutine();
    FrameBase::Hide(std::move(onCompleted), instant);
    MenuAds::AdmobInterstitial("nothing", false);
    vel::Time::SetTimeScale(1);
}

std::string RateFrame::StoreAddress() const { return "https://" + storeHost + "/store/apps/details?id=" + packageId; }

void RateFrame::OpenStorePage() {
    const std::string address = StoreAddress();
    Logs::Log("RateFrame - OpenStore - " + address);
    if (openAddress) openAddress(address);
}
