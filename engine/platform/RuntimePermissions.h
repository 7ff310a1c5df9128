#pragma once
// RuntimePermissions: the phone's run-time permissions, by Android name, and
// the camera-use authorisation.
//
// - Check(name): the current answer. ShouldAsk means the user has not
//   answered yet (asking will show the system question).
// - Request(name): asks the user. The answer arrives later on a phone; the
//   returned request reads `answered` once it has come, and Check() reports
//   it from then on. A question already answered "granted" is answered at once.
// - The camera authorisation is the permission kCamera.
// Main thread only.

#include <memory>
#include <string>
#include <string_view>

namespace vel::platform {

enum class PermissionStatus { Denied, Granted, ShouldAsk };
const char* ToString(PermissionStatus status);

inline constexpr const char* kReadExternalStorage = "android.permission.READ_EXTERNAL_STORAGE";
inline constexpr const char* kWriteExternalStorage = "android.permission.WRITE_EXTERNAL_STORAGE";
inline constexpr const char* kCamera = "android.permission.CAMERA";

// One question put to the user; shared by the asker and the platform.
struct PermissionRequest {
    std::string permission;
    bool answered = false;
    bool granted = false;
};

class RuntimePermissions {
  public:
    virtual ~RuntimePermissions() = default;

    // The current answer for an Android permission name.
    virtual PermissionStatus Check(std::string_view permission) const = 0;
    // Asks the user; never null.
    virtual std::shared_ptr<const PermissionRequest> Request(std::string_view permission) = 0;

    // Granted, nothing else.
    bool HasUserAuthorizedPermission(std::string_view permission) const {
        return Check(permission) == PermissionStatus::Granted;
    }
    void RequestUserPermission(std::string_view permission) { Request(permission); }
    bool HasCameraAuthorization() const { return HasUserAuthorizedPermission(kCamera); }
    // Wait on the result's `answered` (a routine: co_await WaitUntil{...}).
    std::shared_ptr<const PermissionRequest> RequestCameraAuthorization() { return Request(kCamera); }
};

}  // namespace vel::platform
