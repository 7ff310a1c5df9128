// The preference file: whatever "preferences.json" holds, opening it never
// crashes; a file that is kept is written again and read back equal (the
// second write is byte for byte the first), and a refused one is kept aside.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "fuzz/FuzzSupport.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

fs::path Folder(const char* name) {
    fs::path dir = fs::temp_directory_path() / ("velumbra-fuzz-" + std::to_string(getpid())) / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path first = Folder("a");
    {
        std::ofstream out(first / vel::Preferences::kFileName, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    vel::Preferences prefs;
    prefs.Open(first);
    const bool kept = fs::exists(first / vel::Preferences::kFileName);
    if (!kept) return 0;

    // Write it out through a second folder and read it back.
    const fs::path second = Folder("b");
    fs::copy_file(first / vel::Preferences::kFileName, second / vel::Preferences::kFileName);
    vel::Preferences copy;
    copy.Open(second);
    FUZZ_CHECK(copy.Save(), "a kept file can be written");
    const std::string written = ReadAll(second / vel::Preferences::kFileName);
    vel::Preferences again;
    again.Open(second);
    FUZZ_CHECK(fs::exists(second / vel::Preferences::kFileName), "a written file is not refused");
    FUZZ_CHECK(again.Save(), "a written file can be written again");
    FUZZ_CHECK(ReadAll(second / vel::Preferences::kFileName) == written, "written twice, the same bytes");
    return 0;
}
