/*
 * Answers permission questions from a map that tests fill and settled requests update, so Check
 * afterwards reports the last answer given.
 */
#include "engine/platform/TestPermissions.h"

namespace vel::platform {

PermissionStatus TestPermissions::Check(std::string_view permission) const {
    auto it = status_.find(permission);
    return it == status_.end() ? fallback : it->second;
}

std::shared_ptr<const PermissionRequest> TestPermissions::Request(std::string_view permission) {
    requests.emplace_back(permission);
    // When held, open_ shares this object with the caller, so Answer later settles the one the
    // caller has.
    auto request = std::make_shared<PermissionRequest>();
    request->permission = std::string(permission);
    // A granted permission settles at once, even under holdRequests.
    if (Check(permission) == PermissionStatus::Granted)
        Settle(*request, true);
    else if (holdRequests)
        open_.push_back(request);
    else
        Settle(*request, answerGranted);
    return request;
}

void TestPermissions::Answer(bool granted) {
    auto open = std::move(open_);
    open_.clear();
    for (auto& r : open) Settle(*r, granted);
}

void TestPermissions::Settle(PermissionRequest& request, bool granted) {
    request.answered = true;
    request.granted = granted;
    status_[request.permission] = granted ? PermissionStatus::Granted : PermissionStatus::Denied;
}

}  // namespace vel::platform
