/*
 * Maps an object kind to a function that loads the entry's pictures and hands them to the bouquet
 * controller. KindCreation::Of finds the function in a constant table, and the caller runs it with
 * the game, entry, id and letter. The functions share one signature so that a single pointer type
 * fits the table, which is why some leave the letter unnamed.
 */
#include "game/editor/KindCreation.h"

#include <array>
#include <memory>

#include "game/core/ObjectData.h"
#include "game/core/ObjectKinds.h"
#include "game/core/WrapperData.h"
#include "game/editor/EditorPicture.h"
#include "game/editor/GameController.h"

namespace {

std::shared_ptr<vel::Sprite> StagePicture(const ObjectData* entry) {
    return entry ? EditorPicture(entry->Sprite()) : nullptr;
}

void CreateFlower(GameController& game, const ObjectData* entry, const std::string& id, const std::string& letter) {
    game.CreateFlowerObject(StagePicture(entry), letter, id);
}

// The cast gives null both for a null entry and for one that is not a WrapperData; the wrapper is
// then still created, with null for its top and icon pictures.
void CreateWrapper(GameController& game, const ObjectData* entry, const std::string& id, const std::string&) {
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
    game.nameBG = id;
}

struct Entry {
    ObjectType type;
    KindCreation::Create create;
};
// In the table's order; a kind missing here fails ObjectKindsTest.
constexpr std::array<Entry, 5> kCreates{{
    {ObjectType::Flower, CreateFlower},
    {ObjectType::Wrapper, CreateWrapper},
    {ObjectType::Bow, CreateBow},
    {ObjectType::Pot, CreatePot},
    {ObjectType::Background, CreateBackground},
}};

}  // namespace

// Returns null for a type outside the table, so the result needs a check before it is called.
KindCreation::Create KindCreation::Of(ObjectType type) {
    for (const Entry& e : kCreates)
        if (e.type == type) return e.create;
    return nullptr;
}
