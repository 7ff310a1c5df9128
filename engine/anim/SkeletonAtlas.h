#pragma once
// SkeletonAtlas: every picture a skeleton can show, packed into one image, so
// a whole skeleton draws with one texture (and fits a UI graphic, which has one).
//
// - Build() gathers the pictures of every skin and the setup attachments of
//   slots the "default" skin does not cover, reads each once through the
//   picture source and packs them (shelves, 1 px apart). A picture that
//   cannot be read is logged and left out: its slot draws nothing.
// - Each picture's pivot comes from its sidecar "<path>.sprite.json"
//   ({"pivot":[x, y]}, as for sprites); the centre without one.
// - For(data) shares one atlas between the skeletons of the same data while
//   any of them lives.
// - texture(device) uploads the image on first use; the texture lives as
//   long as the atlas.
// - The default picture source decodes "<picture path>.png" below the asset
//   root; tests and tools can set their own.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace vel {

class RenderDevice;
class SkeletonData;

struct AtlasRegion {
    Vec2 uvMin, uvMax;            // top-left and bottom-right in the atlas (0..1, origin top-left)
    float width = 0, height = 0;  // the picture's size in pixels
    Vec2 pivot{0.5f, 0.5f};       // the point on the bone, 0..1 from the bottom-left
};

class SkeletonAtlas {
  public:
    using PictureSource = std::function<std::optional<Image>(const std::string& picturePath)>;

    static std::shared_ptr<SkeletonAtlas> Build(const SkeletonData& data, const PictureSource& source);
    static std::shared_ptr<SkeletonAtlas> For(const std::shared_ptr<const SkeletonData>& data);
    static void SetDefaultPictureSource(PictureSource source);
    static const PictureSource& DefaultPictureSource();

    // Null when the picture is not in the atlas.
    const AtlasRegion* Find(const std::string& picturePath) const;
    const Image& image() const { return image_; }
    // The atlas on the device; null when there is nothing to draw or the device refuses it.
    const Texture* texture(RenderDevice& device);

  private:
    Image image_;
    std::map<std::string, AtlasRegion> regions_;
    std::shared_ptr<Texture> texture_;
    bool uploadFailed_ = false;
};

}  // namespace vel
