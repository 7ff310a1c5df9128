// "SETTING": a stored settings text that parses writes back equal, and every
// value it holds can be written (no non-finite volume).
#include <cmath>

#include "fuzz/FuzzSupport.h"
#include "game/core/SettingSave.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto settings = SettingSave::FromJson(AsText(data, size));
    if (!settings) return 0;
    const std::string text = settings->ToJson();
    auto again = SettingSave::FromJson(text);
    FUZZ_CHECK(again.has_value(), "written settings read back");
    FUZZ_CHECK(*again == *settings, "written settings read back equal");
    FUZZ_CHECK(text.find("null") == std::string::npos, "no value is written as null");
    return 0;
}
