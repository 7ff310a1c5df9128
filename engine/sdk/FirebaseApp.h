#pragma once
// FirebaseApp: the Firebase client's start-up check of its dependencies
// (Google Play services on a phone). The answer comes later, on the main
// thread. Found with Engine::Get().Service<FirebaseApp>().

#include <functional>

namespace vel::sdk {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther,
};
// The status name as the client prints it ("Available", "UnavailableMissing", ...).
const char* ToString(DependencyStatus status);

class FirebaseApp {
  public:
    virtual ~FirebaseApp() = default;
    // Checks (and on a phone tries to fix) the dependencies; onMainThread runs once.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> onMainThread) = 0;
};

}  // namespace vel::sdk
