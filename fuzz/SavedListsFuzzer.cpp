// "MyStringList" / "lsbg": any stored text splits into entries that join back
// to the same text, and no entry holds the separator (so a path list and its
// background list, split the same way, stay paired by position).
#include "fuzz/FuzzSupport.h"
#include "game/photo/SaveImage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = AsText(data, size);
    const std::vector<std::string> entries = SaveImage::Split(text);
    FUZZ_CHECK(text.empty() == entries.empty(), "only an empty text is an empty list");
    for (const auto& entry : entries) FUZZ_CHECK(entry.find(',') == std::string::npos, "no entry holds a comma");
    FUZZ_CHECK(SaveImage::Join(entries) == text, "the entries join back to the stored text");
    return 0;
}
