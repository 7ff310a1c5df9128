/*
 * Launches reward icons towards a counter or a free point, taking them from a pool that grows on
 * demand. The counter forms of StartCollection turn their stacks into a list of pictures and hand
 * it to Send, which staggers the icons and gives the completion callback to the last one. An icon
 * gets its owner on creation and comes back through Enqueue when its flight ends, so GetQueue can
 * hand it out again. A scene listener also returns the coin and key panels to their home
 * positions.
 */
#include "game/menus/CollectionController.h"

#include <algorithm>
#include <random>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Extentions.h"
#include "game/core/ItemData.h"
#include "game/core/Logs.h"
#include "game/menus/CollectionItem.h"
#include "game/menus/CollectionPack.h"

void CollectionController::OnAwake() {
    if (backGround) backGround->SetActive(false);
    const vel::Ref<CollectionController> self(this);
    sceneListener_ = vel::Engine::Get().scenes().AddLoadedListener([self](vel::Scene&) {
        if (!self) return;
        self->TurnOnCoin(true);
        self->TurnOnKey(true);
    });
}

void CollectionController::OnDestroy() {
    Singleton<CollectionController>::OnDestroy();
    if (sceneListener_) vel::Engine::Get().scenes().RemoveLoadedListener(sceneListener_);
    sceneListener_ = 0;
}

// Callers do not filter out a null picture: its icon is still sent, so the callback still has a
// carrier.
std::shared_ptr<vel::Sprite> CollectionController::IconOf(const ItemStack& stack) {
    auto data = stack.ItemData();
    if (!data || data->Icon().empty()) return nullptr;
    return vel::Resources::Load<vel::Sprite>(data->Icon());
}

vel::Vec3 CollectionController::Scatter(vel::Vec3 point) const {
    // The clamp keeps the range valid, because uniform_real_distribution needs its lower bound not
    // above its upper one. With fRandom 40, a point at x = 500 starts between 460 and 540.
    const float r = std::max(0.0f, fRandom);
    std::uniform_real_distribution<float> offset(-r, r);
    const float dx = offset(Extentions::rng());
    const float dy = offset(Extentions::rng());
    return {point.x + dx, point.y + dy, point.z};
}

CollectionItem* CollectionController::GetQueue() {
    CollectionItem* item = nullptr;
    while (!item && !queueItemDisplay.empty()) {
        item = queueItemDisplay.front().Get();  // a destroyed icon reads as none
        queueItemDisplay.pop_front();
    }
    if (!item) {
        if (!collecItemPref) {
            Logs::LogError("CollectionController - GetQueue - collecItemPref is not set");
            return nullptr;
        }
        item = vel::Instantiate<CollectionItem>(*collecItemPref, &node());
        if (!item) {
            Logs::LogError("CollectionController - GetQueue - the icon template has no CollectionItem");
            return nullptr;
        }
        item->Init(this);
    }
    item->node().SetActive(true);
    return item;
}

void CollectionController::Enqueue(CollectionItem* item) {
    if (item) queueItemDisplay.emplace_back(item);
}

void CollectionController::Send(const std::vector<std::shared_ptr<vel::Sprite>>& icons, vel::Vec3 start,
                                std::function<void()> callback) {
    // With a null pack the icons still pop up, and Move runs the callback itself at the end.
    CollectionPack* pack = packItem ? packItem->node().GetComponent<CollectionPack>() : nullptr;
    if (!pack) Logs::LogWarning("CollectionController - packItem has no CollectionPack");
    for (size_t i = 0; i < icons.size(); ++i) {
        CollectionItem* item = GetQueue();
        if (!item) return;
        item->Show(icons[i]);
        const bool last = i + 1 == icons.size();
        // The callback is moved out only on the last pass; with five icons the delays are 0, 0.05,
        // 0.1, 0.15 and 0.2 s.
        item->Move(pack, Scatter(start), static_cast<float>(i) * kIconDelay, 1.0f,
                   last ? std::move(callback) : std::function<void()>());
    }
}

void CollectionController::StartCollection(const ItemStack& stack, vel::Vec3 startPostion,
                                           std::function<void()> callback) {
    if (stack.Amount() <= 0) return;
    const int n = std::min(stack.Amount(), kMaxIcons);
    Send(std::vector<std::shared_ptr<vel::Sprite>>(static_cast<size_t>(n), IconOf(stack)), startPostion,
         std::move(callback));
}

void CollectionController::StartCollection(const std::vector<ItemStack>& lstItemStack, vel::Vec3 startPostion,
                                           std::function<void()> callback) {
    // A single stack is sent by amount and a longer list by entry: one stack of 4 gives 4 icons,
    // two stacks of 4 give 2. Amounts are not read in the longer form, so an entry of zero still
    // sends its icon.
    if (lstItemStack.size() == 1) {
        StartCollection(lstItemStack.front(), startPostion, std::move(callback));
        return;
    }
    std::vector<std::shared_ptr<vel::Sprite>> icons;
    for (const ItemStack& stack : lstItemStack) icons.push_back(IconOf(stack));
    Send(icons, startPostion, std::move(callback));
}

void CollectionController::StartCollection(std::shared_ptr<vel::Sprite> sprite, vel::Vec3 startPostion,
                                           vel::Vec3 endPosition, std::function<void()> callback, float size) {
    CollectionItem* item = GetQueue();
    if (!item) return;
    item->Show(std::move(sprite));
    item->Move(Scatter(startPostion), endPosition, size, std::move(callback));
}

void CollectionController::GetItem(const ItemStack& stack, std::function<void()> callback) {
    // Nothing flies for an empty stack: the backdrop would never be hidden again.
    if (stack.Amount() <= 0) return;
    if (backGround) backGround->SetActive(true);
    const vel::AppSettings& app = vel::Engine::Get().app();
    const vel::Vec3 centre{static_cast<float>(app.screenWidth / 2), static_cast<float>(app.screenHeight / 2), 0};
    // The closure holds its own reference to the backdrop rather than the controller, and checks
    // it because the node may be gone by the time the last icon lands.
    const vel::Ref<vel::Node> backdrop = backGround;
    StartCollection(stack, centre, [backdrop, callback = std::move(callback)] {
        if (backdrop) backdrop->SetActive(false);
        if (callback) callback();
    });
}

void CollectionController::TurnOnCoin(bool turnOn) {
    if (coinAmount) coinAmount->SetAnchoredPosition(turnOn ? posHome : posGame);
}

void CollectionController::TurnOnKey(bool turnOn) {
    if (keyAmount) keyAmount->SetAnchoredPosition(turnOn ? posHomeKey : posGameKey);
}
