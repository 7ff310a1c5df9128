#pragma once
// Access to the generated asset folder for the asset tests.

#include <cairo.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace assettest {

// The asset root: $VELUMBRA_ASSETS, else the build tree's folder.
inline std::filesystem::path Root() {
    const char* env = std::getenv("VELUMBRA_ASSETS");
    return env && *env ? std::filesystem::path(env) : std::filesystem::path(VELUMBRA_ASSETS_DEFAULT);
}

inline nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream f(file);
    if (!f) return nlohmann::json();
    return nlohmann::json::parse(f, nullptr, false);
}

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Picture = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// Loads "path" (asset path without extension) as a picture; null when missing.
inline Picture LoadPicture(const std::string& path) {
    const auto file = Root() / (path + ".png");
    if (!std::filesystem::exists(file)) return nullptr;
    cairo_surface_t* s = cairo_image_surface_create_from_png(file.string().c_str());
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    return Picture(s);
}

// Alpha (0..255) of a pixel, with (x, y) from the top-left.
inline int AlphaAt(cairo_surface_t* s, int x, int y) {
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    uint32_t px;
    std::memcpy(&px, data + y * stride + x * 4, 4);
    return static_cast<int>(px >> 24);
}

}  // namespace assettest
