#pragma once
// TestAndroidBridge: a scriptable Java runtime for tests.
//
// - DefineClass(name, methods): objects of that class can be made; each
//   instance call runs the matching handler (unknown methods give nothing).
//   Classes not defined cannot be made, like on desktop.
// - DefineStatic / DefineStaticField: static methods and fields by class.
// - Every call is recorded in `calls` as "Class.method(arg, ...)" ("new Class()"
//   for constructions), in order, so tests can check what the game asked.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/AndroidBridge.h"

namespace vel::platform {

class TestAndroidBridge : public AndroidBridge {
  public:
    using Handler = std::function<JavaValue(const JavaArgs&)>;
    using Methods = std::map<std::string, Handler, std::less<>>;

    std::vector<std::string> calls;
    bool runtimeAvailable = true;

    void DefineClass(const std::string& className, Methods methods = {});
    void DefineStatic(const std::string& className, const std::string& method, Handler handler);
    void DefineStaticField(const std::string& className, const std::string& field, JavaValue value);

    bool available() const override { return runtimeAvailable; }
    std::shared_ptr<JavaObject> NewObject(std::string_view className, const JavaArgs& args = {}) override;
    JavaValue CallStatic(std::string_view className, std::string_view method, const JavaArgs& args = {}) override;
    JavaValue GetStatic(std::string_view className, std::string_view field) override;

    // "5", "true", "\"text\"", "Class@object", "" for nothing.
    static std::string Describe(const JavaValue& value);
    void Record(std::string_view what, const JavaArgs& args);

  private:
    std::map<std::string, Methods, std::less<>> classes_;
    std::map<std::string, Methods, std::less<>> statics_;
    std::map<std::string, JavaValue, std::less<>> fields_;
};

}  // namespace vel::platform
