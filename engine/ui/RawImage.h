#pragma once
// RawImage: a UI graphic that shows any texture — a loaded picture, a render
// target a camera draws into, a camera feed. It keeps the texture alive and
// draws whatever the texture holds at draw time, so a render target or a
// feed updated in place shows live.
//
// uvRect picks the part of the texture shown (0..1, origin top-left of the
// texture; default the whole texture). Without a texture the rect is drawn in
// plain colour.

#include <memory>

#include "engine/render/Describable.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace vel::ui {

class RawImage : public Graphic, public Describable {
  public:
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture);
    Rect uvRect() const { return uvRect_; }
    void SetUVRect(Rect r);
    // Makes the rect the texture's size in pixels (keeps anchors).
    void SetNativeSize();

    const Texture* DrawTexture() const override { return texture_.get(); }
    // Automation: the texture's name as the picture shown.
    void Describe(NodeDescription& out) const override {
        if (!out.picture && texture_) out.picture = texture_->name();
    }

  protected:
    void BuildMesh(UIMesh& mesh, const Rect& rect) override;

  private:
    std::shared_ptr<Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace vel::ui
