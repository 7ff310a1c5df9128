// "MyStringList" / "lsbg": any stored text splits into entries that join and
// split back to the same entries (so a path list and its background list,
// split the same way, stay paired by position), and only an empty text is an
// empty list. An entry may hold "," or "%": it is stored escaped.
#include <algorithm>

#include "fuzz/FuzzSupport.h"
#include "game/photo/SaveImage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = AsText(data, size);
    const std::vector<std::string> entries = SaveImage::Split(text);
    FUZZ_CHECK(text.empty() == entries.empty(), "only an empty text is an empty list");
    const std::string joined = SaveImage::Join(entries);
    FUZZ_CHECK(SaveImage::Split(joined) == entries, "the entries join and split back to themselves");
    FUZZ_CHECK(
        entries.empty() || std::count(joined.begin(), joined.end(), ',') + 1 == static_cast<long>(entries.size()),
        "one separator between two entries, none inside one");
    return 0;
}
