#pragma once
// CollectionItem: one flying reward icon, pooled by its CollectionController.
//
// Move(pack, start, delay, scale, callback) — flight to a counter: at the
// start point with scale 0; after `delay` it grows to `scale` in 0.2 s
// (linear); then plays `audioClip`, waits `delay` again (unscaled time) and
// flies to the counter in `timeTarget` seconds (in-back easing); on arrival
// it hides, goes back to the controller's queue and bumps the counter with
// the callback.
// Move(start, end, size, callback) — flight to a free point: grows from 0 to
// `size` in 0.2 s at once, plays `audioClip`, flies to `end` in `timeTarget`
// (in-back), grows to 1.2 in 0.1 s, then takes scale 1, hides, goes back to
// the queue and runs the callback.
// Positions are world positions of the controller's canvas. Hiding an icon
// stops its flight.

#include <functional>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Tween.h"
#include "engine/render/Sprite.h"
#include "game/menus/CollectionController.h"

namespace vel::ui {
class Image;
}
class CollectionPack;

class CollectionItem : public vel::Component {
  public:
    vel::Ref<vel::ui::Image> img;               // the icon
    float timeTarget = 0.6f;                    // seconds of the flight to the target
    std::shared_ptr<vel::AudioClip> audioClip;  // played once the icon has popped up
    vel::Ref<CollectionController> controller;  // its owner
    vel::Tween tween;                           // the step under way

    void Init(CollectionController* owner) { controller = owner; }
    void Show(std::shared_ptr<vel::Sprite> sprite);
    void Move(CollectionPack* pack, vel::Vec3 start, float delay, float scale, std::function<void()> callback);
    void Move(vel::Vec3 start, vel::Vec3 end, float size, std::function<void()> callback);

    void OnDisable() override;

  private:
    void PlayPop();
    void Retire();
};
