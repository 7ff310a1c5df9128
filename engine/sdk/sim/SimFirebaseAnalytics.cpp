/*
 * Checks analytics events and user properties against naming and size limits and appends each
 * accepted one as a JSON line. Both public methods go the same way: validate, build a Json object,
 * stamp it with Now and hand it to WriteLine, which reports whether the line was kept. sent_ grows
 * only on that success, so refused or failed records are not counted.
 */
#include "engine/sdk/sim/SimFirebaseAnalytics.h"

#include <cctype>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace vel::sdk {

namespace {

bool ValidName(const std::string& name, size_t maxLength) {
    if (name.empty() || name.size() > maxLength || !std::isalpha(static_cast<unsigned char>(name[0]))) return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    // rfind from position 0 tests the prefix only: "ga_x" is refused, while "gap" and "my_ga_x"
    // pass.
    for (const char* reserved : {"firebase_", "google_", "ga_"})
        if (name.rfind(reserved, 0) == 0) return false;
    return true;
}

double Now() {
    // Milliseconds are enough and keep the lines short and stable.
    const double t = Engine::Exists() ? Engine::Get().clock().realtimeSinceStartup() : 0.0;
    // For example, 12.34567 becomes 12345.67, rounds to 12346 and is returned as 12.346.
    return std::round(t * 1000.0) / 1000.0;
}

// A stand-in service must never take the game down: nothing thrown while
// writing reaches the caller. False when the line was not kept.
bool WriteLine(JsonLinesFile& file, const Json& line, const std::string& what) {
    try {
        file.Append(DumpJson(line));
        return true;
    } catch (const std::exception& e) {
        Log::Error("[SimAnalytics] " + what + " not kept: " + e.what());
        return false;
    }
}

}  // namespace

// An empty dataDir must stay an empty path: joined with kFileName it would become a relative path,
// pointing into the working directory.
SimFirebaseAnalytics::SimFirebaseAnalytics(const std::filesystem::path& dataDir)
    : file_(dataDir.empty() ? std::filesystem::path{} : dataDir / kFileName) {}

void SimFirebaseAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    if (!ValidName(name, 40)) {
        Log::Warning("[SimAnalytics] event name \"" + name + "\" is not allowed; event not sent");
        return;
    }
    if (parameters.size() > 25) {
        Log::Warning("[SimAnalytics] event " + name + " has more than 25 parameters; event not sent");
        return;
    }
    // Parameters are gathered here before anything is written, so one bad name drops the whole
    // event instead of leaving a partial line.
    Json params = Json::object();
    for (const auto& p : parameters) {
        if (!ValidName(p.name, 40)) {
            Log::Warning("[SimAnalytics] parameter name \"" + p.name + "\" of event " + name +
                         " is not allowed; event not sent");
            return;
        }
        if (auto* text = std::get_if<std::string>(&p.value))
            params[p.name] = Utf8Prefix(*text, 100);  // the service keeps 100 characters
        else if (auto* whole = std::get_if<long long>(&p.value))
            params[p.name] = *whole;
        else
            params[p.name] = std::get<double>(p.value);
    }
    Json line = Json::object();
    line["time"] = Now();
    line["event"] = name;
    line["parameters"] = std::move(params);
    if (WriteLine(file_, line, "event " + name)) ++sent_;
}

void SimFirebaseAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    // Unlike long event texts, which are cut, a value over 36 bytes is refused. An empty value
    // passes.
    if (!ValidName(name, 24) || value.size() > 36) {
        Log::Warning("[SimAnalytics] user property \"" + name + "\" or its value is not allowed; not sent");
        return;
    }
    Json line = Json::object();
    line["time"] = Now();
    line["userProperty"] = name;
    line["value"] = value;
    if (WriteLine(file_, line, "user property " + name)) ++sent_;
}

}  // namespace vel::sdk
