// "GameData.dat": whatever the file holds, a record that parses writes a text
// that parses back to the same record, and writing that again gives the same text.
#include "fuzz/FuzzSupport.h"
#include "game/core/PlayerData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto record = PlayerData::FromJson(AsText(data, size));
    if (!record) return 0;
    const std::string text = record->ToJson();
    auto again = PlayerData::FromJson(text);
    FUZZ_CHECK(again.has_value(), "a written record reads back");
    FUZZ_CHECK(*again == *record, "a written record reads back equal");
    FUZZ_CHECK(again->ToJson() == text, "writing is stable");
    FUZZ_CHECK(record->TimeOpenApp >= 0, "the launch counter is never negative");
    return 0;
}
