/*
 * Bumps a counter when an icon lands on it and passes the icon's completion callback on.
 */
#include "game/menus/CollectionPack.h"

#include "engine/core/Node.h"
#include "game/core/Extentions.h"
#include "game/core/SoundManager.h"

void CollectionPack::DoAction(std::function<void()> callback) {
    if (auto* found = SoundManager::IfPresent()) found->PlaySound(soundType, 1);
    Extentions::CheckKillTween(tween, false);
    vel::Node* self = &node();
    const vel::Ref<vel::Node> ref(self);
    tween = vel::TweenScale(*self, {1.2f, 1.2f, 1}, 0.1f).OnComplete([ref, callback = std::move(callback)] {
        // Only the scale reset needs the node; the callback runs even if the node has gone.
        if (ref) ref->transform().SetLocalScale(vel::Vec3::One());
        if (callback) callback();
    });
}

void CollectionPack::OnDisable() {
    Extentions::CheckKillTween(tween, false);
    // A bump cut short would leave the scale somewhere between 1 and 1.2.
    transform().SetLocalScale(vel::Vec3::One());
}
