/*
 * Settles the version string and the two user folders when the object is built and keeps them from
 * then on. A folder argument that is empty falls back to a default worked out from environment
 * variables, with the home folder as the last resort. Browser builds return fixed paths instead.
 * The pictures default has one step more than the data default: it also looks in the desktop's
 * user-dirs.dirs file.
 */
#include "engine/platform/AppInfo.h"

#include <cstdlib>
#include <fstream>
#include <string_view>

#ifndef VELUMBRA_VERSION
#define VELUMBRA_VERSION "0.0.0"
#endif

namespace vel::platform {
namespace {

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    // The null test is needed because a std::string cannot be built from a null pointer; an unset
    // variable and an empty one look the same to callers.
    return v ? std::string(v) : std::string();
}

std::filesystem::path Home() {
    std::string home = Env("HOME");
    // Without HOME the defaults become relative to the working directory.
    return home.empty() ? std::filesystem::path(".") : std::filesystem::path(home);
}

// Reads XDG_PICTURES_DIR="$HOME/Pictures" from a user-dirs.dirs file.
std::filesystem::path PicturesFromUserDirs(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    constexpr std::string_view key = "XDG_PICTURES_DIR=";
    while (std::getline(in, line)) {
        // Matches only at the very start of the line, so a commented-out "#XDG_PICTURES_DIR=" is
        // skipped.
        if (line.rfind(key, 0) != 0) continue;
        std::string value = line.substr(key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        // With HOME=/home/u, "$HOME/Pictures" loses its first five characters and becomes
        // "/home/u/Pictures".
        if (value.rfind("$HOME", 0) == 0) value = Home().string() + value.substr(5);
        if (value.empty() || value.front() != '/') return {};  // only absolute paths are valid there
        return value;
    }
    return {};
}

}  // namespace

AppInfo::AppInfo(std::filesystem::path dataDir, std::filesystem::path picturesDir)
    : version_(BuildVersion()),
      dataDir_(dataDir.empty() ? DefaultDataDir() : std::move(dataDir)),
      picturesDir_(picturesDir.empty() ? DefaultPicturesDir() : std::move(picturesDir)) {}

std::string AppInfo::BuildVersion() { return VELUMBRA_VERSION; }

std::filesystem::path AppInfo::DefaultDataDir() {
#ifdef __EMSCRIPTEN__
    return "/data";  // the browser's IndexedDB, mounted by the page
#endif
    std::string xdg = Env("XDG_DATA_HOME");
    if (!xdg.empty() && xdg.front() == '/') return std::filesystem::path(xdg) / "velumbra";
    return Home() / ".local" / "share" / "velumbra";
}

std::filesystem::path AppInfo::DefaultPicturesDir() {
#ifdef __EMSCRIPTEN__
    return "/data/Pictures";  // kept with the data; the page offers each saved picture as a download
#endif
    std::string direct = Env("XDG_PICTURES_DIR");
    if (!direct.empty()) return direct;
    std::string config = Env("XDG_CONFIG_HOME");
    std::filesystem::path configDir = config.empty() ? Home() / ".config" : std::filesystem::path(config);
    if (auto fromFile = PicturesFromUserDirs(configDir / "user-dirs.dirs"); !fromFile.empty()) return fromFile;
    return Home() / "Pictures";
}

}  // namespace vel::platform
