/*
 * Keeps one constant table with a row per kind of stage object, and answers lookups by scanning
 * it. Each row ends with the function that builds its kind: that function turns the data entry
 * into editor pictures and hands them to the GameController. The five creators share one signature
 * so they fit the same field, and parameters a kind has no use for stay unnamed.
 */
#include "game/editor/ObjectKinds.h"

#include <array>

#include "game/core/Constant.h"
#include "game/editor/EditorPicture.h"
#include "game/editor/GameController.h"
#include "game/core/ObjectData.h"
#include "game/core/WrapperData.h"

namespace {

// A null entry gives a null picture, and the creators still pass that on to the controller.
std::shared_ptr<vel::Sprite> StagePicture(const ObjectData* entry) {
    return entry ? EditorPicture(entry->Sprite()) : nullptr;
}

void CreateFlower(GameController& game, const ObjectData* entry, const std::string& id, const std::string& letter) {
    game.CreateFlowerObject(StagePicture(entry), letter, id);
}

void CreateWrapper(GameController& game, const ObjectData* entry, const std::string& id, const std::string&) {
    // The cast gives null for a null entry or one that is not WrapperData. The top picture and
    // icon are then null, while the main picture is still taken from the entry.
    const auto* wrapper = dynamic_cast<const WrapperData*>(entry);
    game.CreateWrapperObject(StagePicture(entry), wrapper ? EditorPicture(wrapper->TopSprite()) : nullptr,
                             wrapper ? EditorPicture(wrapper->Icon()) : nullptr, id);
}

void CreateBow(GameController& game, const ObjectData* entry, const std::string& id, const std::string&) {
    game.CreateBowObject(StagePicture(entry), id);
}

void CreatePot(GameController& game, const ObjectData* entry, const std::string& id, const std::string&) {
    game.CreatePotObject(StagePicture(entry), id);
}

void CreateBackground(GameController& game, const ObjectData* entry, const std::string& id, const std::string&) {
    game.CreateBackgroundObject(StagePicture(entry));
    // CreateBackgroundObject is not given the id, unlike the other create calls, so it is recorded
    // here.
    game.nameBG = id;
}

using K = ObjectKind;
// Values are matched to fields by position. Keep the flower row first, because Of falls back to
// the front row.
const std::array<ObjectKind, 5> kKinds{{
    {ObjectType::Flower, "flower", "", "Default", K::Parent::SpawnPoint, K::Count::Lettered, "Flower", false,
     "flowerTab", "Flower", K::Cell::Key, false, CreateFlower},
    {ObjectType::Wrapper, "wrapper", "wrapper", Constant::sortingLayer_WrapperAndPot, K::Parent::Holder, K::Count::One,
     "Wrapper", true, "wrapperTab", "Wrapper", K::Cell::Square, true, CreateWrapper},
    {ObjectType::Bow, "bow", "bow", Constant::sortingLayer_Bow, K::Parent::SpawnPoint, K::Count::One, "Bow", false,
     "bowTab", "Bow", K::Cell::Square, false, CreateBow},
    {ObjectType::Pot, "pot", "pot", Constant::sortingLayer_WrapperAndPot, K::Parent::SpawnPoint, K::Count::One, "Pot",
     false, "potTab", "Pot", K::Cell::Square, false, CreatePot},
    {ObjectType::Background, "background", "background", Constant::sortingLayer_BackgroundObj, K::Parent::Stage,
     K::Count::Backdrop, "BackgroundObj", false, "backgroundTab", "Background", K::Cell::Tall, false, CreateBackground},
}};

}  // namespace

std::span<const ObjectKind> ObjectKinds::All() { return kKinds; }

const ObjectKind& ObjectKinds::Of(ObjectType type) {
    for (const ObjectKind& k : kKinds)
        if (k.type == type) return k;
    // A type without a row gets the flower row, so the returned reference always points into the
    // static table.
    return kKinds.front();
}

// Compares numbers instead of casting the input, so a value that matches no row never becomes an
// ObjectType.
std::optional<ObjectType> ObjectKinds::FromInt(int value) {
    for (const ObjectKind& k : kKinds)
        if (static_cast<int>(k.type) == value) return k.type;
    return std::nullopt;
}

std::optional<ObjectType> ObjectKinds::Named(std::string_view name) {
    for (const ObjectKind& k : kKinds)
        if (name == k.name) return k.type;
    return std::nullopt;
}
