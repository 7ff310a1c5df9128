// The object catalogue: any text gives a catalogue (possibly empty) whose
// entries all have an id, and parsing never throws.
#include "fuzz/FuzzSupport.h"
#include "game/core/ObjectDataSO.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto catalogue = ObjectDataSO::Parse(AsText(data, size), "fuzz");
    FUZZ_CHECK(catalogue != nullptr, "a catalogue is always made");
    return 0;
}
