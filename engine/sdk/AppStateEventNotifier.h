#pragma once
// AppStateEventNotifier: the AdMob SDK's report of the app going to the
// background and coming back to the foreground (raised on the main thread).
// The SDK that owns it calls Raise when the engine's application is paused or
// resumed; tests may call it too.

#include "engine/sdk/AdmobTypes.h"
#include "engine/sdk/SdkEvent.h"

namespace vel::sdk {

class AppStateEventNotifier {
  public:
    SdkEvent<AppState> AppStateChanged;

    // Tells every handler; a repeat of the current state is not raised again.
    void Raise(AppState state) {
        if (state == state_) return;
        state_ = state;
        AppStateChanged.Invoke(state);
    }
    AppState state() const { return state_; }

  private:
    AppState state_ = AppState::Foreground;
};

}  // namespace vel::sdk
