#pragma once
// CollectionPack: a counter that flying reward icons land on (the coin or
// key counter). DoAction(callback) bumps it: plays `soundType`, stops a bump
// under way, grows to 1.2 in 0.1 s, then snaps back to scale 1 and runs the
// callback (if any).

#include <functional>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Tween.h"

class CollectionPack : public vel::Component {
  public:
    std::shared_ptr<vel::AudioClip> soundType;  // played when an icon arrives
    vel::Tween tween;                           // the bump under way

    void DoAction(std::function<void()> callback);

    void OnDisable() override;
};
