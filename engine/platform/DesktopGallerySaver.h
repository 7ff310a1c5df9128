#pragma once
// DesktopGallerySaver: the gallery of a desktop — an album is a folder under
// the pictures folder (--pictures-dir, by default the user's XDG pictures
// folder), pictures are PNG files in it, written through a temporary file
// and a rename so a crash never leaves half a picture.

#include <filesystem>

#include "engine/platform/GallerySaver.h"

namespace vel::platform {

class DesktopGallerySaver : public GallerySaver {
public:
    DesktopGallerySaver(RuntimePermissions& permissions, std::filesystem::path picturesDir)
        : GallerySaver(permissions), picturesDir_(std::move(picturesDir)) {}

    std::filesystem::path AlbumPath(std::string_view album) const override { return picturesDir_ / album; }

protected:
    std::optional<std::string> Store(const Image& picture, std::string_view album, std::string_view fileName) override;
    std::optional<Image> Read(const std::string& path, int maxSize) override;

private:
    std::filesystem::path picturesDir_;
};

}  // namespace vel::platform
