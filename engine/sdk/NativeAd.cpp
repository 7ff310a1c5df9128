/*
 * Holds one native ad's assets, makes GPU textures from its pictures on first request, and records
 * which scene nodes display which asset. Ads with the same pictures id share textures through a
 * cache that holds them weakly, so the ads and other users keep them alive. Destroy ends
 * registration and drops the handlers.
 */
#include "engine/sdk/NativeAd.h"

#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"

namespace vel::sdk {

NativeAd::NativeAd(std::string adUnitId, NativeAdAssets assets, ResponseInfo info)
    : NativeAd(std::move(adUnitId), std::make_shared<const NativeAdAssets>(std::move(assets)), std::move(info)) {}

// Null assets become an empty set, so the other methods can dereference assets_ unchecked.
NativeAd::NativeAd(std::string adUnitId, std::shared_ptr<const NativeAdAssets> assets, ResponseInfo info)
    : adUnitId_(std::move(adUnitId)),
      assets_(assets ? std::move(assets) : std::make_shared<const NativeAdAssets>()),
      info_(std::move(info)) {}

namespace {
// `shared`: the pictures id and which picture; empty for a picture of its own.
std::shared_ptr<Texture> MakeTexture(const Image& image, const std::string& name, const std::string& shared) {
    if (image.empty() || !Engine::Exists()) return nullptr;
    auto* renderer = Engine::Get().Service<RenderSystem>();
    if (!renderer) return nullptr;
    // By device too: a texture never crosses to another device.
    static std::map<std::pair<const RenderDevice*, std::string>, std::weak_ptr<Texture>> live;
    const std::pair<const RenderDevice*, std::string> key{&renderer->device(), shared};
    // An empty name must skip the cache, or unrelated pictures would all land on one entry.
    if (!shared.empty())
        if (auto it = live.find(key); it != live.end())
            if (auto texture = it->second.lock()) return texture;
    auto texture = renderer->device().CreateTexture(image, name);
    if (!shared.empty() && texture) {
        // Expired entries, of other devices too, are swept before each insert, so the map does not
        // grow with dead textures.
        std::erase_if(live, [](const auto& entry) { return entry.second.expired(); });
        live[key] = texture;
    }
    return texture;
}
// Pictures id "p7" gives "p7/icon" for the icon and "p7/0" for the first image; an empty id stays
// empty, which turns sharing off.
std::string SharedName(const std::string& picturesId, const std::string& which) {
    return picturesId.empty() ? std::string() : picturesId + "/" + which;
}
}  // namespace

// A null result is not final: the next call tries again.
std::shared_ptr<Texture> NativeAd::GetIconTexture() {
    if (!iconTexture_)
        iconTexture_ = MakeTexture(assets_->icon, "NativeAdIcon", SharedName(assets_->picturesId, "icon"));
    return iconTexture_;
}

std::vector<std::shared_ptr<Texture>> NativeAd::GetImageTextures() {
    // Slots match assets_->images by index, so a picture without a texture leaves a null in its
    // place.
    imageTextures_.resize(assets_->images.size());
    // A picture asked for before the render device exists is made on a later call.
    for (size_t i = 0; i < assets_->images.size(); ++i)
        if (!imageTextures_[i])
            imageTextures_[i] = MakeTexture(assets_->images[i], "NativeAdImage" + std::to_string(i),
                                            SharedName(assets_->picturesId, std::to_string(i)));
    return imageTextures_;
}

// Registering a node twice keeps both entries.
bool NativeAd::Register(Asset asset, Node* node) {
    if (destroyed_ || !node) return false;
    registered_.emplace_back(asset, Ref<Node>(node));
    return true;
}

int NativeAd::RegisterImageViews(const std::vector<Node*>& nodes) {
    int count = 0;
    for (Node* n : nodes)
        if (Register(Asset::Image, n)) ++count;
    return count;
}

std::vector<Node*> NativeAd::RegisteredNodes(Asset asset) const {
    std::vector<Node*> out;
    // Entries whose Ref no longer holds a node are skipped, not removed.
    for (auto& [a, ref] : registered_)
        if (a == asset && ref) out.push_back(ref.Get());
    return out;
}

void NativeAd::Destroy() {
    // The flag makes later Register calls return false, so the cleared list stays empty.
    destroyed_ = true;
    registered_.clear();
    OnPaidEvent.Clear();
}

}  // namespace vel::sdk
