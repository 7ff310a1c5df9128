/*
 * Turns finished canvases, sound samples and JSON into files under an optional root folder, and
 * gathers thumbnails for a contact sheet. Pictures, sounds and previews end in AddThumb, which
 * fills entries_ with or without a root; JSON data gets no thumbnail. With a root set, Picture
 * also copies the pixels of atlas members into kept_, and WriteAtlases packs those copies, so it
 * has to run after the last picture is handed over.
 */
#include "AssetWriter.h"

#include "Atlases.h"
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <stdexcept>

namespace assetgen {

namespace {
constexpr int kThumb = 132;  // largest side of a thumbnail
}

AssetWriter::AssetWriter(std::optional<std::filesystem::path> root) : root_(std::move(root)) {}

// Both lists hold owning raw pointers and the class cannot be copied, so each surface is released
// once. Thumbnails seen through Entries() are gone after this.
AssetWriter::~AssetWriter() {
    for (auto& e : entries_) cairo_surface_destroy(e.thumb);
    for (auto& k : kept_) cairo_surface_destroy(k.pixels);
}

// Dereferences root_, so callers check it first. Because the parent folders are created here,
// Picture can write the metadata after the PNG without making the folder itself.
std::filesystem::path AssetWriter::FileFor(const std::string& path, const std::string& extension) const {
    std::filesystem::path file = *root_ / (path + extension);
    std::filesystem::create_directories(file.parent_path());
    return file;
}

void AssetWriter::Picture(const std::string& path, const Canvas& canvas, const SpriteMeta& meta,
                          const std::string& group, bool darkTile) {
    if (root_) {
        WritePng(canvas.surface(), FileFor(path, ".png"));
        WriteSpriteMeta(meta, *root_ / path);
        if (std::string atlas = AtlasFor(path); !atlas.empty()) {
            // The canvas belongs to the caller and may be gone when WriteAtlases runs, so its
            // pixels are copied now. The flush completes pending drawing before the raw data is
            // read.
            cairo_surface_t* src = canvas.surface();
            cairo_surface_flush(src);
            const int w = canvas.width(), h = canvas.height();
            cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
            const int ss = cairo_image_surface_get_stride(src), ds = cairo_image_surface_get_stride(copy);
            // Rows are copied one by one because the two strides may differ.
            for (int y = 0; y < h; ++y)
                std::memcpy(cairo_image_surface_get_data(copy) + size_t(y) * size_t(ds),
                            cairo_image_surface_get_data(src) + size_t(y) * size_t(ss), size_t(w) * 4);
            cairo_surface_mark_dirty(copy);
            kept_.push_back({std::move(atlas), path, copy});
        }
    }
    // Without a slash, npos + 1 wraps to 0 and the whole path becomes the label.
    std::string label = path.substr(path.find_last_of('/') + 1);
    AddThumb(group, label, std::to_string(canvas.width()) + "x" + std::to_string(canvas.height()), canvas.surface(),
             darkTile);
}

void AssetWriter::WriteAtlases() {
    if (!root_ || kept_.empty()) return;
    std::map<std::string, std::vector<const Kept*>> byAtlas;  // sorted by name: the same index on every run
    for (const Kept& k : kept_) byAtlas[k.atlas].push_back(&k);
    nlohmann::ordered_json index;
    index["padding"] = kAtlasPadding;
    index["atlases"] = nlohmann::ordered_json::array();
    for (const auto& [name, pictures] : byAtlas) {
        std::vector<AtlasMember> members;
        // PackAtlas reorders members, so surfaces are found again by path, not by position.
        std::map<std::string, cairo_surface_t*> surfaceOf;
        for (const Kept* k : pictures) {
            members.push_back(
                {k->path, cairo_image_surface_get_width(k->pixels), cairo_image_surface_get_height(k->pixels)});
            surfaceOf[k->path] = k->pixels;
        }
        // 4096 a side: what phones and WebGL give at the least.
        int w = 0, h = 0;
        PackAtlas(members, 4096, w, h);
        cairo_surface_t* atlas = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);  // transparent
        nlohmann::ordered_json sprites = nlohmann::ordered_json::array();
        std::sort(members.begin(), members.end(),
                  [](const AtlasMember& a, const AtlasMember& b) { return a.path < b.path; });
        for (const AtlasMember& m : members) {
            BlitWithEdges(atlas, surfaceOf[m.path], m.x, m.y, kAtlasPadding);
            sprites.push_back({{"path", m.path}, {"rect", {m.x, m.y, m.w, m.h}}});
        }
        const std::string picture = "Sprites/Atlases/" + name;
        WritePng(atlas, FileFor(picture, ".png"));
        cairo_surface_destroy(atlas);
        index["atlases"].push_back({{"picture", picture}, {"width", w}, {"height", h}, {"sprites", sprites}});
    }
    Data("Sprites/Atlases/Atlases", index);
}

void AssetWriter::Data(const std::string& path, const nlohmann::ordered_json& json, const std::string& extension) {
    if (!root_) return;
    std::ofstream f(FileFor(path, extension), std::ios::binary);
    f << json.dump(1, '\t') << '\n';
    if (!f) throw std::runtime_error("cannot write " + path + extension);
}

void AssetWriter::Sound(const std::string& path, const std::vector<int16_t>& samples, int rate,
                        const std::string& group) {
    if (root_) WriteWav(FileFor(path, ".wav"), samples, rate);
    // The thumbnail is the waveform's envelope.
    const int w = 240, h = 96;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    RoundedRect(cr, 0, 0, w, h, 14);
    SetColor(cr, Hex(0x5A3D5C));
    cairo_fill(cr);
    SetColor(cr, Hex(0xF7A8C4));
    const size_t n = samples.size();
    for (int x = 0; x < w - 16; ++x) {
        // Column x covers samples a up to b, one of 224 shares: with 22400 samples, column 0 takes
        // 0 to 99. For shorter sounds a + 1 still gives each column a sample, and i < n below
        // stops an empty sound from being read.
        size_t a = n * static_cast<size_t>(x) / static_cast<size_t>(w - 16);
        size_t b = std::max(a + 1, n * static_cast<size_t>(x + 1) / static_cast<size_t>(w - 16));
        int peak = 0;
        for (size_t i = a; i < b && i < n; ++i) peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
        // Full scale reaches 38 pixels from the middle. A peak of 16384 gives 19, so a bar 39
        // high; silence leaves a line one pixel high.
        double amp = peak / 32768.0 * (h / 2 - 10);
        cairo_rectangle(cr, 8 + x, h / 2.0 - amp - 0.5, 1, amp * 2 + 1);
    }
    cairo_fill(cr);
    char detail[32];
    std::snprintf(detail, sizeof detail, "%.2f s", static_cast<double>(n) / rate);
    AddThumb(group, path.substr(path.find_last_of('/') + 1), detail, c.surface(), false);
}

void AssetWriter::Preview(const std::string& group, const std::string& label, const std::string& detail,
                          const Canvas& canvas) {
    AddThumb(group, label, detail, canvas.surface(), false);
}

void AssetWriter::AddThumb(const std::string& group, const std::string& label, const std::string& detail,
                           cairo_surface_t* source, bool darkTile) {
    const int sw = cairo_image_surface_get_width(source);
    const int sh = cairo_image_surface_get_height(source);
    // Capped at 1, so small pictures are not enlarged. A 1080x1920 source shrinks to 74x132, and
    // the minimum of 1 below keeps a very thin picture from rounding to an empty surface.
    const double scale = std::min(1.0, static_cast<double>(kThumb) / std::max(sw, sh));
    const int tw = std::max(1, static_cast<int>(std::lround(sw * scale)));
    const int th = std::max(1, static_cast<int>(std::lround(sh * scale)));
    cairo_surface_t* thumb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, tw, th);
    cairo_t* cr = cairo_create(thumb);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, source, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_destroy(cr);
    entries_.push_back({group, label, detail, thumb, darkTile});
}

}  // namespace assetgen
