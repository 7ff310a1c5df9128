#pragma once
// Vibration: asks the device for its default short vibration.
//
// On desktop there is nothing to shake: each request is counted and written
// to the log at debug level, so tests and the debug console can see it. An
// Android build attaches a subclass that calls the phone's vibrator.
// Whether the player allowed vibration is the caller's business (settings).

#include <string_view>

namespace vel {

class Vibration {
  public:
    virtual ~Vibration() = default;

    // The current engine's Vibration service; attaches the desktop one when missing.
    static Vibration& Get();

    // One default vibration.
    virtual void Vibrate();
    // Requests since this service was made.
    int count() const { return count_; }

  protected:
    int count_ = 0;
};

}  // namespace vel
