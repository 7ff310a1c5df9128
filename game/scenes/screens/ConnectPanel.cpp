/*
 * Builds the panel shown when there is no connection: a card with a drawing, a message and a Wi-Fi
 * settings button, the last stored in the ConnectFrame. The drawing is computed pixel by pixel
 * instead of being loaded, and is shared while in use; without a render system the image falls
 * back to plain lilac.
 */
#include "game/scenes/screens/ConnectPanel.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/menus/ConnectFrame.h"
#include "game/scenes/PanelKit.h"

namespace ConnectPanel {

using namespace PanelKit;
using vel::Node;
using vel::Vec2;
namespace ui = vel::ui;

namespace {

// A cloud with a slash through it, drawn once (lilac cloud, rose slash, cream rim).
std::shared_ptr<vel::Sprite> CloudOffSprite() {
    // A weak reference only: the sprite lives as long as something else holds it, and the next
    // call after that draws it afresh.
    static std::weak_ptr<vel::Sprite> cached;
    if (auto s = cached.lock()) return s;
    auto* rs = vel::Engine::Get().Service<vel::RenderSystem>();
    if (!rs) return nullptr;
    constexpr int W = 320, H = 220;
    vel::Image img = vel::Image::Blank(W, H, 4);
    struct Circle {
        float x, y, r;
    };
    const Circle puffs[] = {{110, 120, 52}, {165, 90, 66}, {225, 125, 48}};
    // A distance in pixels from the outline, positive inside: taking the largest over the shapes
    // joins them into one cloud.
    auto cloud = [&](float x, float y) {
        float d = -1e9f;
        for (const Circle& c : puffs) d = std::max(d, c.r - std::hypot(x - c.x, y - c.y));
        // The flat base from x 70 to 260, y 120 to 172, with rounded ends.
        const float bx = std::clamp(x, 84.f, 246.f), by = std::clamp(y, 134.f, 158.f);
        d = std::max(d, 14.f - std::hypot(x - bx, y - by));
        return d;
    };
    // Measures to the nearest point of the segment from a to b; clamping t to 0..1 gives the
    // stroke its round ends.
    auto slash = [&](float x, float y, float halfWidth) {
        const Vec2 a{70, 30}, b{250, 195};
        const Vec2 ab{b.x - a.x, b.y - a.y};
        const float t = std::clamp(((x - a.x) * ab.x + (y - a.y) * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.f, 1.f);
        return halfWidth - std::hypot(x - (a.x + t * ab.x), y - (a.y + t * ab.y));
    };
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const float px = float(x) + 0.5f, py = float(y) + 0.5f;
            vel::Color c{0, 0, 0, 0};
            // Lays a colour over what the pixel has so far. Colours are kept unmultiplied by
            // alpha, hence the division by outA, and the early returns keep that from being zero.
            auto over = [&](vel::Color top, float coverage) {
                coverage = std::clamp(coverage, 0.f, 1.f);
                if (coverage <= 0) return;
                const float a = top.a * coverage;
                const float outA = a + c.a * (1 - a);
                if (outA <= 0) return;
                c = {(top.r * a + c.r * c.a * (1 - a)) / outA, (top.g * a + c.g * c.a * (1 - a)) / outA,
                     (top.b * a + c.b * c.a * (1 - a)) / outA, outA};
            };
            // Adding 0.5 spreads each edge over one pixel: a distance of -0.5 gives no coverage, 0
            // gives half and 0.5 gives full. The order matters: the wide cream stroke goes down
            // before the rose one, which leaves a rim of 8 on each side.
            over(kLilac, cloud(px, py) + 0.5f);
            over(kCream, slash(px, py, 16) + 0.5f);
            over(kRose, slash(px, py, 8) + 0.5f);
            uint8_t* p = img.At(x, y);
            p[0] = uint8_t(c.r * 255 + 0.5f), p[1] = uint8_t(c.g * 255 + 0.5f), p[2] = uint8_t(c.b * 255 + 0.5f);
            p[3] = uint8_t(c.a * 255 + 0.5f);
        }
    auto sprite = vel::Sprite::Create(rs->device().CreateTexture(img, "CloudOff"), {0.5f, 0.5f}, 100);
    cached = sprite;
    return sprite;
}

}  // namespace

Node* Build(Node* parent) {
    Node* root = FrameRoot("ConnectFrame", parent);
    auto* frame = root->AddComponent<ConnectFrame>();
    Node* card = PanelCardAt(*frame, "No connection", {90, 610, 900, 620}, true);

    Node* drawing = UiNode("CloudOff", card);
    // This is 0.8 of the 320x220 drawing both ways, so the picture fills the box without bars.
    Place(drawing, {0, 110}, {256, 176});
    auto* picture = drawing->AddComponent<ui::Image>();
    picture->SetSprite(CloudOffSprite());
    picture->SetPreserveAspect(true);
    picture->SetRaycastTarget(false);
    if (!picture->sprite()) picture->SetColor(kLilac);

    Node* line = UiNode("Message", card);
    Place(line, {0, -60}, {780, 110});
    AddLabel(line, "You are offline. Turn on Wi-Fi or mobile data to go on.", 42, kPlum);

    frame->btn_OpenSettingWifi =
        PillButton(card, "btn_OpenSettingWifi", "Button_Pink", {0, -210}, {560, 130}, "Wi-Fi settings", "Settings");
    return root;
}

}  // namespace ConnectPanel
