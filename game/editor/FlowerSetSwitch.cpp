/*
 * Changes the flower set in use, which LevelManager holds as the level's theme. SetFlowerSet is
 * the full switch: it records pending edits, lets UseFlowerSet store the theme and refill the
 * keys, swaps the stage flowers and records the result. UseFlowerSet also serves callers that
 * build the stage themselves, so it must leave the stage alone.
 */
#include "game/editor/FlowerSetSwitch.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/SpriteRenderer.h"
#include "game/editor/EditorCatalogue.h"
#include "game/editor/EditorPicture.h"
#include "game/editor/GameController.h"
#include "game/editor/KeyboardTabFrame.h"
#include "game/editor/LevelManager.h"
#include "game/editor/ObjectBase.h"
#include "game/editor/OrderTab.h"
#include "game/editor/OrderTabGroup.h"
#include "game/ui/FrameManager.h"
#include "game/ui/Palette.h"

namespace {

// "a/b/rose" gives "rose", and a path without a slash comes back whole. Sprite names and catalogue
// paths are both cut this way, so they match even when only one carries folders.
std::string FlowerSetBaseName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The position in `flowers` of the entry whose stage picture is `sprite`, or -1.
int FlowerSetIndexOf(const std::vector<std::shared_ptr<ObjectData>>& flowers, const vel::Sprite& sprite) {
    const std::string name = FlowerSetBaseName(sprite.name());
    if (name.empty()) return -1;
    for (size_t i = 0; i < flowers.size(); ++i)
        if (flowers[i] && FlowerSetBaseName(flowers[i]->Sprite()) == name) return static_cast<int>(i);
    return -1;
}

// Every stage flower of the `from` set becomes the same key's flower of `to`;
// its strip tab follows.
void SwapStageFlowers(LevelTheme from, LevelTheme to) {
    GameController* game = GameController::Instance();
    auto catalogue = EditorCatalogue();
    if (!game || !catalogue) return;
    // The two lists are read in parallel: position 3 of the old set becomes position 3 of the new
    // one, so both must keep the same key order.
    const auto oldSet = catalogue->GetListObjectData(ObjectType::Flower, false, from);
    const auto newSet = catalogue->GetListObjectData(ObjectType::Flower, false, to);
    OrderTabGroup* strip = game->orderTabGroup.Get();
    for (size_t i = 0; i < game->listSpawnedObject.size(); ++i) {
        ObjectBase* object = game->listSpawnedObject[i].Get();
        vel::SpriteRenderer* renderer = object ? object->spriteRenderer.Get() : nullptr;
        if (!renderer || !renderer->sprite) continue;
        const int k = FlowerSetIndexOf(oldSet, *renderer->sprite);
        // Skips wrappers, bows and other pictures outside the old set (-1), and flowers whose
        // position lies past the end of a shorter new set.
        if (k < 0 || k >= static_cast<int>(newSet.size())) continue;
        auto picture = EditorPicture(newSet[static_cast<size_t>(k)]->Sprite());
        // Without a picture the flower keeps its old id as well, so picture and id never disagree.
        if (!picture) continue;
        object->SetSprite(picture, renderer->sortingOrder);
        // The id has to follow the picture, because BouquetEditor::Capture saves the id and a
        // later undo makes the flower from it.
        object->catalogueId = newSet[static_cast<size_t>(k)]->ID();
        // Tab i belongs to object i, so the same index serves both lists.
        if (strip && i < strip->listOrderTab.size())
            if (OrderTab* tab = strip->listOrderTab[i].Get(); tab && tab->icon) tab->icon->SetSprite(picture);
    }
}

}  // namespace

LevelTheme FlowerSetSwitch::CurrentFlowerSet() {
    const LevelManager* level = LevelManager::Instance();
    return level ? level->LevelTheme() : LevelTheme::Theme1;
}

void FlowerSetSwitch::Toggle() {
    SetFlowerSet(CurrentFlowerSet() == LevelTheme::Theme2 ? LevelTheme::Theme1 : LevelTheme::Theme2);
}

void FlowerSetSwitch::SetFlowerSet(LevelTheme theme) {
    if (theme != LevelTheme::Theme1 && theme != LevelTheme::Theme2) return;
    // Has to be read before UseFlowerSet stores the new theme; afterwards the old set could no
    // longer be told. Choosing the set already in use refills the keys but neither touches the
    // stage nor records a step.
    const LevelTheme before = CurrentFlowerSet();
    GameController* game = GameController::IfPresent();
    // The switch is a step of its own: what came before it is recorded first.
    if (game && before != theme) game->RecordEdit();
    UseFlowerSet(theme);
    ShowFlowerSet();
    if (before != theme) {
        SwapStageFlowers(before, theme);
        vel::Log::Info("Editor: flower set " + std::to_string(static_cast<int>(theme)));
        // Recorded only after the swap, so one undo step holds both the new theme and the new
        // flowers.
        if (game) game->RecordEdit();
    }
}

void FlowerSetSwitch::UseFlowerSet(LevelTheme theme) {
    if (theme != LevelTheme::Theme1 && theme != LevelTheme::Theme2) return;
    LevelManager* level = LevelManager::Instance();
    if (!level) level = vel::Node::Create("LevelManager")->AddComponent<LevelManager>();
    level->SetLevelTheme(theme);
    // Without a frame manager or keyboard frame the theme is still stored; only the refill is left
    // out.
    if (FrameManager* frames = FrameManager::Instance())
        if (auto* keyboard = frames->GetFrame<KeyboardTabFrame>())
            keyboard->SetObjectFilter(ObjectType::Flower, false, theme);
    if (auto* shown = vel::Engine::Get().FindFirst<FlowerSetSwitch>()) shown->ShowFlowerSet();
}

void FlowerSetSwitch::ShowFlowerSet() {
    const bool second = CurrentFlowerSet() == LevelTheme::Theme2;
    if (auto* text = flowerSetText.Get()) text->SetText(second ? "2" : "1");
    // Rose for the garden set, lilac for the wildflower set.
    if (auto* image = flowerSetIcon.Get()) image->SetColor(second ? Palette::kLilac : Palette::kRose);
}
