/*
 * Puts the ad screen's surfaces on the render target as textured quads. OnLateFrame keeps the
 * overlay's sorting layer last, and Draw walks the screen's draw list, painting a surface's
 * picture only when its key has changed. Textures are cached by surface id and live only as long
 * as that id stays in the draw list.
 */
#include "engine/sdk/sim/AdScreenOverlay.h"

#include <algorithm>
#include <climits>
#include <set>

#include "engine/render/SortingLayers.h"
#include "engine/sdk/sim/AdCreatives.h"

namespace vel::sdk {

AdScreenOverlay::AdScreenOverlay() {
    sortingLayerName = kSortingLayer;
    sortingOrder = INT_MAX;
}

void AdScreenOverlay::OnLateFrame() {
    // The game may replace the sorting layers at any time; ads stay on top.
    auto names = SortingLayers::Names();
    // Erasing before appending keeps the name from appearing twice when the game's list has it
    // somewhere else.
    if (names.empty() || names.back() != kSortingLayer) {
        std::erase(names, std::string(kSortingLayer));
        names.emplace_back(kSortingLayer);
        SortingLayers::Set(names);
    }
}

void AdScreenOverlay::Draw(DrawContext& context) {
    if (!screen) return;
    const auto list = screen->DrawList();
    std::set<int> live;
    // Scales virtual-screen pixels to target pixels: a 1080-wide screen on a 540-wide target gives
    // sx = 0.5, so x 100..300 lands on 50..150. The max guards against dividing by zero.
    const float sx = float(context.targetWidth) / float(std::max(1, screen->screenWidth()));
    const float sy = float(context.targetHeight) / float(std::max(1, screen->screenHeight()));
    for (const AdSurface* s : list) {
        // Marked live before the size test, so a surface with an empty rectangle keeps its
        // texture.
        live.insert(s->id);
        if (s->rect.w <= 0 || s->rect.h <= 0) continue;
        // Position is left out of the key, so moving a view reuses its picture, while a new size
        // or caption repaints it.
        const std::string key = std::to_string(s->creative) + "|" + s->caption + "|" + std::to_string(s->rect.w) + "x" +
                                std::to_string(s->rect.h) + "|" + s->format;
        Cached& c = textures_[s->id];
        if (c.key != key || !c.texture) {
            Image picture = AdCreatives::Paint(*s, screen->closeButton());
            // A picture of unchanged size is uploaded into the existing texture, as when only the
            // caption counts down.
            if (c.texture && c.texture->width() == picture.width && c.texture->height() == picture.height)
                context.device.UpdateTexture(*c.texture, picture);
            else
                c.texture = context.device.CreateTexture(picture, "SdkAd" + std::to_string(s->id));
            c.key = key;
        }
        if (!c.texture) continue;
        const float x0 = s->rect.x * sx, y0 = s->rect.y * sy;
        const float x1 = (s->rect.x + s->rect.w) * sx, y1 = (s->rect.y + s->rect.h) * sy;
        const Color white = Color::White();
        const Vertex v[4] = {
            {{x0, y0}, white, {0, 0}}, {{x1, y0}, white, {1, 0}}, {{x1, y1}, white, {1, 1}}, {{x0, y1}, white, {0, 1}}};
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        context.device.DrawTriangles(c.texture.get(), v, idx, BlendMode::Alpha);
    }
    std::erase_if(textures_, [&](const auto& e) { return !live.count(e.first); });
}

}  // namespace vel::sdk
