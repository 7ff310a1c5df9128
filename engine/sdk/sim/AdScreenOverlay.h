#pragma once
// AdScreenOverlay: draws the AdScreen (simulated banners, MRECs and the
// full-screen ad) as a screen overlay over everything else — its own sorting
// layer "SdkOverlay", kept last in the list, at the highest sorting order.
// Creatives are painted when they change and kept as textures.

#include <map>
#include <memory>
#include <string>

#include "engine/render/Renderable.h"
#include "engine/sdk/sim/AdScreen.h"

namespace vel::sdk {

class AdScreenOverlay : public Renderable {
  public:
    static constexpr const char* kSortingLayer = "SdkOverlay";
    std::shared_ptr<AdScreen> screen;  // set by the SDK host

    AdScreenOverlay();
    void OnLateFrame() override;
    void Draw(DrawContext& context) override;
    bool IsScreenOverlay() const override { return true; }

  private:
    struct Cached {
        std::string key;
        std::shared_ptr<Texture> texture;
    };
    std::map<int, Cached> textures_;
};

}  // namespace vel::sdk
