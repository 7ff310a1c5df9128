/*
 * Keeps three sets of text values: defaults, fetched values waiting for activation, and active
 * values. Fetch reads the server file into the waiting set, Activate moves that set into the
 * active one and saves it, and GetValue looks in the active set before the defaults. Fetched
 * values therefore stay invisible to readers until Activate has run. Completion callbacks go
 * through the event queue and never run inside the call that was given them.
 */
#include "engine/sdk/sim/SimRemoteConfig.h"

#include <set>

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace vel::sdk {

SimRemoteConfig::SimRemoteConfig(std::shared_ptr<SdkEventQueue> queue, Settings settings)
    : queue_(std::move(queue)), settings_(std::move(settings)) {
    LoadActive();
}

void SimRemoteConfig::LoadActive() {
    if (settings_.activeFile.empty()) return;
    std::error_code readError;
    auto text = ReadFile(settings_.activeFile, &readError, read_limit::kConfig);
    if (!text) {
        // A missing file is the normal state before anything was ever activated, so only other
        // read errors are logged.
        if (readError != std::errc::no_such_file_or_directory)
            Log::Warning("[SimRemoteConfig] cannot read " + settings_.activeFile.string() + " (" + readError.message() +
                         "); starting with no activated values");
        return;
    }
    Json j;
    std::string error;
    if (!ParseJson(*text, j, &error) || !j.is_object()) {
        Log::Warning("[SimRemoteConfig] " + settings_.activeFile.string() + " is not a JSON object" +
                     (error.empty() ? "" : " (" + error + ")") + "; starting with no activated values");
        return;
    }
    // SaveActive writes nothing but strings, so an entry of another type did not come from it and
    // is skipped.
    for (auto& [key, value] : j.items())
        if (value.is_string()) active_[key] = value.get<std::string>();
}

// Writes the whole active map, replacing the earlier file. A failure is only logged: the values in
// memory stay in force for this run.
void SimRemoteConfig::SaveActive() const {
    if (settings_.activeFile.empty()) return;
    Json j = Json::object();
    for (const auto& [key, value] : active_) j[key] = value;
    std::error_code ec;
    if (!WriteFileAtomic(settings_.activeFile, DumpJson(j), &ec))
        Log::Warning("[SimRemoteConfig] cannot keep the activated values in " + settings_.activeFile.string() + " (" +
                     ec.message() + ")");
}

void SimRemoteConfig::SetDefaults(std::map<std::string, std::string> defaults,
                                  std::function<void(const TaskResult&)> onDone) {
    // Replaces the whole earlier set, with no merging. The new defaults are readable at once; only
    // the callback waits for the queue.
    defaults_ = std::move(defaults);
    if (onDone) queue_->Post(0, [onDone] { onDone(TaskResult{}); });
}

// An empty map is a success with no values; nullopt is a failure, and `error` then holds the
// reason.
std::optional<std::map<std::string, std::string>> SimRemoteConfig::ReadServer(std::string& error) const {
    std::map<std::string, std::string> values;
    if (settings_.serverFile.empty()) return values;
    std::error_code readError;
    auto text = ReadFile(settings_.serverFile, &readError, read_limit::kConfig);
    if (!text) {
        error =
            "cannot read the remote config file " + settings_.serverFile.string() + " (" + readError.message() + ")";
        return std::nullopt;
    }
    Json j;
    std::string parseError;
    if (!ParseJson(*text, j, &parseError) || !j.is_object()) {
        error = "the remote config file " + settings_.serverFile.string() + " is not a JSON object" +
                (parseError.empty() ? "" : " (" + parseError + ")");
        return std::nullopt;
    }
    // A string is taken without quotes, so "5" and 5 in the file both give the text 5. Dumping
    // strings too would add quotes to the value.
    for (auto& [key, value] : j.items()) values[key] = value.is_string() ? value.get<std::string>() : DumpJson(value);
    return values;
}

// With a success at time 100 and an expiry of 60, a call at 130 is answered from the cache (30 <
// 60) and one at 160 asks the server (60 < 60 is false). A cached answer leaves the status and the
// waiting values as they were.
void SimRemoteConfig::Fetch(double cacheExpirySeconds, std::function<void(const TaskResult&)> onDone) {
    const double now = queue_->now();
    if (lastSuccessAt_ && now - *lastSuccessAt_ < cacheExpirySeconds) {
        // Young enough: answered from the cache, the server is not asked.
        if (onDone) queue_->Post(0, [onDone] { onDone(TaskResult{}); });
        return;
    }
    status_ = LastFetchStatus::Pending;
    // The queue can outlive this object, and the lambda holds a plain `this`. Once life_ is gone
    // the weak pointer has expired, and the lambda returns before touching any member; onDone is
    // then not called.
    queue_->Post(settings_.fetchLatency, [this, onDone, life = std::weak_ptr<char>(life_)] {
        if (life.expired()) return;
        ++serverRequests_;
        TaskResult result;
        // Read when the answer is due, so a change made through settings() during the latency
        // still counts.
        if (settings_.unavailable) {
            result = {TaskResult::Status::Faulted, "The remote config server is unreachable."};
        } else {
            std::string error;
            if (auto values = ReadServer(error)) {
                // Replaces values from an earlier fetch that were never activated. A failed fetch
                // leaves both these and lastSuccessAt_ untouched.
                fetched_ = std::move(*values);
                lastSuccessAt_ = queue_->now();
                Log::Info("[SimRemoteConfig] fetched " + std::to_string(fetched_->size()) + " values");
            } else {
                Log::Warning("[SimRemoteConfig] fetch failed: " + error);
                result = {TaskResult::Status::Faulted, error};
            }
        }
        // Set before the callback, so that onDone already sees the final status.
        status_ = result.succeeded() ? LastFetchStatus::Success : LastFetchStatus::Failure;
        if (onDone) onDone(result);
    });
}

void SimRemoteConfig::Activate(std::function<void(bool, const TaskResult&)> onDone) {
    queue_->Post(0, [this, onDone, life = std::weak_ptr<char>(life_)] {
        if (life.expired()) return;
        bool changed = false;
        // With nothing waiting, activation still succeeds and reports changed as false.
        if (fetched_) {
            // Must be compared before the move below empties the fetched map.
            changed = *fetched_ != active_;
            active_ = std::move(*fetched_);
            // A moved-from optional still counts as filled; without the reset a second Activate
            // would install the leftover map over the active values.
            fetched_.reset();
            if (changed) SaveActive();
        }
        if (onDone) onDone(changed, TaskResult{});
    });
}

// An active value wins over a default even when its text is empty. A key in neither map gives an
// empty text marked StaticValue.
ConfigValue SimRemoteConfig::GetValue(const std::string& key) const {
    if (auto it = active_.find(key); it != active_.end()) return {it->second, ValueSource::RemoteValue};
    if (auto it = defaults_.find(key); it != defaults_.end()) return {it->second, ValueSource::DefaultValue};
    return {"", ValueSource::StaticValue};
}

std::vector<std::string> SimRemoteConfig::Keys() const {
    // The set lists a key present in both maps once and returns the keys sorted.
    std::set<std::string> keys;
    for (auto& [k, v] : active_) keys.insert(k);
    for (auto& [k, v] : defaults_) keys.insert(k);
    return {keys.begin(), keys.end()};
}

}  // namespace vel::sdk
