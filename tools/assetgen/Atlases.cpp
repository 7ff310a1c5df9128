#include "Atlases.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string_view>

namespace assetgen {

namespace {

struct Rule {
    const char* atlas;
    const char* prefix;  // a folder ("…/") or one picture's exact path
};

// Stage flowers per theme and keyboard page (a bouquet draws them one after
// another; a page's flowers load when the page first shows, so the letters'
// atlas does not bring the signs' flowers along), the keys' flower icons per
// theme (the keyboard shows them all), the keyboard's own pictures with the
// item icons, and the editor's controls (its round buttons and the icons laid
// on them, the gizmo, the tabs; only the icons the editor shows, since an
// atlas loads whole). The first rule that matches a path wins.
constexpr Rule kRules[] = {
    {"Flowers_Theme1", "Sprites/Flowers/Theme1/"},
    {"Flowers_Theme2", "Sprites/Flowers/Theme2/"},
    {"Keys_Theme1", "Sprites/Icons/Flowers/Theme1/"},
    {"Keys_Theme2", "Sprites/Icons/Flowers/Theme2/"},
    {"Keyboard", "Sprites/UI/Key"},
    {"Keyboard", "Sprites/UI/Key_Pressed"},
    {"Keyboard", "Sprites/UI/Key_Function"},
    {"Keyboard", "Sprites/UI/Key_Function_Pressed"},
    {"Keyboard", "Sprites/UI/Keyboard_Background"},
    {"Keyboard", "Sprites/UI/StripTab_Focused"},
    {"Keyboard", "Sprites/UI/StripTab_Unfocused"},
    {"Keyboard", "Sprites/UI/Icons/Icon_Shift"},
    {"Keyboard", "Sprites/UI/Icons/Icon_Backspace"},
    {"Keyboard", "Sprites/UI/Icons/Icon_Enter"},
    {"Keyboard", "Sprites/UI/Icons/Icon_Flower"},
    {"Keyboard", "Sprites/Items/"},
    {"Controls", "Sprites/UI/Icons/Icon_Home"},
    {"Controls", "Sprites/UI/Icons/Icon_Settings"},
    {"Controls", "Sprites/UI/Icons/Icon_Help"},
    {"Controls", "Sprites/UI/Icons/Icon_TextBoxOn"},
    {"Controls", "Sprites/UI/Icons/Icon_TextBoxOff"},
    {"Controls", "Sprites/UI/Icons/Icon_CameraOn"},
    {"Controls", "Sprites/UI/Icons/Icon_CameraOff"},
    {"Controls", "Sprites/UI/Icons/Icon_Done"},
    {"Controls", "Sprites/UI/Icons/Icon_Undo"},
    {"Controls", "Sprites/UI/Icons/Icon_Redo"},
    {"Controls", "Sprites/UI/Icons/Icon_Wrapper"},
    {"Controls", "Sprites/UI/Icons/Icon_Bow"},
    {"Controls", "Sprites/UI/Icons/Icon_Pot"},
    {"Controls", "Sprites/UI/Icons/Icon_Background"},
    {"Controls", "Sprites/UI/Button_Round_Pink"},
    {"Controls", "Sprites/UI/Button_Round_Mint"},
    {"Controls", "Sprites/UI/Button_Round_Gold"},
    {"Controls", "Sprites/UI/Button_Round_Lilac"},
    {"Controls", "Sprites/UI/Button_Round_White"},
    {"Controls", "Sprites/UI/Button_Round_Disabled"},
    {"Controls", "Sprites/UI/Gizmo_Frame"},
    {"Controls", "Sprites/UI/Gizmo_Drag"},
    {"Controls", "Sprites/UI/Gizmo_Delete"},
    {"Controls", "Sprites/UI/Gizmo_Confirm"},
    {"Controls", "Sprites/UI/Gizmo_ScaleRotate"},
    {"Controls", "Sprites/UI/Gizmo_Mirror"},
    {"Controls", "Sprites/UI/Tab_Focused"},
    {"Controls", "Sprites/UI/Tab_Unfocused"},
};

}  // namespace

std::string AtlasFor(const std::string& path) {
    for (const Rule& r : kRules) {
        const std::string_view prefix = r.prefix;
        const bool folder = prefix.back() == '/';
        if (!(folder ? path.starts_with(prefix) && path.find('/', prefix.size()) == std::string::npos : path == prefix))
            continue;
        std::string atlas = r.atlas;
        if (atlas.starts_with("Flowers_"))
            atlas += path.find("_Number") != std::string::npos || path.find("_Special") != std::string::npos
                         ? "_Signs"
                         : "_Letters";
        return atlas;
    }
    return "";
}

void PackAtlas(std::vector<AtlasMember>& members, int maxSide, int& width, int& height) {
    std::sort(members.begin(), members.end(), [](const AtlasMember& a, const AtlasMember& b) {
        if (a.h != b.h) return a.h > b.h;
        return a.path < b.path;
    });
    const int pad = kAtlasPadding;
    int widest = 0;
    for (const auto& m : members) widest = std::max(widest, m.w + 2 * pad);
    long long bestArea = -1;
    int bestWidth = 0;
    // Shelves left to right, top to bottom, for a given row width; the height it needs.
    auto shelves = [&](int rowWidth, bool place) {
        int x = 0, y = 0, shelf = 0, used = 0;
        for (auto& m : members) {
            const int cw = m.w + 2 * pad, ch = m.h + 2 * pad;
            if (x + cw > rowWidth) x = 0, y += shelf, shelf = 0;
            if (place) m.x = x + pad, m.y = y + pad;
            x += cw;
            used = std::max(used, x);
            shelf = std::max(shelf, ch);
        }
        return std::pair{used, y + shelf};
    };
    for (int rowWidth = widest; rowWidth <= maxSide; rowWidth += 4) {
        const auto [w, h] = shelves(rowWidth, false);
        if (h > maxSide) continue;
        const long long area = static_cast<long long>(w) * h;
        if (bestArea < 0 || area < bestArea) bestArea = area, bestWidth = rowWidth;
    }
    if (bestArea < 0) throw std::runtime_error("atlas members do not fit in " + std::to_string(maxSide) + " pixels");
    const auto [w, h] = shelves(bestWidth, true);
    width = w;
    height = h;
}

void BlitWithEdges(cairo_surface_t* atlas, cairo_surface_t* picture, int x, int y, int padding) {
    cairo_surface_flush(atlas);
    cairo_surface_flush(picture);
    const int w = cairo_image_surface_get_width(picture), h = cairo_image_surface_get_height(picture);
    const int aw = cairo_image_surface_get_width(atlas), ah = cairo_image_surface_get_height(atlas);
    if (x - padding < 0 || y - padding < 0 || x + w + padding > aw || y + h + padding > ah)
        throw std::runtime_error("atlas member placed outside the atlas");
    const int sstride = cairo_image_surface_get_stride(picture), dstride = cairo_image_surface_get_stride(atlas);
    const unsigned char* src = cairo_image_surface_get_data(picture);
    unsigned char* dst = cairo_image_surface_get_data(atlas);
    for (int dy = -padding; dy < h + padding; ++dy) {
        const int sy = std::clamp(dy, 0, h - 1);
        const auto* srow = reinterpret_cast<const uint32_t*>(src + static_cast<size_t>(sy) * size_t(sstride));
        auto* drow = reinterpret_cast<uint32_t*>(dst + static_cast<size_t>(y + dy) * size_t(dstride));
        for (int dx = -padding; dx < w + padding; ++dx) drow[x + dx] = srow[std::clamp(dx, 0, w - 1)];
    }
    cairo_surface_mark_dirty(atlas);
}

}  // namespace assetgen
