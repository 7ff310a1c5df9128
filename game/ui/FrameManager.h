#pragma once
// FrameManager: the scene's registry of screen panels. It creates each kind of
// frame once, on first request, from its templates, keeps it for the rest of
// the scene visit and shows it on every request. One per scene (a
// Singleton<FrameManager>), destroyed with its scene.
//
// - At creation: when `firstFrame` is set, that frame is created and shown.
// - GetFrame<T>(): the first created frame that is a T (a subclass counts),
//   in creation order; else a new frame from the first template in
//   `lstFrameCollectes` whose root is a T; else null. New frames become the
//   registry node's last child, and every show brings a frame to the front
//   again, so the frame shown last draws over the others.
// - Push<T>(pushOption, onCompleted): GetFrame<T>(), then pushOption(frame)
//   (hand it its data before it shows), then frame->Show(onCompleted).
//   Null, and nothing shown, when no frame of class T can be had.
// - TopVisible(): the visible frame drawn over every other visible frame of
//   this registry (its node's last such child); null when none is visible.
// - BlockingVisible(): a visible frame that takes the back key (BlocksBackKey),
//   wherever it is drawn; null when none.
// There is no stack: pushing a frame never hides another.
//
//   HomeFrame* home = FrameManager::Instance()->Push<HomeFrame>();
//   FrameManager::Instance()->Push<WinFrame>([&](WinFrame* f) { f->score = 3; });

#include <functional>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "game/core/Singleton.h"
#include "game/ui/FrameBase.h"

class FrameManager : public Singleton<FrameManager> {
  public:
    const vel::Template* firstFrame = nullptr;            // created and shown at creation; may be null
    std::vector<const vel::Template*> lstFrameCollectes;  // searched in list order
    std::vector<vel::Ref<FrameBase>> lstFrameReleases;    // frames created so far, creation order

    template <class T>
    T* Push(std::function<void(T*)> pushOption = nullptr, std::function<void()> onCompleted = nullptr) {
        T* frame = GetFrame<T>();
        if (!frame) return nullptr;
        if (pushOption) pushOption(frame);
        frame->Show(std::move(onCompleted));
        return frame;
    }

    template <class T>
    T* GetFrame() {
        for (auto& ref : lstFrameReleases)
            if (auto* frame = dynamic_cast<T*>(ref.Get())) return frame;
        for (const vel::Template* t : lstFrameCollectes)
            if (t && t->RootIs<T>()) return dynamic_cast<T*>(CreateFrame(*t));
        return nullptr;
    }

    FrameBase* TopVisible() const;
    FrameBase* BlockingVisible() const;

    void OnAwake() override;

  private:
    // Builds a frame as the last child of this node and records it; null (logged)
    // when the template builds no frame.
    FrameBase* CreateFrame(const vel::Template& t);
};
