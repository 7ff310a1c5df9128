#pragma once
// CollectionController: the reward flight — a few item icons pop up around a
// point and fly into a counter (a CollectionPack), which bumps and plays its
// sound; the last icon carries the completion action. Icons come from
// `collecItemPref`, live under the controller and are reused through a queue.
//
// - A stack of amount a >= 1 sends n = min(a, 5) icons (none, and no
//   callback, for a <= 0). Icon i starts at the point plus a random offset in
//   [-fRandom, fRandom] on x and y and waits i * 0.05 s; only icon n - 1
//   carries the callback.
// - StartCollection(stack, start, callback): to `packItem`, scale 1.
// - StartCollection(stacks, start, callback): one stack is the form above;
//   else one icon per stack (its own icon), same offsets and delays, the last
//   one carrying the callback (an empty list sends nothing).
// - StartCollection(sprite, start, end, callback, size): one icon to a free point.
// - GetItem(stack, callback): as the first form from the screen's centre,
//   with `backGround` shown until the last icon has landed.
// - TurnOnCoin / TurnOnKey: a counter panel at its home (true) or game
//   (false) anchored position; every scene load puts both at home.
// Positions are world positions of the controller's canvas (screen pixels
// on an overlay canvas).

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/render/Sprite.h"
#include "game/core/ItemStack.h"
#include "game/core/Singleton.h"

namespace vel::ui {
class RectTransform;
}
class CollectionItem;
class CollectionPack;

class CollectionController : public Singleton<CollectionController> {
  public:
    static constexpr int kMaxIcons = 5;
    static constexpr float kIconDelay = 0.05f;

    const vel::Template* collecItemPref = nullptr;          // a flying icon (root: CollectionItem)
    vel::Ref<vel::ui::RectTransform> packItem;              // the coin counter (carries a CollectionPack)
    vel::Ref<vel::ui::RectTransform> packItemKey;           // the key counter (carries a CollectionPack)
    float fRandom = 40;                                     // largest start offset on each axis
    vel::Ref<vel::Node> backGround;                         // shown during GetItem
    std::deque<vel::Ref<CollectionItem>> queueItemDisplay;  // icons ready for reuse, oldest first
    vel::Ref<vel::ui::RectTransform> coinAmount, keyAmount;
    vel::Vec2 posHome, posHomeKey, posGame, posGameKey;

    void StartCollection(const ItemStack& stack, vel::Vec3 startPostion, std::function<void()> callback);
    void StartCollection(const std::vector<ItemStack>& lstItemStack, vel::Vec3 startPostion,
                         std::function<void()> callback);
    void StartCollection(std::shared_ptr<vel::Sprite> sprite, vel::Vec3 startPostion, vel::Vec3 endPosition,
                         std::function<void()> callback, float size);
    void GetItem(const ItemStack& stack, std::function<void()> callback);

    CollectionItem* GetQueue();
    void Enqueue(CollectionItem* item);

    void TurnOnKey(bool turnOn);
    void TurnOnCoin(bool turnOn);

    // The icon picture of a stack's item (null when it has none).
    static std::shared_ptr<vel::Sprite> IconOf(const ItemStack& stack);

    void OnAwake() override;
    void OnDestroy() override;

  private:
    void Send(const std::vector<std::shared_ptr<vel::Sprite>>& icons, vel::Vec3 start, std::function<void()> callback);
    vel::Vec3 Scatter(vel::Vec3 point) const;
    int sceneListener_ = 0;
};
