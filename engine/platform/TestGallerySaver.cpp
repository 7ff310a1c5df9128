/*
 * Keeps pictures in a map keyed by path, so a read finds what a save or a test put there.
 */
#include "engine/platform/TestGallerySaver.h"

#include "engine/render/ImageFile.h"

namespace vel::platform {

std::optional<std::string> TestGallerySaver::Store(const Image& picture, std::string_view album,
                                                   std::string_view fileName, int encoderThreads) {
    // Logged before the failure check, so a failed save appears with success false.
    saves.push_back(
        {std::string(album), std::string(fileName), picture.width, picture.height, !failSaves, encoderThreads});
    if (failSaves) return std::nullopt;
    const std::string path = (AlbumPath(album) / fileName).string();
    // Saving to the same path again replaces the picture, while saves keeps both entries.
    stored[path] = picture;
    return path;
}

std::optional<Image> TestGallerySaver::Read(const std::string& path, int maxSize) {
    auto it = stored.find(path);
    if (it == stored.end()) return std::nullopt;
    return ImageFile::ScaledToFit(it->second, maxSize);
}

}  // namespace vel::platform
