/*
 * Answers permission checks and requests from a mode fixed at construction, without a dialog or a
 * wait. In deny mode Request records the refusal in answered_, and that entry turns later checks
 * of the same permission from ShouldAsk into Denied.
 */
#include "engine/platform/DesktopPermissions.h"

#include "engine/core/Log.h"

namespace vel::platform {

const char* ToString(PermissionStatus status) {
    switch (status) {
        case PermissionStatus::Denied:
            return "denied";
        case PermissionStatus::Granted:
            return "granted";
        case PermissionStatus::ShouldAsk:
            return "should-ask";
    }
    return "denied";
}

PermissionStatus DesktopPermissions::Check(std::string_view permission) const {
    if (mode_ == PermissionMode::Grant) return PermissionStatus::Granted;
    auto it = answered_.find(permission);
    return it == answered_.end() ? PermissionStatus::ShouldAsk : it->second;
}

std::shared_ptr<const PermissionRequest> DesktopPermissions::Request(std::string_view permission) {
    auto request = std::make_shared<PermissionRequest>();
    request->permission = std::string(permission);
    // Already answered when handed out, so GallerySaver gets its decision within the same call.
    request->answered = true;
    request->granted = mode_ == PermissionMode::Grant;
    if (!request->granted) {
        answered_[request->permission] = PermissionStatus::Denied;
        Log::Info("Platform: permission " + request->permission + " refused (--permissions deny)");
    }
    return request;
}

}  // namespace vel::platform
