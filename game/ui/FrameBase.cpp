/*
 * Switches a panel on and off through its node's active flag, with optional animations in between.
 * Show goes through the virtual OnShow, so a subclass's own setup runs there too. A hide that
 * reaches its end, animated or not, passes through FinishHide, which deactivates the node before
 * either callback runs.
 */
#include "game/ui/FrameBase.h"

#include "engine/core/Node.h"
#include "game/ui/FrameManager.h"
#include "game/ui/UIAnimation.h"

void FrameBase::Show(std::function<void()> onCompleted) {
    node().SetActive(true);
    OnShow(nullptr, false);
    if (onCompleted) onCompleted();
}

void FrameBase::OnShow(std::function<void()> onCompleted, bool instant) {
    node().SetActive(true);
    // Frames of a registry share one canvas: the last sibling draws on top.
    node().SetAsLastSibling();
    hiding_ = false;
    // A hide still playing must be cut off first, or its completion would reach FinishHide and
    // deactivate the frame just shown.
    if (auto* hide = hideAnimation.Get()) hide->ResetState();
    if (auto* show = showAnimation.Get(); show && !instant) {
        show->Play(std::move(onCompleted));
        return;
    }
    if (onCompleted) onCompleted();
}

void FrameBase::Hide(std::function<void()> onCompleted, bool instant) {
    if (auto* show = showAnimation.Get()) show->ResetState();
    if (auto* hide = hideAnimation.Get(); hide && !instant) {
        vel::Ref<FrameBase> self(this);
        hiding_ = true;
        hide->Play([self, onCompleted = std::move(onCompleted)] {
            if (auto* frame = self.Get()) frame->FinishHide(onCompleted);
        });
        return;
    }
    FinishHide(onCompleted);
}

void FrameBase::FinishHide(const std::function<void()>& onCompleted) {
    hiding_ = false;
    node().SetActive(false);
    if (onHidden) onHidden(this);
    if (onCompleted) onCompleted();
}

bool FrameBase::IsVisible() const { return !hiding_ && node().activeInHierarchy(); }

void FrameBase::Init(FrameManager* manager) { uiManager = manager; }
