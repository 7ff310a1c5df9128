#pragma once
// DesktopGallerySaver: the gallery of a desktop — an album is a folder under
// the pictures folder (--pictures-dir, by default the user's XDG pictures
// folder), pictures are PNG files in it, written through a temporary file
// and a rename so a crash never leaves half a picture. A save never replaces
// a file: a name already taken becomes "<name>_2.png", "<name>_3.png", ...

#include <filesystem>

#include "engine/platform/GallerySaver.h"

namespace vel::platform {

class DesktopGallerySaver : public GallerySaver {
  public:
    // A relative folder is made absolute here: the paths handed out stay valid
    // whatever folder the program later runs in.
    DesktopGallerySaver(RuntimePermissions& permissions, const std::filesystem::path& picturesDir);

    std::filesystem::path AlbumPath(std::string_view album) const override { return picturesDir_ / album; }
    // "name_<n>.ext": the name a picture takes when `fileName` is taken (n from 2).
    static std::string NumberedName(std::string_view fileName, int n);

  protected:
    std::optional<std::string> Store(const Image& picture, std::string_view album, std::string_view fileName,
                                     int encoderThreads) override;
    std::optional<Image> Read(const std::string& path, int maxSize) override;

  private:
    std::filesystem::path picturesDir_;
};

}  // namespace vel::platform
