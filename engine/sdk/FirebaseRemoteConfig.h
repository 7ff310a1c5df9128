#pragma once
// FirebaseRemoteConfig: the Remote Config client as the game uses it.
//
//   rc.SetDefaults({{"config_ads_version", json}}, [](const TaskResult&) { ... });
//   rc.Fetch(0, [](const TaskResult& r) { ... });    // 0: always ask the server
//   rc.Activate([](bool changed, const TaskResult&) { ... });
//   rc.GetValue("config_ads_version").StringValue();
//
// - Every continuation runs later, on the main thread, at a frame step.
// - Fetched values do nothing until activated; GetValue reads the activated
//   value, else the registered default, else a static empty value.
// - Fetch(cacheExpirySeconds) answers from the last successful fetch when it
//   is younger than the expiry, without asking the server.
// - Found with Engine::Get().Service<FirebaseRemoteConfig>().

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/sdk/ConfigValue.h"

namespace vel::sdk {

// How an asynchronous call ended.
struct TaskResult {
    enum class Status { Completed, Faulted, Canceled };
    Status status = Status::Completed;
    std::string error;  // when faulted
    bool succeeded() const { return status == Status::Completed; }
};

enum class LastFetchStatus { NoFetchYet, Success, Failure, Pending };

class FirebaseRemoteConfig {
  public:
    virtual ~FirebaseRemoteConfig() = default;

    virtual void SetDefaults(std::map<std::string, std::string> defaults,
                             std::function<void(const TaskResult&)> onDone) = 0;
    virtual void Fetch(double cacheExpirySeconds, std::function<void(const TaskResult&)> onDone) = 0;
    // onDone(changed, result): changed is true when fetched values replaced the active ones.
    virtual void Activate(std::function<void(bool changed, const TaskResult&)> onDone) = 0;
    virtual ConfigValue GetValue(const std::string& key) const = 0;
    // Every key that has an active or a default value, sorted.
    virtual std::vector<std::string> Keys() const = 0;
    virtual LastFetchStatus lastFetchStatus() const = 0;
};

}  // namespace vel::sdk
