#pragma once
// The one place where generated assets leave the tool. Every job hands its
// pictures, sounds and data here by asset path (relative to the asset root,
// without extension); the writer stores the files (when an output folder is
// set) and keeps a thumbnail of each for the contact sheet.

#include "Canvas.h"
#include "Png.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace assetgen {

struct SheetEntry {
    std::string group;                 // section of the contact sheet ("Flowers Theme1", "UI", ...)
    std::string label;                 // file name shown under the thumbnail
    std::string detail;                // size or duration
    cairo_surface_t* thumb = nullptr;  // owned by the writer
    bool darkTile = false;             // white art is shown on a dark tile
};

class AssetWriter {
  public:
    // `root` empty: nothing is written to disk (a sheet-only run).
    explicit AssetWriter(std::optional<std::filesystem::path> root);
    ~AssetWriter();
    AssetWriter(const AssetWriter&) = delete;
    AssetWriter& operator=(const AssetWriter&) = delete;

    // A picture at `path` ("Sprites/UI/Panel" gives Sprites/UI/Panel.png).
    void Picture(const std::string& path, const Canvas& canvas, const SpriteMeta& meta, const std::string& group,
                 bool darkTile = false);
    // A data asset; `extension` is ".json" or ".skel.json".
    void Data(const std::string& path, const nlohmann::ordered_json& json, const std::string& extension = ".json");
    // 16-bit PCM mono WAV at `rate`.
    void Sound(const std::string& path, const std::vector<int16_t>& samples, int rate, const std::string& group);
    // A sheet-only entry (assembled skeleton previews and the like).
    void Preview(const std::string& group, const std::string& label, const std::string& detail, const Canvas& canvas);

    // Packs the pictures kept for atlases (see Atlases.h) and writes them
    // with their index; nothing without an output folder.
    void WriteAtlases();

    const std::vector<SheetEntry>& Entries() const { return entries_; }

  private:
    std::filesystem::path FileFor(const std::string& path, const std::string& extension) const;
    void AddThumb(const std::string& group, const std::string& label, const std::string& detail,
                  cairo_surface_t* source, bool darkTile);

    std::optional<std::filesystem::path> root_;
    std::vector<SheetEntry> entries_;
    struct Kept {
        std::string atlas, path;
        cairo_surface_t* pixels = nullptr;  // owned copy
    };
    std::vector<Kept> kept_;  // pictures of atlases, in the order written
};

}  // namespace assetgen
