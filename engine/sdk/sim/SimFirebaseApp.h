#pragma once
// SimFirebaseApp: the Firebase dependency check on the desktop. Answers on
// the next frame step with a fixed status (Available unless a test or the
// app set another, to see the game run without Firebase).

#include <memory>

#include "engine/sdk/FirebaseApp.h"
#include "engine/sdk/sim/SdkEventQueue.h"

namespace vel::sdk {

class SimFirebaseApp final : public FirebaseApp {
  public:
    explicit SimFirebaseApp(std::shared_ptr<SdkEventQueue> queue, DependencyStatus status = DependencyStatus::Available)
        : queue_(std::move(queue)), status_(status) {}

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onMainThread) override {
        if (!onMainThread) return;
        queue_->Post(0, [onMainThread, s = status_] { onMainThread(s); });
    }
    void SetStatus(DependencyStatus status) { status_ = status; }

  private:
    std::shared_ptr<SdkEventQueue> queue_;
    DependencyStatus status_;
};

}  // namespace vel::sdk
