#pragma once
// TestGallerySaver: a gallery in memory for tests.
//
// - Saved pictures are kept in `stored` under "/gallery/<album>/<file>"
//   (that path is reported); Put() adds a picture as if it were there.
// - failSaves: every save reports failure (a full disk, say).
// - `saves` records every save that reached the store (album, file name, size,
//   success), in order; a save refused for want of permission is not there.
// - LoadImageAtPath reads `stored` and scales like the real one.

#include <map>
#include <string>
#include <vector>

#include "engine/platform/GallerySaver.h"

namespace vel::platform {

class TestGallerySaver : public GallerySaver {
  public:
    struct SaveCall {
        std::string album, fileName;
        int width = 0, height = 0;
        bool success = false;
        int encoderThreads = 0;  // as asked (<= 0: the encoder's own choice)
    };

    explicit TestGallerySaver(RuntimePermissions& permissions) : GallerySaver(permissions) {}

    bool failSaves = false;
    std::vector<SaveCall> saves;
    std::map<std::string, Image> stored;

    void Put(const std::string& path, Image picture) { stored[path] = std::move(picture); }
    std::filesystem::path AlbumPath(std::string_view album) const override {
        return std::filesystem::path("/gallery") / album;
    }

  protected:
    std::optional<std::string> Store(const Image& picture, std::string_view album, std::string_view fileName,
                                     int encoderThreads) override;
    std::optional<Image> Read(const std::string& path, int maxSize) override;
};

}  // namespace vel::platform
