#pragma once
// NativeAd: an ad of the native-ad add-on, drawn by the game's own UI. It
// carries its assets (texts and pictures) and takes the registration of the
// game's nodes that show each asset, so the SDK can count clicks on them.
//
// - Texts may be empty (an ad without an advertiser, say); pictures may be
//   empty Images.
// - Get*Texture() turn the pictures into textures of the engine's render
//   device on first use (main thread only; null without a device); ads with
//   the same `picturesId` share them while one of them is alive.
// - Register*View(node) returns false for a null node or a destroyed
//   ad; RegisterImageViews returns how many nodes it registered.
// - The asset getters are safe on any thread (the add-on hands the ad over
//   on its own thread); registration and textures are main-thread only.

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/sdk/AdmobTypes.h"
#include "engine/sdk/SdkEvent.h"

namespace vel {
class Node;
}

namespace vel::sdk {

struct NativeAdAssets {
    std::string headline, body, advertiser, callToAction, store, price;
    double starRating = 0;
    Image icon;                 // RGBA
    std::vector<Image> images;  // RGBA, the first is the main picture
    // Ads whose assets carry the same non-empty id have the same pictures:
    // their textures are shared while any of them holds one.
    std::string picturesId;
};

class NativeAd {
  public:
    SdkEvent<const AdValue&> OnPaidEvent;

    NativeAd(std::string adUnitId, NativeAdAssets assets, ResponseInfo info = {});
    // Assets shared with other ads (never copied; never changed while shared).
    NativeAd(std::string adUnitId, std::shared_ptr<const NativeAdAssets> assets, ResponseInfo info = {});

    const std::string& adUnitId() const { return adUnitId_; }
    const std::string& GetHeadlineText() const { return assets_->headline; }
    const std::string& GetBodyText() const { return assets_->body; }
    const std::string& GetAdvertiserText() const { return assets_->advertiser; }
    const std::string& GetCallToActionText() const { return assets_->callToAction; }
    const std::string& GetStore() const { return assets_->store; }
    const std::string& GetPrice() const { return assets_->price; }
    double GetStarRating() const { return assets_->starRating; }
    const Image& GetIconImage() const { return assets_->icon; }
    const std::vector<Image>& GetImages() const { return assets_->images; }
    ResponseInfo GetResponseInfo() const { return info_; }

    std::shared_ptr<Texture> GetIconTexture();
    // One texture per picture, in order (empty pictures give null entries).
    std::vector<std::shared_ptr<Texture>> GetImageTextures();

    bool RegisterHeadlineTextView(Node* node) { return Register(Asset::Headline, node); }
    bool RegisterBodyTextView(Node* node) { return Register(Asset::Body, node); }
    bool RegisterAdvertiserTextView(Node* node) { return Register(Asset::Advertiser, node); }
    bool RegisterCallToActionView(Node* node) { return Register(Asset::CallToAction, node); }
    bool RegisterIconImageView(Node* node) { return Register(Asset::Icon, node); }
    int RegisterImageViews(const std::vector<Node*>& nodes);

    enum class Asset { Headline, Body, Advertiser, CallToAction, Icon, Image };
    // The live registered nodes of an asset (tests, click handling).
    std::vector<Node*> RegisteredNodes(Asset asset) const;

    void Destroy();
    bool destroyed() const { return destroyed_; }

  private:
    bool Register(Asset asset, Node* node);

    std::string adUnitId_;
    std::shared_ptr<const NativeAdAssets> assets_;  // never null
    ResponseInfo info_;
    std::shared_ptr<Texture> iconTexture_;
    std::vector<std::shared_ptr<Texture>> imageTextures_;
    std::vector<std::pair<Asset, Ref<Node>>> registered_;
    bool destroyed_ = false;
};

}  // namespace vel::sdk
