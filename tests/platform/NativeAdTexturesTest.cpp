// The textures of native ads: made once for ads that carry the same pictures
// while one of them holds them, made anew once all are gone, and never shared
// between ads with their own pictures.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/sdk/NativeAd.h"
#include "platform/CountingDevice.h"

using vel::sdk::NativeAd;
using vel::sdk::NativeAdAssets;

namespace {

NativeAdAssets Assets(const std::string& picturesId) {
    NativeAdAssets a;
    a.icon = vel::Image::Blank(4, 4, 4);
    a.images.push_back(vel::Image::Blank(8, 4, 4));
    a.picturesId = picturesId;
    return a;
}

TEST(NativeAdTextures, AdsWithTheSamePicturesShareTheirTexturesWhileOneHoldsThem) {
    vel::Engine engine;
    auto device = std::make_unique<veltest::CountingDevice>();
    veltest::CountingDevice& dev = *device;
    engine.SetService(std::make_unique<vel::RenderSystem>(std::move(device)));

    auto first = std::make_shared<NativeAd>("unit", Assets("sample-1"));
    auto second = std::make_shared<NativeAd>("unit", Assets("sample-1"));
    auto other = std::make_shared<NativeAd>("unit", Assets("sample-2"));
    auto own = std::make_shared<NativeAd>("unit", Assets(""));
    auto ownToo = std::make_shared<NativeAd>("unit", Assets(""));

    auto image = first->GetImageTextures().at(0);
    auto icon = first->GetIconTexture();
    EXPECT_EQ(dev.creates, 2);
    EXPECT_EQ(second->GetImageTextures().at(0), image);
    EXPECT_EQ(second->GetIconTexture(), icon);
    EXPECT_EQ(dev.creates, 2) << "the same pictures are not sent to the device again";
    EXPECT_NE(other->GetImageTextures().at(0), image);
    EXPECT_NE(own->GetImageTextures().at(0), ownToo->GetImageTextures().at(0)) << "pictures of their own";
    EXPECT_EQ(dev.creates, 5);

    // Every holder gone: the next ad of those pictures makes them again.
    const std::weak_ptr<vel::Texture> gone = image;
    image.reset();
    icon.reset();
    first.reset();
    second.reset();
    EXPECT_TRUE(gone.expired());
    auto later = std::make_shared<NativeAd>("unit", Assets("sample-1"));
    later->GetImageTextures();
    EXPECT_EQ(dev.creates, 6);
}

}  // namespace
