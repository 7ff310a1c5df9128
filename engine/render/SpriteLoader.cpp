/*
 * Builds textures and sprites from resource paths, as loader functions that RegisterPictureLoaders
 * hands to the resource cache. A sprite load reads the sidecar text, then looks its path up in the
 * atlas index. It takes a rect of the atlas's texture when the index and the real texture agree,
 * and the picture's own texture otherwise. Both ways end in the rect overload of
 * MakeSpriteFromSidecar, which checks the settings and creates the sprite. The sprite loader gets
 * the index and its textures through Resources::Load, so it needs the other two loaders registered
 * as well.
 */
#include "engine/render/SpriteLoader.h"

#include <cmath>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/ImageFile.h"
#include "engine/render/RenderSystem.h"

namespace vel {

namespace {

// A path without a slash is returned whole; "Sprites/Rose" gives "Rose".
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
    // The first extension that exists decides: a .png that fails to decode gives null even if a
    // .jpg lies beside it.
    for (const char* ext : {".png", ".jpg", ".jpeg"}) {
        if (!Resources::Exists(path, ext)) continue;
        auto image = ImageFile::Load(Resources::FileOf(path, ext));
        if (!image) return nullptr;
        return rs->device().CreateTexture(*image, LastPart(path));
    }
    Log::Error("Resources: no picture '" + path + "' below '" + Resources::Root().string() + "'");
    return nullptr;
}

// Where a picture sits in an atlas: the atlas's picture path and the rect
// (pixels from the atlas's top-left corner).
struct AtlasPlace {
    // A resource path without extension, as Resources::Load<Texture> takes it.
    std::string atlas;
    int x = 0, y = 0, w = 0, h = 0;
    // The size the index was written for; LoadSprite compares it with the real texture before
    // trusting the rect.
    int atlasWidth = 0, atlasHeight = 0;
};

// The atlas index, a resource of its own (cached and cleared with the others).
// Missing: no atlases. Damaged: logged, and no atlases either, so every picture
// then loads by itself.
struct AtlasIndex {
    using Places = std::map<std::string, AtlasPlace, std::less<>>;
    // Keyed by the full resource path of the picture, the same string a sprite is loaded by.
    Places places;
};

// Never returns null. Entries gather in a local map that is moved into the index only when the
// whole file proves valid, so one bad entry discards them all.
std::shared_ptr<AtlasIndex> LoadAtlasIndex(const std::string& path) {
    auto index = std::make_shared<AtlasIndex>();
    const auto text = Resources::LoadText(path);
    if (!text) return index;
    std::map<std::string, AtlasPlace, std::less<>> places;
    Json j;
    // The order of the tests matters: each one makes the next lookup valid. The loops below test
    // ok first for the same reason, as j may not hold an object.
    bool ok = ParseJson(*text, j, nullptr) && j.is_object() && j.contains("atlases") && j["atlases"].is_array();
    try {
        for (size_t a = 0; ok && a < j["atlases"].size(); ++a) {
            const Json& atlas = j["atlases"][a];
            ok = atlas.is_object() && atlas.contains("picture") && atlas["picture"].is_string() &&
                 atlas.contains("width") && atlas["width"].is_number_integer() && atlas.contains("height") &&
                 atlas["height"].is_number_integer() && atlas.contains("sprites") && atlas["sprites"].is_array();
            if (!ok) break;
            const std::string picture = atlas["picture"].get<std::string>();
            const int aw = atlas["width"].get<int>(), ah = atlas["height"].get<int>();
            ok = aw > 0 && ah > 0;
            for (size_t m = 0; ok && m < atlas["sprites"].size(); ++m) {
                const Json& s = atlas["sprites"][m];
                ok = s.is_object() && s.contains("path") && s["path"].is_string() && s.contains("rect") &&
                     s["rect"].is_array() && s["rect"].size() == 4;
                for (size_t i = 0; ok && i < 4; ++i) ok = s["rect"][i].is_number_integer();
                if (!ok) break;
                AtlasPlace p{picture,
                             s["rect"][0].get<int>(),
                             s["rect"][1].get<int>(),
                             s["rect"][2].get<int>(),
                             s["rect"][3].get<int>(),
                             aw,
                             ah};
                // Compared by subtraction because x + w could overflow an int; with w and aw both
                // positive, aw - w cannot. For aw 256 and w 64, x may be at most 192.
                ok = p.x >= 0 && p.y >= 0 && p.w > 0 && p.h > 0 && p.x <= aw - p.w && p.y <= ah - p.h;
                if (!ok) break;
                // A path listed twice keeps its last place.
                places[s["path"].get<std::string>()] = std::move(p);
            }
        }
    } catch (const std::exception&) {
        ok = false;
    }
    if (ok)
        index->places = std::move(places);
    else
        Log::Warning("Resources: damaged atlas index '" + path + ".json'; every picture is loaded by itself");
    return index;
}

std::shared_ptr<Sprite> LoadSprite(const std::string& path) {
    // The settings view points into this text, so sidecar has to stay in scope until the sprite is
    // made.
    const auto sidecar = Resources::LoadText(path, ".sprite.json");
    const std::string_view settings = sidecar ? std::string_view(*sidecar) : std::string_view{};
    const auto atlases = Resources::Load<AtlasIndex>(kAtlasIndex);
    // The default iterator only fills the type when there is no index; the test below checks
    // atlases first and so never compares it.
    const auto place = atlases ? atlases->places.find(path) : AtlasIndex::Places::const_iterator{};
    if (atlases && place != atlases->places.end()) {
        const AtlasPlace& p = place->second;
        auto atlas = Resources::Load<Texture>(p.atlas);
        // On a size mismatch the rect would cut out the wrong pixels, so the code falls through to
        // the picture's own file.
        if (atlas && atlas->width() == p.atlasWidth && atlas->height() == p.atlasHeight) {
            // Sprite rects count from the bottom-left corner.
            const SpriteRect rect{float(p.x), float(p.atlasHeight - p.y - p.h), float(p.w), float(p.h)};
            return MakeSpriteFromSidecar(std::move(atlas), rect, settings, LastPart(path));
        }
        if (atlas)
            Log::Warning("Resources: the atlas '" + p.atlas + "' is not the size its index says; '" + path +
                         "' is loaded by itself");
    }
    auto texture = Resources::Load<Texture>(path);
    if (!texture) return nullptr;
    return MakeSpriteFromSidecar(texture, settings, LastPart(path));
}

}  // namespace

std::shared_ptr<Sprite> MakeSpriteFromSidecar(std::shared_ptr<Texture> texture, std::string_view sidecarJson,
                                              std::string_view name) {
    if (!texture) return nullptr;
    // Measured before the texture is moved into the call below.
    const SpriteRect whole{0, 0, float(texture->width()), float(texture->height())};
    return MakeSpriteFromSidecar(std::move(texture), whole, sidecarJson, name);
}

// Returns null only for a null texture. Settings are taken all or nothing: a bad value in one key
// also drops the good ones, while an absent key just keeps its default.
std::shared_ptr<Sprite> MakeSpriteFromSidecar(std::shared_ptr<Texture> texture, SpriteRect rect,
                                              std::string_view sidecarJson, std::string_view name) {
    if (!texture) return nullptr;
    Vec2 pivot{0.5f, 0.5f};
    float ppu = 100;
    SpriteBorder border;
    // Empty text means no sidecar, so the defaults stand without a warning.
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
        // The border needs no finite test: NaN fails the >= 0 comparisons and infinity exceeds the
        // rect. In a rect 64 wide, left 40 and right 30 add up to 70 and are refused.
        if (ok && !(finite(pivot.x) && finite(pivot.y) && finite(ppu) && ppu > 0 && border.left >= 0 &&
                    border.right >= 0 && border.bottom >= 0 && border.top >= 0 &&
                    border.left + border.right <= rect.width && border.bottom + border.top <= rect.height))
            ok = false;
        if (!ok) {
            Log::Warning("Resources: damaged sprite settings for '" + std::string(name) + "', using defaults");
            // Earlier keys may already have been stored when a later one failed, so all three are
            // put back.
            pivot = {0.5f, 0.5f};
            ppu = 100;
            border = {};
        }
    }
    auto sprite = Sprite::Create(std::move(texture), rect, pivot, ppu, border);
    sprite->SetName(std::string(name));
    return sprite;
}

// The loaders are registered anew on each call; only the ReleaseWithScenes marks are limited to
// the first. The atlas index gets no such mark.
void RegisterPictureLoaders() {
    Resources::RegisterLoader<Texture>(LoadTexture);
    Resources::RegisterLoader<Sprite>(LoadSprite);
    Resources::RegisterLoader<AtlasIndex>(LoadAtlasIndex);
    static bool marked = false;  // once per process: the marks outlive engines
    if (!marked) {
        marked = true;
        Resources::ReleaseWithScenes<Texture>();
        Resources::ReleaseWithScenes<Sprite>();
    }
}

}  // namespace vel
