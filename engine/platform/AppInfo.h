#pragma once
// AppInfo: the application's version and the user folders it writes to.
//
// - version(): the build's version ("1.0.0"), from the project's CMake version.
// - dataDir(): the persistent data folder (save file, preferences, logs).
// - picturesDir(): the user's pictures folder; the gallery's albums are
//   folders below it.
// The defaults follow the XDG rules of the desktop; tests pass their own
// folders. Nothing is created here: the writers create what they need.

#include <filesystem>
#include <string>

namespace vel::platform {

class AppInfo {
  public:
    // Empty folders take the defaults below.
    AppInfo(std::filesystem::path dataDir, std::filesystem::path picturesDir);

    static std::string BuildVersion();
    // $XDG_DATA_HOME/velumbra, else ~/.local/share/velumbra.
    static std::filesystem::path DefaultDataDir();
    // $XDG_PICTURES_DIR, else XDG_PICTURES_DIR of ~/.config/user-dirs.dirs
    // (xdg-user-dirs; $XDG_CONFIG_HOME respected), else ~/Pictures.
    static std::filesystem::path DefaultPicturesDir();

    const std::string& version() const { return version_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    const std::filesystem::path& picturesDir() const { return picturesDir_; }

  private:
    std::string version_;
    std::filesystem::path dataDir_;
    std::filesystem::path picturesDir_;
};

}  // namespace vel::platform
