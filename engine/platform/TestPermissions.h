#pragma once
// TestPermissions: a scriptable RuntimePermissions for tests.
//
// - Set(name, status) fixes what Check answers; unknown names read `fallback`
//   (ShouldAsk unless changed).
// - Requests are answered with `answerGranted` at once, unless `holdRequests`
//   is on: then they stay open until Answer(...) is called, like a system
//   question the user has not tapped yet.
// - Every request is recorded in `requests` (names, in order).

#include <map>
#include <string>
#include <vector>

#include "engine/platform/RuntimePermissions.h"

namespace vel::platform {

class TestPermissions : public RuntimePermissions {
  public:
    PermissionStatus fallback = PermissionStatus::ShouldAsk;
    bool answerGranted = true;
    bool holdRequests = false;
    std::vector<std::string> requests;

    void Set(std::string_view permission, PermissionStatus status) { status_[std::string(permission)] = status; }
    // Answers every open request (the user taps yes or no).
    void Answer(bool granted);
    size_t OpenRequests() const { return open_.size(); }

    PermissionStatus Check(std::string_view permission) const override;
    std::shared_ptr<const PermissionRequest> Request(std::string_view permission) override;

  private:
    void Settle(PermissionRequest& request, bool granted);
    std::map<std::string, PermissionStatus, std::less<>> status_;
    std::vector<std::shared_ptr<PermissionRequest>> open_;
};

}  // namespace vel::platform
