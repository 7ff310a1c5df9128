/*
 * Answers each Java request with null or an empty value and logs the first one for a class name.
 * The three calls share the set of noted names, so a static call on a class already refused by
 * NewObject logs nothing more.
 */
#include "engine/platform/DesktopAndroidBridge.h"

#include "engine/core/Log.h"

namespace vel::platform {

void DesktopAndroidBridge::NoteOnce(std::string_view className) {
    if (noted_.contains(className)) return;
    noted_.emplace(className);
    Log::Debug("AndroidBridge: no Java runtime on this platform; " + std::string(className) + " is not available");
}

std::shared_ptr<JavaObject> DesktopAndroidBridge::NewObject(std::string_view className, const JavaArgs&) {
    NoteOnce(className);
    return nullptr;
}

JavaValue DesktopAndroidBridge::CallStatic(std::string_view className, std::string_view, const JavaArgs&) {
    NoteOnce(className);
    return {};
}

JavaValue DesktopAndroidBridge::GetStatic(std::string_view className, std::string_view) {
    NoteOnce(className);
    return {};
}

}  // namespace vel::platform
