// Numbers from the remote ad configuration: a value that cannot be stored
// faithfully refuses the record, a time outside its range is clamped, and the
// typed readings of remote values never cast an out-of-range number.
#include <gtest/gtest.h>

#include <optional>

#include "AdsTestSupport.h"

using namespace vel;
using adstest::AdsFixture;

namespace {

// One remote record and its expected outcome: a number is the capping time after the start-up,
// already clamped, and nullopt stands for a record that changes nothing.
struct RemoteCase {
    const char* record;
    std::optional<float> capping;  // nullopt: refused, the stored 20 stays
};

class AdsRemoteNumbers : public AdsFixture, public ::testing::WithParamInterface<RemoteCase> {
  protected:
    // Runs the start-up with `record` as the remote record of this version;
    // the stored configuration before it has a capping time of 20.
    void Activate(const std::string& record) {
        // The two stored values act as markers: a refused record must leave both 20 and false, so
        // a record applied only in part would show.
        ConfigAds stored;
        stored.InterCappingTime = 20;
        stored.TurnOnInter = false;
        StoreConfig(stored);
        // The record is pasted in as raw text, so each case has to supply a whole JSON object.
        fakes.remoteConfig.server["config_ads_version"] = "{\"LstConfigAds\":[" + record + "]}";
        Build<FirebaseManager>(AdsTemplates::kFirebaseManager);
        engine.Step();
        fakes.firebase.Answer(sdk::DependencyStatus::Available);
        fakes.remoteConfig.CompleteSetDefaults();
        fakes.remoteConfig.CompleteFetch();
        fakes.remoteConfig.CompleteActivate();
    }
};

TEST_P(AdsRemoteNumbers, AValueThatCannotBeStoredRefusesTheRecordAndATimeIsClamped) {
    const RemoteCase& c = GetParam();
    Activate(c.record);
    const ConfigAds now = FirebaseManager::ConfigAds();
    EXPECT_EQ(now.InterCappingTime, c.capping.value_or(20.0f));
    if (!c.capping) {
        EXPECT_FALSE(now.TurnOnInter) << "the stored record stays whole";
    }
    const std::string stored = engine.preferences().GetString(FirebaseManager::CONFIG_ADS_VERSION);
    EXPECT_EQ(stored.find("null"), std::string::npos) << stored;
    const auto reread = ConfigAdsVersion::FromJson(stored);
    ASSERT_TRUE(reread) << "what is stored reads back: " << stored;
    for (const ConfigAds& r : reread->LstConfigAds) {
        // Catches the -1 given for TimeLoading, which must not reach the stored text as a negative
        // number.
        EXPECT_GE(r.TimeLoading, 0);
        EXPECT_GE(r.TimeRefreshBanner, 0);
    }
}

// A float holds at most about 3.4e38, so 1e30 is storable and is clamped to kMaxSeconds, while
// 1e39 is not and refuses the record. A boolean, string or number of the wrong JSON type also
// refuses it. The last case shows that TimeLoading alone can cause the refusal.
INSTANTIATE_TEST_SUITE_P(
    Records, AdsRemoteNumbers,
    ::testing::Values(RemoteCase{R"({"InterCappingTime":42})", 42.0f}, RemoteCase{R"({"InterCappingTime":-5})", 0.0f},
                      RemoteCase{R"({"TimeLoading":-1,"InterCappingTime":1e30})", ConfigAds::kMaxSeconds},
                      RemoteCase{R"({"InterCappingTime":1e39})", std::nullopt},
                      RemoteCase{R"({"InterCappingTime":-1e39})", std::nullopt},
                      RemoteCase{R"({"InterCappingTime":true})", std::nullopt},
                      RemoteCase{R"({"InterCappingTime":"30"})", std::nullopt},
                      RemoteCase{R"({"TurnOnInter":1})", std::nullopt},
                      RemoteCase{R"({"TurnOnInter":"false"})", std::nullopt},
                      RemoteCase{R"({"TimeLoading":1e39})", std::nullopt}));

TEST(AdsRemoteValueReadings, OutOfRangeNumbersReadAsZero) {
    struct Case {
        const char* text;
        long long asLong;
        double asDouble;
    };
    // The integer reading covers exactly the long long range: 9223372036854775807 is its maximum
    // and is kept, and one more gives 0 instead of the maximum. 1e400 is beyond a double too, so
    // both readings are 0. A fraction is cut toward zero, -3.9 to -3.
    const Case cases[] = {
        {"1e30", 0, 1e30},
        {"-1e30", 0, -1e30},
        {"9223372036854775807", INT64_MAX, 9223372036854775807.0},
        {"9223372036854775808", 0, 9223372036854775808.0},
        {"1e400", 0, 0},
        {"-3.9", -3, -3.9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        sdk::ConfigValue v{c.text, sdk::ValueSource::RemoteValue};
        EXPECT_EQ(v.LongValue(), c.asLong);
        EXPECT_DOUBLE_EQ(v.DoubleValue(), c.asDouble);
    }
}

}  // namespace
