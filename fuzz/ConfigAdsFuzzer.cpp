// "config_ads_version", stored or remote: a configuration that parses writes
// a text that parses back equal (so a stored configuration is never lost on
// the next start), and every record can be read for its version.
#include <cmath>

#include "engine/sdk/ConfigValue.h"
#include "fuzz/FuzzSupport.h"
#include "game/ads/ConfigAdsVersion.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Every typed reading of the same text as a remote value: numbers finite.
    vel::sdk::ConfigValue value{std::string(AsText(data, size)), vel::sdk::ValueSource::RemoteValue};
    FUZZ_CHECK(std::isfinite(value.DoubleValue()), "a remote number reads finite");
    (void)value.LongValue();
    (void)value.BooleanValue();

    auto config = ConfigAdsVersion::FromJson(AsText(data, size));
    if (!config) return 0;
    const std::string text = config->ToJson();
    auto again = ConfigAdsVersion::FromJson(text);
    FUZZ_CHECK(again.has_value(), "a stored configuration reads back");
    FUZZ_CHECK(*again == *config, "a stored configuration reads back equal");
    FUZZ_CHECK(text.find("null") == std::string::npos, "no value is stored as null");
    return 0;
}
