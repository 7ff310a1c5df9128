#pragma once
// SoakPlatform: the desktop phone services with answers a monkey run can
// switch while the game runs — permission answers (yes, no, or late), the
// cameras the phone has, the network — plus the simulated SDKs with
// switchable ad outcomes and answer delays.

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/platform/DeviceCameras.h"
#include "engine/platform/PlatformOptions.h"
#include "engine/platform/RuntimePermissions.h"

namespace vel {
class Engine;
struct AppOptions;
namespace platform {
class NetworkReachability;
}
namespace sdk {
class SimulatedSdks;
}
}  // namespace vel

namespace soak {

// Run-time permissions whose next answer the run chooses.
class SwitchablePermissions final : public vel::platform::RuntimePermissions {
  public:
    enum class Answer { Grant, Deny, Late };

    vel::platform::PermissionStatus Check(std::string_view permission) const override;
    std::shared_ptr<const vel::platform::PermissionRequest> Request(std::string_view permission) override;

    // Later questions get this answer; a switch to Grant or Deny also
    // forgets earlier answers (the player changed them in the system settings).
    void SetAnswer(Answer answer, bool lateGrants, int lateFrames);
    // Answers the late questions whose time has come (once a frame).
    void Tick();
    Answer answer() const { return answer_; }

  private:
    struct Late {
        std::shared_ptr<vel::platform::PermissionRequest> request;
        int framesLeft;
        bool grant;
    };
    Answer answer_ = Answer::Grant;
    bool lateGrants_ = true;
    int lateFrames_ = 30;
    std::map<std::string, vel::platform::PermissionStatus, std::less<>> answered_;
    std::vector<Late> late_;
};

// The phone's cameras, switchable (none, back only, front and back).
class SwitchableCameras final : public vel::platform::DeviceCameras {
  public:
    explicit SwitchableCameras(std::vector<vel::platform::SimulatedCamera> cameras) : cameras_(std::move(cameras)) {}
    std::vector<vel::platform::CameraDevice> devices() const override;
    void Set(std::vector<vel::platform::SimulatedCamera> cameras) { cameras_ = std::move(cameras); }

  protected:
    std::shared_ptr<vel::platform::CameraFeed> MakeFeed(const vel::platform::CameraDevice& device) override;

  private:
    std::vector<vel::platform::SimulatedCamera> cameras_;
};

struct SoakServices {
    SwitchablePermissions* permissions = nullptr;
    SwitchableCameras* cameras = nullptr;
    vel::platform::NetworkReachability* network = nullptr;
    vel::sdk::SimulatedSdks* sdks = nullptr;
};

// Answer delays of the simulated services at start (negative: their defaults).
struct ServiceDelays {
    double adLoad = -1;  // seconds from an ad request to its answer
    double fetch = -1;   // seconds from a remote-config fetch to its answer
};

// Installs the platform and the SDK simulations as the program does, from
// its options, with the switchable parts above.
SoakServices InstallSoakPlatform(vel::Engine& engine, const vel::AppOptions& options, ServiceDelays delays = {});

}  // namespace soak
