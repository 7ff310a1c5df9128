#pragma once
// FirebaseAnalytics: analytics events with text and number parameters, and
// user properties. Fire and forget: nothing is returned, nothing is retried.
// Found with Engine::Get().Service<FirebaseAnalytics>().

#include <string>
#include <variant>
#include <vector>

namespace vel::sdk {

// One event parameter: a text, a whole number or a decimal number.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, long long, double> value;

    AnalyticsParameter(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
    AnalyticsParameter(std::string n, const char* v) : name(std::move(n)), value(std::string(v)) {}
    AnalyticsParameter(std::string n, long long v) : name(std::move(n)), value(v) {}
    AnalyticsParameter(std::string n, int v) : name(std::move(n)), value(static_cast<long long>(v)) {}
    AnalyticsParameter(std::string n, double v) : name(std::move(n)), value(v) {}
};

class FirebaseAnalytics {
  public:
    virtual ~FirebaseAnalytics() = default;
    // Parameters are kept in the order given.
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters = {}) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

}  // namespace vel::sdk
