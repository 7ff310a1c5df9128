/*
 * Handles permissions, queueing and checks for saving pictures, and leaves the storage itself to
 * Store and Read of the subclass. SaveImageToGallery writes at once, refuses, or puts the save in
 * pending_. SettlePendingSaves empties that queue from the front, run by an Input phase hook and
 * by each new save. Writes pass through StoreImage, which checks the picture and the names before
 * Store sees them.
 */
#include "engine/platform/GallerySaver.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"

namespace vel::platform {

GallerySaver::GallerySaver(RuntimePermissions& permissions) : permissions_(permissions) {
    // Without an engine there is no hook, and waiting saves are looked at only when another save
    // is made.
    if (!Engine::Exists()) return;
    engine_ = &Engine::Get();
    hook_ = engine_->AddPhaseHook(FramePhase::Input, [this] { SettlePendingSaves(); });
}

GallerySaver::~GallerySaver() {
    // The hook captures this, so it must go before the object does. The address test skips the
    // removal when the engine now running is not the one that holds the hook.
    if (hook_ && Engine::Exists() && &Engine::Get() == engine_) engine_->RemovePhaseHook(hook_);
    if (!pending_.empty())
        Log::Warning("GallerySaver: " + std::to_string(pending_.size()) +
                     " picture(s) waiting for the write permission were not saved");
}

const char* GallerySaver::PermissionName(ImagePermission kind) {
    return kind == ImagePermission::Write ? kWriteExternalStorage : kReadExternalStorage;
}

bool GallerySaver::IsPlainName(std::string_view name) {
    // Album and file name must each be a single path component, because the subclass joins them to
    // a folder: "a/b" would land one level deeper and ".." one level up. A zero character would
    // cut the path short in system calls.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

PermissionStatus GallerySaver::CheckPermission(ImagePermission kind) const {
    return permissions_.Check(PermissionName(kind));
}

PermissionStatus GallerySaver::RequestPermission(ImagePermission kind) {
    auto request = permissions_.Request(PermissionName(kind));
    // ShouldAsk here means that the question is still open.
    if (!request->answered) return PermissionStatus::ShouldAsk;
    return request->granted ? PermissionStatus::Granted : PermissionStatus::Denied;
}

PermissionStatus GallerySaver::SaveImageToGallery(const Image& picture, std::string_view album,
                                                  std::string_view fileName, const SaveCallback& done) {
    // Saves whose answer has come since are written first, which may empty the queue and let this
    // one be written directly.
    SettlePendingSaves();
    PermissionStatus status = CheckPermission(ImagePermission::Write);
    // Stays null when the permission is already granted; SettlePendingSaves relies on that to tell
    // such a save from one with a question of its own.
    std::shared_ptr<const PermissionRequest> request;
    if (status != PermissionStatus::Granted) {
        request = permissions_.Request(PermissionName(ImagePermission::Write));
        status = !request->answered ? PermissionStatus::ShouldAsk
                 : request->granted ? PermissionStatus::Granted
                                    : PermissionStatus::Denied;
    }
    // Earlier saves still waiting go first, so pictures are stored in the order they were given.
    if (status == PermissionStatus::ShouldAsk || (!pending_.empty() && status == PermissionStatus::Granted)) {
        if (status == PermissionStatus::ShouldAsk)
            Log::Info("GallerySaver: waiting for the permission to write pictures; the picture is kept");
        pending_.push_back({picture, std::string(album), std::string(fileName), done, request});
        // The queue may be ready already, and then nothing has to wait for the next frame. The
        // status returned is still the one found above.
        SettlePendingSaves();
        return status;
    }
    // The caller learns of this refusal from the returned status; done runs only after a write was
    // tried.
    if (status != PermissionStatus::Granted) {
        Log::Warning("GallerySaver: no permission to write pictures (" + std::string(ToString(status)) +
                     "); nothing saved");
        return status;
    }
    Write(picture, album, fileName, done);
    return status;
}

void GallerySaver::SettlePendingSaves() {
    // In order: stop at the first save whose answer has not come. The
    // permission's current state counts too (it may have been answered
    // through another question).
    while (!pending_.empty()) {
        const PendingSave& front = pending_.front();
        const PermissionStatus now = CheckPermission(ImagePermission::Write);
        bool granted = now == PermissionStatus::Granted;
        // A save's own answer counts before the current state. While it has none, a state of
        // Granted writes the save, Denied drops it, and ShouldAsk leaves it and those behind it in
        // the queue.
        if (!front.request)
            granted = true;  // granted when given, queued only behind earlier saves
        else if (front.request->answered)
            granted = front.request->granted;
        else if (now == PermissionStatus::ShouldAsk)
            break;
        // Taken out of the queue before Write, because done may call SaveImageToGallery, which
        // comes back here and changes pending_. The reference front is no longer valid after the
        // erase.
        PendingSave save = std::move(pending_.front());
        pending_.erase(pending_.begin());
        if (granted)
            Write(save.picture, save.album, save.fileName, save.done);
        else
            Log::Warning("GallerySaver: the permission to write pictures was refused; nothing saved");
    }
}

void GallerySaver::Write(const Image& picture, std::string_view album, std::string_view fileName,
                         const SaveCallback& done) {
    const std::optional<std::string> path = StoreImage(picture, album, fileName);
    // A failed store reaches done as false with an empty path.
    if (done) done(path.has_value(), path.value_or(std::string()));
}

std::optional<std::string> GallerySaver::StoreImage(const Image& picture, std::string_view album,
                                                    std::string_view fileName, int encoderThreads) {
    // The pixel buffer may be larger than needed but not smaller: 2 × 2 with 4 channels needs 16
    // entries. The cast comes first so the product is formed in size_t, as 50000 × 50000 would
    // overflow an int.
    if (picture.empty() || (picture.channels != 3 && picture.channels != 4) ||
        picture.pixels.size() < static_cast<size_t>(picture.width) * picture.height * picture.channels) {
        Log::Error("GallerySaver: the picture is empty or malformed; nothing saved");
        return std::nullopt;
    }
    if (!IsPlainName(album) || !IsPlainName(fileName)) {
        Log::Error("GallerySaver: bad album or file name \"" + std::string(album) + "/" + std::string(fileName) +
                   "\"; nothing saved");
        return std::nullopt;
    }
    return Store(picture, album, fileName, encoderThreads);
}

std::optional<Image> GallerySaver::LoadImageAtPath(const std::string& path, int maxSize) {
    if (path.empty()) return std::nullopt;
    // A negative limit is passed on as 0.
    return Read(path, maxSize < 0 ? 0 : maxSize);
}

std::shared_ptr<Texture> GallerySaver::LoadTextureAtPath(const std::string& path, int maxSize) {
    auto image = LoadImageAtPath(path, maxSize);
    // A texture needs a running engine with a RenderSystem; without either the result is null,
    // even when the image loaded.
    if (!image || !Engine::Exists()) return nullptr;
    RenderSystem* system = Engine::Get().Service<RenderSystem>();
    if (!system) return nullptr;
    // The texture is named after the file without its folder and extension, so "/p/rose_2.png"
    // gives "rose_2".
    std::string name = std::filesystem::path(path).stem().string();
    return system->device().CreateTexture(*image, name);
}

}  // namespace vel::platform
