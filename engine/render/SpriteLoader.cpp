#include "engine/render/SpriteLoader.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/ImageFile.h"
#include "engine/render/RenderSystem.h"

namespace vel {

namespace {

std::string LastPart(std::string_view path) {
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::shared_ptr<Texture> LoadTexture(const std::string& path) {
    RenderSystem* rs = Engine::Exists() ? Engine::Get().Service<RenderSystem>() : nullptr;
    if (!rs) {
        Log::Error("Resources: cannot load the picture '" + path + "' without a render device");
        return nullptr;
    }
    for (const char* ext : {".png", ".jpg", ".jpeg"}) {
        if (!Resources::Exists(path, ext)) continue;
        auto image = ImageFile::Load(Resources::FileOf(path, ext));
        if (!image) return nullptr;
        return rs->device().CreateTexture(*image, LastPart(path));
    }
    Log::Error("Resources: no picture '" + path + "' below '" + Resources::Root().string() + "'");
    return nullptr;
}

std::shared_ptr<Sprite> LoadSprite(const std::string& path) {
    auto texture = Resources::Load<Texture>(path);
    if (!texture) return nullptr;
    const auto sidecar = Resources::LoadText(path, ".sprite.json");
    return MakeSpriteFromSidecar(texture, sidecar ? *sidecar : std::string_view{}, LastPart(path));
}

}  // namespace

std::shared_ptr<Sprite> MakeSpriteFromSidecar(std::shared_ptr<Texture> texture, std::string_view sidecarJson,
                                              std::string_view name) {
    if (!texture) return nullptr;
    Vec2 pivot{0.5f, 0.5f};
    float ppu = 100;
    SpriteBorder border;
    if (!sidecarJson.empty()) {
        Json j;
        std::string err;
        bool ok = ParseJson(sidecarJson, j, &err) && j.is_object();
        try {
            if (ok && j.contains("pivot")) {
                const auto& p = j["pivot"];
                if (p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number())
                    pivot = {p[0].get<float>(), p[1].get<float>()};
                else
                    ok = false;
            }
            if (ok && j.contains("pixelsPerUnit")) {
                if (j["pixelsPerUnit"].is_number() && j["pixelsPerUnit"].get<float>() > 0)
                    ppu = j["pixelsPerUnit"].get<float>();
                else
                    ok = false;
            }
            if (ok && j.contains("border")) {
                const auto& b = j["border"];
                if (b.is_array() && b.size() == 4 && b[0].is_number() && b[1].is_number() && b[2].is_number() &&
                    b[3].is_number())
                    border = {b[0].get<float>(), b[1].get<float>(), b[2].get<float>(), b[3].get<float>()};
                else
                    ok = false;
            }
        } catch (const std::exception&) {
            ok = false;
        }
        // Numbers that parse can still be unusable: an infinite pivot or scale,
        // or a nine-slice border wider than the picture.
        const auto finite = [](float v) { return std::isfinite(v); };
        if (ok && !(finite(pivot.x) && finite(pivot.y) && finite(ppu) && ppu > 0 && border.left >= 0 &&
                    border.right >= 0 && border.bottom >= 0 && border.top >= 0 &&
                    border.left + border.right <= static_cast<float>(texture->width()) &&
                    border.bottom + border.top <= static_cast<float>(texture->height())))
            ok = false;
        if (!ok) {
            Log::Warning("Resources: damaged sprite settings for '" + std::string(name) + "', using defaults");
            pivot = {0.5f, 0.5f};
            ppu = 100;
            border = {};
        }
    }
    const SpriteRect whole{0, 0, float(texture->width()), float(texture->height())};
    auto sprite = Sprite::Create(std::move(texture), whole, pivot, ppu, border);
    sprite->SetName(std::string(name));
    return sprite;
}

void RegisterPictureLoaders() {
    Resources::RegisterLoader<Texture>(LoadTexture);
    Resources::RegisterLoader<Sprite>(LoadSprite);
    static bool marked = false;  // once per process: the marks outlive engines
    if (!marked) {
        marked = true;
        Resources::ReleaseWithScenes<Texture>();
        Resources::ReleaseWithScenes<Sprite>();
    }
}

}  // namespace vel
