#pragma once
// SimFirebaseAnalytics: Firebase Analytics on the desktop. Each event and
// user property becomes one line of analytics.jsonl in the data folder:
//   {"time":12.5,"event":"ad_impression","parameters":{"ad_platform":"admob","value":0.012345}}
//   {"time":13.0,"userProperty":"theme","value":"spring"}
// time = the engine's real time since start; parameters in the order given,
// numbers as JSON numbers, texts as strings.
//
// The service's rules are kept, so a mistake shows on the desktop: names are
// 1–40 letters, digits and "_", starting with a letter and not with
// "firebase_", "google_" or "ga_"; at most 25 parameters; text values are cut
// to 100 characters; user property names 1–24, values at most 36 characters.
// A bad event or property is logged as a warning and not sent.

#include <filesystem>

#include "engine/sdk/FirebaseAnalytics.h"
#include "engine/sdk/sim/JsonLinesFile.h"

namespace vel::sdk {

class SimFirebaseAnalytics final : public FirebaseAnalytics {
  public:
    static constexpr const char* kFileName = "analytics.jsonl";
    // dataDir empty: nothing is written (sentCount still counts).
    explicit SimFirebaseAnalytics(const std::filesystem::path& dataDir);

    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

    const std::filesystem::path& filePath() const { return file_.path(); }
    int sentCount() const { return sent_; }

  private:
    JsonLinesFile file_;
    int sent_ = 0;
};

}  // namespace vel::sdk
