#include "AssetWriter.h"

#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace assetgen {

namespace {
constexpr int kThumb = 132;  // largest side of a thumbnail
}

AssetWriter::AssetWriter(std::optional<std::filesystem::path> root) : root_(std::move(root)) {}

AssetWriter::~AssetWriter() {
    for (auto& e : entries_) cairo_surface_destroy(e.thumb);
}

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
    }
    std::string label = path.substr(path.find_last_of('/') + 1);
    AddThumb(group, label, std::to_string(canvas.width()) + "x" + std::to_string(canvas.height()), canvas.surface(),
             darkTile);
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
        size_t a = n * static_cast<size_t>(x) / static_cast<size_t>(w - 16);
        size_t b = std::max(a + 1, n * static_cast<size_t>(x + 1) / static_cast<size_t>(w - 16));
        int peak = 0;
        for (size_t i = a; i < b && i < n; ++i) peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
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
