/*
 * Keeps the table of object kinds and answers lookups by type, stored integer or name with a walk
 * over its rows; All and Of refer into that one constant array rather than copying it.
 */
#include "game/core/ObjectKinds.h"

#include <array>

#include "game/core/Constant.h"

namespace {

using K = ObjectKind;
// Values are matched to ObjectKind's fields by position, so both must change together, and a sixth
// row needs the array size raised.
const std::array<ObjectKind, 5> kKinds{{
    {ObjectType::Flower, "flower", "", "Default", K::Parent::SpawnPoint, K::Count::Lettered, "Flower", false,
     "flowerTab", "Flower", K::Cell::Key, false},
    {ObjectType::Wrapper, "wrapper", "wrapper", Constant::sortingLayer_WrapperAndPot, K::Parent::Holder, K::Count::One,
     "Wrapper", true, "wrapperTab", "Wrapper", K::Cell::Square, true},
    {ObjectType::Bow, "bow", "bow", Constant::sortingLayer_Bow, K::Parent::SpawnPoint, K::Count::One, "Bow", false,
     "bowTab", "Bow", K::Cell::Square, false},
    {ObjectType::Pot, "pot", "pot", Constant::sortingLayer_WrapperAndPot, K::Parent::SpawnPoint, K::Count::One, "Pot",
     false, "potTab", "Pot", K::Cell::Square, false},
    {ObjectType::Background, "background", "background", Constant::sortingLayer_BackgroundObj, K::Parent::Stage,
     K::Count::Backdrop, "BackgroundObj", false, "backgroundTab", "Background", K::Cell::Tall, false},
}};

}  // namespace

std::span<const ObjectKind> ObjectKinds::All() { return kKinds; }

// A value outside the table gets the Flower row, so there is a row to refer to in that case too.
const ObjectKind& ObjectKinds::Of(ObjectType type) {
    for (const ObjectKind& k : kKinds)
        if (k.type == type) return k;
    return kKinds.front();
}

// 4 gives Background; 5 or -1 matches no row and gives nothing, which makes ReadEntry skip the
// entry.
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
