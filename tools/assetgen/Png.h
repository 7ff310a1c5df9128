#pragma once
// PNG files and their sprite sidecars.

#include <cairo.h>

#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace assetgen {

// What the runtime needs to turn a picture into a sprite. Pivot in 0..1 with
// (0,0) the bottom-left corner; border in pixels (left, bottom, right, top).
struct SpriteMeta {
    double pivotX = 0.5;
    double pivotY = 0.5;
    int pixelsPerUnit = 100;
    std::optional<std::array<int, 4>> border;

    bool IsDefault() const { return pivotX == 0.5 && pivotY == 0.5 && pixelsPerUnit == 100 && !border; }
};

// Writes an ARGB32 surface as an RGBA PNG (straight alpha). Cairo's encoder
// stores no time or text chunks, so equal pixels give equal bytes.
void WritePng(cairo_surface_t* surface, const std::filesystem::path& file);

// Writes NAME.sprite.json beside a picture; nothing when the meta is default.
void WriteSpriteMeta(const SpriteMeta& meta, const std::filesystem::path& pictureFileWithoutExt);

}  // namespace assetgen
