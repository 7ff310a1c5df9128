// Sprite sidecars ("<picture>.sprite.json"): any text gives a usable sprite
// (a damaged sidecar is ignored), with a positive finite pixels-per-unit, a
// finite pivot, and a border that fits inside the picture.
#include <cmath>

#include "engine/render/SpriteLoader.h"
#include "engine/render/Sprite.h"
#include "fuzz/FuzzSupport.h"

namespace {

class FakeTexture : public vel::Texture {
  public:
    int width() const override { return 256; }
    int height() const override { return 128; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto sprite = vel::MakeSpriteFromSidecar(std::make_shared<FakeTexture>(), AsText(data, size), "fuzz");
    FUZZ_CHECK(sprite != nullptr, "a sidecar always gives a sprite");
    FUZZ_CHECK(std::isfinite(sprite->pixelsPerUnit()) && sprite->pixelsPerUnit() > 0, "pixels per unit is positive");
    FUZZ_CHECK(std::isfinite(sprite->pivot().x) && std::isfinite(sprite->pivot().y), "the pivot is finite");
    const auto border = sprite->border();
    FUZZ_CHECK(border.left >= 0 && border.right >= 0 && border.top >= 0 && border.bottom >= 0,
               "the border is not negative");
    FUZZ_CHECK(border.left + border.right <= 256 && border.top + border.bottom <= 128, "the border fits the picture");
    return 0;
}
