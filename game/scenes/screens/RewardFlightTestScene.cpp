/*
 * Sets up a test scene for the reward flight, with a coin counter, a collection controller and
 * three buttons that start a flight, an item reward and a countdown. The controller gets the item
 * template and the counter's rect as target. The coin total lives in the counter's ItemStackView
 * and is raised from the callbacks given to the controller, not by the press itself. BuildItem
 * makes the flying icon, apart from the scene.
 */
#include "game/scenes/screens/RewardFlightTestScene.h"

#include <chrono>

#include "engine/audio/AudioClip.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ItemStack.h"
#include "game/menus/CollectionController.h"
#include "game/menus/CollectionItem.h"
#include "game/menus/CollectionPack.h"
#include "game/menus/CountDown.h"
#include "game/menus/ItemStackView.h"
#include "game/scenes/CoreManagers.h"
#include "game/scenes/PanelKit.h"
#include "game/scenes/PhotoPanels.h"

namespace RewardFlightTestScene {

using namespace PanelKit;
using vel::Node;
namespace ui = vel::ui;
using PhotoPanels::kCollectionItem;

Node* BuildItem(Node* parent) {
    Node* root = UiNode("CollectionItem", parent);
    Place(root, {0, 0}, {96, 96});
    auto* item = root->AddComponent<CollectionItem>();
    item->img = AddPicture(root, "Pixel", vel::Color::White());
    // The flying icon takes no pointer input, so it can't block the buttons it passes over.
    item->img->SetRaycastTarget(false);
    item->img->SetPreserveAspect(true);
    item->timeTarget = 0.6f;
    return root;
}

void Build(vel::Scene&) {
    EnsureCoreManagers();
    // Registers the photo panels only when the item template is absent, and before the controller
    // looks it up below.
    if (!vel::Templates::Find(kCollectionItem)) PhotoPanels::Register();
    Node* canvasNode = OverlayCanvas("Canvas", nullptr, "Default", 10);
    AddPicture(FillNode("Background", canvasNode), "Pixel", kCream)->SetRaycastTarget(false);

    // The backdrop of GetItem, under the counter the icons fly into.
    Node* dim = FillNode("backGround", canvasNode);
    AddPicture(dim, "Pixel", kDim)->SetRaycastTarget(false);

    Node* counter = UiNode("packItem", canvasNode);
    // Anchored to the canvas's top right corner, so the offset runs left and down from there.
    Place(counter, {-120, -100}, {320, 120}, {1, 1});
    AddPicture(counter, "Panel");
    auto* pack = counter->AddComponent<CollectionPack>();
    pack->soundType = vel::Resources::Load<vel::AudioClip>("Sounds/Click_Item");
    Node* coinIcon = UiNode("icon", counter);
    Place(coinIcon, {-90, 0}, {88, 88});
    auto* view = counter->AddComponent<ItemStackView>();
    view->icon = coinIcon->AddComponent<ui::Image>();
    view->icon->SetPreserveAspect(true);
    Node* amount = UiNode("txt_Amount", counter);
    Place(amount, {40, 0}, {180, 100});
    view->txt_Amount = AddLabel(amount, "0", 48, kPlum);
    // Gives the view a stack of zero coins to start from, which addCoins later reads back and
    // raises.
    view->Show(ItemStack(ItemID::COIN, 0));

    Node* controllerNode = FillNode("CollectionController", canvasNode);
    auto* controller = controllerNode->AddComponent<CollectionController>();
    controller->collecItemPref = vel::Templates::Find(kCollectionItem);
    // The counter serves as both the pack target and the coin target.
    controller->packItem = counter->GetComponent<ui::RectTransform>();
    controller->coinAmount = counter->GetComponent<ui::RectTransform>();
    // The same offset as the counter's own placement above, so the two have to be moved together.
    controller->posHome = {-120, -100};
    controller->posGame = {-120, -260};
    controller->backGround = dim;
    controller->fRandom = 60;

    Node* countNode = UiNode("txtCount", canvasNode);
    Place(countNode, {0, 300}, {600, 120});
    auto* count = countNode->AddComponent<CountDown>();
    count->txt_Text = AddLabel(countNode, "", 72, kPlum);

    // The button callbacks hold these references rather than raw pointers and test them before
    // use, so a press after an object is destroyed does nothing.
    const vel::Ref<CollectionController> flight(controller);
    const vel::Ref<ItemStackView> coins(view);
    const vel::Ref<CountDown> countdown(count);
    // Reads the shown stack, adds to the copy and shows it again; with 5 coins on the counter,
    // adding 12 shows 17.
    auto addCoins = [coins](int n) {
        if (!coins) return;
        ItemStack stack = coins->Model();
        stack.Add(n);
        coins->Show(stack);
    };
    ui::Button* fly = PillButton(canvasNode, "btnFly", "Button_Pink", {0, -200}, {520, 140}, "Fly 5 coins");
    const vel::Ref<ui::Button> flyRef(fly);
    // The start position is read at the press, so the coins leave from where the button is then.
    // The amount stands in the stack, the callback and the caption, and the three have to agree.
    fly->onClick.AddListener([flight, flyRef, addCoins] {
        if (flight && flyRef)
            flight->StartCollection(ItemStack(ItemID::COIN, 5), flyRef->transform().position(),
                                    [addCoins] { addCoins(5); });
    });
    ui::Button* get = PillButton(canvasNode, "btnGetItem", "Button_Mint", {0, -400}, {520, 140}, "Get 12 coins");
    // Passes no start position, unlike the flight above; the counter again rises only through the
    // callback.
    get->onClick.AddListener([flight, addCoins] {
        if (flight) flight->GetItem(ItemStack(ItemID::COIN, 12), [addCoins] { addCoins(12); });
    });
    ui::Button* countBtn = PillButton(canvasNode, "btnCount", "Button_Gold", {0, -600}, {520, 140}, "Count 01:02:05");
    countBtn->onClick.AddListener([countdown] {
        // 3725 seconds are 1 * 3600 + 2 * 60 + 5, the 01:02:05 of the caption. No callback is
        // passed.
        if (countdown) countdown->Show(std::chrono::seconds(3725), nullptr);
    });
}

}  // namespace RewardFlightTestScene
