/*
 * Packs the pictures a skeleton's slots and skins refer to into one RGBA image and records where
 * each one lies, keyed by its path. Build gathers the paths, reads them through a replaceable
 * source, places them on shelves and copies the pixels. For shares one atlas between users of the
 * same data for as long as someone holds it. The texture is made from the image only when first
 * requested, so building needs no render device.
 */
#include "engine/anim/SkeletonAtlas.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <set>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/ImageFile.h"
#include "engine/render/RenderDevice.h"

namespace vel {
namespace {

std::optional<Image> ReadAssetPicture(const std::string& path) {
    for (const char* ext : {".png", ".jpg"}) {
        const auto file = Resources::FileOf(path, ext);
        std::error_code ec;
        // The first file that exists decides: a .png that fails to load does not fall back to the
        // .jpg. The error_code overload makes a failed check count as absent instead of throwing.
        if (std::filesystem::exists(file, ec)) return ImageFile::Load(file);
    }
    return std::nullopt;
}

SkeletonAtlas::PictureSource& Source() {
    static SkeletonAtlas::PictureSource source = ReadAssetPicture;
    return source;
}

// RGBA copy of any 3- or 4-channel image.
Image ToRgba(const Image& in) {
    if (in.channels == 4) return in;
    Image out = Image::Blank(in.width, in.height, 4);
    for (int y = 0; y < in.height; ++y)
        for (int x = 0; x < in.width; ++x) {
            const uint8_t* s = in.At(x, y);
            uint8_t* d = out.At(x, y);
            d[0] = s[0];
            // A one-channel picture repeats its value, so grey 90 becomes 90, 90, 90 with full
            // alpha.
            d[1] = in.channels > 1 ? s[1] : s[0];
            d[2] = in.channels > 2 ? s[2] : s[0];
            d[3] = 255;
        }
    return out;
}

// The pivot of a part picture's sidecar, the centre when there is none or it is unreadable.
Vec2 SidecarPivot(const std::string& path) {
    if (!Resources::Exists(path, ".sprite.json")) return {0.5f, 0.5f};
    auto text = Resources::LoadText(path, ".sprite.json");
    Json j;
    if (!text || !ParseJson(*text, j) || !j.is_object()) {
        Log::Warning("Skeleton: sidecar of " + path + " is not readable; pivot at the centre");
        return {0.5f, 0.5f};
    }
    auto it = j.find("pivot");
    // A pivot of the wrong shape gives the centre without a warning, unlike a sidecar that cannot
    // be parsed.
    if (it == j.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
        return {0.5f, 0.5f};
    return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

}  // namespace

// Affects atlases that For builds from now on; those already shared keep their pictures.
void SkeletonAtlas::SetDefaultPictureSource(PictureSource source) { Source() = std::move(source); }
const SkeletonAtlas::PictureSource& SkeletonAtlas::DefaultPictureSource() { return Source(); }

std::shared_ptr<SkeletonAtlas> SkeletonAtlas::Build(const SkeletonData& data, const PictureSource& source) {
    // A set, so a picture used by several slots or skins is read and packed once.
    std::set<std::string> paths;
    const Skin* defaults = data.FindSkin("default");
    for (size_t i = 0; i < data.slots.size(); ++i) {
        const SlotData& s = data.slots[i];
        // With a default skin the setup attachment is a name the skin maps to a picture.
        if (!s.attachment.empty() && !(defaults && defaults->GetAttachment(static_cast<int>(i))))
            paths.insert(s.attachment);
    }
    // Covers every skin of the data, not just the default one, so switching between them needs no
    // new atlas.
    for (const Skin& skin : data.skins)
        for (const auto& [slot, path] : skin.attachments())
            if (!path.empty()) paths.insert(path);

    struct Piece {
        std::string path;
        Image image;
    };
    std::vector<Piece> pieces;
    for (const std::string& path : paths) {
        // An empty source must not be called; it counts as every picture being unreadable.
        std::optional<Image> img = source ? source(path) : std::nullopt;
        if (!img || img->empty()) {
            Log::Warning("Skeleton " + data.name + ": picture " + path + " could not be read; its slot stays empty");
            continue;
        }
        pieces.push_back({path, ToRgba(*img)});
    }

    auto atlas = std::make_shared<SkeletonAtlas>();
    if (pieces.empty()) return atlas;

    // Shelf packing, tallest first, into a width that fits the widest picture.
    std::sort(pieces.begin(), pieces.end(),
              [](const Piece& a, const Piece& b) { return a.image.height > b.image.height; });
    long long area = 0;
    int widest = 0;
    for (const Piece& p : pieces) {
        // The extra pixel each way is the gap that keeps neighbouring pictures apart. The 64-bit
        // sum avoids overflow with many large pictures.
        area += static_cast<long long>(p.image.width + 1) * (p.image.height + 1);
        widest = std::max(widest, p.image.width + 1);
    }
    // Doubles until the widest picture fits and a square of that width would hold the total area.
    // Two pictures of 100 by 50 need 10302 pixels and a width of 101, which gives 128.
    int width = 64;
    while (width < widest || static_cast<long long>(width) * width < area) width *= 2;

    struct Place {
        int x, y;
    };
    std::vector<Place> places;
    int x = 0, y = 0, shelf = 0;
    for (const Piece& p : pieces) {
        // The gap is left out of the test, so a picture may end flush with the right edge. In the
        // example above the second picture does not fit beside the first and starts a shelf at y
        // 51, making the atlas 101 high.
        if (x + p.image.width > width) {
            x = 0;
            y += shelf + 1;
            shelf = 0;
        }
        places.push_back({x, y});
        x += p.image.width + 1;
        shelf = std::max(shelf, p.image.height);
    }
    const int height = y + shelf;

    atlas->image_ = Image::Blank(width, height, 4);
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Image& img = pieces[i].image;
        const Place at = places[i];
        // Copied row by row because the atlas rows are longer than the picture's; 4 bytes per
        // pixel holds because ToRgba ran on every piece.
        for (int row = 0; row < img.height; ++row)
            std::memcpy(atlas->image_.At(at.x, at.y + row), img.At(0, row), static_cast<size_t>(img.width) * 4);
        AtlasRegion r;
        // For the second picture of the example, at (0, 51) in 128 by 101, u runs from 0 to
        // 0.78125 and v from about 0.505 to 1.
        r.uvMin = {static_cast<float>(at.x) / width, static_cast<float>(at.y) / height};
        r.uvMax = {static_cast<float>(at.x + img.width) / width, static_cast<float>(at.y + img.height) / height};
        r.width = static_cast<float>(img.width);
        r.height = static_cast<float>(img.height);
        r.pivot = SidecarPivot(pieces[i].path);
        atlas->regions_[pieces[i].path] = r;
    }
    return atlas;
}

std::shared_ptr<SkeletonAtlas> SkeletonAtlas::For(const std::shared_ptr<const SkeletonData>& data) {
    // Weak pointers, so the map itself does not keep an atlas alive; entries whose atlas is gone
    // are dropped on each call with data.
    static std::map<const SkeletonData*, std::weak_ptr<SkeletonAtlas>> shared;
    if (!data) return std::make_shared<SkeletonAtlas>();
    std::erase_if(shared, [](const auto& p) { return p.second.expired(); });
    if (auto it = shared.find(data.get()); it != shared.end())
        if (auto atlas = it->second.lock()) return atlas;
    auto atlas = Build(*data, Source());
    shared[data.get()] = atlas;
    return atlas;
}

const AtlasRegion* SkeletonAtlas::Find(const std::string& picturePath) const {
    auto it = regions_.find(picturePath);
    return it == regions_.end() ? nullptr : &it->second;
}

const Texture* SkeletonAtlas::texture(RenderDevice& device) {
    // A failed upload is remembered, so it is not tried again on every call. Once made, the same
    // texture is returned whichever device is passed.
    if (texture_ || uploadFailed_ || image_.empty()) return texture_.get();
    texture_ = device.CreateTexture(image_, "SkeletonAtlas");
    uploadFailed_ = !texture_;
    return texture_.get();
}

}  // namespace vel
