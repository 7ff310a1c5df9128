/*
 * Answers Java calls from tables that a test fills beforehand, and logs what was asked. A lookup
 * without an entry, or a runtime switched off, yields a null object or an empty value rather than
 * an error. Objects log through the bridge that made them, so constructions, instance calls and
 * static calls share one ordered list.
 */
#include "engine/platform/TestAndroidBridge.h"

namespace vel::platform {
namespace {

// Holds the bridge by reference, so an object must not outlive it. The handlers are its own copy:
// defining the class again affects only objects made afterwards.
class TestJavaObject : public JavaObject {
  public:
    TestJavaObject(TestAndroidBridge& bridge, std::string className, const TestAndroidBridge::Methods& methods)
        : bridge_(bridge), className_(std::move(className)), methods_(methods) {}
    const std::string& className() const override { return className_; }
    JavaValue Call(std::string_view method, const JavaArgs& args) override {
        bridge_.Record(className_ + "." + std::string(method), args);
        // runtimeAvailable is not consulted here, so an object made earlier keeps answering after
        // the flag is turned off.
        auto it = methods_.find(method);
        return it == methods_.end() ? JavaValue{} : it->second(args);
    }

  private:
    TestAndroidBridge& bridge_;
    std::string className_;
    TestAndroidBridge::Methods methods_;
};

}  // namespace

void TestAndroidBridge::DefineClass(const std::string& className, Methods methods) {
    // Replaces the whole method table of the class, where DefineStatic sets one method and leaves
    // its neighbours.
    classes_[className] = std::move(methods);
}

void TestAndroidBridge::DefineStatic(const std::string& className, const std::string& method, Handler handler) {
    statics_[className][method] = std::move(handler);
}

void TestAndroidBridge::DefineStaticField(const std::string& className, const std::string& field, JavaValue value) {
    fields_[className + "." + field] = std::move(value);
}

std::shared_ptr<JavaObject> TestAndroidBridge::NewObject(std::string_view className, const JavaArgs& args) {
    // Logged ahead of the checks, so a construction that ends in null still shows in the list.
    Record("new " + std::string(className), args);
    if (!runtimeAvailable) return nullptr;
    auto it = classes_.find(className);
    if (it == classes_.end()) return nullptr;
    return std::make_shared<TestJavaObject>(*this, it->first, it->second);
}

JavaValue TestAndroidBridge::CallStatic(std::string_view className, std::string_view method, const JavaArgs& args) {
    Record(std::string(className) + "." + std::string(method), args);
    if (!runtimeAvailable) return {};
    auto cls = statics_.find(className);
    if (cls == statics_.end()) return {};
    auto m = cls->second.find(method);
    return m == cls->second.end() ? JavaValue{} : m->second(args);
}

JavaValue TestAndroidBridge::GetStatic(std::string_view className, std::string_view field) {
    // Field reads leave no entry in calls, unlike static calls.
    if (!runtimeAvailable) return {};
    // The key is built as DefineStaticField builds it: class "a.B" and field "X" give "a.B.X".
    auto it = fields_.find(std::string(className) + "." + std::string(field));
    return it == fields_.end() ? JavaValue{} : it->second;
}

std::string TestAndroidBridge::Describe(const JavaValue& value) {
    struct Visitor {
        std::string operator()(std::monostate) const { return ""; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(long long i) const { return std::to_string(i); }
        std::string operator()(float f) const { return std::to_string(f); }
        std::string operator()(double d) const { return std::to_string(d); }
        std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
        std::string operator()(const std::shared_ptr<JavaObject>& o) const {
            return o ? o->className() + "@object" : "null";
        }
    };
    return std::visit(Visitor{}, value);
}

void TestAndroidBridge::Record(std::string_view what, const JavaArgs& args) {
    std::string line(what);
    line += "(";
    // The separator goes before each argument but the first: "Toast.show" with 5 and the string hi
    // becomes Toast.show(5, "hi").
    for (size_t i = 0; i < args.size(); ++i) line += (i ? ", " : "") + Describe(args[i]);
    line += ")";
    calls.push_back(std::move(line));
}

}  // namespace vel::platform
