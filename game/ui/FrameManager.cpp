/*
 * Builds frames under the registry's own node, records them in creation order, and answers which
 * visible one is on top or holds the back key. Both queries walk lstFrameReleases without pruning
 * it, so they check each Ref before use.
 */
#include "game/ui/FrameManager.h"

#include "game/core/Logs.h"

void FrameManager::OnAwake() {
    lstFrameReleases.clear();
    if (!firstFrame) return;
    if (FrameBase* frame = CreateFrame(*firstFrame)) frame->Show();
}

FrameBase* FrameManager::CreateFrame(const vel::Template& t) {
    vel::Node* root = vel::Instantiate(t, &node());
    FrameBase* frame = root ? root->GetComponent<FrameBase>() : nullptr;
    if (!frame) {
        Logs::LogError("[FrameManager] The template " + t.name() + " builds no frame.");
        if (root) vel::Destroy(root);
        return nullptr;
    }
    frame->Init(this);
    lstFrameReleases.emplace_back(frame);
    return frame;
}

FrameBase* FrameManager::TopVisible() const {
    FrameBase* top = nullptr;
    for (const auto& ref : lstFrameReleases) {
        FrameBase* frame = ref.Get();
        // Sibling indices compare only under one parent. With visible frames at 2 and 5 and a
        // hidden one at 7, the frame at 5 wins.
        if (!frame || !frame->IsVisible() || frame->node().parent() != &node()) continue;
        if (!top || frame->node().siblingIndex() > top->node().siblingIndex()) top = frame;
    }
    return top;
}

FrameBase* FrameManager::BlockingVisible() const {
    for (const auto& ref : lstFrameReleases)
        if (FrameBase* frame = ref.Get(); frame && frame->BlocksBackKey() && frame->IsVisible()) return frame;
    return nullptr;
}
