#pragma once
// DesktopAndroidBridge: the bridge of a desktop build, where no Java runtime
// exists. No object can be made, static calls and fields give nothing; each
// refusal is logged once per class at debug level, so a game that asks every
// frame does not flood the log.

#include <set>
#include <string>

#include "engine/platform/AndroidBridge.h"

namespace vel::platform {

class DesktopAndroidBridge : public AndroidBridge {
  public:
    bool available() const override { return false; }
    std::shared_ptr<JavaObject> NewObject(std::string_view className, const JavaArgs& args = {}) override;
    JavaValue CallStatic(std::string_view className, std::string_view method, const JavaArgs& args = {}) override;
    JavaValue GetStatic(std::string_view className, std::string_view field) override;

  private:
    void NoteOnce(std::string_view className);
    std::set<std::string, std::less<>> noted_;
};

}  // namespace vel::platform
