/*
 * Keeps pictures as PNG files in album folders below the pictures folder and reads them back.
 * Store works in three steps: make the folder, encode in memory, write under a free name. Encoding
 * comes before the write, so a picture that cannot be encoded leaves no file behind. A failure in
 * a step is logged and ends the save with no path.
 */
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

namespace {
std::filesystem::path Absolute(const std::filesystem::path& folder) {
    // An empty folder stays empty rather than turning into the working directory.
    if (folder.empty() || folder.is_absolute()) return folder;
    std::error_code ec;
    std::filesystem::path whole = std::filesystem::absolute(folder, ec);
    // If the working directory cannot be read, the relative folder is kept as given.
    return ec ? folder : whole.lexically_normal();
}
}  // namespace

DesktopGallerySaver::DesktopGallerySaver(RuntimePermissions& permissions, const std::filesystem::path& picturesDir)
    : GallerySaver(permissions), picturesDir_(Absolute(picturesDir)) {}

std::optional<std::string> DesktopGallerySaver::Store(const Image& picture, std::string_view album,
                                                      std::string_view fileName, int encoderThreads) {
    const std::filesystem::path folder = AlbumPath(album);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // An album folder that already exists is no error for create_directories, so later saves pass;
    // the second test confirms that the path is a folder.
    if (ec || !std::filesystem::is_directory(folder, ec)) {
        Log::Error("GallerySaver: cannot make the album folder " + PathForLog(folder.string()) +
                   (ec ? ": " + ec.message() : std::string()));
        return std::nullopt;
    }
    PngOptions options;
    options.threads = encoderThreads;
    const std::vector<uint8_t> png = ImageFile::EncodePng(picture, options);
    if (png.empty()) {
        Log::Error("GallerySaver: the picture could not be encoded");
        return std::nullopt;
    }
    // Never over another picture: two bouquets saved in one second (or one in
    // each pass of an hour the clocks repeat) get "<name>_2.png", "<name>_3.png", ...
    const std::string base(fileName);
    // Try 0 is the plain name and try 1 asks for number 2, so "a.png" is followed by "a_2.png" and
    // "a_3.png". The lambda holds base by reference, so base must live until the write returns.
    const auto nameFor = [&base](int i) { return i == 0 ? base : NumberedName(base, i + 1); };
    std::error_code written;
    const auto file = WriteNewFileAtomic(
        folder, nameFor, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()), &written);
    if (!file) {
        Log::Error("GallerySaver: could not write " + PathForLog((folder / base).string()) + " (" + written.message() +
                   ")");
        return std::nullopt;
    }
#ifdef __EMSCRIPTEN__
    // The page offers the picture to the player (a download or the share sheet).
    MAIN_THREAD_EM_ASM(
        {
            if (Module.velumbraPictureSaved) Module.velumbraPictureSaved(UTF8ToString($0));
        },
        file->c_str());
#endif
    return file->string();
}

std::string DesktopGallerySaver::NumberedName(std::string_view fileName, int n) {
    const std::string name(fileName);
    const size_t dot = name.rfind('.');
    // The last dot splits the name, so "a.b.png" with 2 gives "a.b_2.png". A dot in first place is
    // not an extension: ".png" gives ".png_2".
    const bool hasExtension = dot != std::string::npos && dot > 0;
    const std::string stem = hasExtension ? name.substr(0, dot) : name;
    return stem + "_" + std::to_string(n) + (hasExtension ? name.substr(dot) : std::string());
}

std::optional<Image> DesktopGallerySaver::Read(const std::string& path, int maxSize) {
    // ImageFile reads only a regular file within the picture limit, without blocking.
    return ImageFile::Load(path, maxSize);
}

}  // namespace vel::platform
