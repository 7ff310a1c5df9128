#pragma once
// AndroidBridge: calls into the Android Java runtime — create an object of a
// class, call static and instance methods, read static fields.
//
// - Values cross the bridge as JavaValue: nothing (void), bool, int, long,
//   float, double, text, or a Java object.
// - NewObject gives null when the class cannot be made (no Java runtime,
//   unknown class, constructor failed); callers log their own message and
//   skip the later calls.
// - A call on a missing method or field gives nothing (logged by the bridge).
// On desktop there is no Java runtime: see DesktopAndroidBridge.

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vel::platform {

class JavaObject;
using JavaValue =
    std::variant<std::monostate, bool, int, long long, float, double, std::string, std::shared_ptr<JavaObject>>;
using JavaArgs = std::vector<JavaValue>;

// A live Java object held by the game.
class JavaObject {
  public:
    virtual ~JavaObject() = default;
    virtual const std::string& className() const = 0;
    // Instance method by name.
    virtual JavaValue Call(std::string_view method, const JavaArgs& args = {}) = 0;
};

class AndroidBridge {
  public:
    virtual ~AndroidBridge() = default;
    // True when a Java runtime is there to talk to.
    virtual bool available() const = 0;
    // A new object of `className` (dotted or simple name); null when it cannot be made.
    virtual std::shared_ptr<JavaObject> NewObject(std::string_view className, const JavaArgs& args = {}) = 0;
    virtual JavaValue CallStatic(std::string_view className, std::string_view method, const JavaArgs& args = {}) = 0;
    virtual JavaValue GetStatic(std::string_view className, std::string_view field) = 0;
};

}  // namespace vel::platform
