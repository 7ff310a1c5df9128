#pragma once
// ObjectKinds: what the game knows about each kind of object, in one table —
// one row per ObjectType, in ObjectType order:
//
//   kind        name / render option  layer          parent       count     tab            cell
//   Flower      "flower"  / -          Default        SpawnPoint   Lettered  flowerTab      Key
//   Wrapper     "wrapper" / --wrapper  WrapperAndPot  Holder       One       wrapperTab     Square
//   Bow         "bow"     / --bow      Bow            SpawnPoint   One       bowTab         Square
//   Pot         "pot"     / --pot      WrapperAndPot  SpawnPoint   One       potTab         Square
//   Background  "background" / --background  BackgroundObj  Stage   Backdrop  backgroundTab  Tall
//
// - `name`: the kind's word in a stored bouquet and in logs.
// - `renderOption`: the `velumbra render` option that picks one ("" when the
//   kind comes another way: flowers with the text).
// - `layer`: the drawing (sorting) layer of its picture; objects on the same
//   layer draw in the order of their sorting orders. (A wrapper's back flap
//   draws on "Default" at order 0, behind every flower.)
// - `parent`: where the picture hangs — under the spawn point (so it moves
//   with the wrapper), under the stage holder (a wrapper, which then carries
//   the spawn point), or at the stage's root (the background).
// - `count`: Lettered — one object per typed character, any number; One — at
//   most one in a bouquet, a new pick replaces it, its message entry is "";
//   Backdrop — not a stage object: the one background behind everything.
// - `stageName`: the name of the object's node; `twoPictures`: made from the
//   wrapper template (its cone and its back flap) instead of the plain one.
// - `tab`, `tabIcon`: the editor tab that opens its panel and the tab's icon.
// - `cell`: Key — the keyboard panel (the kind's entries of the level's
//   theme on the keys); Square or Tall — the picture grid (every theme),
//   with square cells or tall 9:16 ones whose icon fills the cell.
// - `wrapperList`: its catalogue entries are in the wrapper list (with their
//   top pictures) instead of the object list.
// The call that places an object of a kind on the stage belongs to the
// editor, a layer above this one: KindCreation::Of(type)
// (game/editor/KindCreation.h), in the same order.
//
// Adding a kind: a value of ObjectType, a row here, its create call in
// KindCreation (a kind a bouquet has one of is made by
// GameController::CreateOneOfKind), its art (tools/assetgen:
// the catalogue's kind, its pictures and icons, its tab's glyph) and its
// tests. A row with a render option is also an option of `velumbra render`
// (`--option ID`, game/desktop/GameCommandLine) with nothing more to write.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/core/ObjectType.h"

struct ObjectKind {
    enum class Parent { SpawnPoint, Holder, Stage };
    enum class Count { Lettered, One, Backdrop };
    enum class Cell { Key, Square, Tall };

    ObjectType type;
    const char* name;
    const char* renderOption;
    const char* layer;
    Parent parent;
    Count count;
    const char* stageName;
    bool twoPictures;
    const char* tab;
    const char* tabIcon;
    Cell cell;
    bool wrapperList;
};

namespace ObjectKinds {
// Every row, in ObjectType order.
std::span<const ObjectKind> All();
// The row of `type` (every ObjectType has one).
const ObjectKind& Of(ObjectType type);
// The type stored as `value` (a catalogue's integer), or nothing for an unknown one.
std::optional<ObjectType> FromInt(int value);
// The type called `name`, or nothing.
std::optional<ObjectType> Named(std::string_view name);
}  // namespace ObjectKinds
