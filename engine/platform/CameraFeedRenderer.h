#pragma once
// CameraFeedRenderer: shows a camera feed in the world — a quad of `size`
// world units (the frame's own width and height) centred on the node, with
// the feed's latest frame. With `upright` (default) the quad is mirrored and
// turned as the feed asks (CameraFeed::uprightTurn), so a sensor's sideways
// frame shows upright. The UI shows a feed with a RawImage given
// feed->texture() instead, turned by the game.
//
// With `autoStart` (default) it opens a camera when enabled — the first whose
// facing matches `preferFront`, else the first there is — plays it while
// enabled and stops it when disabled. SetFeed() shows a feed the caller owns.

#include <memory>

#include "engine/platform/CameraFeed.h"
#include "engine/render/Renderable.h"

namespace vel::platform {

class CameraFeedRenderer : public Renderable {
  public:
    Vec2 size{6.4f, 4.8f};
    bool autoStart = true;
    bool preferFront = false;
    bool upright = true;

    void SetFeed(std::shared_ptr<CameraFeed> feed) { feed_ = std::move(feed); }
    const std::shared_ptr<CameraFeed>& feed() const { return feed_; }

    void OnEnable() override;
    void OnDisable() override;
    void Draw(DrawContext& context) override;

  private:
    std::shared_ptr<CameraFeed> feed_;
};

}  // namespace vel::platform
