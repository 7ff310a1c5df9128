#pragma once
// GallerySaver: the phone's picture gallery — save a picture into an album,
// load a picture back, and the image permissions that both need.
//
// - SaveImageToGallery(picture, album, fileName, done): first makes sure the
//   image write permission is granted, asking if needed. Refused: nothing is
//   stored and `done` is never called. Granted: the picture is written as a
//   PNG file named `fileName` in the album, and `done(success, path)` runs
//   before the call returns: the full path of the file on success, an empty
//   path on failure (no space, no permission on the folder, an empty
//   picture, a bad name). Files are written atomically.
//   While the answer is still pending (ShouldAsk returned) the save is kept,
//   with a copy of the picture, and carried out when the answer comes
//   (`done` then runs later, on the main thread); a refusal drops it, logged.
//   Kept saves are settled in order, before any later save, at the start of
//   every frame when an engine exists, and by SettlePendingSaves().
// - LoadImageAtPath(path, maxSize): the picture at a path, scaled down (aspect
//   kept) when a side exceeds maxSize (0: no limit); nothing when it cannot
//   be read. LoadTextureAtPath does the same onto the drawing device.
// - CheckPermission / RequestPermission (write or read of images): denied,
//   granted or should-ask. A request waits for the answer; one the user has
//   not given yet reads should-ask.
// - StoreImage(picture, album, fileName): the writing step alone, for a
//   caller that has secured the write permission itself (CheckPermission /
//   RequestPermission, on the main thread) and writes off the main thread so
//   the frame loop never waits for an encode: the same checks and the same
//   atomic write, giving the full path or nothing (logged). It touches no
//   permission state; one call at a time per saver.
// - AlbumPath(album): the folder the album's files go to.
// Album and file names are single path parts: no "/", not "." or "..".

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/RuntimePermissions.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace vel {
class Engine;
}

namespace vel::platform {

enum class ImagePermission { Write, Read };

class GallerySaver {
  public:
    using SaveCallback = std::function<void(bool success, const std::string& path)>;

    explicit GallerySaver(RuntimePermissions& permissions);
    virtual ~GallerySaver();
    GallerySaver(const GallerySaver&) = delete;
    GallerySaver& operator=(const GallerySaver&) = delete;

    // Granted: `done` has run. Denied: nothing stored, `done` never called.
    // ShouldAsk: kept until the permission is answered.
    PermissionStatus SaveImageToGallery(const Image& picture, std::string_view album, std::string_view fileName,
                                        const SaveCallback& done);
    // No permission step: see the header comment. Any thread. `encoderThreads`:
    // at most that many threads encode (<= 0: the encoder's own choice).
    std::optional<std::string> StoreImage(const Image& picture, std::string_view album, std::string_view fileName,
                                          int encoderThreads = 0);
    std::optional<Image> LoadImageAtPath(const std::string& path, int maxSize);
    // Null without a RenderSystem or when the picture cannot be read.
    std::shared_ptr<Texture> LoadTextureAtPath(const std::string& path, int maxSize);

    // Carries out (or drops, when refused) the kept saves whose answer has come.
    void SettlePendingSaves();
    size_t pendingSaves() const { return pending_.size(); }

    PermissionStatus CheckPermission(ImagePermission kind) const;
    PermissionStatus RequestPermission(ImagePermission kind);

    virtual std::filesystem::path AlbumPath(std::string_view album) const = 0;

    // The Android permission behind each kind.
    static const char* PermissionName(ImagePermission kind);
    // A single path part: not empty, no "/" or "\0", not "." or "..".
    static bool IsPlainName(std::string_view name);

  protected:
    // Writes the picture; the full path, or nothing (logged) on failure.
    virtual std::optional<std::string> Store(const Image& picture, std::string_view album, std::string_view fileName,
                                             int encoderThreads) = 0;
    virtual std::optional<Image> Read(const std::string& path, int maxSize) = 0;

  private:
    struct PendingSave {
        Image picture;
        std::string album, fileName;
        SaveCallback done;
        std::shared_ptr<const PermissionRequest> request;
    };
    void Write(const Image& picture, std::string_view album, std::string_view fileName, const SaveCallback& done);

    RuntimePermissions& permissions_;
    std::vector<PendingSave> pending_;
    Engine* engine_ = nullptr;  // the engine whose frames settle kept saves
    int hook_ = 0;
};

}  // namespace vel::platform
