/*
 * Builds frames from templates under the registry's node and records them, which is how GetFrame
 * finds them on later requests.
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
        // The root already hangs under this node, so without this a rejected template would leave
        // a stray child.
        if (root) vel::Destroy(root);
        return nullptr;
    }
    frame->Init(this);
    lstFrameReleases.emplace_back(frame);
    return frame;
}
