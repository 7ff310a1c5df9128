/*
 * Holds a native ad's assets, makes textures from its pictures on demand and records which nodes
 * display which asset. A texture is cached once made, while a null result is tried again at the
 * next call. Destroy refuses further registration and drops the recorded nodes and paid handlers,
 * but leaves the assets and cached textures in place.
 */
#include "engine/sdk/NativeAd.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"

namespace vel::sdk {

NativeAd::NativeAd(std::string adUnitId, NativeAdAssets assets, ResponseInfo info)
    : adUnitId_(std::move(adUnitId)), assets_(std::move(assets)), info_(std::move(info)) {}

namespace {
std::shared_ptr<Texture> MakeTexture(const Image& image, const std::string& name) {
    if (image.empty() || !Engine::Exists()) return nullptr;
    auto* renderer = Engine::Get().Service<RenderSystem>();
    if (!renderer) return nullptr;
    return renderer->device().CreateTexture(image, name);
}
}  // namespace

std::shared_ptr<Texture> NativeAd::GetIconTexture() {
    if (!iconTexture_) iconTexture_ = MakeTexture(assets_.icon, "NativeAdIcon");
    return iconTexture_;
}

std::vector<std::shared_ptr<Texture>> NativeAd::GetImageTextures() {
    // Slots match assets_.images by index, so a picture without a texture stays as a null entry.
    imageTextures_.resize(assets_.images.size());
    // A picture asked for before the render device exists is made on a later call.
    for (size_t i = 0; i < assets_.images.size(); ++i)
        if (!imageTextures_[i]) imageTextures_[i] = MakeTexture(assets_.images[i], "NativeAdImage" + std::to_string(i));
    return imageTextures_;
}

bool NativeAd::Register(Asset asset, Node* node) {
    if (destroyed_ || !node) return false;
    registered_.emplace_back(asset, Ref<Node>(node));
    return true;
}

// Returns how many were accepted: three nodes with one null give 2, and after Destroy the result
// is 0.
int NativeAd::RegisterImageViews(const std::vector<Node*>& nodes) {
    int count = 0;
    for (Node* n : nodes)
        if (Register(Asset::Image, n)) ++count;
    return count;
}

// Entries whose Ref tests false are skipped here but stay in registered_.
std::vector<Node*> NativeAd::RegisteredNodes(Asset asset) const {
    std::vector<Node*> out;
    for (auto& [a, ref] : registered_)
        if (a == asset && ref) out.push_back(ref.Get());
    return out;
}

void NativeAd::Destroy() {
    destroyed_ = true;
    registered_.clear();
    OnPaidEvent.Clear();
}

}  // namespace vel::sdk
