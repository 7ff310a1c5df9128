#pragma once
// DesktopPermissions: run-time permissions answered by the --permissions
// switch, the way a user would answer the system question.
//
// - grant: every permission reads Granted from the start (a user who said yes
//   long ago).
// - deny: every permission reads ShouldAsk until asked; the question is
//   answered "no" at once, and the permission reads Denied from then on.

#include <map>
#include <string>

#include "engine/platform/PlatformOptions.h"
#include "engine/platform/RuntimePermissions.h"

namespace vel::platform {

class DesktopPermissions : public RuntimePermissions {
  public:
    explicit DesktopPermissions(PermissionMode mode) : mode_(mode) {}

    PermissionStatus Check(std::string_view permission) const override;
    std::shared_ptr<const PermissionRequest> Request(std::string_view permission) override;

  private:
    PermissionMode mode_;
    std::map<std::string, PermissionStatus, std::less<>> answered_;
};

}  // namespace vel::platform
