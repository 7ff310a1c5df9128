#pragma once
// SimRemoteConfig: Firebase Remote Config on the desktop. The "server" is a
// JSON file (--remote-config FILE): an object of key → value, where a text
// value is taken as it is and any other value as its compact JSON text
// (so a whole record can be written inline).
//
// - Fetch answers after the fetch latency. It fails when the options say the
//   service is unavailable, or when the file cannot be read or is not a JSON
//   object (logged); no file at all is a server with no values.
// - The file is read at each fetch, so editing it while the game runs
//   takes effect at the next fetch (with a cache expiry that allows one).
// - Activated values persist, as a real client keeps them: they are written
//   to Settings::activeFile (in the data folder, "remote_config_active.json")
//   at each activation and read back at construction, so a start whose fetch
//   fails works with the last activated configuration, not the defaults. A
//   damaged file is logged and ignored; an empty path keeps them in memory.
// - Continuations run on the main thread at a frame step.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "engine/sdk/FirebaseRemoteConfig.h"
#include "engine/sdk/sim/SdkEventQueue.h"

namespace vel::sdk {

class SimRemoteConfig final : public FirebaseRemoteConfig {
  public:
    struct Settings {
        std::filesystem::path serverFile;
        double fetchLatency = 0.5;
        bool unavailable = false;
        std::filesystem::path activeFile;  // empty: activated values are not kept across runs
    };
    static constexpr const char* kActiveFileName = "remote_config_active.json";
    SimRemoteConfig(std::shared_ptr<SdkEventQueue> queue, Settings settings);

    void SetDefaults(std::map<std::string, std::string> defaults,
                     std::function<void(const TaskResult&)> onDone) override;
    void Fetch(double cacheExpirySeconds, std::function<void(const TaskResult&)> onDone) override;
    void Activate(std::function<void(bool changed, const TaskResult&)> onDone) override;
    ConfigValue GetValue(const std::string& key) const override;
    std::vector<std::string> Keys() const override;
    LastFetchStatus lastFetchStatus() const override { return status_; }

    Settings& settings() { return settings_; }
    // How many times the server was asked (a cached answer does not count).
    int serverRequests() const { return serverRequests_; }

  private:
    // The server's values, or the reason they could not be had.
    std::optional<std::map<std::string, std::string>> ReadServer(std::string& error) const;
    void LoadActive();
    void SaveActive() const;

    std::shared_ptr<SdkEventQueue> queue_;
    Settings settings_;
    std::map<std::string, std::string> defaults_, active_;
    std::optional<std::map<std::string, std::string>> fetched_;  // waiting for Activate
    std::optional<double> lastSuccessAt_;
    LastFetchStatus status_ = LastFetchStatus::NoFetchYet;
    int serverRequests_ = 0;
    std::shared_ptr<char> life_ = std::make_shared<char>();
};

}  // namespace vel::sdk
