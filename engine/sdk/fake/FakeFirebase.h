/*
 * Lets a test play the far side of three interfaces: the code under test queues a callback, and
 * the test releases it with the result it wants. Config values move in steps, from server to
 * fetched when a fetch succeeds, then to active on activation, while lookups read active before
 * defaults. Analytics has no callbacks and just appends to its lists.
 */
#pragma once
// Test doubles of the Firebase seams: FakeFirebaseApp, FakeRemoteConfig and
// FakeFirebaseAnalytics. Continuations wait until the test answers them;
// every call is recorded.

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/sdk/FirebaseAnalytics.h"
#include "engine/sdk/FirebaseApp.h"
#include "engine/sdk/FirebaseRemoteConfig.h"

namespace vel::sdk {

class FakeFirebaseApp final : public FirebaseApp {
  public:
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> cb) override {
        pending.push_back(std::move(cb));
    }
    // Answers every pending check; false when none was pending.
    bool Answer(DependencyStatus status) {
        if (pending.empty()) return false;
        // The list is moved out before any callback runs. A callback that asks for another check
        // then adds to the emptied member, not to the vector being looped over, and waits for the
        // next Answer.
        auto calls = std::move(pending);
        pending.clear();
        for (auto& cb : calls)
            if (cb) cb(status);
        return true;
    }
    std::vector<std::function<void(DependencyStatus)>> pending;
};

class FakeRemoteConfig final : public FirebaseRemoteConfig {
  public:
    void SetDefaults(std::map<std::string, std::string> d, std::function<void(const TaskResult&)> cb) override {
        // Defaults replace the earlier ones at once, so GetValue sees them even before the test
        // answers the callback.
        defaults = std::move(d);
        pendingDefaults.push_back(std::move(cb));
    }
    void Fetch(double expiry, std::function<void(const TaskResult&)> cb) override {
        fetchExpiries.push_back(expiry);
        pendingFetches.push_back(std::move(cb));
        status = LastFetchStatus::Pending;
    }
    void Activate(std::function<void(bool, const TaskResult&)> cb) override {
        pendingActivates.push_back(std::move(cb));
    }
    ConfigValue GetValue(const std::string& key) const override {
        // A key in both maps yields the active value. A key in neither gives an empty string
        // marked StaticValue.
        if (auto it = active.find(key); it != active.end()) return {it->second, ValueSource::RemoteValue};
        if (auto it = defaults.find(key); it != defaults.end()) return {it->second, ValueSource::DefaultValue};
        return {"", ValueSource::StaticValue};
    }
    std::vector<std::string> Keys() const override {
        std::vector<std::string> k;
        for (auto& [key, v] : active) k.push_back(key);
        // Keys already taken from active are skipped so none is listed twice. Active {b} with
        // defaults {a, b} collects b, a, which the sort turns into a, b.
        for (auto& [key, v] : defaults)
            if (!active.count(key)) k.push_back(key);
        std::sort(k.begin(), k.end());
        return k;
    }
    LastFetchStatus lastFetchStatus() const override { return status; }

    // Answers the oldest pending call of each kind; false when none is pending.
    bool CompleteSetDefaults(TaskResult r = {}) { return Pop(pendingDefaults, r); }
    // A succeeded fetch delivers `server` (kept until activated).
    bool CompleteFetch(TaskResult r = {}) {
        // Checked before anything changes, so completing with no fetch waiting leaves status and
        // fetched as they were.
        if (pendingFetches.empty()) return false;
        if (r.succeeded()) fetched = server;
        // Set before the callback runs, so code that reads lastFetchStatus inside it sees the
        // outcome rather than Pending.
        status = r.succeeded() ? LastFetchStatus::Success : LastFetchStatus::Failure;
        return Pop(pendingFetches, r);
    }
    bool CompleteActivate(TaskResult r = {}) {
        if (pendingActivates.empty()) return false;
        auto cb = std::move(pendingActivates.front());
        pendingActivates.pop_front();
        // Must be worked out before active is overwritten. Active {k: 1} with fetched {k: 2} gives
        // true; activating again without a new fetch finds fetched empty and gives false.
        const bool changed = fetched != active && !fetched.empty();
        // Replaces the whole map: a key that was active but is not in the fetched set falls back
        // to its default.
        if (!fetched.empty()) active = fetched;
        fetched.clear();
        if (cb) cb(changed, r);
        return true;
    }

    std::map<std::string, std::string> server;   // what a fetch brings
    std::map<std::string, std::string> fetched;  // fetched, not yet active
    std::map<std::string, std::string> active;   // what GetValue reads first
    std::map<std::string, std::string> defaults;
    std::vector<double> fetchExpiries;
    std::deque<std::function<void(const TaskResult&)>> pendingDefaults, pendingFetches;
    std::deque<std::function<void(bool, const TaskResult&)>> pendingActivates;
    LastFetchStatus status = LastFetchStatus::NoFetchYet;

  private:
    static bool Pop(std::deque<std::function<void(const TaskResult&)>>& q, const TaskResult& r) {
        if (q.empty()) return false;
        // Taken off the queue before it is called, so a callback may queue another request without
        // disturbing this one.
        auto cb = std::move(q.front());
        q.pop_front();
        if (cb) cb(r);
        return true;
    }
};

class FakeFirebaseAnalytics final : public FirebaseAnalytics {
  public:
    struct Event {
        std::string name;
        std::vector<AnalyticsParameter> parameters;
    };
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override {
        events.push_back({name, parameters});
    }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        userProperties.emplace_back(name, value);
    }
    std::vector<Event> events;
    std::vector<std::pair<std::string, std::string>> userProperties;
};

}  // namespace vel::sdk
