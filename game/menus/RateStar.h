#pragma once
// RateStar: one star of the rating panel. Its button's click tells every
// callback added with Add (in the order added) which star was tapped.
// Active(on) shows the lit or the dim picture.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace vel::ui {
class Button;
class Image;
}  // namespace vel::ui

class RateStar : public vel::Component {
  public:
    int index = 0;  // 0..4, left to right
    vel::Ref<vel::ui::Image> image;
    std::shared_ptr<vel::Sprite> inActiveSprite, activeSprite;
    vel::Ref<vel::ui::Button> btn;
    std::vector<std::function<void(RateStar*)>> actionCallback;

    int Index() const { return index; }
    bool IsActive() const { return active; }
    // Adds a callback; earlier ones stay.
    void Add(std::function<void(RateStar*)> callback);
    void Active(bool active);
    void OnClick();

    void OnCreate() override;

  private:
    bool active = false;
};
