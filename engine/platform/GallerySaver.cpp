#include "engine/platform/GallerySaver.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"

namespace vel::platform {

const char* GallerySaver::PermissionName(ImagePermission kind) {
    return kind == ImagePermission::Write ? kWriteExternalStorage : kReadExternalStorage;
}

bool GallerySaver::IsPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

PermissionStatus GallerySaver::CheckPermission(ImagePermission kind) const {
    return permissions_.Check(PermissionName(kind));
}

PermissionStatus GallerySaver::RequestPermission(ImagePermission kind) {
    auto request = permissions_.Request(PermissionName(kind));
    if (!request->answered) return PermissionStatus::ShouldAsk;
    return request->granted ? PermissionStatus::Granted : PermissionStatus::Denied;
}

PermissionStatus GallerySaver::SaveImageToGallery(const Image& picture, std::string_view album,
                                                  std::string_view fileName, const SaveCallback& done) {
    PermissionStatus status = CheckPermission(ImagePermission::Write);
    if (status != PermissionStatus::Granted) status = RequestPermission(ImagePermission::Write);
    if (status != PermissionStatus::Granted) {
        Log::Warning("GallerySaver: no permission to write pictures (" + std::string(ToString(status)) +
                     "); nothing saved");
        return status;
    }
    const std::optional<std::string> path = StoreImage(picture, album, fileName);
    if (done) done(path.has_value(), path.value_or(std::string()));
    return status;
}

std::optional<std::string> GallerySaver::StoreImage(const Image& picture, std::string_view album,
                                                    std::string_view fileName) {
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
    return Store(picture, album, fileName);
}

std::optional<Image> GallerySaver::LoadImageAtPath(const std::string& path, int maxSize) {
    if (path.empty()) return std::nullopt;
    return Read(path, maxSize < 0 ? 0 : maxSize);
}

std::shared_ptr<Texture> GallerySaver::LoadTextureAtPath(const std::string& path, int maxSize) {
    auto image = LoadImageAtPath(path, maxSize);
    if (!image || !Engine::Exists()) return nullptr;
    RenderSystem* system = Engine::Get().Service<RenderSystem>();
    if (!system) return nullptr;
    std::string name = std::filesystem::path(path).stem().string();
    return system->device().CreateTexture(*image, name);
}

}  // namespace vel::platform
