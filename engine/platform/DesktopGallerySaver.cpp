#include "engine/platform/DesktopGallerySaver.h"

#include <string_view>
#include <system_error>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/ImageFile.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace vel::platform {

std::optional<std::string> DesktopGallerySaver::Store(const Image& picture, std::string_view album,
                                                      std::string_view fileName) {
    const std::filesystem::path folder = AlbumPath(album);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder, ec)) {
        Log::Error("GallerySaver: cannot make the album folder " + folder.string() +
                   (ec ? ": " + ec.message() : std::string()));
        return std::nullopt;
    }
    const std::vector<uint8_t> png = ImageFile::EncodePng(picture);
    if (png.empty()) {
        Log::Error("GallerySaver: the picture could not be encoded");
        return std::nullopt;
    }
    const std::filesystem::path file = folder / fileName;
    if (!WriteFileAtomic(file, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()))) {
        Log::Error("GallerySaver: could not write " + file.string());
        return std::nullopt;
    }
#ifdef __EMSCRIPTEN__
    // The page offers the picture to the player (a download or the share sheet).
    MAIN_THREAD_EM_ASM({ if (Module.velumbraPictureSaved) Module.velumbraPictureSaved(UTF8ToString($0)); },
                       file.c_str());
#endif
    return file.string();
}

std::optional<Image> DesktopGallerySaver::Read(const std::string& path, int maxSize) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    return ImageFile::Load(path, maxSize);
}

}  // namespace vel::platform
