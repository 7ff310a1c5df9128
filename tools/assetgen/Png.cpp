/*
 * Writes a finished cairo picture as a PNG and, when its sprite settings differ from the defaults,
 * a one-line JSON file beside it. Both functions throw std::runtime_error on a failure they
 * detect, and neither creates folders.
 */
#include "Png.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>

namespace assetgen {

void WritePng(cairo_surface_t* surface, const std::filesystem::path& file) {
    cairo_surface_flush(surface);
    if (cairo_surface_write_to_png(surface, file.string().c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

void WriteSpriteMeta(const SpriteMeta& meta, const std::filesystem::path& pictureFileWithoutExt) {
    if (meta.IsDefault()) return;
    nlohmann::ordered_json j;
    // Rounded so that the text is short and identical on every build.
    auto round4 = [](double v) { return static_cast<double>(static_cast<long long>(v * 10000.0 + 0.5)) / 10000.0; };
    // For example, 0.123456 becomes 0.1235.
    j["pivot"] = {round4(meta.pivotX), round4(meta.pivotY)};
    j["pixelsPerUnit"] = meta.pixelsPerUnit;
    if (meta.border) j["border"] = *meta.border;
    std::filesystem::path out = pictureFileWithoutExt;
    // Appends to the name instead of replacing an extension, so dots in it survive.
    out += ".sprite.json";
    // Binary mode keeps the newline a single byte on Windows too.
    std::ofstream f(out, std::ios::binary);
    f << j.dump() << '\n';
    if (!f) throw std::runtime_error("cannot write " + out.string());
}

}  // namespace assetgen
